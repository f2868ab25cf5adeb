/*
 * Recomposes small units and compares the chain of sections that results. Several tests change a
 * length, a flag or a setting and recompose the same unit again, so their later expectations also
 * show that junctions and doors no longer called for are taken out. The lengths follow from
 * sections of 500 mm and 50 mm of panel at both ends of a module.
 */
#include "model/offer/offer_test.h"

#include "model/sections/accessory_ids.h"

class RecompositionTest : public OfferTest {
protected:
    /// Recomposes twice: the second time must find the same.
    static QString Recomposed(TestUnit& unit)
    {
        unit.editor.RicomponiModuli();
        const QString first = Chain(unit);
        unit.editor.RicomponiModuli();
        EXPECT_EQ(Chain(unit), first);
        return first;
    }
};

TEST_F(RecompositionTest, AModuleIsCutOnlyWhenItIsTooLong)
{
    TestUnit unit(6, 0, {CellFilter, HotWaterCoil, Silencer});
    // 500 + 500 + 1900 and two panels of 50 make exactly the limit of 3000, which still passes.
    StandIn(unit, 2).length = 1900;
    EXPECT_EQ(Recomposed(unit), "filter coil silencer");
    EXPECT_EQ(unit.offer.layout.length, 3000);

    // One millimetre more splits the row into 500 + 500 + 100 = 1100 and 1901 + 100 = 2001,
    // together 3101, because the second module brings its own panels.
    StandIn(unit, 2).length = 1901;
    EXPECT_EQ(Recomposed(unit), "filter coil | silencer");
    EXPECT_EQ(unit.offer.layout.length, 3101);

    StandIn(unit, 0).endsModule = true;
    EXPECT_EQ(Recomposed(unit), "filter | coil silencer");

    // The flag outweighs both endsModule and the length of 3001, and the junction already there
    // goes.
    unit.offer.unit.AUTOGIUNZIONE = true;
    EXPECT_EQ(Recomposed(unit), "filter coil silencer");
}

TEST_F(RecompositionTest, EveryRowEndsUpShippableWhenNoSectionAgreesToACut)
{
    TestUnit unit;
    Build(unit, "^filter ^coil ^silencer filter coil fan coil silencer");
    // Two sections of 1400 and 100 of panels make 2900 and a third would make 4300, so length
    // alone forces the cuts.
    for (CBaseSect* section : unit.offer.Sections())
        if (!section->Is(Plenum))
            dynamic_cast<StandInSection&>(*section).length = 1400;
    EXPECT_EQ(Recomposed(unit), "^filter ^coil ^| ^silencer filter coil | fan plenum coil | silencer");
}

TEST_F(RecompositionTest, ASingleOverlongSectionIsLeftWhole)
{
    TestUnit unit(6, 0, {CellFilter, Fan});
    StandIn(unit, 1).length = 5000;
    EXPECT_EQ(Recomposed(unit), "filter | fan plenum");
}

TEST_F(RecompositionTest, InspectionSectionsComeWhereNoDoorGivesAccess)
{
    TestUnit unit(6, 0, {Silencer, CellFilter, HotWaterCoil});
    StandInSection& silencer = StandIn(unit, 0);
    unit.At(1).m_nInspectionNeed = InspectionNeed::Before;
    unit.At(2).m_nInspectionNeed = InspectionNeed::After;
    EXPECT_EQ(Recomposed(unit), "silencer door filter coil door");

    silencer.hasDoor = true;
    EXPECT_EQ(Recomposed(unit), "silencer filter coil door");

    // A door section added by hand stays when the flag is switched off, while those that
    // recomposition placed go.
    unit.editor.OnAddSection(Inspection, {.index = 0});
    unit.offer.unit.AUTOISPEZIONE = false;
    EXPECT_EQ(Recomposed(unit), "door silencer filter coil");
}

TEST_F(RecompositionTest, SomeSectionsAreModulesOfTheirOwn)
{
    TestUnit unit(6, 0, {CellFilter, Fan, Silencer});
    StandIn(unit, 1).requiredWidth = 2500;
    EXPECT_EQ(Recomposed(unit), "filter | fan plenum | silencer");

    unit.NewUnit(6, 0, {CellFilter, Multizone, Silencer});
    EXPECT_EQ(Recomposed(unit), "filter | zones | silencer");

    // The fixture sets 1. At 0 the plate exchanger stands alone, with both rows cut beside it.
    SetConfigValue("TIPODIVISONEREC", 0);
    unit.NewUnit(6);
    Build(unit, "^filter filter plate ^silencer coil");
    EXPECT_EQ(Recomposed(unit), "^filter ^| filter | plate | ^| ^silencer coil");
}

TEST_F(RecompositionTest, AOneBlockUnitGetsRowsOfEqualLengthAndNoJunctions)
{
    SetConfigValue("TIPOCOSTRUZIONE", 1);
    TestUnit unit;
    Build(unit, "^filter ^silencer ^coil filter wheel ^filter coil coil coil");
    EXPECT_EQ(Recomposed(unit), "^filter ^silencer ^coil filter gap wheel ^gap ^filter coil coil coil");
    // Before the wheel the lower 500 needs a gap of 1000 to match the upper 1500; after it the
    // upper row needs the same. The total is 1500 + 500 + 1500 + 100 of panels = 3600, over the
    // module limit and still uncut.
    const UnitLayout& layout = unit.offer.layout;
    EXPECT_EQ(layout.lowerBefore.length, 1500);
    EXPECT_EQ(layout.topAfter.length, 1500);
    EXPECT_EQ(layout.length, 3600);
}

TEST_F(RecompositionTest, AHousedFanThatBlowsBackwardsGetsRoomForItsJet)
{
    TestUnit unit(6, 0, {HotWaterCoil, Fan});
    StandInFan& fan = unit.Find<StandInFan>();
    fan.SetValAccessorio(acc::FanType, val::PlugFan + 1);
    fan.inverted = true;
    EXPECT_EQ(Recomposed(unit), "coil gap fan plenum");

    // The fan is still inverted, so its type alone decides that the gap goes.
    fan.SetValAccessorio(acc::FanType, val::PlugFan);
    EXPECT_EQ(Recomposed(unit), "coil fan plenum");
}

TEST_F(RecompositionTest, AnIncompleteUnitIsLeftAlone)
{
    TestUnit unit(6, 0, {CellFilter, Silencer});
    // At 1100 mm the unit needs no junction, so the one that stays shows that nothing was
    // recomposed.
    unit.editor.InsertJunction(1, false);
    unit.At(0).m_initialised = false;
    EXPECT_EQ(Recomposed(unit), "filter | silencer");
}
