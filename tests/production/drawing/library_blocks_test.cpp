/*
 * Checks how a drawing takes blocks from library files, and how it makes double lines, dimensions
 * and profile outlines. The library tests build a small drawing in memory, write it to a file with
 * WriteLibrary and then ask the drawing under test for a block by name, so the file has to exist
 * before the insert or import. Messages are announced with messages.Expect ahead of the call that
 * raises them. The other tests need no file and compare coordinates, properties or returned
 * pointers directly.
 */
#include "drawing_fixture.h"

namespace {

using namespace cad;

class LibraryBlocks : public DrawingTest {
protected:
    /// A library of one block "BOX", 100 x 50 with its base point at its centre.
    static Drawing Library(double width = 100)
    {
        Drawing library;
        Graphic& group = library.AddGroup();
        auto box = std::make_unique<Graphic>(Kind::Rectangle);
        box->AddVertex(-width / 2, -25);
        box->AddVertex(width / 2, 25);
        group.AddChild(std::move(box));
        library.AddBlockFromGroup("BOX", group, 0, 0);
        // The block definition outlasts Clear: the tests still find BOX in the file written from
        // this drawing.
        library.Clear();
        return library;
    }
};

TEST_F(LibraryBlocks, AnInsertedBlockHasItsLowerLeftCornerOnThePoint)
{
    WriteLibrary(Library(), "Test.dxf");
    Graphic* reference = drawing.InsertLibraryBlock("BOX", 1000, 500, 2, 1, 0, "TABELLA", "Test.dxf");
    ASSERT_TRUE(reference);
    // BOX has its base point at its centre, so the insert has to make up for half the scaled size:
    // the x scale of 2 turns 100 into 200, and the left edge, not the centre, must land on 1000.
    const Extents extents = drawing.Current()->ExtentsOf(*reference);
    EXPECT_DOUBLE_EQ(extents.left, 1000);
    EXPECT_DOUBLE_EQ(extents.bottom, 500);
    EXPECT_DOUBLE_EQ(extents.Width(), 200);
    EXPECT_EQ(reference->layer, "TABELLA");
    EXPECT_EQ(drawing.InsertLibraryBlock("", 0, 0, 1, 1, 0, {}, "Test.dxf"), nullptr); // and no message
}

TEST_F(LibraryBlocks, TheExtraFolderComesFirstAndNoFileMeansTheStructureBlocks)
{
    WriteLibrary(Library(100), "Test.dxf");
    // Both files hold a block of the same name, so only the width, 300 against 100, tells which
    // one was used.
    WriteLibrary(Library(300), "EXTRADWG/Test.dxf");
    Graphic* reference = drawing.InsertLibraryBlock("BOX", 0, 0, 1, 1, 0, {}, "Test.dxf");
    ASSERT_TRUE(reference);
    EXPECT_DOUBLE_EQ(drawing.Current()->ExtentsOf(*reference).Width(), 300);
    EXPECT_TRUE(drawing.InsertLibraryBlock("ANG40", 0, 0, 1, 1, 0, {}, {}));
}

TEST_F(LibraryBlocks, ABlockIsImportedOnceAndAMissingOneIsTold)
{
    const QString path = WriteLibrary(Library(), "Test.dxf");
    Block* first = drawing.ImportBlock(path, "BOX");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->graphics.size(), 1u);
    // A second import must return the same block, not a copy, because references find their block
    // by name.
    EXPECT_EQ(drawing.ImportBlock(path, "BOX"), first);
    EXPECT_EQ(drawing.Drawings().Find(path), drawing.Drawings().Open(path)) << "opened once";

    messages.Expect("Blocco CIRCLE non trovato nell'elenco dei blocchi nel file");
    EXPECT_EQ(drawing.ImportBlock(path, "CIRCLE"), nullptr);
    // Inserting a missing block raises two messages, where importing it above raised one.
    messages.Expect("CIRCLE");
    messages.Expect("Errore nell'inserimento del blocco CIRCLE");
    EXPECT_EQ(drawing.InsertLibraryBlock("CIRCLE", 0, 0, 1, 1, 0, {}, "Test.dxf"), nullptr);

    Drawing empty;
    // A library without a single block gives null silently, unlike a missing name in a library
    // that has blocks.
    const QString nothing = WriteLibrary(empty, "Empty.dxf");
    EXPECT_EQ(drawing.ImportBlock(nothing, "BOX2"), nullptr); // no message
}

TEST_F(LibraryBlocks, ANestedBlockIsImportedWithAWarning)
{
    Drawing library = Library();
    Graphic& group = library.AddGroup();
    auto inner = std::make_unique<Graphic>(Kind::BlockReference);
    // The library still holds BOX from Library(), so this reference has a definition to point to.
    inner->block = "BOX";
    inner->AddVertex(0, 0);
    group.AddChild(std::move(inner));
    library.AddBlockFromGroup("OUTER", group, 0, 0);
    library.Clear();
    const QString path = WriteLibrary(library, "Nested.dxf");
    messages.Expect("Blocco INTERNO A BLOCCO da esplodere!");
    Block* outer = drawing.ImportBlock(path, "OUTER");
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->graphics.size(), 1u);
}

TEST_F(LibraryBlocks, DoubleLinesAndPensTakeTheTemplatesStyleAndLayer)
{
    Graphic* line = drawing.AddDoubleLine(0, 0, 1000, 0, 60, "PROFILI");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->style, "TCW25DblLine");
    EXPECT_EQ(line->Property("$DLINEWID"), 60.0);
    EXPECT_EQ(line->Property("$DLINEALG"), QVariant(short(0)));
    EXPECT_EQ(line->PenColor(), kByLayer);
    EXPECT_EQ(line->layer, "PROFILI");
    // The thickness of 60 is split evenly about the axis at y = 0, which gives -30 to 30.
    const Extents extents = drawing.Current()->ExtentsOf(*line);
    EXPECT_DOUBLE_EQ(extents.bottom, -30);
    EXPECT_DOUBLE_EQ(extents.top, 30);

    messages.Expect("Layer NESSUNO non trovato");
    // An unknown layer does not stop the drawing: the line is still made, on layer "0", after the
    // message.
    EXPECT_EQ(drawing.AddDoubleLine(0, 0, 0, 500, 40, "NESSUNO")->layer, "0");
    ProductionDrawing::SetGraphicPenWidth(line, 0.5);
    ProductionDrawing::SetGraphicPenColor(nullptr, 1); // nothing to colour
    EXPECT_EQ(line->Property("PenWidth"), 0.5);
}

TEST_F(LibraryBlocks, TheDryLengthEndsAtTheFirstSectionWithWater)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::HotWaterCoil, SectionType::Fan});
    // The filter stands ahead of the coil, so its length alone is the dry length.
    const double filter = unit.At(0).GetLength();
    EXPECT_DOUBLE_EQ(ProductionDrawing::GetDryLength(unit.offer), filter);
    // With this set the result is 0, although the filter still stands before the coil.
    unit.offer.unit.VanoTecnico = 1;
    EXPECT_DOUBLE_EQ(ProductionDrawing::GetDryLength(unit.offer), 0);
    TestUnit coilFirst(6, 0, {SectionType::HotWaterCoil, SectionType::Fan});
    EXPECT_DOUBLE_EQ(ProductionDrawing::GetDryLength(coilFirst.offer), 0);
}

TEST_F(LibraryBlocks, HorizontalDimensionsOfTheRow)
{
    drawing.rowOffset = 100;
    // Two equal points leave nothing to measure, so no dimension is made.
    EXPECT_EQ(drawing.AddHorizontalDimension(50, 0, 50, 0, 4, -1, {}, {}), nullptr);
    Graphic* dimension = drawing.AddHorizontalDimension(0, 0, 1234, 0, 3, 1234.4, {}, "L=");
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->layer, "quote");
    ASSERT_EQ(dimension->vertices.size(), 6u);
    EXPECT_DOUBLE_EQ(dimension->vertices[1].y, 210); // y + offset + 110
    EXPECT_DOUBLE_EQ(dimension->vertices[3].y, 100); // side 3: at the points' own height
    EXPECT_EQ(dimension->vertices[1].flags, 0b011000u);
    // The given 1234.4 is stored and shown as a whole number, 1234, and the prefix goes only into
    // the text.
    EXPECT_EQ(dimension->Property("$DIMVALUE"), 1234.0);
    EXPECT_EQ(dimension->Property("$DIMGAP"), 7.5);
    EXPECT_EQ(DimensionText(*dimension), "L=1234");
}

TEST_F(LibraryBlocks, AProfileOutlineFollowsItsLengthsAndBends)
{
    // Stands in for the formula evaluator: the lengths in these outlines are plain numbers.
    const auto value = [](const QString& formula) { return formula.toDouble(); };
    double x = 0, y = 0;
    const int before = drawing.Current()->Count();
    // A name without a length is refused. With the last argument true the outline is only checked,
    // so the call succeeds and the count of graphics stays the same.
    EXPECT_FALSE(drawing.DrawProfileOutline("A", 14, value, x, y, false));
    EXPECT_TRUE(drawing.DrawProfileOutline("A;100", 14, value, x, y, true));
    EXPECT_EQ(drawing.Current()->Count(), before);

    // After the name, straight lengths and bends alternate. From 0,0 the 100 goes up to 0,100, the
    // bend of 20 moves by 20 in both x and y to 20,120, and the 50 goes up to 20,170. x and y are
    // not reset after the check above, so the start at 0,0 also shows that it left them alone.
    ASSERT_TRUE(drawing.DrawProfileOutline("A;100;20;50", 14, value, x, y, false));
    std::vector<std::array<double, 4>> lines;
    for (const Graphic* graphic : OfKind(Kind::Line))
        lines.push_back(
            {graphic->vertices[0].x, graphic->vertices[0].y, graphic->vertices[1].x, graphic->vertices[1].y});
    EXPECT_THAT(lines, testing::ElementsAre(std::array{0.0, 0.0, 0.0, 100.0}, std::array{0.0, 100.0, 20.0, 120.0},
                                            std::array{20.0, 120.0, 20.0, 170.0}));
    // x and y are both input and output: they come back as the end of the outline, where a
    // following piece can start.
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 170);

    // Slot 18 starts along x, backwards, and bends down and back.
    x = y = 0;
    // 100 backwards gives x = -100, then the bend of 20 takes both x and y down by 20, to
    // -120,-20.
    drawing.DrawProfileOutline("B;100;20", 18, value, x, y, false);
    EXPECT_EQ(x, -120);
    EXPECT_EQ(y, -20);
}

} // namespace
