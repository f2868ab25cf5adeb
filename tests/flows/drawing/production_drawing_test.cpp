/*
 * Takes a priced unit into production and drives its drawing pane through zooming, preview, saving
 * and reopening, then back to the strip. It is one long test whose steps build on each other: the
 * drawing commands need production mode, and that needs a price. Pages are compared by counting
 * pixels, with DarkPixels telling how much is drawn and Differing how far two pictures part, so
 * slight differences in rendering are tolerated.
 */
#include "support/ui/flow_test.h"

#include "core/format.h"
#include "core/paths.h"
#include "production/drawing/ui/production_drawing_view.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"

#include <QAction>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

class ProductionDrawingFlow : public FlowTest {
protected:
    CProduzioneDwgView& DrawingView() const { return ui::Find<CProduzioneDwgView>(Frame(), "productionDrawing"); }

    /// The drawing as it prints: a landscape A4 page at 100 dots an inch.
    QImage PrintedPage() const
    {
        // A4 on its side measures 11.69 by 8.27 inches, hence 1169 by 827 dots. A new QImage has
        // undefined pixels, so it is filled before anything is painted.
        QImage page(1169, 827, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        DrawingView().PaintPage(painter, QRectF(0, 0, page.width(), page.height()));
        return page;
    }

    // Counts the pixels whose grey values lie more than 64 apart: 200 against 140 passes, 200
    // against 130 counts. The loops follow the size of a, so b must be at least as large.
    static int Differing(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
        return count;
    }
};

// Counts the pixels in the darker half of the grey scale, below 128, so black lines count and the
// white page does not.
int DarkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

TEST_F(ProductionDrawingFlow, ThePaneSwitchesFitsZoomsPrintsAndSavesTheDrawing)
{
    StartAsUser();
    NewUnit(10000);
    AddSection(SectionType::CellFilter);
    AddSection(SectionType::Inspection);
    AddSection(SectionType::Silencer);
    const auto enabled = [this](const char* command) { return Frame().findChild<QAction*>(command)->isEnabled(); };
    EXPECT_FALSE(enabled("switchProduction")) << "not before the unit has a price";
    Price();
    EXPECT_TRUE(enabled("switchProduction"));
    EXPECT_FALSE(enabled("redrawDrawing"));

    ui::Trigger(Frame(), "switchProduction");
    ASSERT_TRUE(Offer().modes.production);
    EXPECT_TRUE(enabled("redrawDrawing"));
    EXPECT_TRUE(enabled("saveDrawing"));
    // The drawing and the strip share one stacked widget, whose current page tells which of them
    // is in view.
    const auto shown = [this] { return qobject_cast<QStackedWidget*>(DrawingView().parentWidget())->currentWidget(); };
    EXPECT_EQ(shown(), &DrawingView()) << "in place of the strip";
    EXPECT_EQ(DrawingView().ZoomFactor(), 1.0);
    ui::Screenshot(Frame(), "production_drawing");
    const QImage fitted = DrawingView().grab().toImage();
    EXPECT_GT(DarkPixels(fitted), 1000) << "the drawing is shown";

    // Each step multiplies the factor by 0.5625, so a smaller factor means a larger drawing:
    // 0.5625 squared is 0.31640625. The fourth step goes back to 1.
    for (const double factor : {0.5625, 0.31640625, 0.177978515625}) {
        ui::Trigger(Frame(), "zoomDrawing");
        EXPECT_DOUBLE_EQ(DrawingView().ZoomFactor(), factor);
    }
    ui::Screenshot(Frame(), "production_drawing_zoomed");
    EXPECT_GT(DrawingView().horizontalScrollBar()->maximum(), 0) << "a zoomed drawing scrolls";
    ui::Trigger(Frame(), "zoomDrawing");
    EXPECT_EQ(DrawingView().ZoomFactor(), 1.0) << "back to the whole drawing";
    EXPECT_EQ(DrawingView().horizontalScrollBar()->maximum(), 0);

    ui::WhenDialogOpens preview("drawingPreview", [](QWidget& dialog) {
        auto& widget = *dialog.findChild<QPrintPreviewWidget*>();
        EXPECT_EQ(widget.pageCount(), 1);
        EXPECT_EQ(widget.orientation(), QPageLayout::Landscape);
        ui::Screenshot(dialog, "production_drawing_preview");
    });
    ui::Trigger(Frame(), "previewDrawing");

    // Saved, opened again and printed, it looks as it did.
    const QImage printed = PrintedPage();
    printed.save(ArtifactPath("production_drawing/printed.png"));
    const QTemporaryDir folder;
    const QString path = folder.filePath("saved.dxf");
    ui::WhenDialogOpens save("saveDrawingDialog", [&](QWidget& dialog) {
        // The cast throws if the dialog is not a QFileDialog. The name field is found by the
        // object name it has in Qt's own dialog, which a native dialog would not offer.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        // The new offer's number, of the year it was made in.
        EXPECT_EQ(files.selectedFiles().value(0),
                  FolderPath(Folder::Cad) + Format("Off%d-%d.dxf", Offer().header.ANNO, Offer().header.PROGR))
            << "proposed";
        // Types the name where the user would.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog makes accept protected, while QDialog has it public. As it is virtual, the
        // file dialog's own version still runs.
        static_cast<QDialog&>(files).accept(); // as the Save button does
    });
    ui::Trigger(Frame(), "saveDrawing");
    ASSERT_TRUE(QFile::exists(path));
    DrawingView().ShowDrawingFile(path);
    const QImage reopened = PrintedPage();
    reopened.save(ArtifactPath("production_drawing/reopened.png"));
    // Fewer than a fiftieth as many pixels may differ as are drawn: with 20000 dark pixels the
    // limit is 400, so 399 pass and 400 fail.
    EXPECT_LT(Differing(printed, reopened), DarkPixels(printed) / 50);
    // The pane goes back from the saved file to the drawing built from the unit before production
    // mode is left.
    DrawingView().ShowBuiltDrawing();

    ui::Trigger(Frame(), "switchProduction");
    EXPECT_FALSE(Offer().modes.production);
    EXPECT_EQ(shown()->objectName(), "strip");

    // A print that draws the unit leaves the production drawing first.
    ui::Trigger(Frame(), "switchProduction");
    ASSERT_TRUE(Offer().modes.production);
    Frame().LeaveProductionModeToPrint();
    EXPECT_FALSE(Offer().modes.production);
    EXPECT_EQ(shown()->objectName(), "strip");
}

} // namespace
