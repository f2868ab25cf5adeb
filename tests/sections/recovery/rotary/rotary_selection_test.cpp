/*
 * Runs the choice of a rotary heat recovery wheel on sample units and checks the figures it leaves
 * behind. A test typically builds a unit, changes inputs on its wheel section, then sets off a new
 * choice by switching maker or calling OnCalcola, and reads the results back from that section and
 * its selection. Settings and database edits come before the unit is built, because building it
 * already makes a first choice. Expectations are mostly physical relations or ranges rather than
 * stored results.
 */
#include "sections/recovery/rotary/rotary_test.h"

#include "core/config.h"
#include "core/database.h"
#include "physics/air.h"
#include "sections/recovery/standard_unit_heaters.h"

using physics::Air;

namespace {

using WheelSelection = RotaryTest;

// Klingenburg's first family and Munters are absent because their tests edit the COSTRUTTORI table
// first.
constexpr WheelMaker kMakers[]{WheelMaker::Recuperator, WheelMaker::Heatex, WheelMaker::KlingenburgSecond,
                               WheelMaker::Hoval};

} // namespace

TEST_F(WheelSelection, EverySizeGetsAChoiceOfWheelsThatMeetEcodesign)
{
    for (int size = 1; size <= 16; ++size) {
        const TestUnit unit(size, 0, {RotaryExchanger});
        // Taken once and read after each change of maker, so the section object must outlive a new
        // choice.
        const CRecupRotativoSect& wheel = WheelOf(unit);
        for (const WheelMaker maker : kMakers) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", maker " << static_cast<int>(maker));
            Use(unit, maker);
            EXPECT_TRUE(WheelOf(unit).IsInitialized());
            EXPECT_GE(SelectionOf(unit).Candidates().size(), 2u);
            EXPECT_GE(wheel.GetEfficienza(), 73);
            EXPECT_LT(wheel.GetEfficienza(), 85);
            EXPECT_NEAR(wheel.GetRendimentoEco(), wheel.GetEfficienza(), 1.5);
            EXPECT_NEAR(wheel.GetPerditaCarico(RecoveryDrop::ExhaustReference), wheel.m_dpRuotaEspulsa, 15);
            EXPECT_THAT(wheel.m_dpRuotaEsterna, testing::AllOf(testing::Gt(60), testing::Le(250)));
        }
    }
}

TEST_F(WheelSelection, HeatAndMoistureBalanceInBothSeasons)
{
    const TestUnit unit(8, 10000, {RotaryExchanger});
    CRecupRotativoSect& wheel = WheelOf(unit);
    // Unequal flows make the balance weigh each side: a supply gain of 9 kJ/kg needs an exhaust
    // loss of 10, as 10000 x 9 = 9000 x 10.
    wheel.m_portEspulsa = 9000;
    // The moisture check divides by the supply air's change in x, so the rotor has to transfer
    // moisture.
    SelectionOf(unit).ChooseAccessory(acc::WheelRotor, val::SorptionRotor);
    for (const WheelMaker maker : kMakers) {
        SCOPED_TRACE(static_cast<int>(maker));
        Use(unit, maker);
        // The library's humidities come in whole per cent.
        const double tolerance = maker == WheelMaker::Recuperator ? 0.01 : 0.04;
        const auto check = [&](Air outdoor, Air exhaust, const SRecuResult& result) {
            const Air supplied = Air::FromRelHumidity(result.supplyOutletTemp, result.supplyOutletRH);
            const Air expelled = Air::FromRelHumidity(result.exhaustOutletTemp, result.exhaustOutletRH);
            // Negative when the supply air is cooled. The exhaust difference then changes sign
            // too, so the ratio below stays positive, while the power check needs the absolute
            // value.
            const double gained = 10000 * (supplied.Enthalpy() - outdoor.Enthalpy());
            EXPECT_NEAR(9000 * (exhaust.Enthalpy() - expelled.Enthalpy()) / gained, 1, tolerance);
            EXPECT_NEAR(9000 * (exhaust.x - expelled.x) / (10000 * (supplied.x - outdoor.x)), 1, tolerance);
            // From m³/h and J/kg to kW at 1.204 kg/m³: a gain of 20000 J/kg on 10000 m³/h gives
            // about 66.9 kW.
            EXPECT_NEAR(std::abs(gained) * 1.204 / 3.6e6 / result.power, 1, tolerance);
        };
        const UnitRow& row = unit.offer.unit;
        check(Air::FromRelHumidity(wheel.m_tempEsterna, wheel.m_urEsterna),
              Air::FromRelHumidity(wheel.m_tempEspulsa, wheel.m_urEspulsa), wheel.m_risultato);
        check(Air::FromRelHumidity(row.TEMPESTESTERNA, row.UMESTESTERNA),
              Air::FromRelHumidity(row.TEMPESTRICIR, row.UMESTRICIR), wheel.m_risultatoEstivo);
        EXPECT_GT(wheel.GetRendimentoEco(), wheel.m_risultato.efficiency + 2);
    }
}

TEST_F(WheelSelection, AFixedWheelLosesEfficiencyAndPressureWithFlowWhoeverRatesIt)
{
    SetConfigValue("LATOEFFETTIVORECUPERATOREROT", 1);
    SetConfigValue("RECUPERATOR_NUM_PASSI", 1);
    const TestUnit unit(8, 8000, {RotaryExchanger});
    CRecupRotativoSect& wheel = WheelOf(unit);
    ASSERT_EQ(wheel.m_latoSelRot, wheel.m_datiCatalogo.side);
    // A copy, since the next calculation overwrites the wheel's result.
    const SRecuResult slow = wheel.m_risultato;
    wheel.m_portEsterna = wheel.m_portEspulsa = 11000;
    ASSERT_TRUE(SelectionOf(unit).OnCalcola());
    const SRecuResult fast = wheel.m_risultato;
    EXPECT_LT(fast.efficiency, slow.efficiency - 2);
    // The flow grows 1.375 times, so even a drop merely proportional to it passes 1.3.
    EXPECT_GT(fast.supplyPressureDrop, 1.3 * slow.supplyPressureDrop);

    // The library takes the catalogue's side for the rotor's diameter.
    wheel.m_datiCatalogo.side = wheel.m_diamRuota;
    Use(unit, WheelMaker::Heatex);
    const auto& candidates = SelectionOf(unit).Candidates();
    // Compares doubles exactly, so the pitch must be stored as the same value as the literal 1.7.
    const auto alike = std::ranges::find(candidates, 1.7, &SRecRotResult::PitchCode);
    ASSERT_NE(alike, candidates.end());
    EXPECT_NEAR(alike->RawEfficiency, fast.efficiency, 2);
    EXPECT_NEAR(alike->DpSupply, fast.supplyPressureDrop, 3);
}

TEST_F(WheelSelection, LimitsChangeTheListAndBadInputsEmptyIt)
{
    const TestUnit unit(6, 6000, {RotaryExchanger});
    CRecupRotativoSect& wheel = WheelOf(unit);
    RotarySelection& selection = SelectionOf(unit);
    const int usualSide = wheel.m_latoSelRot;
    wheel.m_dpImpostata /= 2;
    ASSERT_TRUE(selection.OnCalcola());
    // Half the permitted drop calls for slower air, hence a larger wheel.
    EXPECT_GT(wheel.m_latoSelRot, usualSide);
    for (const SRecRotResult& candidate : selection.Candidates())
        EXPECT_LE(candidate.DpSupply, 125);

    // The first entry fixes the pair's type for the braced ones; its 450.5 is just half a pascal
    // above the figure in its message.
    for (const auto& [drop, complaint] : {std::pair{450.5, "450 Pa"}, {0, "zero"}, {5, "non selezionabile"}}) {
        wheel.m_dpImpostata = drop;
        messages.Expect(complaint);
        EXPECT_FALSE(selection.OnCalcola());
        // A failed choice must not leave the previous wheel's drop readable.
        EXPECT_EQ(wheel.GetPressureDrop(), -1);
    }
    // The number of the last choice is now outside the list.
    selection.SetCandidate(wheel.m_posizione);
    EXPECT_FALSE(wheel.IsInitialized());
}

TEST_F(WheelSelection, AMissingPriceIsNeverTheCheapest)
{
    const auto best = [](std::initializer_list<double> prices) {
        std::vector<SRecRotResult> candidates;
        for (const double price : prices)
            candidates.push_back({.Price = price});
        return RotarySelection::FindBestCandidate(candidates, RotarySelection::Best::Cheapest);
    };
    // Zero and negative prices are passed over, and of the two at 700 the first wins, hence index
    // 3.
    EXPECT_EQ(best({-6, 900, 0, 700, 700}), 3);
    // With no positive price the lowest number decides: -15, at index 1.
    EXPECT_EQ(best({-1, -15, 0}), 1);
    EXPECT_EQ(best({}), -1);
}

TEST_F(WheelSelection, KlingenburgsFirstFamilyIsAskedAgainForBalancedFlowsAndWarnsOfFrost)
{
    Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET KLINGENBURG = 33");
    const TestUnit unit(6, 6000, {RotaryExchanger});
    CRecupRotativoSect& wheel = WheelOf(unit);
    wheel.m_portEspulsa = 5000;
    wheel.m_tempEsterna = -20;
    Use(unit, WheelMaker::Klingenburg);
    // Confirms that the change of maker did not put another one in place.
    ASSERT_EQ(wheel.m_marca, WheelMaker::Klingenburg);
    // The rated result is for 6000 against 5000 m³/h, which lowers it below the balanced figure.
    EXPECT_GT(wheel.GetRendimentoEco(), wheel.m_risultato.efficiency + 3);
    EXPECT_TRUE(wheel.m_frostRisk);
}

TEST_F(WheelSelection, AMuntersWheelComesWithTheUnitAndNeedsAPrice)
{
    Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET MUNTERS = 1");
    const TestUnit unit(6, 6000, {RotaryExchanger});
    // The wheel's data must be in the offer's state before the maker is chosen.
    unit.offer.UnitState<MuntersWheel>() = {
        .TIPORUOTAHB = 2, .diameter = 1200, .supplyDrop = 180, .exhaustDrop = 190, .supplyOutlet = {15, 40}};
    Use(unit, WheelMaker::Munters);
    EXPECT_EQ(messages.Take().size(), 1u);
    EXPECT_EQ(WheelOf(unit).m_modello, "1200x400PPS-GS");
    // Temperature efficiency with outdoor air at -5 °C: supply rises 20 K to 15 °C, so exhaust air
    // at 20 °C would give 100 x 20 / 25 = 80 %.
    EXPECT_NEAR(WheelOf(unit).m_rendimento, 100 * 20 / (WheelOf(unit).m_tempEspulsa + 5), 0.01);
    EXPECT_LT(WheelOf(unit).GetPrice(), Money());
    messages.Take();
}

TEST_F(WheelSelection, AStandardUnitVerifiesItsOwnWheelWithItsHeaters)
{
    // Height 1300 and pitch 17 reappear in the model name expected below.
    Edit(CDBMacchine(),
         "INSERT INTO [RECUPERATORI STD] (IDMacchina, tipo, altezza, passoaletta) VALUES (6, 2, 1300, 17)");
    SetConfigValue("RECROTDEF", 0);
    const TestUnit unit(6, 6000, {RotaryExchanger});
    CRecupRotativoSect& wheel = WheelOf(unit);
    ASSERT_EQ(wheel.m_modello, "WP-1300-017-V");
    // Read before the heaters are fitted, as the baseline for their extra drop.
    const double bare = wheel.m_dpRuotaEsterna;

    unit.offer.modes.m_isTemplateUnit = true;
    StandardUnitHeaters& heaters = unit.offer.UnitState<StandardUnitHeaters>();
    heaters.post = {.fitted = {true, false}, .power = {10, 0}, .drop = {20, 0}};
    ASSERT_TRUE(SelectionOf(unit).OnCalcola());
    EXPECT_NEAR(wheel.m_dpRuotaEsterna, bare + 20, 0.02);
    // 6000 m³/h is about 2 kg/s, which 10 kW warms by about 5 K.
    EXPECT_NEAR(unit.offer.air.afterAntifrost.temperature, wheel.m_risultato.supplyOutletTemp + 5, 0.05);
}
