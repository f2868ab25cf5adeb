#include "ui/unit/size_table.h"

#include "model/wizard/size_selection.h"
#include "ui/controls/look.h"

#include <QHeaderView>
#include <QStyle>

namespace {

constexpr TextId kModel{26180};
constexpr TextId kVelocity{26170};
constexpr TextId kBase{103440};
constexpr TextId kHeight{103445};

constexpr int kModelColumn = 0;
/// The widest texts that the columns show: a model's name, and a dimension in millimetres.
constexpr const char* kWidestModel = "ZM0000";
constexpr const char* kWidestFigure = "00000";
/// About each cell's text, for the check box's spacing and the cell's own margins.
constexpr int kCellRoom = 16;

} // namespace

SizeTable::SizeTable() : ResultTable("sizes", {{kModel}, {kVelocity, "m/s", 2}, {kBase, "mm", 0}, {kHeight, "mm", 0}})
{
    SetSortable(false);
}

void SizeTable::ShowSizes(const SizeSelection& selection)
{
    for (int column = kModelColumn + 1; column < columnCount(); ++column)
        setColumnHidden(column, !selection.IsVisible(SizeField::SizeFigures));

    std::vector<Line> lines;
    for (const ProposedSize& size : selection.Sizes()) {
        const bool tooFast = selection.IsVisible(SizeField::MaxVelocity) && size.faceVelocity > selection.maxVelocity;
        lines.push_back({.cells = {size.description, size.faceVelocity, size.externalBase, size.externalHeight},
                         .colour = tooFast ? look::kAlert : QColor(),
                         .checked = std::ssize(lines) == selection.CheckedRow()});
    }
    SetRows(lines, selection.CheckedRow());
}

QSize SizeTable::sizeHint() const
{
    // Measured in the table's font, before any size is proposed: a width in characters fits one font and cuts the
    // model's names in another.
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    int width = 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        const int cell = column == kModelColumn ? indicator + fontMetrics().horizontalAdvance(kWidestModel)
                                                : fontMetrics().horizontalAdvance(kWidestFigure);
        width += std::max(horizontalHeader()->sectionSizeHint(column), cell + kCellRoom);
    }
    return {width, horizontalHeader()->sizeHint().height() + kProposedSizes * verticalHeader()->defaultSectionSize() +
                       2 * frameWidth()};
}
