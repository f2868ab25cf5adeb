/*
 * Shows the production drawing in a scrollable pane, rebuilds it on the document's hints, and
 * sends it to a file or a printed page. A rebuild or a layer toggle goes through the shared
 * ProductionDrawing, after which the view fits the result and repaints. The zoom factor lives in
 * that shared object: 1 means fitted, smaller values mean closer. Painting takes its camera from
 * that factor and the scroll bars, so the ranges must be set again whenever the factor changes. A
 * drawing opened from a file takes precedence over the built one until the next rebuild, layer
 * toggle or return to the built drawing.
 */
#include "production/drawing/ui/production_drawing_view.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "formats/cad/drawing_painter.h"
#include "output/printing/ui/print_commands.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/production_drawing.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr TextId kSaveTitle{935022};
/// A page keeps its bottom free for the printer's margin.
constexpr double kPrintedHeight = 0.93;
/// The scrolled area at a zoom factor f is the pane's size over (f - 0.1 f).
constexpr double kScrollShare = 0.9;

/// The wait cursor for as long as it lives.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors, so each set needs exactly one restore; a copy would restore a
    // second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

double CProduzioneDwgView::NextZoom(double factor)
{
    // The factor shrinks as the view gets closer; past the smallest zoom the cycle starts again at
    // the fitted view, with exactly 1.0.
    const double next = std::min(factor, 1.0) * kZoomStep * kZoomStep;
    return next < kSmallestZoom ? 1.0 : next;
}

CProduzioneDwgView::CProduzioneDwgView(CZELDoc& document, ProductionDrawing& drawing, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_drawing(drawing)
{
    setObjectName("productionDrawing");
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    // The destructor unregisters the view through the same reference, so the document must outlive
    // it.
    m_document.AddView(*this);
    FitCadView();
}

CProduzioneDwgView::~CProduzioneDwgView()
{
    m_document.RemoveView(*this);
}

bool CProduzioneDwgView::StartCadEngine()
{
    const WaitCursor wait;
    return m_drawing.StartCadEngine();
}

void CProduzioneDwgView::OnUpdate(const HintMessage& message)
{
    // Only DrawProduction may start the engine; a RedrawProduction before that is ignored. The
    // state is asked again below because the start may not have succeeded.
    if (message.hint == Hint::DrawProduction && !m_drawing.IsStarted())
        m_drawing.OnStartCadEngine();
    if ((message.hint == Hint::DrawProduction || message.hint == Hint::RedrawProduction) && m_drawing.IsStarted())
        BuildAndShow();
}

void CProduzioneDwgView::BuildAndShow()
{
    const WaitCursor wait;
    // Dropped first, or Shown() would go on returning the opened file instead of the rebuilt
    // drawing.
    m_shownFile = nullptr;
    m_drawing.Redraw(m_document.Offer());
    m_attached = true;
    FitCadView();
}

void CProduzioneDwgView::OnRedraw()
{
    if (m_drawing.IsStarted())
        BuildAndShow();
}

void CProduzioneDwgView::ToggleLayer(int code, int mode)
{
    if (!m_drawing.IsStarted())
        return;
    const WaitCursor wait;
    m_shownFile = nullptr;
    m_drawing.ToggleLayer(m_document.Offer(), code, mode);
    m_attached = true;
    FitCadView();
}

void CProduzioneDwgView::OnSaveDwg()
{
    if (!m_drawing.Current())
        return;
    CreateFolderIfMissing(FolderPath(Folder::Cad));
    QFileDialog dialog(this, UiText(kSaveTitle),
                       FolderPath(Folder::Cad) + drawing::DefaultDrawingName(m_document.Offer()),
                       QStringLiteral("Drawing Exchange Format (*.dxf)"));
    dialog.setObjectName("saveDrawingDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("dxf");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    // Set only once the dialog has closed, so that the user chooses the file with the normal
    // cursor.
    const WaitCursor wait;
    QString error;
    if (!drawing::SaveDrawingAs(m_drawing, path, &error))
        ShowError(Format("%s\n\n%s", QDir::toNativeSeparators(path), error));
}

double CProduzioneDwgView::ZoomFactor() const
{
    return m_drawing.zoomFactor;
}

void CProduzioneDwgView::OnZoomStep()
{
    if (!m_attached)
        return;
    m_drawing.zoomFactor = NextZoom(m_drawing.zoomFactor);
    // The exact comparison holds because NextZoom returns the literal 1.0 when it starts again.
    if (m_drawing.zoomFactor == 1.0)
        FitCadView();
    else
        SetScrollRanges(m_drawing.zoomFactor);
    viewport()->update();
}

void CProduzioneDwgView::FitCadView()
{
    m_drawing.zoomFactor = 1.0;
    SetScrollRanges(1.0);
    viewport()->update();
}

void CProduzioneDwgView::SetScrollRanges(double zoom)
{
    const QSize pane = viewport()->size();
    const auto range = [&](QScrollBar* bar, int size) {
        // With a pane 900 wide and zoom 0.5 the total is 900 / 0.45 = 2000, so the bar runs from 0
        // to 1100 and starts at 550, the drawing's middle.
        const int total = zoom >= 1.0 ? size : static_cast<int>(size / (zoom * kScrollShare));
        bar->setPageStep(size);
        bar->setSingleStep(std::max(1, size / 20));
        bar->setRange(0, std::max(0, total - size));
        // Must follow setRange, since a bar clamps its value to the range it has at that moment.
        bar->setValue(bar->maximum() / 2);
    };
    range(horizontalScrollBar(), pane.width());
    range(verticalScrollBar(), pane.height());
}

const cad::Drawing* CProduzioneDwgView::Shown() const
{
    return m_shownFile ? m_shownFile : m_drawing.Current();
}

double CProduzioneDwgView::FitScale(const cad::Extents& extents) const
{
    const QSizeF pane = viewport()->size();
    // The smaller ratio keeps the whole drawing in the pane; the lower bound avoids dividing by
    // zero when the drawing has no width or no height.
    return std::min(pane.width() / std::max(extents.Width(), 1e-6), pane.height() / std::max(extents.Height(), 1e-6));
}

void CProduzioneDwgView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const cad::Drawing* drawing = m_attached ? Shown() : nullptr;
    if (!drawing)
        return;
    const cad::Extents extents = drawing->ExtentsOf();
    if (extents.empty)
        return;
    // The camera looks at the drawing's middle, moved by how far the bars are from theirs.
    const double scale = FitScale(extents) / m_drawing.zoomFactor;
    const QScrollBar* across = horizontalScrollBar();
    const QScrollBar* down = verticalScrollBar();
    // Bar offsets are pixels, and dividing by the scale turns them into drawing units. The half is
    // the same integer division as in SetScrollRanges, so a centred bar gives exactly no offset.
    const double x = extents.CentreX() + (across->value() - across->maximum() / 2) / scale;
    // Subtracted because the bar's value grows downwards while the drawing's y grows upwards.
    const double y = extents.CentreY() - (down->value() - down->maximum() / 2) / scale;
    // Applied from left to right: the looked-at point goes to the origin, is scaled with y
    // flipped, then moves to the pane's middle.
    const QTransform camera = QTransform::fromTranslate(-x, -y) * QTransform::fromScale(scale, -scale) *
                              QTransform::fromTranslate(viewport()->width() / 2.0, viewport()->height() / 2.0);
    cad::PaintDrawing(painter, *drawing, camera);
}

void CProduzioneDwgView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Fitted, it fits again; zoomed in, it keeps its camera.
    if (m_drawing.zoomFactor == 1.0)
        FitCadView();
}

void CProduzioneDwgView::scrollContentsBy(int, int)
{
    // The bars act only through the camera in paintEvent, so a scroll needs a full repaint.
    viewport()->update();
}

void CProduzioneDwgView::PaintPage(QPainter& painter, const QRectF& printable) const
{
    const cad::Drawing* drawing = Shown();
    if (!drawing)
        return; // an empty page
    // The page takes the whole extents whatever the zoom and scroll; a printable height of 1000
    // leaves 930 for the drawing.
    const QRectF area(printable.topLeft(), QSizeF(printable.width(), std::trunc(kPrintedHeight * printable.height())));
    cad::PaintDrawing(painter, *drawing, cad::FitTransform(drawing->ExtentsOf(), area));
}

void CProduzioneDwgView::OnPrintPreview()
{
    ShowLandscapePagePreview([this](QPainter& painter, const QRectF& printable) { PaintPage(painter, printable); },
                             this);
}

void CProduzioneDwgView::ShowDrawingFile(const QString& path)
{
    // When this yields null, Shown() falls back to the current built drawing.
    m_shownFile = m_drawing.ShowDrawingFile(m_document.Offer(), path);
    m_attached = true;
    FitCadView();
}

void CProduzioneDwgView::ShowBuiltDrawing()
{
    m_shownFile = nullptr;
    FitCadView();
}
