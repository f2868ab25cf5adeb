/*
 * Draws vertical dimensions, aligned dimensions and leaders into a started drawing and reads back
 * the vertices, layer and properties of the graphic that each call returns. The tests hold the
 * stored value apart from the text that is shown, because the functions treat the two differently.
 */
#include "drawing_fixture.h"
#include "production/drawing/dimension_lines.h"

namespace {

using namespace cad;

class DimensionLines : public DrawingTest {};

TEST_F(DimensionLines, VerticalAndAlignedDimensionsKeepTheirValueAsTheyShowIt)
{
    // Set before anything is drawn, because it is added to the heights: y 0 lands at 100, and the
    // middle of 0 and 1000 at 500 + 100 = 600.
    drawing.rowOffset = 100;
    EXPECT_EQ(drawing::AddVerticalDimension(drawing, 0, 50, 0, 50, 2, -1), nullptr) << "no height to measure";

    Graphic* vertical = drawing::AddVerticalDimension(drawing, 10, 0, 10, 1000, 2, 1234.4);
    ASSERT_TRUE(vertical);
    ASSERT_EQ(vertical->vertices.size(), 6u);
    EXPECT_DOUBLE_EQ(vertical->vertices[1].y, 100); // y1 + offset
    EXPECT_DOUBLE_EQ(vertical->vertices[3].x, 14);  // side 2: 2 mm right of the points
    EXPECT_DOUBLE_EQ(vertical->vertices[4].y, 600);
    EXPECT_EQ(vertical->Property("$DIMVALUE"), 1234.4) << "unrounded";
    EXPECT_EQ(vertical->Property("Info").toString(), "1234");
    EXPECT_DOUBLE_EQ(drawing::AddVerticalDimension(drawing, 10, 0, 10, 1000, 1, -1)->vertices[3].x, 10);
    // A value of 0 still gives a dimension, but one without a stored value.
    EXPECT_FALSE(drawing::AddVerticalDimension(drawing, 10, 0, 10, 1000, 1, 0)->Property("$DIMVALUE").isValid());

    Graphic* aligned = drawing::AddAlignedDimension(drawing, 0, 0, 0, 0, 1234.4, "SEZIONI");
    ASSERT_TRUE(aligned) << "made even between equal points";
    EXPECT_EQ(aligned->layer, "SEZIONI");
    EXPECT_DOUBLE_EQ(aligned->vertices[3].y, 210);
    EXPECT_DOUBLE_EQ(aligned->vertices[3].z, 1.0);
    // Unlike the vertical dimension, this one stores the rounded value as well: 1234.4 becomes
    // 1234.0.
    EXPECT_EQ(aligned->Property("$DIMVALUE"), 1234.0);
    EXPECT_EQ(aligned->Property("Info").toString(), "1234");
}

TEST_F(DimensionLines, ALeadersArrowModeDecidesItsSettingsAndAnUnknownLayerIsToldOnce)
{
    struct Case {
        int mode;
        short box;
        bool closedArrow;
    };
    // Mode 0 has the box alone, mode 1 the box and an arrow block, mode 2 neither; $DIMTIX is 1
    // just where no arrow block is set.
    for (const Case& c : {Case{0, 1, false}, Case{1, 1, true}, Case{2, 0, false}}) {
        Graphic* leader = drawing::AddLeader(drawing, 0, 0, 2, 300, "7", 30, c.mode, "SEZIONI");
        ASSERT_TRUE(leader);
        EXPECT_EQ(leader->layer, "SEZIONI");
        EXPECT_EQ(leader->Property("$DIMTBST"), c.box) << c.mode;
        EXPECT_EQ(leader->Property("$DIMBLK1").isValid(), c.closedArrow) << c.mode;
        EXPECT_EQ(leader->Property("$DIMTIX"), short(c.closedArrow ? 0 : 1)) << c.mode;
        EXPECT_EQ(leader->Property("$DIMASZ"), 30.0);
        EXPECT_EQ(leader->Property("Info").toString(), "7");
    }

    // The message must be announced before the call that raises it.
    messages.Expect("Problema con layer NESSUNO");
    Graphic* astray = drawing::AddLeader(drawing, 0, 0, 2, 300, "8", 30, 1, "NESSUNO");
    ASSERT_TRUE(astray) << "drawn all the same";
    EXPECT_NE(astray->layer, "NESSUNO");
    EXPECT_EQ(astray->Property("PenColor"), int(kByLayer));
    EXPECT_EQ(astray->vertices.size(), 6u);
    EXPECT_EQ(astray->Property("$DIMVALUE").toString(), "8");
}

} // namespace
