#include "formats/pages/cell_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace {

/// Fonts have whole pixel sizes; working this much larger keeps sizes such as 8.5 pt exact.
constexpr double kZoom = 12;
constexpr double kDotsPerPoint = 96.0 / 72;
constexpr double kVerticalPadding = 1;

const QFont& Font(const CellStyle& style)
{
    thread_local std::map<std::tuple<double, bool, bool, bool>, QFont> fonts;
    const auto [entry, isNew] = fonts.try_emplace({style.size, style.bold, style.italic, style.underline});
    QFont& font = entry->second;
    if (isNew) {
        font.setFamilies({kPageFontFamily, "Arial", "DejaVu Sans"});
        font.setPixelSize(qRound(style.size * kDotsPerPoint * kZoom));
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferNoShaping); // no ligatures: the PDF's text stays searchable
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setUnderline(style.underline);
    }
    return font;
}

Qt::Alignment ToQt(CellAlign align)
{
    return align == CellAlign::Left ? Qt::AlignLeft : align == CellAlign::Right ? Qt::AlignRight : Qt::AlignHCenter;
}

/// The cell's text broken into lines.
class TextBlock {
public:
    TextBlock(const GridCell& cell, double width)
        : m_layout(QString(cell.text).replace('\n', QChar::LineSeparator), Font(cell.style))
    {
        QTextOption option(ToQt(cell.style->align));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        constexpr double kTabStop = 36;
        option.setTabStopDistance(kTabStop * kZoom);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        m_layout.setFormats(Formats(cell));

        constexpr double kLineSpacing = 1.08;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(std::max(1.0, width - 2 * cell.style->padding) * kZoom);
            line.setPosition({0, m_bottom * kZoom + (line.lineNumber() > 0 ? (kLineSpacing - 1) * line.height() : 0)});
            m_bottom = line.rect().bottom() / kZoom;
        }
        m_layout.endLayout();
    }

    double Height() const { return m_bottom + 2 * kVerticalPadding; }

    double LongestLine() const
    {
        double longest = 0;
        for (int n = 0; n < m_layout.lineCount(); ++n)
            longest = std::max(longest, m_layout.lineAt(n).naturalTextWidth() / kZoom);
        return longest;
    }

    /// Only the transformation is put back: a whole saved state, which the PDF writer sets again on its restore, cost
    /// more than the drawing of a short text.
    void Paint(QPainter& painter, const QPointF& topLeft) const
    {
        const QTransform before = painter.transform();
        painter.translate(topLeft + QPointF(0, kVerticalPadding));
        painter.scale(1 / kZoom, 1 / kZoom);
        m_layout.draw(&painter, {});
        painter.setTransform(before);
    }

    /// Where the first line starts that would end below `height`. One line always stays.
    int FirstCharacterBelow(double height) const
    {
        for (int n = 1; n < m_layout.lineCount(); ++n) {
            if (m_layout.lineAt(n).rect().bottom() / kZoom + 2 * kVerticalPadding > height)
                return m_layout.lineAt(n).textStart();
        }
        return static_cast<int>(m_layout.text().size());
    }

private:
    static QList<QTextLayout::FormatRange> Formats(const GridCell& cell)
    {
        QList<QTextLayout::FormatRange> formats;
        for (const TextEmphasis& emphasis : cell.emphasis) {
            QTextCharFormat format;
            format.setFontWeight(emphasis.bold || cell.style->bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(emphasis.italic || cell.style->italic);
            format.setFontUnderline(emphasis.underline || cell.style->underline);
            formats.append({emphasis.start, emphasis.length, format});
        }
        return formats;
    }

    QTextLayout m_layout;
    double m_bottom = 0;
};

/// What a cell's text is broken into lines by.
struct TextKey {
    QString text;
    std::vector<double> measures; ///< the font's size, the padding and the width
    std::vector<int> choices;     ///< the font's faces, the alignment and the emphases
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& key) const
    {
        size_t seed = qHash(key.text);
        for (const double measure : key.measures)
            seed = qHashMulti(seed, measure);
        for (const int choice : key.choices)
            seed = qHashMulti(seed, choice);
        return seed;
    }
};

/// The cell's text broken into lines at that width, made once: a page measures its texts as it is filled and draws
/// them at the same widths as it is written, and the same headings and labels come back page after page.
std::shared_ptr<const TextBlock> LaidOut(const GridCell& cell, double width)
{
    constexpr size_t kKeptTexts = 4096;
    thread_local std::unordered_map<TextKey, std::shared_ptr<const TextBlock>, TextKeyHash> laidOut;
    const CellStyle& style = cell.style;
    TextKey key{cell.text,
                {style.size, style.padding, width},
                {style.bold, style.italic, style.underline, static_cast<int>(style.align)}};
    for (const TextEmphasis& emphasis : cell.emphasis)
        key.choices.insert(key.choices.end(),
                           {emphasis.start, emphasis.length, emphasis.bold, emphasis.italic, emphasis.underline});
    if (const auto found = laidOut.find(key); found != laidOut.end())
        return found->second;
    if (laidOut.size() >= kKeptTexts)
        laidOut.clear();
    auto block = std::make_shared<const TextBlock>(cell, width);
    laidOut.emplace(std::move(key), block);
    return block;
}

} // namespace

double CellTextHeight(const GridCell& cell, double width)
{
    return LaidOut(cell, width)->Height();
}

double CellTextWidth(const GridCell& cell)
{
    constexpr double kUnbroken = 1e5;
    return LaidOut(cell, kUnbroken)->LongestLine() + 2 * cell.style->padding;
}

void PaintCellText(QPainter& painter, const GridCell& cell, const QRectF& box)
{
    const std::shared_ptr<const TextBlock> block = LaidOut(cell, box.width());
    const double spare = std::max(0.0, box.height() - block->Height());
    const CellVAlign valign = cell.style->valign;
    const double drop = valign == CellVAlign::Top ? 0 : valign == CellVAlign::Middle ? spare / 2 : spare;
    painter.setPen(QColor(cell.style->color));
    block->Paint(painter, box.topLeft() + QPointF(cell.style->padding, drop));
}

GridCell SplitCellText(GridCell& cell, double width, double height)
{
    const int cut = LaidOut(cell, width)->FirstCharacterBelow(height);
    GridCell rest = cell;
    rest.text = cell.text.mid(cut);
    cell.text.truncate(cut);
    if (cell.text.endsWith('\n'))
        cell.text.chop(1);

    const auto keepInside = [](GridCell& part, int from) {
        for (TextEmphasis& emphasis : part.emphasis) {
            const int end = std::min<int>(emphasis.start + emphasis.length - from, part.text.size());
            emphasis.start = std::max(0, emphasis.start - from);
            emphasis.length = end - emphasis.start;
        }
        std::erase_if(part.emphasis, [](const TextEmphasis& emphasis) { return emphasis.length <= 0; });
    };
    keepInside(cell, 0);
    keepInside(rest, cut);
    return rest;
}
