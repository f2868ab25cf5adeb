/*
 * Keeps the supply and return flows as whole m³/h and converts them to and from other units. The
 * selected unit comes from the loaded list, the second one is built from a configuration value,
 * and both scale through the same m³/h entry.
 */
#include "model/wizard/air_flows.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "core/user.h"

namespace {

constexpr TextId kCubicMetresPerSecond{10607};
constexpr double kCfmPerCubicMetreAnHour = 0.5886;

const UnitOfMeasure& CubicMetresPerHour()
{
    // Static, since callers get a reference that must outlive the call.
    static const UnitOfMeasure fallback{.id = kCubicMetresPerHour, .label = "m³/h"};
    const UnitOfMeasure* unit = FindUnitOfMeasure(kCubicMetresPerHour);
    return unit ? *unit : fallback;
}

UnitOfMeasure FlowUnit(const QString& label, double cubicMetresPerHour, int decimals)
{
    return {.label = label, .factor = cubicMetresPerHour * CubicMetresPerHour().factor, .decimals = decimals};
}

} // namespace

AirFlows::AirFlows(int supplyFlow, int returnFlow, int unitOfMeasure)
    : supply(std::max(supplyFlow, 0)), extract(std::max(returnFlow, 0))
{
    units.LoadUnits(kAirFlowQuantity, kCubicMetresPerHour);
    // The later choice wins: the given unit replaces the default, and one that the list lacks
    // leaves the selection as it was.
    for (const int id : {DefaultAirFlowUnit(), unitOfMeasure})
        if (units.IndexOf(id) >= 0)
            units.SelectID(id);
}

const UnitOfMeasure& AirFlows::Unit() const
{
    const UnitOfMeasure* unit = FindUnitOfMeasure(units.GetSelectedID());
    return unit ? *unit : CubicMetresPerHour();
}

UnitOfMeasure AirFlows::SecondUnit()
{
    switch (GetConfigInt("UNITAMISURAAHU")) {
    case 1: return FlowUnit("l/s", 3.6, 0);
    case 2: return FlowUnit(UiText(kCubicMetresPerSecond), 3600, 2);
    default: return FlowUnit("cfm", 1 / kCfmPerCubicMetreAnHour, 0);
    }
}

double AirFlows::InUnit(int flow, const UnitOfMeasure& unit)
{
    return ConvertUnit(flow, CubicMetresPerHour(), unit);
}

// For example, 589 cfm are 1000.68 m³/h and give 1001, where cutting would give 1000.
int AirFlows::FromUnit(double value, const UnitOfMeasure& unit)
{
    // Both flows are rounded to the cubic metre: cutting the return flow alone would part two equal flows by one.
    return WholePart(RoundDecimals(ConvertUnit(value, unit, CubicMetresPerHour()), 0));
}
