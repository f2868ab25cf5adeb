#include "drawing_fixture.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "production/drawing/structure_drawing.h"
#include "support/sample_offers.h"

namespace {

using namespace cad;

/// The lengths of the horizontal dimensions of a drawing, mm.
std::vector<double> HorizontalLengths(const Drawing& drawing)
{
    std::vector<double> lengths;
    for (const auto& graphic : drawing.Graphics())
        if (graphic->kind == Kind::Dimension && graphic->dimension == DimensionKind::Horizontal)
            lengths.push_back(graphic->vertices[dimension_point::Second].x -
                              graphic->vertices[dimension_point::First].x);
    return lengths;
}

class StructurePanelsTest : public DrawingTest {};

// The chain above each frame of the side elevation measures the wall's panels between its profiles: every panel
// but the last of the wall, whose far edge is the frame and not a profile, is one of its gaps.
TEST_F(StructurePanelsTest, TheChainsAboveTheFramesMeasureTheCasingsPanelsOfTheSideWall)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    drawing.Current()->Clear();
    drawing::DrawUnitDrawing(drawing, unit.offer);
    const std::vector<double> lengths = HorizontalLengths(*drawing.Current());
    const auto measured = [&](double length) {
        // The chain runs between whole millimetres.
        return std::ranges::any_of(lengths, [&](double each) { return std::abs(each - length) <= 1; });
    };

    int checked = 0;
    for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli) {
        const std::vector<svilPann>& panels = module.pareti[wall::SideB].pannelli;
        for (std::size_t index = 0; index + 1 < panels.size(); ++index, ++checked)
            EXPECT_TRUE(measured(panels[index].lucex))
                << "module of " << module.lunghezza << " mm, panel " << index << " of " << panels[index].lucex;
    }
    EXPECT_GT(checked, 5) << "the reference unit's side walls are divided";
}

} // namespace
