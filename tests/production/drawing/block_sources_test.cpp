#include "drawing_fixture.h"
#include "formats/cad/object_properties.h"
#include "production/drawing/symbol_blocks.h"

#include <QDir>

#include <numbers>

// Blocks taken from library drawings and symbol files, how their failures are told, and the drawing operations that
// place them: the row's file blocks, mirroring and the title block.

namespace {

using namespace cad;

class BlockSources : public DrawingTest {
protected:
    /// A library with the block "ARC": an arc from `start` to a quarter turn, and a block "NEST" that inserts `inner`.
    static QString WriteArcLibrary(double start, const QString& inner = "ARC")
    {
        Drawing library;
        Graphic& arcs = library.AddGroup();
        arcs.AddChild(std::make_unique<Graphic>(library.AddArc(0, 0, 100, start, std::numbers::pi / 2)));
        library.Remove(library.Count() - 1);
        library.AddBlockFromGroup("ARC", arcs, 0, 0);
        Graphic& nest = library.AddGroup();
        auto reference = std::make_unique<Graphic>(Kind::BlockReference);
        reference->block = inner;
        reference->AddVertex(0, 0);
        nest.AddChild(std::move(reference));
        nest.AddChild(std::make_unique<Graphic>(library.AddLine(0, 0, 50, 0)));
        library.Remove(library.Count() - 1);
        library.AddBlockFromGroup("NEST", nest, 0, 0);
        library.Clear();
        return WriteLibrary(library, "Arcs.dxf");
    }
};

TEST_F(BlockSources, AnArcThatStartsAHairOffTheAxisStartsOnIt)
{
    const struct {
        double start, imported;
    } cases[] = {{0.0009, 0}, {-0.0005, 0}, {0.001, 0.001}, {0.3, 0.3}};
    for (const auto& [start, imported] : cases) {
        SCOPED_TRACE(start);
        drawing.Current()->RemoveBlock("ARC");
        drawing.Drawings().Close(drawing.Drawings().Find(WriteArcLibrary(start)));
        Block* block = drawing::CopyBlockFromSource(drawing, FolderPath(Folder::Cad) + "Arcs.dxf", "ARC");
        ASSERT_TRUE(block);
        ASSERT_EQ(block->graphics.size(), 1u);
        const Graphic& arc = *block->graphics.front();
        EXPECT_EQ(ObjectProperty(arc, kObjectType).toString(), "Elliptical arc");
        EXPECT_NEAR(ObjectProperty(arc, kStartAngle).toDouble(), imported, 1e-12);
        EXPECT_NEAR(ObjectProperty(arc, kFinishAngle).toDouble(), std::numbers::pi / 2, 1e-12);
    }
}

TEST_F(BlockSources, EachFailureIsToldInItsOwnWords)
{
    const QString library = WriteArcLibrary(0.5, "NONE");
    const QString missing = FolderPath(Folder::Cad) + "Nessuno.dxf";

    messages.Expect("Impossibile trovare il file di origine dei blocchi");
    EXPECT_EQ(drawing.ImportBlock(missing, "ARC"), nullptr);
    messages.Expect("Impossibile oimportare DWG");
    EXPECT_EQ(drawing::ImportDwgBlocks(drawing, missing, "Nessuno", false), nullptr);
    // A name that is there but cannot be read: the reader's words, and for a symbol the file.
    const QString broken = FolderPath(Folder::Cad) + "Rotto.dxf";
    ASSERT_TRUE(QDir().mkpath(broken));
    messages.Expect("Rotto.dxf");
    EXPECT_EQ(drawing.ImportBlock(broken, "ARC"), nullptr);
    messages.Expect("Rotto.dxf");
    messages.Expect("Rotto.dxf");
    EXPECT_EQ(drawing::ImportDwgBlocks(drawing, broken, "Rotto", false), nullptr);

    // A block that the library lacks: the section's copy also names the file and the block.
    messages.Expect("Blocco BOX non trovato nell'elenco dei blocchi nel file");
    EXPECT_EQ(drawing.ImportBlock(library, "BOX"), nullptr);
    messages.Expect("Blocco BOX non trovato nell'elenco dei blocchi nel file");
    messages.Expect("Arcs.dxf BOX non trovato");
    EXPECT_EQ(drawing::CopyBlockFromSource(drawing, library, "BOX"), nullptr);

    // An insertion of a block that neither drawing has is left out; the rest of the block comes.
    messages.Expect("Blocco INTERNO A BLOCCO da esplodere!");
    messages.Expect("Errore in inserimento blocco NEST");
    Block* nest = drawing.ImportBlock(library, "NEST");
    ASSERT_TRUE(nest);
    ASSERT_EQ(nest->graphics.size(), 1u);
    EXPECT_EQ(nest->graphics.front()->kind, Kind::Line);
}

TEST_F(BlockSources, ANestedBlockBringsItsInnerBlock)
{
    const QString library = WriteArcLibrary(0.5);
    messages.Expect("Blocco INTERNO A BLOCCO da esplodere!");
    Block* nest = drawing::CopyBlockFromSource(drawing, library, "NEST");
    ASSERT_TRUE(nest);
    EXPECT_EQ(nest->graphics.size(), 2u);
    EXPECT_TRUE(drawing.Current()->FindBlock("ARC"));
    // The second request finds the block in the drawing.
    EXPECT_EQ(drawing::CopyBlockFromSource(drawing, library, "NEST"), nest);
}

TEST_F(BlockSources, FileBlocksStandInTheirRowAndMirrorAboutTheirMiddle)
{
    drawing.rowOffset = 1000;
    Graphic* corner = drawing.InsertFileBlock("ANG40", 200, 100, 1, 1, 0, "PROFILI", {});
    ASSERT_TRUE(corner);
    Extents box = drawing.Current()->ExtentsOf(*corner);
    EXPECT_DOUBLE_EQ(box.left, 200);
    EXPECT_DOUBLE_EQ(box.bottom, 1100);
    EXPECT_EQ(corner->layer, "PROFILI");

    // Two selected lines mirror about the middle of both: 0..10 and 90..100 swap ends.
    Drawing& current = *drawing.Current();
    Graphic& first = current.AddLine(0, 0, 10, 0);
    Graphic& second = current.AddLine(90, 50, 100, 50);
    current.Select(&first);
    current.Select(&second);
    drawing.MirrorSelection(ProductionDrawing::kLeftToRight);
    EXPECT_DOUBLE_EQ(current.ExtentsOf(first).left, 90);
    EXPECT_DOUBLE_EQ(current.ExtentsOf(second).right, 10);
    drawing.MirrorSelection(ProductionDrawing::kTopToBottom);
    EXPECT_DOUBLE_EQ(current.ExtentsOf(first).bottom, 50);
    EXPECT_DOUBLE_EQ(current.ExtentsOf(second).bottom, 0);
}

TEST_F(BlockSources, TheTitleBlockIsFilledIntoAGroupOfItsOwn)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Fan});
    drawing.BuildDrawing(unit.offer);
    Graphic* group = drawing.DrawTitleBlock(unit.offer);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->kind, Kind::Group);
    QStringList texts;
    for (const auto& child : group->children)
        if (child->kind == Kind::Text)
            texts << child->text;
    EXPECT_THAT(texts, testing::IsSupersetOf({QString("Filtro a celle"), QString("Ventilatore")}));
    // The title block's reference has been taken apart into the group.
    for (const auto& graphic : drawing.Current()->Graphics())
        EXPECT_NE(graphic->block, "Cartiglio");
}

} // namespace
