#include "model/wizard/standard_unit_options.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/air_state.h"
#include "model/sections/base_sect.h"
#include "sections/coils/coil_section.h"
#include "sections/recovery/recovery_section.h"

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

} // namespace

StandardUnitOptions::StandardUnitOptions(COffer& offer)
    : options(offer), m_offer(offer), m_summer(offer.air.CondizioniBatterie.summer),
      m_winter(offer.air.CondizioniBatterie.winter)
{
    options.OnSetActive();
    m_gridFlags.assign(offer.m_accessori.size(), false);
    for (size_t option = 0; option < m_gridFlags.size(); ++option)
        m_gridFlags[option] = offer.m_accessori[option].value != 0;
    // A query that fails leaves the grid empty.
    for (const Row& row : CDBMacchine().OpenOptionalQuery("SELECT * FROM ACCESSORIxSERIE WHERE SERIEMACCHINA = ?",
                                                          {offer.unit.SERIEMAC}))
        if (const int option = row.Int(1) - 1; row.Int(4) == 1 && option >= 0 && option < std::ssize(m_gridFlags))
            m_grid.push_back({option, row.TextNumber(3)});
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

bool StandardUnitOptions::IsEnabled(Season season, Box) const
{
    if (!IsCompactSeries())
        return Flag(kWaterReheater);
    const bool byOption = Flag(kWaterReheater) || (CanChooseSeason() && CheckedSeason() == season);
    if (season == Season::Winter)
        return byOption && !Flag(kModulatingAntifrostHeater);
    return byOption;
}

CBatteriaSect* StandardUnitOptions::OptionCoil() const
{
    for (CBaseSect* section : m_offer.Sections(true)) {
        const bool wanted = IsCompactSeries() ? std::ranges::count(kReheatCoilCodes, section->IDACCHRH) > 0
                                              : section->Is(SectionType::ColdWaterCoil);
        if (auto* coil = dynamic_cast<CBatteriaSect*>(section); coil && wanted && section->IsInitialized())
            return coil;
    }
    return nullptr;
}

std::optional<StandardUnitOptions::CoilResult> StandardUnitOptions::Result(Season season) const
{
    const CBatteriaSect* coil = OptionCoil();
    if (!coil)
        return std::nullopt;
    const bool reheat = Flag(kWaterReheater);
    if (!IsCompactSeries() && !reheat)
        return std::nullopt;
    if (IsCompactSeries()) {
        const bool changeOver = Flag(kChangeOverCoil) && CheckedSeason() == season;
        const bool ownWinter =
            Flag(kModulatingAntifrostHeater) || Flag(kSecondAntifrostOption) || Flag(kHeatingOnlyOption);
        if (!(reheat || changeOver) || (season == Season::Winter && ownWinter))
            return std::nullopt;
    }
    const auto kw = [](double kcal) { return RoundDecimals(kcal / kKcalPerKw, 2); };
    if (season == Season::Summer)
        return CoilResult{kw(coil->Potenza), coil->Tgout,  coil->Umgout, coil->DpAir, coil->PortataLiq,
                          coil->Tlin,        coil->TLOUT1, coil->Velliq, coil->DpLiq};
    return CoilResult{kw(coil->POTENZAVER),
                      coil->TGOUTVER,
                      coil->UMGOUTVER,
                      coil->verification.airPressureDrop,
                      coil->verification.liquidFlow,
                      coil->TLINVER,
                      coil->TLOUTVER,
                      coil->verification.liquidVelocity,
                      coil->verification.liquidPressureDrop};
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
    options.OnOK();
    for (const GridOption& row : m_grid)
        m_offer.m_accessori[row.option].value = m_gridFlags[row.option] ? 1 : 0;

    CoilCondition& winter = m_winter;
    if (IsCompactSeries() && Flag(kChangeOverCoil) && Flag(kWinterCheck)) {
        if (winter.air.temperature > kWinterCheckWarmest)
            ShowWarning(UiText(kWinterInletTooWarm));
        else if (winter.air.temperature < kWinterCheckColdest)
            ShowWarning(UiText(kWinterInletTooCold));
        winter.air.temperature = std::clamp(winter.air.temperature, kWinterCheckColdest, kWinterCheckWarmest);
    }
    m_offer.air.CondizioniBatterie = {m_summer, winter};
    m_offer.MarkEdited();
}
