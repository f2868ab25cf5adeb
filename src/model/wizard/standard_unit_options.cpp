#include "model/wizard/standard_unit_options.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/air_state.h"
#include "model/sections/base_sect.h"
#include "sections/coils/coil_section.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/standard_unit_figures.h"

using namespace unit_option;

namespace {

constexpr TextId kWinterInletTooWarm{3000938};
constexpr TextId kWinterInletTooCold{3000939};
constexpr TextId kFrostRisk{2000080};
constexpr TextId kFrostRiskWithHeater{2000081};

// The compact series' winter check takes its inlet air within these limits, °C.
constexpr double kWinterCheckWarmest = 15;
constexpr double kWinterCheckColdest = 11;
// Outside air, °C, below which a plate exchanger may freeze without an anti-frost heater, and with one.
constexpr double kFrostWithoutHeater = -5;
constexpr double kFrostWithHeater = -3;
/// °C of the winter air that leaves the plates below which their cold corner may frost, heater or not.
constexpr double kFrostPlateOutlet = 4;
// Options of the compact series that have their own coil in place of the change-over coil's winter duty.
constexpr int kSecondAntifrostOption = 49;
constexpr int kHeatingOnlyOption = 40;
/// The options that bring the coil whose results the dialog shows.
constexpr int kReheatCoilCodes[] = {29, 30};
/// The option that brings the compact unit's own heating coil.
constexpr int kHeatingCoilCodes[] = {kHeatingOnlyOption};

/// As the dialog writes a state into its boxes: to two decimals.
AirCondition Rounded(AirCondition air)
{
    return {RoundDecimals(air.temperature, 2), RoundDecimals(air.humidity, 2)};
}

/// A capacity in kcal/h, in kW as the dialog shows it.
double Kilowatts(double kcal)
{
    return RoundDecimals(kcal / kKcalPerKw, 2);
}

/// What a coil gives at its design conditions.
StandardUnitOptions::CoilResult DesignResult(const CBatteriaSect& coil)
{
    return {Kilowatts(coil.Potenza),
            coil.Tgout,
            coil.Umgout,
            coil.DpAir,
            coil.PortataLiq,
            coil.Tlin,
            coil.TLOUT1,
            coil.Velliq,
            coil.DpLiq};
}

/// What a coil gives at its winter check.
StandardUnitOptions::CoilResult CheckResult(const CBatteriaSect& coil)
{
    const auto& check = coil.verification;
    return {Kilowatts(coil.POTENZAVER), coil.TGOUTVER, coil.UMGOUTVER, check.airPressureDrop,
            check.liquidFlow,           coil.TLINVER,  coil.TLOUTVER,  check.liquidVelocity,
            check.liquidPressureDrop};
}

/// A result as the dialog shows it: to two decimals, but the liquid's flow and velocity as they are. None where the
/// coil was not calculated, whose inputs alone would read as results.
std::optional<StandardUnitOptions::CoilResult> Shown(StandardUnitOptions::CoilResult result)
{
    if (result.capacity == 0)
        return std::nullopt;
    for (double* value : {&result.outletTemperature, &result.outletHumidity, &result.airPressureDrop, &result.liquidIn,
                          &result.liquidOut, &result.liquidPressureDrop})
        *value = RoundDecimals(*value, 2);
    return result;
}

AirCondition OutdoorWinterAir(const UnitRow& unit)
{
    return {unit.TEMPINVESTERNA, unit.UMINVESTERNA};
}

AirCondition WinterSupplyOutlet(const CRecuperatoreSect& recovery)
{
    const AirState outlet = recovery.GetRecoveryOutletConditions();
    return {outlet.winterTemperature, outlet.winterHumidity};
}

} // namespace

StandardUnitOptions::StandardUnitOptions(COffer& offer)
    : options(offer), m_offer(offer), m_summer(offer.air.CondizioniBatterie.summer),
      m_winter(offer.air.CondizioniBatterie.winter)
{
    options.OnInitDialog();
    m_gridFlags.assign(offer.m_accessori.size(), false);
    if (IsCompactSeries()) {
        InitHeaters();
        // The unit's own heating coil takes the place of the modulating heater.
        if (Flag(kHeatingOnlyOption))
            options.Lock(kModulatingAntifrostHeater);
        return;
    }
    if (Flag(kElectricHeater))
        heater.inlet = OutdoorWinterAir(offer.unit);
    for (size_t option = 0; option < m_gridFlags.size(); ++option)
        m_gridFlags[option] = offer.m_accessori[option].value != 0;
    // A query that fails leaves the grid empty.
    for (const Row& row : CDBMacchine().OpenOptionalQuery("SELECT * FROM ACCESSORIxSERIE WHERE SERIEMACCHINA = ?",
                                                          {offer.unit.SERIEMAC}))
        if (const int option = row.Int(1) - 1; row.Int(4) == 1 && option >= 0 && option < std::ssize(m_gridFlags))
            m_grid.push_back({option, row.TextNumber(3)});
}

CRecuperatoreSect* StandardUnitOptions::ReturnRecovery() const
{
    return dynamic_cast<CRecuperatoreSect*>(m_offer.GetReturnSection());
}

void StandardUnitOptions::InitHeaters()
{
    const CRecuperatoreSect* recovery = ReturnRecovery();
    if (Flag(kModulatingAntifrostHeater) && recovery) {
        heater.inlet = Rounded(WinterSupplyOutlet(*recovery));
        heater.outlet = Rounded(m_offer.air.afterAntifrost);
    }
    if (Flag(kAntifrostHeater)) {
        stepHeater.inlet = OutdoorWinterAir(m_offer.unit);
        // The exchanger takes in the air that leaves the heater ahead of it.
        if (recovery)
            stepHeater.outlet = Rounded({recovery->m_tempEsterna, recovery->m_urEsterna});
    }
}

void StandardUnitOptions::OnOptionClicked(int option, bool checked)
{
    // Clearing an option only changes what may be edited, which follows from the flags.
    if (!IsCompactSeries() || !checked)
        return;
    const CRecuperatoreSect* recovery = ReturnRecovery();
    switch (option) {
    case kAntifrostHeater: stepHeater.inlet = OutdoorWinterAir(m_offer.unit); break;
    case kModulatingAntifrostHeater:
        if (recovery)
            heater.inlet = WinterSupplyOutlet(*recovery);
        if (Flag(kChangeOverCoil))
            ChooseSeason(Season::Summer);
        break;
    case kChangeOverCoil: ChooseSeason(CheckedSeason()); [[fallthrough]];
    case kWaterReheater: TakeRecoveryOutlet(); break;
    default: break;
    }
}

void StandardUnitOptions::TakeRecoveryOutlet()
{
    if (const std::optional<AirAfterRecovery> air = AirLeavingRecovery(m_offer)) {
        m_summer.air = air->summer;
        m_winter.air = air->winter;
    }
}

StandardUnitOptions::Season StandardUnitOptions::CheckedSeason() const
{
    return Flag(kWinterCheck) ? Season::Winter : Season::Summer;
}

bool StandardUnitOptions::CanChooseSeason() const
{
    return IsCompactSeries() && Flag(kChangeOverCoil) && !Flag(kWaterReheater);
}

void StandardUnitOptions::ChooseSeason(Season season)
{
    const bool winter = season == Season::Winter && !Flag(kModulatingAntifrostHeater);
    options.SetChecked(kWinterCheck, winter);
    options.SetChecked(kSummerCheck, !winter);
}

bool StandardUnitOptions::IsEnabled(Season season, Box box) const
{
    if (!IsCompactSeries())
        return Flag(kWaterReheater);
    if (season == Season::Winter && Flag(kModulatingAntifrostHeater))
        return false;
    // The unit's own heating coil takes its inlet air from this box.
    if (season == Season::Winter && box == Box::AirTemperature && Flag(kHeatingOnlyOption))
        return true;
    // The hot-water reheating coil has its duty in winter alone.
    const bool reheater = Flag(kWaterReheater) && season == Season::Winter;
    return reheater || (CanChooseSeason() && CheckedSeason() == season);
}

CBatteriaSect* StandardUnitOptions::OptionCoil(std::span<const int> codes) const
{
    for (CBaseSect* section : m_offer.Sections(true)) {
        const bool wanted = IsCompactSeries() ? std::ranges::count(codes, section->IDACCHRH) > 0
                                              : section->Is(SectionType::ColdWaterCoil);
        if (auto* coil = dynamic_cast<CBatteriaSect*>(section); coil && wanted && section->IsInitialized())
            return coil;
    }
    return nullptr;
}

std::optional<StandardUnitOptions::CoilResult> StandardUnitOptions::Result(Season season) const
{
    // The compact unit's own heating coil is designed for its winter duty as the others for their summer one.
    if (IsCompactSeries() && season == Season::Winter && Flag(kHeatingOnlyOption)) {
        const CBatteriaSect* heating = OptionCoil(kHeatingCoilCodes);
        return heating ? Shown(DesignResult(*heating)) : std::nullopt;
    }
    const CBatteriaSect* coil = OptionCoil(kReheatCoilCodes);
    if (!coil)
        return std::nullopt;
    const bool reheat = Flag(kWaterReheater);
    if (!IsCompactSeries() && !reheat)
        return std::nullopt;
    // The hot-water reheating coil has a winter duty alone, which is its design.
    if (IsCompactSeries() && coil->IsHeating())
        return season == Season::Winter ? Shown(DesignResult(*coil)) : std::nullopt;
    if (IsCompactSeries()) {
        const bool changeOver = Flag(kChangeOverCoil) && CheckedSeason() == season;
        const bool ownWinter =
            Flag(kModulatingAntifrostHeater) || Flag(kSecondAntifrostOption) || Flag(kHeatingOnlyOption);
        if (!(reheat || changeOver) || (season == Season::Winter && ownWinter))
            return std::nullopt;
    }
    return Shown(season == Season::Summer ? DesignResult(*coil) : CheckResult(*coil));
}

QString StandardUnitOptions::FrostWarning() const
{
    if (!IsCompactSeries())
        return {};
    const double outside = m_offer.unit.TEMPINVESTERNA;
    const auto* plates = dynamic_cast<const CRecuperatoreSect*>(m_offer.GetReturnSection());
    if (plates && plates->IsPlate() && Flag(kAntifrostHeater) &&
        (outside < kFrostWithHeater || plates->GetRecoveryOutletConditions().winterTemperature < kFrostPlateOutlet))
        return UiText(kFrostRiskWithHeater);
    if (outside < kFrostWithoutHeater && !Flag(kAntifrostHeater))
        return UiText(kFrostRisk);
    return {};
}

void StandardUnitOptions::OnOK()
{
    options.WriteFlags();
    for (const GridOption& row : m_grid)
        m_offer.m_accessori[row.option].value = m_gridFlags[row.option] ? 1 : 0;

    CoilCondition& winter = m_winter;
    // The options, not the series, make the change-over coil's winter check.
    if (Flag(kChangeOverCoil) && Flag(kWinterCheck)) {
        if (winter.air.temperature > kWinterCheckWarmest)
            ShowWarning(UiText(kWinterInletTooWarm));
        else if (winter.air.temperature < kWinterCheckColdest)
            ShowWarning(UiText(kWinterInletTooCold));
        winter.air.temperature = std::clamp(winter.air.temperature, kWinterCheckColdest, kWinterCheckWarmest);
    }
    m_offer.air.CondizioniBatterie = {m_summer, winter};
}
