/*
 * Clicks a layer switch and the plan switch and reads the effect in the shared drawing. The two
 * work differently: the first changes the visibility of a layer, while the second changes how many
 * graphics the drawing has.
 */
#include "production_flow.h"

#include "formats/cad/drawing.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/ui/production_drawing_view.h"
#include "production/panel/ui/production_panel_view.h"
#include "support/ui/driver.h"

#include <QCheckBox>

namespace {

class ProductionPanelSwitches : public ProductionFlowTest {
protected:
    CProduzioneDwgView& DrawingView() const { return ui::Find<CProduzioneDwgView>(Frame(), "productionDrawing"); }

    // A layer the drawing lacks counts as hidden, so callers need no check for null.
    static bool HasLayerVisible(const cad::Drawing& drawing, const QString& name)
    {
        const cad::Layer* layer = drawing.FindLayer(name);
        return layer && layer->visible;
    }
};

TEST_F(ProductionPanelSwitches, TheLayerSwitchesHideTheirLayersAndThePlanSwitchDrawsThePlan)
{
    EnterProduction();
    ProductionDrawing& drawing = ProductionDrawing::Instance();
    ASSERT_TRUE(drawing.IsStarted());
    ASSERT_NE(drawing.Current(), nullptr);
    const QString omegas = ProductionDrawing::ToggledLayerName(ProductionDrawing::kOmegaLayer);
    const bool shown = HasLayerVisible(*drawing.Current(), omegas);
    ui::Click(Frame(), "omegaLayer");
    // Compared with the state before the click, so the test holds whether the layer starts shown
    // or hidden.
    EXPECT_NE(HasLayerVisible(*drawing.Current(), omegas), shown);
    ui::Screenshot(Frame(), "production_panel_switches");

    // Counted after the layer click, so that the difference below comes from the plan switch
    // alone.
    const size_t withPlan = drawing.Current()->Graphics().size();
    ui::Click(Frame(), "showPlan"); // off: the elevation alone
    EXPECT_LT(drawing.Current()->Graphics().size(), withPlan);
}

} // namespace
