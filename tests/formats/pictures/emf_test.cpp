/*
 * Loads pictures by name, draws them and saves them as bitmaps, using small SVG files written into
 * the sample folders. A picture's width serves as its mark: the lookup tests give each candidate
 * file another width and read back which one was found. The model code comes from a source shared
 * by all CEMF objects, so the fixture clears it when a test ends. Writing a picture also resets
 * the caches, so later loads look at the folders anew.
 */
#include "formats/pictures/emf.h"

#include "core/cached.h"
#include "support/sample_test.h"

#include <QPainter>

namespace {

class Pictures : public SampleTest {
protected:
    ~Pictures() override { CEMF::SetModelCodeSource({}); }

    /// A picture whose left half is red and whose right half is blue.
    static QString Write(Folder folder, const QString& name, int width)
    {
        const QString path = OutputPath(folder, name);
        // The view box is two units wide, one for each colour, whatever width is asked for.
        const QString svg = QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='10' viewBox='0 0 2 1'>"
                                    "<rect width='1' height='1' fill='#f00'/>"
                                    "<rect x='1' width='1' height='1' fill='#00f'/></svg>");
        EXPECT_TRUE(WriteFileAtomically(path, svg.arg(width).toUtf8()));
        ResetCaches();
        return path;
    }

    static int WidthFor(const QString& model)
    {
        // The code is captured by value because the source stays set after this function has
        // returned.
        CEMF::SetModelCodeSource([model] { return model; });
        CEMF picture;
        // The name differs from the files on disk in case and in extension, and must find them all
        // the same.
        picture.Load("Probe.emf");
        return picture.GetWidth();
    }
};

TEST_F(Pictures, SeriesVariantComesBeforeTheExtraFolderAndThatBeforeTheDrawings)
{
    Write(Folder::Drawings, "probe.svg", 10);
    EXPECT_EQ(WidthFor("ZK-12"), 10);
    Write(Folder::ExtraDrawings, "probe.svg", 20);
    Write(Folder::ExtraDrawings, "probe_ZK.svg", 30);
    // The part before the first hyphen, ZK, picks probe_ZK. QX has no variant, and a bare ZK
    // without a hyphen gets the plain picture too.
    EXPECT_EQ(WidthFor("ZK-12-B"), 30);
    EXPECT_EQ(WidthFor("QX-12"), 20);
    EXPECT_EQ(WidthFor("ZK"), 20);
}

TEST_F(Pictures, MissingPartDropsThePreviousPictureAndIsADataFault)
{
    Write(Folder::Drawings, "probe.svg", 20);
    CEMF picture;
    ASSERT_TRUE(picture.Load("probe.emf"));
    // Height over width: 10 / 20.
    EXPECT_DOUBLE_EQ(picture.GetAspectRatio(), 0.5);

    EXPECT_FALSE(picture.Load("nothing.emf"));
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetAspectRatio(), 0);
    EXPECT_EQ(TakeDataFaults().size(), 1);
    EXPECT_FALSE(picture.Load(FolderPath(Folder::Templates) + "Template7.emf"));
}

TEST_F(Pictures, ReversedRectangleMirrors)
{
    CEMF picture;
    ASSERT_TRUE(picture.Load(Write(Folder::Templates, "Template7.svg", 20).replace(".svg", ".emf")));
    QImage canvas(80, 10, QImage::Format_RGB32);
    QPainter painter(&canvas);
    picture.Draw(painter, 0, 0, 40, 10);
    // The left edge is given as 80 and the right as 40, so the red half falls on 60 to 80 and the
    // blue one on 40 to 60.
    picture.Draw(painter, 80, 0, 40, 10);
    EXPECT_EQ(canvas.pixelColor(5, 5), Qt::red);
    EXPECT_EQ(canvas.pixelColor(45, 5), Qt::blue);
    EXPECT_EQ(canvas.pixelColor(75, 5), Qt::red);
}

TEST_F(Pictures, RecordedDrawingIsSavedAsABitmap)
{
    CPictureImage picture;
    picture.Record([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        // Drawn away from the origin, partly at negative coordinates: the bitmap has to be cut to
        // what was drawn, about 40 by 20.
        painter.drawRect(-50, 100, 40, 20);
    });
    const QString path = OutputPath(Folder::Export, "unit.bmp");
    ASSERT_TRUE(CPictureImage::SaveBitmapFile(picture.CreateBitmap(), path));
    const QImage saved(path);
    EXPECT_NEAR(saved.width(), 40, 2);
    EXPECT_EQ(saved.pixelColor(35, 15), Qt::red);

    messages.Expect("Invalid bitmap");
    EXPECT_FALSE(CPictureImage::SaveBitmapFile({}, path));
    messages.Expect("Unable to open bmp");
    // The path runs through an existing file as if it were a folder, so it cannot be opened.
    EXPECT_FALSE(CPictureImage::SaveBitmapFile(saved, path + "/inside-a-file.bmp"));
}

} // namespace
