#include "office/sharing/ui/update_remote_offers_dialog.h"

#include "core/format.h"
#include "core/messages.h"
#include "model/offer/offer.h"
#include "office/sharing/remote_update.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr TextId kTitle{17272};
constexpr TextId kFrom{17280};
constexpr TextId kTo{17281};
constexpr TextId kUpdate{17282};
constexpr TextId kUpdated{17283};
constexpr TextId kClose{17284};
constexpr TextId kSomeNotUpdated{17285};
constexpr TextId kPurpose{17286};
constexpr TextId kNothingToUpdate{17287};
constexpr TextId kQuestion{17288};

constexpr int kDaysProposed = 60;

QDateEdit* DateEdit(const char* name, QDate date)
{
    auto* edit = new QDateEdit(date);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

CDlgUpdateRemoteOffer::CDlgUpdateRemoteOffer(CCloudManager& manager, COffer* open, QWidget* parent)
    : FormDialog("updateRemoteOffers", kTitle, parent), m_manager(manager), m_open(open)
{
    const QDate today = QDate::currentDate();
    m_to = DateEdit("to", today);
    m_from = DateEdit("from", today.addDays(-kDaysProposed));
    m_result = new QLabel;
    m_result->setObjectName("result");
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setWordWrap(true);
    QFont bold = m_result->font();
    bold.setWeight(QFont::Black);
    m_result->setFont(bold);

    auto* dates = new QFormLayout;
    dates->addRow(UiText(kFrom), m_from);
    dates->addRow(UiText(kTo), m_to);
    auto* outcome = new QGroupBox;
    outcome->setLayout(VBox({m_result}));
    auto* purpose = new QLabel(UiText(kPurpose));
    purpose->setWordWrap(true);
    SetContent(VBox({purpose, dates, outcome}));

    QPushButton* update = Buttons().findChild<QPushButton*>("ok");
    update->setObjectName("update");
    update->setText(UiText(kUpdate));
    CancelButton().setText(UiText(kClose));
    disconnect(&Buttons(), &QDialogButtonBox::accepted, nullptr, nullptr);
    connect(update, &QPushButton::clicked, this, &CDlgUpdateRemoteOffer::OnUpdate);
}

void CDlgUpdateRemoteOffer::OnUpdate()
{
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    const int candidates = m_open && m_open->IsSaved() ? CountUnexportedOffers(*m_open, from, to) : 0;
    if (candidates == 0) {
        m_result->setText(UiText(kNothingToUpdate));
        return;
    }
    if (!AskYesNo(Format(UiText(kQuestion), candidates), UiText(kTitle)))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int updated = UpdateRemoteOffers(m_manager, *m_open, from, to);
    QGuiApplication::restoreOverrideCursor();
    QString text = Format(UiText(kUpdated), updated, candidates);
    if (updated < candidates)
        text += "\n" + UiText(kSomeNotUpdated);
    m_result->setText(text);
}
