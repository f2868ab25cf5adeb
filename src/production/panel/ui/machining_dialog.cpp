/*
 * Edits the cut-outs, the kind and the hinge side of one panel through a MachiningEditor. The grid
 * is a picture of the editor's list: FillGrid writes it from the list, and OnCellEdited sends a
 * changed row back. Additions, edits and deletions reach the editor at once, while the kind waits
 * for accept. FillGrid raises m_filling so that its own writes are not taken for the user's.
 */
#include "production/panel/ui/machining_dialog.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "ui/controls/layouts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

namespace txt {
constexpr TextId Title{600100};
constexpr TextId Shape{600000};
constexpr TextId Round{600010};
constexpr TextId Rectangular{600020};
constexpr TextId SizeX{600030};
constexpr TextId SizeY{600040};
constexpr TextId PosX{600050};
constexpr TextId PosY{600060};
constexpr TextId Close{600070};
constexpr TextId Delete{600110};
constexpr TextId DeleteQuestion{963018};
constexpr TextId Panel{600115};
constexpr TextId Door{600120};
constexpr TextId Removable{600125};
constexpr TextId HingeRight{600130};
constexpr TextId Add{600135};
} // namespace txt

QLineEdit* NumberEdit(const QString& name)
{
    auto* edit = new QLineEdit("0");
    edit->setObjectName(name);
    return edit;
}

// Empty or unreadable text counts as 0, so adding a cut-out never stops on a typing error here.
double ValueOf(const QLineEdit& edit)
{
    return ParseNumber(edit.text()).value_or(0);
}

} // namespace

CDlgLavorazioni::CDlgLavorazioni(COffer& offer, infoPannelliSezione& module, svilPann& panel, int wall, QWidget* parent)
    : QDialog(parent), m_editor(offer, module, panel, wall), m_grid(new QTableWidget(0, Columns)),
      m_sizeX(NumberEdit("sizeX")), m_sizeY(NumberEdit("sizeY")), m_posX(NumberEdit("posX")),
      m_posY(NumberEdit("posY")), m_round(new QRadioButton(UiText(txt::Round))),
      m_rectangular(new QRadioButton(UiText(txt::Rectangular))), m_addCutOut(new QCheckBox(UiText(txt::Add))),
      m_plain(new QRadioButton(UiText(txt::Panel))), m_door(new QRadioButton(UiText(txt::Door))),
      m_removable(new QRadioButton(UiText(txt::Removable))), m_hingeRight(new QCheckBox(UiText(txt::HingeRight)))
{
    setObjectName("machiningDialog");
    setWindowTitle(Format("%s - %s %.0fx%.0f mm", UiText(txt::Title), UiText(txt::Panel), panel.lucex, panel.lucey));
    m_grid->setObjectName("cutOuts");
    m_grid->setHorizontalHeaderLabels({UiText(txt::Round), "Pos X", "Pos Y", "Dim X", "Dim Y"});
    // Every column in sight: the grid is as wide as its headings and a cut-out's figures need.
    QHeaderView* header = m_grid->horizontalHeader();
    // A column takes the larger of its heading and this sample figure with 12 pixels to spare:
    // with 60 for the figure, a heading of 45 gives 60 and one of 80 gives 80.
    const int figures = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 12;
    // The vertical scroll bar is counted from the start, so that it does not cover the last column
    // when the list grows long.
    int gridWidth = m_grid->verticalHeader()->sizeHint().width() + 2 * m_grid->frameWidth() +
                    m_grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < Columns; ++column) {
        header->resizeSection(column, std::max(header->sectionSizeHint(column), figures));
        gridWidth += header->sectionSize(column);
    }
    m_grid->setMinimumWidth(gridWidth);
    connect(m_grid, &QTableWidget::cellChanged, this, &CDlgLavorazioni::OnCellEdited);

    m_round->setObjectName("round");
    m_rectangular->setObjectName("rectangular");
    m_round->setChecked(true);
    m_addCutOut->setObjectName("addCutOut");
    m_addCutOut->setChecked(true);
    connect(m_addCutOut, &QCheckBox::toggled, this, &CDlgLavorazioni::UpdateEnabling);
    m_plain->setObjectName("plainPanel");
    m_door->setObjectName("doorPanel");
    m_removable->setObjectName("removablePanel");
    m_hingeRight->setObjectName("hingeRight");
    (panel.bDoor == panel::panel_door::Door        ? m_door
     : panel.bDoor == panel::panel_door::Removable ? m_removable
                                                   : m_plain)
        ->setChecked(true);
    // Changing the kind toggles two buttons, one off and one on, so the slot runs twice; it only
    // reads the present state, which makes the repeat harmless.
    for (QRadioButton* kind : {m_plain, m_door, m_removable})
        connect(kind, &QRadioButton::toggled, this, &CDlgLavorazioni::UpdateEnabling);

    auto* add = new QPushButton(UiText(txt::Add));
    add->setObjectName("add");
    connect(add, &QPushButton::clicked, this, &CDlgLavorazioni::OnAdd);
    auto* remove = new QPushButton(UiText(txt::Delete));
    remove->setObjectName("delete");
    connect(remove, &QPushButton::clicked, this, &CDlgLavorazioni::OnDelete);

    auto* entry = new QGroupBox(UiText(txt::Shape));
    auto* fields = new QFormLayout;
    fields->addRow(HBox({m_round, m_rectangular}));
    fields->addRow(UiText(txt::SizeX), m_sizeX);
    fields->addRow(UiText(txt::SizeY), m_sizeY);
    fields->addRow(UiText(txt::PosX), m_posX);
    fields->addRow(UiText(txt::PosY), m_posY);
    fields->addRow(m_addCutOut);
    entry->setLayout(fields);
    // Radio buttons exclude one another within their parent widget. With a group box of its own,
    // the panel's kind stays independent of the round or rectangular choice in the other box.
    auto* kind = new QGroupBox(UiText(txt::Panel));
    kind->setLayout(VBox({m_plain, m_door, m_removable, m_hingeRight}));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    // Leaving by this button drops only the kind and hinge choice; nothing here takes back
    // cut-outs already added, edited or deleted.
    buttons->button(QDialogButtonBox::Cancel)->setText(UiText(txt::Close));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgLavorazioni::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgLavorazioni::reject);
    setLayout(VBox(
        {HBox({VBox({entry, kind, kStretch}), {VBox({{m_grid, 1}, HBox({add, remove, kStretch})}), 1}}), buttons}));
    // The boxes got their first state before or without a signal to this slot, so the enabling has
    // to be set once by hand.
    UpdateEnabling();
    FillGrid();
    setMinimumWidth(70 * fontMetrics().horizontalAdvance('x'));
}

void CDlgLavorazioni::UpdateEnabling()
{
    for (QWidget* entry : std::initializer_list<QWidget*>{m_round, m_rectangular, m_sizeX, m_sizeY, m_posX, m_posY})
        entry->setEnabled(m_addCutOut->isChecked());
    // Disabling leaves the check mark as it is, and accept hands it to the editor whatever the
    // kind.
    m_hingeRight->setEnabled(m_door->isChecked());
}

void CDlgLavorazioni::FillGrid()
{
    // Each setItem raises cellChanged. Without the flag, OnCellEdited would run on a row whose
    // later cells do not exist yet and would use null items. The old value comes back when the
    // method returns.
    const QScopedValueRollback filling(m_filling, true);
    const std::vector<lavPann>& cutOuts = m_editor.Panel().lavorazioni;
    m_grid->setRowCount(static_cast<int>(cutOuts.size()));
    for (int row = 0; row < std::ssize(cutOuts); ++row) {
        const lavPann& cutOut = cutOuts[row];
        auto* round = new QTableWidgetItem;
        // The cell can be ticked but not typed in; its tick alone tells a round hole from a
        // rectangular one.
        round->setFlags((round->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        round->setCheckState(cutOut.tipo == machining::RoundHole ? Qt::Checked : Qt::Unchecked);
        m_grid->setItem(row, Round, round);
        // The values stand in the order of the columns after Round, so column - PosX is the index:
        // PosX (1) takes values[0] and SizeY (4) takes values[3]. A new column needs its value at
        // the same place.
        const double values[] = {cutOut.x, cutOut.y, static_cast<double>(cutOut.sx), static_cast<double>(cutOut.sy)};
        for (int column = PosX; column < Columns; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(FormatNumber(values[column - PosX], 1)));
    }
    m_grid->resizeColumnsToContents();
}

void CDlgLavorazioni::OnAdd()
{
    lavPann cutOut;
    cutOut.tipo = m_round->isChecked() ? machining::RoundHole : machining::CutOut;
    cutOut.x = ValueOf(*m_posX);
    cutOut.y = ValueOf(*m_posY);
    cutOut.sx = WholePart(ValueOf(*m_sizeX));
    cutOut.sy = WholePart(ValueOf(*m_sizeY));
    // The grid is written again only when the editor reports success. The entry fields keep their
    // figures, ready for a similar cut-out.
    if (m_editor.Add(cutOut, m_addCutOut->isChecked()))
        FillGrid();
}

// Without a current row currentRow() is -1, and the test order then avoids both the question and
// the deletion.
void CDlgLavorazioni::OnDelete()
{
    // Cancel does not bring a machining back.
    if (m_grid->currentRow() >= 0 && AskBeforeDestroying(UiText(txt::DeleteQuestion)) &&
        m_editor.Delete(m_grid->currentRow())) {
        FillGrid();
        // The last row becomes current, so pressing the button repeatedly empties the list from
        // its end.
        if (m_grid->rowCount() > 0)
            m_grid->setCurrentCell(m_grid->rowCount() - 1, Round);
    }
}

// Ticking the round box arrives here as well as typing. Whichever cell changed, the whole row is
// read and passed on, so every cell of the row must exist.
void CDlgLavorazioni::OnCellEdited(int row, int /*column*/)
{
    if (m_filling)
        return;
    const auto number = [&](int column) { return ParseNumber(m_grid->item(row, column)->text()).value_or(0); };
    lavPann values;
    values.tipo = m_grid->item(row, Round)->checkState() == Qt::Checked ? machining::RoundHole : machining::CutOut;
    values.x = number(PosX);
    values.y = number(PosY);
    values.sx = WholePart(number(SizeX));
    values.sy = WholePart(number(SizeY));
    m_editor.Edit(row, values);
}

void CDlgLavorazioni::accept()
{
    // Plain is what remains when neither of the other two buttons is checked.
    const int kind = m_door->isChecked()        ? panel::panel_door::Door
                     : m_removable->isChecked() ? panel::panel_door::Removable
                                                : panel::panel_door::Plain;
    m_editor.ApplyKind(kind, m_hingeRight->isChecked());
    QDialog::accept();
}
