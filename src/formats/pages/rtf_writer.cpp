/*
 * Writes a paged document as RTF, one section per page, with the footer and the body each as a
 * table. For each page AddPage appends to the body; AddTable turns grid rows into slots, then
 * writes the row's cell definitions followed by the contents. Colours are collected while the body
 * is written, and the colour table stands before it in the output, so Finish has to come after the
 * last AddPage.
 */
#include "formats/pages/rtf_writer.h"

#include "formats/pages/rich_text.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

QByteArray Word(const char* name, int value)
{
    return QByteArray("\\") + name + QByteArray::number(value);
}

QByteArray Length(const char* name, double dots)
{
    // A twip is a twentieth of a point, 1440 to the inch, so dots count 96 to the inch: a margin
    // of 48 dots becomes 720.
    constexpr int kTwipsPerDot = 15;
    return Word(name, qRound(dots * kTwipsPerDot));
}

/// One cell of an RTF table row, which has no gaps and repeats a merged cell in each of its rows.
struct Slot {
    const GridCell* cell = nullptr; ///< null for a gap
    // Columns and rows count from 1 and both ends are included, so a slot in a single column has
    // left equal to right.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// `above` are the slots of the row before.
std::vector<Slot> SlotsOfRow(const GridDocument& grid, int row, const std::vector<Slot>& above)
{
    // Sorted by left column, which the filling of gaps below relies on. A slot from above that
    // reaches into this row replaces a cell of the row at the same column. It keeps its original
    // top, by which the callers tell a continued cell from a new one. Gaps end in their own row
    // and are not carried on.
    std::map<int, Slot> taken;
    for (const auto& [column, cell] : grid.Row(row).cells)
        taken[column] = {&cell, column, LastContentColumn(grid, row, column), row, grid.Range(row, column).bottom};
    for (const Slot& slot : above) {
        if (slot.bottom >= row)
            taken[slot.left] = slot;
    }

    std::vector<Slot> result;
    // The first column not yet covered. With slots at 2 to 4 and at 6, gaps are added for 1 and 5
    // and for what remains after 6; a cell starting at 3 would be passed over as covered.
    int next = 1;
    for (const auto& [column, slot] : taken) {
        if (column < next)
            continue;
        if (column > next)
            result.push_back({nullptr, next, column - 1, row, row});
        result.push_back(slot);
        next = slot.right + 1;
    }
    if (next <= GridDocument::kColumns)
        result.push_back({nullptr, next, GridDocument::kColumns, row, row});
    return result;
}

QByteArray FontWords(bool bold, bool italic, bool underline)
{
    return QByteArray(bold ? "\\b" : "") + (italic ? "\\i" : "") + (underline ? "\\ul" : "");
}

QByteArray TextOf(const GridCell& cell)
{
    const QStringView text = cell.text;
    QByteArray rtf;
    // The end of the part before. Parts have to be in order and must not overlap, since the plain
    // text between them is measured from here. Bold from 1 with length 2 turns abcd into a{\b
    // bc}d. A part can only add to the cell's own font, as FontWords writes no word that switches
    // anything off.
    int at = 0;
    for (const TextEmphasis& part : cell.emphasis) {
        rtf += EscapeRtf(text.mid(at, part.start - at)) + '{' + FontWords(part.bold, part.italic, part.underline) +
               ' ' + EscapeRtf(text.mid(part.start, part.length)) + '}';
        at = part.start + part.length;
    }
    return rtf + EscapeRtf(text.mid(at));
}

/// Word processors agree only on bitmaps, so drawings and SVG pictures are painted into one.
QByteArray PictureOf(const GridCell& cell, const QSizeF& size)
{
    constexpr double kPixelsPerDot = 2;
    // Twice the pixels for sharpness; picwgoal and pichgoal below keep the printed size. An empty
    // size gives a null image and so no picture.
    QImage image((size * kPixelsPerDot).toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // The format has no transparency, so the cell's fill has to be painted in, or the picture
    // would stand out as a white box.
    image.fill(cell.style->fill.value_or(qRgb(255, 255, 255)));
    {
        // The painter has to end before the image is saved, hence the block.
        QPainter painter(&image);
        painter.scale(kPixelsPerDot, kPixelsPerDot);
        PaintCellGraphic(painter, cell, {{}, size});
    }
    QBuffer png;
    image.save(&png, "PNG");

    QByteArray rtf = "{\\pict\\pngblip" + Word("picw", image.width()) + Word("pich", image.height()) +
                     Length("picwgoal", size.width()) + Length("pichgoal", size.height());
    constexpr int kBytesPerLine = 64;
    for (qsizetype at = 0; at < png.size(); at += kBytesPerLine)
        rtf += '\n' + png.data().mid(at, kBytesPerLine).toHex();
    return rtf + '}';
}

class RtfWriter {
public:
    void AddPage(const PagedDocument& document, const Page& page)
    {
        // The paragraph that has to follow a table, as low as it can be.
        constexpr char kThinParagraph[] = "\\pard\\plain\\fs2\\sl-20\\slmult0";
        const QSizeF paper = document.PaperSize(page);
        const QMarginsF& margins = document.setup.margins;
        const double width = document.Body(page).width();
        const GridDocument footer = document.FooterGrid(page);
        const double belowFooter = paper.height() - document.FooterOrigin(page).y() - footer.Height();

        if (!m_body.isEmpty())
            m_body += "\\sect\n";
        // Each page carries its own paper size and margins, so upright and landscape pages can
        // mix. The bottom margin gives up the slack: 64 dots become 56, which is 840 twips. The
        // footer moves down by the same amount, but not below the paper's edge.
        m_body += QByteArray("\\sectd\\sbkpage") + (page.landscape ? "\\lndscpsxn" : "") +
                  Length("pgwsxn", paper.width()) + Length("pghsxn", paper.height()) +
                  Length("marglsxn", margins.left()) + Length("margrsxn", margins.right()) +
                  Length("margtsxn", margins.top()) + Length("margbsxn", margins.bottom() - kSlack) +
                  Length("footery", std::max(0.0, belowFooter - kSlack)) + "\n{\\footer\n";
        AddTable(footer, width);
        m_body += QByteArray(kThinParagraph) + "\\par}\n" + kThinParagraph + "\\par\n";
        AddTable(document.BodyGrid(page), width);
        // Left without \par: the \sect of the next page or the \par in Finish ends this paragraph.
        m_body += kThinParagraph;
    }

    QByteArray Finish(const PageSetup& setup, const QString& title) const
    {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\n{\\colortbl;";
        for (const QRgb color : m_colors)
            rtf += Word("red", qRed(color)) + Word("green", qGreen(color)) + Word("blue", qBlue(color)) + ';';
        return rtf + "}\n{\\info{\\title " + EscapeRtf(title) + "}}\n" + Length("paperw", setup.paper.width()) +
               Length("paperh", setup.paper.height()) + '\n' + m_body + "\\par}\n";
    }

private:
    /// Room for the thin paragraphs and for rounding, so that a full page does not run over.
    static constexpr double kSlack = 8;

    QByteArray ColorWord(const char* name, QRgb color)
    {
        // Adds a colour at its first use; the number is its place in the list plus 1, so the list
        // must only grow.
        if (!m_colors.contains(color))
            m_colors << color;
        return Word(name, static_cast<int>(m_colors.indexOf(color)) + 1);
    }

    void AddTable(const GridDocument& grid, double width)
    {
        const double columnWidth = width / GridDocument::kColumns;
        std::vector<Slot> rowSlots;
        for (int row = 1; row <= grid.RowCount(); ++row) {
            rowSlots = SlotsOfRow(grid, row, rowSlots);
            // A negative height is exact. With a positive one the word processor could raise the
            // row and push the page over its end.
            m_body += "\\trowd\\trgaph0\\trleft0" + Length("trrh", -grid.Row(row).height);
            // RTF wants all cell definitions of a row before the first content. Right edges are
            // measured from the table's left, so rounding does not add up across the columns.
            for (const Slot& slot : rowSlots)
                m_body += CellFormat(slot, row) + Length("cellx", slot.right * columnWidth);
            for (const Slot& slot : rowSlots) {
                const QSizeF size((slot.right - slot.left + 1) * columnWidth, grid.Height(slot.top, slot.bottom));
                // A merged cell puts its content only in its top row. Gaps and continued cells
                // still need a paragraph and \cell, set in the smallest type so that they ask for
                // no height.
                m_body += "\n\\pard\\plain\\intbl" +
                          (slot.cell && slot.top == row ? Content(*slot.cell, size) : "\\fs2") + "\\cell";
            }
            m_body += "\\row\n";
        }
    }

    QByteArray CellFormat(const Slot& slot, int row)
    {
        if (!slot.cell)
            return {};
        const CellStyle& style = slot.cell->style;
        constexpr const char* kVertical[] = {"\\clvertalt", "\\clvertalc", "\\clvertalb"};
        // A cell in one row gets no merge word, the top row of a taller one starts the merge, and
        // the rows below continue it.
        QByteArray rtf = slot.top == slot.bottom ? "" : slot.top == row ? "\\clvmgf" : "\\clvmrg";
        rtf += kVertical[static_cast<int>(style.valign)];
        const std::pair<const char*, CellBorder> borders[] = {{"\\clbrdrt", style.top},
                                                              {"\\clbrdrl", style.left},
                                                              {"\\clbrdrb", style.bottom},
                                                              {"\\clbrdrr", style.right}};
        for (const auto& [side, border] : borders) {
            if (border.width > 0)
                rtf += side + ("\\brdrs" + Length("brdrw", border.width)) + ColorWord("brdrcf", border.color);
        }
        return style.fill ? rtf + ColorWord("clcbpat", *style.fill) : rtf;
    }

    QByteArray Content(const GridCell& cell, const QSizeF& size)
    {
        if (cell.kind != CellKind::Text) {
            const bool isEmpty = cell.text.isEmpty() && !cell.drawing;
            constexpr QSizeF kClearOfBorders(2, 2);
            return "\\qc\\fs2" + (isEmpty ? QByteArray() : PictureOf(cell, size - kClearOfBorders));
        }
        const CellStyle& style = cell.style;
        constexpr const char* kHorizontal[] = {"\\ql", "\\qc", "\\qr"};
        // RTF counts font sizes in half points, so 10.5 is written as 21.
        return kHorizontal[static_cast<int>(style.align)] + Length("li", style.padding) + Length("ri", style.padding) +
               Word("fs", qRound(style.size * 2)) + ColorWord("cf", style.color) +
               FontWords(style.bold, style.italic, style.underline) + ' ' + TextOf(cell);
    }

    QByteArray m_body;
    QList<QRgb> m_colors;
};

} // namespace

std::optional<QByteArray> ToRtf(const PagedDocument& document, const QString& title, const PageProgress& progress)
{
    RtfWriter writer;
    const int count = static_cast<int>(document.pages.size());
    for (int n = 0; n < count; ++n) {
        // Asked before each page, with n from 0; cancelling discards the pages already written.
        if (progress && !progress(n, count))
            return std::nullopt;
        writer.AddPage(document, document.pages[n]);
    }
    return writer.Finish(document.setup, title);
}
