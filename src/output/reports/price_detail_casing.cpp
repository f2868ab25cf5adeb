// The casing in the price detail: what its sheets cost, its weights, and its components.

#include "output/reports/price_detail.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/compartment.h"
#include "model/casing/component_costs.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/sheet_metal.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/price_run.h"
#include "model/pricing/sheet_prices.h"
#include "model/pricing/structure_prices.h"

#include <numeric>

namespace {

namespace txt {
// UiText turns these numbers into wording. Some texts carry printf places that Format fills, such
// as those of the sheet and skin prices; others carry (V1), (V2) or (V3), which the code below
// replaces itself. A text has to keep the kind of place that its use expects.
constexpr TextId SkinPrice{65080};
constexpr TextId SheetPrice{65081};
constexpr TextId InnerSkin{65090};
constexpr TextId OuterSkin{65100};
constexpr TextId ProfilePrice{65170};
constexpr TextId Panel{70700};
constexpr TextId SecondCompartment{166714};
constexpr TextId Weights{27305};
constexpr TextId CasingWeight{27315};
constexpr TextId PanelWeight{27320};
constexpr TextId BaseFrameWeight{27325};
constexpr TextId ComponentWeight{27330};
constexpr TextId UnitWeight{27340};
constexpr TextId RoofWeight{921020};
constexpr TextId Structure{921021};
constexpr TextId FrameProfiles{167290};
constexpr TextId OmegaProfiles{167300};
constexpr TextId Corners{167310};
constexpr TextId Panels{27360};
constexpr TextId Gaskets{505031};
constexpr TextId EndPieces{505020};
constexpr TextId Each{167340};
constexpr TextId PerArea{14648};
constexpr TextId PerMetre{14649};
constexpr TextId PerKilogram{14651};
constexpr TextId PanelMakeUp{27365};
constexpr TextId Insulation{110240};
constexpr TextId BaseFrame{26370};
constexpr TextId RolledBaseFrame{65190};
constexpr TextId BaseFramePerKilogram{65200};
constexpr TextId BaseFramePerMetre{65210};
constexpr TextId Roof{26050};
} // namespace txt

constexpr int kAmount = OfferLines::kAmountColumn;
constexpr int kNote = DetailSheet::kNoteColumn;
constexpr int kSubLineColumn = 5;

// Codes count from 1, so 1 gives "ZN" and 7 gives "DR", while 16 lies outside the list and is
// answered apart. Zero, a negative or an unlisted code becomes "NA", because value() answers its
// default for an index out of range.
QString MaterialCode(int material)
{
    constexpr int kPaintedSteel = 16;
    static const QStringList codes{"ZN", "AL", "IX", "PL", "PR", "IX316", "DR"};
    return material == kPaintedSteel ? "CS" : codes.value(material - 1, "NA");
}

// The roof has a numbering of its own: 4 is "ZNPLAST" here and "PL" in MaterialCode, so the two
// are not interchangeable. A code outside 1 to 6 reads as "ZN", not as "NA".
QString RoofMaterialCode(int material)
{
    static const QStringList codes{"ZN", "AL", "IX304", "ZNPLAST", "ZNPRE", "IX316"};
    return codes.value(material - 1, "ZN");
}

// The catalogue's wording comes first; a material that the catalogue lacks is shown by its short
// code.
QString SkinName(int material)
{
    const catalogue::PanelMaterial* known = catalogue::FindPanelMaterial(material);
    return known ? UiText(known->nameText) : MaterialCode(material);
}

QString BaseFrameName(const COffer& offer, const catalogue::BaseFrame& type)
{
    // The catalogue's text holds for one height only. A frame of another height gets a name made
    // from its real height, with the material code in it unless the material is below 1.
    const int height = offer.GetAltezzaBasamento();
    if (height == type.height)
        return UiText(type.nameText);
    return type.material < 1 ? Format("%s H %.0f mm", UiText(txt::BaseFrame), height)
                             : Format("%s %s H %.0f mm", UiText(txt::BaseFrame), MaterialCode(type.material), height);
}

/// The sheet's own name where it has room for the thickness, else the wording of its material.
QString SheetName(const COffer& offer, int material, double thickness)
{
    const double resolved = casing::ResolveThickness(offer, thickness);
    const catalogue::SheetMetal* sheet = catalogue::FindSheetMetal(casing::ResolveMaterial(offer, material), resolved);
    const QString own = sheet ? UiText(sheet->nameText) : QString();
    // The place in the text takes tenths, so a thickness of 1.5 goes in as 15. Without a percent
    // sign there is no such place, and the general wording is asked for with the material and
    // thickness as they came in.
    return own.contains(u'%') ? Format(own, resolved * 10) : pricing::GetDescrizioneLamiera(offer, material, thickness);
}

} // namespace

// These rows show prices per unit in the note columns and set no amount. They run from the sheet
// of the inner parts through the panels to the frame profile of the series.
void PriceDetail::AddSheetPrices()
{
    const UnitRow& unit = m_offer.unit;
    const QString& symbol = m_run.currencySymbol;
    // The one code goes in both as material and as thickness, since a sheet_code value names a
    // part of the casing whose sheet is looked up through the offer. The row is added before the
    // lookup, so a sheet without data still shows its text, with no price beside it.
    const auto addSheet = [&](const QString& text, TextId priceText, int code) {
        m_lines.Add(text);
        if (const auto sheet = pricing::GetDatoLamiera(m_offer, code, code)) {
            m_lines.Set(kNote, Format(UiText(priceText), FormatCurrency(sheet->price), symbol));
            if (sheet->wastePercent > 0)
                m_lines.Set(kNote + 1, Format("LOSS %.0f %%", sheet->wastePercent));
        }
    };
    // The thickness is resolved from the code that also finds the price, so text and price speak
    // of the same skin. It is shown in tenths: 0.8 becomes 8.
    const auto addSkin = [&](TextId text, int material, int code) {
        addSheet(Format(UiText(text), SkinName(material), 10 * casing::ResolveThickness(m_offer, code)), txt::SkinPrice,
                 code);
    };

    addSheet(SheetName(m_offer, unit.Viteria, pricing::GetSpessoreStandard(m_offer)), txt::SheetPrice,
             sheet_code::InnerParts);
    // A price per square metre covers the panel as a whole, so one row naming both skins takes the
    // place of the two skin prices.
    if (const double perArea = casing::GetPrezzoPannelloMq(m_offer); perArea > 0) {
        m_lines.Add(Format("%s %s %s ", UiText(txt::Panel), SkinName(unit.MatInterno), SkinName(unit.MatEsterno)))
            .Set(kNote, Format("%s %s/mq", FormatCurrency(Money::FromDouble(perArea)), symbol));
    } else {
        addSkin(txt::InnerSkin, unit.MatInterno, sheet_code::InnerSkin);
        addSkin(txt::OuterSkin, unit.MatEsterno, sheet_code::OuterSkin);
    }
    // A series that the catalogue does not know gets no profile row.
    if (const catalogue::Profile* profile = catalogue::FindProfile(unit.Serie))
        m_lines.Add(UiText(profile->nameText))
            .Set(kNote, Format(UiText(txt::ProfilePrice),
                               FormatCurrency(m_offer.Casing().Component(component::FrameProfiles).prezzo), symbol));
}

void PriceDetail::AddCompartment()
{
    const int code = m_offer.unit.VanoTecnico;
    if (code == catalogue::kNoCompartment)
        return;
    const catalogue::Compartment* type = catalogue::FindCompartment(code);
    m_lines.Add();
    // The compartment is numbered as if it followed the last section: after 6 sections it is 7.
    m_lines.AddHeading("Vano tecnico").Set(DetailSheet::kNumberColumn, Format("%d", m_offer.GetSectionCount() + 1));
    // The double compartment and a code that the catalogue lacks share the fixed text. Testing
    // `type` first keeps a null pointer from being read.
    m_lines.Add(UiText(type && code != catalogue::kDoubleCompartment ? type->nameText : txt::SecondCompartment));
    m_lines.Add(Format("Lunghezza %d mm", casing::GetLunghezzaVano(m_offer)));
    // It has no time of its own: its modules are timed like any other.
    m_lines.Add().Add(Format("Tempo per vano tecnico %.1f ore", 0.0));
}

void PriceDetail::AddWeights()
{
    // Both ends count, hence the + 1: sum(Panels, Panels) is the single entry of the panels. A
    // range follows the numeric order of the component values, so reordering those changes what a
    // row covers.
    const auto sum = [this](int first, int last) {
        return std::accumulate(m_run.m_pesiStruttura.begin() + first, m_run.m_pesiStruttura.begin() + last + 1, 0.0);
    };
    const auto add = [this](TextId text, double kg) { m_lines.Add(UiText(text)).Set(kAmount, Format("%.2f Kg", kg)); };
    using namespace component;
    m_lines.Add();
    m_lines.AddHeading(UiText(txt::Weights));
    // The gaskets weigh with the casing and the roof on a row of its own, so that the rows add up to the unit.
    add(txt::CasingWeight, sum(FrameProfiles, Panels) + sum(Gaskets, Gaskets));
    // The casing row above already holds this weight, so it must not be added a second time when
    // the rows are checked against the unit.
    add(txt::PanelWeight, sum(Panels, Panels));
    if (m_offer.HasBasamento())
        add(txt::BaseFrameWeight, sum(BaseFrame, BaseBrackets));
    if (sum(Roof, Roof) > 0)
        add(txt::RoofWeight, sum(Roof, Roof));
    // The remainder once everything from the frame profiles to the roof is taken off: a unit of
    // 1000 kg with 400 kg in that range shows 600. Both figures have to come from the same
    // pricing.
    add(txt::ComponentWeight, m_offer.totals.m_peso - sum(FrameProfiles, Roof));
    add(txt::UnitWeight, m_offer.totals.m_peso);
}

void PriceDetail::AddFrame()
{
    const auto& prices = m_offer.UnitState<pricing::StructurePrices>();
    m_lines.Add();
    m_lines.AddHeading(UiText(txt::Structure));
    for (const FrameCost& item : m_run.frameCosts) {
        // The waste is a fraction that raises the amount but not the unit price in the note: a
        // cost of 100 with 0.05 is written as 105, with "5 % loss" beside it. Kinds added without
        // a waste keep their plain cost.
        const auto add = [&](const QString& text, TextId per, double waste = 0) {
            m_lines.Add(text, item.cost * (1 + waste)).Set(kNote, item.unitPrice).Set(kNote + 1, UiText(per));
            if (waste > 0)
                m_lines.Set(kNote + 2, Format("%.0f %% loss", 100 * waste));
        };
        // Puts the quantity, to two decimals, where the text has (V1); a text without that place
        // stays as it is.
        const auto named = [&](TextId kind) {
            return Format("%s %s", UiText(kind), item.code).replace("(V1)", FormatNumber(item.quantity, 2));
        };
        switch (item.kind) {
        case component::FrameProfiles: add(named(txt::FrameProfiles), txt::PerKilogram, prices.m_sfridoProfili); break;
        case component::OmegaProfiles: add(named(txt::OmegaProfiles), txt::PerKilogram, prices.m_sfridoOmega); break;
        case component::Gaskets: add(Format("%s  %.2f m", named(txt::Gaskets), item.quantity), txt::PerMetre); break;
        // Pieces are counted, not measured. A kind without a case above ends here and is named as
        // an end piece unless it is a corner, so a new kind needs its own case.
        default:
            add(Format("%s  N° %.0f ", named(item.kind == component::Corners ? txt::Corners : txt::EndPieces),
                       item.quantity),
                txt::Each);
        }
    }
}

void PriceDetail::AddPanels()
{
    // A price per square metre above zero gives each panel row the same note, in place of the
    // waste of its two skins.
    const bool byArea = m_run.panelPricePerArea > Money();
    const auto skinText = [](const PanelCost::Skin& skin) {
        return MaterialCode(skin.material) + FormatNumber(skin.thickness, 1);
    };
    const auto rate = [](Money price, TextId per) { return FormatCurrency(price) + ' ' + UiText(per); };
    for (const PanelCost& item : m_run.panelCosts) {
        m_lines.Add(Format("%s %s mq %.2f", UiText(txt::Panels), item.code, item.area), item.cost);
        if (byArea)
            m_lines.Set(kNote, Format("%.2f %s/mq", m_run.panelPricePerArea.ToDouble(), m_run.currencySymbol));
        else
            m_lines.Set(kNote, Format("int loss %.0f %% ", item.inner.wastePercent))
                .Set(kNote + 1, Format("ext . loss %.0f %% ", item.outer.wastePercent));
        // With this setting at anything but zero the make-up row is left out; the cost row above
        // has been written by then.
        if (GetConfigValue("COSTOPANNELLIMQ") != 0)
            continue;

        // One test decides both the code and the unit: polyurethane is priced by the kilogram,
        // other insulation by area.
        const bool foam = item.insulationKind == catalogue::Insulation::Polyurethane;
        const QString insulation = foam ? "POL" : "MW";
        // The row has no text in its first column, so it reads as a continuation of the panel
        // above. Each skin is its material code followed directly by its thickness.
        m_lines.Add().Set(kSubLineColumn, UiText(txt::PanelMakeUp)
                                              .replace("(V1)", skinText(item.inner))
                                              .replace("(V2)", skinText(item.outer))
                                              .replace("(V3)", insulation));
        if (!byArea)
            m_lines.Set(kNote, rate(item.inner.price, txt::PerKilogram))
                .Set(kNote + 1, rate(item.outer.price, txt::PerKilogram))
                .Set(kNote + 2, rate(item.insulationPrice, foam ? txt::PerKilogram : txt::PerArea))
                .Set(kNote + 3, Format("%s %s %s", UiText(txt::Insulation).replace("(V1)", insulation),
                                       m_run.currencySymbol, FormatCurrency(item.insulationCost)));
    }
}

void PriceDetail::AddBaseFrame()
{
    // The pointer is null both for a unit without a base frame and for a type that the catalogue
    // lacks; neither gets a row.
    const auto* type = m_offer.HasBasamento() ? catalogue::FindBaseFrame(m_offer.unit.Basamento) : nullptr;
    if (!type)
        return;
    const QString name = BaseFrameName(m_offer, *type);
    const bool byWeight = type->pricingUnit == catalogue::BaseFrame::kByWeightOrLength;
    const double quantity = m_run.m_lunghezzaBasamento;
    // A sheet metal frame shows its thickness in tenths, 3 as 30/10, and its quantity in kilograms
    // or metres after the pricing unit. Other kinds show the height and metres.
    const QString text =
        type->kind == catalogue::BaseFrame::SheetMetal
            ? Format(byWeight ? "%s %.0f/10 - kg %.2f" : "%s %.0f/10 - m %.2f", name, 10 * type->thickness, quantity)
            : Format("%s H%d - m %.2f", UiText(txt::RolledBaseFrame).replace("(V1)", name),
                     m_offer.GetAltezzaBasamento(), quantity);
    // The amount is the one that the run charged; it is not worked out again from the quantity and
    // the unit price.
    m_lines.Add(text, m_run.basePriceCharged)
        .Set(kNote, m_offer.Casing().Component(component::BaseFrame).prezzo)
        .Set(kNote + 1, UiText(byWeight ? txt::BaseFramePerKilogram : txt::BaseFramePerMetre));
}

void PriceDetail::AddRoof()
{
    // The setting alone is not enough for the single row: with it at 1 and a price of zero, a unit
    // with a roof still gets the row with material, area and weight.
    const Money price = m_run.Amount(CostKind::Roof);
    // A roof of bought parts has one row: a material row beside it would count its price twice in the structure.
    if (GetConfigInt("CALCOLO_COSTO_COPERTURA") == 1 && price > Money())
        m_lines.Add(UiText(txt::Roof), price);
    else if (casing::HasRoof(m_offer))
        m_lines.Add(Format("%s %s", UiText(txt::Roof), RoofMaterialCode(m_offer.unit.Costruzione)), price)
            .Set(kNote, Format("mq %.2f ", m_run.roofArea))
            .Set(kNote + 1, Format("kg %.2f ", m_run.m_pesiStruttura[component::Roof]));
}
