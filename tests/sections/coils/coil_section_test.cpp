/*
 * Checks the coil section of an air-handling unit on sample units that are built from a size
 * number and a list of section types. The tests mostly give the section a ready result through
 * `Choose`, so that prices, weights, connections, report pages and pressure drops can be compared
 * without running a maker's calculation. Prices and offer lines are read only after `GetPrice` has
 * run, because that call fills them. Other tests write to the sample databases, to check storing,
 * deleting and the table of performances. The last test runs the real selection, since it follows
 * air from one heater to the next.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "formats/pages/grid_document.h"
#include "model/casing/casing_state.h"
#include "model/choice_list.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_report.h"
#include "model/sections/section_selection.h"
#include "output/printing/print_settings.h"
#include "sections/coils/coil_connections.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "support/files.h"
#include "support/model_export.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using enum SectionType;

/// Gives the section a coil without calculating one.
CBatteriaSect& Choose(CBatteriaSect& coil, int rows, double outlet = 20, double humidity = 50)
{
    // The fields are written straight into the section, as a finished calculation would leave
    // them. Tests that need a stack, a maker or another price change single fields afterwards.
    coil.Ranghi = rows;
    coil.NBatt = 1;
    // One coil covers the whole face here, so a test that sets `NBatt` to 2 must halve `ALTBATT`
    // itself to keep the same face.
    coil.BASEBATT = coil.BASE;
    coil.ALTBATT = coil.ALT;
    coil.Velgas = coil.FaceVelocity();
    // The thickness grows with the rows: 4 rows give 70 + 120 = 190, and 13 rows give 460.
    coil.Spessore = 70 + 30 * rows;
    // A price of 1 is the built-in calculation's mark and no quote. The price structure prices the
    // coil as long as no quoting maker is set.
    coil.coilPrice = 1;
    // Ten kilograms a row keeps weight differences easy to foresee: going from 2 to 6 rows adds
    // 40.
    coil.coilWeight = 10 * rows;
    coil.Collin = coil.Collout = "1 1/2\"";
    coil.DpAir = 60;
    coil.Tgout = outlet;
    coil.Umgout = humidity;
    coil.SetError(false);
    return coil;
}

using CoilSection = SampleTest;

TEST_F(CoilSection, EachCoilTakesItsAirAndTargetFromTheUnit)
{
    // `Find` counts the sections of the asked class only, so index 3 is the hot water coil behind
    // the inspection section.
    TestUnit unit(6, 0, {HotWaterCoil, HotWaterCoil, ColdWaterCoil, Inspection, HotWaterCoil});
    const auto inlet = [&](int index, bool summer) {
        auto& coil = unit.Find<CBatteriaSect>(index);
        // Cleared first, so that the target compared below is one that this call filled in and not
        // one left by an earlier call for the same coil.
        coil.target = 0;
        coil.SetInletAirConditions(summer, false);
        return std::tuple(coil.Tgin, coil.Umgin, coil.target, coil.reheater);
    };
    // With nothing calculated before it, the first heater gets the winter design air of -5 °C and
    // 80 %.
    EXPECT_EQ(inlet(0, false), std::tuple(-5, 80, 20, false));
    // The outlet of 12.344 reaches the next heater as 12.34, so the temperature is handed on with
    // two decimals.
    Choose(unit.Find<CBatteriaSect>(0), 1, 12.344, 22);
    EXPECT_EQ(inlet(1, false), std::tuple(12.34, 22, 32, false));
    // An outlet of 35 lies above the second heater's target of 32. It would have nothing left to
    // heat, so it is rated on the outdoor air again.
    Choose(unit.Find<CBatteriaSect>(0), 3, 35, 6);
    EXPECT_EQ(inlet(1, false), std::tuple(-5, 80, 32, false)) << "already warmer than its target";

    // The first heater still holds an outlet of 35 at this point, yet the cooler starts from the
    // summer design air: a preheater does not count in summer.
    EXPECT_EQ(inlet(2, true), std::tuple(32, 50, 16, false));
    Choose(unit.Find<CBatteriaSect>(2), 6, 14.5, 97);
    // Behind a cooler, a hot water coil becomes the reheater. It starts from the cooler's outlet
    // and asks for an outlet temperature of 22.
    EXPECT_EQ(inlet(3, true), std::tuple(14.5, 97, 22, true));
    EXPECT_EQ(unit.Find<CBatteriaSect>(3).TipoPotenza, coil_target::OutletTemperature);
}

TEST_F(CoilSection, KeepsItsCoilUntilTheUnitChanges)
{
    TestUnit unit(6, 0, {ColdWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    // Initializing again for the same size and an unchanged casing must not discard the coil.
    coil.InitMachine(6);
    EXPECT_TRUE(coil.IsInitialized());

    // The section notices the changed width on the next `InitMachine`. It then takes over the new
    // `BASE` and reports -1 as the pressure drop of a coil that is no longer there.
    unit.offer.unit.Base1 -= 100;
    coil.InitMachine(6);
    EXPECT_EQ(coil.GetPressureDrop(), -1);
    EXPECT_EQ(coil.BASE, unit.offer.unit.Base1);

    // Thirteen rows are refused even though the other result fields are filled in as for a valid
    // coil.
    EXPECT_FALSE(Choose(coil, 13).IsInitialized());
}

TEST_F(CoilSection, MovesItsTubeAndFinListsToTheThicknessesThatTheMakerUsed)
{
    TestUnit unit(6, 0, {HotWaterCoil});
    auto& coil = unit.Find<CBatteriaSect>();
    // Copper 0.30 mm chosen; aluminium at 0.35 and 0.355 mm, both of which read 0.005 mm away from 0.355 mm.
    constexpr int kCopper = 1 << 16, kAluminium = 2 << 16;
    // An entry's number holds the material in its upper 16 bits and the thickness in thousandths
    // of a millimetre below them. Aluminium of 0.35 mm is thus 131072 + 350 = 131422.
    const ChoiceList list{{kCopper | 300, "Cu 0.30"}, {kAluminium | 350, "Al 0.35"}, {kAluminium | 355, "Al 0.355"}};
    struct Case {
        int maker;
        double tube, fin;
        int answer, tubeIndex, finIndex, TipoTubo, TipoAletta;
    };
    // In the first case the tube list stays on index 0 with `TipoTubo` at -1, while the same 0.355
    // mm asked for as a fin selects index 2. In the second, the tube of 0.35 mm selects index 1
    // and its material 2.
    for (const Case& c : {
             // A tube 0.005 mm away is no match, a fin is.
             Case{coil_maker::Dbm, 0.355, 0.355, 2, 0, 2, -1, 2},
             Case{coil_maker::Tps, 0.35, 0.3, 2, 1, 0, 2, -1},
             // Other makers' lists stay as the user set them.
             Case{coil_maker::Hidria, 0.35, 0.355, kCopper | 300, 0, 0, -1, -1},
         }) {
        // Fresh copies for each case, because the call moves the selection of both lists.
        ChoiceList tubes = list, fins = list;
        // -1 stands for no match, so a type left by the case before cannot pass for a new one.
        coil.TipoTubo = coil.TipoAletta = -1;
        EXPECT_EQ(coil.MatchTubeFinCombos(c.maker, tubes, fins, c.tube, c.fin), c.answer) << c.maker;
        EXPECT_EQ(std::tuple(tubes.SelectedIndex(), fins.SelectedIndex(), int(coil.TipoTubo), int(coil.TipoAletta)),
                  std::tuple(c.tubeIndex, c.finIndex, c.TipoTubo, c.TipoAletta))
            << c.maker;
    }
}

TEST_F(CoilSection, ItsConnectionsStandOutOfThePanelInThe3DModelAsInTheDrawing)
{
    TestUnit unit(6, 0, {ColdWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    // This is the manifold's room, the 120 that the expected length below takes off.
    coil.QUOTAD = coil.QUOTADMAX = 120; // as a maker's calculation leaves them
    // A unit that cannot be priced ends the test here, before anything is exported.
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const QTemporaryDir output;
    C3DSolidExporter exporter;
    ASSERT_TRUE(ExportAndReadBack(exporter, output.path(), unit.offer));

    // DISTATTACCHIDAPANNELLO (100 mm in the sample) is how far a connection stands out of the panel; from the
    // manifold it crosses the sheet beside the coil, less the manifold's own room, and half the panel.
    const double expected = 100 + coil.GetInfillWidth() - 120 + unit.offer.GetSpessPannPos() * 0.5 + 4;
    // A single coil must give a single part file. The name pattern leaves out whatever else the
    // export writes to the directory.
    const QStringList parts = QDir(output.path()).entryList({"BATTERIA_*.part"});
    ASSERT_EQ(parts.size(), 1);
    const QString text = QString::fromUtf8(ReadFile(output.filePath(parts.front())));
    for (const char* side : {"LENATTSX", "LENATTDX"}) {
        // The length is read from the written text and not from the coil, so the check also covers
        // how the exporter names and writes the parameter. The pattern allows a minus sign, so a
        // negative length fails on its value and not on a missing match.
        const QRegularExpressionMatch found =
            QRegularExpression(QString("parameter %1 ([-0-9.]+)").arg(side)).match(text);
        ASSERT_TRUE(found.hasMatch()) << side;
        EXPECT_NEAR(found.captured(1).toDouble(), expected, 0.01) << side;
    }
}

TEST_F(CoilSection, AStackOfCoilsStandsInTheMiddleOfTheCasingWithItsSeparatorLevel)
{
    TestUnit unit(12, 0, {ColdWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    // A coil too high to be made in one piece is made of two of half its height, one above the other.
    coil.NBatt = 2;
    // `ALTBATT` is the height of one coil, so the stack as a whole is still `ALT` high.
    coil.ALTBATT = coil.ALT / 2;
    const double height = unit.offer.GetAlt(coil.GetPosition());
    const double below = coil.GetVariable("POSYB");
    // The gap below is counted a second time as the gap above, so the sum reaches the casing
    // height only if the stack stands in the middle. With a height of 1800 and a stack of 1680,
    // for example, `POSYB` has to be 60.
    EXPECT_NEAR(below + coil.NBatt * coil.ALTBATT + below, height, 0.5);
    // The separator is measured from a level one sheet gap lower than the coil, hence the added
    // `kSheetGap`.
    EXPECT_NEAR(coil.GetSepOffsetY(), COffer::kSheetGap + below, 0.01);
}

// The two coils of a stack, 840 mm high and 40 kg each, weigh both and stand behind one droplet separator of their
// whole face, 1950 x 1680.
TEST_F(CoilSection, AStackOfCoilsWeighsBothAndSharesOneSeparator)
{
    TestUnit unit(12, 0, {ColdWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    // `Prices()` holds what the last `GetPrice` worked out, so the call has to come first, here
    // and after the change to a stack.
    coil.GetPrice();
    // Taken as a copy, since a second `GetPrice` follows before the two are compared.
    const priceInfo whole = coil.Prices().own[0];
    ASSERT_EQ(whole.code, "SEP1-1950X1680");
    const double one = coil.GetWeight();
    coil.NBatt = 2;
    coil.ALTBATT = coil.ALT / 2;
    coil.GetPrice();
    // The second coil brings its own 4 rows of 10 kg, and nothing else in the section may get
    // heavier.
    EXPECT_NEAR(coil.GetWeight() - one, 40, 1e-9);
    const priceInfo& stacked = coil.Prices().own[0];
    // The separator is chosen by the whole face. If it followed `ALTBATT`, the code would name
    // half the height, or the quantity would be 2.
    EXPECT_EQ(stacked.code, whole.code);
    EXPECT_EQ(stacked.price, whole.price);
    EXPECT_EQ(stacked.quantity, 1);
}

TEST_F(CoilSection, ADeeperCoilCostsAndWeighsMoreAndAProvisionOnlyItsCasing)
{
    // The smallest and the largest size stand for the range.
    for (const int size : {1, 16}) {
        TestUnit unit(size, 0, {ColdWaterCoil});
        auto& coil = unit.Find<CBatteriaSect>();
        const Money shallow = Choose(coil, 2).GetPrice();
        const double light = coil.GetWeight();
        EXPECT_GT(Choose(coil, 6).GetPrice(), shallow);
        // Four more rows are 40 kg. The bound of 39 leaves room for small differences in the rest
        // of the section.
        EXPECT_GT(coil.GetWeight(), light + 39);

        // From here the section is only prepared for a coil, which must make it cheaper than even
        // the 2-row one.
        coil.PREDISP = 1;
        EXPECT_LT(coil.GetPrice(), shallow);
        const Money withSeparator = coil.GetPrice();
        // The separator is still charged in a prepared section, so it is taken out separately to
        // reach the price of the bare casing.
        coil.SetSeparator(0);
        EXPECT_LT(coil.GetPrice(), withSeparator);
        const Money empty = coil.GetPrice();

        // A maker's own price takes the place of the price list's.
        coil.PREDISP = 0;
        coil.COSTRUTTORE = coil_maker::Tps;
        coil.coilPrice = 1000;
        coil.NBatt = 2;
        // Two coils at 1000 each come on top of the empty casing. The separator is still off, so
        // it does not disturb the difference.
        EXPECT_NEAR((coil.GetPrice() - empty).ToDouble(), 2000, 10);
    }
}

TEST_F(CoilSection, OnlyAMakersQuoteIsChargedAndShownAsTheCoilsPrice)
{
    TestUnit unit(6, 0, {ColdWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    // Prices the coil, writes its offer lines and returns the line that contains the price label.
    // The result is an empty string when there is no such line, so a missing line fails the checks
    // below instead of reading past the list.
    const auto priceRow = [&] {
        coil.GetPrice();
        GridDocument grid;
        OfferLines lines(grid, "€");
        coil.WriteOfferLines(lines);
        return grid.ToPlainText().split('\n').filter(UiText(TextId{167420})).value(0);
    };
    // The built-in calculation's mark and a catalogue coil's price class: the price structure prices the coil.
    for (const double mark : {1.0, 2.0}) {
        coil.coilPrice = mark;
        EXPECT_TRUE(coil.IsInitialized());
        // The offer shows a text where the amount would be, and the second price entry, which is
        // meant for a maker's quote, stays at zero.
        EXPECT_TRUE(priceRow().contains(UiText(TextId{912033}))) << priceRow().toStdString();
        EXPECT_TRUE(coil.Prices().own[1].price.IsZero());
    }
    // The mark is still 2 here, so this amount comes from the price structure and cannot come from
    // `coilPrice`.
    const Money structure = coil.GetPrice();
    EXPECT_GT(structure, Money::FromUnits(300));

    // The same field now counts as a quote, because the maker decides how `coilPrice` is read.
    coil.COSTRUTTORE = coil_maker::Tps;
    coil.coilPrice = 850;
    EXPECT_TRUE(priceRow().contains("850")) << priceRow().toStdString();
    // The offer shows the quote as 850, while the price entry holds it divided by the list's
    // exchange rate. At a rate of 2 it would be 425.
    EXPECT_NEAR(coil.Prices().own[1].price.ToDouble(), 850 / unit.offer.GetCambioListino(), 0.01);
}

TEST_F(CoilSection, TheOfferWordsTheFramesAndFinsThatAMakerNamesInThePrintLanguage)
{
    TestUnit unit(6, 0, {ColdWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    // The two languages differ on purpose: a frame text fetched in the interface language would
    // come out in Italian.
    InterfaceLanguage().SetLanguage(kItalian);
    PrintLanguage().SetLanguage(kEnglish);
    const auto offer = [&] {
        coil.GetPrice();
        GridDocument grid;
        OfferLines lines(grid, "€");
        coil.WriteOfferLines(lines);
        return grid.ToPlainText();
    };
    coil.frameThickness = 1.5;
    coil.COSTRUTTORE = coil_maker::Tps;
    // A frame number has a meaning only together with its maker: 10 is galvanised steel for TPS,
    // and 1 is copper for FACO.
    coil.TELAIO = 10;
    EXPECT_TRUE(offer().contains("Galvanised steel 1.50 mm")) << offer().toStdString();
    coil.COSTRUTTORE = coil_maker::Faco;
    coil.TELAIO = 1;
    coil.TipoAletta = 1;
    const QString faco = offer();
    EXPECT_TRUE(faco.contains("Copper frame 1.50 mm")) << faco.toStdString();
    EXPECT_TRUE(faco.contains("Alette Aluminium")) << faco.toStdString();
    // The print language is not part of the unit and outlasts it, so it is put back here.
    PrintLanguage().SetLanguage(kItalian);
}

TEST_F(CoilSection, ReadsConnectionTexts)
{
    // -1 marks a text without a known diameter, and the text "-1" a connection without a ring nut.
    // Inlet and outlet are listed apart because 80 mm has a nut at the outlet only, and DN25 shows
    // that a known diameter does not imply a nut.
    const struct {
        const char* text;
        double diameter;
        const char* inletNut;
        const char* outletNut;
    } cases[] = {
        {"1 1/4\"", 42.4, "GHIERA0114", "GHIERA0114"},
        {"2x1 1/2\"", 48.3, "GHIERA0112", "GHIERA0112"},
        {"54 mm", 54, "GHIERA0200", "GHIERA0200"},
        {"80 mm", 80, "-1", "GHIERA0300"},
        {"DN25", 33.7, "-1", "-1"},
        {"7\"", -1, "-1", "-1"},
    };
    for (const auto& each : cases) {
        // A count in front does not change the size: "2x1 1/2\"" reads as 48.3, the diameter of
        // one of the two pipes.
        EXPECT_EQ(ConnectionDiameter(each.text), each.diameter) << each.text;
        EXPECT_EQ(RingNutCode(each.text, false), each.inletNut);
        EXPECT_EQ(RingNutCode(each.text, true), each.outletNut);
    }
}

TEST_F(CoilSection, CutsItsConnectionsThroughThePanels)
{
    TestUnit unit(6, 0, {CellFilter, HotWaterCoil, Inspection});
    // The spacing is set by hand because `Choose` leaves it alone, and it is what the distance of
    // the two holes is compared with.
    Choose(unit.Find<CBatteriaSect>(), 2).manifoldSpacingHeight = 400;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    std::vector<lavPann> holes;
    // The holes belong to single panels, so those of the whole side are gathered first. The test
    // then does not depend on which panel the coil stands behind.
    for (const svilPann& panel : unit.offer.Casing().m_moduli.at(0).pareti[wall::SideB].pannelli)
        holes.insert(holes.end(), panel.lavorazioni.begin(), panel.lavorazioni.end());
    // Exactly the inlet and the outlet: the filter and the inspection section on either side add
    // no hole to this wall.
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0].sx, 48);
    EXPECT_EQ(holes[1].y - holes[0].y, 400);
}

TEST_F(CoilSection, StoresTheRequestAndDeletesOnlyItsOwnUnitsRow)
{
    CDBCmdBase& db = CDBOfferte();
    TestUnit unit(6, 0, {HotWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 2);
    coil.TipoPotenza = coil_target::Kilowatt;
    coil.target = 25;
    // The capacity is set to 30 kW against a request of 25, so the two can be told apart when the
    // row is read back.
    coil.Potenza = 30 * kKcalPerKw;
    unit.Save();
    const int id = coil.IDSezOfferta;
    // Loads the row into a section of its own, so the answer comes from the database and not from
    // the coil in memory. A failed load gives -1.
    const auto loadedTarget = [&] {
        CBatteriaSect other(unit.offer, HotWaterCoil);
        return other.Load(db, id) ? other.target : -1;
    };
    EXPECT_EQ(loadedTarget(), 25);
    // A row without a request falls back on the capacity, converted from the stored unit to 30 kW.
    Edit(db, "UPDATE SEZIONE_BATTERIE SET RICHIESTA = NULL");
    EXPECT_EQ(loadedTarget(), 30);

    // A second unit puts a second row into the table. Deleting that unit must leave the first row,
    // which is found by the id kept above.
    unit.NewUnit(4, 0, {ColdWaterCoil});
    Choose(unit.Find<CBatteriaSect>(), 4);
    unit.Save();
    ASSERT_TRUE(unit.offer.DeleteUnit());
    EXPECT_EQ(db.OpenQuery("SELECT * FROM SEZIONE_BATTERIE").size(), 1);
    EXPECT_EQ(loadedTarget(), 30);

    // Without the table the load has to report failure. The messages and data faults that this
    // provokes are taken away afterwards.
    Edit(db, "DROP TABLE SEZIONE_BATTERIE");
    EXPECT_EQ(loadedTarget(), -1);
    messages.Take();
    TakeDataFaults();
}

TEST_F(CoilSection, PrintsItsOwnValuesAndPages)
{
    TestUnit unit(6, 0, {ColdWaterCoil});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    EXPECT_EQ(coil.GetReportField(80000), "60.0");
    EXPECT_GT(coil.separatorPressureDrop, 10);
    // The inch mark is dropped for the report, while a text without one is printed unchanged.
    EXPECT_EQ(coil.GetReportField(11), "1 1/2");
    coil.Collin = "DN25";
    EXPECT_EQ(coil.GetReportField(11), "DN25");
    coil.PORT = 20000;
    coil.BASEBATT = coil.ALTBATT = 1000;
    coil.NBatt = 2;
    // The face velocity counts both coils: 20000 / 3600 = 5.56 m³/s through 2 x 1 m² gives 2.78
    // m/s.
    EXPECT_EQ(coil.GetReportField(25), "2.78");
    coil.COSTRUTTORE = coil_maker::ThreeS;
    coil.TipoAletta = 1;
    EXPECT_EQ(coil.GetReportField(1002), PrintText(TextId{47190}));
    // A tray of zinc-magnesium steel is named as the casing's sheets of that steel are.
    unit.offer.unit.matBacinella = 16;
    EXPECT_EQ(coil.GetReportField(102), PrintText(TextId{100910}).replace("(V1)", PrintText(TextId{98156})));

    // Both flags are set to get the verification page, which is appended after the coil's and the
    // separator's own pages.
    coil.VERIFICA = coil.STAMPAVERIFICA = 1;
    ASSERT_TRUE(coil.SelectReportTemplate());
    EXPECT_EQ(coil.Report().pages.join(' '), "bRaffreddamento.ogl SeparatoreRpt.ogl bRaffreddamentoVer.ogl");
    // The commercial print puts one page in the place of the three, even with the verification
    // still switched on.
    unit.offer.OfferState<PrintSettings>().commercial = true;
    ASSERT_TRUE(coil.SelectReportTemplate());
    EXPECT_EQ(coil.Report().pages.join(' '), "ComBatterie.ogl");
}

TEST_F(CoilSection, TheFanOvercomesTheSeparatorBesideTheCoil)
{
    TestUnit unit(6, 0, {ColdWaterCoil, Fan});
    auto& coil = Choose(unit.Find<CBatteriaSect>(), 4);
    CVentMandata& fan = unit.Find<CVentMandata>();
    // Only the coil and the fan make up this unit, so the internal loss consists of the coil and
    // its separator.
    const int internal = fan.CalcPerditeCaricoUnita(false);
    ASSERT_GT(coil.separatorPressureDrop, 10);
    EXPECT_EQ(coil.GetPressureDrop(), 60) << "the coil's own drop leaves the separator out";
    // The sum is rounded to whole pascals once, after adding, as the fan's result is an integer.
    EXPECT_EQ(internal, RoundDecimals(60 + coil.separatorPressureDrop, 0));

    coil.Separatore = 0;
    EXPECT_EQ(fan.CalcPerditeCaricoUnita(false), 60);
}

TEST_F(CoilSection, InterpolatesTheTableOfPerformances)
{
    TestUnit unit(6, 0, {ColdWaterCoil});
    auto& coil = unit.Find<CBatteriaSect>();
    // The table is emptied first, so that the four points below are the only ones: two air
    // temperatures by two air flows, at one pair of water temperatures.
    Edit(CDBMacchine(), "DELETE FROM BEA");
    Edit(CDBMacchine(), "INSERT INTO BEA (IDAHU, CALDA, TINLIQ, TOUTLIQ, TAIRING, PORTATA, POTTOTALE) VALUES "
                        "(6,0,7,12,20,1000,10), (6,0,7,12,20,2000,14), (6,0,7,12,30,1000,20), (6,0,7,12,30,2000,28)");
    const auto capacity = [&](double temperature, double flow, double water = 7) {
        // The inputs and results are passed by position. The capacity comes back in `out[3]` and
        // is converted to kW, and a refused request turns into -1.
        std::array<double, 100> in{}, out{};
        in[1] = temperature, in[2] = 50, in[5] = flow, in[26] = water, in[27] = 12;
        return coil.CalcCoilBEA(in, out, false) ? out[3] / kKcalPerKw : -1;
    };
    // A flow of 1250 lies a quarter of the way from 1000 to 2000: 11 kW at 20 °C and 22 kW at 30
    // °C. The temperature of 25 °C lies halfway, which gives 16.5.
    EXPECT_DOUBLE_EQ(capacity(25, 1250), 16.5);
    // A temperature above the table is held at its last value of 30 °C, but a flow beyond 2000 is
    // refused, and so is water at a temperature that is not listed.
    EXPECT_DOUBLE_EQ(capacity(40, 2000), 28);
    EXPECT_EQ(capacity(25, 2500), -1);
    EXPECT_EQ(capacity(25, 1500, 6), -1);
    // One message for each of the two refusals, and none for the temperature that was held.
    EXPECT_EQ(messages.Take().size(), 2);
}

} // namespace

// New design conditions rate the heaters again on the winter design air, the second after the first.
TEST_F(CoilSection, NewDesignConditionsRateEachHeaterAgain)
{
    TestUnit unit(6, 0, {HotWaterCoil, HotWaterCoil});
    auto& first = unit.Find<CBatteriaSect>(0);
    auto& second = unit.Find<CBatteriaSect>(1);
    // A fixed single row keeps the coil the same, so a colder inlet must show up as a colder
    // outlet and not as a deeper coil.
    first.TipoPotenza = coil_target::Rows;
    first.target = 1;
    // The order matters: the second heater's inlet is the first one's calculated outlet.
    for (CBatteriaSect* coil : {&first, &second})
        ASSERT_TRUE(coil->Selection().OnCalcola());
    ASSERT_EQ(first.Tgin, -5);
    const double before = first.Tgout;

    unit.offer.unit.TEMPINVESTERNA = -15;
    unit.editor.ApplyDesignConditions();
    EXPECT_EQ(first.Tgin, -15);
    // The inlet drops by 10 K. A bound of 3 K proves that the coil was rated anew without fixing
    // how much of the drop it makes up for.
    EXPECT_LT(first.Tgout, before - 3);
    EXPECT_NEAR(second.Tgin, first.Tgout, 0.01) << "the second heater takes the first one's new outlet";
    EXPECT_TRUE(second.IsInitialized());
    // The unit keeps its own record of the air behind the second heater, which has to follow the
    // new rating too.
    EXPECT_NEAR(unit.offer.air.secondReheat.temperature, second.Tgout, 0.01);
}
