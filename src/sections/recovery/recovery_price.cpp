// The price of a heat recovery with its dampers and filter cells, and its rows in the price detail.

#include "sections/recovery/recovery_section.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/text_tools.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"
#include "model/sections/section_layout.h"

namespace {

constexpr TextId kTightDamper{11591};
constexpr TextId kOutdoorAir{15000};
constexpr TextId kRecirculation{15015};
constexpr TextId kExhaustAir{15020};
constexpr TextId kCasing{356058};
constexpr TextId kDamper{15010};
constexpr TextId kFaceVelocity{918001};
constexpr TextId kNoDriveFits{918002};

constexpr int kMaterialColumn = 26;
// A negative amount stands for "no price" and must be caught before it enters a sum, where it
// would merely lower the total by one.
constexpr Money kNoPrice = Money::FromUnits(-1);

} // namespace

// Writes the rows of one damper opening under the given title. `priced` must come from the last
// ComputePrice, which fills the lines that WriteOfferLines passes in here.
void CSerrandeSect::WriteDamperLines(OfferLines& lines, TextId title, double airFlow, const DamperLines& priced)
{
    const QString name = PrintText(title);
    if (Exists()) {
        const catalogue::DamperMaterial* material = catalogue::FindDamperMaterial(GetDamperMaterial());
        lines.Add(Format("%s - %s %s", PrintText(kDamper), name, Damper().sizeText), priced.damper)
            .Set(kMaterialColumn, material ? UiText(material->nameText) : QString());
        lines.Add(Format("%s - %s %.1f m/s", PrintText(kFaceVelocity), name, FaceVelocity(airFlow)));
        if (AccessoriesOfDamper(GetSectType()).tight.IsChosenIn(*this))
            lines.Add(PrintText(kTightDamper));
    }
    // An opening without a damper may still carry a screen, a louvre or a hood. The lever and the actuator show the
    // price of one, as the casing does below: the damper's row carries the count.
    if (Exists() || !priced.screen.code.isEmpty() || !priced.grille.code.isEmpty())
        WriteDamperOptionLines(lines, *this, priced, OfferLines::Amount::Unit);
    // Written for an opening without a damper as well.
    WriteCommonOfferLines(lines);
}

// Prices the cells and the dampers first, then the section itself, and adds them up: cells 300,
// dampers 120 and 80, own price 1000 give 1500. One part without a price makes the whole section
// fail.
Money CRecuperatoreSect::GetPrice()
{
    // Stores the failure as the total as well as returning it, so that the stored price cannot
    // remain from an earlier calculation.
    const auto fail = [this] { return Prices().total = kNoPrice; };
    if (!IsInitialized())
        return CBaseSect::GetPrice();

    Money parts;
    // Emptied even when there is no inner filter, because AddBomItems asks the cells without that
    // test and would otherwise list the items of a filter since removed.
    m_filtroRec.Prices().bom.clear();
    if (HasInnerFilter()) {
        // Has to be set before the cells are priced on the next line.
        m_filtroRec.Door().PriceHardware(false);
        parts = m_filtroRec.GetPrice();
        if (parts.IsNegative()) {
            ShowWarning("Invalid filter price on heat recovery");
            return fail();
        }
    }
    for (CSerrandeSect* damper : m_serrande.All()) {
        // The dampers are members of this section and not sections of the offer in their own
        // right, so they are given its position before they are priced.
        damper->SetPosition(GetPosition());
        const Money price = damper->GetPrice();
        if (price.IsNegative())
            return fail();
        parts += price;
    }
    const Money own = CBaseSect::GetPrice();
    // An own price of exactly zero counts as a failure too, whatever the parts cost. The parts on
    // their own may be zero.
    return own > Money() ? Prices().total = own + parts : fail();
}

void CRecuperatoreSect::ComputePrice()
{
    SetDoorHardware();
    std::vector<priceInfo>& own = Prices().own;
    // The first places are reserved for the dampers, so each keeps a fixed row whichever options
    // follow. Options and casing are appended behind them.
    own.assign(kThirdDamperLine + 1, priceInfo());
    // Cleared up front because the early return below would otherwise leave lines of the previous
    // calculation for WriteOfferLines.
    m_damperLines = {};
    m_casingLine = {};

    for (size_t index = 0; CSerrandeSect * damper : m_serrande.All()) {
        const ServoCodes codes = m_serrande.ChargedDrives(*damper);
        const bool driven = m_serrande.ChargesLever(*damper) || damper->Servo() != ServoKind::None;
        // A damper that needs a lever or a drive for which no code fits is still priced; the price
        // is only marked as incomplete.
        if (damper->Exists() && driven && codes.onOff == kNoPriceCode) {
            ShowWarning(Format(UiText(kNoDriveFits), damper->Damper().sizeText));
            Prices().incomplete = true;
        }
        const DamperLines& priced = m_damperLines[index] = PriceDamper(*this, *damper, codes, LeverCount::One);
        // The reference points into `own`, so it must not be used after the push_back calls
        // further down, which may move the vector's storage.
        priceInfo& blades = own[kFirstDamperLine + index++] = priced.damper;
        if (blades.IsMissing()) {
            Prices().incomplete = true;
            // The remaining dampers and the casing stay unpriced, with the empty lines set above.
            return;
        }
        // The row stays in its place but counts for nothing.
        if (!damper->Exists())
            blades.quantity = 0;
        for (const priceInfo& part : {priced.lever, priced.servo, priced.screen, priced.grille})
            if (!part.code.isEmpty() || part.IsMissing())
                own.push_back(part);
    }

    // The cells' own sheet metal is in their price.
    m_casingLine = GetListPrice(Offer().unit.Viteria);
    // GetListPrice includes the cells, so their share is taken out again: 900 less 150 leaves 750.
    // The `false` keeps this second request from adding bill of material lines. A missing price is
    // left alone, or the subtraction would change its marker.
    if (HasInnerFilter() && !m_casingLine.IsMissing())
        m_casingLine.price -= m_filtroRec.GetListPrice(Offer().unit.Viteria, false).price;
    own.push_back(m_casingLine);
}

// Replaces @SRVCODE1@ to @SRVCODE3@ by the drive code of the damper at that place in the set, in
// upper or lower case. The counter moves on with each comparison, so the order of All() decides
// which damper a number means.
QString CRecuperatoreSect::ResolvePriceCode(const QString& placeholder)
{
    for (int number = 1; CSerrandeSect * damper : m_serrande.All())
        if (EqualsNoCase(placeholder, Format("@SRVCODE%d@", number++)))
            return ServoCodeOf(*damper);
    return CBaseSect::ResolvePriceCode(placeholder);
}

priceInfo CRecuperatoreSect::GetListPrice(int material, bool addBomLines)
{
    priceInfo total = CBaseSect::GetListPrice(material, addBomLines);
    for (CBaseSect* part : SubSections()) {
        // The cells are priced in the casing's material, whatever material was asked for; the
        // dampers follow the request.
        const priceInfo line = part->GetListPrice(part == &m_filtroRec ? Offer().unit.Viteria : material, addBomLines);
        // Once one part has no price the sum has none either, and later parts must not turn it
        // back into a plausible amount.
        total.price = total.IsMissing() || line.IsMissing() ? kNoPrice : total.price + line.price;
        Prices().sheetMetal += part->Prices().sheetMetal;
    }
    return total;
}

void CRecuperatoreSect::AddBomItems(std::vector<elemdistbase>& unitLines)
{
    CBaseSect::AddBomItems(unitLines);
    m_filtroRec.AddBomItems(unitLines);
    for (CSerrandeSect* damper : m_serrande.All())
        damper->AddBomItems(unitLines);
}

double CRecuperatoreSect::GetPanelArea()
{
    // Kept in a member for WriteOfferLines, which prints the casing's area without the cells: a
    // total of 24 m² with 4 m² of cells prints as 20.
    m_areaFiltro = HasInnerFilter() ? m_filtroRec.GetPanelArea() : 0;
    double area = CBaseSect::GetPanelArea();
    for (CBaseSect* part : SubSections())
        area += part->GetPanelArea();
    return area;
}

double CRecuperatoreSect::ComputeProductionTime()
{
    double minutes = CBaseSect::ComputeProductionTime();
    for (CBaseSect* part : SubSections())
        minutes += part->ComputeProductionTime();
    return Prices().productionTime = minutes;
}

void CRecuperatoreSect::WriteOfferLines(OfferLines& lines)
{
    // The first and third openings change places with the direction of the air: title and flow
    // have to be swapped together, while the priced lines stay with their damper.
    const bool firstIsOutdoor = TakesOutdoorAirAtFirstDamper();
    FirstDamper().WriteDamperLines(lines, firstIsOutdoor ? kOutdoorAir : kExhaustAir,
                                   firstIsOutdoor ? m_portEsterna : m_portEspulsa, m_damperLines[0]);
    RecirculationDamper().WriteDamperLines(lines, kRecirculation, m_portEspulsa, m_damperLines[1]);
    ThirdDamper().WriteDamperLines(lines, firstIsOutdoor ? kExhaustAir : kOutdoorAir,
                                   firstIsOutdoor ? m_portEspulsa : m_portEsterna, m_damperLines[2]);

    if (Offer().build.STAMPAMQCARPENTERIA) {
        // Must be called before m_areaFiltro is read in the next statement, because the call sets
        // it.
        const double area = GetPanelArea();
        lines.Add(Format("%s mq %.2f", PrintText(kCasing), area - m_areaFiltro), m_casingLine,
                  OfferLines::Amount::Unit);
    }
    if (HasInnerFilter())
        m_filtroRec.WriteOfferLines(lines);
    lines.Add();
}

void CRecuperatoreSect::WritePriceDetail(OfferLines& lines, bool brief)
{
    // The parts come first, so that the section's total closes the block.
    for (CBaseSect* part : SubSections())
        part->WritePriceDetail(lines, brief);
    CBaseSect::WritePriceDetail(lines, brief);
}
