#include "production/panel/sheet_metal_pane.h"

#include "core/paths.h"
#include "formats/cad/drawing.h"
#include "formats/cad/drawing_painter.h"
#include "formats/cad/dxf_file.h"
#include "model/casing/cased_unit.h"
#include "model/casing/sheet_part.h"
#include "model/casing/sheet_parts.h"
#include "production/drawing/production_drawing.h"
#include "production/panel/sheet_metal_trees.h"
#include "support/outside_dxf_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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
    EXPECT_EQ(sheet.Graphics().size(), 2u) << "no flat pattern and no holes beside the detail and its length";

    // Drawing a detail leaves no copy among the drawings; saved as the user saves it, it reads as a drawing.
    EXPECT_TRUE(QDir(FolderPath(Folder::Cad)).entryList({"*.dxf"}, QDir::Files).isEmpty());
    const QTemporaryDir folder;
    const QString saved = folder.filePath("rail.dxf");
    ASSERT_TRUE(cad::WriteDxf(sheet, saved));
    const QJsonObject read = ReadWithOutsideReader(saved);
    const std::vector<QJsonObject> insertions = EntitiesOfType(read["entities"].toArray(), "INSERT");
    ASSERT_EQ(insertions.size(), 1u);
    EXPECT_EQ(insertions.front()["block"].toString(), "GUIDAFILTRI");
    bool channel = false;
    for (const auto& block : read["blocks"].toArray())
        if (block.toObject()["name"].toString() == "GUIDAFILTRI")
            channel = EntitiesOfType(block.toObject()["entities"].toArray(), "LINE").size() == 8;
    EXPECT_TRUE(channel) << "the rail's section: a channel of eight edges";
    // The rail spans the section inside its walls, short of each by the sheets' gap; the note under the detail gives
    // that length in figures.
    QStringList texts;
    for (const QJsonObject& text : EntitiesOfType(read["entities"].toArray(), "TEXT"))
        texts << text["text"].toString();
    for (const auto& block : read["blocks"].toArray())
        for (const QJsonObject& text : EntitiesOfType(block.toObject()["entities"].toArray(), "TEXT"))
            texts << text["text"].toString();
    const double inside = offer.GetBase(offer.GetSection(0)->GetPosition()) - 2 * COffer::kSheetGap;
    EXPECT_TRUE(texts.contains(QString("L = %1 mm").arg(inside))) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.join(' ').contains("BASELAMINT"));

    // For people to look at.
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    cad::PaintDrawing(painter, sheet, cad::FitTransform(sheet.ExtentsOf(), QRectF(20, 20, 760, 560)));
    painter.end();
    picture.save(ArtifactPath("sheet_metal/filter_rail_detail.png"));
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
