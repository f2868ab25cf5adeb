/*
 * Calculates run-around coils, in which a supply and an exhaust coil exchange heat through a
 * shared liquid. A calculation asked of either coil must fill both with one capacity and one
 * liquid flow, and a failure must leave both uncalculated. Maker, least efficiency and the list of
 * candidates are set or read at the supply coil, while each coil keeps its own air, rows and fins.
 * The tests change these fields, calculate, and compare the two coils with each other, with the
 * air's heat and with what comes back from the database.
 */
#include "core/config.h"
#include "core/database.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "makers/coils/tps_twin.h"
#include "model/offer/offer.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_options.h"
#include "sections/coils/refrigerant/air_heat.h"
#include "sections/coils/run_around_selection.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;
using Coil = CBatteriaRecuperoSect;

namespace {

RunAroundSelection& SelectionOf(Coil& coil)
{
    return dynamic_cast<RunAroundSelection&>(coil.Selection());
}

class RunAroundTest : public SampleTest {
protected:
    // The first section becomes the supply coil and the second the exhaust coil. The references
    // below need the unit to be built first.
    TestUnit unit{6, 0, {RunAroundCoil, RunAroundCoil}};
    Coil& supply = unit.Find<Coil>(0);
    Coil& exhaust = unit.Find<Coil>(1);
};

using RunAroundUnits = SampleTest;

} // namespace

TEST_F(RunAroundUnits, ALoneCoilCalculatesAtEverySize)
{
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size, 0, {RunAroundCoil});
        Coil& coil = unit.Find<Coil>();
        ASSERT_TRUE(coil.Selection().OnCalcola()) << size;
        // The outdoor air enters at -5 °C and the exhaust air at 20 °C, so the most that could be
        // recovered is 25 K. An outlet of 7.5 °C is 12.5 K of it, or 50 %.
        EXPECT_NEAR(coil.GetRecoveryEfficiency(), 100 * (coil.Tgout + 5) / 25, 0.1);
        EXPECT_GE(coil.GetRecoveryEfficiency(), coil.EFFMIN);
        // Heating leaves the moisture alone, so density times specific heat, 1.204 kg/m³ and 1.01
        // kJ/(kg K), gives the air's heat without enthalpies.
        EXPECT_NEAR(coil.PORT / 3600 * 1.204 * 1.01 * (coil.Tgout - coil.Tgin) / (coil.Potenza / 860), 1, 0.01);
        EXPECT_LT(coil.DpLiq, 150) << coil.coilCode.toStdString();
    }
}

TEST_F(RunAroundUnits, InAUnitWithAReturnLineACoilTakesTheRoleOfItsAir)
{
    // Where the unit has a return line, the coil in it gives up the exhaust's heat, whichever coil comes first.
    TestUnit unit(6, 0, {});
    // Added first on purpose: the air line, given by the second argument, must decide the role and
    // not the order.
    auto& exhaust = dynamic_cast<Coil&>(unit.Add(RunAroundCoil, true));
    auto& supply = dynamic_cast<Coil&>(unit.Add(RunAroundCoil));
    ASSERT_TRUE(unit.offer.HasReturnLine());
    ASSERT_EQ(std::pair(supply.TipoRecupero, exhaust.TipoRecupero), std::pair(pair_role::Supply, pair_role::Exhaust));
    // The supply coil heats the winter's outdoor air; the exhaust coil cools the room's air and wants a drip tray.
    EXPECT_EQ(std::tuple(supply.TRATINVERNO, supply.CONVASCA, exhaust.TRATINVERNO, exhaust.CONVASCA),
              std::tuple(1, 0, 0, 1));
    EXPECT_EQ(std::pair(supply.Tgin, supply.Umgin), std::pair(unit.offer.unit.TEMPINVESTERNA, 80.0));
    EXPECT_EQ(std::pair(exhaust.Tgin, exhaust.Umgin), std::pair(20.0, 50.0));
}

TEST_F(RunAroundTest, EitherCoilFillsBothAndBothComeBack)
{
    ASSERT_EQ(std::pair(supply.TipoRecupero, exhaust.TipoRecupero), std::pair(0, 1));
    for (Coil* asked : {&supply, &exhaust}) {
        const double before = supply.Potenza;
        // A warmer exhaust must raise the capacity, so results left over from the round before
        // would be noticed.
        exhaust.Tgin += 2;
        ASSERT_TRUE(asked->Selection().OnCalcola());
        EXPECT_TRUE(supply.IsInitialized() && exhaust.IsInitialized());
        EXPECT_GT(supply.Potenza, before);
        EXPECT_EQ(std::pair(supply.Potenza, supply.PortataLiq), std::pair(exhaust.Potenza, exhaust.PortataLiq));
        // The liquid runs in a loop: what leaves one coil enters the other.
        EXPECT_EQ(std::pair(supply.Tlin, supply.Tlout), std::pair(exhaust.Tlout, exhaust.Tlin));
    }
    EXPECT_EQ(exhaust.GetPairedCoilValue(AirLine::Return), exhaust.DpAir);
    EXPECT_EQ(exhaust.GetPairedCoilValue(AirLine::Supply), 0);

    const auto pages = OfferPrinter(unit.document).PrintUnit();
    ASSERT_TRUE(pages);
    WritePdf(*pages, ArtifactPath("run_around.pdf"), "Run-around coils");
    EXPECT_EQ(pages->grid.ToPlainText().count(supply.coilCode), 2);

    // Copied before reopening, as the sections themselves are built anew from the database.
    const CoilData saved[] = {supply, exhaust};
    unit.SaveAndReopen();
    for (const int n : {0, 1}) {
        Coil& loaded = unit.Find<Coil>(n);
        EXPECT_TRUE(loaded.IsInitialized());
        EXPECT_EQ(std::tie(loaded.coilCode, loaded.Tgout, loaded.coilPrice),
                  std::tie(saved[n].coilCode, saved[n].Tgout, saved[n].coilPrice));
    }
}

TEST_F(RunAroundTest, AFailureLeavesNeitherCoilCalculated)
{
    ASSERT_TRUE(supply.Selection().OnCalcola());
    // Set at the supply coil but asked through the exhaust coil, which must still respect it. No
    // pair reaches 95 %.
    supply.EFFMIN = 95;
    EXPECT_FALSE(exhaust.Selection().OnCalcola());
    // One failure of the pair gives one message, not one for each coil. Taking the messages also
    // clears them for the next count.
    EXPECT_EQ(messages.Take().size(), 1);
    EXPECT_FALSE(supply.calculated || exhaust.calculated);

    supply.EFFMIN = 50;
    // With 5 K between the two inlets the pair cannot be calculated, and the reason must be found
    // in PairNote().
    exhaust.Tgin = supply.Tgin + 5;
    EXPECT_FALSE(supply.Selection().OnCalcola());
    EXPECT_NE(SelectionOf(supply).PairNote(), "");

    exhaust.Tgin = 20;
    supply.COSTRUTTORE = coil_maker::Dbm;
    // The handler calculates at once, so the refusal comes without a call of OnCalcola().
    SelectionOf(supply).OnSelchangeCostruttore();
    EXPECT_EQ(messages.Take().size(), 1) << "the built-in maker selects no pairs";
    EXPECT_FALSE(supply.IsInitialized() || exhaust.IsInitialized());
    // The exhaust coil has taken over the maker although the selection failed.
    EXPECT_EQ(exhaust.COSTRUTTORE, coil_maker::Dbm);

    unit.SaveAndReopen();
    EXPECT_EQ(unit.Find<Coil>(1).TipoRecupero, pair_role::Exhaust) << "what was entered is kept without a result";
}

TEST_F(RunAroundTest, GivenRowsNeedCircuits)
{
    supply.EFFMIN = 0;
    // Rows given for one coil fix part of the pair, and the selection then refuses to go on until
    // the circuits are given too.
    exhaust.askedRows = 5;
    EXPECT_FALSE(supply.Selection().OnCalcola());
    EXPECT_EQ(messages.Take().size(), 1);
    supply.NCMANDATA = 9;
    ASSERT_TRUE(supply.Selection().OnCalcola());
    // The supply coil's rows were not given, so the 8 are the selection's own; the 9 circuits and
    // 5 rows are those entered.
    EXPECT_EQ(std::tuple(supply.Ranghi, supply.NCircuiti, exhaust.Ranghi), std::tuple(8, 9, 5));
}

TEST_F(RunAroundTest, APickedPairHasTheCodesOfTheLastCalculation)
{
    SetConfigValue("SHOWADVOPTION", 2);
    ASSERT_TRUE(supply.Selection().OnCalcola());
    // Changed between two calculations, so that a pick made with data of the first one would lack
    // the 2.5 in its code.
    exhaust.PassoAlette = 2.5;
    ASSERT_TRUE(supply.Selection().OnCalcola());

    CoilAdvancedOptions options(SelectionOf(supply));
    ASSERT_EQ(options.FillResults().size(), 3);
    const double before = exhaust.coilPrice;
    // Counts from 1: the 2 is the second of the three rows.
    options.OnResultChosen(2);
    EXPECT_NE(exhaust.coilPrice, before);
    EXPECT_TRUE(exhaust.coilCode.contains(QString("%1R").arg(exhaust.Ranghi)) && exhaust.coilCode.contains("2.5P"));
    // The candidates belong to the supply coil, so the exhaust coil offers no list of its own.
    EXPECT_FALSE(CoilAdvancedOptions(SelectionOf(exhaust)).IsEnabled());
}

TEST_F(RunAroundTest, APairsRowShowsNoNegativeAirDrop)
{
    SetConfigValue("SHOWADVOPTION", 2);
    ASSERT_TRUE(supply.Selection().OnCalcola());
    ASSERT_FALSE(supply.pairCandidates.empty());
    // A drop that the library leaves unknown comes as a negative number.
    supply.pairCandidates.front().heating[tps::twin_out::DryAirDrop] = -1.0;
    supply.pairCandidates.front().cooling[tps::twin_out::WetAirDrop] = -1.0;
    // One line for each coil of the pair, both raised from -1 to zero.
    EXPECT_EQ(CoilAdvancedOptions(SelectionOf(supply)).FillResults().front().airDrop, "0.0\n0.0");
}

TEST_F(RunAroundTest, AnOldRowGetsAPairedCoilAndTodaysPitch)
{
    unit.Save();
    // Missing values and ones out of range: on loading, the pitch of 7 becomes 8, and both the
    // missing drop and the efficiency of 120 become 50.
    Edit(unit.offer.Archive(), "UPDATE SEZIONE_BATTERIERECUPERO SET marca = NULL, TipoBatt = 1, PassoAlette = 7, "
                               "DPMAX = NULL, EFFMIN = 120");
    // Opened straight from the archive, since saving the unit again would overwrite the edited
    // rows.
    ASSERT_TRUE(unit.editor.OpenUnit(unit.offer.unit.IDOfferRighe));
    const Coil& loaded = unit.Find<Coil>(0);
    EXPECT_EQ(std::tuple(loaded.COSTRUTTORE, loaded.PassoAlette, loaded.CIRCUITIDPMAX, loaded.EFFMIN),
              std::tuple(coil_maker::Dbm, 8.0, 50.0, 50.0));
}

TEST_F(RunAroundTest, BuiltInFinsFollowThePitch)
{
    RunAroundSelection& selection = SelectionOf(supply);
    supply.COSTRUTTORE = coil_maker::Dbm;
    // Each row holds the geometry, the fin's place in the list, the pitch asked, and the fin and
    // pitch expected. The pitch of 5 becomes 4 with geometry 1 but stays with 94.
    for (const auto& [geometry, fin, pitch, finId, finalPitch] : {std::tuple{1, 0, 8.0, CoilMaterial{1, 200}, 8.0},
                                                                  {1, 1, 5.0, CoilMaterial{2, 110}, 4.0},
                                                                  {94, 1, 5.0, CoilMaterial{2, 250}, 5.0}}) {
        supply.TipoBatt = geometry;
        // Fills the lists for the new geometry before anything is selected in them.
        selection.ImpostaListe();
        selection.construction.fins.SelectIndex(fin);
        selection.construction.pitches.SelectNumber(pitch);
        selection.OnTubeFinOrPitchChanged(RunAroundSelection::Side::Own);
        EXPECT_EQ(std::pair(supply.SELALETTA, supply.PassoAlette), std::pair(finId.Id(), finalPitch));
    }
}

TEST_F(RunAroundUnits, APairAcrossTheTwoAirLinesTakesEachLinesOwnAir)
{
    TestUnit unit;
    unit.SetSize(6, 9000, 7000);
    Coil& supply = dynamic_cast<Coil&>(unit.Add(RunAroundCoil));
    Coil& exhaust = dynamic_cast<Coil&>(unit.Add(RunAroundCoil, true));
    ASSERT_EQ(std::pair(supply.TipoRecupero, exhaust.TipoRecupero), std::pair(0, 1));
    for (Coil* asked : {&exhaust, &supply}) {
        ASSERT_TRUE(asked->Selection().OnCalcola());
        // Each coil has its own line's air in PORT and its partner's in paired, so the two flows
        // appear crossed over.
        EXPECT_EQ(std::tuple(supply.PORT, supply.paired.PORTATA1, exhaust.PORT, exhaust.paired.PORTATA1),
                  std::tuple(9000, 7000, 7000, 9000));
        EXPECT_EQ(std::pair(supply.paired.TGIN1, exhaust.paired.TGIN1), std::pair(exhaust.Tgin, supply.Tgin));
        for (Coil* coil : {&supply, &exhaust}) {
            EXPECT_TRUE(coil->IsInitialized());
            // Both coils are measured against the supply coil's capacity, as the heat taken from
            // one air is given to the other.
            EXPECT_NEAR(AirHeat(*coil) / (supply.Potenza / 860), 1, 0.01) << coil->TipoRecupero;
        }
    }
    EXPECT_NEAR(supply.GetRecoveryEfficiency(), 100 * (supply.Tgout - supply.Tgin) / (exhaust.Tgin - supply.Tgin), 0.1);

    const double capacity = supply.Potenza;
    unit.SaveAndReopen();
    EXPECT_EQ(unit.Find<Coil>(1).PORT, 7000);
    EXPECT_EQ(unit.Find<Coil>(1).Potenza, capacity);
}

TEST_F(RunAroundUnits, ANewPairWithTheGridTakesTheMakersOwnChoice)
{
    SetConfigValue("SHOWADVOPTION", 2);
    TestUnit unit{6, 0, {RunAroundCoil, RunAroundCoil}};
    Coil& supply = unit.Find<Coil>(0);
    ASSERT_TRUE(supply.Selection().OnCalcola());
    ASSERT_EQ(supply.pairCandidates.size(), 3u);
    EXPECT_EQ(supply.chosenCandidate, 3) << "the maker's own choice comes last";
}

TEST_F(RunAroundTest, APickedPairTakesTheFinsItIsBuiltOf)
{
    SetConfigValue("SHOWADVOPTION", 2);
    ASSERT_TRUE(supply.Selection().OnCalcola());
    ASSERT_EQ(supply.COSTRUTTORE, coil_maker::Tps);
    // The lower 16 bits of a fin's number hold its thickness in thousandths of a millimetre: 110
    // is 0.11 mm.
    ASSERT_EQ(supply.Own().finId & 0xFFFF, 110) << "the usual fins, of 0.11 mm";

    // The maker built the second candidate with fins of 0.2 mm.
    PairCandidate& built = supply.pairCandidates.at(1);
    // Both coils of the candidate are changed, as each takes its thickness from its own values.
    for (COILMULTIRESULT* coil : {&built.heating, &built.cooling})
        coil->values[tps::twin_out::FinThickness] = 0.2;
    // Number 2 is the candidate at index 1, the one changed above.
    CoilAdvancedOptions(SelectionOf(supply)).OnResultChosen(2);

    for (Coil* coil : {&supply, &exhaust}) {
        EXPECT_DOUBLE_EQ(coil->finThickness, 0.2);
        EXPECT_EQ(coil->Own().finId & 0xFFFF, 200) << "of the same material, as thick as built";
    }
    // The supply coil also keeps its partner's fins, and this copy must follow the pick.
    EXPECT_EQ(supply.Paired().finId, exhaust.Own().finId);
}
