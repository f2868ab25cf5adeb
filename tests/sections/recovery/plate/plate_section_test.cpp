/*
 * Checks the plate exchanger section itself: its dimensions, air flows, pressure drops, dampers,
 * prices, completeness and what survives saving. Tests build a unit through the fixture, change
 * accessories, configuration values or the stored result, and ask the section again. Much of this
 * works without a new selection run, because the section derives its answers from the current
 * result, maker and accessories. Settle is called where dampers or neighbouring sections must
 * first catch up with a change. Some tests set the fixture's side before Build, which then gives a
 * pack of that size.
 */
#include "sections/recovery/plate/plate_test.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "formats/pages/grid_document.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "support/printers.h"

using PlateSection = PlateTest;

TEST_F(PlateSection, IsAsLongAndHighAsItsPackAndFilterNeed)
{
    TestUnit unit(8);
    CRecupStaticoSect& plates = Build(unit);
    // Both lower bounds on the height below start from this sum, once with half the pack's
    // diagonal and once with the first damper on top of it.
    const int row = unit.offer.GetAlt(kWholeUnit) + unit.offer.GetSpessPannPos();
    ASSERT_TRUE(plates.IsInitialized());
    const int withFilter = plates.GetLength();

    Choose(plates, acc::PlateFilter, val::NoPlateFilter);
    Settle(unit);
    // A square pack with a side of 1000 mm stands on its corner, so it takes its diagonal, 1000 ×
    // √2 = 1414 mm, in length; half of that, 707 mm, enters the height check below.
    EXPECT_NEAR(plates.GetLength(), GetConfigValue("TAMPLEFTRECHORZ") + 1414 + 100, 5);
    EXPECT_GE(withFilter, plates.GetLength() + 50);
    EXPECT_GE(plates.GetHeight(), row + 707 + GetConfigValue("TAMPSUPRECHORZ"));
    EXPECT_GE(plates.GetHeight(), row + plates.FirstDamper().Damper().height + unit.offer.build.PANNMINIMO);
    for (const char* infill : {"TAMPSX", "TAMPDX", "TAMPSUP", "TAMPINF"})
        EXPECT_GT(plates.GetVariable(infill), 0) << infill;

    // The length is rounded up to whole steps: a little over 1514 mm becomes 7 × 250 = 1750, and
    // two packs in series give 13 × 250 = 3250. A custom length is taken as typed, which 3333
    // shows by not being a multiple of 250.
    SetConfigValue("STEPLEN", 250);
    EXPECT_EQ(plates.GetLength(), 1750);
    Choose(plates, acc::PlatePacks, val::PacksInSeries);
    EXPECT_EQ(plates.GetLength(), 3250);
    plates.LENCUSTOM = 3333;
    EXPECT_EQ(plates.GetLength(), 3333);
}

TEST_F(PlateSection, TakesTheSizesThatItsMakerGives)
{
    TestUnit unit(8);
    CRecupStaticoSect& plates = Build(unit);
    // Three different numbers reveal which output each maker's size is read from. Recutech takes
    // its side, length and height from them in this order, Hoval uses the third for both length
    // and height, and Heatex ignores them.
    plates.m_risultato.outputs51to60 = {600, 1500, 900};
    const struct {
        PlateMaker maker;
        int flow;
        std::array<double, 3> lengthHeightSide;
    } cases[]{{PlateMaker::Heatex, 909, {1414, 1414, 1000}},
              {PlateMaker::KlingenburgSecond, 909, {1414, 1414, 1000}},
              {PlateMaker::KlingenburgSecond, val::UprightPack, {1500, 900, 600}},
              {PlateMaker::Recutech, 909, {1500, 900, 600}},
              {PlateMaker::Hoval, 909, {900, 900, 1000}}};
    // The second Klingenburg maker appears twice because its sizes depend on the flow accessory as
    // well: only with the upright pack are the three outputs used.
    for (const auto& [maker, flow, sizes] : cases) {
        plates.m_marca = maker;
        plates.SetValAccessorio(acc::PlateFlow, flow);
        EXPECT_EQ((std::array{plates.GetDiagPiastre(), plates.GetAltPiastre(), plates.GetLatoPiastre()}), sizes);
    }

    // For Recutech the bypass code keeps the model name up to the dash and appends the bypass
    // width, so "REK81-1200" with a width of 200 gives "REK81-BP-200". Under the maker that Build
    // leaves in place the answer is "NOCODE".
    SRecuResult candidate;
    candidate.modelName = "REK81-1200";
    candidate.bypassWidth = 200;
    EXPECT_EQ(plates.GetCodiceBypass(candidate), "NOCODE");
    plates.m_marca = PlateMaker::Recutech;
    EXPECT_EQ(plates.GetCodiceBypass(candidate), "REK81-BP-200");
}

TEST_F(PlateSection, KeepsTypedFlowsUntilTheUnitChanges)
{
    TestUnit unit(8, 12000);
    CRecupStaticoSect& plates = Build(unit);
    // Initialising again for the same size 8 must not overwrite a flow typed by the user, nor ask
    // for a new calculation.
    plates.m_portEsterna = 7000;
    plates.InitMachine(8);
    EXPECT_FALSE(plates.m_daRicalcolare);
    EXPECT_EQ(plates.m_portEsterna, 7000);

    // Once the unit calculates its treatments, its winter outdoor temperature is carried into the
    // section, and the section is marked for recalculation because its result was found for other
    // conditions.
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    unit.offer.unit.TEMPINVESTERNA = -12;
    plates.InitMachine(8);
    EXPECT_TRUE(plates.m_daRicalcolare);
    EXPECT_EQ(plates.m_tempEsterna, -12);

    // A change of size does replace the typed flow. The two unequal flows show that supply goes to
    // the outdoor side and return to the exhaust side, and the configured maximum of 650 becomes
    // the catalogue side.
    SetConfigValue("MAXALTRECPIASTRE", 650);
    unit.SetSize(9, 15000, 13000);
    EXPECT_EQ(plates.m_portEsterna, 15000);
    EXPECT_EQ(plates.m_portEspulsa, 13000);
    EXPECT_EQ(plates.m_datiCatalogo.width, unit.offer.GetBase(kWholeUnit) + 250);
    EXPECT_EQ(plates.m_datiCatalogo.side, 650);
}

TEST_F(PlateSection, IsIncompleteWithoutACandidateOrWithoutTheBypassOfEcodesign)
{
    TestUnit unit(8);
    CRecupStaticoSect& plates = Build(unit);
    // With Ecodesign in force a section lacking a bypass counts as incomplete. Either the bypass
    // accessory or the bypass dampers meet the demand, so setting the flag alone completes it
    // again.
    unit.offer.unit.ECODESIGN = true;
    EXPECT_TRUE(plates.IsInitialized());
    Choose(plates, acc::PlateBypass, val::NoBypass);
    EXPECT_FALSE(plates.IsInitialized());
    plates.m_bypassDampers = true;
    EXPECT_TRUE(plates.IsInitialized());

    // Without a chosen candidate the section answers -1 for length and drop and a negative price,
    // so callers have to test for these values before adding them up.
    plates.m_posizione = CRecupStaticoSect::kNoCandidate;
    EXPECT_EQ(plates.GetLength(), -1);
    EXPECT_EQ(plates.GetPressureDrop(), -1);
    EXPECT_TRUE(plates.HasError());
    EXPECT_TRUE(plates.GetPrice().IsNegative());
}

TEST_F(PlateSection, EachAirPassesItsOwnDamperAndFittings)
{
    TestUnit unit(8, 12000);
    CRecupStaticoSect& plates = Build(unit);
    // Dynamic pressure at a damper: half the air density of 1.2 kg/m³ times the velocity squared.
    // The flow is converted from m³/h to m³/s and shared among the dampers of the opening.
    const auto dynamic = [](const infoSerranda& damper) {
        return 0.6 * std::pow(12000 / 3600.0 / damper.Area() / damper.count, 2);
    };
    const double outdoor = plates.GetPressureDrop(AirLine::Supply);
    const double exhaust = plates.GetPressureDrop(AirLine::Return);
    const double atIntake = dynamic(plates.FirstDamper().Damper());
    // Only the outdoor air crosses the filter, so its drop is counted on this side and is absent
    // from the exhaust sum below. Each air loses 0.9 dynamic pressures at its own damper.
    EXPECT_NEAR(outdoor, plates.m_risultato.supplyPressureDrop + plates.m_filtroRec.GetPressureDrop() + 0.9 * atIntake,
                1);
    EXPECT_NEAR(exhaust, plates.m_risultato.exhaustPressureDrop + 0.9 * dynamic(plates.ThirdDamper().Damper()), 1);

    // The grille adds 3.5 dynamic pressures to the outdoor air, since with one pack the first
    // damper is its intake.
    Choose(plates.FirstDamper(), acc::RecoveryDamperGrille, val::RecoveryDamperGrille);
    EXPECT_NEAR(plates.GetPressureDrop(AirLine::Supply), outdoor + 3.5 * atIntake, 1);
    Choose(plates, acc::PlateEliminator, val::WithPlateEliminator);
    const double eliminator = plates.GetPressureDrop(AirLine::Return) - exhaust;
    // The eliminator costs the exhaust air 6 dynamic pressures, taken at the air velocity in the
    // section and not at the damper.
    EXPECT_NEAR(eliminator, 6 * 0.6 * std::pow(unit.offer.GetVelAria(plates.GetPosition()), 2), 1);
    // In series the exhaust passes the first damper, so the grille fitted there now burdens the
    // return air. The stored pack drop is the same as before, because no new selection is run.
    Choose(plates, acc::PlatePacks, val::PacksInSeries);
    EXPECT_NEAR(plates.GetPressureDrop(AirLine::Return), exhaust + eliminator + 3.5 * atIntake, 1);
}

TEST_F(PlateSection, EachOuterDamperIsSizedAndTitledForTheAirItCarries)
{
    // Through two packs in series the exhaust leaves at the first damper and the outdoor air comes in at the third.
    constexpr double kOutdoor = 12000, kExhaust = 6000;
    // The flows differ by a factor of two, so a damper that was given the wrong air shows up in
    // its flow, its area and its title.
    for (const bool inSeries : {false, true}) {
        SCOPED_TRACE(inSeries ? "packs in series" : "one pack");
        TestUnit unit(8);
        unit.SetSize(8, kOutdoor, kExhaust);
        CRecupStaticoSect& plates = Build(unit);
        if (inSeries)
            Choose(plates, acc::PlatePacks, val::PacksInSeries);
        Settle(unit);
        ASSERT_EQ(plates.m_portEsterna, kOutdoor);
        ASSERT_EQ(plates.m_portEspulsa, kExhaust);
        // These two references carry the swap: everything below is written in terms of the air,
        // and only this choice knows which damper position it belongs to.
        CSerrandeSect& outdoor = inSeries ? plates.ThirdDamper() : plates.FirstDamper();
        CSerrandeSect& exhaust = inSeries ? plates.FirstDamper() : plates.ThirdDamper();
        EXPECT_EQ(outdoor.Damper().airFlow, kOutdoor);
        EXPECT_EQ(exhaust.Damper().airFlow, kExhaust);
        EXPECT_GT(outdoor.Damper().Area() * outdoor.Damper().count, exhaust.Damper().Area() * exhaust.Damper().count);
        EXPECT_EQ(outdoor.GetReportField(1000), PrintText(TextId{15000}));
        EXPECT_EQ(exhaust.GetReportField(1000), PrintText(TextId{15020}));

        GridDocument grid;
        OfferLines lines(grid, "€");
        plates.WriteOfferLines(lines);
        const std::string text = grid.ToPlainText().toStdString();
        // The offer line joins the title of the air with its face velocity, so flow, area and
        // number of dampers must all belong to the same damper for the text to be found.
        for (const auto& [damper, title, flow] :
             {std::tuple{&outdoor, 15000, kOutdoor}, std::tuple{&exhaust, 15020, kExhaust}}) {
            const double velocity = flow / 3600 / (damper->Damper().Area() * damper->Damper().count);
            EXPECT_THAT(text,
                        testing::HasSubstr(Format("%s %.1f m/s", PrintText(TextId{title}), velocity).toStdString()));
        }
        for (const double drop : {plates.m_dpEsterna, plates.m_dpEspulsa})
            EXPECT_THAT(text, testing::HasSubstr((FormatNumber(drop, 1) + " Pa").toStdString()));
    }
}

TEST_F(PlateSection, AsksTheUpperRowForRoomInStepsOnlyWhenThereIsAStep)
{
    TestUnit unit(12, 10000);
    // The fixture reads this side when Build runs, so it has to be set beforehand.
    side = 1600;
    CRecupStaticoSect& plates = Build(unit, Layout::Vertical);
    Choose(plates, acc::PlateFilter, val::NoPlateFilter);
    plates.FirstDamper().SetValAccessorio(acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    unit.offer.unit.AltezzaRip = 900;
    // Outside the clearance pass for the return row the section asks for nothing, however far the
    // pack reaches up.
    EXPECT_EQ(plates.GetUpperClearance(), 0);

    unit.offer.modes.clearancePass = ClearancePass::Return;
    SetConfigValue("TAMPSUPRECHORZ", 50); // half the diagonal is 1131.5
    // Half the diagonal plus the infill, less the row height, is 1131.5 + 50 - 900 = 281.5, which
    // is cut to 281. A step of 100 raises it to 300. Steps of 0 and -1 mean no rounding, which
    // also keeps zero from being used as a divisor.
    for (const auto& [step, clearance] : {std::pair{0, 281}, {-1, 281}, {100, 300}}) {
        SetConfigValue("STEPHEIGHT", step);
        EXPECT_EQ(plates.GetUpperClearance(), clearance) << step;
    }
}

TEST_F(PlateSection, IsPricedByThePackOrAsAWhole)
{
    TestUnit unit(8);
    CRecupStaticoSect& plates = Build(unit);
    const Money single = plates.GetPrice();
    ASSERT_GT(single, Money::FromUnits(1500));
    // The count matters only for makers priced by the pack: it changes nothing under the fixture's
    // maker, while for Heatex the second pack adds another 1500.
    plates.m_risultato.exchangerCount = 2;
    EXPECT_EQ(plates.GetPrice(), single);
    plates.m_marca = PlateMaker::Heatex;
    EXPECT_EQ(plates.GetPrice(), single + Money::FromUnits(1500));
    EXPECT_EQ(plates.Prices().BomLineOf(plates.Prices().own.front())->quantity, 2);
    // Packs in series are two exchangers: twice the packs, as they weigh twice as much.
    const double oneDeep = plates.GetWeight();
    Choose(plates, acc::PlatePacks, val::PacksInSeries);
    // The returned amount is not needed here; the call brings the price lines up to date before
    // they are read.
    plates.GetPrice();
    // Two exchangers side by side and two in series make 2 × 2 = 4 packs on the line.
    EXPECT_EQ(plates.Prices().own.front().quantity, 4);
    EXPECT_EQ(plates.Prices().own.front().Total(), Money::FromUnits(4 * 1500));
    EXPECT_GT(plates.GetWeight(), 1.9 * oneDeep);
    Choose(plates, acc::PlatePacks, val::OnePack);

    // Recutech's candidate has the price and weight of all its packs already.
    plates.m_marca = PlateMaker::Recutech;
    plates.m_risultato.exchangerCount = 1;
    const Money onePack = plates.GetPrice();
    const double weighed = plates.GetWeight();
    // Count, price and weight are doubled together, as such a candidate would state them. The
    // total may then rise by one pack's 1500 only; multiplying by the count again would charge
    // four packs.
    plates.m_risultato.exchangerCount = 2;
    plates.m_risultato.unitPrice *= 2;
    plates.m_risultato.packWeight *= 2;
    EXPECT_EQ(plates.GetPrice(), onePack + Money::FromUnits(1500));
    EXPECT_DOUBLE_EQ(plates.GetWeight(), weighed + plates.m_risultato.packWeight / 2);

    // A negative unit price stands for "no price". It must make the whole section's price negative
    // and be reported, instead of being added as an amount.
    plates.m_risultato.unitPrice = -1;
    messages.Expect("resta senza prezzo, e con essa l'unità: la sua parte");
    EXPECT_TRUE(plates.GetPrice().IsNegative());
}

TEST_F(PlateSection, EveryAccessoryHasItsPrice)
{
    TestUnit unit(8);
    CRecupStaticoSect& plates = Build(unit);
    unit.offer.unit.ECODESIGN = false;
    // The loop runs over a copy of the rows, so it does not depend on the section's own list while
    // choices are being changed.
    for (const AccessoryRow& row : std::vector(plates.Accessories().Rows())) {
        for (const int value : row.choices) {
            Choose(plates, row.id, value);
            plates.Recalculate();
            EXPECT_GT(plates.GetPrice(), Money()) << value;
        }
        // Restoring the row's original value keeps the trials apart: each accessory is varied
        // against the same starting section.
        Choose(plates, row.id, row.info.value);
    }
}

TEST_F(PlateSection, BothAirsTurnInItWhereTheLowerRowEndsAndTheUpperBeginsAtIt)
{
    // As in a vertical unit, the air that comes along one row leaves along the other: the lower row stops at the
    // section and the upper row starts from it. Where both rows start at it, each air passes straight through.
    const struct {
        const char* layout;
        bool lowerBefore, topAfter, lowerAfter;
        double turns;
    } cases[] = {
        {"lower row up to it, upper row from it", true, true, false, 1},
        {"both rows from it", false, true, true, 0},
        {"a row on either side of it", true, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // The unit starts without sections, and the order of the calls below places the filters:
        // the lower one added first lies before the exchanger, the later ones after it.
        TestUnit unit(6, 0, {});
        if (c.lowerBefore)
            unit.Add(SectionType::BagFilter);
        auto& plates = static_cast<CRecupStaticoSect&>(unit.Add(SectionType::PlateExchanger));
        if (c.lowerAfter)
            unit.Add(SectionType::BagFilter);
        if (c.topAfter)
            unit.Add(SectionType::BagFilter, true);
        Settle(unit);
        ASSERT_EQ(unit.offer.GetReturnSection(), &plates);
        ASSERT_FALSE(unit.offer.unit.Verticale);
        // The unit is not vertical, so this variable has to come from the neighbours in the two
        // rows. It is 1 only where the lower row ends at the exchanger and the upper one begins
        // there.
        EXPECT_EQ(plates.GetVariable("CONDVERT"), c.turns);
    }
}

TEST_F(PlateSection, ComesBackAsItWasSaved)
{
    TestUnit unit(8);
    CRecupStaticoSect& plates = Build(unit, Layout::Vertical);
    WriteProfileInt("Options", GetConfigString("USOINTERNO"), 10);
    // With this off the unit does not replace the typed outdoor temperature with its own, so -10.5
    // can be expected back.
    unit.offer.unit.CALCOLATRATTAMENTI = false;
    // The values differ from one another, so a field that is read back into the wrong place is
    // noticed. The price comparison at the end also covers the damper and filter choices, which
    // are not compared one by one.
    plates.m_portEsterna = 9000;
    plates.m_tempEsterna = -10.5;
    plates.m_dpMax = 180;
    plates.m_marca = PlateMaker::Greenbox;
    plates.m_latoEff = true;
    plates.m_datiCatalogo.width = 1200;
    plates.m_stdDpFactor = 1.3;
    Choose(plates.FirstDamper(), acc::RecoveryDamperServo, 631);
    Choose(plates.ThirdDamper(), acc::RecoveryDamperMesh, val::RecoveryDamperMesh);
    Choose(plates, acc::PlateFilterClass, 854);
    Settle(unit);
    const Money price = unit.offer.GetPrice();
    ASSERT_GT(price, Money());

    unit.SaveAndReopen();
    const auto& reopened = unit.Find<CRecupStaticoSect>();
    EXPECT_TRUE(unit.offer.unit.Verticale);
    EXPECT_EQ(std::tuple(reopened.m_portEsterna, reopened.m_tempEsterna, reopened.m_dpMax, reopened.m_marca,
                         reopened.m_latoEff, reopened.m_datiCatalogo.width),
              std::tuple(9000.0, -10.5, 180.0, PlateMaker::Greenbox, true, 1200));
    EXPECT_EQ(reopened.m_stdDpFactor, 1) << "only the factory's own staff may keep a factor";
    EXPECT_EQ(unit.offer.GetPrice(), price);
}

TEST_F(PlateSection, FollowsTheLayoutOfAStoredUnit)
{
    TestUnit unit(8);
    Build(unit);
    // Only the unit's flag is changed, so unit and section contradict each other when saved. On
    // opening, the unit's layout wins, the section is turned to match, and a message about the
    // mounting is expected.
    unit.offer.unit.Verticale = true;
    messages.Expect("montaggio");
    unit.SaveAndReopen();
    EXPECT_TRUE(unit.offer.unit.Verticale);
    EXPECT_TRUE(unit.Find<CRecupStaticoSect>().IsMountedVertically());
}

TEST_F(PlateSection, TakesAsManyDrainTraysAsItsFloorFillsAndNoSpareOne)
{
    TestUnit unit(6);
    CRecupStaticoSect& plates = Build(unit);
    UnitBuild& build = unit.offer.build;
    // With the length limit out of reach, the number of trays depends on the sheet depth alone.
    build.maxTrayLength = 100000;
    // A sheet exactly as deep as the unit is wide makes one tray; one a millimetre shallower needs a second.
    for (const auto& [shortBy, trays] : {std::pair{0, 1}, std::pair{1, 2}}) {
        build.maxTrayDepth = unit.offer.GetBase(kWholeUnit) - shortBy;
        EXPECT_EQ(plates.GetVariable("NUMBAC"), trays) << "sheet short by " << shortBy;
    }
}

TEST_F(PlateSection, TwoDampersInTheRoofMakeItLongEnoughForBothAndAPanelBetween)
{
    // The small pack is what makes the dampers decisive: at 800 mm its diagonal is about 1131 mm,
    // less than the 1720 mm that two dampers and the panel take up.
    side = 800;
    TestUnit unit(10);
    CRecupStaticoSect& plates = Build(unit);
    const int aroundPack = plates.GetLength();
    Choose(plates.FirstDamper(), acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    Settle(unit);
    EXPECT_EQ(plates.GetLength(), aroundPack) << "one damper in the roof fits over the pack";

    Choose(plates.ThirdDamper(), acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    Settle(unit);
    const double both =
        plates.FirstDamper().Damper().height + plates.ThirdDamper().Damper().height + unit.offer.build.PANNMINIMO;
    // Guards the check below: if the pack were the longer of the two, the length would say nothing
    // about the dampers.
    ASSERT_GT(both, aroundPack);
    EXPECT_EQ(plates.GetLength(), both); // 810 + 810 + 100 mm
}
