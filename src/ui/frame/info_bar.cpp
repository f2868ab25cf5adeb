/*
 * Builds a row of captioned figures for the open unit and rewrites their texts on request. The
 * constructor makes each caption and value once; Show then fills the values from an offer, leaving
 * a text empty where its figure is not known yet. The bar keeps no reference to the offer, so its
 * texts stay as they are until Show is called again.
 */
#include "ui/frame/info_bar.h"

#include "core/config.h"
#include "core/format.h"
#include "core/units.h"
#include "model/offer/offer.h"
#include "ui/controls/caption.h"
#include "ui/controls/flow_row.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

namespace {

constexpr TextId kModel{26180};
/// Over the figures, which it names in their order.
constexpr TextId kDimensions{907024};
constexpr TextId kSizes{932030};
constexpr TextId kSizesWithWidest{932044};
constexpr TextId kAirFlow{907020};
constexpr TextId kWeight{907021};
constexpr TextId kArea{907022};
constexpr TextId kSquareMetres{907023};

constexpr int kValueGap = 22;

QString AirFlowText(const COffer& offer)
{
    // A flow below 1 counts as none, so a zero is never shown as a figure.
    const auto shown = [&](int side) {
        const int flow = offer.GetPortata(side);
        return flow < 1 ? std::nullopt : ConvertiUnita(-1, offer.unit.UMPORTATA, flow);
    };
    const std::optional<ConvertedValue> supply = shown(kWholeUnit);
    if (!supply)
        return {};
    QString text = DisplayNumber(supply->value, supply->decimals);
    // The extract flow follows only where the unit has a return section. The label is written
    // once, after both figures, and is the supply's.
    if (const auto extract = shown(kReturnSide); extract && offer.unit.PosRipresa != kNoSection)
        text += " / " + DisplayNumber(extract->value, extract->decimals);
    return text + " " + supply->label;
}

QString DimensionsText(const COffer& offer)
{
    const int length = std::max(0, offer.layout.length);
    const int width = offer.GetBaseEsternaTot();
    // GetAltezzaBasamento counts for a template unit only: 1200 with 150 reads 1350 there, and
    // 1200 for other units.
    const int height = offer.unit.AltezzaMacchina + (offer.modes.m_isTemplateUnit ? offer.GetAltezzaBasamento() : 0);
    const bool widerSection = offer.GetLargestKeptWidth() != 0 && offer.GetBaseEsterna(kWholeUnit) < offer.GetBaseMax();
    // The largest width goes between width and height, as the order of the arguments says. If one
    // of the three conditions fails, the text has the plain three figures.
    if (widerSection && !offer.unit.FIANCO && GetConfigInt("SHOWBASEMAX") != 0)
        return Format(UiText(kSizesWithWidest), length, width, offer.GetBaseMax(), height);
    return Format(UiText(kSizes), length, width, height);
}

} // namespace

CMyDialogBar::CMyDialogBar(QWidget* parent) : QFrame(parent)
{
    setObjectName("infoBar");
    auto* row = new FlowRow(kValueGap, look::kRowSpacing, this);
    row->setContentsMargins(look::kMargin, look::kRowSpacing, look::kMargin, look::kRowSpacing);
    // Where the values do not fit beside one another, the last ones go on to a further line, each whole, and the bar
    // grows to hold it; it never makes the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_model = &AddValue("infoModel", kModel)->SetTextColor(look::kAccent);
    m_airFlow = &AddValue("infoAirFlow", kAirFlow)->SetTextColor(look::kAccent);
    m_dimensions = AddValue("infoDimensions", kDimensions);
    m_weight = AddValue("infoWeight", kWeight);
    m_area = AddValue("infoArea", kArea);
}

// The object name goes to the value, not to its caption, and the cells stand in the order of the
// calls.
CLabel* CMyDialogBar::AddValue(const QString& name, TextId caption)
{
    auto* title = new CLabel;
    m_captions.Bind(&title->SetTextColor(look::kMutedText), caption);
    auto* value = new CLabel;
    value->SetFontBold(true).setObjectName(name);
    auto* cell = new QWidget;
    QBoxLayout* lines = VBox({title, value});
    lines->setSpacing(0);
    lines->setContentsMargins({});
    cell->setLayout(lines);
    layout()->addWidget(cell);
    return value;
}

void CMyDialogBar::Show(const COffer& offer)
{
    // Model and dimensions need a machine id above 0; flow, weight and area depend on their own
    // figures instead.
    const bool sized = offer.GetIdMacchina(kWholeUnit) > 0;
    const UnitTotals& totals = offer.totals;
    m_captions.Refresh();
    m_model->setText(sized ? offer.GetSigla(kWholeUnit) : QString());
    m_airFlow->setText(AirFlowText(offer));
    // A unit without sections has no length yet: its casing is not one to quote.
    m_dimensions->setText(sized && offer.layout.length > 0 ? DimensionsText(offer) : QString());
    m_weight->setText(totals.m_peso > 0 ? DisplayNumber(totals.m_peso, 1) + " kg" : QString());
    m_area->setText(totals.area > 0 ? DisplayText(Format(UiText(kSquareMetres), totals.area)) : QString());
}

void CMyDialogBar::SetTotalsCurrent(bool current)
{
    // Only the look changes: the texts keep the last figures until the next Show.
    m_weight->setEnabled(current);
    m_area->setEnabled(current);
}
