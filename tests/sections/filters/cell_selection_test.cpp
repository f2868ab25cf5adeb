/*
 * Checks which cells a filter section chooses for its face and flow, and what pressure drop
 * follows from them. Adding a filter already sizes it, while later changes take effect through
 * Recalculate, CalcolaFiltri or a new size of the unit. Bank puts the chosen groups into words for
 * comparison. Whole, Half and Extra index the groups of one filter, and tests may overwrite a
 * group by hand to reach a special case.
 */
#include "filter_test.h"

#include "sections/filters/cell_filter.h"

#include <cmath>

using enum SectionType;
using namespace cell_group;
using FilterCells = SampleTest;

TEST_F(FilterCells, EveryClassFitsEverySizeAtItsNominalFlow)
{
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size);
        for (const SectionType type : kFilterTypes) {
            CFiltri& filter = AddFilter(unit, type);
            // The smallest unit has no rotary filter; the section must then say so by its message,
            // and there are no choices to go through.
            if (type == RotaryFilter && size == 1) {
                EXPECT_FALSE(filter.IsInitialized());
                EXPECT_EQ(filter.GetMessageId(), TextId{30060});
                continue;
            }
            const FilterAccessories& roles = filter.Roles();
            const auto choices = [&](int accessory) {
                const AccessoryRow* row = filter.Accessories().Find(accessory);
                // A kind without this accessory yields a single 0, so the loops below still run
                // once and front and back have an element to return.
                return row ? row->choices : std::vector{0};
            };
            for (const int filterClass : choices(roles.filterClass)) {
                // First and last choice stand for the whole list; with a single choice the same
                // value is simply tried twice.
                for (const int prefilter : {choices(roles.prefilter).front(), choices(roles.prefilter).back()}) {
                    for (const int withdrawal : choices(roles.withdrawal)) {
                        SCOPED_TRACE(testing::Message() << "size " << size << " class " << filterClass << " pre-filter "
                                                        << prefilter << " withdrawal " << withdrawal);
                        // The three values are set directly and followed by one Recalculate, so no
                        // combination half way between two cases is calculated.
                        filter.Accessories().SetAccessorioValue(roles.prefilter, prefilter);
                        filter.Accessories().SetAccessorioValue(roles.withdrawal, withdrawal);
                        filter.Accessories().SetAccessorioValue(roles.filterClass, filterClass);
                        ASSERT_TRUE(filter.Recalculate(true));
                        EXPECT_GE(filter.GetVariable("TAMPX"), 0);
                        EXPECT_GE(filter.GetVariable("TAMPY"), 0);
                        EXPECT_GT(filter.GetPressureDrop(), 10);
                        EXPECT_LE(filter.DpInizialeFiltro, filter.DpFinaleFiltro);
                    }
                }
            }
        }
    }
}

TEST_F(FilterCells, TheCriteriaGiveDifferentBanksOnAFaceOfTwoAndAHalfByOneAndAHalfCells)
{
    TestUnit unit(7, 7000);
    CFiltri& filter = AddFilter(unit, BagFilter);

    filter.CalcolaFiltri(FilterCriterion::FullestFace);
    // With 18 mm added to each cell for its place, the face is 2 x 610 + 305 = 1525 wide and 610 +
    // 305 = 915 high. Two half cells lie in the low row and the third stands turned in the narrow
    // column, which leaves one corner of 305 x 305 without a cell.
    EXPECT_EQ(Bank(filter), "2 of 592 x 592 x 535, 3 of 592 x 287 x 535");
    EXPECT_TRUE(filter.HasTurnedColumn());
    EXPECT_EQ(filter.GetVariable("BASEFILTRI"), 1525);
    EXPECT_EQ(filter.GetVariable("ALTFILTRI"), 915);
    EXPECT_EQ(filter.GetVariable("RINT"), 1);

    // Each criterion works out the bank anew, so the order of these calls does not matter to the
    // results.
    filter.CalcolaFiltri(FilterCriterion::FewestCells);
    EXPECT_EQ(Bank(filter), "2 of 592 x 592 x 535, 1 of 287 x 592 x 535");

    filter.CalcolaFiltri(FilterCriterion::Leanest);
    EXPECT_EQ(filter.GetVariable("NCELLE"), 2);
    EXPECT_GE(filter.Gruppi[Whole].Capacity() + filter.Gruppi[Half].Capacity(), 7000);
}

TEST_F(FilterCells, LeavingOutSurplusCellsNeverOverloadsTheRest)
{
    for (int flow = 2000; flow <= 34000; flow += 1000) {
        TestUnit unit(11, flow);
        CFiltri& filter = AddFilter(unit, BagFilter);
        filter.CalcolaFiltri(FilterCriterion::Leanest);
        // Extra cells are left out of the sum: whole and half cells must carry the flow by
        // themselves.
        EXPECT_GE(filter.Gruppi[Whole].Capacity() + filter.Gruppi[Half].Capacity(), flow);
    }
}

TEST_F(FilterCells, TooMuchFlowIsRefusedUnlessTheFaceMayGrow)
{
    SetConfigValue("EXTRADIMFILTRI", 0);
    TestUnit unit(2, 6000);
    CFiltri& filter = AddFilter(unit, BagFilter);
    EXPECT_FALSE(filter.IsInitialized());
    EXPECT_EQ(Bank(filter), "");
    EXPECT_EQ(filter.Selection().MessageText(), UiText(TextId{166640}));
    EXPECT_TRUE(filter.GetPrice().IsNegative());

    // Growing needs both this setting and measures that are not fixed; the fixed ones below refuse
    // the same flow again.
    SetConfigValue("EXTRADIMFILTRI", 100);
    unit.offer.unit.MISUREFISSATE = false;
    ASSERT_TRUE(filter.Recalculate(true));
    // Five steps of 100 mm make 500 mm, shared as 300 and 200 between the two clearances below.
    // The whole and the half cell need 610 + 305 = 915 of the 960 mm.
    EXPECT_EQ(filter.PassoExtraDim, 5); // 660 + 300 mm hold a whole and a half cell
    EXPECT_EQ(filter.GetLowerClearance(), 300);
    EXPECT_EQ(filter.GetUpperClearance(), 200);

    unit.offer.unit.MISUREFISSATE = true;
    EXPECT_FALSE(filter.Recalculate(true));
    // With the check of limits switched off, the overloaded bank is accepted although the measures
    // stay fixed.
    SetConfigValue("CONTROLLALIMITIFILTRI", 0);
    EXPECT_TRUE(filter.Recalculate(true));
}

TEST_F(FilterCells, DeepPrefiltersTakeOverWhenTheShallowOnesAreOverloaded)
{
    TestUnit unit(2, 3900);
    CFiltri& filter = AddFilter(unit, BagFilter, {6});
    EXPECT_EQ(Bank(filter), "1 of 592 x 592 x 535, 1 of 592 x 592 x 48");
    EXPECT_EQ(filter.Gruppi[Whole].LenTel, 125);
    // Only the flow changes, and the chosen pre-filter class outlives the new setup. The frame
    // grows by the same 50 mm as the pre-filter, from 125 to 175.
    unit.SetSize(2, 4200);
    EXPECT_EQ(Bank(filter), "1 of 592 x 592 x 535, 1 of 592 x 592 x 98");
    EXPECT_EQ(filter.Gruppi[Whole].LenTel, 175);
    EXPECT_EQ(filter.GetLength(), 750);
}

TEST_F(FilterCells, APrescribedBankTakesTheChosenClassAndDepth)
{
    TestUnit unit(5);
    CFiltri& filter = AddFilter(unit, BagFilter, {16, 911011});
    EXPECT_FALSE(unit.offer.build.SelFiltriAuto);
    EXPECT_EQ(Bank(filter), "2 of 592 x 490 x 636, 2 of 592 x 287 x 636");
    EXPECT_EQ(filter.Gruppi[Whole].CodicePrezzo, "FT-F9-592x490x636");
    // The rows of 490 and 287 mm cells take 18 mm more each, 508 and 305, which makes 813 mm.
    EXPECT_EQ(filter.GetVariable("ALTFILTRI"), 508 + 305);
}

TEST_F(FilterCells, ThePanelFilterKeepsItsClassWhenTheUnitIsSetUpAgain)
{
    SetConfigValue("FLATFILTERFNSTDISP", 1);
    TestUnit unit(4);
    CFiltri& filter = AddFilter(unit, CellFilter, {568});
    unit.SetSize(9);
    EXPECT_EQ(filter.Gruppi[Whole].CodicePrezzo, "FP-F7-592x592x48");
    EXPECT_EQ(filter.m_nInspectionNeed, InspectionNeed::Before);
}

TEST_F(FilterCells, PressureDropRisesWithFlowAndClassAndIsHalfWayToTheFinalOneForDirtyFilters)
{
    TestUnit unit(4, 6800); // the rated flow of two cells
    CFiltri& filter = AddFilter(unit, BagFilter, {6});
    unit.offer.unit.FILTRIMEDI = 0;
    // At the rated flow the catalogue values hold unchanged: 105 Pa for the bag cells and 68 Pa
    // for the pre-filter.
    EXPECT_DOUBLE_EQ(filter.GetPressureDrop(), 105 + 68);
    unit.offer.unit.FILTRIMEDI = 1;
    // Half way between the initial 105 + 68 = 173 Pa and the final 300 + 150 = 450 Pa, which is
    // 311.5 Pa.
    EXPECT_DOUBLE_EQ(filter.GetPressureDrop(), (105 + 300 + 68 + 150) / 2.0);

    unit.SetSize(4, 3400);
    // Called for the field it refreshes, which the next line reads, and not for its result.
    filter.GetPressureDrop();
    // Half the flow gives about 0.45 of the drop, 47.3 Pa, as the drop rises with the power 1.15
    // of the flow.
    EXPECT_NEAR(filter.DpInizialeFiltro, 105 * std::pow(0.5, 1.15), 1e-9);
    // The extra cells count at twice their rated flow: 3400 m³/h over two whole cells of 3400 and one extra of 850.
    filter.Gruppi[Extra].NCelle = 1;
    filter.Gruppi[Extra].PortataNom = 850;
    filter.GetPressureDrop();
    // 3400 / 8500 = 0.4 of the rated flow, which gives about 36.6 Pa.
    EXPECT_NEAR(filter.DpInizialeFiltro, 105 * std::pow(3400.0 / (2 * 3400 + 2 * 850), 1.15), 1e-9);
    filter.Gruppi[Extra].NCelle = 0;
    double before = 0;
    for (const int filterClass : filter.Accessories().Find(filter.Roles().filterClass)->choices) {
        const double drop = Choose(filter, {filterClass}).GetPressureDrop();
        // exchange hands back the previous class's drop and stores the present one, so the choices
        // must be listed by strictly rising drop. The first is compared with 0.
        EXPECT_LT(std::exchange(before, drop), drop);
    }
    EXPECT_EQ(Choose(filter, {4}).GetPressureDrop(), 0);
}

TEST_F(FilterCells, RecoveryCellsFillTheFaceThatTheyAreGiven)
{
    TestUnit unit(9, 6000);
    CFiltriACellaRec cells(unit.offer);
    cells.InitMachine(9);
    // Face and flow are given from outside here and have to be set before CalcolaFiltri reads
    // them.
    cells.BaseFacciaRec = 1100;
    cells.AltFacciaRec = 905;
    cells.PortataRec = 6000;
    cells.CalcolaFiltri(FilterCriterion::FullestFace);
    EXPECT_EQ(Bank(cells), "2 of 592 x 592 x 48, 2 of 592 x 287 x 48");
    unit.offer.unit.FILTRIMEDI = 1;
    // Two whole cells of 3400 and two half ones of 1700 are rated for 10200 m³/h. The initial drop
    // is about 36.9 Pa, and its mean with the final 150 Pa about 93.5 Pa.
    EXPECT_NEAR(cells.GetPressureDrop(), (68 * std::pow(6000.0 / 10200, 1.15) + 150) / 2, 1e-9);

    // The given height moves to one that cells can fill: 150 is raised to 300, 305 stands, 450
    // goes up to 607 and 2000 comes down to 1270.
    for (const auto& [given, face] : {std::pair{150, 300}, {305, 305}, {450, 607}, {2000, 1270}}) {
        cells.AltFacciaRec = given;
        EXPECT_EQ(cells.GetFilterFaceHeight(), face);
    }
}
