/*
 * Edits the glossary in a grid whose row numbers are indexes into m_entries; in edit mode one
 * blank row follows the entries. A changed cell or text goes to Store(), which saves it and then
 * updates m_entries, and after a cell edit ShowRows() rewrites the cells from there. The buttons
 * and the text pane follow the current row through CurrentEntry() and m_binder. On OK the current
 * entry is copied for the caller.
 */
#include "ui/frame/glossary_dialog.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "ui/controls/edits.h"
#include "ui/controls/grid_window.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>

namespace {

constexpr TextId kTitle{17170};
constexpr TextId kShowText{17190};
constexpr TextId kDeleteRow{17005};
constexpr TextId kDescription{17100};
constexpr TextId kPrice{17110};
constexpr TextId kEditingHint{904040};
constexpr TextId kDeleteQuestion{904042};

enum GridColumn { kDescriptionColumn, kPriceColumn, kColumnCount };
constexpr int kPriceDecimals = 2;
constexpr int kLongestText = 65535;

// Gives the price column a number box with two decimals, and the description a text box that stops
// at the longest description an entry can hold.
class CellEditors : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        if (index.column() == kPriceColumn)
            return new CEditHNum(kPriceDecimals, parent);
        auto* edit = new CEditH(parent);
        edit->setMaxLength(GlossaryEntry::kLongestDescription);
        return edit;
    }
};

} // namespace

CDlgSelGlossario::CDlgSelGlossario(Mode mode, QWidget* parent)
    : FormDialog("glossaryDialog", kTitle, parent), m_editable(mode == Mode::Edit), m_grid(new CGenGridWnd)
{
    // If loading fails, m_opened stays false and exec() returns Rejected without showing the
    // window. The controls are still built, over an empty list.
    if (auto entries = LoadGlossary()) {
        m_entries = std::move(*entries);
        m_opened = true;
    }
    SetUpGrid();

    auto* remove = new CTrackLookButton(UiText(kDeleteRow));
    remove->setObjectName("deleteRow");
    remove->LoadBitmaps("delete");
    m_binder.Command(remove, [this] { DeleteCurrentRow(); }).VisibleIf([this] { return m_editable; }).EnabledIf([this] {
        return CurrentEntry().id >= 0;
    });

    auto* showText = new CTrackLookButton(UiText(kShowText));
    showText->setObjectName("showText");
    showText->LoadBitmaps("glossary");
    showText->setCheckable(true);
    // The command has no action of its own: the button's checked state is what the text pane's
    // VisibleIf reads.
    m_binder.Command(showText, [] {});
    QWidget* text = MakeTextEditor();
    m_binder.Show(text).VisibleIf([showText] { return showText->isChecked(); });

    auto* hint = new CLabel(m_editable ? UiText(kEditingHint) : QString());
    hint->SetTextColor(look::kMutedText);
    SetContent(VBox({HBox({showText, remove, kStretch}), {m_grid, 3}, {text, 1}, hint}));
    resize(100 * fontMetrics().horizontalAdvance('x'), 30 * fontMetrics().height());
    m_grid->setFocus();
}

int CDlgSelGlossario::exec()
{
    return m_opened ? FormDialog::exec() : Rejected;
}

void CDlgSelGlossario::SetUpGrid()
{
    m_grid->setObjectName("entries");
    m_grid->setColumnCount(kColumnCount);
    m_grid->setHorizontalHeaderLabels({UiText(kDescription), UiText(kPrice)});
    m_grid->horizontalHeader()->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    // A view does not take ownership of its delegate, so the grid is made the parent.
    m_grid->setItemDelegate(new CellEditors(m_grid));
    // Sorting would move the rows away from their indexes in m_entries.
    m_grid->SetSortable(false);
    // A double click confirms the row, so it does not start an edit.
    m_grid->setEditTriggers(m_editable ? QTableWidget::AnyKeyPressed | QTableWidget::EditKeyPressed |
                                             QTableWidget::SelectedClicked
                                       : QTableWidget::NoEditTriggers);
    // The grid is filled and positioned before its signals are connected, so neither step reaches
    // the handlers below.
    ShowRows();
    m_grid->setCurrentCell(0, kDescriptionColumn);

    connect(m_grid, &QTableWidget::itemChanged, &m_binder, [this](QTableWidgetItem* cell) { OnCellEdited(*cell); });
    connect(m_grid, &QTableWidget::currentCellChanged, &m_binder, [this] { m_binder.Refresh(); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, &m_binder, [this](int row, int column) {
        // With 5 entries in edit mode, a double click on rows 0 to 4 confirms; on row 5, the blank
        // one, it starts an edit.
        if (row < EntryCount())
            accept();
        else
            m_grid->editItem(m_grid->item(row, column));
    });
}

QWidget* CDlgSelGlossario::MakeTextEditor()
{
    auto* editor = new QPlainTextEdit;
    editor->setObjectName("text");
    editor->setReadOnly(!m_editable);
    editor->setTabChangesFocus(true);
    // Changes the text in a copy and hands that to Store(). The EnabledIf below asks for a stored
    // entry, so text is not meant to start a new row.
    const auto store = [this](const QString& text) {
        GlossaryEntry entry = CurrentEntry();
        entry.text = text;
        Store(m_grid->currentRow(), entry);
    };
    m_binder.Bind(editor, {[this] { return CurrentEntry().text; }, store}, kLongestText).EnabledIf([this] {
        return CurrentEntry().id >= 0;
    });
    return editor;
}

void CDlgSelGlossario::ShowRows()
{
    // Without the block, setText() would emit itemChanged, and OnCellEdited() would save the entry
    // and call ShowRows() again.
    const QSignalBlocker notAnEdit(m_grid);
    // 5 entries give 6 rows in edit mode and 5 in pick mode.
    m_grid->setRowCount(EntryCount() + (m_editable ? 1 : 0));
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (!m_grid->item(row, kDescriptionColumn)) {
            m_grid->setItem(row, kDescriptionColumn, new QTableWidgetItem);
            m_grid->setItem(row, kPriceColumn, new QTableWidgetItem);
            m_grid->item(row, kPriceColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        const bool isEntry = row < EntryCount();
        m_grid->item(row, kDescriptionColumn)->setText(isEntry ? m_entries[row].description : QString());
        m_grid->item(row, kPriceColumn)
            ->setText(isEntry ? DisplayNumber(m_entries[row].price.ToDouble(), kPriceDecimals) : QString());
    }
}

GlossaryEntry CDlgSelGlossario::CurrentEntry() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < EntryCount() ? m_entries[row] : GlossaryEntry();
}

void CDlgSelGlossario::OnCellEdited(const QTableWidgetItem& cell)
{
    // On the blank row the edit starts from a default entry, which Store() then appends.
    GlossaryEntry entry = cell.row() < EntryCount() ? m_entries[cell.row()] : GlossaryEntry();
    if (cell.column() == kDescriptionColumn) {
        entry.description = cell.text();
        Store(cell.row(), entry);
    } else if (const std::optional<double> price = cell.text().isEmpty() ? 0.0 : ParseNumber(cell.text())) {
        // An emptied price cell counts as 0. Text that ParseNumber() rejects does not get here, so
        // nothing is saved.
        entry.price = Money::FromDouble(*price);
        Store(cell.row(), entry);
    }
    // Shows what was stored, not what was typed: a refused or unreadable value gives way to the
    // old one, and an added entry gets a new blank row below it.
    ShowRows();
    m_binder.Refresh();
}

void CDlgSelGlossario::Store(int row, GlossaryEntry entry)
{
    // Saving comes first, so that m_entries does not take over a change that failed to save.
    if (!SaveGlossaryEntry(entry))
        return;
    if (row < EntryCount())
        m_entries[row] = entry;
    else
        m_entries.push_back(entry);
}

void CDlgSelGlossario::DeleteCurrentRow()
{
    m_grid->setFocus(); // ends the edit of a cell
    const GlossaryEntry entry = CurrentEntry();
    const int id = entry.id;
    // The entry leaves the glossary at once, for every offer.
    if (id >= 0 && AskBeforeDestroying(Format(UiText(kDeleteQuestion), entry.description)) && DeleteGlossaryEntry(id)) {
        // Reached after a yes to the question and a successful delete; the entry is found by its
        // id, not by its row.
        std::erase_if(m_entries, [id](const GlossaryEntry& entry) { return entry.id == id; });
        ShowRows();
    }
}

bool CDlgSelGlossario::OnOK()
{
    m_grid->setFocus(); // ends the edit of a cell
    m_confirmed = CurrentEntry();
    // The confirmed copy alone loses its decimals; the entry in m_entries keeps its price.
    m_confirmed.price = Money::FromUnits(WholePart(m_confirmed.price.ToDouble()));
    return true;
}
