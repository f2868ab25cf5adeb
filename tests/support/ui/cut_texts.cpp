#include "support/ui/cut_texts.h"

#include "support/ui/driver.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTreeWidget>

namespace ui {

namespace {

void AddCutLabels(const QWidget& window, QStringList& cut)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->wordWrap() && label->width() < label->sizeHint().width())
            cut << label->text();
}

void AddCutChoices(const QWidget& window, Choices choices, QStringList& cut)
{
    for (const QComboBox* choice : window.findChildren<QComboBox*>()) {
        if (!choice->isVisible())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(choice);
        const QRect field =
            choice->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, choice);
        QStringList texts{choice->currentText()};
        if (choices == Choices::Every)
            for (int index = 0; index < choice->count(); ++index)
                texts << choice->itemText(index);
        texts.removeDuplicates();
        for (const QString& text : texts)
            if (field.width() < choice->fontMetrics().horizontalAdvance(text))
                cut << text;
    }
}

// A check box paints its text beside the box, in what the style leaves of the widget.
void AddCutCheckBoxes(const QWidget& window, QStringList& cut)
{
    for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
        if (!box->isVisible() || box->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QString text = QString(box->text()).remove(QRegularExpression("&(?!&)"));
        if (contents.width() < box->fontMetrics().horizontalAdvance(text))
            cut << text;
    }
}

// A push button paints its text and icon across the middle, and whatever is narrower than it wants loses both ends.
void AddCutButtons(const QWidget& window, QStringList& cut)
{
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible() && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            cut << QString(button->text()).remove(QRegularExpression("&(?!&)"));
}

// Where the edit paints its text: the style's contents, less the edit's margins and its own two pixels a side.
void AddCutFields(const QWidget& window, QStringList& cut)
{
    constexpr int kEditMargin = 2;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (!edit->isVisible() || edit->text().isEmpty())
            continue;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
        if (contents.width() - 2 * kEditMargin < edit->fontMetrics().horizontalAdvance(edit->text()))
            cut << edit->text();
    }
}

// A column is cut when it is narrower than the view's own measure of its cells, or of its heading.
void AddCutColumns(const QWidget& window, QStringList& cut)
{
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
        if (!table->isVisible())
            continue;
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const int width = table->columnWidth(column);
            if (width < table->horizontalHeader()->sectionSizeHint(column))
                cut << table->horizontalHeaderItem(column)->text();
            for (int row = 0; row < table->rowCount(); ++row)
                if (const QTableWidgetItem* cell = table->item(row, column);
                    cell && width < table->sizeHintForIndex(table->model()->index(row, column)).width())
                    cut << cell->text();
        }
    }
}

QModelIndex IndexOf(const QTreeWidget& tree, const QTreeWidgetItem& item, int column)
{
    auto* self = const_cast<QTreeWidgetItem*>(&item);
    const QTreeWidgetItem* parent = item.parent();
    if (!parent)
        return tree.model()->index(tree.indexOfTopLevelItem(self), column);
    return tree.model()->index(parent->indexOfChild(self), column, IndexOf(tree, *parent, 0));
}

// A tree's value is cut where its column reaches past the viewport, where a column that does not wrap is narrower
// than its item's delegate measures it, or where the row is lower than its item's delegate needs for the wrapped lines.
void AddCutTreeValues(const QWidget& window, QStringList& cut)
{
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        if (!tree->isVisible())
            continue;
        const int viewportRight = tree->viewport()->rect().right();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem& item = **it;
            const QRect row = tree->visualItemRect(&item);
            if (item.isFirstColumnSpanned() || row.isEmpty())
                continue;
            for (int column = 0; column < tree->columnCount(); ++column) {
                const QString text = item.text(column);
                const QHeaderView& header = *tree->header();
                if (text.isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(tree->viewport());
                option.font = item.font(column);
                option.fontMetrics = QFontMetrics(option.font);
                option.rect =
                    QRect(header.sectionViewportPosition(column), row.top(), header.sectionSize(column), row.height());
                if (tree->wordWrap())
                    option.features |= QStyleOptionViewItem::WrapText;
                const QSize needed = tree->itemDelegate()->sizeHint(option, IndexOf(*tree, item, column));
                const bool narrow = !tree->wordWrap() && header.sectionSize(column) < needed.width();
                if (option.rect.right() > viewportRight || narrow || needed.height() > row.height())
                    cut << text;
            }
        }
    }
}

// Inside a framed group's border: a box that runs under the border has its edge and its arrow painted over.
QRect InsideOf(const QWidget& group)
{
    constexpr int kBorder = 1;
    const auto* box = qobject_cast<const QGroupBox*>(&group);
    return box && !box->isFlat() ? group.rect().adjusted(kBorder, kBorder, -kBorder, -kBorder) : group.rect();
}

// A box or a label that reaches past the group that holds it is cut by the group's border, however wide it is itself.
// The page of a scroll area is larger than its viewport on purpose, and is left out.
void AddWidgetsPastTheirGroup(const QWidget& window, QStringList& cut)
{
    const auto reachesPast = [](const QWidget& widget) {
        const QWidget* group = widget.parentWidget();
        return widget.isVisible() && group && !qobject_cast<const QAbstractScrollArea*>(group->parentWidget()) &&
               !InsideOf(*group).contains(widget.geometry());
    };
    for (const QComboBox* choice : window.findChildren<QComboBox*>())
        if (reachesPast(*choice))
            cut << choice->currentText();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (reachesPast(*label) && !label->text().isEmpty())
            cut << label->text();
}

} // namespace

QStringList CutIn(const QWidget& window, Choices choices)
{
    SettleLayouts();
    QStringList cut;
    AddCutLabels(window, cut);
    AddCutChoices(window, choices, cut);
    AddCutCheckBoxes(window, cut);
    AddCutButtons(window, cut);
    AddCutFields(window, cut);
    AddCutColumns(window, cut);
    AddCutTreeValues(window, cut);
    AddWidgetsPastTheirGroup(window, cut);
    return cut;
}

} // namespace ui
