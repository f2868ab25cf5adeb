// A print written over an earlier one takes its place only whole, and leaves nothing beside it.

#include "formats/pages/page_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReplacedPageFile, TheEarlierFileStaysUntilTheNewOneIsWholeAndNothingIsLeftBeside)
{
    QTemporaryDir folder;
    GridDocument grid;
    for (int row = 1; row <= 200; ++row)
        grid.SetText(row, 1, QString("Riga %1").arg(row));
    FitRowHeights(grid);
    const PagedDocument document = Paginate(grid);
    // With three pages or more, a cancel at page 2 falls in the middle of the writing.
    ASSERT_GT(document.pages.size(), 2u);

    for (const auto write : {WritePdf, WriteRtf}) {
        const QString path = folder.filePath("offer");
        // The second writer must not start from the file that the first one left.
        QFile::remove(path);
        ASSERT_TRUE(write(document, path, "first", {}));
        const QByteArray first = Content(path);
        // The callback returns false from page 2 on, which asks the writer to stop.
        const WriteResult cancelled = write(document, path, "second", [](int page, int) { return page < 2; });
        EXPECT_EQ(cancelled.outcome, PrintOutcome::Cancelled);
        EXPECT_EQ(Content(path), first);
        // Hidden files are listed too, so that a temporary file with a leading dot would show.
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("offer"));

        ASSERT_TRUE(write(document, path, "second", {}));
        // The titles differ, so a finished second print cannot match the first byte for byte.
        EXPECT_NE(Content(path), first);
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("offer"));
    }
}

} // namespace
