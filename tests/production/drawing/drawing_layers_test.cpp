/*
 * Switches layers of a production drawing on and off and checks what is drawn again as a result. A
 * toggle inverts the layer's visibility and redraws the elevation, while its mode decides whether
 * the plan and the title table come back too. The tests read this from the graphics: corner blocks
 * stand for the views, leaders for the section numbers and groups holding text for the title
 * table. The casing has to be built before the first Redraw.
 */
#include "drawing_fixture.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "support/outside_dxf_reader.h"
#include "support/test_unit.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace cad;

class DrawingLayers : public DrawingTest {
protected:
    /// The lowest corner block of the drawing: the plan's, when it is drawn.
    double LowestCorner() const
    {
        // Starts above any real coordinate, so a drawing without corner blocks returns 1e12 and
        // not a plausible height.
        double lowest = 1e12;
        for (const Graphic* graphic : OfKind(Kind::BlockReference))
            if (graphic->block.startsWith("ANG"))
                lowest = std::min(lowest, graphic->vertices.front().y);
        return lowest;
    }
    int Count(const QString& prefix) const
    {
        return static_cast<int>(std::ranges::count_if(
            OfKind(Kind::BlockReference), [&](const Graphic* graphic) { return graphic->block.startsWith(prefix); }));
    }
    /// The highest point of the section numbers' leaders.
    double HighestNumber() const
    {
        double highest = -1e12;
        // Other leaders may be drawn as well; the layer picks out those of the section numbers.
        for (const Graphic* leader : OfKind(Kind::Leader))
            if (leader->layer == "SEZIONI")
                for (const Vertex& vertex : leader->vertices)
                    highest = std::max(highest, vertex.y);
        return highest;
    }
    /// The casing's modules, as pricing makes them.
    static void BuildCasing(TestUnit& unit)
    {
        unit.editor.RicomponiModuli();
        unit.offer.CalcolaPeso(true);
        // A fatal assertion needs a function that returns void, and it leaves just this helper,
        // not the calling test.
        ASSERT_FALSE(unit.offer.Casing().m_moduli.empty());
    }
    /// The title table is a group of texts.
    int TitleTables() const
    {
        // Groups without a text among their direct children are not counted.
        return static_cast<int>(std::ranges::count_if(OfKind(Kind::Group), [](const Graphic* group) {
            return std::ranges::any_of(group->children, [](const auto& child) { return child->kind == Kind::Text; });
        }));
    }
    // The layer must exist in the current drawing, as the result of the search is used unchecked.
    bool Shown(const QString& layer) const { return drawing.Current()->FindLayer(layer)->visible; }
};

TEST_F(DrawingLayers, EachCodeNamesItsLayer)
{
    EXPECT_EQ(ProductionDrawing::ToggledLayerName(ProductionDrawing::kOmegaLayer), "OMEGA");
    EXPECT_EQ(ProductionDrawing::ToggledLayerName(ProductionDrawing::kPanelDimensions), "QUOTEPANNELLI");
    EXPECT_EQ(ProductionDrawing::ToggledLayerName(ProductionDrawing::kProductionDimensions), "QUOTEESECUTIVO");
    EXPECT_EQ(ProductionDrawing::ToggledLayerName(ProductionDrawing::kOmegaProfiles), "PROFILIOMEGA");
}

TEST_F(DrawingLayers, HidingThePanelDimensionsMovesThePlanAndTheNumbersAndTheFileKeepsTheLayerOff)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Fan, SectionType::Silencer});
    BuildCasing(unit);
    drawing.Redraw(unit.offer);
    ASSERT_TRUE(Shown("QUOTEPANNELLI"));
    // Both heights are measured before the toggle, for comparison. The plan lies below the
    // elevation, so coming closer raises its lowest corner, while the numbers above the unit come
    // down.
    const double plan = LowestCorner(), numbers = HighestNumber();

    // The mode has to include the plan, or the lowest corner found afterwards would be the
    // elevation's.
    drawing.ToggleLayer(unit.offer, ProductionDrawing::kPanelDimensions, ProductionDrawing::kWithPlanAndTitle);
    EXPECT_FALSE(Shown("QUOTEPANNELLI"));
    // Without the panels' dimensions between them the plan comes 200 closer, and the numbers above the unit 100 lower.
    EXPECT_DOUBLE_EQ(LowestCorner(), plan + 200);
    EXPECT_DOUBLE_EQ(HighestNumber(), numbers - 100);

    QTemporaryDir folder;
    const QString path = folder.filePath("hidden.dxf");
    ASSERT_TRUE(WriteDxf(*drawing.Current(), path));
    // An independent reader shows that the hidden state is in the file itself and not just in the
    // program's memory.
    const QJsonObject read = ReadWithOutsideReader(path);
    for (const auto& layer : read["layers"].toArray())
        EXPECT_EQ(layer.toObject()["on"].toBool(), layer.toObject()["name"].toString() != "QUOTEPANNELLI")
            << layer.toObject()["name"].toString().toStdString();

    // The same call again inverts the layer back, and the plan must return to exactly its first
    // height.
    drawing.ToggleLayer(unit.offer, ProductionDrawing::kPanelDimensions, ProductionDrawing::kWithPlanAndTitle);
    EXPECT_TRUE(Shown("QUOTEPANNELLI"));
    EXPECT_DOUBLE_EQ(LowestCorner(), plan);
}

TEST_F(DrawingLayers, TheModeSaysWhetherThePlanAndTheTitleTableAreDrawnAgain)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Fan, SectionType::Silencer});
    BuildCasing(unit);
    drawing.Redraw(unit.offer);
    // Taken from a full Redraw, so it covers the elevation and the plan together.
    const int corners = Count("ANG");
    ASSERT_GT(corners, 0);
    ASSERT_EQ(TitleTables(), 1);

    struct Case {
        int mode;
        bool plan;
        bool title;
    };
    // All four modes run on the same drawing, so each pass also shows that the views left by the
    // one before are cleared: after a pass with the plan, the count must drop back to half.
    for (const Case& entry :
         {Case{ProductionDrawing::kElevationOnly, false, false}, Case{ProductionDrawing::kWithPlan, true, false},
          Case{ProductionDrawing::kWithTitle, false, true}, Case{ProductionDrawing::kWithPlanAndTitle, true, true}}) {
        SCOPED_TRACE(entry.mode);
        drawing.ToggleLayer(unit.offer, ProductionDrawing::kOmegaProfiles, entry.mode);
        // The elevation and the plan have a frame each for every module.
        EXPECT_EQ(Count("ANG"), entry.plan ? corners : corners / 2);
        EXPECT_EQ(TitleTables(), entry.title ? 1 : 0);
    }
    // The passes leave the layer hidden, shown, hidden and shown, so an even number of them ends
    // where it began.
    EXPECT_TRUE(Shown("PROFILIOMEGA")); // four times inverted
}

} // namespace
