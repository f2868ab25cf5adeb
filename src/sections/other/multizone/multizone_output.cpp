// The multizone's weight, price and pages: its own, with those of its dampers and coils.

#include "sections/other/multizone/multizone.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/damper_texts.h"
#include "model/sections/offer_lines.h"
#include "model/sections/section_report.h"
#include "output/printing/field_table.h"

namespace {

constexpr TextId kCasing{106010};
constexpr TextId kDamperDescription{103270};

enum class DamperField { Description, Joint, Internal, Name, Lever, Actuator, Screen, Grille };

// One printed text and the two template numbers that ask for it, one for each deck's damper.
struct DamperFieldNumbers {
    DamperField field;
    int hot;
    int cold;
};

// GetReportField takes the first row that matches in either column, so a number may appear just
// once in the whole table.
constexpr DamperFieldNumbers kDamperFields[] = {{DamperField::Description, 30, 39}, {DamperField::Joint, 32, 41},
                                                {DamperField::Internal, 50, 51},    {DamperField::Name, 301, 391},
                                                {DamperField::Lever, 333, 413},     {DamperField::Actuator, 334, 414},
                                                {DamperField::Screen, 335, 415},    {DamperField::Grille, 7896, 7897}};

QString DamperText(CMultizonaSect& zones, CSerrandeSect& damper, DamperField field)
{
    using print_fields::TextIf;
    switch (field) {
    case DamperField::Description: {
        QString text = DescribeDamper(damper, PrintText(kDamperDescription), damper.Damper().airFlow);
        // The pressure drop fills the description's (V8) placeholder with one decimal; a deck
        // without a damper still yields an empty text.
        ReplacePlaceholder("(V8)", text, Format("%.1f", zones.GetDamperDrop(damper, CMultizonaSect::kDamperCurve)));
        return damper.Exists() ? text : QString();
    }
    case DamperField::Joint: return TextIf(damper.Has(acc::RecoveryDamperJoint, val::RecoveryDamperJoint), 11540);
    case DamperField::Internal: return TextIf(damper.KindValue() == val::InternalRecoveryDamper, 11505);
    case DamperField::Name: return damper.Exists() ? PrintText(zones.m_serrande.Title(damper)) : QString();
    // Lever and Actuator share one description and exclude each other: a manual damper fills the
    // first and leaves the second empty, a motorised one the reverse.
    case DamperField::Lever: return damper.IsManual() ? DescribeDamperDrive(damper) : QString();
    case DamperField::Actuator: return damper.IsManual() ? QString() : DescribeDamperDrive(damper);
    case DamperField::Screen: return TextIf(damper.Has(acc::RecoveryDamperMesh, val::RecoveryDamperMesh), 920603);
    case DamperField::Grille: return TextIf(damper.Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille), 11520);
    }
    return {};
}

} // namespace

double CMultizonaSect::GetWeight()
{
    double weight = CBaseSect::GetWeight();
    // The sheet metal counts even where no damper is fitted, as an opening may still need it; the
    // damper's own weight is added when it exists.
    for (CSerrandeSect* damper : m_serrande.Outer())
        weight += damper->GetSheetMetalWeight() + (damper->Exists() ? damper->Damper().weight : 0);
    // Each coil with what it brings into any casing, its blanking plates, drain tray and separator, not its bare block.
    for (CBatteriaSect* coil : Coils())
        weight += coil->IsInitialized() ? coil->GetWeight() : 0;
    return weight;
}

void CMultizonaSect::ComputePrice()
{
    SetDoorHardware();
    // Assigning the list drops the prices of an earlier run. The sheet metal price must stay
    // first, since WriteOfferLines prints front() beside the casing area.
    std::vector<priceInfo>& own = Prices().own = {GetListPrice(Offer().unit.Viteria)};
    for (size_t index = 0; CSerrandeSect * damper : m_serrande.Outer()) {
        // The lines are kept in the order of Outer(), and WriteOfferLines walks the same order
        // with its own index. Pricing therefore has to run before the offer lines are written, and
        // Outer() may not yield more dampers than m_damperLines holds.
        m_damperLines[index] = PriceDamper(*this, *damper, m_serrande.ChargedDrives(*damper), LeverCount::One);
        std::ranges::copy(m_damperLines[index++].All(), std::back_inserter(own));
    }
    for (CBaseSect* part : SubSections()) {
        // A heating coil that is not ordered adds no price, but its incomplete flag is still
        // merged below, like those of the other parts.
        if (part != &m_battRiscaldamento || NeedsHeatingCoil())
            own.emplace_back(part->GetPrice());
        Prices().incomplete |= part->Prices().incomplete;
    }
}

void CMultizonaSect::AddBomItems(std::vector<elemdistbase>& unitLines)
{
    CBaseSect::AddBomItems(unitLines);
    for (CBaseSect* part : SubSections())
        part->AddBomItems(unitLines);
}

double CMultizonaSect::ComputeProductionTime()
{
    double minutes = CBaseSect::ComputeProductionTime();
    for (CBaseSect* part : SubSections())
        minutes += part->ComputeProductionTime();
    return Prices().productionTime = minutes;
}

void CMultizonaSect::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    // An empty price list means that nothing has been priced yet, and front() would then be
    // undefined.
    if (Offer().build.STAMPAMQCARPENTERIA && !Prices().own.empty())
        lines.Add(Format("%s %.2f ", UiText(kCasing), GetPanelArea()), Prices().own.front());
    for (size_t index = 0; CSerrandeSect * damper : m_serrande.Outer())
        damper->WriteDamperLines(lines, m_serrande.Title(*damper), Offer().GetPortata(GetPosition()),
                                 m_damperLines[index++]);
    for (CBatteriaSect* coil : Coils()) {
        if (coil->IsInitialized()) {
            coil->WriteOfferLines(lines);
            coil->WritePriceDetail(lines, true);
        }
    }
}

void CMultizonaSect::PrintReportGrid(ReportPrinter& printer)
{
    CBaseSect::PrintReportGrid(printer);
    for (CBatteriaSect* coil : Coils()) {
        // The coils print under the multizone's own number, so it must be handed over before their
        // grids are printed. A coil without a report template is passed over, and the multizone's
        // own page comes last.
        coil->SetVisibleNumber(GetVisibleNumber());
        if (coil->IsInitialized() && coil->SelectReportTemplate())
            coil->PrintReportGrid(printer);
    }
    printer.PrintReport(*this, "MultizonaE.ogl", true, 0);
}

QString CMultizonaSect::GetReportField(int field)
{
    // The number is translated first, and the base class also gets the translated one. After that,
    // 32 asks for the hot damper's joint and 391 for the cold damper's title; a number outside the
    // table goes on to the base class.
    field = MapReportField("MULTIZONA", field);
    if (field == 1)
        return print_fields::Text(105770);
    for (const DamperFieldNumbers& numbers : kDamperFields) {
        if (field == numbers.hot || field == numbers.cold)
            return DamperText(*this, field == numbers.hot ? HotDamper() : ColdDamper(), numbers.field);
    }
    return CBaseSect::GetReportField(field);
}
