/*
 * Puts coils of the maker `coil_maker::Tps` through the selection object that water coils share. A
 * test writes its request into the coil section, calls a handler or OnCalcola(), and reads the
 * result from that same section, so the maker has to be switched before lists, codes or candidates
 * are looked at. SELPOS carries the candidate asked for into a calculation, and chosenCandidate
 * tells which one was taken. The last test bypasses the selection and gives the adapter an input
 * array, which lets it cover refrigerants and steam.
 */
#include "core/config.h"
#include "model/offer/offer.h"
#include "physics/air.h"
#include "sections/coils/coil_options.h"
#include "sections/coils/tps_coil.h"
#include "sections/coils/water_coil_selection.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QRegularExpression>

using enum SectionType;

namespace {

// The handler takes no argument, so the maker must already stand in the section when it is called.
// Callers read the coil straight afterwards without OnCalcola(). The cast to a reference throws if
// the section has another kind of selection.
WaterCoilSelection& SwitchToTps(CBatteriaSect& coil)
{
    auto& selection = dynamic_cast<WaterCoilSelection&>(coil.Selection());
    coil.COSTRUTTORE = coil_maker::Tps;
    selection.OnSelchangeCostruttore();
    return selection;
}

class TpsCoilTest : public SampleTest {
protected:
    // Must stay above the two references, since members are initialised in order of declaration
    // and both refer to sections inside this unit.
    TestUnit unit{6, 0, {HotWaterCoil, ColdWaterCoil}};
    CBatteriaSect& heater = unit.Find<CBatteriaSect>(0);
    CBatteriaSect& cooler = unit.Find<CBatteriaSect>(1);
};

using TpsCoilUnits = SampleTest;

} // namespace

TEST_F(TpsCoilUnits, WaterCoilsMeetTheirDutyAndFitAtEverySize)
{
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size, 0, {HotWaterCoil, ColdWaterCoil});
        for (const int n : {0, 1}) {
            CBatteriaSect& coil = unit.Find<CBatteriaSect>(n);
            SwitchToTps(coil);
            ASSERT_TRUE(coil.IsInitialized()) << size << " " << n;
            SCOPED_TRACE(coil.coilCode.toStdString());
            // One comparison serves both duties: a heater has to reach its target, a cooler has to
            // end below it. With a target of 14, a cooler at 13.8 passes and one at exactly 14
            // fails.
            EXPECT_EQ(coil.Tgout >= coil.target, coil.IsHeating());
            // Water carries about 1 kcal per dm³ and kelvin, so flow times temperature change is
            // the power in kcal/h: 1000 dm³/h over 5 K give 5000.
            EXPECT_NEAR(coil.PortataLiq * std::abs(coil.Tlin - coil.TLOUT1) / coil.Potenza, 1, 0.03);
            EXPECT_LE(coil.DpLiq, coil.CIRCUITIDPMAX);
            EXPECT_LE(coil.COILLENTOT, coil.GetMaxCoilSize().width());
        }
    }
}

TEST_F(TpsCoilTest, SwitchingTheMakerChangesListsAndCode)
{
    WaterCoilSelection& selection = SwitchToTps(cooler);
    EXPECT_TRUE(cooler.coilCode.startsWith("3329S")) << cooler.coilCode.toStdString();
    EXPECT_EQ(std::pair(selection.frames.Count(), cooler.TELAIO), std::pair(25, 9));
    EXPECT_TRUE(cooler.Collin.startsWith("DN"));

    // SelectIndex goes by position and SelectNumber by value, so this is the third fin with a
    // pitch of 4. OnConstructionChanged() then brings the lists and the section into line.
    selection.construction.fins.SelectIndex(2);
    selection.construction.pitches.SelectNumber(4);
    selection.OnConstructionChanged();
    EXPECT_EQ(cooler.SELALETTA, (CoilMaterial{3, 200}.Id())) << "a wide pitch takes the heavy fin of the same metal";

    cooler.COSTRUTTORE = coil_maker::Dbm;
    selection.OnSelchangeCostruttore();
    EXPECT_TRUE(cooler.IsInitialized() && cooler.coilCode.startsWith("P")) << cooler.coilCode.toStdString();
    // The index chosen among 25 frames may lie beyond the end of another maker's list, so it has
    // to be valid again after the switch.
    EXPECT_LT(cooler.TELAIO, selection.frames.Count());
}

TEST_F(TpsCoilTest, TakesCircuitsOnlyWithTheRows)
{
    WaterCoilSelection& selection = SwitchToTps(cooler);
    for (const auto& [maker, kind, circuits] : {std::tuple{coil_maker::Tps, coil_target::Rows, 1},
                                                {coil_maker::Tps, coil_target::Kilowatt, 0},
                                                {coil_maker::Dbm, coil_target::Kilowatt, 1}}) {
        cooler.COSTRUTTORE = maker;
        cooler.TipoPotenza = kind;
        // Set anew on each pass because the kilowatt case clears it; otherwise the last case would
        // start from 0 and could not show that Dbm keeps the circuits.
        cooler.TipoCircuiti = 1;
        selection.OnInputChanged();
        EXPECT_EQ(cooler.TipoCircuiti, circuits) << maker << " " << kind;
    }
}

TEST_F(TpsCoilTest, KeepsThePickedCandidateAndAFlowInCubicMetres)
{
    SwitchToTps(cooler);
    // With TipoPortLiq at 2, Tlout holds the wanted flow in m³/h and no longer a temperature; a
    // flow of 4300 dm³/h is entered as 4.3.
    cooler.Tlout = cooler.PortataLiq / 1000;
    cooler.TipoPortLiq = 2;
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    ASSERT_EQ(std::pair(cooler.candidateCount, cooler.chosenCandidate), std::pair(3, 3));
    const double cheapest = cooler.coilPrice;

    // Only three candidates exist, so a seventh cannot be had and the calculation must fail.
    cooler.SELPOS = 7;
    EXPECT_FALSE(cooler.Selection().OnCalcola());
    EXPECT_EQ(cooler.SELPOS, -1) << "or no calculation would ever succeed again";
    cooler.SELPOS = 1;
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    EXPECT_GT(cooler.coilPrice, cheapest);

    // Copies just the data part of the section, so the values outlive the reopening. The loaded
    // coil is looked up again instead of being read through the fixture's reference.
    const CoilData saved = cooler;
    unit.SaveAndReopen();
    const CBatteriaSect& loaded = unit.Find<CBatteriaSect>(1);
    EXPECT_EQ(loaded.coilCode, saved.coilCode);
    EXPECT_NEAR(loaded.PortataLiq, saved.PortataLiq, 20);
}

TEST_F(TpsCoilTest, APickedCandidateIsTheCoilThatCalculatingItWouldGive)
{
    SetConfigValue("SHOWADVOPTION", 2);
    WaterCoilSelection& selection = SwitchToTps(cooler);
    ASSERT_TRUE(selection.OnCalcola());
    CoilAdvancedOptions options(selection);
    const std::vector<CoilAdvancedOptions::Alternative> rows = options.FillResults();
    ASSERT_EQ(std::ssize(rows), cooler.candidateCount);
    ASSERT_GE(rows.size(), 2);
    for (const CoilAdvancedOptions::Alternative& row : rows)
        EXPECT_TRUE(row.description.contains(QRegularExpression(R"( A  \d+C IN \S+ OUT \S+ [DS]$)")))
            << row.description.toStdString();

    // Candidates count from 1 and rows from 0, so this is rows[0], whose capacity in kW is
    // compared with the section's kcal/h at the end.
    options.OnResultChosen(1);
    EXPECT_EQ(std::pair(cooler.SELPOS, cooler.chosenCandidate), std::pair(1, 1));
    const CoilData picked = cooler;
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    EXPECT_EQ(std::tuple(picked.coilCode, picked.Ranghi, picked.coilPrice, picked.Potenza),
              std::tuple(cooler.coilCode, cooler.Ranghi, cooler.coilPrice, cooler.Potenza));
    EXPECT_NEAR(rows[0].capacity, cooler.Potenza / kKcalPerKw, 0.01);
}

TEST_F(TpsCoilTest, ACoilPickedAmongSeveralGivesWayToTheOneCoilOfRowsAndCircuitsGiven)
{
    SetConfigValue("SHOWADVOPTION", 2);
    WaterCoilSelection& selection = SwitchToTps(cooler);
    ASSERT_TRUE(selection.OnCalcola());
    ASSERT_GE(cooler.candidateCount, 3);
    CoilAdvancedOptions options(selection);
    options.FillResults();
    options.OnResultChosen(2);
    ASSERT_EQ(cooler.SELPOS, 2);

    // With its rows and circuits given the maker finds one coil, and that is the coil.
    cooler.TipoPotenza = coil_target::Rows;
    cooler.target = cooler.Ranghi;
    cooler.TipoCircuiti = 1;
    // With TipoCircuiti at 1 this field is a number of circuits; at 0 it is the limit for the
    // liquid's pressure drop. SELPOS still holds 2 here, which a single candidate could not
    // satisfy, so the old pick has to be given up on the way to the result.
    cooler.CIRCUITIDPMAX = cooler.NCircuiti;
    selection.OnInputChanged();
    ASSERT_TRUE(selection.OnCalcola());
    EXPECT_EQ(std::pair(cooler.candidateCount, cooler.chosenCandidate), std::pair(1, 1));
    EXPECT_GT(cooler.Potenza, 0);
}

TEST_F(TpsCoilTest, SplitCoilIsHalvedOnceAndVerifiedAsItIs)
{
    cooler.TipoPotenza = coil_target::Rows;
    cooler.target = 4;
    WaterCoilSelection& selection = SwitchToTps(cooler);
    const CoilData whole = cooler;
    // One millimetre less than the coil's height is enough to force the split. `whole` was copied
    // before, while the coil was still in one piece.
    SetConfigValue("MAXHALETTATO", cooler.ALT - 1);
    ASSERT_TRUE(selection.OnCalcola());
    EXPECT_EQ(cooler.NBatt, 2);
    // The margin is just over one 33 mm step of the tube pattern, as a half need not come out at
    // exactly half the height.
    EXPECT_NEAR(cooler.ALTBATT, cooler.ALT / 2.0, 34);
    // The inlet header sits half its diameter and 13 mm, on the 33 x 29 pattern, below the passage's top, however
    // many coils fill it.
    EXPECT_EQ(cooler.manifoldSpacingHeight, cooler.ALT - cooler.GetDiametroCollettore(true) / 2 - 13);
    EXPECT_NEAR(cooler.Potenza / whole.Potenza, 1, 0.08);

    cooler.RESAMAX = 0;
    cooler.TEMPUSCITAFREDDAVER = 20;
    selection.verification.OnCalcola();
    EXPECT_TRUE(cooler.VERIFICA);
    EXPECT_NEAR(cooler.verification.liquidFlow, cooler.PortataLiq, 0.01 * cooler.PortataLiq);
    EXPECT_EQ(cooler.NBatt, 2);
}

TEST_F(TpsCoilTest, HotWaterTakesTheThickTubeAndAnotherHandDropsTheCoil)
{
    heater.Tlin = 120;
    heater.Tlout = 90;
    SwitchToTps(heater);
    EXPECT_EQ(heater.tubeThickness, 0.7);

    heater.Selection().OnUpdate(Hint::DimensionsChanged);
    EXPECT_TRUE(heater.IsInitialized());
    // Flips the side whatever it was. The same hint was sent before with nothing changed, so the
    // loss of the coil can only come from the new side.
    unit.offer.unit.latoattacchi = unit.offer.unit.latoattacchi == 1 ? 0 : 1;
    heater.Selection().OnUpdate(Hint::DimensionsChanged);
    EXPECT_FALSE(heater.IsInitialized());
}

TEST_F(TpsCoilTest, RefrigerantsAndSteamBalanceTheAir)
{
    using namespace tps;
    SwitchToTps(heater);
    for (const auto& [duty, place, t] : {std::tuple{Duty::Evaporating, in::Evaporating, 5.0},
                                         {Duty::Condensing, in::Condensing, 50.0},
                                         {Duty::Steam, in::SteamTemperature, 120.0}}) {
        heater.target = 3;
        TpsCoil adapter(heater, duty);
        CoilExchangeInput input = adapter.DesignInput(coil_target::Rows);
        input[in::AirTemperature] = 27;
        input[in::AirHumidity] = 50;
        input[in::Refrigerant] = refrigerant::R410A;
        input[in::Condensing] = 45;
        // Has to follow the general condensing temperature: for the condensing duty both lines
        // write the same entry, and 50 must replace 45.
        input[place] = t;
        const std::optional<COILMULTIRESULT> coil = adapter.Select(input).coil;
        ASSERT_TRUE(coil) << t;
        // Sensible heat in kW from m³/s, kg/m³, kJ/kg K and kelvin: 3600 m³/h changed by 10 K give
        // 1 * 1.204 * 1.02 * 10 = 12.28 kW. The capacity is multiplied by the sensible ratio
        // because an evaporator may also condense moisture.
        const double sensible = heater.PORT / 3600 * 1.204 * 1.02 * std::abs(coil->Number(out::AirTemperature) - 27);
        EXPECT_NEAR(coil->Number(out::Capacity) * coil->Number(out::SensibleRatio) / sensible, 1, 0.03) << t;

        input[in::Refrigerant] = refrigerant::Unknown;
        EXPECT_EQ(adapter.Select(input).error, duty == Duty::Steam ? 0 : +error::Refrigerant);
    }
}
