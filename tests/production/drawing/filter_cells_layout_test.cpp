#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "section_dxf.h"
#include "sections/filters/filter_section.h"
#include "support/test_unit.h"

#include <optional>

namespace {

using enum SectionType;

/// Of a cell filter's accessories: its class, its pre-filter and the pre-filter's frame.
constexpr int kFineClass = 568;
constexpr int kPrefilter = 228, kPrefilterG4 = 745, kNoPrefilter = 746;
constexpr int kPrefilterFrame = 230, kFrame48 = 804, kFrame98 = 805;

class FilterCellsLayoutTest : public SectionDxfTest {
protected:
    struct Elevation {
        double cells; ///< The rearmost cell block.
        double rail;  ///< The front rail: the rail's returns, as wide as a rail, start from it; the frontmost is its.
    };

    /// Where the cells and their front rail stand along the unit in the elevation. `moved` is the shift that the
    /// production office has given the section, if any.
    std::optional<Elevation> CellsAndRail(int prefilter, int frame, std::optional<double> moved = {})
    {
        TestUnit unit(6, 0, {CellFilter, Fan});
        auto& filter = dynamic_cast<CFiltri&>(unit.At(0));
        filter.SetValAccessorio(acc::CellFilterClass, kFineClass);
        filter.SetValAccessorio(kPrefilter, prefilter);
        filter.SetValAccessorio(kPrefilterFrame, frame);
        EXPECT_TRUE(filter.Selection().OnCalcola());
        EXPECT_EQ(filter.IsPrefiltro, prefilter != kNoPrefilter);
        if (moved) {
            unit.offer.modes.productionChanges = true;
            filter.Layout().DELTAXESECUTIVO = *moved;
        }
        const QJsonArray entities = DrawAndRead(unit.offer);
        const QString cell = filter.Gruppi[cell_group::Whole].NomeBlocco + "_L";
        std::optional<double> cells, rail;
        for (const QJsonObject& insert : OfSection(entities, "INSERT", filter.GetPosition()))
            if (insert["block"].toString() == cell) // the pre-filter's block, of the same cell, stands before it
                cells = std::max(cells.value_or(insert["x"].toDouble()), insert["x"].toDouble());
        for (const QJsonObject& line : OfSection(entities, "LINE", filter.GetPosition())) {
            const QJsonArray a = line["start"].toArray(), b = line["end"].toArray();
            const bool isReturn = std::abs(a[1].toDouble() - b[1].toDouble()) < 0.01 && a[1].toDouble() > 0 &&
                                  std::abs(std::abs(a[0].toDouble() - b[0].toDouble()) - filter.GetRailWidth()) < 0.01;
            if (isReturn)
                rail = std::min(rail.value_or(a[0].toDouble()), a[0].toDouble());
        }
        if (!cells || !rail)
            return std::nullopt;
        return Elevation{*cells, *rail};
    }

    /// How far the front rail stands before the cells in the elevation.
    std::optional<double> FrontRailBeforeCells(int prefilter, int frame)
    {
        const std::optional<Elevation> at = CellsAndRail(prefilter, frame);
        return at ? std::optional(at->cells - at->rail) : std::nullopt;
    }
};

// A pre-filter stands in front of the cells, and the front rail that holds them moves out by its room: 50 mm for a
// pre-filter in a 48 mm frame, 100 mm for another.
TEST_F(FilterCellsLayoutTest, APrefilterMovesTheFrontRailOutByItsRoom)
{
    const std::optional<double> plain = FrontRailBeforeCells(kNoPrefilter, kFrame48);
    const std::optional<double> shallow = FrontRailBeforeCells(kPrefilterG4, kFrame48);
    const std::optional<double> deep = FrontRailBeforeCells(kPrefilterG4, kFrame98);
    ASSERT_TRUE(plain && shallow && deep);
    EXPECT_NEAR(*shallow - *plain, 50, 0.01);
    EXPECT_NEAR(*deep - *plain, 100, 0.01);
}

// A section that the production office has moved along the unit takes its cells and their rails along by as much.
TEST_F(FilterCellsLayoutTest, CellsMovedByTheProductionOfficeTakeTheirRailAlong)
{
    constexpr double kMoved = 120;
    const std::optional<Elevation> kept = CellsAndRail(kNoPrefilter, kFrame48, 0.0);
    const std::optional<Elevation> moved = CellsAndRail(kNoPrefilter, kFrame48, kMoved);
    ASSERT_TRUE(kept && moved);
    EXPECT_NEAR(moved->cells - kept->cells, kMoved, 0.01);
    EXPECT_NEAR(moved->rail - kept->rail, kMoved, 0.01);
}

// A half cell left over beyond the half row stands turned at the end of the plan, its block named with its sizes
// the other way round; the elevation keeps a block a row.
TEST_F(FilterCellsLayoutTest, ATurnedHalfCellEndsThePlanUnderItsTurnedName)
{
    TestUnit unit(6, 0, {CellFilter, Fan});
    auto& filter = dynamic_cast<CFiltri&>(unit.At(0));
    ASSERT_TRUE(filter.Selection().OnCalcola());
    ASSERT_GT(unit.offer.GetPrice(), Money());
    GruppoCelle& whole = filter.Gruppi[cell_group::Whole];
    GruppoCelle& half = filter.Gruppi[cell_group::Half];
    ASSERT_EQ(half.Righe, 1) << "the sample's bank has a half row on top";
    ASSERT_EQ(half.NomeBlocco, QString("FP%1X%2").arg(half.DimB).arg(half.DimA));
    half.NCelle = half.Righe * whole.Colonne + 1;
    filter.ExtraColSelFiltro = true;

    const QJsonArray entities = DrawAndRead(unit.offer, {}, false);
    std::vector<std::pair<double, QString>> plan;
    int side = 0;
    for (const QJsonObject& insert : OfSection(entities, "INSERT", filter.GetPosition())) {
        const QString name = insert["block"].toString();
        if (name.endsWith("_P"))
            plan.emplace_back(insert["y"].toDouble(), name);
        side += name.endsWith("_L") ? 1 : 0;
    }
    ASSERT_EQ(std::ssize(plan), whole.Colonne + 1);
    std::ranges::sort(plan); // across the plan, in the order in which the cells stand
    EXPECT_EQ(plan.back().second, QString("FP%1X%2_P").arg(half.DimA).arg(half.DimB));
    EXPECT_EQ(std::ranges::count(plan, filter.Gruppi[cell_group::Whole].NomeBlocco + "_P",
                                 &std::pair<double, QString>::second),
              whole.Colonne);
    EXPECT_EQ(side, whole.Righe);
}

} // namespace
