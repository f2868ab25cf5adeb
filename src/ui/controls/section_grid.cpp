#include "ui/controls/section_grid.h"

#include "model/choice_list.h"
#include "model/sections/accessory_list.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_selection.h"
#include "ui/controls/binder.h"
#include "ui/controls/combo.h"
#include "ui/controls/look.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

constexpr int kLeastWidth = 240;
constexpr int kMostRowsAskedFor = 12;
constexpr int kLeastRows = 3;
constexpr int kControlTrim = 28; ///< the padding and the arrow or the box beside a text, in pixels

QString TextOf(const QWidget& control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    return control.property("text").toString().replace("&&", "&");
}

const QString& Arrow()
{
    static const QString file = IconFile("down");
    return file;
}

QString StyleOf(const AccessoryRow& accessory)
{
    const bool changed = !accessory.disabled && !accessory.IsDefault();
    const QColor colour = accessory.disabled ? look::kDisabledText : changed ? look::kChangedValue : look::kText;
    // Drawn by these rules, a choice takes none of the program's look of a combo box: it carries the arrow, the list
    // that opens under it and the square corners of a grid's cell with it.
    return QString("QComboBox, QCheckBox { border: none; background: white; padding: 0 0 0 6px; color: %1; "
                   "font-weight: %2; font-style: %3; } QComboBox:focus, QCheckBox:focus { background: %4; } "
                   "QComboBox { border-radius: 0; combobox-popup: 0; } QComboBox::drop-down { border: none; "
                   "width: 18px; } QComboBox::down-arrow { image: url(\"%5\"); width: 12px; height: 12px; } "
                   "QComboBox::down-arrow:disabled { image: none; }")
        .arg(colour.name(), changed ? "bold" : "normal", accessory.disabled ? "italic" : "normal",
             look::kAccentPale.name(), Arrow());
}

} // namespace

CSectionGrid::CSectionGrid(Binder& binder, CBaseSect& section, QWidget* parent)
    : CGenGridWnd(parent), m_binder(binder), m_section(section), m_accessoriesOfType(section.GetCfgId())
{
    setObjectName("accessories");
    setColumnCount(1);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    SetSortable(false);
    binder.Show(this, [this] { ReloadValues(); }).VisibleIf([this] { return rowCount() > 0; });
}

QSize CSectionGrid::sizeHint() const
{
    // Room for every accessory of the type, so that the grid keeps its size as accessories come and go.
    const int rows = std::max(rowCount(), m_accessoriesOfType);
    return {std::max(kLeastWidth, WidthOfContents(Shown::Every)), HeightOfRows(std::min(rows, kMostRowsAskedFor))};
}

// However crowded the form, each accessory's value stays whole: the form scrolls instead.
QSize CSectionGrid::minimumSizeHint() const
{
    return {std::max(kLeastWidth, WidthOfContents(Shown::Chosen)), HeightOfRows(std::min(rowCount(), kLeastRows))};
}

// The widest of the heading and the rows' controls, with the frame and the scroll bar that a long list shows beside
// them: each list as wide as its longest choice, or as the choice that it shows.
int CSectionGrid::WidthOfContents(Shown shown) const
{
    int widest = horizontalHeader()->sectionSizeHint(0);
    for (int row = 0; row < rowCount(); ++row) {
        const QWidget* control = cellWidget(row, 0);
        const auto* combo = dynamic_cast<const CFlatComboBox*>(control);
        if (combo && shown == Shown::Chosen) {
            widest = std::max(widest, combo->WidthToShow(combo->currentText()));
        } else if (control) {
            widest = std::max(widest, control->sizeHint().width());
        }
    }
    return widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

int CSectionGrid::HeightOfRows(int rows) const
{
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

void CSectionGrid::ReloadValues()
{
    setHorizontalHeaderLabels({m_title.isEmpty() ? m_section.GetSectionName() : m_title});

    const AccessoryList& accessories = m_section.Accessories();
    std::vector<Line> lines;
    for (const AccessoryRow& accessory : accessories.Rows())
        if (accessory.info.available)
            lines.push_back({accessory.id, accessory.IsCheckBox()});

    if (lines != m_lines) {
        m_lines = std::move(lines);
        setRowCount(0);
        setRowCount(static_cast<int>(m_lines.size()));
        for (int row = 0; row < rowCount(); ++row) {
            setItem(row, 0, new QTableWidgetItem);
            setCellWidget(row, 0, MakeControl(m_lines[row]));
            setTabOrder(row == 0 ? this : cellWidget(row - 1, 0), cellWidget(row, 0));
        }
        updateGeometry();
    }
    for (int row = 0; row < rowCount(); ++row)
        ShowValue(row, *accessories.Find(m_lines[row].accessory));
    // A choice or a heading that came in wider than the grid widens it.
    if (const int width = WidthOfContents(Shown::Chosen); std::exchange(m_contentsWidth, width) != width)
        updateGeometry();
}

QWidget* CSectionGrid::MakeControl(const Line& line)
{
    const int id = line.accessory;
    QWidget* control = nullptr;
    if (line.checkBox) {
        auto* box = new QCheckBox;
        connect(box, &QCheckBox::clicked, &m_binder, [this, id](bool checked) {
            if (const AccessoryRow* accessory = m_section.Accessories().Find(id))
                Choose(id, checked ? accessory->checkedValue : accessory->uncheckedValue);
        });
        control = box;
    } else {
        auto* combo = new CDAOCombo;
        combo->KeepWhole();
        connect(combo, &QComboBox::activated, &m_binder, [this, id, combo] { Choose(id, combo->GetSelectedID()); });
        control = combo;
    }
    control->setObjectName(QString("accessory%1").arg(id));
    control->installEventFilter(this);
    return control;
}

void CSectionGrid::ShowValue(int row, const AccessoryRow& accessory)
{
    QWidget* control = cellWidget(row, 0);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setText(UiText(accessory.label).replace('&', "&&"));
        box->setChecked(accessory.info.value == accessory.checkedValue);
    } else {
        ShowChoices(*static_cast<CDAOCombo*>(control), accessory);
    }
    control->setEnabled(!accessory.disabled);
    if (const QString style = StyleOf(accessory); style != control->styleSheet())
        control->setStyleSheet(style);
    item(row, 0)->setText(TextOf(*control)); // under the control, for Find()
}

void CSectionGrid::ShowChoices(CDAOCombo& combo, const AccessoryRow& accessory) const
{
    ChoiceList choices;
    const auto offer = [&](int id) {
        if (const CValAccessorioInfo* value = m_section.Accessories().FindValue(id); value && choices.IndexOf(id) < 0)
            choices.Add(id, value->description);
    };
    std::ranges::for_each(accessory.choices, offer);
    // A stored unit may have a value that is no longer offered. It is still what gets priced, so it is shown.
    offer(accessory.info.value);
    choices.SelectID(accessory.info.value);
    combo.ShowChoices(choices);
}

void CSectionGrid::Choose(int accessory, int value)
{
    if (const AccessoryRow* row = m_section.Accessories().Find(accessory); row && row->info.value != value)
        m_binder.UserChange([&] { m_section.Selection().ChooseAccessory(accessory, value); });
}

// A text that does not fit its row is shown whole in a tip.
bool CSectionGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || control->parentWidget() != viewport())
        return CGenGridWnd::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        scrollTo(indexAt(control->pos()));
    if (event->type() == QEvent::ToolTip) {
        const QString text = TextOf(*control);
        if (control->fontMetrics().horizontalAdvance(text) + kControlTrim > control->width())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, control);
    }
    return false;
}
