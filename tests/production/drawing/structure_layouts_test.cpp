// The structure drawing of units laid out otherwise than in one line or two stacked lines.

#include "core/config.h"
#include "drawing_fixture.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"
#include "sections/recovery/recovery_section.h"
#include "support/outside_dxf_reader.h"
#include "support/sample_offers.h"
#include "support/sample_units.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

#include <QTemporaryDir>

#include <set>
#include <tuple>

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

namespace {

/// A vertical unit around a plate exchanger too tall to ship whole and too long for one module: the exchanger is
/// shipped in two tiers, each in two lengths, the casing's parts 0 to 3.
TEST_F(StructureLayoutsTest, TheEndViewsOfATallLongPlateUnitFrameTheModulesAtTheUnitsEnds)
{
    TestUnit unit(16);
    COffer& offer = unit.offer;
    CRecuperatoreSect& plates = AddTallLongPlateUnit(unit);
    ASSERT_GT(offer.GetPrice(), Money());
    ASSERT_GT(plates.GetLength(), plates.GetMaxLenModulo());
    ASSERT_GT(offer.unit.AltezzaMacchina, offer.build.ALTMONOBLOCCO);
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    ASSERT_TRUE(std::ranges::any_of(modules, [&](const infoPannelliSezione& m) {
        return m.tipoModulo == 2 && m.Holds(&plates);
    })) << "the exchanger's rear upper part";

    // The modules whose frame and walls an end view draws, and the least height of that module's corners.
    const auto draw = [&](int kind, bool outlineOnly) {
        drawing.Current()->Clear();
        drawing::StructureDrawing structure(drawing, offer);
        structure.DrawUnitStructure(kind, 0, outlineOnly, drawing::UpperLineLength(offer));
        std::set<int> walled;
        int corners = 0;
        double lowest = 1e9;
        for (const Graphic* graphic : OfKind(Kind::BlockReference)) {
            if (graphic->block.startsWith("ANG")) {
                ++corners;
                lowest = std::min(lowest, graphic->vertices[0].y);
            }
            const QStringList tag = graphic->Property(drawing::kOmegaRowProperty).toString().split(';');
            if (graphic->block.startsWith("OM") && tag.size() == 3)
                walled.insert(tag[0].toInt());
        }
        return std::tuple(walled, corners, lowest);
    };
    const auto holding = [&](int position, bool first) {
        const auto found = std::ranges::find_if(modules, [&](const infoPannelliSezione& m) {
            return (first ? m.primaSezione : m.ultimaSezione) == position;
        });
        return static_cast<int>(found - modules.begin());
    };
    const int front = holding(1, true), back = holding(offer.GetSectionCount(), false);
    ASSERT_LT(front, std::ssize(modules));
    ASSERT_LT(back, std::ssize(modules));

    for (const auto& [kind, end, endWall] : {std::tuple{drawing::view::InletEnd, front, wall::Inlet},
                                             std::tuple{drawing::view::OutletEnd, back, wall::Outlet}}) {
        SCOPED_TRACE(kind);
        const auto [walled, corners, lowest] = draw(kind, false);
        EXPECT_EQ(walled, std::set<int>{end}) << "only the module at that end shows its walls";
        EXPECT_GE(corners, 4);
        EXPECT_EQ(lowest, 0) << "from the view's foot";
        // With outlines only, no wall, and the frame only where the end wall that the view sees is developed.
        const bool developed = modules[end].pareteAttiva[endWall];
        for (const bool develop : {true, false}) {
            modules[end].pareteAttiva[endWall] = develop;
            const auto [noWalls, outlined, unused] = draw(kind, true);
            EXPECT_TRUE(noWalls.empty());
            EXPECT_EQ(outlined, develop ? corners : 0) << develop;
        }
        modules[end].pareteAttiva[endWall] = developed;
    }
}

} // namespace

namespace {

/// A frame of the structure drawing as the outside reader finds it: the four corner blocks that close it.
struct Frame {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

std::vector<Frame> FramesReadBack(const QJsonObject& read)
{
    std::vector<Frame> frames;
    int corner = 0;
    for (const QJsonObject& insert : EntitiesOfType(read["entities"].toArray(), "INSERT")) {
        if (!insert["block"].toString().startsWith("ANG"))
            continue;
        const double x = insert["x"].toDouble(), y = insert["y"].toDouble();
        if (corner++ % 4 == 0)
            frames.push_back({x, x, y, y});
        Frame& frame = frames.back();
        frame = {std::min(frame.x0, x), std::max(frame.x1, x), std::min(frame.y0, y), std::max(frame.y1, y)};
    }
    return frames;
}

// The exchanger's tiers stand one over the other in the side elevation, as in the unit: its front upper part, drawn
// backwards on the upper line, leaves room after itself for the rear upper part, which follows in the line's order;
// each upper part stands on the lower part under it, and no two frames of a row overlap.
TEST_F(StructureLayoutsTest, ATallLongPlatesUpperPartsStandOverItsLowerPartsInTheSideElevation)
{
    TestUnit unit(16);
    COffer& offer = unit.offer;
    CRecuperatoreSect& plates = AddTallLongPlateUnit(unit);
    ASSERT_GT(offer.GetPrice(), Money());
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const auto part = [&](int kind) {
        const auto found = std::ranges::find_if(
            modules, [&](const infoPannelliSezione& m) { return m.tipoModulo == kind && m.Holds(&plates); });
        EXPECT_NE(found, modules.end()) << kind;
        return static_cast<size_t>(found - modules.begin());
    };
    const size_t frontUpper = modules[part(0)].superiore ? part(0) : part(1);
    const size_t frontLower = modules[part(0)].superiore ? part(1) : part(0);
    const size_t rearUpper = part(2), rearLower = part(3);
    ASSERT_TRUE(modules[rearUpper].superiore);
    ASSERT_FALSE(modules[rearLower].superiore);

    drawing.Current()->Clear();
    drawing::StructureDrawing structure(drawing, offer);
    structure.DrawUnitStructure(drawing::view::Side, 0, false, drawing::UpperLineLength(offer));
    QTemporaryDir folder;
    const QString path = folder.filePath("tall_plate.dxf");
    ASSERT_TRUE(cad::WriteDxf(*drawing.Current(), path));
    const QJsonObject read = ReadWithOutsideReader(path);
    EXPECT_TRUE(OpensClean(read));
    const std::vector<Frame> frames = FramesReadBack(read);
    ASSERT_EQ(frames.size(), modules.size()) << "one frame a module, in the modules' order";

    for (const auto& [upper, lower] : {std::pair{frontUpper, frontLower}, {rearUpper, rearLower}}) {
        SCOPED_TRACE(upper);
        EXPECT_EQ(frames[upper].x0, frames[lower].x0);
        EXPECT_EQ(frames[upper].x1, frames[lower].x1);
        EXPECT_EQ(frames[upper].y0, frames[lower].y0 + modules[lower].altezza) << "on the lower part";
    }
    // The heights the rules give: the upper line's backwards modules on the casing's height and its two walls, a module
    // in the line's order on the omega height of the lower-line section after the return and two frame profiles.
    const double P = offer.GetDimProfilo();
    EXPECT_EQ(frames[frontUpper].y0, offer.GetAlt(kWholeUnit) + offer.GetSpessPannPos());
    EXPECT_EQ(frames[rearUpper].y0, offer.GetAltOmega(offer.layout.lowerAfter.first + 1) + 2 * P);
    for (size_t a = 0; a < frames.size(); ++a)
        for (size_t b = a + 1; b < frames.size(); ++b)
            if (frames[a].y0 == frames[b].y0) {
                EXPECT_TRUE(frames[a].x1 <= frames[b].x0 || frames[b].x1 <= frames[a].x0)
                    << "frames " << a << " and " << b << " overlap";
            }
}

} // namespace
