/*
 * Replaces a supplier's pressure drops with the figures known for the unit itself.
 * CorrectPressureDrops() does so for each candidate, first from the test curves of certain series
 * and then, for a template unit, from its options, which overwrite the whole-number drops again.
 * HeatAfterPlates() is for the one candidate chosen, as it writes to the offer's air. Both leave
 * everything as it is without a positive reference flow.
 */
#include "sections/recovery/plate/selection/standard_unit_recovery.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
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
    // At the reference flow the load is 1 and the exponents have no effect: coefficients of 40 and
    // 60 Pa with a relief of 3 give 97 Pa, on both air sides alike.
    const double load = flow / known.referenceFlow;
    const double drop = std::pow(load, known.firstExponent) * known.firstDrop +
                        std::pow(load, known.secondExponent) * known.secondDrop - relief;
    c.supplyPressureDrop = c.exhaustPressureDrop = WholePart(drop);
    c.supplyPressureDropActual = c.exhaustPressureDropActual = c.ecoReference1 = c.ecoReference2 = drop;
    // The measured efficiency counts within 5 % of the tested flow, 950 to 1050 for 1000, and can
    // only raise the supplier's value.
    if (flow >= known.testedFlow * 0.95 && flow <= known.testedFlow * 1.05)
        c.ecodesignEfficiency = std::max(c.ecodesignEfficiency, known.testedEfficiency);
}

void CountOptions(const StandardUnitRecovery& known, const StandardUnitHeaters& heaters, double flow, SRecuResult& c)
{
    const StandardUnitHeaters::Heater& pre = heaters.pre;
    const StandardUnitHeaters::Heater& post = heaters.post;
    const double scale = std::pow(flow / known.referenceFlow, known.secondExponent);
    // In this order, the second rating of each heater unrounded.
    const std::pair<bool, double> terms[]{
        {pre.fitted[0], RoundDecimals(scale * pre.dropFactor, 0)},
        {known.quadraticOption, RoundDecimals(known.linearTerm * flow + known.squareTerm * flow * flow, 0)},
        {pre.fitted[1], scale * pre.dropFactor},
        {post.fitted[0], RoundDecimals(scale * post.dropFactor, 0)},
        {post.fitted[1], scale * post.dropFactor}};
    // The sum starts from zero, so the exchanger's own drop is left out. The options load the
    // supply side only; the exhaust drop stays 0.
    c.supplyPressureDrop = c.exhaustPressureDrop = 0;
    for (const auto& [fitted, drop] : terms)
        c.supplyPressureDrop += fitted ? WholePart(drop) : 0;
}

} // namespace

void CorrectPressureDrops(COffer& offer, SRecuResult& candidate)
{
    auto& known = offer.UnitState<StandardUnitRecovery>();
    if (known.referenceFlow <= 0)
        return;
    const double flow = offer.GetPortata(kWholeUnit);
    for (const TestedSeries& tested : kTestedSeries) {
        // The relief needs both the variant and its size: in series 8 only size 5 gets the 3 Pa.
        const bool relieved = known.lowDropVariant && offer.unit.IDMacchina == tested.variantSize;
        if (offer.unit.SERIEMAC == tested.series)
            ApplyTestResults(known, flow, relieved ? tested.variantRelief : 0, candidate);
    }
    if (offer.modes.m_isTemplateUnit)
        CountOptions(known, offer.UnitState<StandardUnitHeaters>(), flow, candidate);
}

void HeatAfterPlates(COffer& offer, const SRecuResult& chosen)
{
    const StandardUnitHeaters::Heater& post = offer.UnitState<StandardUnitHeaters>().post;
    if (offer.modes.m_isTemplateUnit && offer.UnitState<StandardUnitRecovery>().referenceFlow > 0 && post.IsFitted())
        offer.air.afterAntifrost =
            HeatedBy({chosen.supplyOutletTemp, chosen.supplyOutletRH}, post.Power(), offer.GetPortata(kWholeUnit));
}
