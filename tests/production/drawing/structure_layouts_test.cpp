// The structure drawing of units laid out otherwise than in one line or two stacked lines.

#include "drawing_fixture.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"
#include "support/outside_dxf_reader.h"
#include "support/sample_offers.h"
#include "support/sample_units.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

#include <QTemporaryDir>

namespace {

using namespace cad;

class StructureLayoutsTest : public DrawingTest {
protected:
    void DrawStructure(COffer& offer)
    {
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, offer);
    }

    /// The omega blocks drawn for a wall of the lower line's modules, by the tag the drawing gives them.
    std::vector<const Graphic*> LowerLineOmegas(const COffer& offer, int wallIndex) const
    {
        const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
        std::vector<const Graphic*> found;
        for (const Graphic* graphic : OfKind(Kind::BlockReference)) {
            const QStringList tag = graphic->Property(drawing::kOmegaRowProperty).toString().split(';');
            if (!graphic->block.startsWith("OM") || tag.size() != 3 || tag[1].toInt() != wallIndex)
                continue;
            const infoPannelliSezione& module = modules.at(tag[0].toInt());
            if (!module.superiore && !module.flagLinea)
                found.push_back(graphic);
        }
        return found;
    }
};

TEST_F(StructureLayoutsTest, ASideBySideUnitsElevationShowsTheProfilesOfItsTopAndBottomWalls)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    unit.offer.unit.FIANCO = true;
    DrawStructure(unit.offer);

    // With the lines side by side the elevation is drawn as the plan of a stacked unit is, but what it shows of a
    // module is still its height: the division profiles across the roof and the base, as in any side elevation.
    const auto top = LowerLineOmegas(unit.offer, wall::Top), bottom = LowerLineOmegas(unit.offer, wall::Bottom);
    ASSERT_FALSE(top.empty());
    ASSERT_FALSE(bottom.empty());
    for (const Graphic* omega : top)
        EXPECT_EQ(omega->rotation, 0);
    for (const Graphic* omega : bottom)
        EXPECT_EQ(omega->rotation, drawing::kHalfTurn);

    QTemporaryDir folder;
    const QString path = folder.filePath("side_by_side.dxf");
    ASSERT_TRUE(cad::WriteDxf(*drawing.Current(), path));
    const QJsonObject read = ReadWithOutsideReader(path);
    EXPECT_TRUE(OpensClean(read));
    int turned = 0, upright = 0;
    for (const QJsonObject& insert : EntitiesOfType(read["entities"].toArray(), "INSERT")) {
        if (!insert["block"].toString().startsWith("OM"))
            continue;
        upright += std::abs(insert["angle"].toDouble()) < 0.01 ? 1 : 0;
        turned += std::abs(insert["angle"].toDouble() - 180) < 0.01 ? 1 : 0;
    }
    EXPECT_GE(upright, static_cast<int>(top.size()));
    EXPECT_GE(turned, static_cast<int>(bottom.size()));
}

TEST_F(StructureLayoutsTest, AVerticalUnitsThreeWayBoxStandsInBothRowsOfThePlanOnlyWhileWhole)
{
    using enum SectionType;
    const StandInSections standIns;
    TestUnit unit;
    AddVerticalStandInUnit(unit);
    const std::vector<CBaseSect*> sections = unit.offer.Sections();
    const auto found = std::ranges::find_if(sections, [](CBaseSect* each) { return each->Is(ThreeWayMixingBox); });
    ASSERT_NE(found, sections.end());
    CBaseSect& box = **found;
    ASSERT_GT(box.GetHeight(), 0);
    unit.offer.build.TIPODIVISIONE3SERR = static_cast<int>(Division::WhenTall);
    const auto corners = [&](double heightLimit) {
        unit.offer.build.ALTMONOBLOCCO3SERRANDE = heightLimit;
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, unit.offer);
        return std::ranges::count_if(OfKind(Kind::BlockReference),
                                     [](const Graphic* graphic) { return graphic->block.startsWith("ANG"); });
    };
    // A box up to the limit is shipped whole: the plan shows its frame again in the upper row; a taller one is
    // shipped in two parts, each in its own row.
    EXPECT_EQ(corners(box.GetHeight()), corners(box.GetHeight() - 1) + 4);
}

} // namespace
