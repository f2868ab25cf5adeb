#include "sections/coils/coil_verification.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/wizard/plant_choices.h"
#include "physics/air.h"
#include "physics/gas.h"
#include "sections/coils/coil_selection.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

constexpr TextId kVerification{10237};
constexpr TextId kWinterVerification{10238};
constexpr TextId kNotVerified{30310};
constexpr int kByOutletTemperature = 0;
constexpr int kByFlow = 1;

/// The conditions at which the unit checks its coils, where it sets them. A two-pipe ducted unit's winter coil
/// conditions, which its options dialog edits, are those at which its change-over coil heats; a four-pipe one's are
/// its heater's, and its cooling coil's check stays the user's.
CoilCondition* UnitCheckConditions(COffer& offer)
{
    if (offer.air.verification.liquidIn > 0)
        return &offer.air.verification;
    CoilCondition& winter = offer.air.CondizioniBatterie.winter;
    const bool changeOver =
        offer.unit.SERIEMAC == catalogue::kDuctedSeries && offer.unit.TIPOBATTERIA < plant::kFourPipes;
    if (changeOver && winter.liquidIn > 0)
        return &winter;
    return nullptr;
}

} // namespace

CBatteriaSect& CoilVerification::Coil() const
{
    return m_selection.Coil();
}

QString CoilVerification::Title() const
{
    if (Coil().Is(SectionType::ColdWaterCoil))
        return UiText(Coil().Offer().unit.CALCOLOPOST ? kWinterVerification : kVerification);
    return UiText(kVerification);
}

void CoilVerification::OnInitialUpdate()
{
    CBatteriaSect& coil = Coil();
    m_hasPage = (coil.Is(SectionType::ColdWaterCoil) && GetConfigInt("BATTERIAVER") == 1) ||
                (coil.IsEvaporator() && GetConfigInt("BATTERIAVERED") == 1);

    requirements = ListOfTexts({47230, 47240, 47250});
    coil.TIPOPOTENZAVER = coil_target::OutletTemperature;
    coil.liquidInputKind = coil.IsEvaporator() ? 0 : kByFlow;
    OnMakerChanged();
    coil.TGINVER = coil.Offer().unit.TEMPINVESTERNA;
    coil.UMGINVER = coil.Offer().unit.UMINVESTERNA;
}

void CoilVerification::OnMakerChanged()
{
    liquidInputs = ListOfTexts({18050, 18090});
    if (Coil().IsEvaporator())
        liquidInputs = {{0, QString(liquidInputs[kByFlow].text).replace("dm³/h", "kg/h")}};
    else if (Coil().COSTRUTTORE == coil_maker::Tps)
        liquidInputs = ListOfTexts({18050, 18090, 18095});
    if (Coil().liquidInputKind >= liquidInputs.Count())
        TakeDesignFlow();
}

void CoilVerification::RefreshTabs()
{
    using namespace coil_maker;
    const CBatteriaSect& coil = Coil();
    const bool offered = GetConfigInt("BATTERIAVER") == 1;
    if (coil.Is(SectionType::ColdWaterCoil)) {
        const CBaseSect* previous = coil.Prev();
        if (!previous || !IsOneOf(previous->GetSectType(), SectionType::HotWaterCoil, SectionType::ElectricHeater))
            m_hasPage |= offered;
    } else if (coil.reheater) {
        m_hasPage |= offered;
    } else if (coil.IsEvaporator()) {
        m_hasPage =
            IsOneOf(coil.COSTRUTTORE, Dbm, ThreeS, Tps, Kfl) && (m_hasPage || GetConfigInt("BATTERIAVERED") == 1);
    }
}

void CoilVerification::OnUpdate(const HintMessage& message)
{
    CBatteriaSect& coil = Coil();
    const bool loading = coil.Offer().modes.m_bLoading;
    if (message.hint == Hint::CoilMakerChanged)
        RefreshTabs();
    if (!IsOneOf(message.hint, Hint::Recalculated, Hint::CoilCalculated))
        return;

    if (loading) {
        coil.CheckPostRiscaldamento();
        OnMakerChanged();
        RefreshTabs();
    }
    if (!m_hasPage)
        return;
    // Only a unit that brings verification conditions of its own overrules what the user has entered.
    if (CoilCondition* conditions = UnitCheckConditions(coil.Offer())) {
        if (!loading && coil.PORTATALIQVER != coil.PortataLiq)
            TakeDesignFlow();
        TakeUnitConditions(*conditions);
    }
    Repeat();
}

void CoilVerification::TakeDesignFlow()
{
    Coil().PORTATALIQVER = RoundDecimals(Coil().PortataLiq, 0);
    Coil().liquidInputKind = Coil().IsEvaporator() ? 0 : kByFlow;
}

bool CoilVerification::IsVerifiedByDefault() const
{
    // A unit that heats by other means, or whose water coil only heats, has no use for it.
    const COffer& offer = Coil().Offer();
    const auto has = [&](int option) { return offer.m_accessori[option].value == 1; };
    if (offer.unit.SERIEMAC == catalogue::kCompactSeries)
        return !has(1) && !has(40) && !has(49);
    return offer.unit.TIPOBATTERIA < plant::kFourPipes && offer.unit.TIPOBATTMACFREDDA != plant::kExpansionCoil &&
           !has(42);
}

void CoilVerification::TakeUnitConditions(CoilCondition& conditions)
{
    constexpr double kTableFrom = 11; // °C
    constexpr double kTableTo = 15;
    CBatteriaSect& coil = Coil();
    COffer& offer = coil.Offer();
    const bool table = coil.UsesPerformanceTable();
    coil.VERIFICA = IsVerifiedByDefault();
    coil.STAMPAVERIFICA = coil.VERIFICA && !(table && offer.unit.SERIEMAC == catalogue::kCompactSeries);

    if (table)
        conditions.air.temperature = std::clamp(conditions.air.temperature, kTableFrom, kTableTo);
    coil.TGINVER = conditions.air.temperature;
    coil.UMGINVER = conditions.air.humidity;
    coil.TLINVER = conditions.liquidIn;
    coil.TLOUTVER = conditions.liquidOut;
}

void CoilVerification::OnTabEntered()
{
    if (Coil().PORTATALIQVER <= 0)
        TakeDesignFlow();
    Repeat();
}

void CoilVerification::Repeat()
{
    if (m_hasPage && Coil().VERIFICA)
        OnCalcola();
}

void CoilVerification::OnInputChanged()
{
    Coil().Offer().unit.TLINFREDDAVER = Coil().TLINVER;
    Repeat();
}

void CoilVerification::OnLiquidInputChanged()
{
    // The same field holds a flow or a temperature.
    constexpr double kUsualCooling = 5; // K
    if (Coil().liquidInputKind == kByOutletTemperature)
        Coil().PORTATALIQVER = Coil().TLINVER - kUsualCooling;
    else
        TakeDesignFlow();
    Repeat();
}

void CoilVerification::OnResaMassima()
{
    Coil().TEMPUSCITAFREDDAVER = 0;
    OnCalcola();
}

void CoilVerification::OnInletFromUnit()
{
    if (Coil().Offer().unit.IDMacchina <= 0)
        return;
    RefreshInletConditions();
    OnCalcola();
}

void CoilVerification::RefreshInletConditions()
{
    CBatteriaSect& coil = Coil();
    if (!coil.IsInitialized() || coil.PORTATALIQVER == -1)
        return;
    COffer& offer = coil.Offer();
    const QScopedValueRollback treated(offer.unit.CALCOLATRATTAMENTI, true);
    offer.unit.TLINFREDDAVER = coil.TLINVER;
    if (coil.Is(SectionType::ColdWaterCoil) || coil.IsEvaporator())
        coil.SetInletAirConditions(false, true);
    if (!coil.reheater || offer.CheckTrattamento(Treatment::RunAroundCoil) != 2) {
        const QScopedValueRollback noTarget(coil.target, 0.0);
        coil.SetInletAirConditions(offer.unit.CALCOLOPOST, true);
    }
}

bool CoilVerification::OffersMaximum()
{
    return GetConfigInt("RESAMASSIMA") == 2;
}

bool CoilVerification::IsAtMaximum() const
{
    return GetConfigInt("RESAMASSIMA") == 1 || (OffersMaximum() && Coil().RESAMAX);
}

bool CoilVerification::CanChangeLiquid() const
{
    return !IsAtMaximum() || (OffersMaximum() && !Coil().IsEvaporator());
}

bool CoilVerification::IsVelocityUnsuitable() const
{
    const double velocity = Coil().verification.liquidVelocity;
    return !Coil().IsEvaporator() && velocity > 0 && (velocity < 0.5 || velocity > 2);
}

QString CoilVerification::MessageText() const
{
    if (!Coil().verification.refusal.isEmpty())
        return Coil().verification.refusal;
    return m_failed || IsVelocityUnsuitable() ? UiText(kNotVerified) : QString();
}

void CoilVerification::OnCalcola()
{
    CBatteriaSect& coil = Coil();
    if (!coil.IsInitialized())
        return;
    if (coil.PORTATALIQVER <= 0)
        TakeDesignFlow();
    coil.VERIFICA = 0;
    coil.verification.shortOfTarget = false;
    m_failed = false;
    // An outlet asked for below the inlet is one that a heating coil cannot be held to: no maker is asked.
    const bool needsCooling =
        coil.TIPOPOTENZAVER == coil_target::OutletTemperature && coil.TGINVER > coil.TEMPUSCITAFREDDAVER;
    // Water no warmer than the air heats nothing, and no maker is asked what it would do.
    const bool cannotHeat = coil.TGINVER >= coil.TLINVER;
    if ((needsCooling && !IsAtMaximum()) || cannotHeat) {
        ClearResults();
        coil.TLOUTVER = 0;
    } else {
        CalcolaVerifica();
    }
    m_selection.NotifyChanged();
}

void CoilVerification::ClearResults()
{
    CBatteriaSect& coil = Coil();
    coil.TGOUTVER = coil.UMGOUTVER = coil.POTENZAVER = 0;
    coil.verification = {};
}

void CoilVerification::CalcolaVerifica()
{
    CBatteriaSect& coil = Coil();
    ClearResults();
    const std::optional<VerifiedCoil> result = m_selection.RateAtVerification();
    // Whatever the maker's reason, a coil that could not be rated leaves the figures cleared and the unit refreshed:
    // telling its error codes apart would change nothing that the user sees.
    if (!result) {
        coil.RequestUnitRefresh();
        return;
    }
    coil.TGOUTVER = result->air.temperature;
    coil.UMGOUTVER = result->air.humidity;
    coil.POTENZAVER = result->capacity;
    coil.TLOUTVER = result->liquidOut;
    coil.verification = {result->liquidFlow, result->liquidVelocity, result->liquidPressureDrop,
                         result->airPressureDrop, result->refrigerantPressure};

    if (IsAtMaximum()) {
        coil.TEMPUSCITAFREDDAVER = coil.TGOUTVER;
    } else if (!IsRequirementMet()) {
        m_failed = true;
        coil.verification.shortOfTarget = true;
    } else {
        ReduceToRequirement();
        coil.verification.heldBack = true;
        // Every maker's flow is brought to dm³/h, the design flow's own unit, before the two are compared.
        if (coil.liquidInputKind == kByOutletTemperature)
            m_failed = coil.IsHydronic() && result->liquidFlow > coil.PortataLiq;
        else if (result->flowFactor > 0)
            coil.TLOUTVER = coil.TLINVER - coil.POTENZAVER / result->flowFactor;
    }
    coil.VERIFICA = !m_failed;
}

bool CoilVerification::IsRequirementMet() const
{
    const CBatteriaSect& coil = Coil();
    switch (coil.TIPOPOTENZAVER) {
    case coil_target::Kcal: return coil.POTENZAVER >= coil.TEMPUSCITAFREDDAVER;
    case coil_target::Kilowatt: return coil.POTENZAVER / kKcalPerKw >= coil.TEMPUSCITAFREDDAVER;
    default: return coil.TGOUTVER >= coil.TEMPUSCITAFREDDAVER;
    }
}

/// The control valve lets the coil give no more than is asked. The air is this coil's own, which on a return line is
/// not the supply's; heating leaves its humidity ratio as it is, so the moist air's specific heat gives the enthalpy
/// rise.
void CoilVerification::ReduceToRequirement()
{
    constexpr double kPressure = CGas::kRoundedPressure;
    constexpr double kJoulesPerKcal = 4185;
    CBatteriaSect& coil = Coil();
    const double kgPerHour = coil.PORT * physics::AirStream::kStandardDensity;
    const double ratio = CGas::GetHumidityRatio(coil.TGINVER, coil.UMGINVER, kPressure);
    const double kcalPerKelvin =
        kgPerHour * CGas::GetSpecificHeat(coil.TGINVER, coil.UMGINVER, kPressure) / kJoulesPerKcal;
    const double asked = coil.TEMPUSCITAFREDDAVER;
    if (coil.TIPOPOTENZAVER == coil_target::OutletTemperature) {
        coil.TGOUTVER = asked;
        coil.POTENZAVER = kcalPerKelvin * std::abs(asked - coil.TGINVER);
    } else {
        coil.POTENZAVER = coil.TIPOPOTENZAVER == coil_target::Kilowatt ? asked * kKcalPerKw : asked;
        coil.TGOUTVER = coil.TGINVER + SafeDivide(coil.POTENZAVER, kcalPerKelvin);
    }
    coil.UMGOUTVER = CGas::GetRelHumidityFromRatio(coil.TGOUTVER, ratio, kPressure);
}
