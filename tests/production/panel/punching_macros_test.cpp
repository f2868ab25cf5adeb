/*
 * Checks the table that gives a punching kind, profile face and series its macro, axis and
 * selector, and the machine records written with it. GetMacroForaprofili answers from rows read
 * earlier, so a change in the database shows only after ReloadMacros. The last test passes that
 * lookup to Records as an option and compares the whole text.
 */
#include "production/exports/profile_punching.h"

#include "core/database.h"
#include "model/casing/cased_unit.h"

namespace {

using profile_punching::GetMacroForaprofili;

/// The punching machine's macros of the sample catalogue.
class PunchingMacros : public CasedUnitTest {
protected:
    PunchingMacros()
    {
        AddTypicalSections();
        Compute();
        // The records print the job number padded to four digits: 123 appears as "C;0123".
        offer.header.NCOMMESSA = 123;
    }
};

TEST_F(PunchingMacros, EachKindAndFaceHasItsMacroAndAxisForEverySeries)
{
    const struct {
        int kind, face;
        const char* name;
        const char* axis;
        int selector;
    } cases[] = {
        {1, 1, "FORO8", "Y1", 0},  {1, 2, "FORO8", "Y2", 0},    {2, 3, "ASOLA", "X1", 1},
        {3, 2, "FOROOM", "Y2", 0}, {4, 1, "GIUNTOOM", "X1", 1},
    };
    for (const auto& each : cases) {
        const std::optional<profile_punching::Macro> macro =
            GetMacroForaprofili(each.kind, each.face, offer.unit.Serie);
        ASSERT_TRUE(macro) << each.kind << "/" << each.face;
        EXPECT_EQ(macro->name, each.name);
        EXPECT_EQ(macro->axis, each.axis);
        EXPECT_EQ(macro->selector, each.selector);
    }
    EXPECT_FALSE(GetMacroForaprofili(3, 4, offer.unit.Serie)) << "the omegas are punched on two faces only";
    EXPECT_FALSE(GetMacroForaprofili(9, 1, offer.unit.Serie));
}

TEST_F(PunchingMacros, ASeriesOfItsOwnComesBeforeEverySeriesOnceTheMacrosAreReadAgain)
{
    EXPECT_EQ(GetMacroForaprofili(1, 1, 77)->name, "FORO8");
    // As the office edits the table while the program runs.
    ASSERT_TRUE(CDBMacchine().ExecuteSQL("INSERT INTO [MACRO FORAPROFILI] (TIPOLAVORAZIONE, FACCIA, SERIEPROF, MACRO, "
                                         "ASSE, SELETTORE) VALUES (1, 1, 77, 'FORO10', 'Y3', -1)"));
    EXPECT_EQ(GetMacroForaprofili(1, 1, 77)->name, "FORO8") << "read before the row was added";
    profile_punching::ReloadMacros();
    // After the reload both rows fit series 77 and its own wins, while series 5, which has no row,
    // still gets the general FORO8.
    EXPECT_EQ(GetMacroForaprofili(1, 1, 77)->name, "FORO10");
    EXPECT_EQ(GetMacroForaprofili(1, 1, 77)->selector, -1);
    EXPECT_EQ(GetMacroForaprofili(1, 1, 5)->name, "FORO8");
}

TEST_F(PunchingMacros, WithTheCataloguesMacrosEveryPunchingIsWrittenAndNoneReportedMissing)
{
    Module(0).pareti[wall::SideB].lavProfili = {
        {.idProfilo = 2, .tipoLavorazione = 1, .faccia = 1, .y = 25, .x = 0, .lunghezza = 1270},
        {.idProfilo = 2, .tipoLavorazione = 2, .faccia = 1, .y = 0, .x = 410.5, .lunghezza = 1270},
        {.idProfilo = 3, .tipoLavorazione = 4, .faccia = 2, .y = 0, .x = 95, .lunghezza = 800}};
    profile_punching::Options options;
    options.macros = GetMacroForaprofili;
    // Both machinings of profile 2 share one block, and profile 3 opens another. Kind 1 writes its
    // y on a Y axis (25 becomes "Y;Y1;25.0"), while kinds 2 and 4 write their x on an X axis
    // (410.5 becomes "X;X1;410.5").
    EXPECT_EQ(profile_punching::Records(offer, options),
              "C;0123\r\nS;RORIR;\r\nP;01-02;1;1270;90;90\r\nM;FORO8\r\nY;Y1;25.0\r\nM;ASOLA\r\nX;X1;410.5\r\n"
              "C;0123\r\nS;RORIR;\r\nP;3;1;800;90;90\r\nM;GIUNTOOM\r\nX;X2;95.0\r\n");
}

} // namespace
