/*
 * Follows the panel's check boxes into the switches kept for the offer, the layers of the drawing
 * and the hint sent to other views. Production is left and entered again to tell the switches that
 * stay with the offer from those that start afresh. A small document view listens while the
 * estimate's dimensions are switched, so the value sent can be compared too.
 */
#include "production_flow.h"

#include "formats/cad/drawing.h"
#include "model/offer/document.h"
#include "production/drawing/production_drawing.h"
#include "production/panel/production_switches.h"
#include "support/ui/driver.h"

#include <QCheckBox>

namespace {

using ProductionPanelOptions = ProductionFlowTest;

// Gives a const box, for reading its state; the tests change boxes with ui::Click, as a user
// would.
const QCheckBox& Box(QWidget& frame, const char* name)
{
    return ui::Find<QCheckBox>(frame, name);
}

/// Remembers the value of the estimate's dimensions hint.
class EstimateHint : public DocumentView {
public:
    // Registers itself for its own lifetime, so the document must outlive it. The destructor takes
    // it off the list, since the document would otherwise keep a view that no longer exists.
    explicit EstimateHint(CZELDoc& document) : m_document(document) { m_document.AddView(*this); }
    ~EstimateHint() { m_document.RemoveView(*this); }
    void OnUpdate(const HintMessage& message) override
    {
        // The payload is tested as well as the hint, because a hint can be sent without a value.
        if (message.hint == Hint::EstimateDimensionsSwitched && message.As<ValueHint>())
            value = message.As<ValueHint>()->value;
    }
    // Stays -1 until the hint arrives, which no expected value equals.
    int value = -1;

private:
    CZELDoc& m_document;
};

TEST_F(ProductionPanelOptions, TheOffersSwitchesFollowTheBoxesAndLeavingPutsThemBack)
{
    EnterProduction();
    const panel::ProductionSwitches& switches = panel::SwitchesOf(Offer());
    // A unit without a technical compartment cannot show it alone.
    EXPECT_FALSE(Box(Frame(), "compartmentOnly").isEnabled());
    EXPECT_TRUE(Box(Frame(), "panelSizeCheck").isChecked());

    ui::Click(Frame(), "hideRoofFloorDivisions");
    ui::Click(Frame(), "panelSizeCheck");
    ui::Click(Frame(), "drawSheetMetal");
    EXPECT_TRUE(switches.hideRoofFloorDivisions);
    EXPECT_FALSE(switches.panelSizeCheck);
    EXPECT_TRUE(switches.drawSheetMetal);

    // The standard lengths check the panels again.
    ui::Click(Frame(), "standardLengths");
    EXPECT_TRUE(switches.panelSizeCheck);
    EXPECT_TRUE(Box(Frame(), "panelSizeCheck").isChecked());

    // Switched off once more, so that finding it on after the return shows a reset and not the
    // effect of the standard lengths.
    ui::Click(Frame(), "panelSizeCheck");
    ui::Click(Frame(), "estimateDimensions");
    ui::Trigger(Frame(), "switchProduction");
    ui::Trigger(Frame(), "switchProduction");
    // The casing's options stay with the offer; the drawing's switch and the size check start again.
    EXPECT_TRUE(Box(Frame(), "hideRoofFloorDivisions").isChecked());
    EXPECT_TRUE(Box(Frame(), "drawSheetMetal").isChecked());
    EXPECT_TRUE(Box(Frame(), "panelSizeCheck").isChecked());
    EXPECT_FALSE(Box(Frame(), "estimateDimensions").isChecked());
    EXPECT_TRUE(Box(Frame(), "panelDimensionLayer").isEnabled());
}

TEST_F(ProductionPanelOptions, TheEstimatesDimensionsHideThePanelsAndHoldTheirLayers)
{
    EnterProduction();
    cad::Drawing& drawing = *ProductionDrawing::Instance().Current();
    cad::Layer* panels = drawing.FindLayer("QUOTEPANNELLI");
    ASSERT_NE(panels, nullptr);
    ASSERT_TRUE(panels->visible);

    EstimateHint hint(*Offer().Document());
    ui::Click(Frame(), "estimateDimensions");
    EXPECT_TRUE(panel::SwitchesOf(Offer()).estimateDimensions);
    EXPECT_FALSE(panels->visible);
    // While the estimate's dimensions are on, both layer boxes are ticked but locked, even though
    // the panels' layer itself is hidden.
    for (const char* layer : {"panelDimensionLayer", "dimensionLayer"}) {
        EXPECT_TRUE(Box(Frame(), layer).isChecked()) << layer;
        EXPECT_FALSE(Box(Frame(), layer).isEnabled()) << layer;
    }
    // Face B shown, with the plan and the title block.
    EXPECT_EQ(hint.value, panel::ViewFlagsValue(1, true, true, false));
    // Repeats the check with the packed number written out, 1001 * 65536 + 1 = 65601537, so a
    // change in how ViewFlagsValue packs its arguments is noticed.
    EXPECT_EQ(hint.value, (1001 << 16) | 1);

    ui::Click(Frame(), "estimateDimensions");
    EXPECT_FALSE(Box(Frame(), "panelDimensionLayer").isChecked());
    EXPECT_TRUE(Box(Frame(), "panelDimensionLayer").isEnabled());
}

} // namespace
