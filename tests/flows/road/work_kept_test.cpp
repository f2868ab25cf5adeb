// What the user made is never lost or replaced by less: by a full disk, by another program that holds or changes the
// archive meanwhile.

#include "core/database.h"
#include "core/paths.h"
#include "core/profile.h"
#include "formats/pages/page_files.h"
#include "model/offer/document.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/pricing/price_command.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "support/files.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QThread>

#include <thread>

using enum SectionType;

namespace {

/// Less than any file that these tests write, so that each write runs out of room.
constexpr rlim_t kRoomLeft = 4096;

// Each test gets its own unit, saves it to the archive and keeps the bytes or rows that are good,
// then makes a later write fail or collide and compares what is left with them.
class WorkKept : public SampleTest {
protected:
    /// Calculated and priced, as it is printed.
    std::optional<PagedDocument> Printed()
    {
        // Sections that are already calculated are passed over, so their results stand; the rest
        // must be calculated before the prices are.
        for (CBaseSect* section : unit.offer.Sections())
            if (!section->IsInitialized())
                section->Selection().OnCalcola();
        pricing::OnCalcoloPrezzo(unit.document);
        return OfferPrinter(unit.document).PrintUnit();
    }

    TestUnit unit{5, 0, {CellFilter, BagFilter, Fan}};
};

} // namespace

TEST_F(WorkKept, AFullDiskLeavesTheEarlierFileAndSaysSo)
{
    // The export reads the offer from the archive by its number, so the unit has to be saved
    // first.
    unit.Save();
    const QString exported = OutputPath(Folder::Export, "full.txp");
    ASSERT_EQ(ExportOffer(CDBOfferte(), {unit.offer.header.IDOffer}, exported), ExportOutcome::Done);
    const QByteArray goodExport = ReadFile(exported);
    const std::optional<PagedDocument> pages = Printed();
    ASSERT_TRUE(pages);
    const QString pdf = OutputPath(Folder::Pdf, "full.pdf");
    ASSERT_TRUE(WritePdf(*pages, pdf, "full"));
    const QByteArray goodPdf = ReadFile(pdf);

    // One unit exports to less than the 16 KiB that a file keeps in memory until it is closed.
    ASSERT_GT(goodExport.size(), 2 * kRoomLeft);
    // The two bounds put the export between 8192 and 16384 bytes: too much for the 4096 allowed,
    // yet little enough that the failure comes only when the file is closed.
    ASSERT_LT(goodExport.size(), 16 * 1024);

    // The archived offer now differs from the one exported, so an export that did replace the file
    // would show in the comparison. The save needs room itself and therefore comes before the
    // limit.
    unit.editor.OnAddSection(HotWaterCoil, {.index = 2});
    unit.Save();
    {
        const FileSizeLimit fullDisk(kRoomLeft);
        messages.Expect("Impossibile esportare l'offerta");
        EXPECT_EQ(ExportOffer(CDBOfferte(), {unit.offer.header.IDOffer}, exported), ExportOutcome::Failed);
        const WriteResult written = WritePdf(*pages, pdf, "full");
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.error.isEmpty());
        // 12288 bytes are again over the limit and under the 16 KiB kept in memory. The target is
        // the good export, so the comparison after the block covers this write too.
        EXPECT_FALSE(WriteFileAtomically(exported, QByteArray(12 * 1024, 'x')));

        messages.Expect("non si è potuta scrivere nel file");
        // The value alone takes 8192 bytes, twice the room left, whatever else the settings hold.
        WriteProfileString("Options", "DefMail", QString(2 * kRoomLeft, 'm'));
    }
    EXPECT_EQ(ReadFile(exported), goodExport);
    EXPECT_EQ(ReadFile(pdf), goodPdf);
    EXPECT_FALSE(ReadFile(InstallationFolder() + "tolvena.ini").contains(QByteArray(2 * kRoomLeft, 'm')));
    EXPECT_THAT(QDir(FolderPath(Folder::Export)).entryList(QDir::Files), testing::ElementsAre("full.txp"))
        << "no part-written file stays behind";
}

TEST_F(WorkKept, AnExportWhileAnotherProgramHoldsTheArchiveWritesNothingAndSaysWhy)
{
    unit.Save();
    const QString exported = OutputPath(Folder::Export, "busy.txp");
    // The thread opens a connection of its own, as another program would; the path is taken by
    // value on this thread, before the other one starts.
    std::thread other([path = CDBOfferte().Path()] {
        CDBCmdBase archive;
        ASSERT_TRUE(archive.Open(path));
        ASSERT_TRUE(archive.ExecuteSQL("BEGIN EXCLUSIVE"));
        std::this_thread::sleep_for(std::chrono::seconds(7)); // longer than a program waits for the archive
        EXPECT_TRUE(archive.ExecuteSQL("COMMIT"));
    });
    // Gives the thread time to take its lock; an export that ran first would succeed. About 6.7 of
    // the 7 seconds are then left for the export to wait in.
    QThread::msleep(300);
    messages.Expect("Un altro programma sta scrivendo nell'archivio");
    EXPECT_EQ(ExportOffer(CDBOfferte(), {unit.offer.header.IDOffer}, exported), ExportOutcome::Failed);
    // A thread that is still joinable when it is destroyed ends the whole process.
    other.join();
    EXPECT_FALSE(QFile::exists(exported));
    EXPECT_THAT(messages.All(), testing::SizeIs(1)) << "the archive's own text is not shown";
}

TEST_F(WorkKept, SavingAUnitThatAnotherProgramSavedMeanwhileAsksAndNeverLeavesTwoAtOnePosition)
{
    unit.Save();
    const int offerId = unit.offer.header.IDOffer;
    const auto positions = [&] {
        std::vector<int> found;
        for (const Row& row : CDBOfferte().OpenQuery(
                 "SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOFFER = ? ORDER BY POSMACCHINA", {offerId}))
            found.push_back(row.Int("POSMACCHINA"));
        return found;
    };
    // The other program opens the same unit, changes it and saves.
    const auto otherSaves = [&] {
        CZELDoc other;
        ASSERT_TRUE(other.Editor().OpenOffer(offerId));
        other.Editor().OnAddSection(HotWaterCoil, {.index = 2});
        ASSERT_TRUE(other.Offer().SaveOfferta(SaveTarget::CurrentUnit));
    };
    otherSaves();
    // A different section from the other program's, so that both sides have work to lose.
    unit.editor.OnAddSection(Silencer, {.index = 2});
    const int sections = unit.offer.GetSectionCount();

    messages.Expect("Un altro programma ha salvato o eliminato questa unità", Answer::Cancel);
    EXPECT_FALSE(unit.offer.SaveOfferta(SaveTarget::CurrentUnit));
    // The one row is the other program's; the refused save has added nothing.
    EXPECT_THAT(positions(), testing::ElementsAre(1));
    EXPECT_EQ(unit.offer.GetSectionCount(), sections) << "the work stays in the window";

    messages.Expect("Un altro programma ha salvato o eliminato questa unità", Answer::Ok);
    EXPECT_TRUE(unit.offer.SaveOfferta(SaveTarget::CurrentUnit));
    // Position 1 belongs to the other program's unit, so this one is stored beside it at position
    // 2.
    EXPECT_THAT(positions(), testing::ElementsAre(1, 2));
    EXPECT_EQ(unit.offer.unit.POSMACCHINA, 2);

    // Saved again with nobody in between, it stays where it is.
    EXPECT_TRUE(unit.offer.SaveOfferta(SaveTarget::CurrentUnit));
    EXPECT_THAT(positions(), testing::ElementsAre(1, 2));
}
