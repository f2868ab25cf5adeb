/*
 * Builds the palette from a fixed table, leaving out types that the section factory cannot make,
 * and reports a click on a section by a signal instead of adding the section itself. Document
 * notifications enter through OnUpdate and OnUnitChanged; CheckSeries then renews the excluded
 * types when the series differs, and a refresh of the binder brings captions, visibility and
 * enabled states in line. The options and results handlers work on the offer directly, through
 * dialogs and the stored results page, and then ask for the summary where it is wanted. The view
 * is registered with the document for its whole life, so the document must outlive it.
 */
#include "ui/frame/section_gallery.h"

#include "core/messages.h"
#include "model/catalogue/series.h"
#include "model/offer/option_sections.h"
#include "model/offer/section_factory.h"
#include "model/sections/base_sect.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/unit/standard_options_dialog.h"
#include "ui/unit/standard_units_dialog.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using enum SectionType;

constexpr TextId kPaneTitle{40010};
constexpr TextId kOptions{25000};
constexpr TextId kMoreResults{25001};
constexpr TextId kStart{907040};
constexpr TextId kCompactTakesNoSection{966001};

struct PaletteEntry {
    SectionType type;
    // Without the "section-" prefix, which MakeSectionButton puts before it.
    const char* icon;
};

struct PaletteGroup {
    TextId caption;
    std::vector<PaletteEntry> entries;
};

/// What nearly every unit needs comes first, so that it is in sight on a small screen.
const PaletteGroup PaletteSectionTable[] = {
    {TextId{10010},
     {{Fan, "fan"}, {OneWayMixingBox, "intake"}, {TwoWayMixingBox, "mixing-two"}, {ThreeWayMixingBox, "mixing-three"}}},
    {TextId{10050},
     {{PlateExchanger, "plate-exchanger"}, {RotaryExchanger, "rotary-exchanger"}, {RunAroundCoil, "run-around"}}},
    {TextId{10020},
     {{CellFilter, "panel-filter"},
      {BagFilter, "bag-filter"},
      {CellAndBagFilter, "panel-bag-filter"},
      {AbsoluteFilter, "absolute-filter"},
      {RotaryFilter, "roll-filter"},
      {CarbonFilter, "carbon-filter"}}},
    {TextId{10030},
     {{HotWaterCoil, "heating-coil"},
      {ColdWaterCoil, "cooling-coil"},
      {ElectricHeater, "electric-heater"},
      {DirectExpansionCoil, "dx-coil"},
      {CondenserCoil, "condenser-coil"},
      {GasHeater, "gas-heater"}}},
    {TextId{10040},
     {{SteamHumidifier, "steam-humidifier"},
      {SprayHumidifier, "spray-humidifier"},
      {PackHumidifier, "pack-humidifier"},
      {Separator, "separator"}}},
    {TextId{10100},
     {{Silencer, "silencer"},
      {EmptySection, "empty"},
      {Inspection, "inspection"},
      {Junction, "junction"},
      {Multizone, "multizone"},
      {Custom, "custom"}}},
    {TextId{907041},
     {{SectionType{32}, "filter-heating"},
      {SectionType{33}, "filter-cooling"},
      {SectionType{34}, "heating-cooling"},
      {SectionType{35}, "filter-heating-fan"},
      {SectionType{36}, "filter-cooling-fan"},
      {SectionType{37}, "filter-coils-fan"},
      {SectionType{38}, "filter-dx-fan"}}},
};

/// The results of the compact series come in pages, which the results button steps through.
struct ResultsPage {
    // The value of m_nPaginaRisultati before the button is pressed; the label belongs to this
    // page, and next is what the press leaves stored.
    int page;
    const char* label;
    int next;
};
// From 0 the presses run 0, 4, 3 and back to 0, showing "1/3", "2/3" and "3/3". No entry leads to
// 7; an offer that already holds 7 shows "4/4" and then joins the cycle at 0.
constexpr ResultsPage kResultsPages[] = {{0, "1/3", 4}, {4, "2/3", 3}, {3, "3/3", 0}, {7, "4/4", 0}};

/// A line of the gallery: the picture, and beside it the name, on two lines where it is long.
class GalleryButton : public QAbstractButton {
public:
    // Hover tracking has the button repainted as the mouse enters and leaves, which the highlight
    // in paintEvent depends on. With tab focus alone, a click does not leave the row highlighted
    // as focused.
    explicit GalleryButton(const QIcon& picture)
    {
        setIcon(picture);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // Static, so that MakeGallery can work out the pane's width without a button at hand. With an
    // average character of 7 pixels it gives 46 + 28 * 7 = 242.
    static int Width(const QFontMetrics& font) { return kTextLeft + kNameLength * font.averageCharWidth(); }

    QSize sizeHint() const override
    {
        const int width = Width(fontMetrics());
        // Only the width limits the text here: with word wrap the rectangle grows downwards from
        // its zero height, so a name of two lines yields a taller row. The fixed vertical size
        // policy makes the layout keep to that height.
        const QRect name = fontMetrics().boundingRect(0, 0, width - kTextLeft, 0, Qt::TextWordWrap, text());
        return {width, std::max(kRowHeight, name.height())};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // QAbstractButton paints nothing of its own, so hover, keyboard focus and the pressed
        // state are all shown by this fill.
        if (isEnabled() && (underMouse() || hasFocus()))
            painter.fillRect(rect(), isDown() ? look::kAccentPale.darker(108) : look::kAccentPale);
        // Centred by height: in a row of 32 pixels the picture, 24 high, starts at 4.
        const QRect picture(QPoint(look::kSpacing, (height() - kPicture.height()) / 2), kPicture);
        icon().paint(&painter, picture, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawText(rect().adjusted(kTextLeft, 0, 0, 0), Qt::AlignVCenter | Qt::TextWordWrap, text());
    }

private:
    static constexpr QSize kPicture{32, 24};
    static constexpr int kRowHeight = 24;
    // Has to clear the left spacing and the 32 pixels of the picture. The width, the wrapping and
    // the painting all take it from here, so the measured text and the drawn text agree.
    static constexpr int kTextLeft = 46;
    static constexpr int kNameLength = 28;
};

} // namespace

CSelSectionView::CSelSectionView(CZELDoc& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setObjectName("palette");
    QPushButton* results = MakeButton("results", {}, "chart");
    m_binder.Command(results, [this] { OnAltriRisultati(); });
    QPushButton* start = MakeButton("start", {}, "start");
    connect(start, &QPushButton::clicked, this, &CSelSectionView::StartRequested);
    // A unit of a standard series has its options, once it has its model.
    QPushButton* options = MakeButton("accessories", {}, "accessories");
    m_binder.Command(options, [this] { OnAccessori(); });
    // Shown for template units only, and greyed until a model is set; OnAccessori checks the model
    // once more.
    m_binder.Show(options).VisibleIf([this] { return m_document.Offer().modes.m_isTemplateUnit; }).EnabledIf([this] {
        return m_document.Offer().unit.IDMacchina > 0;
    });
    const auto name = [=, this] {
        // With no page label the text would end in a space, which the trimming takes off.
        results->setText((UiText(kMoreResults) + " " + m_resultsPage).trimmed());
        start->setText(UiText(kStart));
        options->setText(UiText(kOptions));
        // The parent is the dock pane when CWorkspaceBar1 makes the view, so the pane's title is
        // renewed together with the buttons.
        if (parentWidget())
            parentWidget()->setWindowTitle(UiText(kPaneTitle));
    };
    // Named at once: the pane lays the view out as it takes it, and a button named later is measured anew.
    name();
    m_binder.Show(this, name);

    // The options take a line of their own, so that no caption is cut in a narrow pane.
    QBoxLayout* lower = HBox({{results, 1}, {start, 1}});
    QBoxLayout* buttons = VBox({options, lower});
    buttons->setContentsMargins(QMargins() + look::kRowSpacing);
    for (QBoxLayout* line : {lower, buttons})
        line->setSpacing(look::kRowSpacing);
    setLayout(VBox({{MakeGallery(), 1}, buttons}));
    layout()->setContentsMargins({});
    layout()->setSpacing(0);
    // Registered last, when the widgets and bindings that OnUpdate refreshes exist.
    m_document.AddView(*this);
}

CSelSectionView::~CSelSectionView()
{
    m_document.RemoveView(*this);
}

QWidget* CSelSectionView::MakeGallery()
{
    // Made in its place, inside the scroll area, so that no widget of the list is moved after it has been polished.
    auto* scroller = new QScrollArea(this);
    auto* list = new QWidget(scroller->viewport());
    list->setBackgroundRole(QPalette::Base);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins({});
    rows->setSpacing(0);

    for (const PaletteGroup& group : PaletteSectionTable) {
        // A copy, because the table is constant and the types that cannot be made are erased from
        // the list. A group left empty gets no caption either.
        std::vector<PaletteEntry> entries = group.entries;
        std::erase_if(entries, [](const PaletteEntry& entry) { return !CanMakeSection(entry.type); });
        if (entries.empty())
            continue;
        auto* caption = new CLabel;
        caption->SetFontBold(true).SetTextColor(look::kAccent);
        caption->setContentsMargins(look::kSpacing, look::kRowSpacing, 0, 1);
        m_binder.Bind(caption, group.caption);
        rows->addWidget(caption);
        for (const PaletteEntry& entry : entries)
            rows->addWidget(MakeSectionButton(entry.type, entry.icon));
    }
    // Takes up the spare height, so that the rows stay together at the top of a tall pane.
    rows->addStretch();

    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(list);
    // There is no horizontal scroll bar, so the pane must never be narrower than a row plus the
    // vertical bar, or names would be cut.
    scroller->setMinimumWidth(GalleryButton::Width(fontMetrics()) + scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}

QWidget* CSelSectionView::MakeSectionButton(SectionType type, const QString& icon)
{
    auto* button = new GalleryButton(Icon("section-" + icon));
    button->setObjectName("addSection" + QString::number(Code(type)));
    // The compact series is checked at the click and not by disabling the button, so that the user
    // is told why nothing is added.
    connect(button, &QAbstractButton::clicked, this, [this, type] {
        if (!RefusesSection())
            emit SectionRequested(type);
    });
    const auto name = [button, type] { button->setText(UiText(SectionTypeInfo(type).IDDESCR)); };
    // Named at once: the scroll area measures the list as it takes it, and a name given later has it measured anew.
    name();
    // The condition reads m_excluded when the binder refreshes, which is why CheckSeries ends with
    // a refresh.
    m_binder.Show(button, name).EnabledIf([this, type] { return std::ranges::count(m_excluded, type) == 0; });
    return button;
}

void CSelSectionView::OnUpdate(const HintMessage& message)
{
    // A recalculation makes the page label out of date, so it is emptied, with a refresh only if
    // there was one. ReloadAccessories, which OnAltriRisultati sends, is not handled here and so
    // does not wipe the label just set.
    if (message.hint == Hint::Recalculated || message.hint == Hint::CheckSeries) {
        if (!std::exchange(m_resultsPage, {}).isEmpty())
            m_binder.Refresh();
        CheckSeries();
    } else if (IsOneOf(message.hint, Hint::OptionsChanged, Hint::DimensionsChanged, Hint::UnitLoaded)) {
        // The options button follows the unit's series and size.
        m_binder.Refresh();
    }
}

// Does nothing while the series stays the same, so it can be called on each notification. m_nSerie
// starts without a value, which lets the first call through whatever the series number is.
void CSelSectionView::CheckSeries()
{
    const int series = m_document.Offer().unit.SERIEMAC;
    if (std::exchange(m_nSerie, series) == series)
        return;
    m_excluded.clear();
    for (const catalogue::ExcludedSection& row : catalogue::ExcludedSections(series))
        m_excluded.push_back(SectionType{row.sectionType});
    m_binder.Refresh();
}

// Shows the message itself, so call it only in answer to the user and not as a plain query. While
// a template is being edited, the compact series takes sections like the others.
bool CSelSectionView::RefusesSection() const
{
    const COffer& offer = m_document.Offer();
    const bool packaged = offer.unit.SERIEMAC == catalogue::kCompactSeries && offer.modes.m_isTemplateUnit &&
                          !offer.session.m_bTemplateEditing;
    if (packaged)
        ShowInformation(UiText(kCompactTakesNoSection));
    return packaged;
}

void CSelSectionView::OnAccessori()
{
    COffer& offer = m_document.Offer();
    if (offer.unit.IDMacchina <= 0)
        return;
    const bool compact = offer.unit.SERIEMAC == catalogue::kCompactSeries;
    // One pointer serves both, as the compact dialog derives from the other one. The choice must
    // match the apply function called below.
    std::unique_ptr<CAccessoriQuilmarDlg> dialog =
        compact ? std::make_unique<CAccessoriDlg>(offer, this) : std::make_unique<CAccessoriQuilmarDlg>(offer, this);
    // Cancelling returns before either apply function runs.
    if (dialog->exec() != QDialog::Accepted)
        return;
    if (compact) {
        ApplyAccessori(m_document);
    } else {
        ApplyAccessoriQuilmar(m_document);
        emit SummaryRequested();
    }
    m_binder.Refresh();
}

void CSelSectionView::OnAltriRisultati()
{
    COffer& offer = m_document.Offer();
    // Looks up the page stored by the previous press. If it is not in the table, both the label
    // and the stored page stay as they are.
    const auto* step = std::ranges::find(kResultsPages, offer.modes.m_nPaginaRisultati, &ResultsPage::page);
    if (offer.unit.SERIEMAC == catalogue::kCompactSeries && step != std::end(kResultsPages)) {
        // The label names the page asked for now, while the offer already moves on: a press at
        // page 4 shows "2/3" and stores 3.
        m_resultsPage = step->label;
        offer.modes.m_nPaginaRisultati = step->next;
    }
    if (offer.unit.SERIEMAC == catalogue::kDuctedSeries && offer.modes.m_isTemplateUnit) {
        // The user picks a unit from the table first; the summary is requested only if the table
        // is accepted.
        CDlgSelAhuStd table(m_document, this);
        if (table.exec() != QDialog::Accepted) {
            // The table tried its units on the open one and has put it back: the views show it again.
            m_document.NotifyUnitChanged();
            return;
        }
    }
    m_document.UpdateAllViews(Hint::ReloadAccessories);
    emit SummaryRequested();
    offer.DimensionsChanged();
}

CWorkspaceBar1::CWorkspaceBar1(CZELDoc& document, QWidget* parent) : QDockWidget(parent)
{
    setObjectName("galleryPane");
    // Palette() casts the pane's widget to CSelSectionView without a check, so no other kind of
    // widget may be set here.
    setWidget(new CSelSectionView(document, this));
}
