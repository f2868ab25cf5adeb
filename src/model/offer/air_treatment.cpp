/*
 * Works out the air that sections of a unit receive and passes changes of it along the line. The
 * design conditions, or the outlet of a heat recovery in place of the outdoor air, are mixed into
 * the winter and summer inlets kept in the offer. A recovery can change the outdoor and
 * recirculated flows that this mix is made from. Other functions search a section's line for a
 * mixing box or a heater, or ask the sections behind to take their inlet again.
 */
#include "model/offer/air_treatment.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/program_state.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_kinds.h"
#include "model/sections/section_selection.h"
#include "physics/air.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr TextId kRecirculationTaken{914019};

} // namespace

AirCondition MixAir(const AirCondition& first, double firstFlow, const AirCondition& second, double secondFlow)
{
    // This test comes first, so two zero flows give the first air. An air returned here is not
    // rounded.
    if (secondFlow <= 0)
        return first;
    if (firstFlow <= 0)
        return second;
    using physics::Air;
    const Air a = Air::FromRelHumidity(first.temperature, first.humidity);
    const Air b = Air::FromRelHumidity(second.temperature, second.humidity);
    // Flows of 3000 and 1000 give a share of 0.25, a quarter of the way from the first air to the
    // second.
    const double share = secondFlow / (firstFlow + secondFlow);
    // Enthalpy and water content are interpolated because they mix in proportion; relative
    // humidity does not. Temperature and humidity are then derived from the two.
    const Air mixed =
        Air::FromEnthalpy(std::lerp(a.Enthalpy(), b.Enthalpy(), share), std::lerp(a.x, b.x, share), a.pressure);
    return {RoundDecimals(mixed.t, 2), RoundDecimals(mixed.RelHumidity(), 2)};
}

DesignAir DesignAirOf(const UnitRow& u)
{
    // Filled by position: summer outdoor, summer recirculated, winter outdoor, winter
    // recirculated, each as temperature, humidity and flow.
    return {u.TEMPESTESTERNA, u.UMESTESTERNA, u.PORTESTESTERNA, u.TEMPESTRICIR, u.UMESTRICIR, u.PORTESTRICIR,
            u.TEMPINVESTERNA, u.UMINVESTERNA, u.PORTINVESTERNA, u.TEMPINVRICIR, u.UMINVRICIR, u.PORTINVRICIR};
}

void UpdateTreatmentInlet(COffer& offer)
{
    const UnitRow& u = offer.unit;
    // The outdoor air reaches the mix as it leaves a heat recovery that treats it.
    const auto* recovery = u.CALCOLOREC ? dynamic_cast<const AirOutletRole*>(offer.GetReturnSection()) : nullptr;
    // Falls back to the design air when no recovery takes part or when it has no outlet air for
    // that season.
    const auto outdoor = [recovery](bool summer, AirCondition air) {
        return (recovery ? recovery->OutletAir(summer) : std::nullopt).value_or(air);
    };
    offer.air.winterInlet = MixAir(outdoor(false, {u.TEMPINVESTERNA, u.UMINVESTERNA}), u.PORTINVESTERNA,
                                   {u.TEMPINVRICIR, u.UMINVRICIR}, u.PORTINVRICIR);
    offer.air.summerInlet = MixAir(outdoor(true, {u.TEMPESTESTERNA, u.UMESTESTERNA}), u.PORTESTESTERNA,
                                   {u.TEMPESTRICIR, u.UMESTRICIR}, u.PORTESTRICIR);
}

double RecirculatedFlow(const UnitRow& unit)
{
    return std::max(unit.PORTINVRICIR, unit.PORTESTRICIR);
}

void ShareRecoveryFlows(const CBaseSect& recovery, double outdoorFlow)
{
    COffer& offer = recovery.Offer();
    UnitRow& unit = offer.unit;
    // Must be read before the flows are overwritten below, since the warning depends on what the
    // unit had.
    const double recirculatedBefore = RecirculatedFlow(unit);
    const double wholeFlow = offer.GetPortata(kWholeUnit);
    unit.PORTINVESTERNA = unit.PORTESTESTERNA = outdoorFlow;
    // A whole flow of 5000 with 3500 outdoors leaves 1500; with 5200 outdoors it leaves 0, not
    // -200.
    unit.PORTINVRICIR = unit.PORTESTRICIR = std::max(wholeFlow - outdoorFlow, 0.0);
    // Without a mixing box the recirculated flow only stands for the return air; nothing is mixed back.
    const bool mixes = std::ranges::any_of(
        offer.Sections(), [](const CBaseSect* section) { return IsMixingBox(section->GetSectType()); });
    // The flows are already set here; only the message is held back. Once the recirculation is 0,
    // a repeated call finds nothing lost and stays silent.
    if (offer.modes.m_bLoading || offer.session.quiet || !offer.session.usersCommand || !mixes ||
        recirculatedBefore <= 0 || RecirculatedFlow(unit) > 0)
        return;
    const QLocale locale = InterfaceLanguage().Locale();
    const auto flow = [&locale](double value) { return WithDecimalSignOf(locale, GroupedNumber(value)); };
    ShowWarning(
        Format(UiText(kRecirculationTaken), recovery.GetSectionName(), flow(wholeFlow), flow(recirculatedBefore)));
}

void HandOnOutletAir(const CBaseSect& section)
{
    // Run-around pairs calculate each other: a chain handed on from the first section stays one pass.
    static bool handingOn = false;
    if (handingOn)
        return;
    // The flag is reset on each way out of the function, an exception included.
    const QScopedValueRollback once(handingOn, true);
    const COffer& offer = section.Offer();
    for (int n = 1; CBaseSect* after = offer.GetNextSection(section.GetPosition(), n); ++n)
        after->Selection().OnUpstreamAirChanged();
}

bool IsBehindMixingBox(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    // Recirculation in one season is enough to go on.
    if (offer.unit.PORTESTRICIR <= 0 && offer.unit.PORTINVRICIR <= 0)
        return false;
    for (int n = 1; CBaseSect* before = offer.GetPrevSection(section.GetPosition(), n); ++n) {
        if (IsMixingBox(before->GetSectType()))
            return true;
    }
    return false;
}

std::vector<CBaseSect*> LastPartsFirst(CBaseSect* section)
{
    // A null section gives a list holding one null, which HeatedAirOf() answers with nothing.
    if (!section || !IsMultiSection(section->GetSectType()))
        return {section};
    std::vector<CBaseSect*> parts = section->SubSections();
    std::ranges::reverse(parts);
    return parts;
}

std::optional<AirCondition> HeatedAirOf(CBaseSect* section)
{
    // The cast gives null for a null section too, so IsInitialized() is reached only with a real
    // one.
    const auto* source = dynamic_cast<const HeatSourceRole*>(section);
    return source && section->IsInitialized() ? source->HeatedAir() : std::nullopt;
}

AirCondition FindUpstreamAir(const CBaseSect& section, const UpstreamSearch& search)
{
    // With `first` 4 and `last` 2, sections 4, 3 and 2 are looked at in that order; a negative
    // `last` stops at 0. If `first` lies below that end, `otherwise` is the answer at once.
    for (int index = search.first; index >= std::max(0, search.last); --index) {
        CBaseSect* other = section.Offer().GetSection(index);
        // Gaps, sections of the other line and heat recoveries do not end the search; it goes on
        // to the next lower index.
        if (!other || other->m_returnLine != section.m_returnLine || IsHeatRecovery(other->GetSectType()))
            continue;
        for (CBaseSect* part : LastPartsFirst(other))
            if (const auto air = HeatedAirOf(part))
                return *air;
    }
    return search.otherwise;
}
