/*
 * Shows the offer's units in a table with a tick each, beside the year and number of the job
 * order. Table rows and `offer.units` share their index, and a tick is written to the unit's
 * `selectedForOrder` as soon as it changes, not when OK is pressed. Clicks and the two selection
 * buttons take the same path: the check state changes, `itemChanged` fires, and OnTicked updates
 * the unit and colours the row. The caller reads the year and number from the dialog after it is
 * accepted.
 */
#include "office/orders/ui/order_dialog.h"

#include "core/texts.h"
#include "model/offer/offer.h"
#include "office/orders/order_transfer.h"
#include "ui/controls/layouts.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

namespace txt {
constexpr TextId Title{936010};
constexpr TextId Year{936011};
constexpr TextId JobOrder{936012};
constexpr TextId Number{936013};
constexpr TextId Reference{936014};
constexpr TextId Size{936015};
constexpr TextId SelectAll{936016};
constexpr TextId SelectNone{936017};
} // namespace txt

// The order matters: the values are the table's column indexes, match the header labels, and
// Highlight runs from the first to the last.
enum Column { kTick, kCode, kReference, kSize };

constexpr QColor kSelectedBackground{0, 0, 128};
constexpr int kTickWidth = 40;
constexpr int kLargestNumber = 999999;

} // namespace

CDlgCommessa::CDlgCommessa(COffer& offer, int proposedNumber, QWidget* parent)
    : QDialog(parent), m_offer(offer), m_year(new QSpinBox), m_number(new QSpinBox), m_units(new QTableWidget)
{
    setObjectName("orderRequest");
    setWindowTitle(UiText(txt::Title));
    m_year->setObjectName("year");
    // The range is set before the value because a spin box starts with a maximum of 99 and would
    // cut a year such as 2024 down to it.
    m_year->setRange(2000, 2999);
    m_year->setValue(QDate::currentDate().year());
    m_number->setObjectName("jobOrder");
    m_number->setRange(0, kLargestNumber);
    // A proposal above the range is cut to its limit: 1000000 would show as 999999.
    m_number->setValue(proposedNumber);

    m_units->setObjectName("units");
    m_units->setColumnCount(4);
    m_units->setHorizontalHeaderLabels({"X", UiText(txt::Number), UiText(txt::Reference), UiText(txt::Size)});
    m_units->verticalHeader()->hide();
    m_units->setSelectionMode(QAbstractItemView::NoSelection);
    m_units->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_units->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Overrides the stretch just set for all columns, so that the tick column keeps its fixed
    // width.
    m_units->horizontalHeader()->setSectionResizeMode(kTick, QHeaderView::Fixed);
    m_units->setColumnWidth(kTick, kTickWidth);
    m_units->setRowCount(static_cast<int>(offer.units.size()));
    for (int row = 0; row < std::ssize(offer.units); ++row) {
        RigheOffertaS& unit = offer.units[row];
        // Clears what an earlier request left, so that the units agree with the unticked rows.
        unit.selectedForOrder = false;
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        tick->setCheckState(Qt::Unchecked);
        m_units->setItem(row, kTick, tick);
        m_units->setItem(row, kCode, new QTableWidgetItem(orders::OrderCode(offer, unit)));
        m_units->setItem(row, kReference, new QTableWidgetItem(unit.RIFERIMENTO));
        m_units->setItem(row, kSize, new QTableWidgetItem(unit.sigla));
    }
    // Connected only after the table is filled: `setItem` raises `itemChanged` too, and OnTicked
    // would then reach cells of the row that do not exist yet.
    connect(m_units, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == kTick)
            OnTicked(item->row());
    });

    auto* all = new QPushButton(UiText(txt::SelectAll));
    all->setObjectName("selectAll");
    connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
    auto* none = new QPushButton(UiText(txt::SelectNone));
    none->setObjectName("selectNone");
    connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });

    auto* form = new QFormLayout;
    form->addRow(UiText(txt::Year), m_year);
    form->addRow(UiText(txt::JobOrder), m_number);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Installing the layout makes the dialog the parent of the widgets created above without one,
    // so it deletes them.
    setLayout(VBox({form, {m_units, 1}, HBox({all, none, kStretch}), buttons}));
    resize(560, 360);
}

int CDlgCommessa::Year() const
{
    return m_year->value();
}

int CDlgCommessa::Number() const
{
    return m_number->value();
}

void CDlgCommessa::SelectAll(bool selected)
{
    // Each check state that really changes raises `itemChanged`, so OnTicked updates the unit;
    // rows already in the wanted state raise nothing.
    for (int row = 0; row < m_units->rowCount(); ++row)
        m_units->item(row, kTick)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
}

void CDlgCommessa::OnTicked(int row)
{
    const bool selected = m_units->item(row, kTick)->checkState() == Qt::Checked;
    m_offer.units.at(row).selectedForOrder = selected;
    Highlight(row, selected);
}

void CDlgCommessa::Highlight(int row, bool selected)
{
    // Setting a colour raises `itemChanged` as well, and in the tick column that would call
    // OnTicked again from within this method.
    const QSignalBlocker quiet(m_units);
    for (int column = kTick; column <= kSize; ++column) {
        QTableWidgetItem* item = m_units->item(row, column);
        // An empty brush removes the item's own colour, and the row returns to the table's default
        // look.
        item->setBackground(selected ? QBrush(kSelectedBackground) : QBrush());
        item->setForeground(selected ? QBrush(Qt::white) : QBrush());
    }
}
