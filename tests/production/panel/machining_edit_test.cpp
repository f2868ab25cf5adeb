/*
 * Exercises MachiningEditor on panels of a computed unit: whether a cut-out fits, how cut-outs are
 * added, replaced and deleted, and how a panel changes its kind. A test takes the first non-empty
 * panel of a wall of module 0 and builds the editor from the offer, the module, that panel and the
 * index of the same wall. The editor changes the panel in place, so results are read from the
 * panel itself and from the door of the editor's section. Sections must be added and the casing
 * computed before a panel can be looked up.
 */
#include "production/panel/machining_edit.h"

#include "core/config.h"
#include "core/profile.h"
#include "model/casing/cased_unit.h"
#include "model/sections/section_layout.h"

namespace {

using panel::MachiningEditor;
namespace panel_door = panel::panel_door;

class MachiningEdit : public CasedUnitTest {
protected:
    MachiningEdit()
    {
        AddTypicalSections();
        Compute();
    }

    /// The first panel of a wall of the first module.
    svilPann& FirstPanel(int wall)
    {
        for (svilPann& each : Module(0).pareti[wall].pannelli)
            if (!each.bEmpty)
                return each;
        // The method returns a reference and has none to give when the wall holds only empty
        // panels, so it throws and the test ends there.
        throw std::logic_error("no panel");
    }

    static lavPann Make(int kind, double x, double y, int sx, int sy)
    {
        lavPann cutOut;
        cutOut.tipo = kind;
        cutOut.x = x;
        cutOut.y = y;
        cutOut.sx = sx;
        cutOut.sy = sy;
        return cutOut;
    }
};

TEST_F(MachiningEdit, ACutOutMustLieInsideThePanel)
{
    svilPann& panel = FirstPanel(wall::SideB);
    const MachiningEditor editor(offer, Module(0), panel, wall::SideB);
    const double w = panel.lucex;
    const double h = panel.lucey;
    struct Case {
        lavPann cutOut;
        bool fits;
        const char* what;
    };
    constexpr int Rect = machining::CutOut;
    constexpr int Round = machining::RoundHole;
    // The position of a rectangle is its corner: at w - 100 with a width of 100 it ends exactly at
    // w and fits, at w - 99 it ends at w + 1. The position of a round hole is its centre: a size
    // of 100 gives a radius of 50, so x = 50 touches the left edge, x = 49 crosses it, and y = h -
    // 49 reaches h + 1.
    const Case cases[] = {
        {Make(Rect, w - 100, h - 50, 100, 50), true, "touching the right and top edges"},
        {Make(Rect, w - 99, 0, 100, 50), false, "crossing the right edge"},
        {Make(Round, 50, 50, 100, 100), true, "a round hole its radius from the corner"},
        {Make(Round, 49, 50, 100, 100), false, "a round hole too near the left edge"},
        {Make(Round, w - 50, h - 49, 100, 100), false, "a round hole too near the top"},
        {Make(Rect, 10, 10, 0, 50), false, "no size"},
        {Make(Rect, -1, 10, 20, 20), false, "a negative position"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(editor.Fits(each.cutOut), each.fits) << each.what;
}

TEST_F(MachiningEdit, CutOutsChangeAtOnceAndOnlyThoseThatFitAreAdded)
{
    svilPann& panel = FirstPanel(wall::SideB);
    // Cut-outs the panel may already have would upset the count and the row numbers used below.
    panel.lavorazioni.clear();
    MachiningEditor editor(offer, Module(0), panel, wall::SideB);
    EXPECT_TRUE(editor.Add(Make(machining::RoundHole, 100, 100, 80, 80)));
    // Starts at the right edge, so it would end 10 mm beyond the panel.
    EXPECT_FALSE(editor.Add(Make(machining::CutOut, panel.lucex, 0, 10, 10)));
    // The result tells whether the cut-out fits, not whether it was stored: this call returns true
    // and the list still has one entry.
    EXPECT_TRUE(editor.Add(Make(machining::CutOut, 10, 10, 20, 20), false)) << "fits, but adding is off";
    ASSERT_EQ(panel.lavorazioni.size(), 1u);

    // An edit replaces the whole row, its kind included: the round hole becomes a rectangular
    // cut-out.
    EXPECT_TRUE(editor.Edit(0, Make(machining::CutOut, 30, 40, 50, 60)));
    EXPECT_EQ(panel.lavorazioni[0], Make(machining::CutOut, 30, 40, 50, 60));
    EXPECT_FALSE(editor.Delete(-1)) << "no current row";
    EXPECT_TRUE(editor.Delete(0));
    EXPECT_TRUE(panel.lavorazioni.empty());
}

TEST_F(MachiningEdit, APlainPanelTurnedIntoADoorGivesTheSectionItsDoor)
{
    svilPann& panel = FirstPanel(wall::SideB);
    panel.bDoor = panel_door::Plain;
    MachiningEditor editor(offer, Module(0), panel, wall::SideB);
    ASSERT_TRUE(editor.Section());
    ASSERT_TRUE(editor.ApplyKind(panel_door::Door, false));
    EXPECT_EQ(panel.bDoor, panel_door::Door);
    // Kept as a reference, so the return to a plain panel further down is seen in the same door,
    // whose width drops to 0.
    const SectionDoor& door = editor.Section()->Door();
    EXPECT_EQ(door.width, panel.lucex);
    EXPECT_EQ(door.height, panel.lucey);
    // The offset counts one profile more than the panel's position: with a profile of 50, a panel
    // at 300 would give a door at 350.
    EXPECT_EQ(door.offset, panel.posx + offer.GetProf());
    EXPECT_FALSE(door.removable);

    ASSERT_TRUE(editor.ApplyKind(panel_door::Plain, false));
    EXPECT_EQ(door.width, 0);
    EXPECT_EQ(panel.inc, -1);
}

TEST_F(MachiningEdit, OnTheRoofOnlyTheStaffMayChangeAPanelsKind)
{
    svilPann& panel = FirstPanel(wall::Top);
    panel.bDoor = panel_door::Plain;
    MachiningEditor editor(offer, Module(0), panel, wall::Top);
    // The configuration gives the name of the entry that holds the level, not the level itself.
    // Without a name the two writes below would set nothing the test can rely on.
    const QString level = GetConfigString("USOINTERNO");
    ASSERT_FALSE(level.isEmpty());
    WriteProfileInt("Options", level, 10);
    EXPECT_FALSE(editor.ApplyKind(panel_door::Door, false));
    EXPECT_EQ(panel.bDoor, panel_door::Plain);
    // Level 10 is refused and 11 is accepted. The editor was built before both writes, so the
    // level is read when a kind is applied, not when the editor is made.
    WriteProfileInt("Options", level, 11);
    EXPECT_TRUE(editor.ApplyKind(panel_door::Removable, false));
    EXPECT_EQ(panel.bDoor, panel_door::Removable);
}

} // namespace
