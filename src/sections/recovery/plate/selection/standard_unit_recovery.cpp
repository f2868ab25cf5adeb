#include "sections/recovery/plate/selection/standard_unit_recovery.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/recovery/recovery_result.h"
#include "sections/recovery/standard_unit_heaters.h"

#include <cmath>

namespace {

/// The series whose drops were measured, and the size of each that has a variant with less.
struct TestedSeries {
    int series;
    int variantSize;
    double variantRelief; ///< Pa
};
constexpr TestedSeries kTestedSeries[] = {{8, 5, 3}, {9, 6, 4}};

void ApplyTestResults(const StandardUnitRecovery& known, double flow, double relief, SRecuResult& c)
{
    const double load = flow / known.referenceFlow;
    const double drop = std::pow(load, known.firstExponent) * known.firstDrop +
                        std::pow(load, known.secondExponent) * known.secondDrop - relief;
    c.supplyPressureDrop = c.exhaustPressureDrop = WholePart(drop);
    c.supplyPressureDropActual = c.exhaustPressureDropActual = c.ecoReference1 = c.ecoReference2 = drop;
    if (flow >= known.testedFlow * 0.95 && flow <= known.testedFlow * 1.05)
        c.ecodesignEfficiency = std::max(c.ecodesignEfficiency, known.testedEfficiency);
}

AirCondition Heated(const SRecuResult& c, double power, double flow)
{
    constexpr double kPressure = 1.013;
    const double temperature = c.supplyOutletTemp + RoundDecimals(SafeDivide(power * 860, flow * 1.2 * 0.24), 2);
    const double ratio = CGas::GetHumidityRatio(c.supplyOutletTemp, c.supplyOutletRH, kPressure);
    return {temperature, RoundDecimals(CGas::GetRelHumidityFromRatio(temperature, ratio, kPressure), 2)};
}

void CountOptions(const StandardUnitRecovery& known, StandardUnitHeaters& heaters, double flow, SRecuResult& c)
{
    const StandardUnitHeaters::Heater& heater = heaters.post;
    const double scale = std::pow(flow / known.referenceFlow, known.secondExponent);
    const std::pair<bool, double> terms[]{
        {known.firstOption, RoundDecimals(scale * known.optionDrop, 0)},
        {known.quadraticOption, RoundDecimals(known.linearTerm * flow + known.squareTerm * flow * flow, 0)},
        {known.secondOption, scale * known.optionDrop},
        {heater.fitted[0], RoundDecimals(scale * heater.dropFactor, 0)},
        {heater.fitted[1], scale * heater.dropFactor}};
    c.supplyPressureDrop = c.exhaustPressureDrop = 0;
    for (const auto& [fitted, drop] : terms)
        c.supplyPressureDrop += fitted ? WholePart(drop) : 0;
    if (heater.IsFitted())
        heaters.afterPost = Heated(c, heater.Power(), flow);
}

} // namespace

void CorrectPressureDrops(COffer& offer, SRecuResult& candidate)
{
    auto& known = offer.UnitState<StandardUnitRecovery>();
    if (known.referenceFlow <= 0)
        return;
    const double flow = offer.GetPortata(kWholeUnit);
    for (const TestedSeries& tested : kTestedSeries) {
        const bool relieved = known.lowDropVariant && offer.unit.IDMacchina == tested.variantSize;
        if (offer.unit.SERIEMAC == tested.series)
            ApplyTestResults(known, flow, relieved ? tested.variantRelief : 0, candidate);
    }
    if (offer.modes.m_isTemplateUnit)
        CountOptions(known, offer.UnitState<StandardUnitHeaters>(), flow, candidate);
}
