// A re-heater serves both seasons: it is sized for one and rated for the other, each at the valve opening that reaches
// that season's target.

#include "sections/coils/water_coil_selection.h"

#include "core/numbers.h"
#include "model/offer/offer.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

std::optional<WaterCoilSelection::ReachingFlow> WaterCoilSelection::LeastFlowReaching(CoilOperatingPoint point,
                                                                                      double target)
{
    constexpr double kTolerance = 0.05; // K above the target
    constexpr int kMaxSteps = 40;
    BuiltInCoil calculation(m_coil, m_coefficients);
    point.liquidKind = dbm::LiquidInput::LitresPerHour;
    const auto atFlow = [&](double litresPerHour) {
        point.liquidOut = litresPerHour;
        return calculation.Rate(point);
    };
    // The air's outlet rises with the water's flow; the least flow that reaches the target is kept.
    double low = 0, high = point.liquidOut;
    std::optional<ReachingFlow> reaching;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double flow = (low + high) / 2;
        const std::optional<dbm::Output> output = atFlow(flow);
        if (!output)
            return std::nullopt;
        const double outlet = (*output)[dbm::out::AirTemperature];
        if (outlet < target) {
            low = flow;
            continue;
        }
        high = flow;
        reaching = {flow, *output};
        if (outlet <= target + kTolerance)
            break;
    }
    return reaching;
}

bool WaterCoilSelection::RatesOtherSeason() const
{
    const UnitRow& unit = Offer().unit;
    // Sized for the winter, a re-heater is checked on the summer air only where the unit asks for it.
    return m_coil.Is(SectionType::HotWaterCoil) && m_coil.reheater && unit.CALCOLATRATTAMENTI &&
           (!unit.CALCOLOPOST || unit.VERIFICAPOST) && m_coil.Ranghi > 0;
}

void WaterCoilSelection::RateOtherSeason()
{
    if (!RatesOtherSeason())
        return;
    const UnitRow& unit = Offer().unit;
    // The season that the coil was not sized for: the winter, where it is the unit's heater, or the summer re-heat.
    const bool summer = unit.CALCOLOPOST;
    const TreatmentTarget wanted = summer ? TreatmentTarget{unit.TEMPPOST, unit.POTPOST} : Offer().air.heating;
    m_coil.STAMPAVERIFICA = m_coil.VERIFICA = 0;
    {
        // The air of that season that reaches it; its own design stays as it is.
        const QScopedValueRollback keptTarget(m_coil.target);
        m_coil.SetInletAirConditions(summer, true);
    }
    if (wanted.capacity == 0 && m_coil.TGINVER >= wanted.temperature)
        return; // that air needs no heating
    m_coil.TLINVER = m_coil.Tlin;
    m_coil.TIPOPOTENZAVER = wanted.capacity != 0 ? coil_target::Kilowatt : coil_target::OutletTemperature;
    m_coil.TEMPUSCITAFREDDAVER = wanted.capacity != 0 ? wanted.capacity : wanted.temperature;
    m_coil.liquidInputKind = 1; // by the flow
    m_coil.PORTATALIQVER = RoundDecimals(m_coil.PortataLiq, 0);

    // Where the user has not fixed the water, its valve lets through what reaches that season's outlet.
    const bool freeLiquid = m_coil.TipoPortLiq == 0 && m_coil.COSTRUTTORE == coil_maker::Dbm &&
                            !m_coil.UsesPerformanceTable() && wanted.capacity == 0;
    if (freeLiquid) {
        CoilOperatingPoint point{m_coil.TGINVER, m_coil.UMGINVER, m_coil.TLINVER, 0};
        // The design's flow may be less than the season needs: the valve opens up to the pump's nominal flow.
        point.liquidOut = std::max(m_coil.PortataLiq, NominalFlowAt(point));
        if (const std::optional<ReachingFlow> reaching = LeastFlowReaching(point, wanted.temperature))
            m_coil.PORTATALIQVER = reaching->litresPerHour;
    }
    verification.OnCalcola();
    m_coil.STAMPAVERIFICA = m_coil.VERIFICA;
    if (m_coil.VERIFICA)
        Offer().air.reheat = {m_coil.TGOUTVER, m_coil.UMGOUTVER};
}

double WaterCoilSelection::NominalFlowAt(const CoilOperatingPoint& winterAir)
{
    // At the design's liquid temperatures the coil takes the flow that its water drop allows.
    CoilOperatingPoint point = DesignPoint(m_coil);
    point.airTemperature = winterAir.airTemperature;
    point.airHumidity = winterAir.airHumidity;
    const std::optional<dbm::Output> output = BuiltInCoil(m_coil, m_coefficients).Rate(point);
    return output ? (*output)[dbm::out::LiquidFlow] : 0;
}
