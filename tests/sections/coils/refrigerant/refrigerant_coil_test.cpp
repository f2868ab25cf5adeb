/*
 * Calculates condenser and evaporator coils through their selections and judges the results by
 * physics: the capacity must match the heat that the air gains or loses. A test writes the request
 * into the section's fields, runs the handler that belongs to a changed maker, fluid, geometry or
 * pressure, and then calls OnCalcola(), which writes the results into the same section. Price and
 * data sheet are read from there, so they show whether a failure or a reopened unit has left the
 * right data. The fixture's tests share the layout of one unit with a condenser and an evaporator,
 * and change the catalogue and settings before calculating.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/profile.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "output/printing/offer_printer.h"
#include "physics/refrigerant_coil.h"
#include "sections/coils/refrigerant/air_heat.h"
#include "sections/coils/refrigerant_errors.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/tps_coil.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;
using coil_target::Kilowatt;
using coil_target::OutletTemperature;

namespace {

constexpr int kR410A = 16;

RefrigerantCoilSelection& SelectionOf(RefrigerantCoilSect& coil)
{
    // The cast to a reference throws std::bad_cast if the section has another kind of selection,
    // so no null check is needed.
    return dynamic_cast<RefrigerantCoilSelection&>(coil.Selection());
}

// Sets the request and calculates in one step; false means that no coil was found or the input was
// refused.
bool Ask(RefrigerantCoilSect& coil, int kind, double target)
{
    // The field of these sections is one above the coil_target number. Callers pass the plain
    // number, which is also what TargetKind() gives back.
    coil.TipoPotenza = kind + 1;
    coil.target = target;
    return coil.Selection().OnCalcola();
}

/// The capacity over what the air has gained or lost.
double HeatBalance(const RefrigerantCoilSect& coil)
{
    // Potenza is in kcal/h and 860 kcal/h make 1 kW: 34 400 / 860 = 40 kW. A ratio of 1 is a
    // perfect balance.
    return coil.Potenza / 860 / AirHeat(coil);
}

class RefrigerantCoilTest : public SampleTest {
protected:
    // Replaces the evaporators of every unit size, as the deletion names no machine. Each row is
    // an SQL tuple of machine, section type, number of rows and code; an empty string leaves the
    // catalogue without evaporators.
    void ListEvaporators(const QString& rows)
    {
        Edit(CDBMacchine(), "DELETE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = 1");
        if (!rows.isEmpty())
            Edit(CDBMacchine(), "INSERT INTO [SEZIONE BATTERIA] (IDMACCHINA, SECTTYPE, RANGHI, SIGLA) VALUES " + rows);
    }

    // The handler moves the coil to the maker's own lists and calculates it at once, so the caller
    // needs no OnCalcola() of its own.
    void UseTps(RefrigerantCoilSect& coil)
    {
        WriteProfileInt("Options", "USOINTERNO", 11);
        coil.COSTRUTTORE = coil_maker::Tps;
        SelectionOf(coil).OnSelchangeCostruttore();
    }

    // The modules are put together again before the price is asked. With a coil that failed, the
    // result must not be above zero.
    Money Price()
    {
        unit.editor.RicomponiModuli();
        return unit.offer.GetPrice();
    }

    // Keeps the pages as a PDF among the test's artifacts and returns their text for comparison.
    // The text is empty if nothing could be printed.
    QString DataSheet(const QString& name)
    {
        const auto pages = OfferPrinter(unit.document).PrintUnit();
        if (pages)
            WritePdf(*pages, ArtifactPath(name + ".pdf"), name);
        return pages ? pages->grid.ToPlainText() : QString();
    }

    // Must be declared before the two references, which are bound to its sections during
    // construction. After SaveAndReopen() the tests look the sections up with Find() again.
    TestUnit unit{6, 0, {CondenserCoil, DirectExpansionCoil}};
    CBatteriaCondSect& heater = unit.Find<CBatteriaCondSect>();
    CBatteriaEvapSect& cooler = unit.Find<CBatteriaEvapSect>();
};

using RefrigerantCoilUnits = SampleTest;

} // namespace

TEST_F(RefrigerantCoilUnits, NewCoilsCalculateAndBalanceAtEverySize)
{
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size, 0, {CondenserCoil, DirectExpansionCoil});
        for (const int n : {0, 1}) {
            RefrigerantCoilSect& coil = unit.Find<RefrigerantCoilSect>(n);
            ASSERT_TRUE(coil.Selection().OnCalcola()) << size << coil.Selection().MessageText().toStdString();
            EXPECT_NEAR(HeatBalance(coil), 1, 0.01);
            // One zero among weight, header diameter and length makes the product zero, so this
            // checks that all three are filled.
            EXPECT_GT(coil.coilWeight * coil.GetDiametroCollettore(false) * coil.GetLength(), 0);
            EXPECT_EQ(coil.Selection().MessageText(), "") << size;
        }
    }
}

TEST_F(RefrigerantCoilTest, WarmerEvaporationGivesLessAndFrostWidensThePitch)
{
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    // A copy of the data, because the next calculation overwrites the section itself.
    const CoilData colder = cooler;
    EXPECT_NEAR(cooler.PresEvap, 9.9, 0.1);
    // Tlin is the evaporating temperature here. The rows stay at 4, so the smaller difference to
    // the air is what lowers capacity and condensate.
    cooler.Tlin += 3;
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    EXPECT_LT(cooler.Potenza, 0.93 * colder.Potenza);
    EXPECT_LT(cooler.Condensa, 0.9 * colder.Condensa);

    // Evaporating below 0 °C lets frost grow on the fins, and the calculation itself must widen
    // the pitch to 3.
    cooler.Tlin = -2;
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 2));
    EXPECT_EQ(cooler.PassoAlette, 3);
}

TEST_F(RefrigerantCoilTest, ANewCondenserIsHeatingSteamAndAChangeOfFluidTakesThatFluidsTemperature)
{
    ASSERT_TRUE(heater.IsSteam());
    ASSERT_TRUE(Ask(heater, OutletTemperature, 30));
    EXPECT_EQ(heater.Tlin, 120);
    EXPECT_NEAR(heater.Tlout, 1.99, 0.01) << "bar absolute, about 1 bar gauge";

    // The page's title field names a steam coil as such.
    constexpr int kKindField = 332;
    EXPECT_EQ(heater.GetReportField(kKindField), PrintText(TextId{10210}));
    SelectionOf(heater).SetFluid(kR410A);
    EXPECT_EQ(heater.Tlin, 45);
    EXPECT_TRUE(heater.Selection().OnCalcola());
    EXPECT_EQ(heater.GetReportField(kKindField), PrintText(TextId{10213}));
    SelectionOf(heater).SetFluid(kSteam);
    EXPECT_EQ(heater.Tlin, 120) << "not steam at the refrigerant's 45 °C";
    EXPECT_TRUE(heater.Selection().OnCalcola());

    // For steam Tlout holds the absolute pressure. The handler marks it as the entered value;
    // without that call the temperature would stay the input and the 0.5 would be replaced.
    heater.Tlout = 0.5;
    SelectionOf(heater).OnPressureChanged();
    messages.Expect(UiText(TextId{47516}));
    EXPECT_FALSE(heater.Selection().OnCalcola());
}

TEST_F(RefrigerantCoilTest, SteamFollowsWhicheverOfTemperatureAndPressureWasEnteredLast)
{
    RefrigerantCoilSelection& selection = SelectionOf(heater);
    // The second round shows that the rounded 1.99 bar of the first is not read back as an input,
    // which would shift the 120 °C slightly.
    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(selection.OnCalcola());
        EXPECT_EQ(std::pair(heater.Tlin, heater.Tlout), std::pair(120.0, 1.99));
    }
    // Condensing steam gives about 2202 kJ/kg at 120 °C. So 22.02 kW, or 79 272 kJ/h, needs 36
    // kg/h.
    EXPECT_NEAR(heater.PORTATALIQKG, heater.Potenza / 860 * 3600 / 2202, 0.5);
    EXPECT_TRUE(heater.coilCode.contains("VAP Fe"));

    heater.Tlout = 3;
    selection.OnPressureChanged();
    ASSERT_TRUE(selection.OnCalcola());
    EXPECT_NEAR(heater.Tlin, 133.5, 0.1);
    heater.Tlin = 110;
    selection.OnTemperatureChanged();
    ASSERT_TRUE(selection.OnCalcola());
    EXPECT_EQ(heater.Tlout, 1.43);
}

TEST_F(RefrigerantCoilTest, ImpossibleRequestGivesItsMessageAndNoPrice)
{
    // Each case spoils one value of a coil that has just been calculated and names the text that
    // must answer it.
    const struct {
        RefrigerantCoilSect& coil;
        std::function<void(CoilData&)> change;
        int text;
    } cases[] = {
        {cooler, [](CoilData& c) { c.target = 7.01; }, 47410}, {cooler, [](CoilData& c) { c.target = 6; }, 47470},
        {cooler, [](CoilData& c) { c.Tlout = 5; }, 47490},     {cooler, [](CoilData& c) { c.Tlout = 90; }, 47580},
        {cooler, [](CoilData& c) { c.BASE = 9000; }, 700131},  {heater, [](CoilData& c) { c.target = 125; }, 47515},
        {heater, [](CoilData& c) { c.Tlin = 0; }, 47510},      {heater, [](CoilData& c) { c.TipoLiq = kR410A; }, 47570},
        {heater, [](CoilData& c) { c.target = 62; }, 30120},   {heater, [](CoilData& c) { c.Tlin = 45; }, 47516},
    };
    // Both coils are calculated anew in each round, so a missing price can come from the changed
    // coil alone.
    for (const auto& [coil, change, text] : cases) {
        ASSERT_TRUE(heater.Selection().OnCalcola() && cooler.Selection().OnCalcola());
        CoilData& data = coil;
        const CoilData good = data;
        change(data);
        // Announced before the call that raises it. Just the first 30 characters are given, which
        // leaves the later part of the text open.
        messages.Expect(UiText(TextId{text}).left(30));
        EXPECT_FALSE(coil.Selection().OnCalcola()) << text;
        // The price of the last good calculation must not survive the failure.
        EXPECT_LE(Price(), Money());
        data = good;
        // Puts the steam coil back to taking its pressure from the temperature, so that the next
        // round starts as the first did.
        heater.pressureIsResult = true;
    }

    // The library's error numbers map to texts of the program, and the three numbers of the last
    // check to an empty text.
    EXPECT_EQ(DbmCondenserError(11300), UiText(TextId{1130000}));
    EXPECT_EQ(DbmEvaporatorError(2101), UiText(TextId{47430}));
    EXPECT_EQ(DbmCondenserError(200) + DbmEvaporatorError(8000) + DbmEvaporatorError(0), "");
}

TEST_F(RefrigerantCoilTest, EvaporatorIsTheFirstOfTheCatalogueThatMeetsTheRequest)
{
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 3));
    const double three = cooler.Potenza / 860;
    ListEvaporators("(6, 1, 2, 'E2'), (6, 1, 4, 'E4'), (6, 1, 6, 'E6')");
    // The 2-row coil gives less than the 3-row capacity, so E4 is the first that is enough. Five
    // rows need E6, an outlet of 30 °C is already met by E2, and 900 kW by none.
    for (const auto& [kind, target, code] : {std::tuple{Kilowatt, three, "E4"},
                                             {coil_target::Rows, 5, "E6"},
                                             {OutletTemperature, 30, "E2"},
                                             {Kilowatt, 900, ""}}) {
        EXPECT_EQ(Ask(cooler, kind, target) ? cooler.coilCode : "", code);
        // The coil found may have more rows or capacity than asked, but the request must stay as
        // entered, also after a failure.
        EXPECT_EQ(std::pair(cooler.TargetKind(), cooler.target), std::pair(kind, target));
    }
    EXPECT_EQ(cooler.Selection().MessageText(), UiText(TextId{30315}));

    // More rows than the catalogue's largest coil has are still answered while it lists a coil;
    // with an empty catalogue the same request fails.
    EXPECT_TRUE(Ask(cooler, coil_target::Rows, 7));
    ListEvaporators({});
    EXPECT_FALSE(Ask(cooler, coil_target::Rows, 7));
}

TEST_F(RefrigerantCoilTest, SplitCoilSharesTheAirAndTheDuty)
{
    ASSERT_TRUE(Ask(cooler, Kilowatt, 60));
    const CoilData whole = cooler;
    const double wholeVelocity = cooler.FaceVelocity();
    // One less than the coil's height is the highest limit that still forces a split.
    SetConfigValue("MAXHALETTATO", cooler.ALT - 1);
    ASSERT_TRUE(Ask(cooler, Kilowatt, 60));
    EXPECT_EQ(std::pair(cooler.NBatt, cooler.Ranghi), std::pair(2, whole.Ranghi));
    EXPECT_NEAR(cooler.ALTBATT, cooler.ALT / 2, 30);
    // Shown, and where the need of a drop separator is judged.
    EXPECT_NEAR(cooler.Velgas, whole.Velgas, 0.15);
    // Half the air passes through half the area, so the velocity stays. Whole air over half the
    // area would double it.
    EXPECT_NEAR(cooler.FaceVelocity(), wholeVelocity, 0.15);
    // AirHeat() takes the air flow of the whole section, so Potenza must be the sum of both coils;
    // one coil's share would give 0.5.
    EXPECT_NEAR(HeatBalance(cooler), 1, 0.01);
}

TEST_F(RefrigerantCoilTest, CoilMustFitTheUnit)
{
    cooler.BASE = unit.offer.GetBase(cooler.GetPosition());
    EXPECT_FALSE(cooler.Selection().OnCalcola());
    EXPECT_EQ(cooler.Selection().MessageText(), UiText(TextId{700130}));

    // With this set, the width refused above is accepted.
    cooler.DIMFT = 1;
    EXPECT_TRUE(cooler.Selection().OnCalcola());
}

TEST_F(RefrigerantCoilTest, ConstructionFollowsFluidTubeAndPrice)
{
    RefrigerantCoilSelection& selection = SelectionOf(cooler);
    cooler.TipoBatt = coil_geometry::P40;
    selection.OnGeometryChanged();
    // The index counts within the tube list, so the geometry and its handler come first.
    selection.construction.tubes.SelectIndex(4);
    selection.OnConstructionChanged();
    ASSERT_TRUE(selection.OnCalcola());
    EXPECT_TRUE(cooler.coilCode.contains("316-Al") && cooler.GetReportField(1001).contains("316"));
    EXPECT_EQ(std::pair(cooler.finThickness, cooler.TELAIO), std::pair(0.2, 2));

    // This geometry is not kept for the heater: the handler replaces it with P60.
    heater.TipoBatt = coil_geometry::P3012;
    SelectionOf(heater).OnGeometryChanged();
    EXPECT_EQ(heater.TipoBatt, coil_geometry::P60);

    heater.TipoBatt = coil_geometry::P40;
    SelectionOf(heater).OnGeometryChanged();
    ASSERT_TRUE(Ask(heater, OutletTemperature, 20));
    const double p40 = heater.coilPrice;
    // Now the selection may leave the chosen P40, and it must take the cheaper P60.
    heater.TIPOSELEZIONE = 1;
    ASSERT_TRUE(heater.Selection().OnCalcola());
    EXPECT_LT(heater.coilPrice, p40);
    EXPECT_TRUE(heater.TipoBatt == coil_geometry::P60 && heater.coilCode.startsWith("P60"));
}

TEST_F(RefrigerantCoilTest, ReopenedUnitHasTheSameCoilsPriceAndPages)
{
    ASSERT_TRUE(Ask(heater, Kilowatt, 50));
    cooler.NCGAS = 2;
    cooler.Surrisc = 7;
    SelectionOf(cooler).SetFluid(4);
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    EXPECT_TRUE(cooler.Collout.startsWith("2x"));
    cooler.TIPOPOTENZAVER = Kilowatt;
    SelectionOf(cooler).verification.OnCalcola();
    ASSERT_EQ(cooler.VERIFICA, 1);
    cooler.STAMPAVERIFICA = 1;
    unit.Save();
    const Money price = Price();
    // Without this, the comparison after reopening could pass on two empty prices.
    ASSERT_GT(price, Money());
    const QString sheet = DataSheet("refrigerant_coils");
    EXPECT_TRUE(sheet.contains("R134a") && sheet.contains("1,99"));

    unit.SaveAndReopen();
    EXPECT_EQ(unit.Find<CBatteriaCondSect>().target, 50);
    EXPECT_EQ(Price(), price);
    EXPECT_EQ(DataSheet("refrigerant_coils"), sheet);
}

TEST_F(RefrigerantCoilTest, TpsHasItsOwnListsAndOffersSeveralCoils)
{
    ASSERT_TRUE(cooler.Selection().OnCalcola() && heater.Selection().OnCalcola());
    const QString builtInCode = cooler.coilCode;
    // A value that the maker does not use, to show below that its own superheat replaces it.
    cooler.Surrisc = 9;
    // The list's type is written out because the two pointers differ in type and none could be
    // deduced from them.
    for (RefrigerantCoilSect* coil : std::initializer_list<RefrigerantCoilSect*>{&heater, &cooler}) {
        UseTps(*coil);
        ASSERT_TRUE(coil->IsInitialized()) << coil->Selection().MessageText().toStdString();
        EXPECT_EQ(SelectionOf(*coil).geometries[0].text, "6030V");
        EXPECT_NEAR(HeatBalance(*coil), 1, 0.01);
        EXPECT_NEAR(coil->BASEBATT, coil->BASE, 60);
    }
    EXPECT_NE(cooler.coilCode, builtInCode);
    // The maker rates with a superheat and a subcooling of its own, and the data sheet tells those.
    const physics::RefrigerantSupply rated;
    EXPECT_EQ(std::pair(cooler.Surrisc, cooler.Sottoraff), std::pair(rated.superheat, rated.subcooling));
    EXPECT_EQ(SelectionOf(heater).construction.tubes.Count(), 1);
    EXPECT_EQ(heater.GetReportField(1001), PrintText(TextId{48320}));
    EXPECT_NEAR(heater.PORTATALIQKG, heater.Potenza / 860 * 3600 / 2202, 0.5);
    EXPECT_NEAR(cooler.PresEvap, 9.9, 0.1);
    EXPECT_NEAR(cooler.PresCond, 27.3, 0.1);

    // The pressure that a condenser has answered is no input of the next calculation.
    SelectionOf(heater).SetFluid(kR410A);
    EXPECT_TRUE(heater.Selection().OnCalcola() && heater.Selection().OnCalcola());

    const Money preferred = Price();
    // Makes sure that there is a second candidate to pick with SELPOS; the price then proves that
    // another coil was taken.
    ASSERT_GT(cooler.candidates.size(), 1u);
    cooler.SELPOS = 1;
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    const Money picked = Price();
    EXPECT_NE(picked, preferred);
    unit.Save();
    const QString sheet = DataSheet("tps_refrigerant_coils");
    unit.SaveAndReopen();
    EXPECT_EQ(Price(), picked);
    EXPECT_EQ(DataSheet("tps_refrigerant_coils"), sheet);
}

TEST_F(RefrigerantCoilTest, TpsKeepsTheRequestAndHalvesASplitCoilOnce)
{
    UseTps(cooler);
    ListEvaporators("(6, 1, 2, ''), (6, 1, 3, '')");
    SetConfigValue("MAXHALETTATO", cooler.ALT - 1);
    ASSERT_TRUE(Ask(cooler, Kilowatt, 20));
    // The 2-row coil is too small for 20 kW, so the 3-row one is taken, while the request remains
    // in kilowatts and is not turned into rows.
    EXPECT_EQ(std::tuple(cooler.Ranghi, cooler.TargetKind(), cooler.target), std::tuple(3, Kilowatt, 20.0));
    // Halving the height a second time on the way to the library would leave about a quarter of
    // ALT.
    EXPECT_NEAR(cooler.ALTBATT, cooler.ALT / 2, 35);
    EXPECT_NEAR(HeatBalance(cooler), 1, 0.01);

    ListEvaporators("(6, 1, 0, '')");
    messages.Expect(TpsErrorText(1));
    EXPECT_FALSE(Ask(cooler, Kilowatt, 900));
    EXPECT_EQ(TpsErrorText(2019), UiText(TextId{1140753}));
}

TEST_F(RefrigerantCoilTest, TpsSplitsOrCutsAHighCoil)
{
    UseTps(cooler);
    cooler.ALT = 1500;
    // A positive limit splits: 1500 over 1200 gives two coils of 750. A negative one cuts: -1200
    // gives one coil of 1200. Zero sets no limit, and the 1500 stay.
    for (const auto& [limit, height, coils] : {std::tuple{1200, 750.0, 2}, {-1200, 1200.0, 1}, {0, 1500.0, 1}}) {
        SetConfigValue("MAXHALETTATO", limit);
        const CoilExchangeInput input = TpsCoil(cooler, tps::Duty::Evaporating).DesignInput(Kilowatt);
        EXPECT_EQ(std::pair(input[tps::in::FinnedHeight], cooler.NBatt), std::pair(height, coils)) << limit;
        // The library rates a single coil, so it gets that coil's share of the air: half when
        // split, all of it when cut.
        EXPECT_EQ(input[tps::in::AirFlow], cooler.PORT / coils);
    }
}

TEST_F(RefrigerantCoilTest, ANewSizeKeepsTheTypedInletAirAndSizesTheCoilAgain)
{
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    // Differs from the typed 28 °C and 55 %, so the check after the change of size would notice if
    // the unit's air replaced them.
    unit.offer.air.summerInlet = {32, 50};
    cooler.Tgin = 28;
    cooler.Umgin = 55;
    ASSERT_TRUE(Ask(cooler, OutletTemperature, 14));
    const double capacity = cooler.Potenza;

    // The change of size calculates the coil again by itself; no OnCalcola() follows before the
    // results are checked.
    unit.SetSize(8);
    EXPECT_EQ(std::pair(cooler.Tgin, cooler.Umgin), std::pair(28.0, 55.0));
    ASSERT_TRUE(cooler.IsInitialized());
    EXPECT_NEAR(HeatBalance(cooler), 1, 0.01);
    EXPECT_NE(cooler.Potenza, capacity) << "sized again for the larger unit's air flow";
    // The cooler's new outlet must also reach the unit's air data as the state before the
    // reheating.
    EXPECT_EQ(unit.offer.air.reheat.temperature, cooler.Tgout);
}
