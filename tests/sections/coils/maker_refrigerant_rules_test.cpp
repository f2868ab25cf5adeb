// The rules of the refrigerant coils of HIDRIA, FACO, KFL and TPS: their lists, their connections, their messages and
// their verification.

#include "core/database.h"
#include "core/texts.h"
#include "physics/air.h"
#include "physics/refrigerant_coil.h"
#include "sections/coils/hidria_coil.h"
#include "sections/coils/kfl_coil.h"
#include "sections/coils/refrigerant_errors.h"
#include "sections/coils/refrigerant_lists.h"
#include "sections/coils/refrigerant_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

namespace {

// The maker is stored in the coil before the handler runs, because the handler takes no argument
// and can learn of the change only from there. The cast to a reference throws if the coil has
// another kind of selection, which ends the test at once. The selection returned belongs to the
// coil and lives no longer than its unit.
RefrigerantCoilSelection& Switch(RefrigerantCoilSect& coil, int maker)
{
    auto& selection = dynamic_cast<RefrigerantCoilSelection&>(coil.Selection());
    coil.COSTRUTTORE = maker;
    selection.OnSelchangeCostruttore();
    return selection;
}

/// A 40 kW R410A evaporator of the maker, checked as a heat pump's condenser at 40 °C in outdoor air at 0 °C, 80 %.
std::optional<VerifiedCoil> CheckAsCondenser(CBatteriaEvapSect& cooler, int maker)
{
    RefrigerantCoilSelection& selection = Switch(cooler, maker);
    selection.SetFluid(16);
    // A target kind is stored as an offset from the coil's first kind, so one coil_target constant
    // serves evaporators and condensers alike.
    cooler.TipoPotenza = coil_target::Kilowatt + cooler.FirstTargetKind();
    cooler.target = 40;
    // An ASSERT would not compile in a function that returns a value, so a failed calculation is
    // recorded here and the rating still runs.
    EXPECT_TRUE(selection.OnCalcola()) << selection.MessageText().toStdString();
    // The verification conditions must be in the coil before RateAtVerification, which takes no
    // arguments.
    cooler.TGINVER = 0;
    cooler.UMGINVER = 80;
    cooler.TLINVER = 40;
    return selection.RateAtVerification();
}

} // namespace

using MakerRefrigerantRulesTest = SampleTest;

TEST_F(MakerRefrigerantRulesTest, HidriasCodesHaveTextsOfTheirOwn)
{
    // Codes 2 and 13 have the text 1140591 + code, but 20 has 1140605, the number that this sum
    // would give to 14. Codes 14 and 1 share 1044000, so the text cannot be had by adding an
    // offset.
    const std::pair<int, int> kCases[] = {{2, 1140593}, {13, 1140604}, {20, 1140605}, {14, 1044000}, {1, 1044000}};
    for (const auto& [code, text] : kCases)
        EXPECT_EQ(HidriaErrorText(code), UiText(TextId{text})) << code;
    EXPECT_EQ(KflErrorText(), UiText(TextId{1140753}));
}

TEST_F(MakerRefrigerantRulesTest, KflsConnectionsEndItsCode)
{
    using Pair = std::pair<QString, QString>;
    // What follows ".R " is "22/35)": the slash parts inlet from outlet, and the closing bracket
    // is dropped.
    EXPECT_EQ(kfl_coil::SplitConnections("KFL 25-10S DX 2R 31T (.R 22/35)"), Pair("22", "35"));
    // The blank before the bracket goes too: "35 )" gives "35", and the inlet stays empty.
    EXPECT_EQ(kfl_coil::SplitConnections("KFL 25-10S .R 35 )"), Pair("", "35")) << "without a \"/\", all is the outlet";
    EXPECT_EQ(kfl_coil::SplitConnections("XY22/35)"), Pair("22", "35")) << "without \".R \", all but the first two";
}

TEST_F(MakerRefrigerantRulesTest, HidriasBundleDepthByItsTable)
{
    EXPECT_EQ(hidria_coil::BundleDepth(2, 30, 22, 4), 86) << "the 28 mm row, by the next row's diameter";
    // This call and the next differ only in the third argument, 54 and 76. The row pitches give
    // 60, which exceeds 54 but not 76, so the larger of the two lengths is the depth.
    EXPECT_EQ(hidria_coil::BundleDepth(1, 120, 54, 3), 60) << "no row: the rows' pitches";
    EXPECT_EQ(hidria_coil::BundleDepth(1, 120, 76, 3), 76) << "no row: the inlet header";
}

TEST_F(MakerRefrigerantRulesTest, KflTakesOverTheEvaporatorsOfASeries)
{
    // The column holds the first series for which KFL is offered; series 4 and 5 below stand on
    // either side of that limit.
    Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET KFL = 5");
    TestUnit unit{6, 0, {DirectExpansionCoil}};
    auto& cooler = unit.Find<CBatteriaEvapSect>();
    for (const auto& [series, offered, other] :
         {std::tuple(4, coil_maker::ThreeS, coil_maker::Kfl), std::tuple(5, coil_maker::Kfl, coil_maker::ThreeS)}) {
        // The list is built anew by each call of Makers, so changing the series in the offer is
        // enough and the unit need not be reopened.
        unit.offer.unit.SERIEMAC = series;
        const ChoiceList makers = refrigerant_list::Makers(cooler);
        EXPECT_GE(makers.IndexOf(offered), 0) << series;
        // Exactly one of the two makers may be listed: a list that held both would pass the check
        // above but fail here.
        EXPECT_LT(makers.IndexOf(other), 0) << series;
    }
}

TEST_F(MakerRefrigerantRulesTest, EachMakerListsItsOwnFluidsAndGasCircuits)
{
    // With 1 the maker is offered from the first series on, so the unit's own series does not
    // matter.
    Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET KFL = 1");
    TestUnit unit{6, 0, {DirectExpansionCoil}};
    auto& cooler = unit.Find<CBatteriaEvapSect>();
    RefrigerantCoilSelection& selection = Switch(cooler, coil_maker::Faco);
    EXPECT_EQ(selection.fluids.Count(), 13);
    EXPECT_EQ(selection.fluids[0].text, "NH3");
    EXPECT_EQ(selection.gasCircuits[0].id, 1) << "FACO needs the gas circuits";
    EXPECT_EQ(selection.geometries[1].text, "P4016");
    // The result can be dropped: the coil keeps its selection object, and the reference taken
    // above sees the lists refilled for the new maker.
    Switch(cooler, coil_maker::Kfl);
    EXPECT_EQ(selection.fluids.Count(), 10);
    // A single entry leaves the user no choice, unlike FACO's circuits above.
    EXPECT_EQ(selection.gasCircuits.Count(), 1);
    EXPECT_EQ(selection.humidityKinds.Count(), 1);
}

TEST_F(MakerRefrigerantRulesTest, AGeometryThatTheNewMakerLacksGivesWayToItsOwn)
{
    TestUnit unit{6, 0, {CondenserCoil}};
    auto& condenser = unit.Find<CBatteriaCondSect>();
    // Each case holds the new maker, the geometry stored before the switch and the geometry
    // expected after it.
    const std::tuple<int, int, int> kCases[] = {
        {coil_maker::ThreeS, coil_geometry::P3012, coil_geometry::G3}, // P40
        {coil_maker::Hidria, coil_geometry::P40, coil_geometry::P60},  // 16I
        {coil_maker::Faco, coil_geometry::P60, coil_geometry::G3},     // P4016
        {coil_maker::ThreeS, coil_geometry::P60, coil_geometry::P60},  // listed: kept
    };
    for (const auto& [maker, stored, taken] : kCases) {
        // Going back to this maker first gives each case the same start. The geometry is stored
        // only afterwards, so that this switch cannot replace it before the one under test.
        Switch(condenser, coil_maker::Dbm);
        condenser.TipoBatt = stored;
        Switch(condenser, maker);
        EXPECT_EQ(condenser.TipoBatt, taken) << maker << " from " << stored;
    }
}

TEST_F(MakerRefrigerantRulesTest, HidriaTakesThinFinsForNarrowPitchesAndThickForWide)
{
    TestUnit unit{6, 0, {DirectExpansionCoil}};
    auto& cooler = unit.Find<CBatteriaEvapSect>();
    RefrigerantCoilSelection& selection = Switch(cooler, coil_maker::Hidria);
    // The geometry is set directly in the coil, so the handler must be called for the construction
    // lists to follow it.
    cooler.TipoBatt = coil_geometry::P60;
    selection.OnGeometryChanged();
    // Selects a fin by its place in the list and a pitch by its value, lets the handler apply its
    // rule, and returns the fin that is then selected. The fin asked for and the fin returned may
    // therefore differ.
    const auto finAfter = [&](int fin, double pitch) {
        selection.construction.fins.SelectIndex(fin);
        selection.construction.pitches.SelectNumber(pitch);
        selection.OnConstructionChanged();
        return selection.construction.fins.GetSelectedText();
    };
    const ChoiceList& fins = selection.construction.fins; // 0.105 Al, 0.11 Cu, 0.11 coated, 0.18 Al, 0.18 Cu
    // Place 3 becomes place 0: the material is kept and only the thickness changes from 0.18 to
    // 0.105 mm.
    EXPECT_EQ(finAfter(3, 1.8), fins[0].text) << "aluminium 0.18 mm on 1.8 mm";
    EXPECT_EQ(finAfter(4, 1.6), fins[1].text) << "copper 0.18 mm on 1.6 mm";
    EXPECT_EQ(finAfter(1, 4.0), fins[4].text) << "copper 0.11 mm on 4 mm";
    // The list has no thick coated fin, so the material cannot be kept, and place 2 moves to place
    // 3, aluminium 0.18 mm.
    EXPECT_EQ(finAfter(2, 4.5), fins[3].text) << "a coated fin takes the first thick one";
}

TEST_F(MakerRefrigerantRulesTest, HidriasHotterSteamTakesAHeavierTubeAndAbove160DegreesNone)
{
    TestUnit unit{6, 0, {CondenserCoil}};
    auto& heater = unit.Find<CBatteriaCondSect>();
    RefrigerantCoilSelection& selection = Switch(heater, coil_maker::Hidria);
    selection.SetFluid(kSteam);
    struct Case {
        int geometry;
        double steam; ///< °C
        int tube;     ///< chosen, from 1
        int taken;
    };
    // 12I: 0.35, 0.4, 0.7 mm; 16I: 0.4, 0.6, 0.75, 1.0 mm
    const Case kCases[] = {
        {coil_geometry::P60, 105, 1, 2}, {coil_geometry::P60, 115, 1, 3},   {coil_geometry::P60, 115, 3, 3},
        {coil_geometry::P60, 130, 2, 4}, {coil_geometry::P3012, 105, 1, 2}, {coil_geometry::P3012, 150, 2, 3},
    };
    for (const Case& test : kCases) {
        // The geometry comes before the tube, because the tube list depends on it: place 2 is 0.7
        // mm on the 12I but 0.75 mm on the 16I.
        heater.TipoBatt = test.geometry;
        selection.OnGeometryChanged();
        // The list counts from 0, whereas the table and TipoTubo count from 1.
        selection.construction.tubes.SelectIndex(test.tube - 1);
        selection.OnConstructionChanged();
        heater.Tlin = test.steam;
        heater.Tlout = 0;
        // The check does more than answer yes or no: it also writes the heavier tube into the
        // coil, and the next line reads it there.
        EXPECT_TRUE(selection.CheckCalcInput()) << test.steam;
        EXPECT_EQ(heater.TipoTubo, test.taken) << test.geometry << " at " << test.steam << " °C";
    }
    heater.Tlin = 165;
    // The message must be announced before the call that raises it.
    messages.Expect(UiText(TextId{47490}));
    EXPECT_FALSE(selection.CheckCalcInput());
}

TEST_F(MakerRefrigerantRulesTest, AKflEvaporatorIsVerifiedAsAHeatPumpsCondenser)
{
    Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET KFL = 1");
    TestUnit unit{6, 0, {DirectExpansionCoil}};
    auto& cooler = unit.Find<CBatteriaEvapSect>();
    const std::optional<VerifiedCoil> check = CheckAsCondenser(cooler, coil_maker::Kfl);
    ASSERT_TRUE(check);
    // The same outdoor air that CheckAsCondenser sets: 0 °C at 80 %.
    const physics::Air in = physics::Air::FromRelHumidity(0, 80);
    // The flow in m³/h becomes kg/s through the standard density, and the enthalpy difference in
    // J/kg becomes kW. The outlet air keeps the inlet's moisture x, since heating adds no water.
    const double airHeat = cooler.PORT / 3600 * physics::AirStream::kStandardDensity *
                           (physics::Air{check->air.temperature, in.x, in.pressure}.Enthalpy() - in.Enthalpy()) / 1000;
    // Capacity is held in kcal/h, so it is divided by kKcalPerKw before the two heats are
    // compared.
    EXPECT_NEAR(airHeat / (check->capacity / kKcalPerKw), 1, 0.01);
    // The vapour enters 35 K above its condensing temperature and leaves as the library's subcooled liquid.
    const physics::RefrigerantSupply supply{.fluid = physics::FindRefrigerant("R410A"),
                                            .change = physics::RefrigerantSupply::Change::Condensing,
                                            .condensing = 40,
                                            .superheat = 35};
    // The flow in kg/h times the heat in J/kg gives kW after both divisions. The supply sets no
    // subcooling, so its default has to agree with the rating.
    EXPECT_NEAR(check->liquidFlow / 3600 * supply.HeatPerKg() / 1000 / (check->capacity / kKcalPerKw), 1, 0.01);
}

TEST_F(MakerRefrigerantRulesTest, ATpsEvaporatorIsVerifiedWithItsCondensingPressure)
{
    TestUnit unit{6, 0, {DirectExpansionCoil}};
    auto& cooler = unit.Find<CBatteriaEvapSect>();
    cooler.PORTATALIQVER = 1000;
    const std::optional<VerifiedCoil> check = CheckAsCondenser(cooler, coil_maker::Tps);
    ASSERT_TRUE(check);
    // The 40 °C come from TLINVER, set in CheckAsCondenser. The tolerance admits 23.89 to 24.49
    // bar.
    EXPECT_NEAR(check->refrigerantPressure, 24.19, 0.3) << "bar: R410A's dew pressure at 40 °C";
}

TEST_F(MakerRefrigerantRulesTest, HcCoilsOffersItsConnectionsWhenTheRowsAreGiven)
{
    TestUnit unit{6, 0, {CondenserCoil}};
    auto& heater = unit.Find<CBatteriaCondSect>();
    RefrigerantCoilSelection& selection = Switch(heater, coil_maker::HcCoils);
    // The fluid decides the material of the connections, so SetFluid has to refill their list: 8
    // sizes for steam, 10 for the refrigerant.
    selection.SetFluid(kSteam);
    EXPECT_EQ(selection.connectionSizes.Count(), 8) << "steel";
    selection.SetFluid(16);
    EXPECT_EQ(selection.connectionSizes.Count(), 10) << "copper";
    EXPECT_EQ(selection.connectionSizes[1].text, "5/8 in");
    // The size is a choice only when the target is the number of rows. The same coil is asked with
    // both targets, so nothing but the target can change the answer.
    heater.TipoPotenza = coil_target::Kilowatt + heater.FirstTargetKind();
    EXPECT_FALSE(selection.OffersConnectionSize());
    heater.TipoPotenza = coil_target::Rows + heater.FirstTargetKind();
    EXPECT_TRUE(selection.OffersConnectionSize());
}
