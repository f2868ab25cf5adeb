#pragma once

#include "model/offer/document.h"

#include <QAbstractScrollArea>

class ProductionDrawing;
class QRectF;
namespace cad {
class Drawing;
struct Extents;
} // namespace cad

/// The production drawing in the main window's CAD pane, in place of the strip: it shows the current drawing of
/// `ProductionDrawing`, fitted to the pane or zoomed in steps and scrolled, redraws it on the document's hints and
/// on its commands, saves it as a file the user names, and prints it on one landscape page.
class CProduzioneDwgView : public QAbstractScrollArea, public DocumentView {
public:
    /// How much each zoom step shows of the last, applied twice; under the smallest it shows the whole drawing again.
    static constexpr double kZoomStep = 0.75;
    static constexpr double kSmallestZoom = 0.17;
    /// The zoom factor after one step from `factor` (1 shows the whole drawing).
    static double NextZoom(double factor);

    CProduzioneDwgView(CZELDoc& document, ProductionDrawing& drawing, QWidget* parent = nullptr);
    ~CProduzioneDwgView() override;

    /// Starts the CAD program and opens the template; false, after a message, when it cannot.
    bool StartCadEngine();
    void OnUpdate(const HintMessage& message) override;

    void OnRedraw();   ///< rebuilds the unit's drawing and shows it whole
    void OnSaveDwg();  ///< asks for a file and writes the drawing there
    void OnZoomStep(); ///< shows less of the drawing, larger, until it shows it whole again
    void OnPrintPreview();
    /// Shows or hides a layer (a `ProductionDrawing::LayerCode`) and shows the unit drawn again whole.
    void ToggleLayer(int code, int mode);
    /// The drawing on one page: its printable area less 7 % at the bottom.
    void PaintPage(QPainter& painter, const QRectF& printable) const;
    /// Plan view of the whole drawing, without scrolling.
    void FitCadView();
    double ZoomFactor() const;

    /// Shows a saved drawing (empty: the unit's temporary drawing) in place of the one built here, as the main frame
    /// does to print it; an empty `path` after printing goes back to the built one.
    void ShowDrawingFile(const QString& path);
    void ShowBuiltDrawing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    const cad::Drawing* Shown() const;
    /// Pixels per mm when the whole drawing fits.
    double FitScale(const cad::Extents& extents) const;
    void SetScrollRanges(double zoom);
    void BuildAndShow();

    CZELDoc& m_document;
    ProductionDrawing& m_drawing;
    bool m_attached = false; ///< the CAD view: a drawing is shown here
    const cad::Drawing* m_shownFile = nullptr;
};
