// The pressure that a fan has to overcome, and the sound that it adds.

#include "sections/fans/fan_section.h"

#include "core/numbers.h"
#include "core/program_state.h"
#include "model/offer/offer.h"
#include "model/sections/attenuation.h"
#include "model/sections/section_layout.h"
#include "sections/coils/coil_section.h"
#include "sections/filters/filter_section.h"
#include "sections/filters/standard_unit_filters.h"

#include <QScopedValueRollback>

#include <cmath>

namespace {

constexpr int kDamperCurve = 6;
constexpr int kFanInletAttenuation = 210;

/// What the options of a standard unit add to the pressure drop.
double OptionsDrop(CVentMandata& fan)
{
    COffer& offer = fan.Offer();
    if (offer.unit.SERIEMAC != StandardUnitFilters::kPolynomialSeries)
        return 0;
    const auto& standard = StandardFiltersOf(offer);
    double drop = 0;
    for (const StandardUnitFilters::Term& term : standard.terms) {
        // Each matching term adds coefficient times airflow to its exponent: 0.002 with exponent 2
        // gives 20 at an airflow of 100.
        if (std::ranges::count(standard.fanOptions, term.code) > 0)
            drop += term.coefficient * std::pow(offer.GetPortata(fan.GetPosition()), term.exponent);
    }
    // Negative coefficients may outweigh the rest, and CalcPerditeCaricoUnita reads a negative
    // drop as unknown, so the sum stops at 0.
    return std::max(drop, 0.0);
}

/// The line for which a section is asked. A mixing box beside a plate exchanger sees the streams crossed.
AirLine LineThrough(const CBaseSect& section, bool returnLine)
{
    const CBaseSect* boundary = section.Offer().GetReturnSection();
    const bool crossed = section.Is(SectionType::ThreeWayMixingBox) &&
                         section.Layout().arrangement == SectionLayout::kOffReturnPosition && boundary &&
                         boundary->Is(SectionType::PlateExchanger);
    // The inequality acts as an exclusive or: a return fan asks a crossed box for its supply side,
    // and a supply fan for its return side.
    return returnLine != crossed ? AirLine::Return : AirLine::Supply;
}

/// Filters are changed from their dirty side, so the side on which they need room goes with the air.
void TurnFilter(CFiltri& filter, bool reversed, bool anySide)
{
    // The need is a reference, so the filter itself is changed. Needs other than Before and After
    // stay as they are, unless anySide is set; then all but None are narrowed to one side.
    InspectionNeed& need = filter.m_nInspectionNeed;
    if (IsOneOf(need, InspectionNeed::Before, InspectionNeed::After) || (anySide && need != InspectionNeed::None))
        need = reversed ? InspectionNeed::After : InspectionNeed::Before;
}

/// How a section's drop counts towards the pressure difference between the lines: 1, -1 or 0.
int SignAcrossLines(const CVentMandata& fan, const CBaseSect& section)
{
    const bool supplyBelow = !fan.duty.ripresa && !fan.IsOnTop();
    const int index = section.GetPosition() - 1;
    const int boundary = fan.Offer().unit.PosRipresa;
    const bool before = fan.duty.ripresa == fan.IsOnTop();
    // A plate exchanger adds one part even when it sits on the boundary itself. With a supply fan
    // that is not on top and a boundary of 4, a section at position 3 has index 2 and counts -1,
    // while one at position 7 has index 6 and counts 0.
    const int parts = (before ? index < boundary : index > boundary) + section.Is(SectionType::PlateExchanger);
    return supplyBelow ? -parts : parts;
}

int CasingSoundRow(double area)
{
    // The area is in square metres and each limit passed moves one row on: 3.5 gives 103, and
    // exactly 1 still gives 101.
    return 101 + (area > 1) + (area > 3) + (area > 6);
}

} // namespace

bool IsBoxBeforeRecoveryOnOneDeck(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    const CBaseSect* recovery = offer.GetReturnSection();
    return section.Is(SectionType::TwoWayMixingBox) && recovery && IsHeatRecovery(recovery->GetSectType()) &&
           !offer.layout.onTop && !offer.unit.Verticale && offer.LineAt(section.GetPosition()) == AirLine::Return;
}

bool CountsOnBothLines(const CBaseSect& section)
{
    const UnitRow& unit = section.Offer().unit;
    const bool recirculates = unit.PORTESTRICIR > 0 || unit.PORTINVRICIR > 0;
    return section.Is(SectionType::ThreeWayMixingBox) || IsHeatRecovery(section.GetSectType()) ||
           (recirculates && IsBoxBeforeRecoveryOnOneDeck(section));
}

double CVentMandata::GetPressureDrop(AirLine)
{
    // The drops are stored in outlet as well as returned, so a call refreshes them. A double fan
    // doubles only the first damper: a curve value of 12 gives 24, plus 12 for a second damper,
    // before the options are added.
    outlet.damperDrop = HasOutletDamper() ? GetTablePressureDrop(kDamperCurve) * (request.doppio ? 2 : 1) : 0;
    outlet.secondDamperDrop = HasSecondOutletDamper() ? GetTablePressureDrop(kDamperCurve) : 0;
    return outlet.damperDrop + outlet.secondDamperDrop + OptionsDrop(*this);
}

// Sums the drops of the sections that this fan's air passes and leaves the result in duty. The
// internal drop is set to unknown first, so an early return leaves it so; the filter sums and the
// difference between the lines may then cover only part of the sections and mean something only
// after a known result.
int CVentMandata::CalcPerditeCaricoUnita(bool verifica)
{
    COffer& offer = Offer();
    duty.perditeInterne = FanDuty::kUnknown;
    duty.deltaPLinee = 0;
    duty.estimatedDrops.clear();
    if (verifica) {
        const QScopedValueRollback quiet(offer.session.quiet, true);
        // Both values are restored at the end of this block, on the early return too, so the
        // summing below runs with the caller's own settings.
        const QScopedValueRollback suspended(g_bRecalcEnabled, false);
        if (!offer.VerificaUnita())
            return FanDuty::kUnknown;
    }
    duty.perditeFiltri1 = duty.perditeFiltri2 = 0;

    const bool twoLines = offer.HasReturnLine();
    double sum = 0;
    for (CBaseSect* section : offer.Sections(true)) {
        // In a unit with two lines, a section of the other line is left out unless it counts on
        // both; with one line no section is skipped.
        const bool onOwnLine = (offer.LineAt(section->GetPosition()) == AirLine::Return) == duty.ripresa;
        if (twoLines && !onOwnLine && !CountsOnBothLines(*section))
            continue;
        const AirLine line = LineThrough(*section, duty.ripresa);
        auto* coil = dynamic_cast<CBatteriaSect*>(section);
        double drop = coil ? coil->PressureDropWithSeparator(line) : section->GetPressureDrop(line);
        // A coil not yet calculated counts what the catalogue lists for its kind, so that the fan and the unit's
        // length are there at once; the fan chooses again once the coil is calculated.
        if (const std::optional<double> listed = coil && drop < 0 ? coil->CatalogueDropWithSeparator() : std::nullopt) {
            drop = *listed;
            duty.estimatedDrops.push_back({section->GetSectionName(), drop});
        }
        // One section without a known drop makes the whole sum unknown, so the listed value of a
        // coil has to be put in before this test.
        if (drop < 0)
            return FanDuty::kUnknown;
        if (auto* filter = dynamic_cast<CFiltri*>(section)) {
            TurnFilter(*filter, invertiVentilatore, twoLines && !filter->IsOnTop());
            duty.perditeFiltri1 += filter->DpInizialeFiltro + filter->DpInizialePrefiltro;
            duty.perditeFiltri2 += filter->DpFinaleFiltro + filter->DpFinalePrefiltro;
        }
        if (twoLines)
            duty.deltaPLinee += SignAcrossLines(*this, *section) * drop;
        // With one line each drop is rounded before it is added, with two only the total is made
        // whole: 10.6 and 20.6 give 11 + 21 = 32 in the first case and 31 in the second.
        sum += twoLines ? drop : RoundDecimals(drop, 0);
    }
    return duty.perditeInterne = WholePart(sum);
}

double CVentMandata::GetPotenzaAssorbita() const
{
    return electrics.secondPower > 0 ? electrics.secondPower : electrics.absorbedPower;
}

// A side of 0 stands for the inlet, any other value for the outlet. The bands end up as
// attenuation less the fan's own sound, so a negative band means that the section adds sound.
void CVentMandata::CalcSoundAttenuation(double side, bool)
{
    COffer& offer = Offer();
    const bool atOutlet = side != 0;
    m_attenuation = {};
    CBaseSect::CalcSoundAttenuation(CasingSoundRow(offer.GetBase(GetPosition()) / 1e6 * offer.GetAlt(GetPosition())));
    // The table value holds for a metre of casing and the lengths are in mm, so 1500 mm gives 1.5
    // times the value. The scaling comes before the inlet row is added, since that one does not
    // depend on the length.
    for (double& band : m_attenuation)
        band *= (atOutlet ? sound.lengthAfter : sound.lengthBefore) / 1000;
    if (!atOutlet)
        CBaseSect::CalcSoundAttenuation(kFanInletAttenuation, true);

    const bool comefri = IsMadeBy(FanMaker::Comefri);
    const OctaveBands& spectrum = atOutlet
                                      ? (comefri && !IsNotPlugFan() ? m_RisVent.octaveBandsB : m_RisVent.outletOctaves)
                                      : (comefri && IsPlugFan() ? m_RisVent.octaveBandsA : m_RisVent.inletOctaves);
    LoadAttenuazioni(offer);
    for (size_t band = 0; band < spectrum.size(); ++band) {
        // A spectrum band of 80 against 5 of attenuation leaves -75 in the section. The sound
        // behind the casing is taken from the same spectrum, but less the attenuation held in
        // offer.build.
        m_attenuation[band] -= spectrum[band];
        sound.behindCasing[band] = spectrum[band] - offer.build.attenuation[band];
    }
}
