/*
 * Builds units from chains of sections, has them laid out and checks what follows from the
 * arrangement: each section's air line and direction, the flow, length, height and width, the
 * neighbours and the weight. A '^' puts a section on the upper row, and a fan is followed by its
 * plenum. Positions passed to the offer count from 1, whereas At and StandIn count from 0.
 * Settings changed directly on the unit are followed by a recalculation or VerificaUnita where the
 * expected sizes depend on them.
 */
#include "model/offer/offer_test.h"

#include "model/sections/accessory_ids.h"
#include "support/sample_offers.h"

using UnitLayoutTest = OfferTest;

TEST_F(UnitLayoutTest, EachArrangementHasItsLinesLengthAndHeight)
{
    struct Case {
        const char* chain;
        bool vertical;
        const char* lines; ///< a letter for each section
        int length;
        int rows;
    };
    // The lengths fit 500 for each section of the longer row plus 100 for the unit: four in one
    // row give 2100, and the same four with the return filter folded back over the other three
    // give 1600. The section that joins the lines counts as supply. Across a wheel each line stays
    // in its row, but across plates it changes row, so the lower filter before the plates is
    // return and the upper one supply.
    const Case cases[] = {
        {"filter coil", false, "SS", 1100, 1},
        {"filter box coil coil", false, "RSSS", 2100, 1},
        {"filter box coil coil", true, "RSSS", 1600, 2},
        {"^filter ^coil ^coil filter", false, "RRRS", 1600, 2},
        {"^filter filter filter wheel ^coil coil", false, "RSSSRS", 2100, 2},
        {"^filter filter plate ^coil ^coil coil", false, "SRSRRS", 2100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        TestUnit unit(6, 8000);
        unit.SetSize(6, 8000, 6000);
        Build(unit, c.chain);
        unit.offer.unit.Verticale = c.vertical;
        unit.editor.RecalcUnit();

        for (CBaseSect* section : unit.offer.Sections()) {
            const bool isReturn = c.lines[section->GetPosition() - 1] == 'R';
            EXPECT_EQ(section->m_returnLine, isReturn) << section->GetPosition();
            EXPECT_EQ(unit.offer.GetPortata(section->GetPosition()), isReturn ? 6000 : 8000);
        }
        EXPECT_EQ(unit.offer.layout.length, c.length);
        EXPECT_EQ(unit.offer.unit.AltezzaMacchina, c.rows * (unit.offer.unit.Altezza + 100));
    }
}

TEST_F(UnitLayoutTest, SideBySideRowsAddUpInWidthNotInHeight)
{
    TestUnit unit;
    Build(unit, "^filter filter plate coil");
    unit.offer.unit.FIANCO = true;
    unit.editor.RecalcUnit();
    EXPECT_EQ(unit.offer.unit.AltezzaMacchina, unit.offer.unit.Altezza + 100);
    // The 100 added to each row's base agrees with a profile of 50 on either side.
    EXPECT_EQ(unit.offer.GetBaseEsternaTot(), 2 * (unit.offer.unit.Base + 100));

    // Built as one block, the two rows stand on one profile between them: one profile narrower.
    unit.offer.build.construction = ConstructionType::Monoblock;
    ASSERT_EQ(unit.offer.GetProf(), 50);
    EXPECT_EQ(unit.offer.GetBaseEsternaTot(), 2 * (unit.offer.unit.Base + 100) - 50);
}

TEST_F(UnitLayoutTest, ATurningPlenumOrAnUpwardFanLiftsTheRestOfTheUnit)
{
    TestUnit unit(6, 0, {CellFilter, HotWaterCoil, EmptySection, Silencer});
    const int rowHeight = unit.offer.unit.AltezzaMacchina;
    unit.At(2).SetValAccessorio(acc::PlenumReversal, val::ReversalTwoLevels);
    unit.editor.RecalcUnit();
    // Filter, coil and plenum make up the lower row, 3 x 500 + 100; the silencer goes back over
    // them and so adds no length.
    EXPECT_EQ(unit.offer.layout.length, 1600);
    EXPECT_EQ(unit.offer.unit.AltezzaMacchina, 2 * rowHeight);
    EXPECT_TRUE(unit.At(3).m_reversedFlow);

    unit.NewUnit(6, 0, {CellFilter, Fan, Silencer, HotWaterCoil});
    unit.Find<StandInFan>().upwards = true;
    unit.editor.RecalcUnit();
    // The index counts from 0, so 1 is the fan: the unit divides there, not at the plenum behind
    // it.
    EXPECT_EQ(unit.offer.layout.splitIndex, 1);
    EXPECT_EQ(unit.offer.layout.length, 1600);
    EXPECT_EQ(unit.offer.unit.AltezzaMacchina, 2 * rowHeight);
}

TEST_F(UnitLayoutTest, InvertingTheUnitExchangesItsLines)
{
    TestUnit unit;
    unit.SetSize(6, 8000, 6000);
    unit.offer.unit.INVERTIMANDATA = true;
    Build(unit, "filter box coil");
    EXPECT_EQ(unit.offer.GetPortata(1), 8000);
    EXPECT_EQ(unit.offer.GetPortata(3), 6000);
    // kReturnSide stands for a side of the unit and not for the line that flows there, so after
    // the exchange it gives the supply's 8000.
    EXPECT_EQ(unit.offer.GetPortata(kReturnSide), 8000);
    EXPECT_TRUE(unit.At(2).m_returnLine);
}

TEST_F(UnitLayoutTest, NeighboursStayInTheirRow)
{
    TestUnit unit;
    Build(unit, "^filter coil ^silencer plate ^coil silencer");
    const COffer& offer = unit.offer;
    // The upper row is filter and silencer, then coil beyond the plates; the lower one is coil,
    // plates, silencer. The plates belong to the lower row only, so the upper silencer at 3 has no
    // next section and the upper coil at 5 no previous one, while two steps on from the lower coil
    // at 2 is the last silencer.
    EXPECT_EQ(offer.GetNextSection(1), &unit.At(2));
    EXPECT_EQ(offer.GetNextSection(3), nullptr);
    EXPECT_EQ(offer.GetPrevSection(5), nullptr);
    EXPECT_EQ(offer.GetNextSection(2), &unit.At(3));
    EXPECT_EQ(offer.GetNextSection(2, 2), &unit.At(5));
    EXPECT_EQ(offer.GetPrevSection(1), nullptr);
    EXPECT_EQ(offer.GetPrevSection(kWholeUnit), nullptr);
}

TEST_F(UnitLayoutTest, ARecoveryTakesTheReturnPositionFromAMixingBox)
{
    TestUnit unit;
    Build(unit, "filter box plate");
    unit.offer.unit.Verticale = true;
    // PosRipresa counts from 0: the plates at 2 hold it, although the box at 1 comes first. Once
    // the plates are deleted it falls back to the box, and deleting that too leaves no return
    // line, which also clears Verticale.
    EXPECT_EQ(unit.offer.unit.PosRipresa, 2);
    EXPECT_TRUE(unit.offer.HasDisplacedMixingBox());

    unit.editor.OnDeleteSection(2);
    EXPECT_EQ(unit.offer.unit.PosRipresa, 1);
    EXPECT_FALSE(unit.offer.HasDisplacedMixingBox());
    unit.editor.OnDeleteSection(1);
    EXPECT_FALSE(unit.offer.HasReturnLine());
    EXPECT_FALSE(unit.offer.unit.Verticale);
}

using ReferenceUnitLayout = SampleTest;

TEST_F(ReferenceUnitLayout, AThreeWayBoxBesideThePlatesOfAVerticalUnitSpansBothRowsToo)
{
    ReferenceUnit unit;
    // Both conditions are the point of the test: without them a height of two rows would say
    // nothing about the box.
    ASSERT_TRUE(unit.offer.unit.Verticale);
    ASSERT_NE(unit.offer.FindSection(SectionType::ThreeWayMixingBox), nullptr);
    EXPECT_EQ(unit.offer.unit.AltezzaMacchina, 2 * (unit.offer.unit.Altezza + 100));
}

TEST_F(UnitLayoutTest, AFanOnTopBehindTheWheelDrivesItsRowBackwards)
{
    TestUnit unit;
    Build(unit, "^filter filter wheel ^fan coil");
    std::vector<bool> reversed;
    for (const CBaseSect* section : unit.offer.Sections())
        reversed.push_back(section->m_reversedFlow);
    // Six values for five names, since the upper fan brings its plenum. The upper filter, fan and
    // plenum run backwards; the wheel and the lower row do not.
    EXPECT_THAT(reversed, testing::ElementsAre(true, false, false, true, true, false));
}

TEST_F(UnitLayoutTest, AStreamThatCrossesThePlatesRunsFromTheEndWhereItEnters)
{
    struct Case {
        const char* chain;
        const char* lines;    ///< a letter for each section, each fan followed by its plenum
        const char* reversed; ///< '<' for a section drawn from right to left
    };
    const Case cases[] = {
        // The return air comes in above at the far end and its fan blows it into the plates.
        {"^filter plate fan ^fan ^filter", "SSSSRRR", ">>>><<<"},
        // The return air comes in below at the near end and its fan draws it out of the plates above.
        {"^filter filter plate fan ^fan", "SRSSSRR", ">>>>>>>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        TestUnit unit;
        Build(unit, c.chain);
        // Checked first, as the loop reads one letter for each section and must not run past the
        // end of the strings.
        ASSERT_EQ(unit.offer.GetSectionCount(), std::strlen(c.lines));
        for (const CBaseSect* section : unit.offer.Sections()) {
            const int index = section->GetPosition() - 1;
            EXPECT_EQ(section->m_returnLine, c.lines[index] == 'R') << index + 1;
            EXPECT_EQ(section->m_reversedFlow, c.reversed[index] == '<') << index + 1;
        }
    }
}

TEST_F(UnitLayoutTest, TheReturnRowIsLoweredToItsFlowButNotBelowItsSections)
{
    TestUnit unit;
    unit.SetSize(10, 20000, 10000);
    Build(unit, "^filter wheel coil");
    COffer& offer = unit.offer;
    offer.unit.OTTIMIZZAHRIPRESA = true;
    ASSERT_TRUE(offer.VerificaUnita());
    const int lowered = offer.GetAltInt(1);
    // The return carries half of the supply's flow, so about half the height keeps its air as fast
    // as the whole unit's; 0.6 leaves some room above that.
    EXPECT_LT(lowered, 0.6 * offer.unit.Altezza);
    EXPECT_NEAR(offer.GetVelAria(1), offer.GetVelAria(kWholeUnit), 0.05);

    StandIn(unit, 0).upperClearance = 200;
    offer.VerificaUnita();
    // The second run starts from a row already raised by the clearance. The result must still be
    // 200 above the lowered height, not 400.
    offer.VerificaUnita();
    EXPECT_EQ(offer.GetAltInt(1), lowered + 200);
}

TEST_F(UnitLayoutTest, AnUnknownWeightIsNotSummed)
{
    TestUnit unit(6, 0, {CellFilter, HotWaterCoil});
    EXPECT_EQ(unit.offer.CalcolaPeso(false), 20);
    // A negative weight means unknown. Simply added, it would give a total slightly too low that
    // looks real, so the result has to be negative and the stored total 0.
    StandIn(unit, 1).weight = -1;
    EXPECT_LT(unit.offer.CalcolaPeso(false), 0);
    EXPECT_EQ(unit.offer.totals.m_peso, 0);
}
