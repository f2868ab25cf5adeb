/*
 * Works the production panel's controls by object name in the real window and compares what they
 * leave behind: the graphics of the shared production drawing, the choices kept with the offer,
 * and the rows of the structure cost report. A test first enters production, because the drawing
 * it reads exists from then on. The switchProduction command toggles the production views, so it
 * is triggered in pairs to leave and come back. Counts of graphics are compared with one another,
 * not with fixed numbers, so the tests do not depend on how many pieces the unit has.
 */
#include "production_flow.h"

#include "core/config.h"
#include "formats/cad/drawing.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_drawing.h"
#include "production/panel/structure_cost_report.h"
#include "production/panel/ui/production_panel_view.h"
#include "production/panel/view_choices.h"
#include "support/ui/driver.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

/// The panel's switches, selectors and omega grid as a user works them in the real unit's drawing.
class ProductionPanelChoices : public ProductionFlowTest {
protected:
    // Enters production and stops at once if no drawing was made. It returns void because a fatal
    // assertion leaves the function with a bare return. Pass started as true after StartAsUser,
    // when settings had to be written before entering.
    void EnterDrawing(bool started = false, const char* language = kEnglish)
    {
        EnterProduction(started, language);
        ASSERT_NE(ProductionDrawing::Instance().Current(), nullptr);
    }

    // Counts the top-level graphics alone: a group counts as one, whatever it holds. Current() is
    // dereferenced unchecked, so call this after EnterDrawing.
    static size_t GraphicCount() { return ProductionDrawing::Instance().Current()->Graphics().size(); }
};

TEST_F(ProductionPanelChoices, ThePlanAndTitleSwitchesHoldWhenTheDrawingIsBuiltAgain)
{
    EnterDrawing();
    const size_t whole = GraphicCount();
    ui::Click(Frame(), "showPlan");
    const size_t withoutPlan = GraphicCount();
    // The drop must be strict and fatal: if the click removed nothing, the equality after the
    // redraw would hold without proving anything.
    ASSERT_LT(withoutPlan, whole);
    ui::Trigger(Frame(), "redrawDrawing");
    EXPECT_EQ(GraphicCount(), withoutPlan) << "a rebuild brought the plan back";

    ui::Click(Frame(), "showTitle");
    const size_t bare = GraphicCount();
    ASSERT_LT(bare, withoutPlan);
    // An edit of the omega grid draws again through the document's hint.
    Offer().SendHint({Hint::RedrawProduction});
    EXPECT_EQ(GraphicCount(), bare) << "a rebuild brought the title block back";
    ui::Screenshot(Frame(), "production_panel_elevation_only");

    // Leaving the production views gives the next drawing, printed or shown, its plan and title block again.
    ui::Trigger(Frame(), "switchProduction");
    EXPECT_TRUE(ProductionDrawing::Instance().shown.plan);
    EXPECT_TRUE(ProductionDrawing::Instance().shown.titleBlock);
    ui::Trigger(Frame(), "switchProduction");
    EXPECT_TRUE(ui::Find<QCheckBox>(Frame(), "showPlan").isChecked());
    // The full count returns, so both switches were reset and the drawing was built with them on.
    EXPECT_EQ(GraphicCount(), whole);
}

TEST_F(ProductionPanelChoices, TheScaleFormatAndEngineSelectorsKeepTheOffersChoice)
{
    // The settings are written between the start and the entry, since the boxes are expected to
    // open on them: 25 gives "Scale 1:25" and 2 gives "Sheet A2".
    StartAsUser();
    SetConfigValue("SCALACARTIGLIO", 25);
    SetConfigValue("FORMATOCARTIGLIO", 2);
    EnterDrawing(true);
    const auto& scale = ui::Find<QComboBox>(Frame(), "titleScale");
    const auto& format = ui::Find<QComboBox>(Frame(), "sheetFormat");
    ASSERT_TRUE(scale.isVisible());
    EXPECT_EQ(scale.currentText(), "Scale 1:25");
    EXPECT_EQ(format.currentText(), "Sheet A2");
    EXPECT_EQ(ui::Find<QComboBox>(Frame(), "solidEngine").count(), 4);

    // The numbers are the values the offer stores, not the positions in the list: 50 comes back as
    // titleScale 50 and is shown as "Scale 1:50".
    ui::Choose(Frame(), "titleScale", 50);
    ui::Choose(Frame(), "sheetFormat", 1);
    ui::Choose(Frame(), "solidEngine", "Solidworks");
    const panel::ViewChoices& choices = panel::ChoicesOf(Offer());
    EXPECT_EQ(choices.titleScale, 50);
    EXPECT_EQ(choices.sheetFormat, 1);
    EXPECT_EQ(choices.solidEngine, 2);

    // They belong to the offer, and the panel shows them again next time.
    ui::Trigger(Frame(), "switchProduction");
    ui::Trigger(Frame(), "switchProduction");
    // These are the references taken before leaving, so the combo boxes must outlive a switch out
    // of production and back.
    EXPECT_EQ(scale.currentText(), "Scale 1:50");
    EXPECT_EQ(format.currentText(), "Sheet A1");
    EXPECT_EQ(ui::TextOf(Frame(), "solidEngine"), "Solidworks");
}

TEST_F(ProductionPanelChoices, ARowOfTheOmegaGridSelectsItsProfileInTheUnitsDrawing)
{
    EnterDrawing();
    auto& grid = ui::Find<QTableWidget>(Frame(), "omegaGrid");
    cad::Drawing& drawing = *ProductionDrawing::Instance().Current();
    // Each face in turn: the unit's drawing shows the profiles of some faces, and the row finds every one it drew.
    int rowsFound = 0;

    for (int face = 0; face < 6; ++face) {
        // The face is chosen by its text, looked up from its index, so the loop does not depend on
        // the wording of the list.
        ui::Choose(Frame(), "faceSelector", ui::Find<QComboBox>(Frame(), "faceSelector").itemText(face));
        for (int row = 0; row < grid.rowCount(); ++row) {
            ui::ClickRow(Frame(), "omegaGrid", row, CProduzioneInfoView::OmegaX);
            // An empty selection is no failure here, because a listed profile may not be drawn.
            // The count below keeps the test from passing when no row selects anything.
            if (drawing.Selection().empty())
                continue;
            ++rowsFound;
            for (const cad::Graphic* graphic : drawing.Selection()) {
                // The tag holds three fields parted by semicolons, the second being the face: a
                // tag such as "0;3;1" belongs to face 3. The size is asserted before tag[1] is
                // read, since an index past the end is invalid.
                const QStringList tag = graphic->Property(drawing::kOmegaRowProperty).toString().split(';');
                ASSERT_EQ(tag.size(), 3);
                EXPECT_EQ(tag[1].toInt(), face);
            }
        }
    }
    EXPECT_GT(rowsFound, 2);
}

TEST_F(ProductionPanelChoices, TheStructureCostsCommandPreviewsTheBreakdownOfTheUnitsStructure)
{
    EnterDrawing();
    const PagedDocument report = panel::StructureCostReport(Offer());
    ASSERT_FALSE(report.pages.empty());
    QStringList texts;
    // Rows and columns of this grid count from 1, so both loops include their upper bound.
    for (int row = 1; row <= report.grid.RowCount(); ++row)
        for (int column = 1; column <= GridDocument::kColumns; ++column)
            if (const QString text = report.grid.Text(row, column); !text.isEmpty())
                texts << text;
    EXPECT_TRUE(texts.contains("Structure cost breakdown"));
    EXPECT_TRUE(texts.contains("Profiles in detail"));
    // The frame's profiles and the panels both have their rows, with amounts.
    EXPECT_TRUE(
        std::ranges::any_of(texts, [](const QString& text) { return text.startsWith("Total cost of profiles"); }));
    EXPECT_TRUE(std::ranges::any_of(texts, [](const QString& text) { return text.contains(" m²"); }));

    bool shown = false;
    {
        // The watcher has to exist before the click that opens the dialog. The flag lives outside
        // the block, because the callback sets it by reference and it is read after the watcher is
        // gone.
        const ui::WhenDialogOpens preview("printPreview", [&](QWidget& dialog) {
            shown = true;
            ui::Screenshot(dialog, "structure_cost_preview");
        });
        ui::Click(Frame(), "structureCosts");
    }
    EXPECT_TRUE(shown);
}

TEST_F(ProductionPanelChoices, ThePanelAndThePaneInEachLanguage)
{
    // Production is entered once per language within one test, so the second pass starts from the
    // state the first one left.
    for (const char* language : {kItalian, kEnglish}) {
        EnterDrawing(false, language);
        for (const char* name :
             {"titleScale", "sheetFormat", "solidEngine", "create3dModel", "structureCosts", "generateXml"})
            EXPECT_FALSE(ui::TextOf(Frame(), name).trimmed().isEmpty()) << name << " in " << language;
        ui::Screenshot(Frame(), QString("production_panel_%1").arg(language));

        // The cell filter's rail shows its ready-made detail.
        ui::Find<QTabWidget>(Frame(), "sheetMetalTabs").setCurrentIndex(0);
        auto& parts = ui::Find<QTreeWidget>(Frame(), "partsTree");
        // The recursive flag is needed to reach items below the top level of the tree. The list is
        // checked before front(), which must not be called on an empty list.
        const QList<QTreeWidgetItem*> rails = parts.findItems("GUIDA", Qt::MatchContains | Qt::MatchRecursive);
        ASSERT_FALSE(rails.isEmpty());
        parts.setCurrentItem(rails.front());
        // The current drawing is fetched after the item is selected, so the search looks at
        // whatever drawing that selection made current.
        const cad::Drawing& drawing = *ProductionDrawing::Instance().Current();
        EXPECT_TRUE(std::ranges::any_of(drawing.Graphics(),
                                        [](const auto& graphic) { return graphic->block == "GUIDAFILTRI"; }));
        ui::Screenshot(Frame(), QString("sheet_metal_detail_%1").arg(language));
    }
}

} // namespace
