// What a refrigerant coil's inputs must satisfy before a maker is asked.

#include "model/offer/offer.h"
#include "sections/coils/refrigerant_selection.h"

namespace {

constexpr TextId kInletTooHot{30130};
constexpr TextId kWrongAirTemperatures{47470};
constexpr TextId kNoUnitSize{47480};
constexpr TextId kWrongFluidTemperatures{47490};
constexpr TextId kWrongSteamState{47510};
constexpr TextId kOutletAboveFluid{47515};
constexpr TextId kSteamBelowAtmosphere{47516};
constexpr TextId kNoAirFlow{47620};
constexpr TextId kSizeTooLarge{700131};

} // namespace

// Checks what both kinds of coil share, then hands over to the check for its own kind. The order
// decides which message the user sees: a coil without a size is refused before its dimensions are
// compared with the space in the unit.
bool RefrigerantCoilSelection::CheckCalcInput()
{
    const COffer& offer = Offer();
    const int position = m_coil.GetPosition();
    // While an offer is loading, a coil without a size fails silently; otherwise the user is told.
    if (!m_coil.m_initialised)
        return !offer.modes.m_bLoading && Refuse(UiText(kNoUnitSize));
    const int height = offer.IsMonoblock() ? offer.GetAltIntMonoblocco(position) : offer.GetAlt(position);
    // A coil exactly as large as the space passes.
    if (m_coil.BASE > offer.GetBase(position) || m_coil.ALT > height)
        return Refuse(UiText(kSizeTooLarge));
    return m_coil.IsEvaporator() ? CheckEvaporator() : CheckCondenser();
}

bool RefrigerantCoilSelection::CheckCondenser()
{
    const bool byOutlet = m_coil.TargetKind() == coil_target::OutletTemperature;
    // For a condenser or steam coil, a zero Tlout means that the fluid is given by its temperature
    // in Tlin; any other value is a pressure in bar absolute.
    const bool byTemperature = m_coil.Tlout == 0;
    m_coil.SetError(false);
    if (byOutlet && m_coil.Tgin >= m_coil.target)
        return Refuse(UiText(kWrongAirTemperatures));
    if (byTemperature && m_coil.Tlin == 0)
        return Refuse(UiText(kWrongSteamState));
    // Steam under a vacuum gives a coil that cannot drain its condensate: heating steam is 1 to 3 bar gauge.
    constexpr double kAtmosphericBoiling = 100; // °C
    constexpr double kAtmosphere = 1.013;       // bar absolute, as the pressure is given
    // The limits themselves are refused: steam at 100 °C, or at 1.013 bar, does not pass.
    if (m_section.IsSteam() && (byTemperature ? m_coil.Tlin <= kAtmosphericBoiling : m_coil.Tlout <= kAtmosphere))
        return Refuse(UiText(kSteamBelowAtmosphere));
    // With a pressure given, Tlin is not the governing figure, so the outlet is not compared with
    // it. An outlet equal to Tlin passes.
    if (byTemperature && byOutlet && m_coil.target > m_coil.Tlin)
        return Refuse(UiText(kOutletAboveFluid));
    if (m_coil.PORT <= 0)
        return Refuse(UiText(kNoAirFlow));
    if (m_coil.COSTRUTTORE == coil_maker::Dbm && !CheckDbmCondenserTube())
        return false;
    if (m_coil.COSTRUTTORE == coil_maker::Hidria && !CheckHidriaTube())
        return false;
    if (IsTps() && !CheckTpsTube())
        return false;
    // It is calculated all the same, but marked.
    if (!IsInletWithinLimits())
        RefuseInletTemperature();
    return true;
}

// Not a pure check: it may also change the tube. Steam at 150 °C on tube 2 passes and moves to
// tube 4; at 170 °C it is refused on tube 2 but accepted on tube 4.
bool RefrigerantCoilSelection::CheckDbmCondenserTube()
{
    constexpr int kMediumCopperTube = 2;
    constexpr int kSteelTube = 4;
    constexpr double kHottestForCopper = 165;
    constexpr double kHighestPressure = 85.88; // bar: steam at 300 °C
    if (!m_section.IsSteam()) {
        if (m_coil.TipoTubo < kMediumCopperTube)
            SetTube(kMediumCopperTube);
        return true;
    }
    const bool copper = m_coil.TipoTubo < kSteelTube;
    if (m_coil.Tlout > kHighestPressure || (copper && m_coil.Tlout == 0 && m_coil.Tlin > kHottestForCopper))
        return Refuse(UiText(kWrongSteamState));
    if (copper)
        SetTube(kSteelTube);
    return true;
}

bool RefrigerantCoilSelection::CheckTpsTube()
{
    struct Limit {
        double temperature;
        double pressure; ///< bar
    };
    constexpr Limit kThinTube{100, 1.03};
    constexpr Limit kWithSteam{133.6, 3};
    constexpr Limit kWithRefrigerant{170, 7.87};
    constexpr CoilMaterial kHeavyTube{1, 700};
    const auto exceeds = [this](const Limit& limit) {
        // An evaporator's Tlout is a temperature, not a pressure, so it must not be held against
        // the pressure limit.
        return m_coil.Tlin > limit.temperature || (!m_coil.IsEvaporator() && m_coil.Tlout > limit.pressure);
    };
    if (exceeds(kThinTube))
        SetTube(construction.tubes.IndexOf(kHeavyTube.Id()) + 1);
    // The tube is changed before this final limit is tested. Refrigerant at 120 °C takes the heavy
    // tube and passes, being under 170; steam at 140 °C takes it too but is refused, being over
    // 133.6.
    return !exceeds(m_section.IsSteam() ? kWithSteam : kWithRefrigerant) || Refuse(UiText(kWrongFluidTemperatures));
}

bool RefrigerantCoilSelection::CheckEvaporator()
{
    constexpr double kWarmestInlet = 60;
    const bool byOutlet = m_coil.TargetKind() == coil_target::OutletTemperature;
    // Equal air and evaporating temperatures pass here, but with an outlet target they are refused
    // further down, because the target then lies below Tlin.
    if ((byOutlet && m_coil.target >= m_coil.Tgin) || m_coil.Tlin > m_coil.Tgin)
        return Refuse(UiText(kWrongAirTemperatures));
    // One call sets or clears the error, so a coil corrected to below 60 °C loses its old mark;
    // exactly 60 is refused.
    m_coil.SetError(m_coil.Tgin >= kWarmestInlet);
    if (m_coil.HasError())
        return Refuse(UiText(kInletTooHot));
    if (byOutlet && m_coil.Tlin >= m_coil.target)
        return Refuse(UiText(kWrongAirTemperatures));
    // Here Tlout is the condensing temperature, which has to lie above the evaporating one.
    if (m_coil.Tlin >= m_coil.Tlout)
        return Refuse(UiText(kWrongFluidTemperatures));
    if (m_coil.PORT <= 0)
        return Refuse(UiText(kNoAirFlow));
    if (m_coil.COSTRUTTORE == coil_maker::Hidria && !CheckHidriaTube())
        return false;
    if (IsTps() && !CheckTpsTube())
        return false;
    // The condenser check ignores what RefuseInletTemperature returns; here that result decides
    // whether the calculation goes on.
    return IsInletWithinLimits() || RefuseInletTemperature();
}
