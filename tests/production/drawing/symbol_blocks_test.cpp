/*
 * Checks how a symbol drawing becomes blocks and where its insertions land. The tests write small
 * library files, import or insert them through the fixture's drawing, and read the resulting
 * blocks, references and extents back. Most share one symbol of known size, so the expected
 * numbers follow from its outline: 400 wide, 200 high, 230 with its feet. The last test imports
 * arcs from a library block instead and checks their start angles.
 */
#include "drawing_fixture.h"
#include "production/drawing/symbol_blocks.h"

#include <cmath>

namespace {

using namespace cad;
using namespace drawing;

class SymbolBlocks : public DrawingTest {
protected:
    /// A symbol file "TSYM": a body 400 x 200 on "Struttura" standing on feet 30 high on "PIEDINI".
    static void WriteSymbol(const QString& name = "TSYM", bool feetOnly = false)
    {
        // With its feet the symbol spans y from -30 to 200, so its middle is (200, 85); without
        // them it spans 0 to 200. The expected bases, heights and offsets below rest on these
        // numbers and change with them.
        Drawing symbol;
        symbol.AddLayer("Struttura");
        symbol.AddLayer(kBaseLayer);
        if (!feetOnly)
            symbol.AddRectangle(0, 0, 400, 200).layer = "Struttura";
        symbol.AddRectangle(0, -30, 60, 0).layer = kBaseLayer;
        symbol.AddRectangle(340, -30, 400, 0).layer = kBaseLayer;
        WriteLibrary(symbol, name + ".dxf");
    }
    // Call it right after an insertion: it takes the newest graphic, and an empty drawing would
    // give index -1.
    Graphic* Last() const { return drawing.Current()->Item(drawing.Current()->Count() - 1); }
    Extents PlacedLast() const { return drawing.Current()->ExtentsOf(*Last()); }
};

TEST_F(SymbolBlocks, ASymbolFileGivesTheWholeSymbolAndOneWithoutItsBaseOnce)
{
    WriteSymbol();
    const QString path = ProductionDrawing::LibraryPath("TSYM.dxf");
    // Asking for the bare block creates the whole one too, as the lookup of "TSYM" below shows.
    Block* bare = ImportDwgBlocks(drawing, path, "TSYM", true);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->name, "TSYMNOBAS");
    // The body alone: both feet lie on the base layer and are left out.
    EXPECT_EQ(bare->graphics.size(), 1u);
    const Block* whole = drawing.Current()->FindBlock("TSYM");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->graphics.size(), 3u);
    // The whole symbol is based at its middle, the bare one at its first corner, the upper right.
    EXPECT_DOUBLE_EQ(whole->baseX, 200);
    EXPECT_DOUBLE_EQ(whole->baseY, 85);
    EXPECT_DOUBLE_EQ(bare->baseX, 400);
    EXPECT_DOUBLE_EQ(bare->baseY, 200);

    // A second request finds the block, even with the file gone, and the bare one is there without the whole.
    const std::size_t blocks = drawing.Current()->Blocks().size();
    // With the file gone, only the blocks already in the drawing can answer the requests below.
    QFile::remove(path);
    EXPECT_EQ(ImportDwgBlocks(drawing, path, "TSYM", false), whole);
    drawing.Current()->RemoveBlock("TSYM");
    EXPECT_EQ(ImportDwgBlocks(drawing, path, "TSYM", true), bare);
    // One fewer, for the block just removed: the bare request must not bring the whole one back.
    EXPECT_EQ(drawing.Current()->Blocks().size(), blocks - 1);
}

TEST_F(SymbolBlocks, ASymbolOfFeetOnlyHasAnEmptyBlockWithoutBase)
{
    WriteSymbol("TFEET", true);
    // A symbol with nothing above its base still yields a block, not null, so the caller needs no
    // special case.
    Block* bare = ImportDwgBlocks(drawing, ProductionDrawing::LibraryPath("TFEET.dxf"), "TFEET", true);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->graphics.empty());
}

TEST_F(SymbolBlocks, MeasuringInsertsNothingAndGivesTheCornersUpperRightFirst)
{
    WriteSymbol();
    const int count = drawing.Current()->Count();
    // Measured in the symbol's own coordinates: the top stays at 200 and is not brought to the
    // insertion point.
    const SymbolExtent whole = InsertCadBlock(drawing, {.name = "TSYM", .insert = false});
    EXPECT_EQ(drawing.Current()->Count(), count);
    EXPECT_DOUBLE_EQ(whole.firstX, 400);
    EXPECT_DOUBLE_EQ(whole.secondX, 0);
    EXPECT_DOUBLE_EQ(whole.firstY, 200);
    EXPECT_DOUBLE_EQ(whole.secondY, -30);
    EXPECT_DOUBLE_EQ(InsertCadBlock(drawing, {.name = "TSYM", .insert = false, .noBase = true}).Height(), 200);
    messages.Expect("Impossibile oimportare DWG"); // there is no such file
    const SymbolExtent none = InsertCadBlock(drawing, {.name = "TNONE"});
    EXPECT_EQ(none.firstX, 0);
    EXPECT_EQ(none.secondY, 0);
}

// The expected left and top are edges of the drawn result, whatever the signs of the scales.
struct InsertionCase {
    const char* what;
    SymbolInsertion symbol;
    double left, top, scaleX, scaleY;
};

TEST_F(SymbolBlocks, AnInsertedSymbolHasItsLeftEdgeAndTopOnThePointHoweverItIsTurned)
{
    WriteSymbol();
    // The scale stretches x only, so that symbol runs from 1000 to 1800 at its usual height. The
    // one placed before x starts 2400 to the left of it, more than its own width of 400.
    const InsertionCase cases[] = {
        {"plain", {.name = "TSYM", .x = 1000, .y = 500}, 1000, 500, 1, 1},
        {"mirrored", {.name = "TSYM", .x = 1000, .y = 500, .mirrorX = true}, 1000, 500, -1, 1},
        {"upside down", {.name = "TSYM", .x = 1000, .y = 500, .yRef = -1}, 1000, 500, 1, -1},
        {"scaled along x", {.name = "TSYM", .x = 1000, .y = 500, .scale = 2}, 1000, 500, 2, 1},
        {"before x", {.name = "TSYM", .x = 1000, .y = 500, .placeBeforeX = true}, -1400, 500, 1, 1},
    };
    for (const InsertionCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        const SymbolExtent extent = InsertCadBlock(drawing, entry.symbol);
        const Graphic* reference = Last();
        ASSERT_EQ(reference->kind, Kind::BlockReference);
        EXPECT_EQ(reference->block, "TSYM");
        EXPECT_DOUBLE_EQ(reference->scaleX, entry.scaleX);
        EXPECT_DOUBLE_EQ(reference->scaleY, entry.scaleY);
        const Extents placed = PlacedLast();
        EXPECT_NEAR(placed.left, entry.left, 1e-9);
        EXPECT_NEAR(placed.top, entry.top, 1e-9);
        // The second x is the left edge and the first the right, even when mirrored.
        EXPECT_NEAR(extent.secondX, placed.left, 1e-9);
        EXPECT_NEAR(extent.firstX, placed.right, 1e-9);
    }
    InsertCadBlock(drawing, {.name = "TSYM", .x = 0, .y = 500, .noBase = true});
    EXPECT_EQ(Last()->block, "TSYMNOBAS");
    // 500 less the body's 200; with the feet it would be 270.
    EXPECT_DOUBLE_EQ(PlacedLast().bottom, 300);
}

TEST_F(SymbolBlocks, InTheSecondViewASymbolHangsFromItsLine)
{
    WriteSymbol();
    // Where it is inserted, the whole symbol's bottom lies 115 below the point (its base at its middle, 85 up). At
    // -33 it stays; at -20 it moves by 2 (-33 + 20) = -26, and is told as moved so.
    InsertCadBlock(drawing, {.name = "TSYM", .x = 0, .y = 82, .view = 2});
    EXPECT_NEAR(PlacedLast().top, 82, 1e-9);
    const SymbolExtent moved = InsertCadBlock(drawing, {.name = "TSYM", .x = 0, .y = 95, .view = 2});
    EXPECT_NEAR(PlacedLast().top, 95 - 26, 1e-9);
    // This bottom is reckoned with the base on the point: 95 - 115 - 26 = -46. The drawn symbol,
    // hung by its top at 69, reaches 230 below that.
    EXPECT_NEAR(moved.secondY, -20 - 26, 1e-9);
    // Other views do not move it.
    InsertCadBlock(drawing, {.name = "TSYM", .x = 0, .y = 95, .view = 1});
    EXPECT_NEAR(PlacedLast().top, 95, 1e-9);
}

TEST_F(SymbolBlocks, ALibraryArcAHairOffTheAxisStartsOnIt)
{
    Drawing library;
    Graphic& group = library.AddGroup();
    // The two starts lie on either side of the limit: 0.0005 is brought to the axis, 0.001 is
    // kept.
    for (const double start : {0.0005, 0.001})
        group.AddChild(std::make_unique<Graphic>(library.AddArc(0, 0, 100, start, 1.5)));
    library.AddBlockFromGroup("ARCS", group, 0, 0);
    // The block keeps its own copies of the arcs, so clearing the loose ones leaves it whole for
    // the file.
    library.Clear();
    const QString path = WriteLibrary(library, "TArcs.dxf");
    const Block* block = drawing.ImportBlock(path, "ARCS");
    ASSERT_TRUE(block);
    ASSERT_EQ(block->graphics.size(), 2u);
    const auto startAngle = [](const Graphic& arc) {
        // Vertex 0 is the arc's centre and vertex 1 its start point.
        return std::atan2(arc.vertices[1].y - arc.vertices[0].y, arc.vertices[1].x - arc.vertices[0].x);
    };
    // Compared exactly, since the start must lie on the axis and not merely near it.
    EXPECT_EQ(startAngle(*block->graphics[0]), 0.0);
    EXPECT_NEAR(startAngle(*block->graphics[1]), 0.001, 1e-9);
}

} // namespace
