/*
 * Tests how production changes are stored in the offers database, loaded back and offered to the
 * user on entry. The fixture computes a unit, gives it a fixed row ID and fills the panel model;
 * the tests then save, alter the tables directly with SQL, and load or save again. Messages the
 * code will show are announced before the call that shows them. The guards that restore sizes and
 * selection are covered here too.
 */
#include "production/panel/production_changes.h"

#include "core/database.h"
#include "model/casing/cased_unit.h"
#include "model/casing/outer_sizes.h"
#include "production/panel/panel_model.h"

namespace {

class ProductionChanges : public CasedUnitTest {
protected:
    ProductionChanges()
    {
        // The SQL in the helpers and tests names this same number, so the two must change
        // together.
        offer.unit.IDOfferRighe = 63;
        AddTypicalSections();
        Compute();
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    // The table name goes into the statement as it is, so names with spaces must be passed in
    // square brackets.
    static int Count(const QString& table)
    {
        return CDBOfferte().QueryRow("SELECT COUNT(*) FROM " + table + " WHERE IDOFFERRIGHE = 63").Int(1);
    }
    // A fatal assertion needs a function returning void, and when it fails it leaves only this
    // helper; the calling test runs on.
    static void Execute(const QString& sql) { ASSERT_TRUE(CDBOfferte().ExecuteSQL(sql)); }

    // Counts the profiles held in memory over all modules and faces; a save writes one row for
    // each.
    int ProfileCount()
    {
        int count = 0;
        for (const infoPannelliSezione& module : State().m_moduli)
            for (int face = 0; face < wall::Count; ++face)
                count += static_cast<int>(module.pareti[face].size());
        return count;
    }

    panel::PanelModel model;
};

TEST_F(ProductionChanges, SavingTwiceKeepsOneSetOfRowsAndLeavesTheWallTableAlone)
{
    // A row the save does not write itself. It must still be there, once, after both saves.
    Execute("INSERT INTO [OFFERTE ESECUTIVO - PARETI MODULI] (IDOFFERRIGHE, MODULO, P0) VALUES (63, 0, 1)");
    // Stored with two decimals, so it reads back as 12.35.
    model.sections[1].deltaX = 12.345;
    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));

    EXPECT_EQ(Count("OFFERTE_ESECUTIVO"), offer.GetSectionCount());
    EXPECT_EQ(Count("[OFFERTE RIGHE - MODULI ESECUTIVO]"), ProfileCount());
    EXPECT_EQ(Count("[OFFERTE_ESECUTIVO - ZEL]"), 1);
    EXPECT_EQ(Count("[OFFERTE ESECUTIVO - PARETI MODULI]"), 1);
    const Row sizes = CDBOfferte().QueryRow("SELECT * FROM [OFFERTE_ESECUTIVO - ZEL] WHERE IDOFFERRIGHE = 63");
    EXPECT_EQ(sizes.Double("BASE"), offer.GetBaseEsterna(kWholeUnit));
    EXPECT_EQ(sizes.Double("ALTEZZARIP"), offer.GetAltEsterna(kReturnSide));
    // Sorted by ID, the row after the first belongs to sections[1], the one given the offset
    // above.
    EXPECT_EQ(CDBOfferte()
                  .QueryRow("SELECT DELTAXESECUTIVO FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = 63 ORDER BY ID "
                            "LIMIT 1 OFFSET 1")
                  .Double(1),
              12.35);
}

TEST_F(ProductionChanges, AFailingStatementShowsItsErrorAndUndoesTheWholeSave)
{
    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
    const int profiles = Count("[OFFERTE RIGHE - MODULI ESECUTIVO]");
    // Created after the first save, which would otherwise fail as well. From here on, inserting
    // the sizes aborts, so the second save fails partway and the rows of the first must all
    // remain.
    Execute("CREATE TRIGGER fail BEFORE INSERT ON [OFFERTE_ESECUTIVO - ZEL] BEGIN SELECT RAISE(ABORT, 'disk full'); "
            "END");
    // Set by hand, to show that a failed save leaves the mark in place.
    model.unsaved = true;
    messages.Expect("disk full");

    EXPECT_FALSE(panel::SaveProductionChanges(offer, model));
    EXPECT_TRUE(model.unsaved);
    EXPECT_EQ(Count("[OFFERTE RIGHE - MODULI ESECUTIVO]"), profiles) << "the deletions are undone";
    EXPECT_EQ(Count("[OFFERTE_ESECUTIVO - ZEL]"), 1);
    EXPECT_EQ(Count("OFFERTE_ESECUTIVO"), offer.GetSectionCount());
    TakeDataFaults();
}

TEST_F(ProductionChanges, AUnitNeverSavedStoresAndLoadsNothing)
{
    offer.unit.IDOfferRighe = kNotSaved;
    // The save is expected to show both of these messages, the load only the one announced after
    // it.
    messages.Expect("Salvare l'offerta prima di salvare");
    messages.Expect("Nessuna informazione salvata");
    EXPECT_FALSE(panel::SaveProductionChanges(offer, model));
    messages.Expect("prima di caricare");
    EXPECT_FALSE(panel::LoadProductionChanges(offer, model));
    EXPECT_FALSE(panel::HasProductionChanges(offer));
}

TEST_F(ProductionChanges, ALoadSkipsProfilesOfModulesThatAreGoneAndReadsNoSectionAsNone)
{
    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
    // A stored section number of 0 stands for no section and must come back as -1.
    Execute("UPDATE [OFFERTE RIGHE - MODULI ESECUTIVO] SET SECTIONNO = 0 WHERE IDOFFERRIGHE = 63");
    // The unit has no module 7, so this profile has nowhere to go and must be left out.
    Execute("INSERT INTO [OFFERTE RIGHE - MODULI ESECUTIVO] (IDOFFERRIGHE, MODULO, FACCIA, POSXOMEGA, LUNGHEZZA) "
            "VALUES (63, 7, 1, 500, 900)");
    // Counted in memory before the load, so the extra row in the table is not included.
    const int stored = ProfileCount();

    ASSERT_TRUE(panel::LoadProductionChanges(offer, model));
    EXPECT_EQ(ProfileCount(), stored);
    for (const panel::OmegaRow& row : model.omegas)
        EXPECT_EQ(row.omega.sectionno, -1);
}

TEST_F(ProductionChanges, ALoadWithoutStoredSizesStops)
{
    // Nothing was saved in this test, so there is no row of sizes to load.
    messages.Expect("Nessuna informazione salvata");
    EXPECT_FALSE(panel::LoadProductionChanges(offer, model));
}

TEST_F(ProductionChanges, TheGuardsGiveBackTheSizesAndTheSelection)
{
    const panel::ExternalSizes real = panel::ExternalSizes::Of(offer);
    {
        // Both guards end with this block. The width is changed by 200 inside it, so that the
        // comparison after the block shows the sizes really being put back.
        const panel::ExternalSizesGuard sizes(offer);
        const panel::CasingSelection selection(offer, 2, wall::Top);
        casing::SetBaseEsterna(offer, real.width + 200);
        EXPECT_EQ(State().m_moduloSel, 2);
        EXPECT_NE(panel::ExternalSizes::Of(offer), real);
    }
    EXPECT_EQ(panel::ExternalSizes::Of(offer), real);
    EXPECT_EQ(State().m_moduloSel, kNoneSelected);
    EXPECT_EQ(State().m_pareteSel, kNoneSelected);
}

} // namespace

namespace {

TEST_F(ProductionChanges, APrintRunAsksBothQuestionsForItsFirstUnitOnly)
{
    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
    // The same answer object goes into both calls: the first stores the yes in it, and the second
    // finds it there and loads without asking.
    panel::EntryAnswer answer;
    messages.Expect("Caricare le modifiche?", Answer::Yes);
    messages.Expect("Non mostrare più", Answer::Yes);
    EXPECT_TRUE(panel::OfferProductionChanges(offer, model, answer, true));
    EXPECT_EQ(answer.kept, true);
    EXPECT_TRUE(panel::OfferProductionChanges(offer, model, answer, true)) << "the next unit asks nothing";
}

TEST_F(ProductionChanges, OutsideAPrintRunEachEntryAsksAndNoLoadsNothing)
{
    panel::EntryAnswer answer;
    // No message is announced for this call, as there is nothing to offer yet. After the save the
    // same call does ask.
    EXPECT_FALSE(panel::OfferProductionChanges(offer, model, answer, false)) << "nothing stored, nothing asked";
    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
    messages.Expect("Caricare le modifiche?", Answer::No);
    EXPECT_FALSE(panel::OfferProductionChanges(offer, model, answer, false));
    EXPECT_FALSE(answer.kept);
}

} // namespace
