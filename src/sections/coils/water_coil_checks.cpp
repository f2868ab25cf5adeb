/*
 * Checks and partly corrects the inputs before a water coil is calculated. ControllaDati tests the
 * size, circuits and air flow, then applies the heating or the cooling rules and last the inlet
 * limits, and the first failure ends it. The checks are not read-only: hot water can change the
 * chosen tube, and the error mark is cleared and set along the way.
 */
#include "sections/coils/water_coil_selection.h"

#include "core/config.h"
#include "model/offer/offer.h"

namespace {

constexpr TextId kInletTooHot{30130};
constexpr TextId kWrongAirTemperatures{47470};
constexpr TextId kNoUnitSize{47480};
constexpr TextId kWrongLiquidTemperatures{47490};
constexpr TextId kNoCircuits{47560};
constexpr TextId kNoAirFlow{47620};
constexpr TextId kSizeTooLarge{700131};

} // namespace

bool WaterCoilSelection::ControllaDati()
{
    constexpr int kLargestSize = 99999;
    // While an offer is loading, a section without a size fails the check without a message.
    if (!m_coil.m_initialised)
        return !Offer().modes.m_bLoading && Refuse(UiText(kNoUnitSize));
    if (m_coil.BASE > kLargestSize || m_coil.ALT > kLargestSize)
        return Refuse(UiText(kSizeTooLarge));
    if (m_coil.CIRCUITIDPMAX <= 0)
        return Refuse(UiText(kNoCircuits));
    if (m_coil.PORT <= 0)
        return Refuse(UiText(kNoAirFlow));

    // Clears the mark of an earlier run; CheckHeating may set it again.
    m_coil.SetError(false);
    if (!(m_coil.IsCooling() ? CheckCooling() : CheckHeating()))
        return false;
    return IsInletWithinLimits() || RefuseInletTemperature();
}

bool WaterCoilSelection::CheckHeating()
{
    // The target is a temperature only in this case. Otherwise it is a capacity or a number of
    // rows and must not be compared with the air or the water.
    const bool byOutlet = m_coil.TipoPotenza == coil_target::OutletTemperature;
    if (byOutlet && m_coil.Tgin >= m_coil.target)
        return Refuse(UiText(kWrongAirTemperatures));
    if (byOutlet && m_coil.target >= GetConfigValue("MAXTEMPOUT") && m_coil.IsUpstreamOfFan())
        return RefuseHotOutlet();
    if (byOutlet && m_coil.target > m_coil.TypeInfo().TMAX) {
        m_coil.SetError(true);
        return false;
    }

    if (m_coil.COSTRUTTORE == coil_maker::Dbm) {
        // The hottest liquid, °C, that each kind of tube takes.
        constexpr double kSmallCopper = 140;
        constexpr double kLargeCopper = 160;
        constexpr double kSteel = 260;
        constexpr int kSteelTube = 4;
        const bool large = IsOneOf(m_coil.TipoBatt, coil_geometry::P60, coil_geometry::P40);
        if ((large && m_coil.Tlin > kSteel) || (m_coil.TipoBatt == coil_geometry::P3012 && m_coil.Tlin > kSmallCopper))
            return Refuse(UiText(kWrongLiquidTemperatures));
        // At 180 °C a P60 or P40 coil with tube 1 is moved to tube 4, while tubes 5 and 6 stay as
        // chosen.
        if (large && m_coil.Tlin > kLargeCopper && !IsOneOf(m_coil.TipoTubo, kSteelTube + 1, kSteelTube + 2)) {
            m_coil.TipoTubo = kSteelTube;
            ShowConstruction();
        }
    }

    if (m_coil.COSTRUTTORE == coil_maker::Hidria && !CheckHidriaTube())
        return false;
    if (m_coil.COSTRUTTORE == coil_maker::Tps) {
        // Water above its boiling point needs the thickest tube, the last of the list.
        constexpr double kBoiling = 100;
        constexpr double kHottest = 170;
        if (m_coil.Tlin > kBoiling) {
            m_coil.TipoTubo = construction.tubes.Count();
            ShowConstruction();
        }
        if (m_coil.Tlin > kHottest)
            return Refuse(UiText(kWrongLiquidTemperatures));
    }

    // Water exactly as warm as the entering air passes, but it must be warmer than the outlet
    // asked.
    if (m_coil.Tlin < m_coil.Tgin || (byOutlet && m_coil.Tlin <= m_coil.target))
        return false;
    // Tlout is compared only when TipoPortLiq is 0, since otherwise it holds a flow.
    return m_coil.TipoPortLiq != 0 || m_coil.Tlin > m_coil.Tlout || Refuse(UiText(kWrongLiquidTemperatures));
}

bool WaterCoilSelection::CheckCooling()
{
    constexpr double kWarmestBeforeFan = 60;
    const bool byOutlet = m_coil.TipoPotenza == coil_target::OutletTemperature;
    if ((byOutlet && m_coil.Tgin <= m_coil.target) || m_coil.Tgin < m_coil.Tlin)
        return Refuse(UiText(kWrongAirTemperatures));
    if (m_coil.Tgin >= kWarmestBeforeFan && m_coil.IsUpstreamOfFan())
        return Refuse(UiText(kInletTooHot));
    // ControllaDati tests this again at its end; done here, it comes before the comparison of the
    // water with the target.
    if (!IsInletWithinLimits())
        return RefuseInletTemperature();
    // Water at 7 °C can cool air to 14 °C, but water at 14 °C is refused for that target.
    if (byOutlet && m_coil.Tlin >= m_coil.target)
        return Refuse(UiText(kWrongAirTemperatures));
    return m_coil.TipoPortLiq != 0 || m_coil.Tlin < m_coil.Tlout || Refuse(UiText(kWrongLiquidTemperatures));
}
