/*
 * Walks a workbook sheet by sheet and hands its contents to libxlsxwriter: columns first, then
 * rows and cells, pictures and the page setup. One Looks object serves all the sheets, so cells
 * that look alike share a format across the whole file. The file is put together by the closing
 * call, so the formats have to stay alive until then. Rows and columns count from 1 in the
 * workbook and from 0 in the library, hence the subtractions of 1 throughout.
 */
#include "bench/xlsx_baseline.h"

#include "formats/sheets/writer/xlsx_format.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <xlsxwriter.h>

#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <tuple>

namespace {

// Row heights are multiplied by this for the library, which takes points: a height of 20 becomes
// 15.
constexpr double kPointsPerDot = 0.75;
// Picture offsets go to the library in pixels: 12 points become 16.
constexpr double kPixelsPerPoint = 96.0 / 72;

/// The workbook's format of a cell's look, made the first time that look is met, as a program that writes with the
/// library would keep them; the look of the cell before is known without a key.
class Looks {
public:
    explicit Looks(lxw_workbook* book) : m_book(book) {}

    lxw_format* Of(const CellStyle& style, const SheetCellFormat& sheet)
    {
        // Neighbouring cells often look alike, and comparing two structs is cheaper than building
        // a key with its strings. m_last is null until the first call, so the default-constructed
        // members cannot pass for a look already met.
        if (m_last && style == m_lastStyle && sheet == m_lastSheet)
            return m_last;
        m_lastStyle = style;
        m_lastSheet = sheet;
        return m_last = Find(style, sheet);
    }

private:
    lxw_format* Find(const CellStyle& style, const SheetCellFormat& sheet)
    {
        const auto edge = [](const CellBorder& border, SheetLine line) {
            return std::tuple(line, border.width, border.color);
        };
        // Whatever sets two formats apart must be part of this key, or the second look would get
        // the first one's format. With general alignment the style's own align is replaced by -1,
        // so cells that differ only there share a format.
        auto key =
            std::tuple(sheet.fontName, style.size, style.bold, style.italic, style.underline, style.color, style.fill,
                       sheet.generalAlign ? -1 : static_cast<int>(style.align), style.valign, sheet.wrap,
                       sheet.numberFormat, edge(style.top, sheet.top), edge(style.bottom, sheet.bottom),
                       edge(style.left, sheet.left), edge(style.right, sheet.right));
        if (const auto known = m_looks.find(key); known != m_looks.end())
            return known->second;
        // The workbook owns the format and frees it on closing, so the map holds plain pointers.
        lxw_format* format = workbook_add_format(m_book);
        SetXlsxFormat(format, style, sheet);
        m_looks.emplace(std::move(key), format);
        return format;
    }

    using Edge = std::tuple<SheetLine, double, QRgb>;
    using Key = std::tuple<QString, double, bool, bool, bool, QRgb, std::optional<QRgb>, int, CellVAlign, bool, QString,
                           Edge, Edge, Edge, Edge>;
    lxw_workbook* m_book;
    std::map<Key, lxw_format*> m_looks;
    CellStyle m_lastStyle;
    SheetCellFormat m_lastSheet;
    lxw_format* m_last = nullptr;
};

void WritePicture(lxw_worksheet* out, const SheetPicture& picture)
{
    QBuffer buffer;
    buffer.setData(picture.data);
    // Picture data without a readable size is skipped here, which also keeps the divisions below
    // from meeting a zero.
    const QSize size = QImageReader(&buffer).size();
    if (size.isEmpty())
        return;
    lxw_image_options options{};
    options.x_offset = static_cast<int32_t>(std::lround(picture.dx * kPixelsPerPoint));
    options.y_offset = static_cast<int32_t>(std::lround(picture.dy * kPixelsPerPoint));
    // The scale is the wanted size in pixels over the image's own: 72 points are 96 pixels, so an
    // image 192 pixels wide gets 0.5. A width or height of 0 keeps the image's own size in that
    // direction.
    options.x_scale = picture.width > 0 ? picture.width * kPixelsPerPoint / size.width() : 1;
    options.y_scale = picture.height > 0 ? picture.height * kPixelsPerPoint / size.height() : 1;
    options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
    worksheet_insert_image_buffer_opt(out, picture.row - 1, picture.column - 1,
                                      reinterpret_cast<const unsigned char*>(picture.data.constData()),
                                      picture.data.size(), &options);
}

} // namespace

void WriteWithXlsxwriterAlone(const Workbook& workbook, const QString& path)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        throw std::runtime_error(qPrintable(path + " cannot be written"));
    Looks looks(book);
    std::deque<std::vector<lxw_row_t>> breaks; // read when the workbook is closed
    static const SheetCellFormat plain;
    for (const Worksheet& sheet : workbook.sheets) {
        // Excel allows 31 characters in a sheet's name. The library returns null for a name it
        // refuses, such as one already used, and that sheet is left out.
        lxw_worksheet* out = workbook_add_worksheet(book, sheet.name.left(31).toUtf8().constData());
        if (!out)
            continue;
        for (const auto& [column, width] : sheet.columnWidths) {
            lxw_row_col_options hidden{.hidden = 1, .level = 0, .collapsed = 0};
            // A width of 0 or less hides the column.
            worksheet_set_column_opt(out, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                     nullptr, width <= 0 ? &hidden : nullptr);
        }
        for (int row = 1; row <= sheet.grid.RowCount(); ++row) {
            const auto r = static_cast<lxw_row_t>(row - 1);
            if (sheet.setHeights.contains(row))
                worksheet_set_row(out, r, sheet.grid.Row(row).height * kPointsPerDot, nullptr);
            for (const auto& [column, cell] : sheet.grid.Row(row).cells) {
                const SheetCellFormat* found = sheet.FindFormat(row, column);
                lxw_format* format = looks.Of(cell.style, found ? *found : plain);
                const auto c = static_cast<lxw_col_t>(column - 1);
                // Merging writes the first cell itself, so it has to come before the value, which
                // then replaces the empty text. A cell at row 2, column 3 spanning 2 rows and 3
                // columns merges rows 1 to 2 and columns 2 to 4, counted from 0.
                if (cell.rowSpan > 1 || cell.columnSpan > 1)
                    worksheet_merge_range(out, r, c, r + cell.rowSpan - 1, c + cell.columnSpan - 1, "", format);
                // A formula wins over a number and a number over text; the cell's number goes
                // along as the formula's stored result, or 0 without one. Empty cells are still
                // written, to keep their borders and fill.
                if (const auto formula = sheet.formulas.find({row, column}); formula != sheet.formulas.end())
                    worksheet_write_formula_num(out, r, c, ("=" + formula->second).toUtf8().constData(), format,
                                                cell.number.value_or(0));
                else if (cell.number)
                    worksheet_write_number(out, r, c, *cell.number, format);
                else if (!cell.text.isEmpty())
                    worksheet_write_string(out, r, c, cell.text.toUtf8().constData(), format);
                else
                    worksheet_write_blank(out, r, c, format);
            }
        }
        for (const SheetPicture& picture : sheet.pictures)
            WritePicture(out, picture);
        if (sheet.landscape)
            worksheet_set_landscape(out);
        if (sheet.fitToWidth > 0 || sheet.fitToHeight > 0)
            worksheet_fit_to_pages(out, sheet.fitToWidth, sheet.fitToHeight);
        std::vector<lxw_row_t>& rows = breaks.emplace_back();
        // The library breaks after the given row, so a page starting at row 21 needs 20. Row 1
        // needs no break, and its 0 would end the list early.
        for (const int row : sheet.pageStarts)
            if (row > 1)
                rows.push_back(row - 1);
        if (!rows.empty()) {
            // The library reads the array up to a 0.
            rows.push_back(0);
            worksheet_set_h_pagebreaks(out, rows.data());
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error(qPrintable(path + " cannot be written"));
}
