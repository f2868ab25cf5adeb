// The lists of a refrigerant coil's form, and its reactions to the user and to the unit.

#include "sections/coils/refrigerant_selection.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "sections/coils/maker_verification.h"
#include "sections/coils/refrigerant_builtin.h"
#include "sections/coils/refrigerant_lists.h"
#include "sections/coils/three_s_coil.h"
#include "sections/coils/tps_coil.h"

#include <optional>

namespace {

constexpr int kR410A = 16;
constexpr int kCopperManifold = 1;
constexpr int kSteelManifold = 6;
/// The unit's option that brings an evaporator with it.
constexpr int kEvaporatorOption = 30;

/// Gives `value` the list's first id, or `fallback`, unless the list has it.
void KeepIfListed(const ChoiceList& list, int& value, std::optional<int> fallback = {})
{
    // The first entry is read even when a fallback is given, since the argument is evaluated in
    // any case, so the list must not be empty. The fallback itself is not checked against the
    // list.
    if (list.IndexOf(value) < 0)
        value = fallback.value_or(list[0].id);
}

} // namespace

void RefrigerantCoilSelection::OnInitialUpdate()
{
    CoilSelection::OnInitialUpdate();
    // A unit being opened keeps the target it was saved with.
    if (!Offer().modes.m_bLoading)
        m_coil.ProposeTarget();
}

// Refills the lists for the current maker and moves each value that its list lacks to a default.
// It runs on opening a unit as well as on a change of maker, and the loading mode decides how much
// of the coil may be overwritten.
void RefrigerantCoilSelection::ImpostaListe()
{
    makers = refrigerant_list::Makers(m_section);
    // The maker comes first, because the lists below are made for it.
    KeepIfListed(makers, m_coil.COSTRUTTORE);
    if (IsTps())
        SettleTpsValues();
    geometries = refrigerant_list::Geometries(m_section);
    fluids = refrigerant_list::Fluids(m_section);
    frames = refrigerant_list::Frames(m_section);
    gasCircuits = refrigerant_list::GasCircuits(m_section);
    humidityKinds = refrigerant_list::HumidityKinds(m_section);
    requirements = refrigerant_list::Requirements();
    calculationModes = refrigerant_list::CalculationModes(m_section);
    connectionSizes = refrigerant_list::ConnectionSizes(m_section);

    // The geometry must be settled before the construction is shown, since tubes, fins and pitches
    // depend on it.
    KeepIfListed(geometries, m_coil.TipoBatt, refrigerant_list::DefaultGeometry(m_section));
    KeepIfListed(fluids, m_coil.TipoLiq, refrigerant_list::DefaultFluid(m_section));
    KeepIfListed(frames, m_coil.TELAIO);
    // A HIDRIA evaporator with 0 circuits ends up with 1 here, because its list has no 0.
    KeepIfListed(gasCircuits, m_section.NCGAS);
    // Looks the name up only now that the fluid is sure to be replaced if it was not listed.
    m_section.fluidName = fluids[fluids.IndexOf(m_coil.TipoLiq)].text;
    EnableOverallSize(!Offer().unit.MISUREFISSATE);
    ShowConstruction();
    const bool facoModes = refrigerant_list::HasFacoModes(m_section);
    // On opening a unit, the saved mode stays unless it lies outside 0 to 2 for a maker with
    // FACO's modes. Leaving here also skips the fluid rules, which could replace the saved tube
    // and fin.
    if (Offer().modes.m_bLoading) {
        if (facoModes && (m_coil.MODOCALCOLO < 0 || m_coil.MODOCALCOLO > 2))
            m_coil.MODOCALCOLO = GetConfigInt("MODALITAFACO");
        return;
    }
    m_coil.MODOCALCOLO = GetConfigInt(facoModes ? "MODALITAFACO" : "MODALITADBM");
    ApplyFluidRules();
}

void RefrigerantCoilSelection::SettleTpsValues()
{
    // Defaults would overwrite the saved values of a unit being opened.
    if (!Offer().modes.m_bLoading)
        SetTpsDefaults(m_coil);
    // -1 stands for no material yet; a material already chosen stays.
    if (m_coil.COLLMATERIALE == -1)
        m_coil.COLLMATERIALE = m_section.IsSteam() ? kSteelManifold : kCopperManifold;
    KeepTpsConstruction(m_coil);
    // The maker takes only a relative humidity.
    if (std::exchange(m_coil.TipoUmgin, kRelativeHumidity) != kRelativeHumidity && m_coil.UMGIN1 > 0)
        m_coil.Umgin = m_coil.UMGIN1;
}

void RefrigerantCoilSelection::ImpostaListeGeometria()
{
    // Needed after a change of geometry, and also after a change of fluid, as TPS has other tubes
    // for steam.
    construction.Replace(refrigerant_list::Construction(m_section));
}

void RefrigerantCoilSelection::ApplyConstructionRules()
{
    // A position in the list of pitches, counted from 0: with 2, 2.5 and 3 mm at the start, it is
    // the 3 mm one.
    constexpr int kLastLightPitchOfP40 = 2;
    if (m_coil.COSTRUTTORE == coil_maker::Dbm)
        construction.ApplyDbmFinRule(m_coil.TipoBatt, kLastLightPitchOfP40);
    else if (IsTps())
        ApplyTpsFinRule(construction);
    else if (m_coil.COSTRUTTORE == coil_maker::Hidria)
        ApplyHidriaFinRule();
    else if (m_coil.COSTRUTTORE == coil_maker::Faco)
        ApplyFacoPitchRule();
}

void RefrigerantCoilSelection::OnSelchangeCostruttore()
{
    // The former maker's rows and candidates mean nothing to the new one, so the selection starts
    // over before the lists are refilled.
    m_coil.Ranghi = -1;
    m_coil.TipoTubo = 1;
    m_coil.TipoAletta = m_coil.TELAIO = 0;
    m_coil.SELPOS = -1;
    m_coil.candidates.clear();
    // Zero lets the condensing temperature decide instead of a pressure left from the former
    // maker.
    if (IsTps() && !m_coil.IsEvaporator() && !m_section.IsSteam())
        m_coil.Tlout = 0;
    ImpostaListe();
    // The new maker may lack the old pitch; the second one of its list is then taken.
    if (construction.pitches.SelectedIndex() < 0)
        construction.pitches.SelectIndex(1);
    OnConstructionChanged();
    if (m_coil.IsEvaporator()) {
        m_coil.SendHint(Hint::CoilMakerChanged);
        if (!m_coil.CanSetOverallDimensions())
            m_coil.DIMFT = 0;
        // A DBM evaporator follows the unit's choice of overall size, and the user may change it
        // only when the unit does not set it.
        if (m_coil.COSTRUTTORE == coil_maker::Dbm) {
            m_coil.DIMFT = Offer().unit.FUORITUTTO;
            EnableOverallSize(!Offer().unit.FUORITUTTO);
        }
    }
    OnCalcola();
}

void RefrigerantCoilSelection::OnGeometryChanged()
{
    ImpostaListeGeometria();
    // For DBM steam coils the rules may change the geometry just chosen: P3012 and P30 become P60.
    if (!m_coil.IsEvaporator())
        ApplyFluidRules();
    OnConstructionChanged();
}

void RefrigerantCoilSelection::SetFluid(int fluid)
{
    // A fluid that the current list lacks changes nothing.
    if (!fluids.SelectID(fluid))
        return;
    // The exchange stores the new fluid at once, so below `wasSteam` speaks of the old fluid and
    // IsSteam of the new one.
    const bool wasSteam = std::exchange(m_coil.TipoLiq, fluid) == kSteam;
    // A steam temperature is no condensing temperature, nor the other way round, whoever makes the coil.
    if (wasSteam != m_section.IsSteam() && !m_coil.IsEvaporator())
        m_coil.Tlin = GetConfigValue(wasSteam ? "STD_IN_LIQTEMP_HEATING_VAP_R" : "STD_IN_LIQTEMP_HEATING_VAP");
    if (IsTps() && wasSteam != m_section.IsSteam()) {
        // Steam takes a steel manifold and a refrigerant a copper one, also when the user had
        // picked another material before the switch.
        m_coil.COLLMATERIALE = wasSteam ? kCopperManifold : kSteelManifold;
        ImpostaListeGeometria();
    }
    m_section.fluidName = fluids.GetSelectedText();
    connectionSizes = refrigerant_list::ConnectionSizes(m_section);
    // The old pressure belonged to the former fluid; 0 makes it follow from the temperature. An
    // evaporator keeps its value, which is a condensing temperature.
    if (!m_coil.IsEvaporator())
        m_coil.Tlout = 0;
    ApplyFluidRules();
    OnConstructionChanged();
}

void RefrigerantCoilSelection::ApplyFluidRules()
{
    constexpr int kSteelTube = 3;
    constexpr int kHeavyAluminiumFin = 4;
    // The positions selected below fit the lists of DBM only.
    if (m_coil.COSTRUTTORE != coil_maker::Dbm)
        return;
    if (m_section.IsSteam()) {
        if (IsOneOf(m_coil.TipoBatt, coil_geometry::P3012, coil_geometry::P30))
            m_coil.TipoBatt = coil_geometry::P60;
        // The lists must be rebuilt after the geometry may have changed and before the selections
        // below, which go by position.
        ImpostaListeGeometria();
        construction.tubes.SelectIndex(kSteelTube);
        construction.fins.SelectIndex(kHeavyAluminiumFin);
    } else if (m_coil.IsEvaporator() && m_coil.TipoLiq == kR410A && construction.tubes.SelectedIndex() == 0) {
        construction.tubes.SelectIndex(1); // the thinnest wall does not hold its pressure
    }
    // The selections above change only the lists; this carries them into the coil.
    construction.StoreInto(m_coil);
}

void RefrigerantCoilSelection::OnTemperatureChanged()
{
    // Of temperature and pressure the last one entered counts. Clearing the pressure lets the
    // typed temperature decide.
    if (!m_coil.IsEvaporator())
        m_coil.Tlout = 0;
    OnInputChanged();
}

void RefrigerantCoilSelection::OnPressureChanged()
{
    // Marks the pressure as given, so that Save writes it instead of 0.
    m_section.pressureIsResult = false;
    OnInputChanged();
}

bool RefrigerantCoilSelection::OffersCalculationMode() const
{
    return IsOneOf(m_coil.COSTRUTTORE, coil_maker::Dbm, coil_maker::Faco);
}

bool RefrigerantCoilSelection::OffersConnectionSize() const
{
    // Given rows alone are not enough: of all makers only HCCOILS gets the choice.
    return m_coil.COSTRUTTORE == coil_maker::HcCoils && m_coil.TargetKind() == coil_target::Rows;
}

bool RefrigerantCoilSelection::OffersCondensingTemperature() const
{
    // The setting opens the field to everyone; without it, only internal users have it, and only
    // with DBM.
    return GetConfigInt("EDIT_TEMP_ED") == 1 || (IsInternalUser() && m_coil.COSTRUTTORE == coil_maker::Dbm);
}

bool RefrigerantCoilSelection::CanEnterPressure() const
{
    return m_section.IsSteam() || m_coil.COSTRUTTORE == coil_maker::Dbm;
}

bool RefrigerantCoilSelection::HasOtherFace() const
{
    if (!m_coil.IsEvaporator())
        return CoilSelection::HasOtherFace();
    // The face is compared with the size that the coil was last selected for, so a change of
    // either base or height counts.
    return m_sizedFor != std::pair(Offer().GetBase(m_coil.GetPosition()), Offer().GetAlt(m_coil.GetPosition()));
}

void RefrigerantCoilSelection::OnUpdate(const HintMessage& message)
{
    constexpr double kTestOutlet = 17;
    switch (message.hint) {
    case Hint::Recalculated: OnReload(); break;
    case Hint::SecondReheatPass: OnDesignPass(); break;
    case Hint::SizeChanged: OnCheckPass(); break;
    case Hint::CoilOptionsChanged: OnOptionsChanged(); break;
    case Hint::RecalculateAll:
        // The target is set to the test outlet only when the message carries its own data; a plain
        // hint recalculates with the target as it stands.
        if (m_coil.IsEvaporator() && message.As<RecalculateHint>()) {
            m_coil.TipoPotenza = m_coil.FirstTargetKind() + coil_target::OutletTemperature;
            m_coil.target = kTestOutlet;
        }
        OnCalcola();
        break;
    default: break;
    }
    // The base class gets each message too, after the reactions above have changed the coil.
    CoilSelection::OnUpdate(message);
}

void RefrigerantCoilSelection::OnReload()
{
    const COffer& offer = Offer();
    // The air flow is brought up to date first, because the selection below may size the coil for
    // it.
    FollowAirFlow();
    if (offer.modes.m_bLoading)
        ImpostaListe();
    if (!OffersPredisp())
        m_coil.PREDISP = 0;
    ResetStatus();
    // The coil's price and face are not stored, so a unit that is opened selects it again.
    if (offer.modes.m_bLoading && offer.modes.m_bSectionsLoaded)
        OnCalcola();
    CheckFit();
    m_coil.RequestUnitRefresh();
}

void RefrigerantCoilSelection::OnDesignPass()
{
    // Evaporators take no part in this pass, and a re-heater does so only when the unit calculates
    // it.
    if (m_coil.IsEvaporator() || (m_coil.reheater && !Offer().unit.CALCOLOPOST))
        return;
    m_coil.SetInletAirConditions(false, false);
    OnCalcola();
    // Published after the calculation, since it hands on the air that leaves the coil.
    Offer().air.secondReheat = {m_coil.Tgout, m_coil.Umgout};
}

// Three cases: a calculated re-heater is rated with summer air, an evaporator that came with the
// unit's option takes over its conditions, and any other evaporator is sized again. Only the last
// of them runs the selection.
void RefrigerantCoilSelection::OnCheckPass()
{
    COffer& offer = Offer();
    if (!m_coil.IsEvaporator()) {
        if (m_coil.reheater && offer.unit.CALCOLOPOST && !IsTps())
            RecalcDbmSecondConditions();
    } else if (m_coil.IDACCHRH == kEvaporatorOption) {
        // The summer values become the design inlet and the winter ones the inlet of the
        // verification.
        const auto& [summer, winter] = offer.air.CondizioniBatterie;
        m_coil.Tgin = summer.air.temperature;
        m_coil.Umgin = summer.air.humidity;
        m_coil.Tlin = summer.liquidIn;
        m_section.requestedFlow = summer.liquidOut;
        m_coil.TGINVER = winter.air.temperature;
        m_coil.UMGINVER = winter.air.humidity;
        m_coil.TLINVER = winter.liquidIn;
    } else {
        // A new size brings no other air: the coil keeps its inlet, the unit's or typed, and is sized again for it.
        if (offer.unit.CALCOLATRATTAMENTI)
            m_coil.ProposeTarget();
        OnCalcola();
        // Must follow the calculation, or the unit would go on with the outlet air of the former
        // size.
        offer.air.reheat = {m_coil.Tgout, m_coil.Umgout};
    }
}

/// Rates the chosen re-heater with its summer air; its design stays the winter one.
void RefrigerantCoilSelection::RecalcDbmSecondConditions()
{
    // SetInletAirConditions works on the design fields themselves, so they are put aside, copied
    // to the verification fields once filled, and then restored. Without the restoring step the
    // next selection would size the coil for summer.
    const std::tuple design(m_coil.Tgin, m_coil.Umgin, m_coil.TipoUmgin);
    m_coil.SetInletAirConditions(true, false);
    m_coil.TGINVER = m_coil.Tgin;
    m_coil.UMGINVER = m_coil.Umgin;
    m_coil.TLINVER = m_coil.Tlin;
    std::tie(m_coil.Tgin, m_coil.Umgin, m_coil.TipoUmgin) = design;

    // Reset before the early exits, so that the results of an earlier check do not pass for
    // current ones.
    m_coil.VERIFICA = 0;
    // Without rows there is nothing to rate, and air at 60 cannot be heated by a fluid at 60 or
    // less.
    if (m_coil.Ranghi <= 0 || m_coil.TGINVER >= m_coil.TLINVER)
        return;
    const std::optional<VerifiedCoil> check = RateAtVerification();
    if (!check) {
        m_coil.RequestUnitRefresh();
        return;
    }
    m_coil.TGOUTVER = check->air.temperature;
    m_coil.UMGOUTVER = check->air.humidity;
    m_coil.POTENZAVER = check->capacity;
    m_coil.VERIFICA = 1;
    Offer().air.reheat = check->air;
}

void RefrigerantCoilSelection::OnOptionsChanged()
{
    // The acceptance is repeated only for a coil that has been initialized, but the change is
    // published in either case.
    if (m_coil.IsInitialized())
        AcceptCoil();
    PublishChange();
}

// Reads the verification inlet that the caller has stored in the coil. Makers without a check of
// their own are rated by the built-in calculation; an empty result means that the rating failed.
std::optional<VerifiedCoil> RefrigerantCoilSelection::RateAtVerification()
{
    if (m_coil.COSTRUTTORE == coil_maker::ThreeS)
        return three_s_coil::Verify(m_coil);
    if (m_coil.COSTRUTTORE == coil_maker::Kfl)
        return maker_verification::Kfl(m_coil);
    return IsTps() ? TpsCoil::Verify(m_coil) : RateBuiltIn();
}

std::optional<VerifiedCoil> RefrigerantCoilSelection::RateBuiltIn()
{
    using namespace dbm;
    Output result;
    if (!CalculateRefrigerant(FillDbmCheckInput(m_section, m_coil.TGINVER, m_coil.UMGINVER, m_coil.TLINVER), result)) {
        // An evaporator fails without a message, and the caller learns of it from the empty result
        // alone.
        if (!m_coil.IsEvaporator())
            ShowCalcError(WholePart(result[out::Error]));
        return std::nullopt;
    }
    // The rating is for one coil, so the capacity and the liquid flow are multiplied: 20 with two
    // coils gives 40. Temperatures, velocity and pressure drops are the same for each coil and
    // stay as they are.
    return VerifiedCoil{.air = {result[out::AirTemperature], result[out::AirHumidity]},
                        .capacity = result[out::Capacity] * m_coil.NBatt,
                        .airPressureDrop = result[out::AirDrop],
                        .liquidOut = result[out::CondensingTemperature],
                        .liquidFlow = result[out::LiquidMassFlow] * m_coil.NBatt,
                        .liquidVelocity = result[out::LiquidVelocity],
                        .liquidPressureDrop = result[out::LiquidDrop],
                        .refrigerantPressure = result[out::CondensingPressure]};
}
