#pragma once

#include "formats/pages/grid_document.h"

#include <QMarginsF>
#include <QRectF>
#include <array>

/// The sheet of paper, upright.
struct PageSetup {
    QSizeF paper{793.7, 1122.5};       ///< A4
    QMarginsF margins{48, 36, 48, 64}; ///< the footer stands in the bottom margin

    double BodyWidth() const { return paper.shrunkBy(margins).width(); }
    double BodyHeight() const { return paper.shrunkBy(margins).height(); }
};

/// What surrounds the rows of one page.
struct PageFrame {
    bool landscape = false;
    GridDocument heading; ///< stands above the page's own rows
    int repeatedRows = 0; ///< this many of the document's first rows are repeated below the heading
};

struct Page {
    int firstRow = 1;
    int lastRow = 0;
    bool landscape = false;
    GridDocument heading; ///< the frame's heading and the repeated rows
    /// Three lines of a left, a centred and a right text; filled by whoever knows the page numbers' meaning.
    std::array<std::array<QString, 3>, 3> footer;
    bool footerRule = false;
};

/// A grid cut into pages: what the PDF and RTF writers, the printer and the preview all show.
struct PagedDocument {
    GridDocument grid;
    PageSetup setup;
    std::vector<Page> pages;

    QSizeF PaperSize(const Page& page) const;
    /// Where the heading and the rows go.
    QRectF Body(const Page& page) const;
    /// The heading and the rows of the page as one grid.
    GridDocument BodyGrid(const Page& page) const;
    /// The footer as a grid, and where it goes.
    GridDocument FooterGrid(const Page& page) const;
    QPointF FooterOrigin(const Page& page) const;
};

/// The last column of the box in which a cell's content is set: a text in an unmerged cell runs on to the next cell.
int LastContentColumn(const GridDocument& grid, int row, int column);

/// Raises the rows to the height of their texts when the grid is `width` wide. A text that would fill much of a page
/// is spread over several rows, so that a page can end inside it; row numbers below it then change.
void FitRowHeights(GridDocument& grid, double width = PageSetup().BodyWidth());

/// Cuts the grid into pages at its forced breaks and wherever a page is full, never inside a merged range or after a
/// row that keeps with the next. Row heights are taken as they are: fit them first. `frameOf` is asked for the frame
/// of the page that starts with the given row.
PagedDocument Paginate(GridDocument grid, const PageSetup& setup = {},
                       const std::function<PageFrame(int firstRow)>& frameOf = {});
