#include "production/panel/machining_edit.h"

#include "model/casing/cased_unit.h"
#include "model/casing/house_rules.h"
#include "model/casing/roof_and_base.h"

#include <algorithm>

namespace {

using panel::MachiningEditor;

/// A cut-out in the roof wall of a unit with a sheet-metal roof goes through the roof sheet above it too.
class RoofCutOuts : public CasedUnitTest {
protected:
    RoofCutOuts()
    {
        offer.unit.Costruzione = 1;
        AddTypicalSections();
        Compute();
    }

    /// The roof panel across which the first module's first roof sheet ends.
    svilPann& TopPanel() { return Module(0).pareti[wall::Top].pannelli.at(1); }

    /// 100 x 60 mm in the middle of the first roof panel.
    lavPann Centred()
    {
        const svilPann& panel = TopPanel();
        return {.tipo = machining::CutOut, .x = panel.lucex / 2 - 50, .y = panel.lucey / 2 - 30, .sx = 100, .sy = 60};
    }

    /// The roof sheets' cut-outs, all of the module's sheets in a row.
    std::vector<lavPann> RoofCopies()
    {
        std::vector<lavPann> all;
        for (const infoCopertura& sheet : Module(0).copertura)
            all.insert(all.end(), sheet.lavorazioni.begin(), sheet.lavorazioni.end());
        return all;
    }
};

TEST_F(RoofCutOuts, AddingEditingAndDeletingReachTheSheetThatHoldsTheCutOut)
{
    ASSERT_FALSE(Module(0).copertura.empty());
    MachiningEditor editor(offer, Module(0), TopPanel(), wall::Top);
    const size_t before = RoofCopies().size();
    ASSERT_TRUE(editor.Add(Centred()));
    std::vector<lavPann> copies = RoofCopies();
    ASSERT_EQ(copies.size(), before + 1);
    EXPECT_EQ(copies.back().sx, 60) << "the sheet runs across the module: its sizes are the cut-out's swapped";
    EXPECT_EQ(copies.back().sy, 100);

    const int last = static_cast<int>(TopPanel().lavorazioni.size()) - 1;
    ASSERT_TRUE(editor.Delete(last));
    EXPECT_EQ(RoofCopies().size(), before);

    // Moved to the panel's far end, beyond the sheet that held it: the copy on that sheet follows all the same.
    ASSERT_TRUE(editor.Add(Centred()));
    const auto holder = std::ranges::find_if(Module(0).copertura,
                                             [](const infoCopertura& sheet) { return !sheet.lavorazioni.empty(); });
    ASSERT_NE(holder, Module(0).copertura.end());
    const svilPann& panel = TopPanel();
    const lavPann moved{.tipo = machining::CutOut, .x = panel.lucex - 101, .y = 0, .sx = 100, .sy = 40};
    ASSERT_GT(panel.posx + moved.x + moved.sx, holder->pos3 + holder->lunghezza) << "the sheet ends before";
    ASSERT_TRUE(editor.Edit(last, moved));
    ASSERT_EQ(RoofCopies().size(), before + 1);
    const lavPann& copy = holder->lavorazioni.back();
    EXPECT_EQ(copy.tipo, machining::CutOut);
    EXPECT_EQ(copy.x, panel.lucey - moved.y - moved.sy + panel.posy - holder->pos4);
    EXPECT_EQ(copy.y, panel.posx + moved.x - holder->pos3);
    EXPECT_EQ(copy.sx, 40);
    EXPECT_EQ(copy.sy, 100);
}

TEST_F(RoofCutOuts, PanelsThatCoverTheFrameCarryNoRoofSheetsToCut)
{
    offer.build.TIPOST = casing::kCoveredFrame;
    MachiningEditor editor(offer, Module(0), TopPanel(), wall::Top);
    const size_t before = RoofCopies().size();
    ASSERT_TRUE(editor.Add(Centred()));
    EXPECT_EQ(RoofCopies().size(), before);
}

} // namespace
