/*
 * Follows hot and cold water coils from the request through selection and winter verification to
 * the saved and printed unit. A request and its result live in the same section fields, and a coil
 * that is dropped has its Ranghi back at 0. Choices of maker, geometry and construction go through
 * their handlers in that order, since the first two decide which lists the third offers. A
 * verification needs a coil calculated before it, while hints tell the sections about changes in
 * the unit and start the passes that link one coil's outlet air to the next coil's inlet.
 */
#include "core/config.h"
#include "core/database.h"
#include "formats/pages/grid_document.h"
#include "model/wizard/unit_accessories.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/water_coil_selection.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

namespace {

WaterCoilSelection& SelectionOf(CBatteriaSect& coil)
{
    return dynamic_cast<WaterCoilSelection&>(coil.Selection());
}

// The kind decides how the target is read: rows, outlet temperature, kcal/h or kW. Both stay in
// the section, so a later OnCalcola() repeats the same request. The return value tells whether a
// coil was found.
bool Ask(CBatteriaSect& coil, int kind, double target)
{
    coil.TipoPotenza = kind;
    coil.target = target;
    return coil.Selection().OnCalcola();
}

// Gives an empty text when nothing could be printed. Two failed prints would compare as equal, so
// a test that compares sheets should first look for a known figure in one of them.
QString DataSheet(TestUnit& unit)
{
    const auto pages = OfferPrinter(unit.document).PrintUnit();
    return pages ? pages->grid.ToPlainText() : QString();
}

class WaterCoilSelectionTest : public SampleTest {
protected:
    // Declared before the references because they are bound to sections inside it.
    TestUnit unit{6, 0, {HotWaterCoil, ColdWaterCoil}};
    CBatteriaSect& heater = unit.Find<CBatteriaSect>(0);
    CBatteriaSect& cooler = unit.Find<CBatteriaSect>(1);
};

using WaterCoilUnits = SampleTest;

} // namespace

TEST_F(WaterCoilUnits, NewCoilsCalculateAtEverySize)
{
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size, 0, {HotWaterCoil, ColdWaterCoil});
        for (const int n : {0, 1}) {
            CBatteriaSect& coil = unit.Find<CBatteriaSect>(n);
            ASSERT_TRUE(coil.Selection().OnCalcola()) << size << " " << n;
            // The limit guides the choice but is not strict here: up to one and a half times its
            // value is accepted.
            EXPECT_LE(coil.DpLiq, coil.CIRCUITIDPMAX * 1.5) << coil.coilCode.toStdString();
            EXPECT_NEAR(coil.Velgas, 2.5, 0.1);
            // A single zero among the four figures makes the product zero, so one check shows that
            // they have been filled in.
            EXPECT_GT(coil.coilWeight * coil.Superficie * coil.Spessore * coil.liquidVolume, 0);
            EXPECT_FALSE(coil.Collin.isEmpty());
            EXPECT_EQ(coil.Selection().MessageText(), "") << coil.coilCode.toStdString();
        }
    }
}

TEST_F(WaterCoilSelectionTest, TakesTheFewestRowsThatMeetTheRequest)
{
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 5));
    const CoilData five = cooler;
    using namespace coil_target;
    // Each target is taken from the five-row coil. What that coil just reaches must give five rows
    // again, and a little more must give six: an outlet 0.02 K colder, or 0.02 kW above its power,
    // with 860 kcal/h to the kW.
    for (const auto& [kind, target, rows] : {std::tuple{OutletTemperature, five.Tgout, 5},
                                             {OutletTemperature, five.Tgout - 0.02, 6},
                                             {Kcal, five.Potenza, 5},
                                             {Kilowatt, five.Potenza / 860 + 0.02, 6}}) {
        EXPECT_TRUE(Ask(cooler, kind, target));
        EXPECT_EQ(cooler.Ranghi, rows);
        // The calculation must leave the request as it was put and not replace it with what the
        // coil reaches.
        EXPECT_EQ(std::pair(cooler.TipoPotenza, cooler.target), std::pair(kind, target));
    }

    // Without catalogue coils the maker finds the same rows.
    Edit(CDBMacchine(), "DELETE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = 3");
    // For a cooler a target 0.01 K higher is the easier one, so five rows still meet it.
    EXPECT_TRUE(Ask(cooler, OutletTemperature, five.Tgout + 0.01));
    EXPECT_EQ(cooler.Ranghi, 5);
}

TEST_F(WaterCoilSelectionTest, CatalogueCoilBringsItsConstruction)
{
    // Without a WHERE clause the values go into every catalogue row, so the result does not depend
    // on which row is found.
    Edit(CDBMacchine(), "UPDATE [SEZIONE BATTERIA] SET GEOMETRIA = 94, PASSOALETTE = 3, CIRCUITI = 7, SIGLA = 'K4'");
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    EXPECT_EQ(std::tuple(cooler.TipoBatt, cooler.PassoAlette, cooler.NCircuiti), std::tuple(94, 3.0, 7));
    EXPECT_EQ(cooler.coilCode, "K4");
    // The catalogue's seven circuits go into the result only; the request still asks for circuits
    // by a pressure drop of at most 20.
    EXPECT_EQ(std::pair(cooler.TipoCircuiti, cooler.CIRCUITIDPMAX), std::pair(0, 20.0));
}

TEST_F(WaterCoilSelectionTest, ImpossibleRequestGivesOneMessageAndNoPrice)
{
    // The heater is calculated first, so that the cooler alone can be the reason for the missing
    // price.
    ASSERT_TRUE(heater.Selection().OnCalcola());
    EXPECT_FALSE(Ask(cooler, coil_target::Kilowatt, 900));
    EXPECT_EQ(cooler.GetMessageId(), TextId{30315});
    EXPECT_LE(unit.offer.GetPrice(), Money());
    messages.Take();

    const CoilData sound = cooler;
    for (const auto& [field, value, fragment] : {std::tuple{&CoilData::Tlout, 5.0, "temperature del fluido"},
                                                 {&CoilData::Tgin, 5.0, "temperature dell'aria"},
                                                 {&CoilData::Tgin, 60.0, "60 °C"},
                                                 {&CoilData::PORT, 0.0, "portata"},
                                                 {&CoilData::CIRCUITIDPMAX, 0.0, "circuiti"}}) {
        // Restores only the data part of the section. Without it the spoilt fields would pile up
        // from case to case, and an earlier fault could give its message in place of the expected
        // one.
        static_cast<CoilData&>(cooler) = sound;
        cooler.*field = value;
        messages.Expect(fragment);
        EXPECT_FALSE(Ask(cooler, coil_target::Rows, 2)) << fragment;
    }

    SetConfigValue("MAXTEMPOUT", 30);
    messages.Expect("30");
    EXPECT_FALSE(Ask(heater, coil_target::Rows, 6));
}

TEST_F(WaterCoilSelectionTest, WetFastCoilNeedsASeparator)
{
    SetConfigValue("MAXVELSEPARATORE", 3);
    // Air flow in m³/h at 1 m/s through the face, whose sides are in mm: 1000 x 500 mm is 0.5 m²,
    // hence 1800 m³/h.
    const double flowAtOne = cooler.BASE * cooler.ALT / 1e6 * 3600;
    // Lies above the fastest case of 3.2 m/s, so that the unit's own air speed limit does not
    // interfere with the separator messages.
    unit.offer.unit.MAXVELAIR = 4;
    cooler.SetSeparator(0);
    for (const auto& [velocity, message, chosen] :
         {std::tuple{2.4, 0, true}, {2.8, 102750, true}, {3.2, 102755, false}}) {
        cooler.PORT = velocity * flowAtOne;
        EXPECT_EQ(Ask(cooler, coil_target::Rows, 6), chosen);
        EXPECT_EQ(cooler.GetMessageId(), TextId{message});
    }

    // Two coils share the air.
    cooler.NBatt = 2;
    // The flow is still that of 3.2 m/s through one coil. Shared by two it is 1.6 m/s, below the
    // 2.4 that passed without a message.
    SelectionOf(cooler).OnSeparatorChanged();
    SelectionOf(cooler).ControllaSeparatore();
    EXPECT_EQ(cooler.GetMessageId(), TextId{});
}

TEST_F(WaterCoilSelectionTest, FastAirAndAirTooWarmForTheCasingAreSaid)
{
    unit.offer.unit.MAXVELAIR = 2;
    // The setting silences the message only: in both cases the coil is calculated and its air is
    // faster than the limit of 2.
    for (const auto& [warningOff, message] : {std::pair{0, 700140}, {1, 0}}) {
        SetConfigValue("AVVISOBATTERIA", warningOff);
        ASSERT_TRUE(Ask(heater, coil_target::Rows, 1));
        EXPECT_GT(heater.Velgas, 2);
        EXPECT_EQ(heater.GetMessageId(), TextId{message});
    }

    // Reopened, a coil that blows air too warm for the casing is dropped, after a word.
    ASSERT_TRUE(Ask(heater, coil_target::OutletTemperature, 40));
    // Set one degree below what the coil already reaches, so the coil is sound when calculated and
    // becomes too warm only when the hint makes the selection look again.
    SetConfigValue("MAXTEMPWARNING", heater.Tgout - 1);
    messages.Expect(UiText(TextId{30121}));
    heater.Selection().OnUpdate(Hint::Recalculated);
    EXPECT_EQ(heater.Ranghi, 0);
}

TEST_F(WaterCoilSelectionTest, HeavyFinIsOfTheSameMaterialWhereThereIsOne)
{
    struct Case {
        int geometry, tube, fin, pitch, expected;
    };
    // Apart from the geometry the numbers are list positions, not sizes. In the first two cases
    // only the pitch differs: at position 4 the fin stays at 0, at position 5 it moves to 4. The
    // fourth case gets there at the narrowest position through its tube and fin.
    for (const Case c : {Case{1, 0, 0, 4, 0},
                         {1, 0, 0, 5, 4},
                         {1, 0, 2, 4, 4},
                         {1, 3, 3, 0, 4},
                         {2, 3, 0, 0, 0},
                         {2, 0, 1, 4, 4},
                         {2, 0, 2, 4, 5},
                         {2, 0, 3, 5, 6},
                         {94, 5, 1, 0, 5}}) {
        // Built anew for each case because the rule changes the selection in the lists it is
        // applied to.
        CoilConstruction lists = CoilConstruction::Of(coil_maker::Dbm, c.geometry);
        lists.tubes.SelectIndex(c.tube);
        lists.fins.SelectIndex(c.fin);
        lists.pitches.SelectIndex(c.pitch);
        lists.ApplyDbmFinRule(c.geometry);
        EXPECT_EQ(lists.fins.SelectedIndex(), c.expected) << c.geometry << " " << c.tube << " " << c.fin;
    }
}

TEST_F(WaterCoilSelectionTest, HidriasHotWaterAbove100DegreesTakesAHeavierTube)
{
    WaterCoilSelection& selection = SelectionOf(heater);
    heater.COSTRUTTORE = coil_maker::Hidria;
    selection.OnSelchangeCostruttore();
    heater.TipoBatt = coil_geometry::P60;
    selection.OnGeometryChanged();
    selection.construction.tubes.SelectIndex(0); // 0.4 mm
    selection.OnConstructionChanged();
    heater.Tlin = 115;
    heater.Tlout = 95;
    // More than a check: when the water is hotter than the chosen tube allows, it puts a heavier
    // tube into the section and still succeeds. At 165 degrees it refuses instead.
    ASSERT_TRUE(selection.ControllaDati());
    EXPECT_EQ(heater.TipoTubo, 3) << "0.75 mm, the first above 0.6 mm";
    heater.Tlin = 165;
    messages.Expect(UiText(TextId{47490}));
    EXPECT_FALSE(selection.ControllaDati());
}

TEST_F(WaterCoilSelectionTest, HidriaAndFacoKeepFinAndPitchTogetherAsForTheirRefrigerantCoils)
{
    // Maker and geometry come first because they determine the lists, and a position chosen
    // earlier would belong to other lists. Fin and pitch are both set before the rule runs, as it
    // judges them together and may change either.
    const auto after = [](CBatteriaSect& coil, int maker, int geometry, int fin, double pitch) {
        WaterCoilSelection& selection = SelectionOf(coil);
        coil.COSTRUTTORE = maker;
        selection.OnSelchangeCostruttore();
        coil.TipoBatt = geometry;
        selection.OnGeometryChanged();
        selection.construction.fins.SelectIndex(fin);
        selection.construction.pitches.SelectNumber(pitch);
        selection.OnConstructionChanged();
        return std::pair(selection.construction.fins.GetSelectedText(), coil.PassoAlette);
    };
    using coil_geometry::P3012, coil_geometry::G3;
    // 12I: 0.10 Al, 0.11 Cu, 0.11 coated, 0.18 Al, 0.18 Cu
    const ChoiceList hidria = CoilConstruction::Of(coil_maker::Hidria, P3012).fins;
    EXPECT_EQ(after(heater, coil_maker::Hidria, P3012, 3, 1.8).first, hidria[0].text) << "thin on a narrow pitch";
    // The coated 0.11 fin gives way to plain 0.18 aluminium, as the list has no thicker coated
    // one.
    EXPECT_EQ(after(heater, coil_maker::Hidria, P3012, 2, 4.0).first, hidria[3].text) << "thick on a wide pitch";
    // The same request as for the heater on the next line; only the duty differs, and only the
    // cooler is widened from 1.6 to 2.0.
    EXPECT_EQ(after(cooler, coil_maker::Faco, G3, 0, 1.6).second, 2.0) << "no narrower gap where condensate forms";
    EXPECT_EQ(after(heater, coil_maker::Faco, G3, 0, 1.6).second, 1.6);
    EXPECT_EQ(after(heater, coil_maker::Faco, P3012, 0, 6.0).second, 5.0) << "the small geometry's widest";
}

TEST_F(WaterCoilSelectionTest, BestCoilIsTheCheapestOfThreeGeometries)
{
    // Sorted by price, so the first entry names the geometry the automatic choice has to find.
    std::map<double, int> byPrice;
    for (const int geometry : {1, 2, 94}) {
        heater.TipoBatt = geometry;
        SelectionOf(heater).OnGeometryChanged();
        heater.TipoPotenza = coil_target::Rows;
        heater.target = 1;
        const CoilCoefficients none;
        // Asks the built-in calculation directly. value() throws if a geometry gives no coil, so a
        // missing price cannot pass unnoticed.
        byPrice[BuiltInCoil(heater, none).Design().value()[dbm::out::Price]] = geometry;
    }
    // The request for one row is left over from the loop, so the automatic choice compares the
    // same coils. The section holds geometry 94 at this point, the last one tried.
    heater.AUTOCOIL = 1;
    SelectionOf(heater).OnAutoCoilChanged();
    EXPECT_TRUE(heater.IsInitialized());
    EXPECT_EQ(heater.TipoBatt, byPrice.begin()->second);
}

TEST_F(WaterCoilSelectionTest, FromThePerformanceTableTheSixthTubeTakesTheSecondFrameExceptOnTheSmallGeometry)
{
    unit.offer.m_accessori[unit_option::kChangeOverCoil].value = 1;
    WaterCoilSelection& selection = SelectionOf(cooler);
    for (const auto& [shape, frame] : {std::pair<int, int>{dbm::geometry::P60, 2}, {dbm::geometry::P3012, 0}}) {
        cooler.TipoBatt = shape;
        selection.OnGeometryChanged();
        cooler.TELAIO = 0;
        ASSERT_GT(selection.construction.tubes.Count(), 5);
        // The sixth entry, which the section stores as TipoTubo 6, one more than its position.
        selection.construction.tubes.SelectIndex(5);
        selection.OnConstructionChanged();
        ASSERT_EQ(std::pair(cooler.TipoBatt, cooler.TipoTubo), std::pair(shape, 6));
        // Cleared again after the handlers, so that a frame found below can only have been set by
        // the calculation.
        cooler.TELAIO = 0;
        EXPECT_TRUE(Ask(cooler, coil_target::Rows, 4)) << shape;
        EXPECT_EQ(cooler.TELAIO, frame) << shape;
    }
}

TEST_F(WaterCoilSelectionTest, HighCoilIsSplitOrCutForTheTable)
{
    const CoilCoefficients none;
    constexpr int kAbsent = -1; // what a missing setting reads
    cooler.ALT = 1500;
    // A positive limit splits a higher coil and a negative one cuts it: 1500 becomes two coils of
    // 750 at 1200, but one coil of 1200 at -1200. A limit equal to the height changes nothing, and
    // -1 must be read as no limit, not as a cut to 1 mm.
    for (const auto& [limit, height, coils] :
         {std::tuple{1200, 750, 2}, {-1200, 1200, 1}, {1500, 1500, 1}, {kAbsent, 1500, 1}}) {
        SetConfigValue("MAXHALETTATO", limit);
        const dbm::Input input = BuiltInCoil(cooler, none).PreparaDatiTabella();
        EXPECT_EQ(input[dbm::table::FinnedHeight], height);
        // Only a split shares the air; a coil that is cut takes the whole flow.
        EXPECT_NEAR(input[dbm::table::AirFlow], cooler.PORT / coils, 1);
        EXPECT_EQ(cooler.NBatt, coils);
    }
}

TEST_F(WaterCoilUnits, EachCoilTakesTheAirOfTheOneBefore)
{
    TestUnit unit(6, 0, {HotWaterCoil, HotWaterCoil, ColdWaterCoil, HotWaterCoil});
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    unit.offer.air.winterInlet = {-5, 80};
    unit.offer.air.summerInlet = {32, 50};
    // Has to be called in the order of the air's path, because each inlet is read from a coil that
    // is already calculated. The inlet is fetched before Ask, or the coil would be calculated with
    // its old one.
    const auto calculate = [&](int n, int rows) -> CBatteriaSect& {
        CBatteriaSect& coil = unit.Find<CBatteriaSect>(n);
        coil.target = rows;
        SelectionOf(coil).OnInletFromUnit();
        EXPECT_TRUE(Ask(coil, coil_target::Rows, rows));
        return coil;
    };
    const double preheated = calculate(0, 1).Tgout;
    EXPECT_EQ(calculate(1, 1).Tgin, preheated);
    const CBatteriaSect& cooler = calculate(2, 6);
    const CBatteriaSect& reheater = calculate(3, 1);
    EXPECT_EQ(std::pair(reheater.Tgin, reheater.Umgin), std::pair(cooler.Tgout, cooler.Umgout));
}

TEST_F(WaterCoilUnits, AnOpenedUnitKeepsTheCoolersWaterForTheSummerAndTheHeatersForTheWinter)
{
    // Both orders are tried so that the conditions are shown to follow a coil's duty and not its
    // place in the unit.
    for (const auto& order : {std::vector{ColdWaterCoil, HotWaterCoil}, {HotWaterCoil, ColdWaterCoil}}) {
        SCOPED_TRACE(Code(order.front()));
        TestUnit unit(6, 0, {order.front(), order.back()});
        for (CBatteriaSect* coil : {&unit.Find<CBatteriaSect>(0), &unit.Find<CBatteriaSect>(1)}) {
            const bool cooling = coil->IsCooling();
            std::tie(coil->Tgin, coil->Umgin, coil->Tlin, coil->Tlout) =
                cooling ? std::tuple(28.0, 55.0, 7.0, 12.0) : std::tuple(-5.0, 80.0, 60.0, 40.0);
            ASSERT_TRUE(Ask(*coil, coil_target::OutletTemperature, cooling ? 14 : 22));
        }
        unit.SaveAndReopen();
        // The test writes only to the coils, so these conditions must have been gathered from
        // them: 28 degrees with water 7/12 for the summer, -5 with 60/40 for the winter.
        const auto& [summer, winter] = unit.offer.air.CondizioniBatterie;
        EXPECT_EQ(std::tuple(summer.air.temperature, summer.liquidIn, summer.liquidOut), std::tuple(28, 7, 12));
        EXPECT_EQ(std::tuple(winter.air.temperature, winter.liquidIn, winter.liquidOut), std::tuple(-5, 60, 40));
    }
}

TEST_F(WaterCoilSelectionTest, ATestRunAsksEachCoilForItsUsualOutlet)
{
    using enum Hint;
    // The usual outlet depends on the inlet as well as the duty: from -30 a heater is asked only
    // for -15, from -25 for the full 25.
    for (const auto& [coil, inlet, target] :
         {std::tuple{&heater, -30.0, -15.0}, {&heater, -25.0, 25.0}, {&cooler, 32.0, 17.0}}) {
        coil->Tgin = inlet;
        coil->TipoPotenza = coil_target::Rows;
        coil->target = 2;
        // The hint object beside RecalculateAll is what marks a test run and replaces the request
        // for two rows. The bare hint further down keeps the request.
        coil->Selection().OnUpdate({RecalculateAll, RecalculateHint{}});
        EXPECT_EQ(std::pair(coil->TipoPotenza, coil->target), std::pair(coil_target::OutletTemperature, target));
        EXPECT_TRUE(coil->IsInitialized()) << inlet;
        // The sides are swapped for a cooler, so one check says that a heater reaches at least its
        // target and a cooler at most.
        EXPECT_GE(coil->IsCooling() ? target : coil->Tgout, coil->IsCooling() ? coil->Tgout : target) << inlet;
    }

    // Outside a test run the coil is only calculated again, for what it was asked.
    cooler.TipoPotenza = coil_target::Rows;
    cooler.target = 3;
    // Cleared so that the three rows below can only come from a new calculation.
    cooler.Ranghi = 0;
    cooler.Selection().OnUpdate(RecalculateAll);
    EXPECT_EQ(std::pair(cooler.TipoPotenza, cooler.Ranghi), std::pair(coil_target::Rows, 3));
}

TEST_F(WaterCoilSelectionTest, ChangedRoomDropsACoilOfFixedOverallSize)
{
    SetConfigValue("FUORITUTTOBATTERIA", 1);
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    // Ranghi is set by hand to stand for an existing coil. The first hint shows the selection the
    // state before the change, and Ranghi is set again in case that hint altered it. What remains
    // after the second hint tells whether the change cost the coil its rows.
    const auto dropped = [&](auto&& change) {
        cooler.Ranghi = 4;
        cooler.Selection().OnUpdate(Hint::Recalculated);
        cooler.Ranghi = 4;
        change();
        cooler.Selection().OnUpdate(Hint::DimensionsChanged);
        return cooler.Ranghi == 0;
    };
    // Changing nothing must keep the coil, which proves that the hint alone does not drop it.
    EXPECT_FALSE(dropped([] {}));
    EXPECT_TRUE(dropped([&] { cooler.DIMFT = !cooler.DIMFT; }));
    cooler.DIMFT = 1;
    unit.offer.build.coilWidth = cooler.BASE;
    unit.offer.build.coilHeight = cooler.ALT;
    EXPECT_FALSE(dropped([] {}));
    EXPECT_TRUE(dropped([&] { unit.offer.build.coilWidth += 100; }));
    // Put back so that the fixed measures on the next line are the only difference.
    unit.offer.build.coilWidth = cooler.BASE;
    EXPECT_TRUE(dropped([&] { unit.offer.unit.MISUREFISSATE = true, unit.offer.unit.DIMNOSTD = 1; }));

    // A maker that cannot fix the overall size gives it up.
    unit.offer.unit.MISUREFISSATE = false;
    cooler.COSTRUTTORE = coil_maker::RoenEst;
    // Called just for the hints it sends; the result of interest is the cleared DIMFT.
    dropped([] {});
    EXPECT_EQ(cooler.DIMFT, 0);
}

TEST_F(WaterCoilSelectionTest, CoilsThatAnOptionBringsTakeTheUnitsConditions)
{
    auto& kept = unit.offer.air.CondizioniBatterie;
    kept.summer = {{30, 55}, 8, 13};
    kept.winter = {{-8, 90}, 60, 50};
    const auto firstPass = [&](CBatteriaSect& coil, int option) {
        // Names the option that brought the coil, which makes it take the unit's conditions on the
        // hint. A cooler gets the summer for its design and the winter for its verification, a
        // heater the winter for its design.
        coil.IDACCHRH = option;
        coil.Selection().OnUpdate(Hint::SizeChanged);
        return std::tuple(coil.Tgin, coil.Umgin, coil.Tlin, coil.Tlout);
    };
    EXPECT_EQ(firstPass(cooler, 29), std::tuple(30, 55, 8, 13));
    EXPECT_EQ(std::tuple(cooler.TGINVER, cooler.UMGINVER, cooler.TLINVER, cooler.TLOUTVER), std::tuple(-8, 90, 60, 50));
    EXPECT_EQ(firstPass(heater, 40), std::tuple(-8, 90, 60, 50));
}

TEST_F(WaterCoilUnits, ReheatPassesCalculateTheCoolerAndCheckTheReheater)
{
    TestUnit unit(6, 0, {ColdWaterCoil, HotWaterCoil});
    auto& cooler = unit.Find<CBatteriaSect>(0);
    auto& reheater = unit.Find<CBatteriaSect>(1);
    UnitRow& settings = unit.offer.unit;
    settings.CALCOLATRATTAMENTI = settings.CALCOLOPOST = settings.VERIFICAPOST = true;
    unit.offer.air.summerInlet = {32, 50};
    unit.offer.air.winterInlet = {-5, 80};
    cooler.TipoPotenza = coil_target::OutletTemperature;
    cooler.target = 14;
    reheater.TipoPotenza = coil_target::Rows;
    reheater.target = 1;
    ASSERT_TRUE(reheater.Selection().OnCalcola());
    ASSERT_TRUE(reheater.reheater);
    // Copied before the passes, to show that the summer check writes to the verification fields
    // and leaves the design as it was.
    const auto design = std::tuple(reheater.Tgin, reheater.Umgin, reheater.Tgout, reheater.Potenza);

    // Summer: the cooler is calculated, and the re-heater is checked with the cooler's air. The check leaves the
    // re-heater's own inlet with its result, which is what a unit that is opened calculates again.
    unit.offer.SendHint(Hint::SizeChanged);
    EXPECT_EQ(std::tuple(reheater.Tgin, reheater.Umgin, reheater.Tgout, reheater.Potenza), design);
    ASSERT_TRUE(cooler.IsInitialized());
    EXPECT_EQ(std::pair(cooler.Tgin, cooler.Umgin), std::pair(32.0, 50.0));
    EXPECT_EQ(reheater.VERIFICA, 1);
    EXPECT_EQ(std::pair(reheater.TGINVER, reheater.UMGINVER), std::pair(cooler.Tgout, cooler.Umgout));
    EXPECT_EQ(unit.offer.air.reheat.temperature, reheater.TGOUTVER);
    // Density times specific heat in kcal/kg K: 1000 m³/h take about 290.5 kcal/h for each kelvin.
    const double kcalPerKelvin = reheater.PORT * 1.204 * 0.2413;
    EXPECT_NEAR(reheater.POTENZAVER / (kcalPerKelvin * (reheater.TGOUTVER - reheater.TGINVER)), 1, 0.03);

    // Winter: the re-heater heats the outdoor air; a cooler is checked only when the unit asks for it.
    unit.offer.SendHint(Hint::SecondReheatPass);
    EXPECT_EQ(reheater.Tgin, -5);
    EXPECT_TRUE(reheater.IsInitialized());
    EXPECT_EQ(unit.offer.air.secondReheat.temperature, reheater.Tgout);
    EXPECT_EQ(cooler.VERIFICA, 0);

    // A change-over coil, warm water in winter, is throttled until it no longer overshoots the unit's target.
    settings.CALCOLOPOST2 = true;
    settings.TEMPPOST2 = 15;
    // The cooler takes its air from the summer inlet, so the cold winter air is entered there for
    // this check.
    unit.offer.air.summerInlet = {-5, 80};
    cooler.Tlin = cooler.TLINVER = 45;
    cooler.Tlout = 40;
    unit.offer.SendHint(Hint::SecondReheatPass);
    EXPECT_EQ(cooler.VERIFICA, 1);
    EXPECT_EQ(std::pair(cooler.TGINVER, cooler.TLINVER), std::pair(-5.0, 45.0));
    // The lower bound shows that the water is throttled to just about the target of 15 and not
    // simply shut off.
    EXPECT_GT(cooler.TGOUTVER, 13);
    EXPECT_LE(cooler.TGOUTVER, 15.05);
}

TEST_F(WaterCoilSelectionTest, VerificationJudgesTheChosenCoil)
{
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    CoilVerification& verification = SelectionOf(cooler).verification;
    EXPECT_FALSE(SelectionOf(heater).verification.HasPage());
    // At 0 the verification aims at the value in TEMPUSCITAFREDDAVER; at 1 it looks for the most
    // the coil can give.
    cooler.RESAMAX = 0;
    SetConfigValue("RESAMASSIMA", 2);

    cooler.TEMPUSCITAFREDDAVER = 20;
    verification.OnCalcola();
    EXPECT_EQ(cooler.VERIFICA, 1);
    // The 25 K are the rise from the winter inlet of -5 to the 20 asked for.
    const double kcal = cooler.PORT * 1.204 * 0.2413 * 25;
    EXPECT_NEAR(cooler.POTENZAVER / kcal, 1, 0.005);
    EXPECT_NEAR(cooler.TLOUTVER, 45 - kcal / cooler.PortataLiq, 0.05);
    const double liquidOut = cooler.TLOUTVER;
    // A second run must give the same outlet, so the result may not feed back into the input.
    verification.OnCalcola();
    EXPECT_EQ(cooler.TLOUTVER, liquidOut);

    cooler.TIPOPOTENZAVER = coil_target::Kilowatt;
    // The kind now makes this field a power in kW. It is the same duty as before, so the air has
    // to arrive at 20 again.
    cooler.TEMPUSCITAFREDDAVER = kcal / 860;
    verification.OnInputChanged();
    EXPECT_NEAR(cooler.TGOUTVER, 20, 0.1);

    // One kelvin on the water takes more than the design flow; 500 kW are out of reach.
    cooler.liquidInputKind = 0;
    // With liquidInputKind at 0, PORTATALIQVER is the water's outlet temperature. From 45 degrees,
    // 20 kW (17200 kcal/h) need about 1720 dm³/h down to 35 but 17200 down to 44.
    for (const auto& [outlet, kw, verified] : {std::tuple{35, 20, 1}, {44, 20, 0}, {35, 500, 0}}) {
        cooler.PORTATALIQVER = outlet;
        cooler.TEMPUSCITAFREDDAVER = kw;
        verification.OnCalcola();
        EXPECT_EQ(cooler.VERIFICA, verified);
        EXPECT_TRUE(verified || !verification.MessageText().isEmpty());
    }

    // Water no warmer than the air heats nothing: no figure of an earlier check is left standing.
    const double designWater = cooler.TLINVER;
    cooler.TLINVER = cooler.TGINVER;
    verification.OnCalcola();
    EXPECT_EQ(std::tuple(cooler.VERIFICA, cooler.POTENZAVER, cooler.TGOUTVER), std::tuple(0, 0.0, 0.0));
    // Restored because the checks below need water that can heat.
    cooler.TLINVER = designWater;

    cooler.RESAMAX = 1;
    // At full output the temperature reached is written back as the one asked for.
    verification.OnResaMassima();
    EXPECT_EQ(cooler.TEMPUSCITAFREDDAVER, cooler.TGOUTVER);

    // A unit that reads the table, but has the look-up switched off, verifies nothing.
    unit.offer.m_accessori[4].value = 1;
    // Set beforehand to show that a check without a result leaves the number of coils alone.
    cooler.NBatt = 2;
    verification.OnCalcola();
    EXPECT_EQ(std::tuple(cooler.VERIFICA, cooler.POTENZAVER, cooler.NBatt), std::tuple(0, 0.0, 2));
}

// A unit whose coils give the extended result (its option 3, which confirming the wizard sets) still counts each
// coil's own air drop: more rows, more drop, and the wet one where the coil condenses.
TEST_F(WaterCoilSelectionTest, ExtendedResultKeepsEachCoilsDropAndTakesTheLiquidsMass)
{
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    // The same request is calculated again with the option set, so differences from this copy come
    // from the option alone.
    const CoilData brief = cooler;
    unit.offer.m_accessori[unit_option::kWaterReheater].value = 1;
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    EXPECT_EQ(cooler.DpAir, brief.DpAir);
    EXPECT_GT(cooler.DpAir, 1.1 * cooler.dryDpAir) << "wet fins";
    EXPECT_EQ(std::tuple(cooler.coilCode, cooler.coilWeight, cooler.Spessore, cooler.Collin, cooler.Superficie),
              std::tuple(brief.coilCode, brief.coilWeight, brief.Spessore, brief.Collin, brief.Superficie));
    EXPECT_NEAR(cooler.PORTATALIQKG / cooler.PortataLiq, 1, 0.01) << "water, kg/h for dm³/h";
    EXPECT_GT(cooler.COILLENTOT, cooler.BASEBATT);
    EXPECT_GT(cooler.ALTFUORITUTTO, cooler.ALTBATT);

    // The winter check finds the water's outlet from its mass flow, ~1 kcal/kg K.
    cooler.RESAMAX = 0;
    cooler.TEMPUSCITAFREDDAVER = 20;
    SelectionOf(cooler).verification.OnCalcola();
    ASSERT_EQ(cooler.VERIFICA, 1);
    const double waterAt40 = 0.992; // kg/dm³
    // The flow is in dm³/h, and the density turns it into kg/h: 1000 dm³/h are 992 kg/h, which
    // give up 992 kcal/h for each kelvin.
    EXPECT_NEAR(cooler.TLOUTVER, cooler.TLINVER - cooler.POTENZAVER / (cooler.PORTATALIQVER * waterAt40), 0.03);
    EXPECT_GT(cooler.verification.airPressureDrop, 0.8 * cooler.dryDpAir) << "dry in winter, and colder";
    EXPECT_LT(cooler.verification.airPressureDrop, cooler.dryDpAir);

    ASSERT_TRUE(Ask(heater, coil_target::Rows, 1));
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 8));
    // Eight rows against one must cost clearly more even when dry, which would fail if both coils
    // were given one common drop.
    EXPECT_GT(cooler.dryDpAir, 4 * heater.DpAir);
    EXPECT_EQ(cooler.GetPressureDrop(), cooler.DpAir);
}

TEST_F(WaterCoilSelectionTest, ReopenedUnitHasTheSameCoilsPriceAndPages)
{
    ASSERT_TRUE(Ask(heater, coil_target::Kilowatt, 25));
    // Geometry, fin and separator are chosen explicitly, so that the reopened unit has to bring
    // them back from what was saved.
    cooler.TipoBatt = coil_geometry::P40;
    cooler.TipoAletta = 2;
    cooler.SetSeparator(1);
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    SelectionOf(cooler).verification.OnCalcola();
    ASSERT_EQ(cooler.VERIFICA, 1);
    cooler.STAMPAVERIFICA = 1;
    const QStringList codes{heater.coilCode, cooler.coilCode};
    // Cuts the point and the decimal, so 23.4 is searched for as 23 and the check does not depend
    // on how the page writes decimals.
    const QString winterCapacity = QString::number(cooler.POTENZAVER / 860, 'f', 1).chopped(2);
    unit.editor.RicomponiModuli();
    unit.Save();
    const Money price = unit.offer.GetPrice();
    ASSERT_GT(price, Money());
    // Taken before the reopening, with the verification marked for printing, so the later
    // comparison also covers the winter figures.
    const QString sheet = DataSheet(unit);
    EXPECT_TRUE(sheet.contains(winterCapacity));

    unit.SaveAndReopen();
    EXPECT_EQ(unit.Find<CBatteriaSect>(0).target, 25);
    EXPECT_EQ(QStringList({unit.Find<CBatteriaSect>(0).coilCode, unit.Find<CBatteriaSect>(1).coilCode}), codes);
    EXPECT_EQ(unit.offer.GetPrice(), price);
    EXPECT_EQ(DataSheet(unit), sheet);
}
