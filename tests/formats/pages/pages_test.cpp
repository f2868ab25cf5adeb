/*
 * Splits grids into pages and writes the pages as PDF and RTF, then examines the results with
 * outside programs and the RTF reader. The paginator tests compare the first row of each page with
 * breaks worked out by hand from row heights. The writer tests share a fixture whose constructor
 * builds a two-page document, upright and then landscape, with awkward characters, a drawing and a
 * footer. The programs pdftotext, pdfinfo and unrtf must be there to run.
 */
#include "formats/pages/page_files.h"
#include "formats/pages/rich_text.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

GridDocument Rows(int count, double height)
{
    GridDocument grid;
    for (int row = 1; row <= count; ++row) {
        grid.SetText(row, 1, QString("Riga %1").arg(row));
        grid.Row(row).height = height;
    }
    return grid;
}

std::vector<int> FirstRows(const PagedDocument& document)
{
    std::vector<int> rows;
    for (const Page& page : document.pages)
        rows.push_back(page.firstRow);
    return rows;
}

// A program that cannot be started, or is still running when the wait ends, fails the check. The
// exit code is not looked at, and error output is not part of the result.
std::string Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished());
    return process.readAllStandardOutput().toStdString();
}

TEST(Paginator, BreaksWhereFullOrForcedButNotInsideABlock)
{
    GridDocument grid = Rows(25, 100);
    EXPECT_THAT(FirstRows(Paginate(grid)), ElementsAre(1, 11, 21));
    // A page takes ten rows of 100. With three rows repeated, the pages after the first have room
    // for seven of their own: 11 to 17, 18 to 24, then 25.
    EXPECT_THAT(FirstRows(Paginate(grid, {}, [](int) { return PageFrame{.repeatedRows = 3}; })),
                ElementsAre(1, 11, 18, 25));

    // Rows 10 and 11 are joined by the merge and row 9 stays with row 10, so the break due before
    // 11 moves up to 9. Row 15 forces the next one, and ten rows later comes 25.
    grid.Merge({10, 5, 11, 8});
    grid.Row(9).keepWithNext = true;
    grid.Row(15).startsPage = true;
    EXPECT_THAT(FirstRows(Paginate(grid)), ElementsAre(1, 9, 15, 25));

    GridDocument tall = Rows(15, 100);
    // This block of fifteen rows is taller than a page, so it has to be cut after ten. The row
    // appended below has no text, and its forced start adds no page.
    tall.Merge({1, 5, 15, 8});
    tall.Row(tall.AppendRow()).startsPage = true;
    EXPECT_THAT(FirstRows(Paginate(tall)), ElementsAre(1, 11));
}

TEST(Paginator, ALongTextRunsOverPagesWithoutLosingAWord)
{
    // The different last word would reveal a text cut off at its end.
    const QString text = QString("parola lunga ").repeated(2000) + "fine";
    GridDocument grid;
    grid.SetText(1, 1, text);
    FitRowHeights(grid);
    // Taking out the line breaks must give back the very text, spaces included.
    EXPECT_EQ(grid.ToPlainText().remove('\n'), text);

    const PagedDocument document = Paginate(grid);
    EXPECT_GT(document.pages.size(), 1u);
    for (const Page& page : document.pages)
        EXPECT_LE(grid.Height(page.firstRow, page.lastRow), document.Body(page).height());
}

class PageFiles : public testing::Test {
protected:
    // Row 3 starts the second page, and the frame callback, given a page's first row, turns that
    // page to landscape. The drawing lies in the merged cell of the same row.
    PageFiles()
    {
        GridDocument grid = Rows(3, 40);
        grid.SetText(2, 20, "Unità {efficienza} 5 €");
        grid.Merge({3, 20, 3, 40});
        grid.SetDrawing(3, 20, [](QPainter& painter, const QRectF& box) { painter.drawEllipse(box); });
        grid.Row(3).startsPage = true;
        m_document = Paginate(grid, {}, [](int firstRow) { return PageFrame{.landscape = firstRow == 3}; });
        m_document.pages.at(1).footer[2][0] = "Page 2 of 2";
    }

    PagedDocument m_document;
    QTemporaryDir m_folder;
};

TEST_F(PageFiles, PdfHasTheTextsAndEachPagesOrientation)
{
    const QString path = m_folder.filePath("a.pdf");
    ASSERT_TRUE(WritePdf(m_document, path, "Offerta"));
    EXPECT_THAT(Output("pdftotext", {"-l", "1", path, "-"}), HasSubstr("Unità {efficienza} 5 €"));
    EXPECT_THAT(Output("pdftotext", {"-f", "2", path, "-"}), HasSubstr("Page 2 of 2"));
    // A4 in points, upright for the first page and on its side for the second.
    EXPECT_THAT(Output("pdfinfo", {"-l", "2", path}), testing::AllOf(HasSubstr("595 x 842"), HasSubstr("842 x 595")));
}

TEST_F(PageFiles, RtfHasTheTextsPicturesAndFooters)
{
    const QString rtf = m_folder.filePath("a.rtf");
    ASSERT_TRUE(WriteRtf(m_document, rtf, "Offerta"));
    EXPECT_THAT(Output("unrtf", {"--text", "--nopict", rtf}), HasSubstr("Riga 3"));

    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Braces group text in RTF and the euro sign is not ASCII, so both have to be escaped when
    // written and restored when read.
    EXPECT_TRUE(ReadRtf(content).text.contains("Unità {efficienza} 5 €"));
    // The document has one drawing, one landscape page and one footer, so each mark must occur
    // exactly once.
    for (const char* expected : {"\\pngblip", "\\lndscpsxn", "Page 2 of 2"})
        EXPECT_EQ(content.count(expected), 1) << expected;
}

TEST_F(PageFiles, CancelOrFailureLeavesNoFile)
{
    for (const auto write : {WritePdf, WriteRtf}) {
        const WriteResult cancelled =
            write(m_document, m_folder.filePath("a"), {}, [](int page, int) { return page < 1; });
        EXPECT_EQ(cancelled.outcome, PrintOutcome::Cancelled);
        const WriteResult failed = write(m_document, m_folder.filePath("no/such/folder/a"), {}, {});
        EXPECT_EQ(failed.outcome, PrintOutcome::Failed);
        EXPECT_FALSE(failed.error.isEmpty());
    }
    // Looked at after both writers have been cancelled and have failed, so it also shows that the
    // missing folders were not created.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

} // namespace
