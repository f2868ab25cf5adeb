/*
 * Runs a sample dialog whose controls are bound to plain members, so that a test can act through
 * the user's side and read the model directly. An edit stays pending until it is left, entered or
 * taken up by a command; a refresh carries values the other way, from the members to the controls.
 * The fixture opens a new dialog for each test, and the last test checks a form alone, without a
 * dialog.
 */
#include "ui/controls/form.h"

#include "model/choice_list.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"
#include "ui/controls/form_dialog.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/result_table.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QTest>

namespace {

/// A form with one control of each kind, as a selection's view would build it.
class CoilDialog : public FormDialog {
public:
    // Builds the controls in the order in which Enter walks through them. The names given here are
    // how the tests find the controls, and the lambdas read the members anew whenever they are
    // called.
    CoilDialog() : FormDialog("coil", "Coil", nullptr)
    {
        auto* air = new Form(m_binder, "Air");
        air->Headings({"Inlet", "Outlet"});
        air->Number("inlet", "Temperature", inlet, "°C", 1).Range(-40, 80).OnChange([this] { ++inletChanges; });
        air->Beside().Result(
            "outlet", {}, [this] { return inlet + 10; }, "°C", 1);
        // A live field writes to its member while it is being typed in, unlike the inlet, which
        // waits until the edit is finished.
        air->Number("flow", "Air flow", flow, "m³/h").Live();
        air->Choice("rows", "Rows", rows).EnabledIf([this] { return !automatic; }).OnChange([this] { ++rowChanges; });
        air->Check("automatic", "Choose the rows", automatic);
        air->Beside().Check("bypass", "Bypass", bypass);
        air->Text("note", "Note", note).VisibleIf([this] { return automatic; });
        air->Radio(side, {{1, "left", "Left"}, {2, "right", "Right"}}, Qt::Horizontal);

        QPushButton* calculate = MakeMainButton("calculate", "Calculate", "calculate");
        m_binder.Command(calculate, [this] { calculatedAt = inlet; });
        auto* table = new ResultTable("results", {{"Model"}, {"Capacity", "kW", 1}, {"Air drop", "Pa", 0}});
        // Runs on a refresh as well, filling the table and marking the chosen row. An index in the
        // model counts in the order of these rows, however the table is sorted.
        m_binder.Show(table, [=, this] {
            table->SetRows({{{"P60 4R", 100.0, 61}}, {{"P60 2R", 9.5, 30}}, {{"P40 6R", 31.25, 180}, Qt::red}}, chosen);
        });
        connect(table, &ResultTable::RowChosen, this, [this](int row) { m_binder.UserChange([&] { chosen = row; }); });
        // The stretch below the button keeps form and button at the top, and the table takes the
        // width that is left.
        SetContent(HBox({VBox({air, calculate, kStretch}), {table, 1}}));
    }

    void Refresh() { m_binder.Refresh(); }
    void Detach() { m_binder.Detach(); }

    // Has more decimals than the one that its field shows, so that a value written back from the
    // rounded text would be noticed.
    double inlet = 20.04;
    short flow = 5000;
    ChoiceList rows{{2, "2"}, {4, "4"}};
    bool automatic = false;
    bool bypass = false;
    QString note;
    int side = 1;
    int chosen = -1;
    int inletChanges = 0;
    int rowChanges = 0;
    std::optional<double> calculatedAt;
};

/// Longer than any work that a control leaves for later after its entries change, in ms.
constexpr int kAfterTheChange = 100;

/// Each width that a widget is given, in turn.
class WidthsGiven : public QObject {
public:
    // Qt drops a filter once its object is destroyed, so the watcher may go before the widget
    // does.
    explicit WidthsGiven(QWidget& widget) { widget.installEventFilter(this); }

    std::vector<int> widths;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            widths.push_back(static_cast<QResizeEvent*>(event)->size().width());
        // False passes the event on; otherwise the widget would not handle its own resize.
        return false;
    }
};

/// The room that the control's cells take in its form's grid.
QRect CellsOf(QWidget& control)
{
    // The control must stand directly in the grid, since its index there gives its cells. One in
    // column 1 that spans 2 columns ends in column 1 + 2 - 1 = 2, and the first and last cells are
    // united with the gap between them.
    auto* grid = control.parentWidget()->findChild<QGridLayout*>();
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(&control), &row, &column, &rows, &columns);
    return grid->cellRect(row, column).united(grid->cellRect(row + rows - 1, column + columns - 1));
}

class Forms : public SampleTest {
protected:
    // The dialog is a member and the sample data belongs to the base class, so both are ready
    // before it is opened here.
    Forms() { ui::Open(dialog); }
    CoilDialog dialog;
};

TEST_F(Forms, RoundedTextIsNeverWrittenBack)
{
    // In the decimal comma of the Italian window.
    EXPECT_EQ(ui::TextOf(dialog, "inlet"), "20,0");
    // The same text that is already shown is no change: 20.04 must not become 20.0, and no handler
    // may run.
    ui::Enter(dialog, "inlet", "20,0");
    ui::Click(dialog, "calculate");
    EXPECT_EQ(dialog.inlet, 20.04);
    EXPECT_EQ(dialog.inletChanges, 0);

    // What is typed is kept in full although it is shown rounded: 21.26 goes to the model, and the
    // outlet reads 31.26 as "31,3".
    ui::Enter(dialog, "inlet", "21,26");
    ui::Click(dialog, "ok");
    EXPECT_EQ(dialog.inlet, 21.26);
    EXPECT_EQ(dialog.inletChanges, 1);
    EXPECT_EQ(ui::TextOf(dialog, "outlet"), "31,3");
}

TEST_F(Forms, RefreshFiresNoHandlerAndSparesTheEditInProgress)
{
    // Typed without Enter, so the edit is still pending when the refresh comes.
    ui::Type(dialog, "inlet", "3");
    dialog.rows = {{6, "6"}, {8, "8"}};
    dialog.automatic = true;
    dialog.Refresh();
    EXPECT_EQ(ui::TextOf(dialog, "rows"), "6");
    EXPECT_FALSE(ui::IsEnabled(dialog, "rows"));
    EXPECT_TRUE(ui::IsShown(dialog, "note"));
    EXPECT_EQ(ui::TextOf(dialog, "inlet"), "3");
    EXPECT_EQ(dialog.inletChanges + dialog.rowChanges, 0);

    // A command first takes up the pending edit and then runs, so it already sees the 3.
    ui::Click(dialog, "calculate");
    EXPECT_EQ(dialog.calculatedAt, 3);
}

// A choice takes the width of its cells, as its size policy and its column's stretch ask, however long its entries
// are; and keeps it when its list is filled anew, then and a while after.
TEST_F(Forms, AChoiceFillsItsColumnWhateverItsListAndWhenever)
{
    auto& rows = ui::Find<QComboBox>(dialog, "rows");
    ui::SettleLayouts();
    // The cells must be wider than the choice asks for, or a choice that merely took its own width
    // would pass the next check.
    EXPECT_GT(CellsOf(rows).width(), rows.sizeHint().width());
    EXPECT_EQ(rows.width(), CellsOf(rows).width());

    // Watched from here on, after the first layout has settled, so that the widths recorded are
    // those that the new list brings about.
    const WidthsGiven given(rows);
    dialog.rows = {{2, "2"}, {4, "4"}, {6, "6"}};
    dialog.Refresh();
    ui::SettleLayouts();
    QTest::qWait(kAfterTheChange);
    const int cells = CellsOf(rows).width();
    EXPECT_EQ(rows.width(), cells);
    // No width but that of the cells may be given, not even for a moment. No resize at all is
    // right too, since both lists are then empty.
    EXPECT_EQ(given.widths, std::vector<int>(given.widths.size(), cells));
}

TEST_F(Forms, RefusedNumberStopsTheCommandAndRestoresTheField)
{
    // 81 is above the limit of 80, and the message names the range from its lower end. "1-2" is
    // made of allowed characters but is no number, and is quoted as typed. Both leave the old
    // value in the field, so the second case starts like the first.
    for (const auto& [typed, complaint] : {std::pair("81", "-40,0"), std::pair("1-2", "1-2")}) {
        messages.Expect(complaint);
        ui::Type(dialog, "inlet", typed);
        ui::Click(dialog, "calculate");
        EXPECT_FALSE(dialog.calculatedAt);
        EXPECT_EQ(ui::TextOf(dialog, "inlet"), "20,0");
    }
}

TEST_F(Forms, UserChoicesReachTheModel)
{
    // The value stops at the largest that a short holds, where a plain conversion would give
    // another number.
    ui::Type(dialog, "flow", "99999");
    EXPECT_EQ(dialog.flow, 32767);
    ui::Choose(dialog, "rows", 4);
    // Choosing the row that is already chosen is no change, so the handler is counted once.
    ui::Choose(dialog, "rows", 4);
    EXPECT_EQ(dialog.rows.GetSelectedID(), 4);
    EXPECT_EQ(dialog.rowChanges, 1);
    EXPECT_EQ(ui::TextOf(dialog, "flow"), "32767");

    ui::Click(dialog, "right");
    // Comes after the choice of rows, which it disables, and before the note, which it makes
    // visible.
    ui::Click(dialog, "automatic");
    ui::Enter(dialog, "note", "più & meno");
    EXPECT_EQ(dialog.side, 2);
    EXPECT_EQ(dialog.note, "più & meno");
}

TEST_F(Forms, EnterMovesOnAndCancelDropsTheEditInProgress)
{
    ui::Enter(dialog, "inlet", "5");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "flow");

    // Out of range on purpose: cancel must neither complain about it nor write it, and the 5
    // entered before remains.
    ui::Type(dialog, "inlet", "500");
    ui::Click(dialog, "cancel");
    EXPECT_EQ(dialog.inlet, 5);
}

TEST_F(Forms, DetachedFormLeavesItsValuesAlone)
{
    ui::Type(dialog, "inlet", "5");
    // Cuts the binding while an edit is pending. Neither that edit nor the later clicks may reach
    // the members.
    dialog.Detach();
    ui::Click(dialog, "calculate");
    ui::Click(dialog, "automatic");
    EXPECT_EQ(dialog.inlet, 20.04);
    EXPECT_FALSE(dialog.automatic || dialog.calculatedAt);
}

TEST_F(Forms, SortedResultsKeepTheirOwnIndex)
{
    auto& table = ui::Find<ResultTable>(dialog, "results");
    // Arriving with the Tab key gives the table the focus but must not choose a row.
    table.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog.chosen, -1);

    ui::ClickRow(dialog, "results", 0);
    // Sorted as numbers: 9.5, 31.25, 100. As text, "100,0" would come first. The chosen row keeps
    // index 0 though it now stands last.
    table.SortRows(1);
    EXPECT_EQ(table.item(2, 1)->text(), "100,0");
    EXPECT_EQ(table.ChosenRow(), 0);

    // The top line is now the model with 9.5, whose own index is 1.
    ui::ClickRow(dialog, "results", 0);
    EXPECT_EQ(dialog.chosen, 1);
    // The search ignores case and chooses what it finds, reported by its own index as a click is.
    EXPECT_TRUE(table.Find("p40"));
    EXPECT_EQ(dialog.chosen, 2);
    ui::Screenshot(dialog, "form");
}

TEST_F(Forms, AColouredCellStandsOutOfItsLine)
{
    auto& table = ui::Find<ResultTable>(dialog, "results");
    // An invalid colour for a cell means that it takes its line's, so the first cell is blue and
    // the second red. A line without colours stores none, which leaves the text to the table's
    // usual colour.
    table.SetRows(
        {{.cells = {"p10", 10.0}, .colour = Qt::blue, .cellColours = {QColor(), Qt::red}}, {.cells = {"p20", 20.0}}});
    const auto colour = [&](int row, int column) {
        return table.item(row, column)->data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(colour(0, 0), Qt::blue);
    EXPECT_EQ(colour(0, 1), Qt::red);
    EXPECT_FALSE(table.item(1, 1)->data(Qt::ForegroundRole).isValid());
}

/// The least size that a titled form has: the group box's own, widened to hold its title in bold with the style's
/// margins. The form keeps its title's part while title, font and style stay; each change must be seen.
TEST(Form, ItsLeastSizeFollowsTitleFontStyleAndRows)
{
    Binder binder;
    Form form(binder, "Air");
    // Worked out anew on each call from the group box's own size, so it cannot share a width that
    // the form has kept.
    const auto expected = [&form] {
        const QSize box = form.QGroupBox::minimumSizeHint();
        QFont bold = form.font();
        bold.setBold(true);
        const int title = QFontMetrics(bold).horizontalAdvance(form.title()) + 2 * look::kMargin;
        return QSize(std::max(box.width(), title), box.height());
    };
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QString note;
    // The changes add up, each applied to the form as the one before left it. "Asked again"
    // changes nothing, so it checks the answer that was kept.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as made", [] {}},
        {"asked again", [] {}},
        {"a long title", [&] { form.setTitle("Conditions of the air at the inlet, summer and winter"); }},
        {"a larger font", [&] { form.setFont(QFont(form.font().family(), 20)); }},
        {"a bold font",
         [&] {
             QFont bold = form.font();
             bold.setBold(true);
             form.setFont(bold);
         }},
        {"a row wider than the title",
         [&] {
             form.setTitle("Air");
             form.Text("note", "A caption much longer than the title of the form", note);
         }},
        {"another style", [&] { form.setStyle(fusion.get()); }},
        {"a title with a letter for its key", [&] { form.setTitle("&Outlet air"); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        EXPECT_EQ(form.minimumSizeHint(), expected()) << change;
    }
    // The form does not own the style and outlives it here, as locals are destroyed in reverse
    // order, so it must let go of it first.
    form.setStyle(nullptr);
    // A flat form does not widen itself for its title and has the group box's own size.
    form.setFlat(true);
    EXPECT_EQ(form.minimumSizeHint(), form.QGroupBox::minimumSizeHint()) << "flat";
}

} // namespace
