/*
 * Follows a choice made on the panel to the places that use it: the text printed in the title
 * block, the hints sent to other views and the 3-D dialog. The texts are gathered afresh from the
 * current drawing after a choice, since the block is drawn again. The recorder is made after
 * production is entered, so it holds what the choices sent and not what the entry sent.
 */
#include "production_flow.h"

#include "formats/cad/drawing.h"
#include "formats/cad/dxf_file.h"
#include "model/offer/document.h"
#include "production/drawing/production_drawing.h"
#include "production/panel/view_choices.h"
#include "support/ui/driver.h"

#include <QComboBox>

#include <map>

namespace {

/// Every text of the drawing, inside groups too.
void CollectTexts(const cad::Graphic& graphic, QStringList& texts)
{
    // Adds the graphic's own text first and then descends into its children, to any depth. Texts
    // of a title block drawn as a group would otherwise be missed.
    if (graphic.kind == cad::Kind::Text)
        texts << graphic.text;
    for (const auto& child : graphic.children)
        CollectTexts(*child, texts);
}

QStringList DrawingTexts()
{
    QStringList texts;
    for (const auto& graphic : ProductionDrawing::Instance().Current()->Graphics())
        CollectTexts(*graphic, texts);
    return texts;
}

/// The last value of each hint that carries one.
class HintRecorder : public DocumentView {
public:
    explicit HintRecorder(CZELDoc& document) : m_document(document) { m_document.AddView(*this); }
    ~HintRecorder() { m_document.RemoveView(*this); }
    void OnUpdate(const HintMessage& message) override
    {
        // Hints without a value are passed over, so the map has no entry for them.
        if (const ValueHint* value = message.As<ValueHint>())
            values[message.hint] = value->value;
    }
    // A later value replaces the earlier one. Reading with [] a hint that never came gives 0,
    // which differs from the values the tests expect.
    std::map<Hint, int> values;

private:
    CZELDoc& m_document;
};

using ProductionPanelTitle = ProductionFlowTest;

TEST_F(ProductionPanelTitle, TheTitleBlockPrintsTheScaleAndSheetChosenOnThePanel)
{
    EnterProduction();
    ASSERT_NE(ProductionDrawing::Instance().Current(), nullptr);
    // The settings' preset until the user chooses.
    EXPECT_EQ(panel::ChosenScale(Offer()), 20);
    const QStringList preset = DrawingTexts();
    EXPECT_TRUE(preset.contains("1:20")) << preset.join('|').toStdString();

    HintRecorder hints(*Offer().Document());
    ui::Choose(Frame(), "titleScale", 50);
    ui::Choose(Frame(), "sheetFormat", 1);
    const QStringList texts = DrawingTexts();
    EXPECT_TRUE(texts.contains("1:50")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("A1"));
    // Its label is in the offer's print language.
    EXPECT_TRUE(texts.contains("Formato"));
    // Writes the drawing with the new choices to the artifact folder and checks that the export
    // succeeds.
    EXPECT_TRUE(cad::WriteDxf(*ProductionDrawing::Instance().Current(), ArtifactPath("production_title_block.dxf")));
    EXPECT_EQ(hints.values[Hint::TitleScaleChosen], 50);
    EXPECT_EQ(hints.values[Hint::SheetFormatChosen], 1);

    // Another view may ask the panel for a scale; one it does not offer changes nothing.
    Offer().SendHint({Hint::ChooseTitleScale, ValueHint{20}});
    EXPECT_EQ(ui::TextOf(Frame(), "titleScale"), "Scale 1:20");
    Offer().SendHint({Hint::ChooseTitleScale, ValueHint{7}});
    // Still 20 from the accepted request: the refused 7 neither replaced it nor put back the 50
    // chosen earlier.
    EXPECT_EQ(panel::ChoicesOf(Offer()).titleScale, 20);
}

TEST_F(ProductionPanelTitle, TheThreeDDialogStartsFromTheEngineChosenOnThePanel)
{
    EnterProduction();
    HintRecorder hints(*Offer().Document());
    ui::Choose(Frame(), "solidEngine", "Creo");
    EXPECT_EQ(hints.values[Hint::SolidEngineChosen], 1);

    QString engine;
    {
        // The engine's text is read while the dialog is open and copied into a string that
        // outlives it.
        const ui::WhenDialogOpens dialog("model3dDialog",
                                         [&](QWidget& shown) { engine = ui::TextOf(shown, "engine"); });
        ui::Click(Frame(), "create3dModel");
    }
    EXPECT_EQ(engine, "Creo");
}

} // namespace
