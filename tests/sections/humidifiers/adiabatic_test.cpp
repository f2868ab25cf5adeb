/*
 * Runs pack and spray humidifiers inside a complete test unit and checks that they cool the air at
 * nearly constant enthalpy towards its wet bulb. Expected values come mostly from the gas
 * functions or from a second reading of the same unit, so few absolute results are fixed here.
 * Most tests first calculate a hot water coil, because the pack refuses the cold air it would
 * otherwise receive. Settings such as UMIDIF_PACCO_TIPO_CALCOLO are usually written before the
 * unit is built, and choosing an accessory recalculates the section. The last test takes the same
 * path through the user interface and the printer.
 */
#include "core/config.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/profile.h"
#include "formats/pages/page_files.h"
#include "model/sections/accessory_list.h"
#include "model/sections/price_lines.h"
#include "output/printing/offer_printer.h"
#include "physics/gas.h"
#include "sections/coils/coil_section.h"
#include "sections/humidifiers/adiabatic/adiabatic_selection.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"
#include "sections/humidifiers/adiabatic/spray_humidifier.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"
#include "support/ui/flow_test.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <cmath>
#include <csignal>

namespace {

using AdiabaticTest = SampleTest;
using AdiabaticFlow = FlowTest;

/// A humidifier behind a heating coil.
template <class Section>
Section& AddHeated(TestUnit& unit)
{
    // The coil is calculated before the humidifier is added, so that there is warm air to take
    // over as its inlet. EXPECT is used because ASSERT macros cannot stand in a function that
    // returns a value.
    EXPECT_TRUE(unit.Add(SectionType::HotWaterCoil).Selection().OnCalcola());
    // Every type other than CUmidifPacco falls to the spray humidifier, so a third section class
    // would need a branch of its own.
    unit.Add(std::is_same_v<Section, CUmidifPacco> ? SectionType::PackHumidifier : SectionType::SprayHumidifier);
    return unit.Find<Section>();
}

// The cast is static and checks nothing at run time: the section passed must be one whose
// selection is an AdiabaticSelection.
AdiabaticSelection& SelectionOf(CBaseSect& section)
{
    return static_cast<AdiabaticSelection&>(section.Selection());
}

/// `askedInWholeNumbers` for the maker's calculator, whose request carries the inlet in whole degrees and per cent.
void ExpectAdiabatic(const CUmidificatore& s, bool askedInWholeNumbers = false)
{
    // The enthalpy before is taken from the air that the calculation really started from;
    // otherwise the rounding of the request would use up part of the tolerance.
    const double inlet = askedInWholeNumbers ? CGas::GetEnthalpyFromRH(std::round(s.TempIn), std::round(s.UmRel), 1.013)
                                             : CGas::GetEnthalpyFromRH(s.TempIn, s.UmRel, 1.013);
    EXPECT_NEAR(CGas::GetEnthalpyFromRH(s.TempOut, s.UmOut, 1.013), inlet, 600);
    const double wetBulb = CGas::GetWetBulbTemperature(s.TempIn, s.UmRel, 1.013);
    // Efficiency is the share of the way from the inlet temperature to the wet bulb. Air that goes
    // from 30 to 20 °C with a wet bulb of 15.7 °C has covered 10 of 14.3 degrees, or 0.70.
    EXPECT_NEAR((s.TempIn - s.TempOut) / (s.TempIn - wetBulb), s.Efficienza, 0.03);
    // An outlet equal to the inlet with an efficiency of 0 would pass both checks above, so a
    // lower limit is needed as well.
    EXPECT_GT(s.Efficienza, 0.4);
}

TEST_F(AdiabaticTest, EveryMethodKeepsTheEnthalpyAndPricesThePackAlikeWhenReopened)
{
    for (const int method : {0, 1, 2}) {
        for (const int size : {1, 16}) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", size " << size);
            // Set before the unit exists, so that the calculation made on adding the pack already
            // uses this method.
            SetConfigValue("UMIDIF_PACCO_TIPO_CALCOLO", method);
            TestUnit unit(size);
            auto& pack = AddHeated<CUmidifPacco>(unit);
            pack.Selection().ChooseAccessory(acc::PackDepth, val::Pack200);
            pack.Selection().ChooseAccessory(acc::PackSeparator, 186);
            ASSERT_TRUE(pack.IsInitialized());
            ExpectAdiabatic(pack, method == 1);
            EXPECT_GT(pack.Efficienza, 0.8);
            // The heat that the air gives up evaporates the water, at 2470 kJ/kg.
            const double heat = unit.offer.unit.Portata * 1.2 * 1.01 * (pack.TempIn - pack.TempOut);
            // Flow in m³/h times 1.2 kg/m³, 1.01 kJ/kgK and the cooling gives kJ/h. For 10,000
            // m³/h cooled by 10 degrees that is 121,200 kJ/h, which evaporates about 49 kg/h of
            // water.
            EXPECT_NEAR(pack.ConsumoAcqua * 2470 / heat, 1, 0.06);

            const Money price = unit.offer.GetPrice();
            const QString headline = pack.GetReportField(1);
            ASSERT_GT(price, Money());
            // The price is known to be positive here, so two equal error prices cannot pass for a
            // match. After reopening, the pack is looked up again rather than reached through the
            // old reference.
            unit.SaveAndReopen();
            EXPECT_EQ(unit.offer.GetPrice(), price);
            EXPECT_EQ(unit.Find<CUmidifPacco>().GetReportField(1), headline);
        }
    }
}

TEST_F(AdiabaticTest, TheInletFollowsTheHeaterAndFreezingAirIsRefused)
{
    // With no coil in front, the pack is left with the cold air of the unit.
    TestUnit cold(6, 0, {SectionType::PackHumidifier});
    EXPECT_FALSE(cold.At(0).IsInitialized());
    EXPECT_TRUE(SelectionOf(cold.At(0)).CalculationText().contains("50"));

    TestUnit unit;
    auto& pack = AddHeated<CUmidifPacco>(unit);
    auto& heater = unit.Find<CBatteriaSect>();
    EXPECT_NEAR(pack.TempIn, heater.Tgout, 0.01);
    heater.Tgout = 30;
    // Writing Tgout changes the coil's outlet without calculating the coil. This call takes the
    // inlet from it afresh and calculates the pack, hence the exact 30 below.
    SelectionOf(pack).OnCalcolaUscita();
    EXPECT_EQ(pack.TempIn, 30);
    ExpectAdiabatic(pack);
}

// A pack added before its heater is refused at -5 °C, and calculates once the heater before it has been: it takes
// the air of each calculation of the heater, as the price and the pages do, without waiting for the whole unit.
TEST_F(AdiabaticTest, APackAddedBeforeItsHeaterFollowsEachOfItsCalculations)
{
    TestUnit unit(6, 0, {SectionType::PackHumidifier});
    auto& pack = unit.Find<CUmidifPacco>();
    ASSERT_FALSE(pack.IsInitialized());
    // Index 0 puts the coil in front of the pack. The reference to the pack is used further on, so
    // inserting a section must leave the existing ones in place.
    auto& heater = dynamic_cast<CBatteriaSect&>(*unit.editor.OnAddSection(SectionType::HotWaterCoil, {.index = 0}));
    // Makes the coil read its target as an outlet temperature, so the two targets below are the
    // air that the pack should receive.
    heater.TipoPotenza = coil_target::OutletTemperature;
    for (const double target : {25.0, 32.0}) {
        heater.target = target;
        // Only the coil is calculated in this loop. The pack is never asked, so the checks fail if
        // the coil's calculation does not reach it.
        ASSERT_TRUE(heater.Selection().OnCalcola());
        EXPECT_NEAR(pack.TempIn, heater.Tgout, 0.01) << target;
        EXPECT_TRUE(pack.IsInitialized()) << target;
        ExpectAdiabatic(pack);
    }
}

TEST_F(AdiabaticTest, AnImportedPackIsKeptWhileTheUnitStaysTheSame)
{
    SetConfigValue("UMIDIF_PACCO_TIPO_CALCOLO", 2);
    // With 1 the pack is calculated on request only; with 2, set at the end of this test, a
    // recalculation of the whole unit calculates it too.
    SetConfigValue("UMIDIF_PACCO_IMPORTA", 1);
    TestUnit unit;
    auto& pack = AddHeated<CUmidifPacco>(unit);
    auto& heater = unit.Find<CBatteriaSect>();
    EXPECT_FALSE(pack.IsInitialized()) << "calculated on request only";
    EXPECT_EQ(SelectionOf(pack).CalculationText(), UiText(TextId{923514}));
    SelectionOf(pack).OnCalcolaUscita();
    ASSERT_TRUE(pack.Selection().OnCalcola());
    const double outlet = pack.TempOut;
    // Sends the hint of a recalculated unit directly, without calculating the coil, whose outlet
    // is altered by hand below.
    const auto recalculate = [&] { unit.offer.SendHint({Hint::Recalculated, RefreshHint{}}); };

    heater.Tgout += 5;
    recalculate();
    EXPECT_TRUE(pack.IsInitialized());
    EXPECT_EQ(pack.TempOut, outlet);
    // The hint alone left the old result standing. Taking over the changed inlet drops it, and the
    // section then waits for an explicit OnCalcola().
    SelectionOf(pack).OnCalcolaUscita();
    EXPECT_FALSE(pack.IsInitialized()) << "a new inlet waits for the calculation";
    EXPECT_EQ(SelectionOf(pack).CalculationText(), UiText(TextId{923514}));
    ASSERT_TRUE(pack.Selection().OnCalcola());
    // The pack cools warmer air by more, so only part of the 5 degrees arrives at the outlet.
    EXPECT_GT(pack.TempOut, outlet + 2);

    unit.SetSize(8);
    EXPECT_FALSE(pack.IsInitialized()) << "calculated for another size";
    SetConfigValue("UMIDIF_PACCO_IMPORTA", 2);
    recalculate();
    EXPECT_TRUE(pack.IsInitialized()) << "also calculated with the whole unit";
}

TEST_F(AdiabaticTest, APackWithoutAResultKeepsItsInletWhenSaved)
{
    TestUnit unit(6, 0, {SectionType::PackHumidifier});
    auto& pack = unit.Find<CUmidifPacco>();
    pack.TempIn = 2;
    pack.UmRel = 40;
    // Reports the two values as typed. At 2 °C there is no result, which is the point: the inputs
    // must survive saving without one, and must not give way to the unit's own air.
    SelectionOf(pack).OnInletEdited();
    ASSERT_FALSE(pack.IsInitialized());
    unit.SaveAndReopen();
    EXPECT_EQ(unit.Find<CUmidifPacco>().TempIn, 2);
    EXPECT_EQ(unit.Find<CUmidifPacco>().UmRel, 40);
}

TEST_F(AdiabaticTest, ASeparatorBuiltHereAddsItsPressureDrop)
{
    constexpr int kStainlessCurve = 97;
    for (const int method : {0, 2}) {
        SetConfigValue("UMIDIF_PACCO_TIPO_CALCOLO", method);
        TestUnit unit;
        auto& pack = AddHeated<CUmidifPacco>(unit);
        // The separator is removed explicitly, so that the first reading is the pack's drop alone
        // whatever the unit starts with.
        pack.Selection().ChooseAccessory(acc::PackSeparator, val::NoPackSeparator);
        const double bare = pack.GetPressureDrop();
        pack.Selection().ChooseAccessory(acc::PackSeparator, 186);
        ASSERT_TRUE(pack.IsInitialized());
        const double drop = pack.GetPressureDrop();
        EXPECT_GT(pack.PerditaSeparatore, 10) << method;
        EXPECT_NEAR(pack.PerditaSeparatore, pack.GetTablePressureDrop(kStainlessCurve), 0.01);
        // The separator's drop must enter the total exactly once.
        EXPECT_NEAR(drop, bare + pack.PerditaSeparatore, 0.01);
        EXPECT_EQ(pack.GetReportField(1121), Format("%.0f Pa", pack.PerditaSeparatore));
    }
}

TEST_F(AdiabaticTest, FastAirBringsTheMakersSeparator)
{
    TestUnit unit;
    auto& pack = AddHeated<CUmidifPacco>(unit);
    pack.Selection().ChooseAccessory(acc::PackSeparator, val::NoPackSeparator);
    EXPECT_EQ(pack.PerditaSeparatore, 0);
    const double bare = pack.PrezzoPacco;

    // Twice the air through a unit of the same size doubles the velocity. The calculation that
    // follows then overrides the choice of no separator by itself.
    unit.offer.SetPortata(unit.offer.unit.Portata * 2, kWholeUnit);
    ASSERT_TRUE(pack.Selection().OnCalcola());
    EXPECT_EQ(pack.GetValAccessorio(acc::PackSeparator), val::SuppliedPackSeparator);
    EXPECT_GT(pack.PrezzoPacco, bare);
    EXPECT_GT(pack.GetPressureDrop(), pack.PerditaPacco);
    // Only the separators that are built here are listed by their modules.
    EXPECT_EQ(pack.GetVariable("INFOSEPGOCCE"), 0);
    pack.Selection().ChooseAccessory(acc::PackSeparator, 701);
    EXPECT_EQ(pack.GetVariable("INFOSEPGOCCE"), 0);
    pack.Selection().ChooseAccessory(acc::PackSeparator, 186);
    // Each module across adds 60, so two modules would give 120.
    EXPECT_EQ(pack.GetVariable("INFOSEPGOCCE"), 60 * pack.GetSepModules(CUmidificatore::SepModule::Across));
    // The equality above would also hold with no modules at all.
    EXPECT_GT(pack.GetVariable("INFOSEPGOCCE"), 0);
}

TEST_F(AdiabaticTest, TheTableHasNoPackOfAnOddDepth)
{
    SetConfigValue("UMIDIF_PACCO_TIPO_CALCOLO", 2);
    TestUnit unit;
    auto& pack = AddHeated<CUmidifPacco>(unit);
    EXPECT_TRUE(pack.CodicePacco.startsWith("FA6-65-127096-C1-0-"));
    pack.Selection().ChooseAccessory(acc::PackDepth, val::Pack150);
    EXPECT_FALSE(pack.IsInitialized());
    EXPECT_EQ(SelectionOf(pack).CalculationText(), UiText(TextId{923501}));
    // The weight of the pack chosen before must not remain: -1 marks that there is none.
    EXPECT_EQ(pack.PesoPacco, -1);
}

// The maker's table: each depth saturates slow air to its own figure, its class's upper end.
TEST_F(AdiabaticTest, SlowAirIsWettedToTheFigureOfItsPacksDepth)
{
    SetConfigValue("UMIDIF_PACCO_TIPO_CALCOLO", 2);
    for (const auto& [depth, saturation] :
         {std::pair{val::Pack100, 0.64}, {val::Pack200, 0.86}, {val::Pack300, 0.94}}) {
        SCOPED_TRACE(testing::Message() << "depth value " << depth);
        // Little air for this size keeps the velocity at 2 or below, where the figures in the list
        // apply; the assertion below secures that.
        TestUnit unit(8, 3000);
        auto& pack = AddHeated<CUmidifPacco>(unit);
        pack.Selection().ChooseAccessory(acc::PackDepth, depth);
        ASSERT_TRUE(pack.IsInitialized());
        ASSERT_LE(pack.VelocitaPacco, 2);
        // The tight tolerance shows that the figure is taken over as it stands, without
        // interpolation.
        EXPECT_NEAR(pack.Efficienza, saturation, 1e-9);
        const double wetBulb = CGas::GetWetBulbTemperature(pack.TempIn, pack.UmRel, 1.013);
        // With 0.86, air of 30 °C and a wet bulb of 15.7 °C would leave at 30 - 0.86 × 14.3 = 17.7
        // °C.
        EXPECT_NEAR(pack.TempOut, pack.TempIn - saturation * (pack.TempIn - wetBulb), 0.05);
    }
}

TEST_F(AdiabaticTest, AFaultyCalculatorGivesAMessageAndNoResult)
{
    TestUnit unit;
    auto& pack = AddHeated<CUmidifPacco>(unit);
    // The space in the folder's name also checks that the paths reach the program in one piece.
    const QString folder = InstallationFolder() + "pack maker/";
    QDir().mkpath(folder);
    QFile::copy(SuppliedDataFolder() + "makers/fisair/FisairDataInEmpty.xml", folder + "FisairDataInEmpty.xml");
    // AddHeated() has just left a valid answer in the temporary folder. It is put aside before
    // later runs replace it, and the scripts below hand it out.
    QFile::copy(OutputPath(Folder::Temporary, "FisairDataOut.xml"), folder + "good.xml");
    WriteProfileString("Path", "PATHFISAIR", folder);
    // Installs a shell script under the calculator's name and calculates the pack with it. The
    // script works in its own folder; its second argument is the request file, the third the
    // answer file and the fourth the function wanted.
    const auto run = [&](const QByteArray& script) {
        const QString program = folder + "fisairdllhf.exe";
        WriteFileAtomically(program, "#!/bin/sh\ncd \"${0%/*}\"\n" + script + "\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return pack.Selection().OnCalcola();
    };

    // The first script writes a good answer and then dies, so the way it ended must count too. The
    // third ends normally but writes nothing, and an answer from the run before must not be taken
    // for its own.
    const std::pair<const char*, QString> faults[] = {
        {"cp good.xml \"$3\"; kill -KILL $$", "Fisair Error"},
        {"echo nonsense > \"$3\"", "Fisair Error"},
        {"true", "Reading Input/Output File Error"},
        {"echo '<ErrorCode>201</ErrorCode>' > \"$3\"", UiText(TextId{1140540})},
    };
    for (const auto& [script, message] : faults) {
        // A good run comes before each bad one, so that there is a price to lose; the -1 below
        // then shows that the bad run cleared it. This script also checks the request file and the
        // function name.
        ASSERT_TRUE(run("test -f \"$2\" && test \"$4\" = CalculateHEF2E && cp good.xml \"$3\""));
        // The message is announced before the run that raises it.
        messages.Expect(message);
        EXPECT_FALSE(run(script)) << script;
        EXPECT_EQ(pack.PrezzoPacco, -1);
    }

    SelectionOf(pack).calculatorPatience = std::chrono::seconds(2);
    messages.Expect("Fisair Error");
    // The answer is good, so only the time limit can make this run fail. With exec, sleep takes
    // over the shell's process, and the number in the file is that of the process to be ended.
    EXPECT_FALSE(run("echo $$ > pid; cp good.xml \"$3\"; exec sleep 60"));
    QFile pid(folder + "pid");
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // Signal 0 sends nothing and only asks whether the process exists. An ended process that
    // nobody has waited for would still be found, so -1 also shows that it was collected.
    EXPECT_EQ(kill(pid.readAll().trimmed().toInt(), 0), -1);
}

TEST_F(AdiabaticTest, ASecondBankLengthensTheChamberAndBringsTheStraightener)
{
    TestUnit unit;
    auto& spray = AddHeated<CUmidifUgelli>(unit);
    ExpectAdiabatic(spray);
    const double efficiency = spray.Efficienza;
    const int length = spray.GetLength();
    spray.Selection().ChooseAccessory(acc::SprayBanks, val::TwoSprayBanks);
    // The second bank is worth five points of efficiency; the tolerance leaves about one point for
    // rounding.
    EXPECT_NEAR(spray.Efficienza, efficiency + 0.05, 0.011);
    const Money price = unit.offer.GetPrice();
    ASSERT_GT(price, Money());

    unit.SaveAndReopen();
    auto& reopened = unit.Find<CUmidifUgelli>();
    EXPECT_GT(reopened.GetLength(), length);
    EXPECT_EQ(reopened.GetValAccessorio(acc::SprayStraightener), val::WithSprayStraightener);
    // The straightener comes with the second bank and cannot be deselected, also after reopening.
    EXPECT_FALSE(reopened.Accessories().IsAccessorioEnabled(acc::SprayStraightener));
    EXPECT_EQ(unit.offer.GetPrice(), price);
}

TEST_F(AdiabaticFlow, BothKindsAreCalculatedInTheirFormAndPrinted)
{
    StartAsUser();
    NewUnit(10000);
    ASSERT_TRUE(AddSection(SectionType::HotWaterCoil).Selection().OnCalcola());
    AddSection(SectionType::SprayHumidifier);
    ui::Screenshot(Frame(), "spray_humidifier");
    AddSection(SectionType::PackHumidifier);
    // Typing the inlet makes the result independent of the coil and the spray humidifier in front.
    ui::Enter(View(), "inletTemperature", "30");
    ui::Enter(View(), "inletHumidity", "20");
    // The wet bulb is 15.7 °C, and the pack goes about 70 % of the way there.
    EXPECT_NEAR(ui::TextOf(View(), "outletTemperature").toDouble(), 20, 0.5);
    ui::Screenshot(Frame(), "pack_humidifier");

    ASSERT_GT(Offer().GetPrice(), Money());
    const auto pages = OfferPrinter(*Offer().Document()).PrintUnit();
    ASSERT_TRUE(pages);
    WritePdf(*pages, ArtifactPath("adiabatic_humidifiers.pdf"), "Humidifiers");
    EXPECT_TRUE(pages->grid.ToPlainText().contains("100 mm"));
}

} // namespace
