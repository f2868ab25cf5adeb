/*
 * Writes a grid as text that LoadLayout can read: a row line for each row, with a cell for each
 * stored cell and for each gap before one. StyleWords gives every stored cell its own attributes,
 * since the row line carries no style.
 */
#include "formats/pages/layout_file.h"

#include "formats/pages/paginator.h"

#include <QColor>

namespace {

QString ColorText(QRgb color)
{
    return QColor(color).name();
}

QString StyleWords(const CellStyle& style)
{
    // Both arrays are indexed by the enum's value, so their order has to follow CellAlign and
    // CellVAlign.
    constexpr const char* kAligns[] = {"left", "center", "right"};
    constexpr const char* kVerticalAligns[] = {"top", "middle", "bottom"};
    QStringList words{QString("size=%1 pad=%2").arg(style.size).arg(style.padding), "color=" + ColorText(style.color),
                      kAligns[static_cast<int>(style.align)], kVerticalAligns[static_cast<int>(style.valign)]};
    for (const auto& [word, set] :
         {std::pair{"bold", style.bold}, {"italic", style.italic}, {"underline", style.underline}})
        if (set)
            words << word;
    if (style.fill)
        words << "fill=" + ColorText(*style.fill);
    for (const auto& [word, border] :
         {std::pair{"above", style.top}, {"below", style.bottom}, {"before", style.left}, {"after", style.right}})
        if (border.width > 0)
            words << QString("%1=%2,%3").arg(word, QString::number(border.width), ColorText(border.color));
    return words.join(' ');
}

} // namespace

QByteArray LayoutText(const GridDocument& grid)
{
    QString text;
    for (int number = 1; number <= grid.RowCount(); ++number) {
        const GridRow& row = grid.Row(number);
        text += QString("%1row %2%3")
                    .arg(row.startsPage ? "break\n" : "")
                    .arg(row.height)
                    .arg(row.keepWithNext ? " keep" : "");
        int next = 1;
        for (const auto& [column, cell] : row.cells) {
            // With one cell in columns 1 to 10 and the next in column 13, next is 11 and a bare "
            // | 2" fills the gap; without it the reader would put the second cell in column 11.
            if (column > next)
                text += QString(" | %1").arg(column - next);
            // A text that runs on over empty cells is written as wide as its run.
            next = LastContentColumn(grid, number, column) + 1;
            QString content = cell.kind == CellKind::Text ? cell.text : QString();
            text += QString(" | %1 %2: ").arg(next - column).arg(StyleWords(cell.style));
            text += content.replace('\n', "\\n").replace('|', "\\|");
        }
        text += '\n';
    }
    return text.toUtf8();
}
