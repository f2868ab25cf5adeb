/*
 * Fits row heights to their texts and cuts a grid into pages. FitRowHeights grows the rows and
 * splits those that get too tall; Paginate takes the heights as it finds them, so fitting has to
 * come first. A Page stores only its heading and row numbers, found through LastRowOfPage and
 * EndOfBlock, and BodyGrid later puts its grid together from them. LastContentColumn decides how
 * wide a cell counts, for measuring as for painting.
 */
#include "formats/pages/paginator.h"

#include "formats/pages/cell_text.h"

#include <cmath>

namespace {

constexpr double kTallestTextRow = 160;

bool HasText(const GridCell& cell)
{
    return cell.kind == CellKind::Text && !cell.text.isEmpty();
}

double ContentWidth(const GridDocument& grid, int row, int column, double gridWidth)
{
    return (LastContentColumn(grid, row, column) - column + 1) * gridWidth / GridDocument::kColumns;
}

/// Moves what is too much for one row into a new row below it.
void SpillLongTexts(GridDocument& grid, int row, double width)
{
    // The rests wait in a map because the new row cannot be inserted while the loop still goes
    // through the cells of this one.
    std::map<int, GridCell> rests;
    for (auto& [column, cell] : grid.Row(row).cells) {
        if (HasText(cell) && cell.rowSpan == 1) {
            cell.style.Edit().valign = CellVAlign::Top;
            rests[column] = SplitCellText(cell, ContentWidth(grid, row, column, width), kTallestTextRow);
            // The borders at the cut are cleared, so that the two parts look like one cell.
            cell.style.Edit().bottom = rests[column].style.Edit().top = {};
        }
    }
    grid.InsertRowLike(row);
    // The height is only a start: FitRowHeights comes to the new row next and grows it, or splits
    // it again.
    grid.Row(row + 1).height = 1;
    for (auto& [column, rest] : rests)
        grid.Cell(row + 1, column) = std::move(rest);
}

double TextHeightOfRow(const GridDocument& grid, int row, double width)
{
    double height = 0;
    for (const auto& [column, cell] : grid.Row(row).cells) {
        // A text over several rows is left out, as it would put its whole height into its first
        // row; FitRowHeights deals with it in its second loop.
        if (HasText(cell) && cell.rowSpan == 1)
            height = std::max(height, CellTextHeight(cell, ContentWidth(grid, row, column, width)));
    }
    return height;
}

/// The last row of the shortest run from `firstRow` after which a page may end.
int EndOfBlock(const GridDocument& grid, int firstRow)
{
    int last = firstRow;
    // The end moves while the loop runs: if row 5 keeps with the next and row 6 has a cell three
    // rows high, last goes from 5 to 6 to 8.
    for (int row = firstRow; row <= last; ++row) {
        if (row > firstRow && grid.Row(row).startsPage)
            return row - 1;
        for (const auto& [column, cell] : grid.Row(row).cells)
            last = std::max(last, row + cell.rowSpan - 1);
        if (grid.Row(row).keepWithNext)
            last = std::max(last, row + 1);
        last = std::min(last, grid.RowCount());
    }
    return last;
}

int LastRowOfPage(const GridDocument& grid, int firstRow, double room)
{
    int last = firstRow - 1;
    // In a room of 100, blocks of 40 and 50 fit and a further one of 30 does not. A forced break
    // counts only after the first block, or the page that starts with it would stay empty.
    while (last < grid.RowCount() && (last < firstRow || !grid.Row(last + 1).startsPage)) {
        const int blockEnd = EndOfBlock(grid, last + 1);
        const double height = grid.Height(last + 1, blockEnd);
        if (height > room)
            break;
        room -= height;
        last = blockEnd;
    }
    if (last >= firstRow)
        return last;

    // A block taller than a page has to be cut after all.
    last = firstRow;
    // No block was taken, so room is still the full height here. At least firstRow is returned
    // even if it is too tall itself, which keeps Paginate moving on.
    while (last < EndOfBlock(grid, firstRow) && grid.Height(firstRow, last + 1) <= room)
        ++last;
    return last;
}

bool IsBlank(const GridDocument& grid, int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        for (const auto& [column, cell] : grid.Row(row).cells) {
            // A picture counts by its path and a drawing in any case; fills and borders alone
            // leave a row blank.
            if (cell.kind == CellKind::Drawing || !cell.text.trimmed().isEmpty())
                return false;
        }
    }
    return true;
}

void AppendRows(GridDocument& target, const GridDocument& source, int firstRow, int lastRow)
{
    for (int row = firstRow; row <= std::min(lastRow, source.RowCount()); ++row)
        target.Row(target.AppendRow()) = source.Row(row);
}

} // namespace

QSizeF PagedDocument::PaperSize(const Page& page) const
{
    return page.landscape ? setup.paper.transposed() : setup.paper;
}

QRectF PagedDocument::Body(const Page& page) const
{
    return QRectF({}, PaperSize(page)).marginsRemoved(setup.margins);
}

GridDocument PagedDocument::BodyGrid(const Page& page) const
{
    // The heading's rows come first, so the page's firstRow becomes row heading.RowCount() + 1 of
    // this grid.
    GridDocument body = page.heading;
    AppendRows(body, grid, page.firstRow, page.lastRow);
    return body;
}

GridDocument PagedDocument::FooterGrid(const Page& page) const
{
    struct Place {
        int left, right;
        CellAlign align;
    };
    constexpr Place kPlaces[] = {{1, 10, CellAlign::Left}, {11, 38, CellAlign::Center}, {39, 48, CellAlign::Right}};
    constexpr double kRuleGap = 3;
    constexpr double kLineHeight = 11;
    constexpr CellStyle kStyle{.size = 6.5, .color = 0xff616e7c, .padding = 0};
    constexpr CellBorder kRule{0.6, 0xff9aa5b1};

    GridDocument footer;
    // The first row holds no text: its top border is the rule, and its height keeps the gap even
    // on a page without one.
    footer.Merge({1, 1, 1, GridDocument::kColumns});
    footer.Row(1).height = kRuleGap;
    footer.Cell(1, 1).style.Edit().top = page.footerRule ? kRule : CellBorder{};
    for (const auto& line : page.footer) {
        const int row = footer.AppendRow();
        footer.Row(row).height = kLineHeight;
        for (size_t n = 0; n < line.size(); ++n) {
            const Place& place = kPlaces[n];
            GridCell& cell = footer.Cell(row, place.left);
            cell = {.text = line[n], .style = kStyle, .columnSpan = place.right - place.left + 1};
            cell.style.Edit().align = place.align;
        }
    }
    FitRowHeights(footer, Body(page).width());
    return footer;
}

QPointF PagedDocument::FooterOrigin(const Page& page) const
{
    constexpr double kGapBelowBody = 4;
    return Body(page).bottomLeft() + QPointF(0, kGapBelowBody);
}

int LastContentColumn(const GridDocument& grid, int row, int column)
{
    const auto& cells = grid.Row(row).cells;
    const GridCell& cell = cells.at(column);
    if (cell.columnSpan > 1 || cell.rowSpan > 1 || !HasText(cell) || cell.style->align != CellAlign::Left)
        return column + cell.columnSpan - 1;
    // Empty single cells are passed over: a text in column 5 with an empty cell in 6 and another
    // text in 9 ends at 8.
    for (auto next = cells.upper_bound(column); next != cells.end(); ++next) {
        if (next->second.kind != CellKind::Text || HasText(next->second) || next->second.columnSpan > 1)
            return next->first - 1;
    }
    return GridDocument::kColumns;
}

void FitRowHeights(GridDocument& grid, double width)
{
    for (int row = 1; row <= grid.RowCount(); ++row) {
        double needed = TextHeightOfRow(grid, row, width);
        // A row that was set higher than the limit is split only when its text exceeds that height
        // too.
        if (needed > std::max(kTallestTextRow, grid.Row(row).height)) {
            SpillLongTexts(grid, row, width);
            needed = TextHeightOfRow(grid, row, width);
        }
        grid.Row(row).height = std::max(grid.Row(row).height, std::ceil(needed));
    }

    // A text over several rows gives what it lacks to the last of them.
    for (int row = 1; row <= grid.RowCount(); ++row) {
        for (const auto& [column, cell] : grid.Row(row).cells) {
            if (!HasText(cell) || cell.rowSpan == 1)
                continue;
            // This needs the heights that the first loop leaves, so the loops cannot be joined. If
            // the rows add up to 40 and the text needs 52.3, the last row grows by 13.
            const int last = grid.Range(row, column).bottom;
            const double lacking =
                CellTextHeight(cell, ContentWidth(grid, row, column, width)) - grid.Height(row, last);
            grid.Row(last).height += std::max(0.0, std::ceil(lacking));
        }
    }
}

PagedDocument Paginate(GridDocument grid, const PageSetup& setup, const std::function<PageFrame(int)>& frameOf)
{
    PagedDocument document{std::move(grid), setup};
    for (int row = 1; row <= document.grid.RowCount();) {
        PageFrame frame = frameOf ? frameOf(row) : PageFrame{};
        Page page{.firstRow = row, .landscape = frame.landscape, .heading = std::move(frame.heading)};
        // With two repeated rows, a page from row 1 has them already, while one from row 40 gets
        // them in its heading. The heading must be complete before the next step, which takes its
        // height from the room.
        if (row > frame.repeatedRows)
            AppendRows(page.heading, document.grid, 1, frame.repeatedRows);
        page.lastRow = LastRowOfPage(document.grid, row, document.Body(page).height() - page.heading.Height());
        row = page.lastRow + 1;

        // Spacing rows that spill over before a forced break would make an empty sheet.
        if (!IsBlank(document.grid, page.firstRow, page.lastRow))
            document.pages.push_back(std::move(page));
    }
    return document;
}
