/*
 * Reads an xlsx file into a `Workbook` by unzipping the parts it needs into memory and walking
 * their XML. `ReadXlsx` loads the style tables and shared strings first, because cells refer to
 * both by index, then follows the workbook's relationships to each sheet. A `SheetReader` fills
 * one `Worksheet` and hands back the id of its drawing, whose pictures `ReadPictures` adds. The
 * walk relies on the element order that the file format lays down, such as cells before merges and
 * the fit flag before the page setup. A missing sheet fails the whole read, while absent styles or
 * strings count as empty.
 */
#include "formats/sheets/xlsx_reader.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <memory>

namespace {

// The 96.0 keeps the division out of integers, where 96 / 72 would give 1.
constexpr double kDotsPerPoint = 96.0 / 72;
// An inch is 914400 EMU and 72 points, so a point is 914400 / 72 = 12700.
constexpr double kEmuPerPoint = 12700;
// The limit on a part's unpacked size, 64 MiB; `Part` returns nothing for a part that goes on
// beyond it.
constexpr qint64 kMaxPartSize = 64 << 20;

/// The parts of the zip archive by name.
class Package {
public:
    // Opening gives null for a file that is missing or no zip archive, which `IsOpen` reports; the
    // pointer then skips `unzClose`.
    explicit Package(const QString& path) : m_zip(unzOpen(QFile::encodeName(path)), unzClose) {}
    bool IsOpen() const { return m_zip != nullptr; }

    // The archive handle has one current file at a time, so a part is read whole and closed before
    // returning. That lets `ReadPictures` fetch media while it is still walking the drawing's XML,
    // which is by then a copy in memory.
    std::optional<QByteArray> Part(QString name) const
    {
        // Zip entries carry no leading slash, while a part name may.
        if (name.startsWith('/'))
            name.remove(0, 1);
        if (unzLocateFile(m_zip.get(), name.toUtf8().constData(), 0) != UNZ_OK ||
            unzOpenCurrentFile(m_zip.get()) != UNZ_OK)
            return std::nullopt;
        QByteArray content;
        char chunk[16384];
        int count = 0;
        // The read comes before the size test, so `count` is still positive when the limit stops
        // the loop, and the check below sees an unfinished part. A read error gives a negative
        // count.
        while ((count = unzReadCurrentFile(m_zip.get(), chunk, sizeof chunk)) > 0 && content.size() < kMaxPartSize)
            content.append(chunk, count);
        // Closing also checks the CRC of a part read to its end. It comes before the test of
        // `count`, so the file is closed after a failed read too.
        const bool ok = unzCloseCurrentFile(m_zip.get()) == UNZ_OK && count == 0;
        return ok ? std::optional(content) : std::nullopt;
    }

private:
    std::unique_ptr<void, decltype(&unzClose)> m_zip;
};

/// "xl/worksheets/sheet1.xml" and "../drawings/drawing1.xml" give "xl/drawings/drawing1.xml".
QString JoinPart(const QString& from, const QString& target)
{
    // An absolute target starts at the package root: "/xl/media/image1.png" gives
    // "xl/media/image1.png".
    if (target.startsWith('/'))
        return target.mid(1);
    QStringList parts = from.split('/');
    // Targets are relative to the folder of `from`, so its file name goes: "xl/workbook.xml"
    // leaves "xl", and "worksheets/sheet1.xml" then gives "xl/worksheets/sheet1.xml".
    parts.removeLast();
    for (const QString& step : target.split('/')) {
        if (step == "..") {
            // A ".." above the root is ignored, as `removeLast` needs a list with something in it.
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (step != ".") {
            parts << step;
        }
    }
    return parts.join('/');
}

/// Moves to the next start element anywhere below; false at the end.
bool NextElement(QXmlStreamReader& xml)
{
    // `atEnd` is also true after a parse error, so broken XML ends the walk instead of looping.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

/// Moves to the next token; false at the end.
bool ReadToken(QXmlStreamReader& xml)
{
    // Unlike `NextElement`, this also stops at end tags, which the readers of a single element
    // need to see where theirs closes.
    xml.readNext();
    return !xml.atEnd();
}

/// The relationships of a part: id to the path of the part it points at.
QHash<QString, QString> Relationships(const Package& package, const QString& part)
{
    // For "xl/workbook.xml" the slash is at 2, which gives "xl/_rels/workbook.xml.rels". Without a
    // slash the index is -1, and the name starts with "_rels/".
    const int slash = part.lastIndexOf('/');
    const QString relsName = part.left(slash + 1) + "_rels/" + part.mid(slash + 1) + ".rels";
    QHash<QString, QString> targets;
    const auto content = package.Part(relsName);
    if (!content)
        return targets;
    QXmlStreamReader xml(*content);
    while (NextElement(xml)) {
        if (xml.name() == u"Relationship")
            targets.insert(xml.attributes().value("Id").toString(),
                           JoinPart(part, xml.attributes().value("Target").toString()));
    }
    return targets;
}

// Compares the local name, so a namespace prefix makes no difference.
bool IsEnd(const QXmlStreamReader& xml, QStringView name)
{
    return xml.isEndElement() && xml.name() == name;
}

// The fallback serves both for a missing attribute and for one that is no whole number.
int IntAttribute(const QXmlStreamReader& xml, QStringView name, int fallback = 0)
{
    bool ok = false;
    const int value = xml.attributes().value(name.toString()).toInt(&ok);
    return ok ? value : fallback;
}

double DoubleAttribute(const QXmlStreamReader& xml, QStringView name, double fallback = 0)
{
    bool ok = false;
    const double value = xml.attributes().value(name.toString()).toDouble(&ok);
    return ok ? value : fallback;
}

// XML Schema allows both spellings of true; a missing attribute counts as false.
bool BoolAttribute(const QXmlStreamReader& xml, QStringView name)
{
    const QStringView value = xml.attributes().value(name.toString());
    return value == u"1" || value == u"true";
}

std::optional<QRgb> ColorAttribute(const QXmlStreamReader& xml)
{
    bool ok = false;
    // The value is hex with alpha first: "801F4E78" becomes 0xff1f4e78, opaque whatever its alpha
    // says. Colours given by theme or index have no `rgb` and yield nothing.
    const uint argb = xml.attributes().value("rgb").toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return 0xff000000u | (argb & 0xffffffu);
}

// Styles

struct Font {
    QString name;
    double size = 11;
    bool bold = false, italic = false, underline = false;
    QRgb color = 0xff000000;
};

struct Border {
    SheetLine line = SheetLine::None;
    QRgb color = 0xff000000;
};

// One entry of `cellXfs`. `numFmt` is a format id, the other three are indices into the tables of
// `Styles`, which `ApplyStyle` checks against their sizes. An empty `align` stands for general
// alignment.
struct CellXf {
    int numFmt = 0, font = 0, fill = 0, border = 0;
    std::optional<CellAlign> align;
    CellVAlign valign = CellVAlign::Bottom;
    bool wrap = false;
};

// A cell's `s` attribute picks an entry of `cellXfs`, which in turn picks from the other tables.
// Each list must therefore keep the file's order and have an entry even for an element with
// nothing readable in it.
struct Styles {
    QHash<int, QString> numberFormats;
    std::vector<Font> fonts;
    std::vector<std::optional<QRgb>> fills;
    std::vector<std::array<Border, 4>> borders; ///< left, right, top, bottom
    std::vector<CellXf> cellXfs;
};

QString BuiltInNumberFormat(int id)
{
    // Ids whose codes the file need not spell out. An id that is not listed gives an empty string,
    // which a sheet format takes as "General".
    static const QHash<int, QString> formats{
        {1, "0"},         {2, "0.00"},        {3, "#,##0"}, {4, "#,##0.00"},         {9, "0%"}, {10, "0.00%"},
        {11, "0.00E+00"}, {14, "dd/mm/yyyy"}, {20, "h:mm"}, {22, "dd/mm/yyyy h:mm"}, {49, "@"}};
    return formats.value(id);
}

// The medium dashed kinds and the slanted one have no counterpart in `SheetLine` and fall to the
// plain kind of the same dash pattern. An empty or unknown style gives `None`.
SheetLine LineOf(QStringView style)
{
    static const std::pair<const char16_t*, SheetLine> lines[] = {{u"thin", SheetLine::Thin},
                                                                  {u"medium", SheetLine::Medium},
                                                                  {u"thick", SheetLine::Thick},
                                                                  {u"dashed", SheetLine::Dashed},
                                                                  {u"dotted", SheetLine::Dotted},
                                                                  {u"dashDot", SheetLine::DashDot},
                                                                  {u"dashDotDot", SheetLine::DashDotDot},
                                                                  {u"double", SheetLine::Double},
                                                                  {u"hair", SheetLine::Hair},
                                                                  {u"mediumDashed", SheetLine::Dashed},
                                                                  {u"mediumDashDot", SheetLine::DashDot},
                                                                  {u"mediumDashDotDot", SheetLine::DashDotDot},
                                                                  {u"slantDashDot", SheetLine::DashDot}};
    for (const auto& [name, line] : lines)
        if (style == name)
            return line;
    return SheetLine::None;
}

void ReadFont(QXmlStreamReader& xml, Font& font)
{
    // Begins after the font's start tag and stops at its end tag, so the caller's walk goes on
    // with the next element.
    while (ReadToken(xml)) {
        if (IsEnd(xml, u"font"))
            return;
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        // A `b` element without `val` switches bold on, while a `val` of "0" switches it off;
        // italic works alike.
        if (name == u"b")
            font.bold = !xml.attributes().hasAttribute("val") || BoolAttribute(xml, u"val");
        else if (name == u"i")
            font.italic = !xml.attributes().hasAttribute("val") || BoolAttribute(xml, u"val");
        else if (name == u"u")
            font.underline = xml.attributes().value("val") != u"none";
        else if (name == u"sz")
            font.size = DoubleAttribute(xml, u"val", font.size);
        else if (name == u"name")
            font.name = xml.attributes().value("val").toString();
        else if (name == u"color")
            font.color = ColorAttribute(xml).value_or(font.color);
    }
}

void ReadFill(QXmlStreamReader& xml, std::optional<QRgb>& fill)
{
    // In a solid fill the visible colour is `fgColor`; other patterns leave the cell unfilled.
    // `patternFill` encloses its colours, so `solid` is settled by the time they come.
    bool solid = false;
    while (ReadToken(xml)) {
        if (IsEnd(xml, u"fill"))
            return;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"patternFill")
            solid = xml.attributes().value("patternType") == u"solid";
        else if (xml.name() == u"fgColor" && solid)
            fill = ColorAttribute(xml);
    }
}

void ReadBorder(QXmlStreamReader& xml, std::array<Border, 4>& border)
{
    Border* side = nullptr;
    while (ReadToken(xml)) {
        if (IsEnd(xml, u"border"))
            return;
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        // The numbers follow the order of `Styles::borders`, which `ApplyStyle` relies on as well.
        const int index = name == u"left" ? 0 : name == u"right" ? 1 : name == u"top" ? 2 : name == u"bottom" ? 3 : -1;
        if (index >= 0) {
            side = &border[index];
            side->line = LineOf(xml.attributes().value("style"));
        } else if (name == u"color" && side) {
            side->color = ColorAttribute(xml).value_or(side->color);
        } else {
            // Another element, such as `diagonal`, drops the side; otherwise its colour would land
            // on the side read before it.
            side = nullptr;
        }
    }
}

void ReadCellXfs(QXmlStreamReader& xml, std::vector<CellXf>& xfs)
{
    while (ReadToken(xml)) {
        if (IsEnd(xml, u"cellXfs"))
            return;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"xf") {
            // The four values fill the first four fields in their declared order; the rest keep
            // their defaults until an `alignment` child arrives.
            xfs.push_back({IntAttribute(xml, u"numFmtId"), IntAttribute(xml, u"fontId"), IntAttribute(xml, u"fillId"),
                           IntAttribute(xml, u"borderId")});
        } else if (xml.name() == u"alignment" && !xfs.empty()) {
            CellXf& xf = xfs.back();
            // Values not handled here, such as "general" or "justify", leave `align` empty.
            const QStringView horizontal = xml.attributes().value("horizontal");
            if (horizontal == u"left")
                xf.align = CellAlign::Left;
            else if (horizontal == u"center" || horizontal == u"centerContinuous")
                xf.align = CellAlign::Center;
            else if (horizontal == u"right")
                xf.align = CellAlign::Right;
            const QStringView vertical = xml.attributes().value("vertical");
            xf.valign = vertical == u"top"      ? CellVAlign::Top
                        : vertical == u"center" ? CellVAlign::Middle
                                                : CellVAlign::Bottom;
            xf.wrap = BoolAttribute(xml, u"wrapText");
        }
    }
}

Styles ReadStyles(const QByteArray& content)
{
    Styles styles;
    QXmlStreamReader xml(content);
    // Elements are matched at any depth. The differential formats have fonts, fills and borders
    // too, but they follow the main tables in the file, so they land past those entries and shift
    // no index. The `xf` entries of `cellStyleXfs` are passed over, because `xf` is read just
    // inside `cellXfs`.
    while (NextElement(xml)) {
        const QStringView name = xml.name();
        if (name == u"numFmt")
            styles.numberFormats.insert(IntAttribute(xml, u"numFmtId"),
                                        xml.attributes().value("formatCode").toString());
        else if (name == u"font")
            ReadFont(xml, styles.fonts.emplace_back());
        else if (name == u"fill")
            ReadFill(xml, styles.fills.emplace_back());
        else if (name == u"border")
            ReadBorder(xml, styles.borders.emplace_back());
        else if (name == u"cellXfs")
            ReadCellXfs(xml, styles.cellXfs);
    }
    return styles;
}

// The grid's style knows an edge by its width alone, so thin, dashed, dotted and hair lines all
// become 1 there; the line kind itself is kept in the sheet's format.
double BorderWidth(SheetLine line)
{
    switch (line) {
    case SheetLine::None: return 0;
    case SheetLine::Medium:
    case SheetLine::Double: return 2;
    case SheetLine::Thick: return 3;
    default: return 1;
    }
}

// Spreads one `cellXfs` entry over the two halves of a look: what the grid can print goes to
// `style`, the rest to `format`. An index out of range leaves both as they were.
void ApplyStyle(const Styles& styles, int index, CellStyle& style, SheetCellFormat& format)
{
    if (index < 0 || index >= static_cast<int>(styles.cellXfs.size()))
        return;
    const CellXf& xf = styles.cellXfs[index];
    if (xf.font >= 0 && xf.font < static_cast<int>(styles.fonts.size())) {
        const Font& font = styles.fonts[xf.font];
        format.fontName = font.name;
        style.size = font.size;
        style.bold = font.bold;
        style.italic = font.italic;
        style.underline = font.underline;
        style.color = font.color;
    }
    if (xf.fill >= 0 && xf.fill < static_cast<int>(styles.fills.size()))
        style.fill = styles.fills[xf.fill];
    if (xf.border >= 0 && xf.border < static_cast<int>(styles.borders.size())) {
        const auto& border = styles.borders[xf.border];
        // The sides must stand in the order of the `Border` array: left, right, top, bottom.
        const std::pair<CellBorder*, SheetLine*> sides[] = {{&style.left, &format.left},
                                                            {&style.right, &format.right},
                                                            {&style.top, &format.top},
                                                            {&style.bottom, &format.bottom}};
        for (int n = 0; n < 4; ++n) {
            *sides[n].second = border[n].line;
            *sides[n].first = {BorderWidth(border[n].line), border[n].color};
        }
    }
    // The file's own code for an id goes before the built-in one; id 0 is "General", kept as an
    // empty string.
    format.numberFormat =
        xf.numFmt == 0 ? QString() : styles.numberFormats.value(xf.numFmt, BuiltInNumberFormat(xf.numFmt));
    // The style needs a definite alignment, so a general one becomes left there, and
    // `generalAlign` records that the file left it open.
    format.generalAlign = !xf.align.has_value();
    style.align = xf.align.value_or(CellAlign::Left);
    style.valign = xf.valign;
    format.wrap = xf.wrap;
}

// Shared strings: plain or in runs.
QStringList ReadSharedStrings(const QByteArray& content)
{
    // A cell names its string by position, so each `si` must add one entry, even an empty one.
    QStringList strings;
    QXmlStreamReader xml(content);
    QString current;
    bool inString = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si") {
            inString = true;
            current.clear();
        } else if (xml.isStartElement() && xml.name() == u"t" && inString) {
            // A rich string has a `t` in each run: "Total" and " price" join to "Total price".
            current += xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"rPh") {
            xml.skipCurrentElement(); // phonetic hints are not the text
        } else if (IsEnd(xml, u"si")) {
            strings << current;
            inString = false;
        }
    }
    return strings;
}

// Sheets

struct SheetReader {
    const Styles& styles;
    const QStringList& strings;
    Worksheet& sheet;
    double defaultHeight = 15; ///< points
    // Comes from `pageSetUpPr`, which stands ahead of the `pageSetup` that depends on it.
    bool fitToPage = false;
    // Tells the `brk` elements of rows from those of columns, which have the same name.
    bool inRowBreaks = false;

    void ReadColumn(QXmlStreamReader& xml)
    {
        // A range may run to the sheet's last column; the cap keeps it from adding an entry for
        // each, so 3 to 16384 becomes 3 to 1024. A missing `min` is 0, and then the loop does not
        // run.
        const int first = IntAttribute(xml, u"min"), last = std::min(IntAttribute(xml, u"max"), 1024);
        const bool hidden = BoolAttribute(xml, u"hidden");
        const double width = hidden ? 0 : DoubleAttribute(xml, u"width", Worksheet::kDefaultWidth);
        for (int column = first; column >= 1 && column <= last; ++column)
            sheet.columnWidths[column] = width;
    }

    // Handles the row's own attributes and leaves its cells to the loop in `Read`, which meets
    // them as the next elements.
    void ReadRow(QXmlStreamReader& xml)
    {
        const int row = IntAttribute(xml, u"r");
        if (row < 1)
            return;
        FillRowsTo(row);
        // A given height replaces the default one, or becomes 0 if the row is hidden as well.
        if (xml.attributes().hasAttribute("ht")) {
            sheet.SetRowHeightPoints(row, BoolAttribute(xml, u"hidden") ? 0 : DoubleAttribute(xml, u"ht"));
        }
    }

    // Adds the rows up to `row`, including those the file leaves out, at the default height: 15
    // points become 15 * 96 / 72 = 20 dots. Rows that exist keep their height, so calling it again
    // for each cell changes nothing.
    void FillRowsTo(int row)
    {
        while (sheet.grid.RowCount() < row)
            sheet.grid.Row(sheet.grid.RowCount() + 1).height = defaultHeight * kDotsPerPoint;
    }

    void ReadCell(QXmlStreamReader& xml)
    {
        // A name that cannot be parsed gives (0, 0), and the cell is passed over.
        const auto [row, column] = ParseCellName(xml.attributes().value("r").toString());
        if (row < 1)
            return;
        FillRowsTo(row);
        const QString type = xml.attributes().value("t").toString();
        const int style = IntAttribute(xml, u"s");
        QString value, formula;
        while (ReadToken(xml)) {
            if (IsEnd(xml, u"c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"v")
                value = xml.readElementText();
            else if (xml.name() == u"f")
                formula = xml.readElementText();
            else if (xml.name() == u"t")
                value += xml.readElementText(); // an inline string
        }

        GridCell& cell = sheet.grid.Cell(row, column);
        SheetCellFormat format;
        ApplyStyle(styles, style, cell.style.Edit(), format);
        // A look equal to the plain one is not stored, since a cell without an entry already
        // counts as plain.
        if (format != SheetCellFormat{})
            sheet.SetFormat(row, column, format);
        // The value is an index into the shared strings; one past the end gives an empty text.
        if (type == "s") {
            sheet.grid.SetText(row, column, strings.value(value.toInt()));
        } else if (type == "str" || type == "inlineStr" || type == "e") {
            // Text results of formulas, inline strings and error codes such as "#DIV/0!" are kept
            // as they read.
            sheet.grid.SetText(row, column, value);
        } else if (type == "b") {
            sheet.grid.SetText(row, column, value == "1" ? "TRUE" : "FALSE");
        } else if (!value.isEmpty()) {
            // Cells without a type are numbers. What does not parse, such as an ISO date of type
            // "d", stays as text. An empty value does not get here, so a blank cell has just its
            // style.
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (ok)
                sheet.grid.SetNumber(row, column, number);
            else
                sheet.grid.SetText(row, column, value);
        }
        // The value set above is the result saved in the file; the formula is kept beside it and
        // does not replace it.
        if (!formula.isEmpty())
            sheet.formulas[{row, column}] = formula;
    }

    void ReadMerge(QXmlStreamReader& xml)
    {
        // "B2:D5" gives rows 2 to 5 and columns 2 to 4.
        const QStringList corners = xml.attributes().value("ref").toString().split(':');
        if (corners.size() != 2)
            return;
        const auto [top, left] = ParseCellName(corners[0]);
        const auto [bottom, right] = ParseCellName(corners[1]);
        // Also catches a corner that is no cell name, since that comes back as (0, 0).
        if (top < 1 || bottom < top || right < left)
            return;
        // The edges of a merged block are drawn from its outer cells; its top left cell takes them over.
        GridCell& corner = sheet.grid.Cell(top, left);
        SheetCellFormat format = sheet.FormatAt(top, left);
        // For B2:D5 the right edge comes from D2 and the bottom edge from B5. Both must be taken
        // before the loop below erases those cells' formats.
        if (const GridCell* edge = sheet.grid.Find(top, right)) {
            corner.style.Edit().right = edge->style->right;
            if (const SheetCellFormat* edgeFormat = sheet.FindFormat(top, right))
                format.right = edgeFormat->right;
        }
        if (const GridCell* edge = sheet.grid.Find(bottom, left)) {
            corner.style.Edit().bottom = edge->style->bottom;
            if (const SheetCellFormat* edgeFormat = sheet.FindFormat(bottom, left))
                format.bottom = edgeFormat->bottom;
        }
        sheet.SetFormat(top, left, format);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (row != top || column != left)
                    sheet.formats.Erase({row, column});
        sheet.grid.Merge({top, left, bottom, right});
    }

    void ReadPageSetup(QXmlStreamReader& xml)
    {
        sheet.landscape = xml.attributes().value("orientation") == u"landscape";
        // Without the flag the page counts stay 0, which prints at the sheet's own size; with it,
        // a missing count means one page.
        if (fitToPage) {
            sheet.fitToWidth = IntAttribute(xml, u"fitToWidth", 1);
            sheet.fitToHeight = IntAttribute(xml, u"fitToHeight", 1);
        }
    }

    QString Read(const QByteArray& content)
    {
        QXmlStreamReader xml(content);
        QString drawing;
        // The walk is flat: containers such as `sheetData` are passed through and their children
        // met in turn. A row break names the row above it, so id 40 makes row 41 begin a page.
        while (NextElement(xml)) {
            const QStringView name = xml.name();
            if (name == u"sheetFormatPr")
                defaultHeight = DoubleAttribute(xml, u"defaultRowHeight", defaultHeight);
            else if (name == u"col")
                ReadColumn(xml);
            else if (name == u"row")
                ReadRow(xml);
            else if (name == u"c")
                ReadCell(xml);
            else if (name == u"mergeCell")
                ReadMerge(xml);
            else if (name == u"pageSetUpPr")
                fitToPage = BoolAttribute(xml, u"fitToPage");
            else if (name == u"pageSetup")
                ReadPageSetup(xml);
            else if (name == u"brk" && inRowBreaks)
                sheet.pageStarts.insert(IntAttribute(xml, u"id") + 1);
            else if (name == u"rowBreaks")
                inRowBreaks = true;
            else if (name == u"colBreaks")
                inRowBreaks = false;
            else if (name == u"drawing")
                drawing = xml.attributes()
                              .value("http://schemas.openxmlformats.org/officeDocument/2006/relationships", "id")
                              .toString();
        }
        // A relationship id, not a path, and empty if the sheet has no drawing; the caller
        // resolves it through the sheet part's relationships.
        return drawing;
    }
};

/// The pictures of a drawing part, each at the cell of its top left corner.
void ReadPictures(const Package& package, const QString& drawingPart, Worksheet& sheet)
{
    const auto content = package.Part(drawingPart);
    if (!content)
        return;
    const QHash<QString, QString> media = Relationships(package, drawingPart);
    QXmlStreamReader xml(*content);
    SheetPicture picture;
    // A two-cell anchor also has a `to` with children of the same names, which must not overwrite
    // the top left corner.
    bool inFrom = false;
    double emuX = 0, emuY = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == u"oneCellAnchor" || name == u"twoCellAnchor" || name == u"absoluteAnchor") {
                // Nothing of the anchor before may carry over, least of all its picture's bytes,
                // which decide at the end tag whether a picture is added.
                picture = {};
                emuX = emuY = 0;
            } else if (name == u"from") {
                inFrom = true;
            } else if (inFrom && (name == u"col" || name == u"row" || name == u"colOff" || name == u"rowOff")) {
                // Columns and rows count from 0 in the file and from 1 here. Offsets are in EMU:
                // 127000 gives 10 points.
                const double value = xml.readElementText().toDouble();
                if (name == u"col")
                    picture.column = static_cast<int>(value) + 1;
                else if (name == u"row")
                    picture.row = static_cast<int>(value) + 1;
                else if (name == u"colOff")
                    picture.dx = value / kEmuPerPoint;
                else
                    picture.dy = value / kEmuPerPoint;
            } else if (name == u"ext" && xml.attributes().hasAttribute("cx")) {
                // Extension entries are called `ext` too but have no `cx`. Where both the anchor
                // and the shape inside it give a size, the later one counts.
                emuX = DoubleAttribute(xml, u"cx");
                emuY = DoubleAttribute(xml, u"cy");
            } else if (name == u"cNvPr") {
                picture.name = xml.attributes().value("name").toString();
            } else if (name == u"blip") {
                const QString id =
                    xml.attributes()
                        .value("http://schemas.openxmlformats.org/officeDocument/2006/relationships", "embed")
                        .toString();
                // An unknown id or an absent part leaves the data empty, and the anchor then adds
                // no picture.
                if (const auto bytes = package.Part(media.value(id)))
                    picture.data = *bytes;
            }
        } else if (xml.isEndElement()) {
            if (name == u"from")
                inFrom = false;
            else if (name == u"oneCellAnchor" || name == u"twoCellAnchor") {
                // Without a size both become 0, which stands for the picture's own size. An
                // absolute anchor has no cell to start from and does not get here.
                picture.width = emuX / kEmuPerPoint;
                picture.height = emuY / kEmuPerPoint;
                if (!picture.data.isEmpty())
                    sheet.pictures.push_back(picture);
            }
        }
    }
}

} // namespace

std::optional<Workbook> ReadXlsx(const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<Workbook> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const Package package(path);
    if (!package.IsOpen())
        return fail(QString("%1 is not a workbook").arg(path));
    const auto workbookXml = package.Part("xl/workbook.xml");
    if (!workbookXml)
        return fail(QString("%1 holds no workbook").arg(path));

    // Empty content ends either walk at once and gives empty tables, so cells keep their default
    // look.
    const Styles styles = ReadStyles(package.Part("xl/styles.xml").value_or(QByteArray()));
    const QStringList strings = ReadSharedStrings(package.Part("xl/sharedStrings.xml").value_or(QByteArray()));
    const QHash<QString, QString> parts = Relationships(package, "xl/workbook.xml");

    Workbook workbook;
    QXmlStreamReader xml(*workbookXml);
    while (NextElement(xml)) {
        if (xml.name() != u"sheet")
            continue;
        // Looked up by namespace, because the prefix, usually "r", is up to the file.
        const QString id = xml.attributes()
                               .value("http://schemas.openxmlformats.org/officeDocument/2006/relationships", "id")
                               .toString();
        const QString part = parts.value(id);
        const auto content = package.Part(part);
        if (!content)
            return fail(QString("%1: the sheet %2 is missing").arg(path, xml.attributes().value("name")));
        // The reference holds until the next `emplace_back`, by which time the sheet and its
        // pictures are done.
        Worksheet& sheet = workbook.sheets.emplace_back();
        sheet.name = xml.attributes().value("name").toString();
        // A new reader for each sheet begins with the default height and cleared flags, so nothing
        // set by one sheet reaches the next.
        const QString drawing = SheetReader{styles, strings, sheet}.Read(*content);
        if (!drawing.isEmpty())
            ReadPictures(package, Relationships(package, part).value(drawing), sheet);
    }
    // `NextElement` gives false for broken XML just as for the end, so the two are told apart
    // here, and sheets read up to then are discarded.
    if (xml.hasError())
        return fail(QString("%1: %2").arg(path, xml.errorString()));
    if (workbook.sheets.empty())
        return fail(QString("%1 has no sheets").arg(path));
    return workbook;
}
