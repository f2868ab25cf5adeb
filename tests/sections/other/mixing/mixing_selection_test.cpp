/*
 * Checks how a mixing box's choices affect one another and the unit: air flows and temperatures,
 * typed damper sizes, accessories and damper positions. A test changes a box through its
 * selection, as a form would, or writes a damper's fields and then stores them. It then reads the
 * state of the box, its sub-dampers and the unit row. Messages the user should get are announced
 * with messages.Expect before the step that raises them.
 */
#include "box_unit.h"

#include "core/config.h"
#include "model/sections/accessory_list.h"
#include "physics/air.h"
#include "sections/other/mixing/mixing_selection.h"

namespace {

using MixingSelectionTest = BoxTest;

// The flows in the order of Dampers(): the box's own first, then those of m_pCamera2 and
// m_pCamera3.
std::vector<double> Flows(CCamereMiscela& box)
{
    std::vector<double> flows;
    for (const CCamereMiscela* damper : box.Dampers())
        flows.push_back(damper->m_portata);
    return flows;
}

// Stores through the selection of the damper whose flow was set, so that this flow counts as the
// typed one and the others are worked out from it.
void Mix(CCamereMiscela& damper, double flow)
{
    damper.m_portata = flow;
    MixingSelection::Of(damper).StoreMixingData();
}

TEST_F(MixingSelectionTest, TheThreeFlowsBalanceWhicheverIsTyped)
{
    TestUnit unit(7, 0, {Silencer, ThreeWayMixingBox, Silencer});
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    // The supply is 10,000 and the return 8,000. Exhaust plus recirculated must give the return,
    // and recirculated plus outdoor the supply: 843 + 7157 = 8000 and 7157 + 2843 = 10,000.
    unit.SetSize(8, 10000, 8000);
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    using List = std::vector<double>; // exhaust, recirculated, outdoor
    // A new box takes the brand's 30 % of outdoor air: 2,843 of the 9,477 m³/h of size 7, which size 8 keeps.
    EXPECT_EQ(Flows(box), (List{843, 7157, 2843}));
    Mix(box, 3000);
    EXPECT_EQ(Flows(box), (List{3000, 5000, 5000}));
    // An outdoor flow of 500 would need 9,500 recirculated. That stops at 8,000, so the exhaust
    // falls to 0 and the typed 500 itself becomes 2,000.
    Mix(*box.m_pCamera3, 500); // more than the return air cannot be recirculated
    EXPECT_EQ(Flows(box), (List{0, 8000, 2000}));
    Mix(*box.m_pCamera2, 7000);
    EXPECT_EQ(Flows(box), (List{1000, 7000, 3000}));

    using physics::Air;
    // The last flows mix 3,000 outdoor with 7,000 recirculated, hence the weights 0.3 and 0.7. For
    // the temperature that is 0.3 x -5 + 0.7 x 20 = 12.5.
    const Air outdoor = Air::FromRelHumidity(-5, 80);
    const Air room = Air::FromRelHumidity(20, 50);
    const Air mixed = Air::FromRelHumidity(unit.offer.air.winterInlet.temperature, unit.offer.air.winterInlet.humidity);
    EXPECT_NEAR(mixed.t, 12.5, 0.15);
    // Compared as a ratio, so the tolerance is relative: 0.2 % for moisture and for enthalpy,
    // whatever their units.
    EXPECT_NEAR(mixed.x / (0.3 * outdoor.x + 0.7 * room.x), 1, 0.002);
    EXPECT_NEAR(mixed.Enthalpy() / (0.3 * outdoor.Enthalpy() + 0.7 * room.Enthalpy()), 1, 0.002);

    unit.SaveAndReopen();
    EXPECT_EQ(Flows(unit.Find<CCamereMiscela>()), (List{1000, 7000, 3000}));
}

TEST_F(MixingSelectionTest, ATwoWayBoxExchangesItsAirWithTheDesignConditions)
{
    TestUnit unit(8, 10000, {TwoWayMixingBox, Silencer, OneWayMixingBox});
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    unit.editor.RecalcUnit(0);
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    // Design conditions to box: after the recalculation the box's own damper already holds the
    // room's 20 degrees. The -12 set next goes the other way and must arrive in TEMPINVESTERNA.
    EXPECT_EQ(box.m_tInv1, 20);
    box.m_pCamera2->m_tInv1 = -12;
    Mix(*box.m_pCamera2, 6000);
    unit.offer.SendHint(Hint::StoreMixingData);
    // Of 10,000 in all, 6,000 of outdoor air leaves 4,000 to recirculate, a share of 0.4.
    EXPECT_EQ(unit.offer.unit.PORTINVRICIR, 4000);
    EXPECT_DOUBLE_EQ(box.GetRecirculationShare(), 0.4);
    Mix(box, 9500);
    // 9,500 of 10,000 would be 0.95, but the share is held at 0.85.
    EXPECT_DOUBLE_EQ(box.GetRecirculationShare(), 0.85);
    EXPECT_EQ(unit.offer.unit.TEMPINVESTERNA, -12);
}

TEST_F(MixingSelectionTest, ABoxOnTheReturnLineLeavesTheDesignConditionsAlone)
{
    // The plate exchanger joins the lines; the three-way box just before it takes return air. Put in at the whole flow,
    // the exchanger ends the box's recirculation, as the user is told.
    messages.Expect(UiText(TextId{914019}).section("%s", 1, 1).trimmed());
    TestUnit unit(8, 10000, {Silencer, ThreeWayMixingBox, PlateExchanger, Fan});
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    // Confirms that the return position is the exchanger's, with the box just before it. Elsewhere
    // the box would not test this rule.
    ASSERT_EQ(unit.offer.unit.PosRipresa, 2);
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    const double outdoor = unit.offer.unit.TEMPINVESTERNA;
    // Has to differ from the design value, or a temperature wrongly written back would go
    // unnoticed.
    box.m_pCamera3->m_tInv1 = outdoor - 7;
    Mix(*box.m_pCamera3, 3000);
    EXPECT_EQ(unit.offer.unit.TEMPINVESTERNA, outdoor);
}

TEST_F(MixingSelectionTest, ATypedSizeIsCheckedAndARefusedOneCalculatedAgain)
{
    TestUnit unit(8, 9000, {OneWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    MixingSelection& form = MixingSelection::Of(box);
    // Kept before manual sizing begins, as the size the box must return to after a refusal.
    const QString calculated = box.Damper().sizeText;
    form.OnManualSizes(true);
    form.typedWidth = 900;
    form.typedHeight = 650;
    unit.editor.RecalcUnit(0);
    // The height comes down to whole blades of 100 plus 10 for the frame: 650 gives 6 blades, so
    // 610.
    EXPECT_EQ(box.Damper().sizeText, "900x610");

    // 9,000 m³/h is 2.5 m³/s, and 0.9 x 0.21 m is 0.189 m², hence about 13 m/s.
    form.typedHeight = 210; // 13 m/s
    messages.Expect(UiText(TextId{130406}));
    form.OnConfirmSizes();
    EXPECT_EQ(box.Damper().sizeText, calculated);
    // The refusal also ends manual sizing; the typed figures do not stay open for another try.
    EXPECT_FALSE(form.CanTypeSizes());

    form.SetSizingFlow(20000);
    // The sizing flow cannot exceed the 9,000 that pass through the unit.
    EXPECT_EQ(box.m_portataDim, 9000);
}

// An end damper between two sections stands inside the unit, where its frame takes room off the face: a typed height
// that fills nearly the whole face is taken on the unit's end and right after the return position, where the damper
// opens outside, and refused between two sections.
TEST_F(MixingSelectionTest, ADamperInsideTheUnitLeavesRoomAboveIt)
{
    struct Case {
        const char* where;
        bool first;
        int returnPosition;
        bool inside;
    };
    for (const Case& test : {Case{"first", true, -1, false}, Case{"between two sections", false, -1, true},
                             Case{"after the return position", false, 1, false}}) {
        SCOPED_TRACE(test.where);
        TestUnit unit(8, 9000);
        if (!test.first)
            unit.Add(Silencer);
        CCamereMiscela& box = dynamic_cast<CCamereMiscela&>(unit.Add(OneWayMixingBox));
        unit.Add(Silencer);
        Choose(box, acc::DamperPosition, val::DamperOnEnd);
        unit.offer.unit.PosRipresa = test.returnPosition;
        // Size 8's face is 1,270 high, of which a damper inside may take up to 1,170.
        constexpr double kTyped = 1220;
        ASSERT_EQ(unit.offer.GetAltOmega(box.GetPosition()), 1270);
        const double calculated = box.Damper().height;
        // The calculated height must be acceptable in all three places, so that the typed one
        // alone can cause a refusal.
        ASSERT_LT(calculated, 1170);

        MixingSelection& form = MixingSelection::Of(box);
        form.OnManualSizes(true);
        form.typedHeight = kTyped;
        // Announced for the inside case alone; the other two must accept the height.
        if (test.inside)
            messages.Expect(UiText(TextId{130406}));
        form.OnConfirmSizes();
        if (test.inside)
            EXPECT_EQ(box.Damper().height, calculated);
        else
            EXPECT_EQ(box.Damper().height, 1210); // whole blades of 100 mm, and the frame's 10
    }
}

// Follows one pair of dampers through a chain of choices, each building on the state before it, so
// the order of the steps matters.
TEST_F(MixingSelectionTest, AccessoriesExcludeEachOtherAndTwoDampersNeverShareAFace)
{
    TestUnit unit(8, 9000, {TwoWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    CCamereMiscela& outdoor = *box.m_pCamera2;
    box.Selection().ChooseAccessory(acc::DamperHood, val::DamperHood);
    EXPECT_FALSE(box.Accessories().IsAccessorioEnabled(acc::DamperGrille));

    // The outdoor damper takes the end, which pushes the box's own damper to the roof. There its
    // hood is dropped, and with the hood gone the grille can be chosen again.
    outdoor.Selection().ChooseAccessory(acc::SecondDamperPosition, val::SecondDamperOnEnd);
    EXPECT_EQ(box.DamperPosition(), val::DamperOnTop);
    EXPECT_FALSE(box.Has(box.OwnAccessories().hood));
    EXPECT_TRUE(box.Accessories().IsAccessorioEnabled(acc::DamperGrille));
    // Asking for the floor brings the box's damper back to the end, and now the outdoor one has to
    // give way to the roof.
    box.Selection().ChooseAccessory(acc::DamperPosition, val::DamperOnBottom);
    EXPECT_EQ(box.DamperPosition(), val::DamperOnEnd);
    EXPECT_EQ(outdoor.DamperPosition(), val::SecondDamperOnTop);

    // The servo is chosen first so that manual control has something to remove. After reopening it
    // must still be barred.
    outdoor.Selection().ChooseAccessory(acc::SecondDamperServo, 643);
    outdoor.Selection().ChooseAccessory(acc::SecondDamperControl, val::SecondDamperManual);
    EXPECT_EQ(ServoOf(outdoor), ServoKind::None);
    unit.SaveAndReopen();
    EXPECT_FALSE(unit.Find<CCamereMiscela>().m_pCamera2->Accessories().IsAccessorioEnabled(acc::SecondDamperServo));
}

TEST_F(MixingSelectionTest, OfTwoDampersPutOnTheRoofTheOneTheUserMovedStaysThere)
{
    // The other one goes to the end.
    for (const bool ownMoved : {true, false}) {
        SCOPED_TRACE(ownMoved ? "return air damper moved" : "outdoor damper moved");
        TestUnit unit(8, 9000, {TwoWayMixingBox, Silencer});
        CCamereMiscela& box = unit.Find<CCamereMiscela>();
        CCamereMiscela& outdoor = *box.m_pCamera2;
        // Starts with the damper under test on the end and the other on the roof, so that the
        // later move makes them collide.
        box.Selection().ChooseAccessory(acc::DamperPosition, ownMoved ? val::DamperOnEnd : val::DamperOnTop);
        outdoor.Selection().ChooseAccessory(acc::SecondDamperPosition,
                                            ownMoved ? val::SecondDamperOnTop : val::SecondDamperOnEnd);
        // Compares two bools, so it holds when exactly one of the dampers is on the roof.
        ASSERT_NE(box.DamperPosition() == val::DamperOnTop, outdoor.DamperPosition() == val::SecondDamperOnTop);

        if (ownMoved)
            box.Selection().ChooseAccessory(acc::DamperPosition, val::DamperOnTop);
        else
            outdoor.Selection().ChooseAccessory(acc::SecondDamperPosition, val::SecondDamperOnTop);
        EXPECT_EQ(std::pair(box.DamperPosition(), outdoor.DamperPosition()),
                  ownMoved ? std::pair(val::DamperOnTop, val::SecondDamperOnEnd)
                           : std::pair(val::DamperOnEnd, val::SecondDamperOnTop));
    }
}

TEST_F(MixingSelectionTest, TheOuterDampersFollowTheArrangementOfTheUnit)
{
    TestUnit unit(6, 0, {Silencer, ThreeWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    for (const bool vertical : {true, false}) {
        MixingSelection::Of(box).OnVerticale(vertical);
        const int position = vertical ? val::SecondDamperOnEnd : val::SecondDamperOnTop;
        // The end is asked for in both rounds, but only a vertical unit grants it; in a flat one
        // both outer dampers go to the roof.
        box.Selection().ChooseAccessory(acc::SecondDamperPosition, val::SecondDamperOnEnd);
        EXPECT_EQ(box.DamperPosition(), position);
        EXPECT_EQ(box.m_pCamera3->DamperPosition(), position);
    }
    // The loop's last round left the unit flat, so it is the setting, applied by the
    // recalculation, that turns it vertical.
    SetConfigValue("CAM3SERRVERTICALE", 1);
    unit.editor.RecalcUnit(0);
    EXPECT_TRUE(unit.offer.unit.Verticale);
}

TEST_F(MixingSelectionTest, ASectionPutOnTopBesideAThreeWayBoxMakesTheUnitVertical)
{
    // The sections behind the box make the upper row of a vertical unit, so none stands on top of another.
    TestUnit unit(6, 0, {BagFilter, ThreeWayMixingBox, Silencer});
    // The unit must start flat, or the check below would pass without the plenum having done
    // anything.
    ASSERT_FALSE(unit.offer.unit.Verticale);
    const CBaseSect& added = unit.Add(Plenum, true);
    // Checked right after adding and again after a recalculation, which must neither undo the
    // vertical arrangement nor put the plenum back on top.
    for (const bool recalculated : {false, true}) {
        if (recalculated)
            unit.editor.RecalcUnit(0);
        EXPECT_TRUE(unit.offer.unit.Verticale) << recalculated;
        EXPECT_FALSE(unit.offer.layout.onTop || added.IsOnTop()) << recalculated;
    }
}

} // namespace
