/*
 * Drives the sheet-metal options dialog and compares the punching file it leaves on disk with the
 * expected bytes. Both tests enter the production views and point the PROGFTXPATH setting at a
 * temporary folder before they confirm the dialog. One runs the dialog three times over the same
 * folder to tell a kept file from a rewritten one; the other looks for a file that must not be
 * there.
 */
#include "production_flow.h"

#include "core/profile.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "production/exports/profile_punching.h"
#include "support/ui/driver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

/// The sheet-metal options make the punching machine's command file of the unit shown.
class PunchingFileWindow : public ProductionFlowTest {
protected:
    void EnterWithPunching()
    {
        EnterProduction();
        WriteProfileString("Path", "PROGFTXPATH", folder.path());
        // Comes back padded to four digits in the file's first line, C;0077.
        Offer().header.NCOMMESSA = 77;
        Offer().Casing().m_moduli[0].pareti[wall::SideB].lavProfili = {
            {.idProfilo = 1, .tipoLavorazione = 1, .faccia = 2, .y = 30, .x = 0, .lunghezza = 1200}};
    }

    /// Ticks only the punching file, and the overwrite switch as asked, in the options and confirms them.
    void RunOptions(bool overwrite)
    {
        // Set up before the trigger below, because the dialog it fills in opens from that action.
        const ui::WhenDialogOpens options("sheetMetalOptionsDialog", [overwrite](QWidget& dialog) {
            ui::Click(dialog, "deselectAll");
            ui::Click(dialog, "punchingFile");
            if (overwrite)
                ui::Click(dialog, "overwriteAll");
            ui::Click(dialog, "reloadMacros");
            ui::Screenshot(dialog, "sheet_metal_options_punching");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "sheetMetalOptions");
    }

    QByteArray Written() const
    {
        // A file that is absent or cannot be opened reads as an empty array, so the caller's
        // comparison fails.
        QFile file(profile_punching::FilePath(Offer(), {.folder = folder.path()}));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(PunchingFileWindow, TheOptionsWriteTheFileWithTheCataloguesMacrosAndKeepAnOldOneUnlessAllAreOverwritten)
{
    EnterWithPunching();
    RunOptions(false);
    EXPECT_EQ(Written(), "C;0077\r\nS;RORIR;\r\nP;01-01;1;1200;90;90\r\nM;FORO8\r\nY;Y2;30.0\r\n");

    // The new y tells the two outcomes apart: 30.0 means the file was kept, 45.0 that it was
    // written again.
    Offer().Casing().m_moduli[0].pareti[wall::SideB].lavProfili.front().y = 45;
    RunOptions(false);
    EXPECT_TRUE(Written().endsWith("Y;Y2;30.0\r\n")) << "the file that was there stays";
    RunOptions(true);
    EXPECT_TRUE(Written().endsWith("Y;Y2;45.0\r\n"));
}

TEST_F(PunchingFileWindow, AUnitWhoseProfilesHaveNoPunchingsGetsAWordAndNoEmptyFile)
{
    EnterProduction();
    WriteProfileString("Path", "PROGFTXPATH", folder.path());
    messages.Expect("The unit's profiles carry no punchings");
    RunOptions(true);
    QStringList written;
    // Subfolders are searched too, so a file put deeper than the set folder would also be found.
    for (QDirIterator files(folder.path(), {"*.fpftxt"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        written << files.next();
    EXPECT_TRUE(written.isEmpty()) << written.join(' ').toStdString();
}

} // namespace
