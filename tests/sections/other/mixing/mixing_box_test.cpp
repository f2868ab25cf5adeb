/*
 * Checks what a mixing box keeps and computes for its one to three dampers: saved sizes and flows,
 * pressure drops, the flow given to each damper, and the inspection door. The further dampers are
 * boxes of their own, reached through m_pCamera2 and m_pCamera3, and Dampers() lists the holders
 * together. Tests that compare before and after saving take a Describe of the box first and look
 * the box up again once the unit is reopened.
 */
#include "box_unit.h"

#include "core/database.h"

#include <gmock/gmock.h>

namespace {

using MixingBoxTest = BoxTest;

// The text is appended to the query as it stands, so a caller may add a WHERE clause after the
// table name.
int CountRows(const char* table)
{
    return CDBOfferte().QueryRow(QString("SELECT COUNT(*) AS N FROM ") + table).Int("N");
}

// Copies the values out, so the result can still be compared once the unit has been reopened. The
// box's length is repeated in each entry, as it belongs to the box and not to a damper.
auto Describe(CCamereMiscela& box)
{
    std::vector<std::tuple<double, double, int, double, bool, int, int>> dampers;
    for (CCamereMiscela* holder : box.Dampers()) {
        const infoSerranda& damper = holder->Damper();
        dampers.emplace_back(damper.width, damper.height, damper.count, holder->m_portataDim,
                             holder->DamperState().MANUALE, holder->DamperPosition(), box.GetLength());
    }
    return dampers;
}

TEST_F(MixingBoxTest, ThreeTypedDampersSurviveSavingTwice)
{
    TestUnit unit(8, 10000, {Silencer, ThreeWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    Type(box, 1000, 610);
    Type(*box.m_pCamera2, 1100, 710);
    Type(*box.m_pCamera3, 900, 810);
    box.m_pCamera2->m_portataDim = 6000;
    Choose(*box.m_pCamera3, acc::SecondDamperPosition, val::SecondDamperOnSide);
    // A design temperature out of range must not cost the user the dampers.
    box.SetError(true);
    const auto before = Describe(box);

    unit.Save();
    const int accessoryRows = CountRows("SEZIONE_ACCESSORI");
    // This is the second save of the same unit: the row counts below would grow if it added rows
    // beside the first ones instead of replacing them.
    unit.SaveAndReopen();

    EXPECT_EQ(Describe(unit.Find<CCamereMiscela>()), before);
    EXPECT_EQ(CountRows("SEZIONE_CAMEREMISCELA"), 3);
    EXPECT_EQ(CountRows("OFFERTA_SEZIONI WHERE Crea = 1 AND IDSezione = 6"), 2);
    EXPECT_EQ(CountRows("SEZIONE_ACCESSORI"), accessoryRows);
}

TEST_F(MixingBoxTest, APairOfDampersIsStillAPairWhenReopened)
{
    TestUnit unit(16, 0, {TwoWayMixingBox, Silencer});
    const auto before = Describe(unit.Find<CCamereMiscela>());
    ASSERT_EQ(unit.Find<CCamereMiscela>().Damper().count, 2);
    unit.SaveAndReopen();
    EXPECT_EQ(Describe(unit.Find<CCamereMiscela>()), before);
}

TEST_F(MixingBoxTest, ThePressureDropFollowsTheVelocityThroughEachDamper)
{
    constexpr double kDynamicPressure = 15; // Pa at 5 m/s
    TestUnit unit(8, 9000, {TwoWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    for (CCamereMiscela* holder : box.Dampers())
        Type(*holder, 1000, 500);
    Choose(*box.m_pCamera2, acc::SecondDamperGrille, val::SecondDamperGrille);
    // 9000 m³/h through 0.5 m² is 5 m/s. By default only the damper with the larger drop counts,
    // here the one with the grille: 4.6 * 15 = 69 Pa. With SUMDPSERRANDA at 1 the plain damper's
    // 1.1 is added, giving 85.5 Pa.
    EXPECT_NEAR(box.GetPressureDrop(), (1.1 + 3.5) * kDynamicPressure, 0.1);
    SetConfigValue("SUMDPSERRANDA", 1);
    EXPECT_NEAR(box.GetPressureDrop(), (2 * 1.1 + 3.5) * kDynamicPressure, 0.1);

    unit.NewUnit(8, 9000, {Silencer, ThreeWayMixingBox, Silencer});
    CCamereMiscela& threeWay = unit.Find<CCamereMiscela>();
    for (CCamereMiscela* holder : threeWay.Dampers())
        Type(*holder, 1000, 500);
    Choose(*threeWay.m_pCamera3, acc::SecondDamperHood, val::SecondDamperHood);
    // The 1.0 is the middle damper's share: it appears on both lines and leaves the return line
    // once that damper is removed below. The hood on m_pCamera3 adds its 1.5 to the supply line
    // only.
    EXPECT_NEAR(threeWay.GetPressureDrop(AirLine::Return), (1.2 + 1.0) * kDynamicPressure, 0.1);
    EXPECT_NEAR(threeWay.GetPressureDrop(AirLine::Supply), (1.2 + 1.5 + 1.0) * kDynamicPressure, 0.1);
    Choose(*threeWay.m_pCamera2, acc::MiddleDamperKind, val::NoMiddleDamper);
    EXPECT_NEAR(threeWay.GetPressureDrop(AirLine::Return), 1.2 * kDynamicPressure, 0.1);
    EXPECT_EQ(threeWay.m_dpRipresa, 0);
}

TEST_F(MixingBoxTest, TheOuterDampersOfAThreeWayBoxTakeTheFlowsOfTheirLines)
{
    TestUnit unit(7, 0, {Silencer, ThreeWayMixingBox, Silencer});
    unit.SetSize(8, 10000, 8000);
    const CCamereMiscela& box = unit.Find<CCamereMiscela>();
    EXPECT_EQ(box.m_portataDim, 8000);
    EXPECT_EQ(box.m_pCamera2->m_portataDim, 8000);
    EXPECT_EQ(box.m_pCamera3->m_portataDim, 10000);
}

TEST_F(MixingBoxTest, ABoxWithARoofDamperCarriesTheDoorOfTheNextSection)
{
    TestUnit unit(3, 0, {OneWayMixingBox, HotWaterCoil});
    // The need is set before the damper moves, because Choose recalculates the box and the door is
    // decided from what the neighbour asks for.
    unit.Find<StandInSection>().m_nInspectionNeed = InspectionNeed::Either;
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    EXPECT_EQ(box.GetLength(), 0);
    EXPECT_FALSE(box.HasInspectionDoor());

    Choose(box, acc::DamperPosition, val::DamperOnTop);
    EXPECT_TRUE(box.HasInspectionDoor());
    EXPECT_GE(box.GetLength(), unit.offer.build.LENPORTA1 + unit.offer.GetOmega());

    Choose(box, acc::DamperPosition, val::DamperOnSide);
    EXPECT_FALSE(box.HasInspectionDoor());
}

} // namespace
