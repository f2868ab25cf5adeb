#include "production/panel/sheet_metal_pane.h"

#include "core/paths.h"
#include "formats/cad/drawing.h"
#include "model/casing/cased_unit.h"
#include "model/casing/sheet_part.h"
#include "model/casing/sheet_parts.h"
#include "production/drawing/production_drawing.h"
#include "production/panel/sheet_metal_trees.h"
#include "support/outside_dxf_reader.h"

#include <QFileInfo>

namespace {

/// A part whose catalogue row names a ready-made detail shows that detail in place of its flat pattern.
class SheetDetail : public CasedUnitTest {
protected:
    SheetDetail()
    {
        AddTypicalSections();
        Compute();
        drawing.SetCurrent(&sheet);
    }

    /// The index of the first part of section `index` with that code.
    int PartOf(int index, const QString& code)
    {
        CBaseSect& section = *offer.GetSection(index);
        casing::LoadQuoteLamiera(section);
        for (int part = 0; part < std::ssize(section.SheetParts()); ++part)
            if (section.SheetParts()[part].testo == code)
                return part;
        return -1;
    }

    std::vector<const cad::Graphic*> Insertions() const
    {
        std::vector<const cad::Graphic*> found;
        for (const auto& graphic : sheet.Graphics())
            if (graphic->kind == cad::Kind::BlockReference)
                found.push_back(graphic.get());
        return found;
    }

    ProductionDrawing drawing;
    cad::Drawing sheet;
};

TEST_F(SheetDetail, TheFilterRailShowsItsLibraryDetailAndTheCopyReadsAsADrawing)
{
    const int rail = PartOf(0, "GUIDA");
    ASSERT_GE(rail, 0) << "the bag filter has its rails";
    sheet.AddLine(0, 0, 1, 1); // what the drawing held before goes
    ASSERT_TRUE(panel::DrawLamiera(offer, drawing, panel::tree_code::SectionPart(0, rail)));
    const std::vector<const cad::Graphic*> inserted = Insertions();
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted.front()->block, "GUIDAFILTRI");
    EXPECT_EQ(sheet.Graphics().size(), 1u) << "no flat pattern and no holes beside the detail";

    const QString copy = FolderPath(Folder::Cad) + "result.dxf";
    ASSERT_TRUE(QFileInfo::exists(copy));
    const QJsonObject read = ReadWithOutsideReader(copy);
    const std::vector<QJsonObject> insertions = EntitiesOfType(read["entities"].toArray(), "INSERT");
    ASSERT_EQ(insertions.size(), 1u);
    EXPECT_EQ(insertions.front()["block"].toString(), "GUIDAFILTRI");
    bool channel = false;
    for (const auto& block : read["blocks"].toArray())
        if (block.toObject()["name"].toString() == "GUIDAFILTRI")
            channel = EntitiesOfType(block.toObject()["entities"].toArray(), "LINE").size() == 8;
    EXPECT_TRUE(channel) << "the rail's section: a channel of eight edges";
}

TEST_F(SheetDetail, APartWithoutADetailKeepsItsFlatPattern)
{
    const int infill = PartOf(1, "TAMP");
    ASSERT_GE(infill, 0) << "the hot-water coil has its infill";
    ASSERT_TRUE(panel::DrawLamiera(offer, drawing, panel::tree_code::SectionPart(1, infill)));
    EXPECT_TRUE(Insertions().empty());
    EXPECT_GT(sheet.Graphics().size(), 4u);
}

} // namespace
