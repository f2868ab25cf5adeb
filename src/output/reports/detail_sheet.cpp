/*
 * Sets the plain lines of a report in the look of a layout, and writes or paginates the result.
 * Writers fill m_grid through Lines(); Typeset then copies a model row of m_layout for each of
 * these lines and puts the texts in. Open has to succeed first, as it loads the model rows and
 * checks the cell counts that TypesetRow relies on. Save writes the typeset sheet as two dumps,
 * and PaginateReport makes pages with footers from any finished grid.
 */
#include "output/reports/detail_sheet.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/product.h"
#include "core/texts.h"
#include "formats/pages/layout_file.h"
#include "model/offer/offer.h"
#include "output/printing/offer_numbers.h"

namespace {

constexpr TextId kInternalUse{921004};

/// The rows of the layout. A line has four cells: number, description, amount and notes.
enum ModelRow { kTitle = 1, kGap, kLine, kHeading, kTotal };
constexpr size_t kCellsOfLine = 4;

/// Words that a section puts where the amount belongs go with the notes.
bool IsFigure(const QString& text)
{
    // "1,234.50" is a figure and "on request" is not. The length limit keeps out sentences that
    // merely contain a digit.
    constexpr int kLongestFigure = 15;
    return text.size() <= kLongestFigure && std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

void WriteDump(const QString& path, const QByteArray& content)
{
    if (!WriteFileAtomically(path, content))
        ShowWarning(Format("File %s could not be opened!", path));
}

} // namespace

// The lines are written into m_grid, which must be constructed before m_lines; the order of the
// members sees to that.
DetailSheet::DetailSheet(COffer& offer) : m_offer(offer), m_lines(m_grid, offer.GetSiglaValutaPrezzi()) {}

bool DetailSheet::Open(const QString& title)
{
    m_layout = LoadLayout(FindFile(Folder::Reports, "emptydmp.ogl"), SuppliedDataFolder() + "layouts/").grid;
    // Checked before the title row is filled in, which needs a cell for the product and one for
    // the title.
    if (m_layout.RowCount() < kTotal || m_layout.Row(kTitle).cells.size() < 2)
        return false;
    auto cell = m_layout.Row(kTitle).cells.begin();
    cell->second.text = ProductTitle();
    (++cell)->second.text = title;
    // TypesetRow addresses the cells of these three rows by index, so each must have exactly four.
    // The gap row is copied as it is and needs no check.
    return std::ranges::all_of(std::array{kLine, kHeading, kTotal},
                               [this](int row) { return m_layout.Row(row).cells.size() == kCellsOfLine; });
}

GridRow DetailSheet::TypesetRow(const GridRow& line) const
{
    QString number, description, amount;
    QStringList notes;
    bool bold = false;
    bool indented = false;
    for (const auto& [column, cell] : line.cells) {
        // Tested before blank cells are skipped, so a bold blank cell also makes the line bold.
        bold = bold || cell.style->bold;
        if (cell.text.trimmed().isEmpty())
            continue;
        if (column < OfferLines::kTextColumn) {
            number = cell.text;
        } else if (column < OfferLines::kAmountColumn) {
            indented = description.isEmpty() && column > OfferLines::kTextColumn;
            description = (description + ' ' + cell.text).trimmed();
        } else if (column == OfferLines::kAmountColumn && IsFigure(cell.text)) {
            amount = cell.text;
        } else {
            // Takes whatever stands right of the amount, and words in the amount's own column.
            notes << cell.text.trimmed();
        }
    }
    // A number alone doesn't make a line: such a row becomes a gap, like an empty one.
    if (description.isEmpty() && amount.isEmpty() && notes.isEmpty())
        return m_layout.Row(kGap);

    // Bold type with an amount makes a total, bold type without one a heading. The model row is
    // copied, so the layout stays as loaded for the next line.
    GridRow row = m_layout.Row(!bold ? kLine : amount.isEmpty() ? kHeading : kTotal);
    const std::array texts{number, description, amount, notes.join("   ")};
    std::vector<GridCell*> cells;
    for (auto& [column, cell] : row.cells) {
        // The count of cells gathered so far is the index of the current one.
        cell.text = texts[cells.size()];
        cells.push_back(&cell);
    }
    GridCell& text = *cells[1];
    if (indented) {
        text.style.Edit().padding *= 4;
        // The colour comes from the notes cell, so it must be read before the loop below may erase
        // that cell.
        text.style.Edit().color = cells.back()->style->color;
    }
    // The description takes the room that the line does not need.
    for (size_t next = 2; next < kCellsOfLine && texts[next].isEmpty(); ++next) {
        // After each erasure the next cell moves into this place. Spans of 10, 3 and 5 become one
        // of 18 if amount and notes are both empty; with an amount, the loop stops at once and an
        // empty notes cell stays.
        const auto unused = std::next(row.cells.begin(), 2);
        text.columnSpan += unused->second.columnSpan;
        row.cells.erase(unused);
    }
    return row;
}

GridDocument DetailSheet::Typeset() const
{
    GridDocument sheet;
    for (const int row : {kTitle, kGap})
        sheet.Row(sheet.AppendRow()) = m_layout.Row(row);
    // Rows of a grid are numbered from 1.
    for (int row = 1; row <= m_grid.RowCount(); ++row)
        sheet.Row(sheet.AppendRow()) = TypesetRow(m_grid.Row(row));
    return sheet;
}

void DetailSheet::Save() const
{
    const GridDocument sheet = Typeset();
    WriteDump(DumpPath(m_offer, true), LayoutText(sheet));
    WriteDumpText(m_offer, sheet);
}

QString GetDumpFileName(const COffer& offer, bool layout)
{
    // Offers that have not been saved share the name "offerdmp", so each dump replaces the one
    // before.
    return (offer.IsSaved() ? QString::number(offer.header.IDOffer) : "offerdmp") + (layout ? ".ogl" : ".txt");
}

QString DumpPath(const COffer& offer, bool layout)
{
    return OutputPath(Folder::Temporary, GetDumpFileName(offer, layout));
}

void WriteDumpText(const COffer& offer, const GridDocument& grid)
{
    WriteDump(DumpPath(offer, false), grid.ToPlainText().toUtf8());
}

PagedDocument PaginateReport(const COffer& offer, GridDocument grid)
{
    FitRowHeights(grid);
    PagedDocument report = Paginate(std::move(grid));
    // An offer that has not been saved has no number yet, so the left part of the footer stays
    // empty.
    const QString unit =
        offer.IsSaved() ? ShortOfferNumber(offer.header) + '/' + UnitLetters(offer.unit.POSMACCHINA) : QString();
    for (int number = 0; Page & page : report.pages) {
        page.footerRule = true;
        page.footer[0] = {unit, UiText(kInternalUse), Format("%d / %d", ++number, report.pages.size())};
    }
    return report;
}
