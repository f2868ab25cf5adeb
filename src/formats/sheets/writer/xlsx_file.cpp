// The spreadsheet writer's module: libxlsxwriter, and the cipher library that it links for the checksums of pictures,
// are loaded at the first spreadsheet rather than at every start.

#include "formats/sheets/writer/xlsx_writer_entry.h"

#include "formats/sheets/writer/xlsx_format.h"

#include "core/replace_file.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>

#include <xlsxwriter.h>

#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace {

constexpr double kPointsPerDot = 0.75;
constexpr double kPixelsPerPoint = 96.0 / 72;
constexpr int kDotsPerMetre96 = 3780; // 96 dots an inch

/// One format of the workbook for each different look of a cell.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : m_workbook(workbook) {}

    lxw_format* Of(const CellStyle& style, const SheetCellFormat& sheet)
    {
        // A row of a table has mostly one look, which is told apart from the last one without making a key.
        if (m_last.format && style == m_last.style && sheet == m_last.sheet)
            return m_last.format;
        lxw_format* format = Find(style, sheet);
        m_last = {style, sheet, format};
        return format;
    }

private:
    lxw_format* Find(const CellStyle& style, const SheetCellFormat& sheet)
    {
        Key key = KeyOf(style, sheet);
        if (const auto known = m_formats.find(key); known != m_formats.end())
            return known->second;
        lxw_format* format = workbook_add_format(m_workbook);
        SetXlsxFormat(format, style, sheet);
        m_formats.emplace(std::move(key), format);
        return format;
    }

    /// What tells two looks apart: every field that a format is made from.
    using Key = std::tuple<QString, double, bool, bool, bool, QRgb, std::optional<QRgb>, CellAlign, CellVAlign, bool,
                           bool, QString, std::array<std::tuple<double, QRgb, SheetLine>, 4>>;

    static Key KeyOf(const CellStyle& style, const SheetCellFormat& sheet)
    {
        const auto edge = [](const CellBorder& border, SheetLine line) {
            return std::tuple(border.width, border.color, line);
        };
        return {sheet.fontName,
                style.size,
                style.bold,
                style.italic,
                style.underline,
                style.color,
                style.fill,
                style.align,
                style.valign,
                sheet.generalAlign,
                sheet.wrap,
                sheet.numberFormat,
                {edge(style.top, sheet.top), edge(style.bottom, sheet.bottom), edge(style.left, sheet.left),
                 edge(style.right, sheet.right)}};
    }

    struct Look {
        CellStyle style;
        SheetCellFormat sheet;
        lxw_format* format = nullptr;
    };

    lxw_workbook* m_workbook;
    std::map<Key, lxw_format*> m_formats;
    Look m_last;
};

/// PNG and JPEG go in as they are; anything else that Qt reads (BMP above all) as PNG.
QByteArray ConvertedPicture(const QByteArray& data, QSize* size)
{
    QImage image;
    image.loadFromData(data);
    *size = image.size();
    if (data.startsWith("\x89PNG") || data.startsWith("\xff\xd8"))
        return data;
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(kDotsPerMetre96);
    image.setDotsPerMeterY(kDotsPerMetre96);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

/// The same few pictures (a logo, a unit's sketch) go into every workbook of an export: each is read and converted
/// once a run. A bill hands the same bytes to all the parts that share a picture, which are found by their buffer
/// before their content is hashed: the buffer kept here cannot change or be freed while it is known.
QByteArray PictureBytes(const QByteArray& data, QSize* size)
{
    struct Converted {
        QByteArray source;
        QByteArray bytes;
        QSize size;
    };
    constexpr qsizetype kKept = 32;
    static std::mutex guard;
    static QHash<QByteArray, Converted> known;
    static QHash<const char*, Converted> byBuffer;
    {
        const std::lock_guard lock(guard);
        if (const auto found = byBuffer.constFind(data.constData());
            found != byBuffer.constEnd() && found->source.size() == data.size()) {
            *size = found->size;
            return found->bytes;
        }
        if (const auto found = known.constFind(data); found != known.constEnd()) {
            *size = found->size;
            byBuffer.insert(data.constData(), {data, found->bytes, found->size});
            return found->bytes;
        }
    }
    const QByteArray bytes = ConvertedPicture(data, size);
    const std::lock_guard lock(guard);
    if (known.size() >= kKept || byBuffer.size() >= kKept) {
        known.clear();
        byBuffer.clear();
    }
    known.insert(data, {data, bytes, *size});
    byBuffer.insert(data.constData(), {data, bytes, *size});
    return bytes;
}

class SheetWriter {
public:
    SheetWriter(lxw_workbook* workbook, Formats& formats, std::deque<QByteArray>& keep)
        : m_workbook(workbook), m_formats(formats), m_keep(keep)
    {
    }

    lxw_error Write(const Worksheet& sheet)
    {
        lxw_worksheet* target = workbook_add_worksheet(m_workbook, sheet.name.toUtf8().constData());
        if (!target)
            return LXW_ERROR_SHEETNAME_ALREADY_USED;
        m_sheetFormats.clear(); // a sheet's looks are numbered within the sheet
        m_last = {};
        WriteColumns(sheet, target);
        // The cells come in the order of their places, as the sheet keeps their looks and formulas: each is found by
        // walking on from the last one's.
        Cursor<SheetFormats::Look> looks(sheet.formats.Looks());
        Cursor<QString> formulas(sheet.formulas);
        for (int row = 1; row <= sheet.grid.RowCount(); ++row) {
            const auto& line = sheet.grid.Row(row);
            if (sheet.setHeights.contains(row))
                worksheet_set_row(target, row - 1, line.height * kPointsPerDot, nullptr);
            for (const auto& [column, cell] : line.cells) {
                const SheetPlace place{row, column};
                lxw_format* format = FormatOf(sheet, looks.At(place), cell.style);
                if (const lxw_error error = WriteCell(target, row, column, cell, format, formulas.At(place)))
                    return error;
            }
        }
        for (const SheetPicture& picture : sheet.pictures)
            WritePicture(target, picture);
        WritePageSetup(sheet, target);
        return LXW_NO_ERROR;
    }

private:
    void WritePageSetup(const Worksheet& sheet, lxw_worksheet* target)
    {
        if (sheet.landscape)
            worksheet_set_landscape(target);
        if (sheet.fitToWidth > 0 || sheet.fitToHeight > 0)
            worksheet_fit_to_pages(target, sheet.fitToWidth, sheet.fitToHeight);
        // The library reads the list, ended by 0, when the workbook is closed.
        std::vector<lxw_row_t>& breaks = m_breaks.emplace_back();
        for (const int row : sheet.pageStarts)
            if (row > 1)
                breaks.push_back(row - 1);
        if (!breaks.empty()) {
            breaks.push_back(0);
            worksheet_set_h_pagebreaks(target, breaks.data());
        }
    }

    static void WriteColumns(const Worksheet& sheet, lxw_worksheet* target)
    {
        for (const auto& [column, width] : sheet.columnWidths) {
            lxw_row_col_options hidden{.hidden = 1, .level = 0, .collapsed = 0};
            worksheet_set_column_opt(target, column - 1, column - 1, width, nullptr, width <= 0 ? &hidden : nullptr);
        }
    }

    /// What a sheet keeps by place (looks, formulas), read in the order of the places.
    template <typename T>
    class Cursor {
    public:
        explicit Cursor(const FlatMap<SheetPlace, T>& entries) : m_next(entries.begin()), m_end(entries.end()) {}

        /// The entry of the place, or none; the places asked for must come in order.
        const T* At(const SheetPlace& place)
        {
            while (m_next != m_end && m_next->first < place)
                ++m_next;
            return m_next != m_end && m_next->first == place ? &m_next->second : nullptr;
        }

    private:
        typename FlatMap<SheetPlace, T>::const_iterator m_next;
        typename FlatMap<SheetPlace, T>::const_iterator m_end;
    };

    static lxw_error WriteCell(lxw_worksheet* target, int row, int column, const GridCell& cell, lxw_format* format,
                               const QString* formula)
    {
        const lxw_row_t r = row - 1;
        const lxw_col_t c = column - 1;
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            worksheet_merge_range(target, r, c, r + cell.rowSpan - 1, c + cell.columnSpan - 1, "", format);

        if (formula) {
            const QByteArray text = ("=" + *formula).toUtf8();
            return worksheet_write_formula_num(target, r, c, text.constData(), format, cell.number.value_or(0));
        }
        if (cell.kind == CellKind::Text && cell.number && std::isfinite(*cell.number))
            return worksheet_write_number(target, r, c, *cell.number, format);
        if (cell.kind == CellKind::Text && !cell.text.isEmpty()) {
            // A string is a string: a text that starts with "=" is never taken for a formula here.
            const QByteArray text = cell.text.toUtf8();
            return worksheet_write_string(target, r, c, text.constData(), format);
        }
        return worksheet_write_blank(target, r, c, format);
    }

    /// The workbook's format of a cell, by its shared style and its look in the sheet (none: the plain one). A sheet's
    /// cells share a few styles and a few looks: the format of each pair is found among the workbook's once a sheet,
    /// and a cell mostly has the pair of the one before it.
    lxw_format* FormatOf(const Worksheet& sheet, const SheetFormats::Look* look, const CellStyle& style)
    {
        constexpr SheetFormats::Look kPlain = std::numeric_limits<SheetFormats::Look>::max();
        const std::pair key(&style, look ? *look : kPlain);
        if (m_last.format && m_last.key == key)
            return m_last.format;
        auto known = m_sheetFormats.find(key);
        if (known == m_sheetFormats.end()) {
            static const SheetCellFormat plain;
            lxw_format* format = m_formats.Of(style, look ? sheet.formats.FormatOf(*look) : plain);
            known = m_sheetFormats.emplace(key, format).first;
        }
        m_last = {key, known->second};
        return known->second;
    }

    void WritePicture(lxw_worksheet* target, const SheetPicture& picture)
    {
        QSize size;
        QByteArray bytes = PictureBytes(picture.data, &size);
        if (bytes.isEmpty() || size.isEmpty())
            return;
        lxw_image_options options{};
        options.x_offset = static_cast<int32_t>(std::lround(picture.dx * kPixelsPerPoint));
        options.y_offset = static_cast<int32_t>(std::lround(picture.dy * kPixelsPerPoint));
        options.x_scale = picture.width > 0 ? picture.width * kPixelsPerPoint / size.width() : 1;
        options.y_scale = picture.height > 0 ? picture.height * kPixelsPerPoint / size.height() : 1;
        options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
        m_keep.push_back(std::move(bytes)); // the library reads the buffer when the workbook is closed
        const QByteArray& kept = m_keep.back();
        worksheet_insert_image_buffer_opt(target, picture.row - 1, picture.column - 1,
                                          reinterpret_cast<const unsigned char*>(kept.constData()), kept.size(),
                                          &options);
    }

    lxw_workbook* m_workbook;
    Formats& m_formats;
    std::deque<QByteArray>& m_keep;
    std::deque<std::vector<lxw_row_t>> m_breaks;
    using FormatKey = std::pair<const CellStyle*, SheetFormats::Look>;
    std::map<FormatKey, lxw_format*> m_sheetFormats;
    struct {
        FormatKey key;
        lxw_format* format = nullptr;
    } m_last;
};

/// Writes `workbook`; with `spent` (the same workbook), frees each sheet as soon as the library holds what it needs of
/// it: its texts, formulas and names are copied by the calls, and the pictures and page breaks, which the library
/// reads when it packs the file, are kept by the writer.
bool WriteXlsxFile(const Workbook& workbook, Workbook* spent, const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QString("%1: %2").arg(path, why);
        return false;
    };
    const QString partPath = path + ".part";
    lxw_workbook_options options{};
    options.use_zip64 = LXW_FALSE;
    lxw_workbook* target = workbook_new_opt(QFile::encodeName(partPath).constData(), &options);
    if (!target)
        return fail("cannot be created");

    Formats formats(target);
    std::deque<QByteArray> pictures;
    SheetWriter writer(target, formats, pictures);
    lxw_error result = LXW_NO_ERROR;
    for (std::size_t n = 0; n < workbook.sheets.size() && result == LXW_NO_ERROR; ++n) {
        result = writer.Write(workbook.sheets[n]);
        if (spent)
            spent->sheets[n] = Worksheet();
    }
    if (spent)
        spent->sheets.clear();
    if (result != LXW_NO_ERROR) {
        workbook_close(target);
        QFile::remove(partPath);
        return fail(lxw_strerror(result));
    }
    if ((result = workbook_close(target)) != LXW_NO_ERROR) {
        QFile::remove(partPath);
        return fail(lxw_strerror(result));
    }
    if (QString why; !ReplaceWithFile(partPath, path, &why))
        return fail(why);
    return true;
}

} // namespace

extern "C" Q_DECL_EXPORT bool zelnor_write_xlsx(const Workbook* workbook, Workbook* spent, const QString* path,
                                                QString* error)
{
    return WriteXlsxFile(spent ? *spent : *workbook, spent, *path, error);
}
