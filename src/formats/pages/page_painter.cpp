/*
 * Paints grids of cells and whole pages with a QPainter and sends a document's pages to a paged
 * device. PrintPages goes through the selected pages, PaintPage scales one sheet to the paper and
 * paints its body and footer grids, and PaintGrid places the cells and paints them in layers. A
 * document's lengths are in units of 96 to the inch, which PaintPage turns into the device's by
 * its scale.
 */
#include "formats/pages/page_painter.h"

#include "formats/pages/cell_text.h"
#include "formats/pictures/picture_image.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double kDotsPerInch = 96;

QRectF Aligned(const QSizeF& size, const QRectF& box, const CellStyle& style)
{
    constexpr double kShareBefore[] = {0, 0.5, 1};
    // With 40 units to spare, a centred item moves by 20 and a right one by 40. The shares stand
    // in the order of the enum values, for both directions.
    const QSizeF spare = box.size() - size;
    return {box.topLeft() + QPointF(spare.width() * kShareBefore[static_cast<int>(style.align)],
                                    spare.height() * kShareBefore[static_cast<int>(style.valign)]),
            size};
}

void PaintPicture(QPainter& painter, const GridCell& cell, QRectF box)
{
    // A path that ends in "#N" is loaded without that ending and painted in the picture's own size
    // from the box's top left, whatever the alignment. Any other picture is stretched over the box
    // unless it keeps its proportions.
    const bool ownSize = cell.text.endsWith("#N");
    CPictureImage picture;
    picture.Load(ownSize ? cell.text.chopped(2) : cell.text);
    if (picture.Size().isEmpty())
        return;
    if (ownSize)
        box.setSize(picture.Size());
    else if (cell.style->keepProportions)
        box = Aligned(picture.Size().scaled(box.size(), Qt::KeepAspectRatio), box, cell.style);
    picture.Render(painter, box);
}

void PaintBorders(QPainter& painter, const CellStyle& style, const QRectF& box)
{
    const auto line = [&](const CellBorder& border, const QPointF& from, const QPointF& to) {
        // A QPen of width 0 would still draw a line one pixel wide, so such a border has to be
        // left out here.
        if (border.width <= 0)
            return;
        painter.setPen(QPen(QColor(border.color), border.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    };
    line(style.top, box.topLeft(), box.topRight());
    line(style.bottom, box.bottomLeft(), box.bottomRight());
    line(style.left, box.topLeft(), box.bottomLeft());
    line(style.right, box.topRight(), box.bottomRight());
}

// Points into the grid, which has to outlive the list and stay unchanged meanwhile.
struct PlacedCell {
    const GridCell* cell;
    QRectF box;
};

std::vector<PlacedCell> PlaceCells(const GridDocument& grid, const QPointF& topLeft, double width)
{
    // For a width of 480 a column is 10 wide, so a cell of two columns in column 3 starts 20 to
    // the right and is 20 wide.
    const double columnWidth = width / GridDocument::kColumns;
    std::vector<PlacedCell> placed;
    double y = topLeft.y();
    for (int row = 1; row <= grid.RowCount(); y += grid.Row(row++).height) {
        for (const auto& [column, cell] : grid.Row(row).cells) {
            const int columns = LastContentColumn(grid, row, column) - column + 1;
            placed.push_back({&cell,
                              {topLeft.x() + (column - 1) * columnWidth, y, columns * columnWidth,
                               grid.Height(row, row + cell.rowSpan - 1)}});
        }
    }
    return placed;
}

} // namespace

void PaintCellGraphic(QPainter& painter, const GridCell& cell, const QRectF& box)
{
    constexpr double kSmallestBox = 2;
    const QRectF inner = box.adjusted(cell.style->padding, 0, -cell.style->padding, 0);
    if (inner.width() < kSmallestBox || inner.height() < kSmallestBox)
        return;
    // The state is restored at the end so that a drawing cannot pass its pen or transform on to
    // the next cell.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (cell.kind == CellKind::Picture && !cell.text.isEmpty())
        PaintPicture(painter, cell, inner);
    else if (cell.drawing)
        cell.drawing(painter, inner);
    painter.restore();
}

void PaintGrid(QPainter& painter, const GridDocument& grid, const QPointF& topLeft, double width)
{
    const std::vector<PlacedCell> placed = PlaceCells(grid, topLeft, width);
    painter.save();

    // Smoothed edges would show as seams between neighbouring fills.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // All fills come before any content, as a text may run on over neighbouring cells and a fill
    // painted later would cover it. Borders come last and lie on top of both.
    for (const auto& [cell, box] : placed) {
        if (cell->style->fill)
            painter.fillRect(box, QColor(*cell->style->fill));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [cell, box] : placed) {
        if (cell->kind != CellKind::Text)
            PaintCellGraphic(painter, *cell, box);
        else if (!cell->text.isEmpty())
            PaintCellText(painter, *cell, box);
    }
    for (const auto& [cell, box] : placed)
        PaintBorders(painter, cell->style, box);
    painter.restore();
}

void PaintPage(QPainter& painter, const PagedDocument& document, const Page& page, const QRectF& paper)
{
    const QSizeF size = document.PaperSize(page);
    // The smaller ratio keeps the proportions and the whole sheet on the paper: 1600 by 2400 for a
    // sheet of 800 by 1100 gives 2, not 2.18.
    const double scale = std::min(paper.width() / size.width(), paper.height() / size.height());
    const QRectF body = document.Body(page);

    painter.save();
    painter.translate(paper.topLeft());
    painter.scale(scale, scale);
    PaintGrid(painter, document.BodyGrid(page), body.topLeft(), body.width());
    PaintGrid(painter, document.FooterGrid(page), document.FooterOrigin(page), body.width());
    painter.restore();
}

PrintOutcome PrintPages(QPagedPaintDevice& device, const PagedDocument& document, const PageProgress& progress)
{
    const QPageSize paper(document.setup.paper / kDotsPerInch, QPageSize::Inch);
    const QPageRanges ranges = device.pageRanges();
    const int count = static_cast<int>(document.pages.size());

    QPainter painter;
    for (int n = 0; n < count; ++n) {
        // Page ranges count from 1 and an empty one selects every page, while progress gets the
        // index from 0 and the count of all pages.
        if (!ranges.isEmpty() && !ranges.contains(n + 1))
            continue;
        if (progress && !progress(n, count))
            return PrintOutcome::Cancelled;

        const Page& page = document.pages[n];
        QPageLayout layout(paper, page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {});
        layout.setMode(QPageLayout::FullPageMode);
        // A printer that has started takes a new orientation, but no new layout.
        if (painter.isActive())
            device.setPageOrientation(layout.orientation());
        else
            device.setPageLayout(layout);
        // The painter begins only with the first selected page, once the layout is set; each
        // further page needs newPage().
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return PrintOutcome::Failed;
        PaintPage(painter, document, page, device.pageLayout().fullRectPixels(device.logicalDpiX()));
    }
    // If no page was selected, the painter never began and the result is Failed.
    return painter.isActive() && painter.end() ? PrintOutcome::Done : PrintOutcome::Failed;
}
