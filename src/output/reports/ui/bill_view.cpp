#include "output/reports/ui/bill_view.h"

#include "core/numbers.h"
#include "core/texts.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "output/printing/ui/print_commands.h"
#include "output/reports/detail_sheet.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QHeaderView>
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
} // namespace txt

enum Column {
    kDescription,
    kSecondPart,
    kThirdPart,
    kUnit,
    kQuantity,
    kUnitPrice,
    kTotal,
    kCode,
    kNeedsCode,
    kMadeToMeasure,
    kCost,
    kSupplier,
};
constexpr int kHeadings[] = {79110, 921030, 921031, 79120, 79130, 921032, 79150, 79160, 79180, 79190, 79171, 921033};

void AlignRight(QTreeWidgetItem& item, std::initializer_list<int> columns)
{
    for (const int column : columns)
        item.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

void AlignFigures(QTreeWidgetItem& item)
{
    AlignRight(item, {kQuantity, kUnitPrice, kTotal, kCost});
}

/// The last child of `parent` if it has that label, else a new one. Adds the amount to its total.
QTreeWidgetItem* AddToGroup(QTreeWidgetItem* parent, const QString& label, Money amount)
{
    QTreeWidgetItem* group = parent->child(parent->childCount() - 1);
    if (!group || group->text(kDescription) != label) {
        group = new QTreeWidgetItem(parent, {label});
        QFont bold = group->font(kDescription);
        bold.setBold(true);
        group->setFont(kDescription, bold);
        group->setFont(kTotal, bold);
        AlignFigures(*group);
    }
    const Money total = Money::FromScaled(group->data(kTotal, Qt::UserRole).toLongLong()) + amount;
    group->setData(kTotal, Qt::UserRole, total.Scaled());
    group->setText(kTotal, FormatCurrency(total));
    return group;
}

} // namespace

CReportDemoView::CReportDemoView(COffer& offer, QWidget* parent)
    : QWidget(parent), m_offer(offer), m_grid(new QTreeWidget)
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
    add("previewBill", "print-preview", txt::Preview, [this] { ShowPrintPreview(Pages(), this); });
    add("printBill", "print", txt::Print, [this] { PrintOnPaper(Pages(), this); });
    if (!IsDealerMode() || IsInternalUser())
        add("reducedList", "price-detail", txt::ReducedList, [this] { onReducedList(); });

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
    m_grid->clear();
    m_grid->setColumnCount(0);
    m_grid->setRootIsDecorated(m_kind == BillKind::Components);
    if (m_kind == BillKind::Components)
        FillComponents();
    else
        FillReducedCost();
    m_grid->expandAll();
    m_grid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void CReportDemoView::FillComponents()
{
    QStringList headings;
    for (const int text : kHeadings)
        headings << UiText(TextId{text});
    m_grid->setHeaderLabels(headings);
    AlignFigures(*m_grid->headerItem());

    const std::vector<BillRow> rows = MakeBillOfMaterials(m_offer);
    for (const BillRow& row : rows) {
        QTreeWidgetItem* module = AddToGroup(m_grid->invisibleRootItem(), row.module, row.total);
        auto* item = new QTreeWidgetItem(AddToGroup(module, row.group.trimmed(), row.total),
                                         {row.description.value(0),
                                          row.description.value(1),
                                          row.description.value(2),
                                          row.unit,
                                          FormatNumber(row.quantity, 2),
                                          FormatCurrency(row.unitPrice),
                                          FormatCurrency(row.total),
                                          row.articleCode,
                                          {},
                                          {},
                                          FormatCurrency(row.cost),
                                          UiText(row.exclusion == 1 ? txt::ByDealer : txt::ByFactory)});
        AlignFigures(*item);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        if (row.IsMadeToMeasure()) {
            item->setCheckState(kNeedsCode, row.NeedsCode() ? Qt::Checked : Qt::Unchecked);
            item->setCheckState(kMadeToMeasure, Qt::Checked);
        }
    }

    const bool madeToMeasure = std::ranges::any_of(rows, &BillRow::IsMadeToMeasure);
    for (const int column : {kSecondPart, kThirdPart, kNeedsCode, kMadeToMeasure})
        m_grid->setColumnHidden(column, !madeToMeasure);
    m_grid->setColumnHidden(kSupplier, !m_offer.unit.ASSEMBLEDUNIT || IsDealerMode());
}

void CReportDemoView::FillReducedCost()
{
    const CostSummary summary = MakeCostSummary(m_offer);
    m_grid->setHeaderLabels({summary.heading, UiText(txt::Amount)});
    m_grid->setColumnHidden(1, false);
    AlignRight(*m_grid->headerItem(), {1});
    for (const CostSummary::Line& line : summary.lines)
        AlignRight(*new QTreeWidgetItem(m_grid, {line.text, line.amount ? FormatCurrency(*line.amount) : ""}), {1});
}

PagedDocument CReportDemoView::Pages() const
{
    const bool components = m_kind == BillKind::Components;
    DetailSheet sheet(m_offer);
    if (!sheet.Open(UiText(components ? txt::Bill : txt::ReducedCost)))
        return {};
    OfferLines& lines = sheet.Lines();
    lines.AddHeading(m_offer.unit.sigla + "   " + m_offer.unit.RIFERIMENTO);
    for (QTreeWidgetItemIterator rows(m_grid); const QTreeWidgetItem* item = *rows; ++rows) {
        const QString amount = item->text(components ? kTotal : 1);
        if (item->childCount() > 0 && !item->parent())
            lines.Add();
        if (item->childCount() > 0 || !components) {
            (components ? lines.AddHeading(item->text(0)) : lines.Add(item->text(0)))
                .Set(OfferLines::kAmountColumn, amount);
            continue;
        }
        lines.Add((item->text(kDescription) + ' ' + item->text(kSecondPart) + ' ' + item->text(kThirdPart)).trimmed())
            .Set(OfferLines::kAmountColumn, amount)
            .Set(DetailSheet::kNoteColumn,
                 item->text(kQuantity) + ' ' + item->text(kUnit) + " x " + item->text(kUnitPrice))
            .Set(DetailSheet::kNoteColumn + 1, item->text(kCode));
    }
    return PaginateReport(m_offer, sheet.Typeset());
}
