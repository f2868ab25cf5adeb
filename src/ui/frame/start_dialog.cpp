/*
 * Lays out the greeting: a heading, a grid with one picture button for each catalogue series, and
 * a row of commands. All the buttons end in Choose, which stores the answer and accepts the
 * dialog, even for leaving the program; the caller must therefore read Choice() and not just the
 * dialog's result. Series() means something only when the choice is Start::Series.
 * ApplyTemperatureLimits stands apart from the dialog and writes to the section type table that
 * SectionTypeTable() hands out.
 */
#include "ui/frame/start_dialog.h"

#include "core/format.h"
#include "core/product.h"
#include "core/section_type.h"
#include "formats/pictures/picture_image.h"
#include "model/catalogue/series.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QPushButton>

namespace {

constexpr TextId kTitle{932031};
constexpr TextId kPurpose{25010};
constexpr TextId kChooseSeries{47810};
constexpr TextId kNewOffer{47820};
constexpr TextId kOpenOffer{47830};
constexpr TextId kExit{47850};

constexpr QSize kOnlySeriesPicture{520, 200};
constexpr QSize kSeriesPicture{286, 110};
constexpr int kSeriesPerRow = 3;
constexpr int kTitlePixels = 22;
constexpr int kLogoPixels = 44;
constexpr int kButtonIconPixels = 24;

/// The air temperatures, °C, that the packaged series and the others accept.
constexpr std::pair<double, double> kPackagedLimits{-20, 45};
constexpr std::pair<double, double> kModularLimits{-30, 65};

QLayout* MakeHeading()
{
    auto* logo = new QLabel;
    // The pixel ratio is passed on so that the logo stays sharp on dense screens.
    logo->setPixmap(Icon("application").pixmap(QSize(kLogoPixels, kLogoPixels), logo->devicePixelRatio()));
    auto* title = new CLabel(ProductTitle());
    title->SetFontSize(kTitlePixels).SetFontBold(true);
    auto* purpose = new CLabel(UiText(kPurpose));
    purpose->SetTextColor(look::kMutedText);
    QBoxLayout* lines = VBox({title, purpose});
    lines->setSpacing(0);
    return HBox({logo, {lines, 1}});
}

} // namespace

CDlgStart::CDlgStart(QWidget* parent) : QDialog(parent)
{
    setObjectName("startDialog");
    setWindowTitle(Format(UiText(kTitle), ProductTitle()));

    auto* pictures = new QGroupBox(UiText(kChooseSeries));
    auto* grid = new QGridLayout(pictures);
    int count = 0;
    for (const catalogue::Series& series : catalogue::AllSeries()) {
        // Filled row by row: the fifth series, with count 4, lands in row 1, column 1.
        grid->addWidget(MakeSeriesButton(series), count / kSeriesPerRow, count % kSeriesPerRow);
        ++count;
    }

    const auto button = [this](const char* name, TextId text, const char* icon, Start choice) {
        QPushButton* made = MakeButton(name, text, icon);
        made->setIconSize({kButtonIconPixels, kButtonIconPixels});
        connect(made, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
        return made;
    };
    QPushButton* newOffer = button("newOffer", kNewOffer, "offer-new", Start::NewOffer);
    setLayout(VBox({MakeHeading(),
                    {pictures, 1},
                    HBox({newOffer, button("openOffer", kOpenOffer, "offer-open", Start::OpenOffer), kStretch,
                          button("exit", kExit, "exit", Start::Exit)})}));
    layout()->setContentsMargins(QMargins() + 2 * look::kSpacing);
    layout()->setSpacing(look::kMargin + look::kRowSpacing);
    // The dialog keeps the size its contents ask for and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Set after setLayout, which makes the button a child of the dialog.
    newOffer->setFocus();
}

QWidget* CDlgStart::MakeSeriesButton(const catalogue::Series& series)
{
    auto* button = new QToolButton;
    button->setObjectName("series" + QString::number(series.id));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(FindPicture(Folder::Pictures, Format("SERIE%d.bmp", series.id))));
    // A single series gets the large picture, 520 by 200; several share the grid at 286 by 110.
    button->setIconSize(catalogue::AllSeries().size() == 1 ? kOnlySeriesPicture : kSeriesPicture);
    button->setText(series.name + "\n" + UiText(series.descriptionText));
    // The id is copied, so the click does not depend on the catalogue row. It is stored before
    // Choose closes the dialog.
    connect(button, &QToolButton::clicked, this, [this, id = series.id] {
        m_series = id;
        Choose(Start::Series);
    });
    return button;
}

void CDlgStart::Choose(Start choice)
{
    m_choice = choice;
    accept();
}

void CDlgStart::ApplyTemperatureLimits(int series)
{
    // Both packaged series get -20 to 45 °C; another number, 0 included, gets -30 to 65.
    const bool packaged = series == catalogue::kCompactSeries || series == catalogue::kDuctedSeries;
    for (infoCfgSezione& type : SectionTypeTable())
        std::tie(type.TMIN, type.TMAX) = packaged ? kPackagedLimits : kModularLimits;
}
