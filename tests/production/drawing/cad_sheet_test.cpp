/*
 * Prints a small unit's offer with the CAD sheet switched on, turns the last page of the PDF into
 * a picture with pdftoppm and checks that it is landscape and has a drawing in its middle.
 */
#include "drawing_fixture.h"
#include "output/printing/offer_printer.h"
#include "production/drawing/drawing_files.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

/// Dark pixels in the middle half of the picture, where the drawing stands.
int DarkMiddle(const QImage& page)
{
    // Only the middle half in each direction counts, so a frame or text along the edges cannot
    // pass for the drawing.
    int dark = 0;
    for (int y = page.height() / 4; y < 3 * page.height() / 4; ++y)
        for (int x = page.width() / 4; x < 3 * page.width() / 4; ++x)
            dark += qGray(page.pixel(x, y)) < 160;
    return dark;
}

class CadSheet : public SampleTest {};

TEST_F(CadSheet, ThePrintedOfferShowsTheUnitsDrawingOnALandscapeSheet)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Inspection, SectionType::Silencer});
    unit.offer.header.Cliente = "Ospedale San Marco";
    ASSERT_GT(unit.offer.GetPrice(), Money());
    unit.offer.OfferState<PrintSettings>().cadSheet = true;
    OfferPrinter printer(unit.document);
    const std::optional<PagedDocument> pages = printer.PrintUnit();
    ASSERT_TRUE(pages);
    EXPECT_TRUE(QFile::exists(drawing::TemporaryDrawingPath(unit.offer)));
    const QString pdf = printer.WriteFile(*pages);
    ASSERT_FALSE(pdf.isEmpty());

    // The CAD sheet is the last page.
    const QString last = QString::number(pages->pages.size());
    QTemporaryDir folder;
    QProcess::execute("pdftoppm", {"-r", "50", "-png", "-f", last, "-l", last, pdf, folder.filePath("page")});
    const QDir pictures(folder.path());
    // Also stops the test when pdftoppm could not run, before front() is called on an empty list.
    ASSERT_EQ(pictures.entryList({"page*.png"}).size(), 1);
    const QImage page(pictures.filePath(pictures.entryList({"page*.png"}).front()));
    // Saved ahead of the checks, so the picture is there to look at when they fail.
    page.save(ArtifactPath("production_drawing/cad_sheet.png"));
    EXPECT_GT(page.width(), page.height()) << "landscape";
    EXPECT_GT(DarkMiddle(page), 500) << "the drawing is on it";
}

} // namespace
