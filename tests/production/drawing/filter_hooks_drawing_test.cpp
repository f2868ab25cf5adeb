/*
 * Checks how a cell filter's production drawing follows the answers of its overridable methods.
 * The fixture calculates a plain filter within a sample unit and copies its cell groups and bank
 * sizes into a substitute whose answers the tests can set. The tests draw the substitute into
 * fresh modules and compare the results, mostly as differences from a first, plain drawing. An
 * answer is put back before the next is changed, so that each difference has one cause.
 */
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_selection.h"
#include "sections/filters/cell_filter.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <algorithm>

namespace {

using namespace cell_group;

/// A kind of panel filter that answers the drawing's questions otherwise than the plain one.
class OtherPanelFilter : public CFiltriACella {
public:
    using CFiltriACella::CFiltriACella;
    // The answers come from public fields, so a test can change one between two drawings of the
    // same object.
    bool HasRearRail() override { return rearRail; }
    bool DrawsCellQuotes() override { return quotes; }
    // The argument is ignored: one shift serves whichever case the drawing asks about.
    double GetQuoteShift(bool) override { return quoteShift; }
    double GetRowGap() override { return rowGap; }
    bool OutlinesEndCells() override { return endOutlines; }
    // Overwrites the block's layer as a mark. A block that still has another layer was never
    // passed to this method.
    void OnCellBlock(infoPannelliSezione&, bool, infoDwg& block, int) override { block.strato = "TOLD"; }

    bool rearRail = false, quotes = true, endOutlines = false;
    double quoteShift = 0, rowGap = 2;
};

class FilterHooksDrawingTest : public SampleTest {
protected:
    FilterHooksDrawingTest()
    {
        // The calculation comes first, so that the groups and sizes copied below are its results.
        // The substitute also takes the plain filter's position, under which the offer is asked
        // for heights.
        auto& plain = dynamic_cast<CFiltriACella&>(unit.At(0));
        plain.Selection().OnCalcola();
        EXPECT_GT(unit.offer.GetPrice(), Money());
        filter.InitMachine(unit.offer.unit.IDMacchina);
        filter.SetPosition(plain.GetPosition());
        filter.Gruppi = plain.Gruppi;
        filter.AltFiltri = plain.AltFiltri;
        filter.BaseFiltri = plain.BaseFiltri;
    }

    infoPannelliSezione Draw()
    {
        // A new module for each call keeps the objects of earlier drawings out of the counts.
        infoPannelliSezione module;
        filter.DrawProduction(module);
        return module;
    }

    static int Count(const infoPannelliSezione& module, int view, int kind)
    {
        return static_cast<int>(std::ranges::count_if(module.oggettiCad, [&](const infoOggettiCad& object) {
            return object.vista == view && object.tipo == kind;
        }));
    }

    // Must stay declared before the filter: members are built in this order, and the filter is
    // constructed from this unit's offer.
    TestUnit unit{6, 0, {SectionType::CellFilter, SectionType::Fan}};
    OtherPanelFilter filter{unit.offer};
};

TEST_F(FilterHooksDrawingTest, AKindChangesTheRailsOutlinesDimensionsAndRowsOfItsCells)
{
    const GruppoCelle& whole = filter.Gruppi[Whole];
    // The check of the row gap below reads the two lowest heights, so one row would not do.
    ASSERT_GT(whole.Righe, 1);
    const infoPannelliSezione plain = Draw();
    const int rows = whole.Righe, columns = whole.Colonne;
    ASSERT_EQ(Count(plain, cad_view::Side, cad_kind::VerticalDimension), rows);
    for (const infoDwg& block : plain.disegno)
        EXPECT_EQ(block.strato, "TOLD") << "each block is told of";

    // A rail behind the cells too: its four lines in each view.
    filter.rearRail = true;
    // Taking the plain drawing's lines away leaves only the added rail; the front rail and the
    // outlines cancel out.
    EXPECT_EQ(Count(Draw(), cad_view::Side, cad_kind::Line) - Count(plain, cad_view::Side, cad_kind::Line), 4);
    filter.rearRail = false;

    // No dimensions; or dimensions 30 mm longer, 15 at each end.
    filter.quotes = false;
    EXPECT_EQ(Count(Draw(), cad_view::Side, cad_kind::VerticalDimension), 0);
    filter.quotes = true;
    filter.quoteShift = 30;
    const infoPannelliSezione longer = Draw();
    // The same index must mean the same object in both drawings, which holds as long as the shift
    // moves ends without adding or reordering objects. A dimension from 100 to 700 becomes one
    // from 85 to 715.
    for (size_t i = 0; i < plain.oggettiCad.size(); ++i)
        if (plain.oggettiCad[i].tipo == cad_kind::VerticalDimension) {
            EXPECT_DOUBLE_EQ(longer.oggettiCad[i].y1, plain.oggettiCad[i].y1 - 15);
            EXPECT_DOUBLE_EQ(longer.oggettiCad[i].y2, plain.oggettiCad[i].y2 + 15);
        }
    filter.quoteShift = 0;

    // Rows further apart.
    filter.rowGap = 12;
    const infoPannelliSezione apart = Draw();
    std::vector<double> heights;
    for (const infoDwg& block : apart.disegno)
        if (block.posizione == cad_view::Side)
            heights.push_back(block.y);
    std::ranges::sort(heights);
    // Measured from foot to foot, so the pitch is the cell's frame height and the gap: 592 would
    // give 604.
    EXPECT_DOUBLE_EQ(heights[1] - heights[0], whole.AltTel + 12);
    filter.rowGap = 2;

    // In the plan, the outline of both end cells on their outer sides, in place of the one by the door.
    filter.endOutlines = true;
    const int ends = Count(Draw(), cad_view::Plan, cad_kind::Line), door = Count(plain, cad_view::Plan, cad_kind::Line);
    // A net figure, since the plain drawing's count includes the outline by the door that is
    // replaced. With a single column the number of lines stays the same.
    EXPECT_EQ(ends - door, columns > 1 ? 3 : 0);
}

} // namespace

namespace {

TEST_F(FilterHooksDrawingTest, CellsAreCentredOnTheFramesHeightWhenTheUnitAsksIt)
{
    COffer& offer = unit.offer;
    const int position = filter.GetPosition();
    // The extra 400 makes the two heights differ clearly; with equal heights the flag would have
    // no effect to measure.
    const int height = offer.GetAlt(position) + 400; // a module taller than the frame, as over a raised deck
    const auto lowestCell = [&] {
        infoPannelliSezione module;
        module.altezza = height;
        filter.DrawProduction(module);
        double lowest = 1e9;
        for (const infoDwg& block : module.disegno)
            if (block.posizione == cad_view::Side)
                lowest = std::min(lowest, block.y);
        return lowest;
    };
    const double onModule = lowestCell();
    offer.unit.CELLSONOMEGA = true;
    const double onFrame = lowestCell();
    // The bank moves by half the difference of the two heights it is centred on.
    const double moduleInside = height - offer.GetSpessPannPos();
    // The bank's own height cancels out. With 1450 inside the module and a frame of 1000, a bank
    // of 800 starts 325 or 100 above the respective base, a difference of 225.
    EXPECT_DOUBLE_EQ(onModule - onFrame, (moduleInside - offer.GetAltOmega(position)) / 2);
    EXPECT_GT(onModule - onFrame, 100);
}

} // namespace
