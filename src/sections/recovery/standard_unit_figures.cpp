/*
 * Reads a machine's test row from [RECUPERO STANDARD] into the unit's two records,
 * StandardUnitRecovery and StandardUnitHeaters, and works out the air ahead of the recovery and
 * after it. LoadStandardUnitFigures empties both records, fills them and then applies the options.
 * TakeHeaterOptions can run again alone when options change, as it rewrites only the fitted flags
 * and the quadratic option. StandardUnitIntake depends on those flags, while the coils' air comes
 * from the recovery section itself.
 */
#include "sections/recovery/standard_unit_figures.h"

#include "core/database.h"
#include "core/numbers.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/sections/air_state.h"
#include "model/wizard/unit_accessories.h"
#include "physics/gas.h"
#include "sections/recovery/plate/selection/standard_unit_recovery.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/standard_unit_heaters.h"

namespace {

constexpr int kElectricHeaters = 1; ///< TIPORESISTENZA
// Stands in for an option code that the row does not give; being negative, it fails the range test
// of Chosen, so the option counts as not chosen.
constexpr int kNoOption = -1;

bool Chosen(const COffer& offer, int option)
{
    // The bounds are tested before the list is indexed, so a code beyond the offer's accessories
    // is simply not chosen.
    return option >= 0 && option < std::ssize(offer.m_accessori) && offer.m_accessori[option].value == 1;
}

} // namespace

void LoadStandardUnitFigures(COffer& offer, int machine)
{
    // Both records are emptied before the early return, so no figures of an earlier machine
    // survive when the unit is no template or the machine has no row.
    auto& recovery = offer.UnitState<StandardUnitRecovery>() = {};
    auto& heaters = offer.UnitState<StandardUnitHeaters>() = {};
    const Row row =
        CDBMacchine()
            .OpenOptionalQuery("SELECT * FROM [RECUPERO STANDARD] WHERE IDMacchina = ? ORDER BY ID", {machine})
            .First();
    if (!offer.modes.m_isTemplateUnit || !row)
        return;
    recovery = {.referenceFlow = row.Double("PORTATARIF"),
                .firstExponent = row.Double("ESP1"),
                .secondExponent = row.Double("ESP2"),
                .firstDrop = row.Double("K1"),
                .secondDrop = row.Double("K2"),
                .lowDropVariant = row.Int("VARIANTE") == 1,
                .testedEfficiency = row.Double("RENDRIF"),
                .testedFlow = row.Double("PORTATAREND"),
                .linearTerm = row.Double("Q2"),
                .squareTerm = row.Double("Q1"),
                .quadraticOptionCode = row.Int("OPZIONEQ", kNoOption),
                .handsOnOutletAir = row.Int("ARIAUSCITA") == 1};
    heaters.electric = row.Int("TIPORESISTENZA") == kElectricHeaters;
    heaters.sizeCode = row.Int("TAGLIARESISTENZA");
    heaters.referenceFlow = recovery.referenceFlow;
    heaters.flowExponent = recovery.secondExponent;
    heaters.pre.power = {row.Double("POTPRE1"), row.Double("POTPRE2")};
    heaters.post.power = {row.Double("POTPOST1"), row.Double("POTPOST2")};
    // A wheel counts either rating's drop as the tests gave it at the reference flow.
    heaters.pre.dropFactor = row.Double("K3");
    heaters.pre.drop.fill(heaters.pre.dropFactor);
    heaters.post.dropFactor = row.Double("K4");
    heaters.post.drop.fill(heaters.post.dropFactor);
    // Comes last because it looks up quadraticOptionCode, which was filled above.
    TakeHeaterOptions(offer);
}

void TakeHeaterOptions(COffer& offer)
{
    using namespace unit_option;
    auto& heaters = offer.UnitState<StandardUnitHeaters>();
    auto& recovery = offer.UnitState<StandardUnitRecovery>();
    const bool compact = offer.unit.SERIEMAC == catalogue::kCompactSeries;
    // The pre-heater's second rating is never fitted, so its Power() is always the first figure,
    // POTPRE1.
    heaters.pre.fitted = {compact && Chosen(offer, kAntifrostHeater), false};
    // Should both options be chosen, Power() goes by the second flag and gives POTPOST2.
    heaters.post.fitted = {compact && Chosen(offer, kModulatingAntifrostHeater),
                           compact && Chosen(offer, kElectricReheater)};
    recovery.quadraticOption = Chosen(offer, recovery.quadraticOptionCode);
}

AirCondition HeatedBy(AirCondition inlet, double kilowatts, double flow)
{
    // 860 / 0.288 is about 2986, so 10 kW in 3000 m³/h warm the air by 9.95 K: from -5 °C to 4.95
    // °C.
    constexpr double kKelvinPerKilowatt = 860 / (1.2 * 0.24); // for 1 m³/h
    constexpr double kPressure = 1.013;                       // bar
    const double temperature = inlet.temperature + RoundDecimals(SafeDivide(kilowatts * kKelvinPerKilowatt, flow), 2);
    // The water is taken at the inlet temperature; the same water at the higher temperature then
    // gives a lower relative humidity.
    const double water = CGas::GetHumidityRatio(inlet.temperature, inlet.humidity, kPressure);
    return {temperature, RoundDecimals(CGas::GetRelHumidityFromRatio(temperature, water, kPressure), 2)};
}

AirCondition StandardUnitIntake(COffer& offer)
{
    const AirCondition outdoor{offer.unit.TEMPINVESTERNA, offer.unit.UMINVESTERNA};
    const StandardUnitHeaters::Heater& pre = offer.UnitState<StandardUnitHeaters>().pre;
    // The test is needed because Power() returns the first rating's figure even when no rating is
    // fitted.
    return pre.IsFitted() ? HeatedBy(outdoor, pre.Power(), offer.GetPortata(kWholeUnit)) : outdoor;
}

std::optional<AirAfterRecovery> AirLeavingRecovery(const COffer& offer)
{
    // The cast gives null both for an empty return position and for a section of another kind.
    const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(offer.GetReturnSection());
    if (!recovery)
        return std::nullopt;
    const AirState outlet = recovery->GetRecoveryOutletConditions();
    return AirAfterRecovery{{outlet.summerTemperature, outlet.summerHumidity},
                            {outlet.winterTemperature, outlet.winterHumidity}};
}

void TakeAirAfterRecovery(COffer& offer)
{
    if (offer.unit.SERIEMAC != catalogue::kCompactSeries)
        return;
    if (const std::optional<AirAfterRecovery> air = AirLeavingRecovery(offer)) {
        offer.air.CondizioniBatterie.summer.air = air->summer;
        offer.air.CondizioniBatterie.winter.air = air->winter;
    }
}
