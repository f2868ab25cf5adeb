/*
 * Composes the whole text once, in the constructor, so the cloud's state and the update button are
 * as they were when the dialog opened.
 */
#include "ui/options/about_dialog.h"

#include "core/config.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/product.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/remote_copies.h"
#include "office/sharing/ui/update_remote_offers_dialog.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr TextId kPurpose{25010};
constexpr TextId kTitle{900080};
constexpr TextId kVersion{900081};
constexpr TextId kInstallationFolder{900082};
constexpr TextId kCloudConnected{17270};
constexpr TextId kCloudNotConnected{17271};
constexpr TextId kUpdateRemoteOffers{937006};

constexpr int kIconSize = 72;

QString Paragraph(QStringList lines)
{
    // Settings left empty drop out instead of leaving blank lines.
    lines.removeAll(QString());
    // Escaping comes before the line breaks are put in, or the breaks themselves would show as
    // text. The lines "A & B", "" and "C" give two lines, with the ampersand shown as written.
    return "<p>" + lines.join('\n').toHtmlEscaped().replace('\n', "<br>") + "</p>";
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent, COffer* open) : FormDialog("about", Format(UiText(kTitle), kProductName), parent)
{
    auto* icon = new QLabel;
    icon->setPixmap(Icon("application").pixmap(kIconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(Format("<h2>%s %s</h2>", kProductName, ProductTitle()) +
                            Paragraph({UiText(kPurpose), Format(UiText(kVersion), ProgramVersion())}) +
                            Paragraph({GetConfigString("CFGBRAND_NAME"), GetConfigString("CFGBRAND_ADDRESS"),
                                       GetConfigString("CFGBRAND_WEBSITE")}) +
                            Paragraph({UiText(kInstallationFolder) + ':', InstallationFolder()}) +
                            Paragraph({UiText(CloudManager().IsConnected() ? kCloudConnected : kCloudNotConnected)}));
    text->setObjectName("aboutText");
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The dialog only informs, so there is nothing to cancel. CancelButton must not be used after
    // this.
    delete &CancelButton();
    SetContent(HBox({icon, {text, 1}}));

    QPushButton* update = MakeButton("updateRemoteOffers", kUpdateRemoteOffers, "cloud");
    // A button with the reset role neither accepts nor rejects, so a click leaves the dialog open.
    Buttons().addButton(update, QDialogButtonBox::ResetRole);
    // Hidden where the program fetches no remote offers, and greyed where it does but has no
    // connection.
    update->setVisible(FetchesRemoteOffers());
    update->setEnabled(CloudManager().IsConnected());
    connect(update, &QPushButton::clicked, this,
            [this, open] { CDlgUpdateRemoteOffer(CloudManager(), open, this).exec(); });
}
