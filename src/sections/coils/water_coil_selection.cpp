/*
 * Runs the page of a water coil: the maker's choice lists, the resets when the maker changes, and
 * the rating of a chosen coil at conditions other than those of its selection. The maker in the
 * coil decides the branch nearly everywhere, so it has to be settled before the lists are filled
 * and before a calculation starts. UpdateCheckConditions rates the coil at its design inlet and
 * writes the verification values with the flag VERIFICA; RateAtVerification reads the inlet from
 * those same values and hands its result back to the caller.
 */
#include "sections/coils/water_coil_selection.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/maker_verification.h"
#include "sections/coils/three_s_coil.h"
#include "sections/coils/tps_coil.h"

#include <cmath>

namespace {

constexpr TextId kWater{47340};

} // namespace

void WaterCoilSelection::OnInitialUpdate()
{
    // A negative tube marks a TPS coil that has no construction chosen yet. The defaults go in
    // before the base class's update, and not while an offer is loading, so that what was stored
    // is not overwritten.
    if (m_coil.COSTRUTTORE == coil_maker::Tps && m_coil.SELTUBO < 0 && !Offer().modes.m_bLoading)
        SetTpsDefaults(m_coil);
    CoilSelection::OnInitialUpdate();
    if (!Offer().modes.m_bLoading)
        m_coil.ProposeTarget();
}

void WaterCoilSelection::ImpostaListe()
{
    using namespace dbm::geometry;
    // The maker is settled first, because the lists and branches below depend on it. With at most
    // one maker to choose from, the list's own selection replaces whatever the coil held.
    makers = ListOfCoilMakers(Offer().unit.SERIEMAC);
    if (makers.Count() <= 1)
        m_coil.COSTRUTTORE = makers.GetSelectedID();

    geometries = {{P60, "P60"}, {P3012, "P3012"}, {P40, "P40"}, {Quilmar, "QUILMAR"}};
    // A DBM coil that arrives with a geometry number outside these three, such as one left by
    // another maker's list, starts again from P60.
    if (m_coil.COSTRUTTORE == coil_maker::Dbm && !IsOneOf(m_coil.TipoBatt, P60, P3012, P40))
        m_coil.TipoBatt = P60;
    circuitModes = ListOfTexts({47270, 47280});
    requirements = ListOfTexts({47230, 47240, 47250, 47260});
    glycols = ListOfTexts({47300, 47310, 47320, 47330});
    frames = ListOfTexts({47221, 47222, 47223, 47224});
    humidityKinds = ListOfTexts({47130, 47150, 47160});
    liquidInputs = ListOfTexts({18050, 18060, 18070, 18080, 18090});
    calculationModes = ListOfTexts({168150, 168160, 168170});
    liquids = {{1, kWater}};
    // The configured calculation mode replaces the coil's own each time the lists are filled,
    // except during loading, when the stored mode must survive.
    if (!Offer().modes.m_bLoading)
        m_coil.MODOCALCOLO = GetConfigInt("MODALITADBM");
    // The maker's own lists come after the general ones so that they can replace them, as TPS does
    // with geometries, frames and glycols. DBM has no branch here and keeps the general lists.
    if (m_coil.COSTRUTTORE == coil_maker::Tps)
        ImpostaListeTps();
    else if (m_coil.COSTRUTTORE == coil_maker::Intersam)
        ImpostaListeIntersam();
    else if (m_coil.COSTRUTTORE == coil_maker::RoenEst)
        ImpostaListeRoenEst();
    else if (m_coil.COSTRUTTORE == coil_maker::ThreeS)
        ImpostaListe3S();
    else if (m_coil.COSTRUTTORE == coil_maker::HcCoils)
        ImpostaListeHcCoils();
    else if (m_coil.COSTRUTTORE == coil_maker::Kfl)
        ImpostaListeKfl();
    else if (m_coil.COSTRUTTORE == coil_maker::Hidria)
        ImpostaListeHidria();
    else if (m_coil.COSTRUTTORE == coil_maker::Faco)
        ImpostaListeFaco();
    EnableOverallSize(!Offer().unit.MISUREFISSATE);
    ShowConstruction();
}

void WaterCoilSelection::ApplyConstructionRules()
{
    if (m_coil.COSTRUTTORE == coil_maker::Dbm)
        construction.ApplyDbmFinRule(m_coil.TipoBatt);
    else if (m_coil.COSTRUTTORE == coil_maker::Tps)
        ApplyTpsFinRule(construction);
    else if (m_coil.COSTRUTTORE == coil_maker::Hidria)
        ApplyHidriaFinRule();
    else if (m_coil.COSTRUTTORE == coil_maker::Faco)
        ApplyFacoPitchRule();
}

void WaterCoilSelection::OnSelchangeCostruttore()
{
    // Each maker numbers its own lists, so the duty goes back to the terms that all of them know.
    if (m_coil.TipoUmgin != kRelativeHumidity)
        m_coil.Umgin = m_coil.UMGIN1;
    // Both conversions test the old kinds of input, so they must stay ahead of the resets below. A
    // calculated outlet of 34.96 is entered as 35.0.
    if (m_coil.TipoPortLiq != 0)
        m_coil.Tlout = RoundDecimals(m_coil.TLOUT1, 1);
    m_coil.TipoUmgin = kRelativeHumidity;
    m_coil.TipoPortLiq = m_coil.TELAIO = m_coil.TipoAletta = 0;
    m_coil.TipoTubo = 1;
    if (m_coil.COSTRUTTORE == coil_maker::Tps)
        SetTpsDefaults(m_coil);
    verification.OnMakerChanged();
    ImpostaListe();
    if (!m_coil.CanSetOverallDimensions())
        m_coil.DIMFT = 0;
    // For DBM the unit decides on the overall size. This has to follow ImpostaListe, which has
    // just set the same control from MISUREFISSATE and would otherwise have the last word.
    if (m_coil.COSTRUTTORE == coil_maker::Dbm) {
        m_coil.DIMFT = Offer().unit.FUORITUTTO;
        EnableOverallSize(!Offer().unit.FUORITUTTO);
    }
    OnCalcola();
}

void WaterCoilSelection::OnInputChanged()
{
    // These makers take a number of circuits only together with the number of rows.
    constexpr int kGivenCircuits = 1;
    // The mode of the circuits falls back to 0 before the base class handles the change, so that
    // it meets no combination these makers refuse.
    if (IsOneOf(m_coil.COSTRUTTORE, coil_maker::Hidria, coil_maker::Tps) && m_coil.TipoPotenza != coil_target::Rows &&
        m_coil.TipoCircuiti == kGivenCircuits)
        m_coil.TipoCircuiti = 0;
    CoilSelection::OnInputChanged();
}

bool WaterCoilSelection::OffersAutoCoil() const
{
    return GetConfigInt("AUTOCOIL") == 1 && m_coil.COSTRUTTORE == coil_maker::Dbm;
}

bool WaterCoilSelection::OffersCalculationMode() const
{
    return IsOneOf(m_coil.COSTRUTTORE, coil_maker::Dbm, coil_maker::Faco, coil_maker::HcCoils);
}

void WaterCoilSelection::OnAutoCoilChanged()
{
    // The kind of selection follows the switch and must be set before the calculation.
    m_coil.TIPOSELEZIONE = m_coil.AUTOCOIL ? 1 : 0;
    OnCalcola();
}

// VERIFICA is cleared at the start and set again only after a successful rating. An early return
// therefore leaves the old verification values in place but marked as not valid.
void WaterCoilSelection::UpdateCheckConditions(bool first)
{
    m_coil.VERIFICA = 0;
    m_coil.verification.shortOfTarget = false;
    // Water no warmer than the air cannot heat it: with both at 20 degrees there is nothing to
    // check, and the target and frame below stay untouched.
    if (m_coil.TGINVER >= m_coil.TLINVER)
        return;
    constexpr double kWarmestBeforeFan = 60;
    // The cap is written into the coil's own target, not just into this check: 65 degrees asked
    // ahead of the fan becomes 60, while 55 stays.
    if (m_coil.TipoPotenza == coil_target::OutletTemperature && m_coil.IsHeating() && m_coil.IsUpstreamOfFan())
        m_coil.target = std::min(m_coil.target, kWarmestBeforeFan);
    // Stainless tubes take a frame of their own steel.
    if (const int tube = construction.tubes.SelectedIndex(); tube == 4 || tube == 5)
        m_coil.TELAIO = tube - 3;

    // The check rates the chosen coil as it is built, its number of coils included.
    BuiltInCoil calculation(m_coil, m_coefficients);
    CoilOperatingPoint point = DesignPoint(m_coil);
    // Without rows no coil has been chosen, which is treated like a failed rating.
    std::optional<dbm::Output> check = m_coil.Ranghi > 0 ? calculation.Rate(point) : std::nullopt;
    if (!check)
        return;

    // A cooling coil that heats is throttled until it no longer overshoots the second re-heater's target.
    constexpr double kTolerance = 0.05; // K
    const auto outlet = [](const dbm::Output& output) { return output[dbm::out::AirTemperature]; };
    // Only the pass for the second re-heater throttles, and only where the water enters warmer
    // than the air.
    const bool throttled = m_coil.IsCooling() && !first && point.liquidIn > point.airTemperature;
    while (throttled && outlet(*check) > Offer().unit.TEMPPOST2 + kTolerance) {
        const double excess = outlet(*check) - Offer().unit.TEMPPOST2;
        point.liquidKind = dbm::LiquidInput::LitresPerHour;
        // The flow shrinks in coarse steps far from the target and in fine ones near it: 8 K too
        // warm leaves 80 % of the flow, 3 K leaves 90 %, 0.4 K leaves 99 %.
        point.liquidOut = (*check)[dbm::out::LiquidFlow] * (excess > 5 ? 0.8 : excess > 1 ? 0.9 : 0.99);
        const std::optional<dbm::Output> next = calculation.Rate(point);
        // Each step must cool the outlet by at least 0.0001 K, which guarantees that the loop
        // ends. When a step fails or no longer helps, the last good rating is kept.
        if (!next || outlet(*check) - outlet(*next) < 1e-4)
            break;
        check = next;
    }

    m_coil.TGINVER = m_coil.Tgin;
    m_coil.UMGINVER = m_coil.Umgin;
    m_coil.TLINVER = m_coil.Tlin;
    m_coil.TGOUTVER = outlet(*check);
    m_coil.UMGOUTVER = (*check)[dbm::out::AirHumidity];
    m_coil.TLOUTVER = (*check)[dbm::out::LiquidOut];
    m_coil.POTENZAVER = (*check)[dbm::out::Capacity];
    m_coil.VERIFICA = 1;
    (first ? Offer().air.reheat : Offer().air.secondReheat) = {m_coil.TGOUTVER, m_coil.UMGOUTVER};
}

std::optional<VerifiedCoil> WaterCoilSelection::RateAtVerification()
{
    if (m_coil.COSTRUTTORE == coil_maker::Tps)
        return TpsCoil::Verify(m_coil);
    if (m_coil.COSTRUTTORE == coil_maker::ThreeS)
        return three_s_coil::Verify(m_coil);
    switch (m_coil.COSTRUTTORE) {
    case coil_maker::Hidria: return maker_verification::Hidria(m_coil);
    case coil_maker::Faco: return maker_verification::Faco(m_coil);
    case coil_maker::Kfl: return maker_verification::Kfl(m_coil);
    case coil_maker::HcCoils: return maker_verification::HcCoils(m_coil);
    default: break;
    }

    using namespace dbm;
    // The page's liquid field, an outlet temperature or a flow, as for every other maker.
    CoilOperatingPoint point{m_coil.TGINVER, m_coil.UMGINVER, m_coil.TLINVER, m_coil.PORTATALIQVER};
    // A coil rated from a performance table is given an outlet temperature even where the page
    // holds a flow: the unit's if it is positive, otherwise that of the last verification. For
    // other coils a kind other than 0 means litres per hour.
    if (m_coil.liquidInputKind != 0 && m_coil.UsesPerformanceTable()) {
        const double unitOutlet = Offer().air.verification.liquidOut;
        point.liquidOut = unitOutlet > 0 ? unitOutlet : m_coil.TLOUTVER;
    } else if (m_coil.liquidInputKind != 0) {
        point.liquidKind = LiquidInput::LitresPerHour;
    }
    const std::optional<Output> output = BuiltInCoil(m_coil, m_coefficients).Rate(point);
    if (!output)
        return std::nullopt;

    const Output& result = *output;
    // The flow factor is based on the mass flow where the coil has the extended result and on the
    // volume flow otherwise, so the two are not comparable.
    const bool extended = m_coil.UsesExtendedResult();
    return VerifiedCoil{
        .air = {result[out::AirTemperature], result[out::AirHumidity]},
        .capacity = result[out::Capacity],
        .airPressureDrop = result[out::AirDrop],
        .liquidOut = result[out::LiquidOut],
        .liquidFlow = result[out::LiquidFlow],
        .liquidVelocity = result[out::LiquidVelocity],
        .liquidPressureDrop = result[out::LiquidDrop],
        .flowFactor = result[extended ? out::LiquidMassFlow : out::LiquidFlow],
    };
}
