/*
 * Exercises the small controls and the choice list through what a user would see of them: selected
 * texts, bar values, picture rectangles and drawn pixels. The choice list is loaded from literal
 * SQL rows and read back, directly or through a combo. The progress tests depend on scope: a
 * display is set up first, tasks report to it while they live, and leaving the block is what takes
 * the bar away.
 */
#include "core/paths.h"
#include "core/units.h"
#include "model/choice_list.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"
#include "ui/controls/combo.h"
#include "ui/controls/drawing_control.h"
#include "ui/controls/look.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/wait_dialog.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

using Controls = SampleTest;

TEST_F(Controls, ChoiceListKeepsTheRowsOfItsQuery)
{
    ChoiceList list;
    // A semicolon in a column's format stands for the figure: ";mm" writes 2.5 as "2.50 mm" and
    // "x;" writes 4 as "x 4", and the two parts are joined with a space.
    ASSERT_TRUE(list.Load(CDBMacchine(), "SELECT 7 AS ID, 2.5 AS PITCH, 4 AS N UNION ALL SELECT 9, 3.0, 6", {},
                          ChoiceList::Joined({{"PITCH", ";mm"}, {"N", "x;"}})));
    EXPECT_EQ(list.GetSelectedText(), "2.50 mm x 4");
    // With two rows, 3 cannot be a position: it is looked for as a figure, and the second row has
    // the pitch 3.0.
    EXPECT_TRUE(list.SelectNumber(3));
    // The removed row stands before the selected one, so every position shifts by one. The
    // selection must follow its row, ID 9 with N 6, and not its old index.
    list.RemoveIf([](const Choice& choice) { return choice.id == 7; });
    EXPECT_EQ(list.GetSelectedID(), 9);
    EXPECT_EQ(list.GetSelectedValue("N"), 6);

    // A search that fails does not leave the former row selected: the ID becomes -1 and the
    // columns read as kNoValue.
    EXPECT_FALSE(list.SelectID(7));
    EXPECT_EQ(list.GetSelectedID(), -1);
    EXPECT_EQ(list.GetSelectedValue("N"), ChoiceList::kNoValue);

    // The units replace the rows of the query, and the second argument names the one to be
    // selected.
    list.LoadUnits(kAirFlowQuantity, kCubicMetresPerHour);
    EXPECT_EQ(list.GetSelectedText(), FindUnitOfMeasure(kCubicMetresPerHour)->label);

    // A failed query must not leave the units of the load before it in the list, where they could
    // pass for its result. The user is told once.
    EXPECT_FALSE(list.Load(CDBMacchine(), "SELECT * FROM NOWHERE"));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(messages.Take().size(), 1);
    TakeDataFaults();
}

// A list's figures read in the window's language, and none is turned into another figure: a catalogue's text that is
// already written with a comma, or with a point that may group thousands, is shown as it stands.
TEST_F(Controls, AListShowsItsDecimalsInTheWindowsLanguageAndNoFigureTurnedIntoAnother)
{
    ChoiceList list;
    ASSERT_TRUE(list.Load(CDBMacchine(),
                          "SELECT 1 AS ID, 'Rame 0.4 mm' AS NAME UNION ALL SELECT 2, 'Pacco 1,250 mm' "
                          "UNION ALL SELECT 3, 'Da 1.000 a 60.000 m³/h' UNION ALL SELECT 4, '2.5 x 1.25'"));
    // A point followed by one or two digits can only be a decimal, so 0.4 and 1.25 get the Italian
    // comma. With three digits, as in 1.000, it may group thousands and is left alone.
    const struct {
        const char* language;
        QStringList shown;
    } languages[] = {
        {kItalian, {"Rame 0,4 mm", "Pacco 1,250 mm", "Da 1.000 a 60.000 m³/h", "2,5 x 1,25"}},
        {kEnglish, {"Rame 0.4 mm", "Pacco 1,250 mm", "Da 1.000 a 60.000 m³/h", "2.5 x 1.25"}},
    };
    for (const auto& [language, shown] : languages) {
        SCOPED_TRACE(language);
        // The language is set before the combo is filled, and a new combo is made for each
        // language, while the list itself is loaded once for both.
        InterfaceLanguage().SetLanguage(language);
        CDAOCombo combo;
        combo.ShowChoices(list);
        QStringList texts;
        for (int index = 0; index < combo.count(); ++index)
            texts << combo.itemText(index);
        EXPECT_EQ(texts, shown);
    }
    EXPECT_EQ(list.TextOf(1), "Pacco 1,250 mm") << "the list keeps its own text";
}

TEST_F(Controls, WaitDialogStopsTheWorkOnlyWhenCancelled)
{
    bool proceed = true;
    {
        // The block ends this dialog without a click on cancel, to show that closing alone leaves
        // the flag true.
        CWaitDialog wait(&proceed);
        wait.SetProgress(30, 30);
        // Past the end the two bars differ: the upper one keeps its last value, 30, while the
        // lower one goes to its end, 100.
        wait.SetProgress(150, 150);
        EXPECT_EQ(ui::Find<QProgressBar>(wait, "upperBar").value(), 30);
        EXPECT_EQ(ui::Find<QProgressBar>(wait, "lowerBar").value(), 100);
        EXPECT_TRUE(wait.PumpMessages());
        ui::Screenshot(wait, "wait_dialog");
    }
    EXPECT_TRUE(proceed);

    // The same flag goes to a second dialog. The click on cancel turns it false and hides the
    // dialog while the object still lives.
    CWaitDialog wait(&proceed);
    ui::Click(wait, "cancel");
    EXPECT_FALSE(proceed);
    EXPECT_FALSE(wait.isVisible());
}

TEST_F(Controls, ProgressTaskBorrowsTheStatusBar)
{
    QMainWindow window;
    window.statusBar()->showMessage("Ready");
    ui::Open(window, {600, 60});
    // Must stand before the task is made: it is what gives the task a status bar to show itself
    // in.
    const StatusBarProgress progress(window.statusBar());
    {
        // The block ends the task, which must remove its bar and bring back the message that stood
        // there before.
        ProgressTask task("Saving", 4);
        task.Step();
        EXPECT_EQ(ui::Find<QProgressBar>(window, "progress").value(), 1);
        ui::Screenshot(window, "status_bar_progress");
    }
    EXPECT_EQ(window.findChild<QProgressBar*>(), nullptr);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Ready");
    // Without a status bar there is nothing to set a range on, and the call answers false instead
    // of failing.
    EXPECT_FALSE(CProgressBar(nullptr, "Saving", 40, 4).SetRange(0, 2));
}

TEST_F(Controls, OuterTaskProgressShowsOnlyTheOutermostTaskOnItsOwnRange)
{
    QMainWindow window;
    ui::Open(window, {600, 60});
    {
        // The bar's range is the 4 given here, and it stays so although the tasks below count to 3
        // and to 10.
        OuterTaskProgress progress(window.statusBar(), 40, 4);
        const auto& bar = ui::Find<QProgressBar>(window, "progress");
        EXPECT_EQ(bar.maximum(), 4);
        {
            ProgressTask saving("Saving", 3);
            saving.Step();
            {
                // A task begun inside another is not shown: its position 9 would run past the
                // bar's 4, and the bar stays at the 1 of the outer task.
                ProgressTask within("Reading", 10);
                within.SetPosition(9);
            }
            EXPECT_EQ(bar.value(), 1);
            saving.Step();
            saving.Step();
        }
        EXPECT_EQ(bar.value(), 3);
        // The three steps of the outer task leave the bar at 3, and its owner adds the last one
        // itself to reach 4.
        progress.Bar().StepIt();
        EXPECT_EQ(bar.value(), 4);
    }
    EXPECT_EQ(window.findChild<QProgressBar*>(), nullptr);
    // The program's tasks are told to nobody again.
    ProgressTask after("Saving", 2);
    // The display and its bar are already destroyed here, so a task that still reported to them
    // would touch a dead object.
    after.Step();
}

TEST_F(Controls, PreviewFitsTheStretchedPicture)
{
    const QString path = OutputPath(Folder::Temporary, "tall.svg");
    WriteFileAtomically(path, "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='100'/>");
    CDisegnoCtl preview;
    preview.resize(320, 120);
    ASSERT_TRUE(preview.Load(path));
    // Drawn twice as wide, the 50 by 100 picture is a square. At 150 it would be higher than the
    // control's 120, so it is shrunk to 100 by 100 and centred: (320 - 100) / 2 = 110 and (120 -
    // 100) / 2 = 10.
    preview.SetScale(2, 150);
    EXPECT_EQ(preview.PictureRect(), QRectF(110, 10, 100, 100));
    // With 0 the picture keeps its own proportions, one to two, and at 50 it fits without being
    // shrunk.
    preview.SetScale(0, 50);
    EXPECT_EQ(preview.PictureRect().size(), QSizeF(25, 50));
}

TEST_F(Controls, EveryIconCanBeDrawn)
{
    QListWidget sheet;
    sheet.setViewMode(QListView::IconMode);
    sheet.setIconSize({36, 36});
    sheet.setGridSize({110, 64});
    // The files are listed from the folder of a known icon, so an icon added there is tested
    // without a change here.
    for (const QFileInfo& file : QFileInfo(IconFile("logo")).dir().entryInfoList({"*.svg"})) {
        EXPECT_TRUE(QSvgRenderer(file.filePath()).isValid()) << file.fileName();
        EXPECT_FALSE(Icon(file.baseName()).pixmap(16).isNull()) << file.fileName();
        // The sheet owns the item from its construction on and deletes it, so the pointer is not
        // kept.
        new QListWidgetItem(Icon(file.baseName()), file.baseName(), &sheet);
    }
    ui::Open(sheet, {1130, 520});
    ui::Screenshot(sheet, "icons");
}

TEST_F(Controls, TheSparePaneAndToolBarButtonsDrawTheStylesOwnIcons)
{
    // A separate instance to compare with, which the application's own style does not touch.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        // The direction is part of the question, since an icon may be mirrored from right to left;
        // one kept for the wrong direction would differ from Fusion's.
        option.direction = direction;
        for (const QStyle::StandardPixmap icon :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
              QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarCloseButton, QStyle::SP_DockWidgetCloseButton}) {
            const QImage drawn = QApplication::style()->standardIcon(icon, &option).pixmap(16).toImage();
            EXPECT_FALSE(drawn.isNull()) << icon;
            EXPECT_EQ(drawn, fusion->standardIcon(icon, &option).pixmap(16).toImage()) << icon << " " << direction;
            // Each pane asks for them again as its features change: one icon a direction, read once.
            EXPECT_EQ(QApplication::style()->standardIcon(icon, &option).cacheKey(),
                      QApplication::style()->standardIcon(icon, &option).cacheKey())
                << icon;
        }
    }
}

} // namespace
