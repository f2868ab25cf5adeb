/*
 * Shows the unit's bill of materials or its reduced cost in one tree, and prints what the tree
 * holds. Choosing a kind or a grouping empties the tree and fills it again from the offer. For the
 * bill, each row passes through the label functions of the chosen grouping, which find or make its
 * parent groups and add its amount to them. Printing walks the finished tree, so the paper follows
 * the grouping and sorting on the screen, and the tree must be filled before pages are made.
 */
#include "output/reports/ui/bill_view.h"

#include "core/numbers.h"
#include "core/texts.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "office/orders/ui/order_commands.h"
#include "output/printing/ui/print_commands.h"
#include "output/reports/detail_sheet.h"
#include "output/reports/ui/sheet_commands.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/wheel_focus.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QToolBar>
#include <QTreeWidget>

namespace {

namespace txt {
constexpr TextId Print{12540};
constexpr TextId Preview{12550};
constexpr TextId ReducedList{12692};
constexpr TextId Bill{12696};
constexpr TextId ReducedCost{12699};
constexpr TextId Amount{155370};
constexpr TextId ByDealer{79172};
constexpr TextId ByFactory{79173};
constexpr TextId GroupBy{921036};
constexpr TextId ModuleAndGroup{921037};
constexpr TextId Module{79200};
constexpr TextId ComponentGroup{79090};
constexpr TextId SuppliedBy{921033};
constexpr TextId Code{79160};
constexpr TextId NoGroups{921038};
constexpr TextId TransferOrder{936030};
constexpr TextId Export{936032};
constexpr TextId EconomicSummaryBill{936033};
} // namespace txt

// Exclusion 1 means the dealer supplies the row; any other value counts as the factory. Grouping
// and the supplier column both use this, so their labels agree.
QString SupplierOf(const BillRow& row)
{
    return UiText(row.exclusion == 1 ? txt::ByDealer : txt::ByFactory);
}

/// The ways the user can group the rows; the first is how they come.
struct Grouping {
    TextId name;
    // One function for each level, outermost first, giving the label of the group a row belongs
    // to. An empty list leaves the rows ungrouped.
    std::vector<QString (*)(const BillRow&)> levels;
};

// The grouping box is filled in this order and its index is used to look up the entry, so the two
// stay in step when entries are moved or added.
const std::vector<Grouping>& Groupings()
{
    static const std::vector<Grouping> groupings{
        {txt::ModuleAndGroup,
         {[](const BillRow& row) { return row.module; }, [](const BillRow& row) { return row.group.trimmed(); }}},
        {txt::Module, {[](const BillRow& row) { return row.module; }}},
        {txt::ComponentGroup, {[](const BillRow& row) { return row.group.trimmed(); }}},
        {txt::SuppliedBy, {SupplierOf}},
        {txt::Code, {[](const BillRow& row) { return row.articleCode; }}},
        {txt::NoGroups, {}},
    };
    return groupings;
}

/// Sorts figures by their value, not by their text.
class BillItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // The number is kept beside the shown text, under the user role, where sorting and the group
    // totals read it.
    void SetFigure(int column, const QString& text, double value)
    {
        setText(column, text);
        setData(column, Qt::UserRole, value);
        setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }

    // Two cells with figures compare as numbers, so 9 comes before 10, which text order would
    // reverse. If either lacks a figure, as the made-to-measure price of an ordinary row does,
    // both compare as text.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, Qt::UserRole);
        const QVariant theirs = other.data(column, Qt::UserRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

void AlignRight(QTreeWidgetItem& item, std::initializer_list<int> columns)
{
    for (const int column : columns)
        item.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

/// The child of `parent` with that label, made when there is none yet. Adds the amount to its total.
QTreeWidgetItem* AddToGroup(QTreeWidgetItem* parent, const QString& label, Money amount)
{
    // The search starts at the newest child, where the group of the previous row usually is.
    // Asking for children keeps a component with the same description from being taken for a
    // group. The cast relies on every item in the bill being a `BillItem`.
    BillItem* group = nullptr;
    for (int n = parent->childCount() - 1; n >= 0 && !group; --n)
        if (parent->child(n)->childCount() > 0 && parent->child(n)->text(kDescription) == label)
            group = static_cast<BillItem*>(parent->child(n));
    if (!group) {
        // The label is put into the first column and looked up through `kDescription`, so that
        // constant must stay the first column.
        group = new BillItem(parent, {label});
        QFont bold = group->font(kDescription);
        bold.setBold(true);
        group->setFont(kDescription, bold);
        group->setFont(kTotal, bold);
    }
    // The running total lives in the group's own cell. A new group has no value there and starts
    // from 0: amounts of 100 and 50 leave 100, then 150.
    const Money total = Money::FromDouble(group->data(kTotal, Qt::UserRole).toDouble()) + amount;
    group->SetFigure(kTotal, FormatCurrency(total), total.ToDouble());
    return group;
}

} // namespace

// The tree and the grouping box are made without a parent; the layout and the toolbar take
// ownership of them further down.
CReportDemoView::CReportDemoView(COffer& offer, QWidget* parent)
    : QWidget(parent), m_offer(offer), m_grid(new QTreeWidget), m_grouping(new QComboBox)
{
    setObjectName("DistBase");
    m_grid->setObjectName("bill");
    m_grid->setUniformRowHeights(true);
    m_grid->setAlternatingRowColors(true);
    m_grid->header()->setStretchLastSection(false);

    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](const char* name, const char* icon, TextId text, auto handler) {
        bar->addAction(Icon(icon), UiText(text).remove('&'), this, handler)->setObjectName(name);
    };
    add("transferOrder", "order", txt::TransferOrder, [this] {
        if (m_offer.Document())
            OnTransferOrder(*m_offer.Document(), this);
    });
    // The pages are made at the moment of the click, so they show the rows as they are grouped and
    // sorted then.
    add("previewBill", "print-preview", txt::Preview, [this] { ShowPrintPreview(Pages(), this); });
    add("printBill", "print", txt::Print, [this] { PrintOnPaper(Pages(), this); });
    if (!IsDealerMode() || IsInternalUser())
        add("reducedList", "price-detail", txt::ReducedList, [this] { onReducedList(); });

    m_grouping->setObjectName("groupBy");
    WheelOnlyWithFocus(*m_grouping);
    for (const Grouping& grouping : Groupings())
        m_grouping->addItem(UiText(grouping.name));
    // This signal comes from the user's choice, not from filling the box. It also comes when the
    // same entry is chosen again, which rebuilds the tree and brings back the unit's own order.
    connect(m_grouping, &QComboBox::activated, this, [this] { OnFillReport(); });
    bar->addSeparator();
    // The toolbar's actions are kept because a widget in a toolbar is shown or hidden through its
    // action, not by its own visibility.
    m_groupingLabel = bar->addWidget(new QLabel(UiText(txt::GroupBy) + ' '));
    m_groupingBox = bar->addWidget(m_grouping);
    bar->addSeparator();
    // The economic summary's spreadsheet has no rows to write: the command stands in the bar as it always has,
    // greyed, as choosing it would do nothing.
    QAction* summary = bar->addAction(Icon("chart"), UiText(txt::EconomicSummaryBill).remove('&'));
    summary->setObjectName("economicSummaryBill");
    summary->setEnabled(false);
    add("exportBill", "offer-export", txt::Export, [this] { OnExportBill(&m_offer, this); });

    setLayout(VBox({bar, {m_grid, 1}}));
    layout()->setContentsMargins({});
    layout()->setSpacing(0);
}

void CReportDemoView::Show(BillKind kind)
{
    m_kind = kind;
    OnFillReport();
}

void CReportDemoView::OnFillReport()
{
    const bool components = m_kind == BillKind::Components;
    // Sorting is off while the tree is filled, as otherwise each new item could be moved while its
    // cells are still being set.
    m_grid->setSortingEnabled(false);
    m_grid->clear();
    m_grid->setColumnCount(0);
    m_groupingLabel->setVisible(components);
    m_groupingBox->setVisible(components);
    if (components)
        FillComponents();
    else
        FillReducedCost();
    m_grid->expandAll();
    m_grid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The rows come in the order of the unit until the user sorts them by a column.
    m_grid->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's indicator, so the indicator has to be
    // cleared first. The reduced cost stays unsorted, in the order of its summary.
    m_grid->setSortingEnabled(components);
}

void CReportDemoView::FillComponents()
{
    m_grid->setHeaderLabels(BillHeadings());
    AlignRight(*m_grid->headerItem(),
               {kQuantity, kUnitPrice, kTotal, kMadeToMeasurePrice, kCost, kGroupNumber, kModuleNumber, kDealerFlag});

    const Grouping& grouping = Groupings().at(std::max(m_grouping->currentIndex(), 0));
    m_grid->setRootIsDecorated(!grouping.levels.empty());
    const std::vector<BillRow> rows = MakeBillOfMaterials(m_offer);
    for (const BillRow& row : rows) {
        QTreeWidgetItem* parent = m_grid->invisibleRootItem();
        // Each level's group becomes the parent for the next, and the row's total is added to all
        // of them. Grouped by module and component group, a row of 80 adds 80 to both its module
        // and the group inside it.
        for (QString (*level)(const BillRow&) : grouping.levels)
            parent = AddToGroup(parent, level(row), row.total);
        // The constructor fills the first four columns in turn, so the three description parts and
        // the unit must keep those places among the column constants.
        auto* item = new BillItem(
            parent, {row.description.value(0), row.description.value(1), row.description.value(2), row.unit});
        // The text is rounded to two decimals without trailing zeros, while sorting uses the full
        // quantity: 1.234 is shown as 1.23 and 2.50 as 2.5, with the locale's decimal sign.
        item->SetFigure(kQuantity,
                        QLocale().toString(RoundDecimals(row.quantity, 2), 'f', QLocale::FloatingPointShortest),
                        row.quantity);
        item->SetFigure(kUnitPrice, FormatCurrency(row.unitPrice), row.unitPrice.ToDouble());
        item->SetFigure(kTotal, FormatCurrency(row.total), row.total.ToDouble());
        item->setText(kCode, row.articleCode);
        item->SetFigure(kCost, FormatCurrency(row.cost), row.cost.ToDouble());
        item->setText(kSupplier, SupplierOf(row));
        item->SetFigure(kGroupNumber, QString::number(row.groupNumber), row.groupNumber);
        item->SetFigure(kModuleNumber, QString::number(row.moduleNumber), row.moduleNumber);
        item->SetFigure(kDealerFlag, QString::number(row.exclusion), row.exclusion);
        // The boxes set below only inform: without this flag the user cannot tick them, yet they
        // are still drawn.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        if (row.IsMadeToMeasure()) {
            item->SetFigure(kMadeToMeasurePrice, FormatCurrency(row.unitPrice), row.unitPrice.ToDouble());
            item->setCheckState(kNeedsCode, row.NeedsCode() ? Qt::Checked : Qt::Unchecked);
            item->setCheckState(kMadeToMeasure, Qt::Checked);
        }
    }

    // One made-to-measure row is enough to show these columns for the whole bill. Visibility is
    // set both ways, as the previous fill may have left a column hidden.
    const bool madeToMeasure = std::ranges::any_of(rows, &BillRow::IsMadeToMeasure);
    for (const int column : {kSecondPart, kThirdPart, kMadeToMeasurePrice, kNeedsCode, kMadeToMeasure})
        m_grid->setColumnHidden(column, !madeToMeasure);
    // The supplier is shown only for an assembled unit outside dealer mode.
    m_grid->setColumnHidden(kSupplier, !m_offer.unit.ASSEMBLEDUNIT || IsDealerMode());
    m_grid->setColumnHidden(kModuleNumber, true);
}

void CReportDemoView::FillReducedCost()
{
    const CostSummary summary = MakeCostSummary(m_offer);
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({summary.heading, UiText(txt::Amount)});
    // The bill may have hidden its second column, which is the amount here, so it is shown again.
    m_grid->setColumnHidden(1, false);
    AlignRight(*m_grid->headerItem(), {1});
    // A line without an amount gets a blank cell, not a zero. Plain items will do, since this list
    // is not sorted.
    for (const CostSummary::Line& line : summary.lines)
        AlignRight(*new QTreeWidgetItem(m_grid, {line.text, line.amount ? FormatCurrency(*line.amount) : ""}), {1});
}

PagedDocument CReportDemoView::Pages() const
{
    const bool components = m_kind == BillKind::Components;
    DetailSheet sheet(m_offer);
    // When the sheet does not open, the caller gets an empty document.
    if (!sheet.Open(UiText(components ? txt::Bill : txt::ReducedCost)))
        return {};
    OfferLines& lines = sheet.Lines();
    lines.AddHeading(m_offer.unit.sigla + "   " + m_offer.unit.RIFERIMENTO);
    // The iterator visits each group before its rows and in the order shown, so a heading comes
    // out above what belongs to it.
    for (QTreeWidgetItemIterator rows(m_grid); const QTreeWidgetItem* item = *rows; ++rows) {
        const QString amount = item->text(components ? kTotal : 1);
        // Having children marks a group; one at the top level is set off by an empty line, while
        // inner groups follow on directly.
        if (item->childCount() > 0 && !item->parent())
            lines.Add();
        if (item->childCount() > 0 || !components) {
            (components ? lines.AddHeading(item->text(0)) : lines.Add(item->text(0)))
                .Set(OfferLines::kAmountColumn, amount);
            continue;
        }
        // The description parts are joined even where their columns are hidden, and trimming drops
        // the blanks left by empty last parts. The note reads as quantity, unit and unit price,
        // such as "2 m x 10".
        lines.Add((item->text(kDescription) + ' ' + item->text(kSecondPart) + ' ' + item->text(kThirdPart)).trimmed())
            .Set(OfferLines::kAmountColumn, amount)
            .Set(DetailSheet::kNoteColumn,
                 item->text(kQuantity) + ' ' + item->text(kUnit) + " x " + item->text(kUnitPrice))
            .Set(DetailSheet::kNoteColumn + 1, item->text(kCode));
    }
    return PaginateReport(m_offer, sheet.Typeset());
}
