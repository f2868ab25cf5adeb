#include "drawing_fixture.h"
#include "formats/cad/drawing_painter.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "production/drawing/unit_symbols.h"
#include "support/stand_in_sections.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace cad;
using enum SectionType;

/// The chain of the sections' symbols that the production drawing starts with, in its rows.
class SymbolChain : public DrawingTest {
protected:
    drawing::UnitSymbolsSize Draw(TestUnit& unit)
    {
        unit.offer.RenumSection();
        drawing.Current()->Clear();
        return drawing::DrawUnit(unit.offer, drawing, 0, 0, drawing::SymbolOriginBottom(unit.offer));
    }
};

TEST_F(SymbolChain, EachSectionKeepsItsBoxAndTheSymbolsFollowEachOtherOverlappingByAProfile)
{
    const StandInSections standIns;
    TestUnit unit(6, 0, {CellFilter, HotWaterCoil, Silencer});
    Draw(unit);
    const CBaseSect::DrawingArea* before = nullptr;
    for (CBaseSect* section : unit.offer.Sections()) {
        const CBaseSect::DrawingArea& box = section->m_cadBox;
        ASSERT_FALSE(box.empty);
        EXPECT_DOUBLE_EQ(section->m_cadWidth, box.right - box.left);
        if (before) {
            EXPECT_DOUBLE_EQ(box.left, before->right - 26.5);
        }
        before = &box;
    }
    // On the lower row the symbols stand on their feet, whole.
    for (const Graphic* reference : OfKind(Kind::BlockReference))
        EXPECT_FALSE(reference->block.endsWith("NOBAS")) << reference->block.toStdString();
}

TEST_F(SymbolChain, AFanBlowingUpwardsLiftsTheRestOfTheUnitAboveItselfAndATurningPlenumFoldsItBack)
{
    const StandInSections standIns;
    TestUnit unit(6, 0, {CellFilter, Fan, Silencer, HotWaterCoil, Silencer, Silencer});
    auto& fan = dynamic_cast<StandInFan&>(unit.At(1));
    fan.upwards = true;
    unit.offer.RenumSection();
    ASSERT_EQ(unit.offer.layout.splitIndex, 1);
    ASSERT_FALSE(unit.offer.layout.plenumSplit);
    // The chain keeps room below its start for the row that the fan lifts.
    EXPECT_EQ(drawing::SymbolOriginBottom(unit.offer), -27);
    EXPECT_EQ(Draw(unit).height, 27);
    const auto box = [&](int index) { return unit.At(index).m_cadBox; };
    // The section after the fan starts above it, where the fan starts, without its base frame.
    EXPECT_DOUBLE_EQ(box(2).left, box(1).left);
    EXPECT_GT(box(2).bottom, box(1).top);
    EXPECT_DOUBLE_EQ(box(3).left, box(2).right - 26.5);
    EXPECT_DOUBLE_EQ(box(3).bottom, box(2).bottom);

    TestUnit turning(6, 0, {CellFilter, EmptySection, Silencer, HotWaterCoil, Silencer, Silencer});
    turning.At(1).SetValAccessorio(acc::PlenumReversal, val::ReversalTwoLevels);
    turning.offer.RenumSection();
    ASSERT_EQ(turning.offer.layout.splitIndex, 1);
    ASSERT_TRUE(turning.offer.layout.plenumSplit);
    EXPECT_EQ(drawing::SymbolOriginBottom(turning.offer), 0);
    Draw(turning);
    const auto turned = [&](int index) { return turning.At(index).m_cadBox; };
    // The row above runs back from the plenum's end: its first section on the right.
    EXPECT_DOUBLE_EQ(turned(2).right, turned(1).right);
    EXPECT_DOUBLE_EQ(turned(3).right, turned(2).left + 26.5);
    EXPECT_GT(turned(2).bottom, turned(1).top);
    EXPECT_DOUBLE_EQ(turning.At(2).m_cadWidth, turned(2).right - turned(2).left + 27);

    // For people to look at.
    QImage picture(1600, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintDrawing(painter, *drawing.Current(), FitTransform(drawing.Current()->ExtentsOf(), QRectF(20, 20, 1560, 560)));
    painter.end();
    picture.save(ArtifactPath("production_drawing/turning_plenum_symbols.png"));
}

TEST_F(SymbolChain, TheSecondViewFollowsTheFirstAtTheUnitsInnerWidth)
{
    const StandInSections standIns;
    TestUnit unit(6, 0, {Silencer});
    CBaseSect& section = unit.At(0);
    const double width = drawing::DrawCadSymbol(drawing, section, 0, 0, false, false, true);
    const CBaseSect::DrawingArea& box = section.m_cadBox;
    ASSERT_GT(width, 0);
    // The same symbol twice, the second after the first and the unit's width between them.
    EXPECT_DOUBLE_EQ(box.right - box.left, 2 * width + unit.offer.GetBaseInt(1));
}

TEST_F(SymbolChain, AFoldedProfileMayFollowEveryDimensionFormulaFromTenToEighteen)
{
    CQuotaLamiera part;
    part.formuleQuote.assign(part_dim::Count, QString());
    TestUnit unit;
    for (int slot = 10; slot <= 18; ++slot) {
        SCOPED_TRACE(slot);
        part.formuleQuote[slot] = "30;100;20";
        double x = 0, y = 0;
        const int before = drawing.Current()->Count();
        ASSERT_TRUE(drawing.DrawProfileOutline(unit.offer, part, slot, x, y, false));
        EXPECT_EQ(drawing.Current()->Count(), before + 2);
        // Along x or y first, then as far across as along.
        const bool horizontal = slot >= 15;
        EXPECT_DOUBLE_EQ(std::abs(horizontal ? x : y), 120);
        EXPECT_DOUBLE_EQ(std::abs(horizontal ? y : x), 20);
    }
}

} // namespace
