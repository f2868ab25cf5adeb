/*
 * Checks how a unit gets its size: which sizes are proposed for a flow, how casing, passage and
 * materials follow one another, and what OK and Cancel leave in the unit. A test builds a
 * SizeSelection on the fixture's offer, usually lets Choose fill the list and check a row, then
 * sets fields and calls the handler that belongs to them. The selection can alter the unit while
 * it is open, so tests of Cancel and of a refused OK copy the unit before building it. Several
 * tests first change the catalogue or the settings to bring about the case they need.
 */
#include "wizard_test.h"

#include "model/catalogue/construction.h"

using testing::ElementsAre;

namespace {

using SizeChoice = WizardTest;

// Keeps the order of the list, so that a comparison covers the order of the sizes as well as their
// choice.
std::vector<int> Ranks(const std::vector<ProposedSize>& sizes)
{
    std::vector<int> ranks;
    for (const ProposedSize& size : sizes)
        ranks.push_back(size.machine.NumeroMacchina);
    return ranks;
}

TEST_F(SizeChoice, FiveSizesSurroundTheFirstThatIsSlowEnough)
{
    const auto propose = [](int flow, double maxVelocity) {
        return Ranks(ProposeSizes(*catalogue::FindSeries(1), {.flow = flow, .maxVelocity = maxVelocity}));
    };
    // Size 8 is the first slow enough at 2.5 m/s and stands in the middle, with two sizes on each
    // side. At 3 m/s size 7 is enough and the window moves down by one.
    EXPECT_THAT(propose(10000, 2.5), ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(propose(10000, 3), ElementsAre(5, 6, 7, 8, 9));
    // At the ends of the series the window stays five long and is pushed inwards: it begins at
    // size 1 here and ends at 16 below.
    EXPECT_THAT(propose(500, 2.5), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(propose(90000, 2.5), ElementsAre(12, 13, 14, 15, 16));
    // The limit is exactly the velocity in size 8, whose passage is 1,080 x 1,350 mm. A size must
    // be slower than the limit, not equal to it, so 9 becomes the middle.
    EXPECT_THAT(propose(10000, FaceVelocity(10000, 1080, 1350)), ElementsAre(7, 8, 9, 10, 11));
}

TEST_F(SizeChoice, ATemplateSeriesListsTheSizesWhoseFlowRangeFits)
{
    Edit(CDBMacchine(), "UPDATE [SERIE MACCHINE] SET TEMPLATE = 1");
    // In a template series H1 and B1 bound the flow. Size 2 now spans 2,000 to 3,500 and size 3
    // spans 3,000 to 4,500, so 3,200 falls within these two and no others.
    Edit(CDBMacchine(),
         "UPDATE MACCHINE SET H1 = 1000 * NumeroMacchina, B1 = 1000 * NumeroMacchina + 1500, IDTelaio = 500");
    SizeSelection selection(offer);
    Choose(selection, 3200, 0);
    EXPECT_THAT(Ranks(selection.Sizes()), ElementsAre(2, 3));
    // 3,200 m³/h are 0.889 m³/s, which through 0.25 m² gives 3.556 m/s.
    EXPECT_NEAR(selection.Sizes()[0].faceVelocity, 3.556, 0.001);
    EXPECT_FALSE(selection.IsVisible(SizeField::SizeFigures));

    // The lowest range begins at 1,000, so a flow of 100 finds no size and there is nothing to
    // check.
    messages.Expect("Nessuna grandezza");
    Choose(selection, 100, 0);
    EXPECT_EQ(selection.CheckedSize(), nullptr);
}

TEST_F(SizeChoice, AGuidedSeriesListsOnlyTheSizesWhoseFanDeliversTheAskedPressure)
{
    offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kCompactSeries;
    SizeSelection selection(offer);
    // At 1,900 m³/h, in the flow ranges of both, the catalogue's fan curves give 342 Pa for the ZC10 and 569 Pa for
    // the ZC20.
    selection.supplyPressure = 400;
    Choose(selection, 1900, 0);
    EXPECT_THAT(Ranks(selection.Sizes()), ElementsAre(802));
    // 342 Pa now suffice, so the smaller size joins. The list follows the new pressure when
    // RefreshSizes is called.
    selection.supplyPressure = 300;
    selection.RefreshSizes();
    EXPECT_THAT(Ranks(selection.Sizes()), ElementsAre(801, 802));
}

TEST_F(SizeChoice, ARefillKeepsTheCheckedSizeAndALargerOneFindsAProfileForItsSize)
{
    unit.Serie = unit.SpessorePannelli = 1;
    SizeSelection selection(offer);
    Choose(selection);
    // The base inside the walls plus one wall of 25 mm on each side.
    EXPECT_EQ(selection.dimensions.base.external, 1575 + 2 * 25);
    selection.flows.supply = 7000;
    selection.RefreshSizes();
    ASSERT_TRUE(selection.CheckedSize());
    EXPECT_EQ(selection.CheckedSize()->machine.Sigla, "131") << "the ZM131 stays checked, in another row";
    EXPECT_NE(selection.CheckedRow(), 2);

    // The ZM131 is not among the sizes for 40,000 m³/h: none is checked until the user checks one.
    Choose(selection, 40000, 2);
    // The profile changes along with the size, and the walls with it: from 25 to 50 mm, so 2,490
    // becomes 2,590 outside.
    EXPECT_EQ(unit.IDMacchina, 14);
    EXPECT_EQ(unit.Serie, 2) << "the light frame does not span this size";
    EXPECT_EQ(selection.dimensions.base.external, 2490 + 2 * 50);
    EXPECT_EQ(catalogue::FindInsulation(selection.casing.insulation.GetSelectedID())->panel, unit.SpessorePannelli);

    selection.flows.supply = 0;
    selection.RefreshSizes();
    EXPECT_TRUE(selection.Sizes().empty());
}

TEST_F(SizeChoice, FlowsAndDensityAreShownInOtherUnits)
{
    // 10,000 m³/h are 5,886 cubic feet per minute, 2,778 litres per second or 2.78 m³/s, rounded
    // as shown.
    for (const auto& [setting, shown] : {std::pair{-1, 5886.0}, {1, 2778.0}, {2, 2.78}}) {
        SetConfigValue("UNITAMISURAAHU", setting);
        EXPECT_DOUBLE_EQ(AirFlows::InUnit(10000, AirFlows::SecondUnit()), shown);
    }
    // Relies on the last setting of the loop, cubic metres per second: 2.5 x 3,600 = 9,000.
    EXPECT_EQ(AirFlows::FromUnit(2.5, AirFlows::SecondUnit()), 9000);

    SizeSelection selection(offer);
    selection.altitude = 1000;
    // Air of 1.204 kg/m³ at sea level, scaled by the pressure at 1,000 m: 1.204 x 89,875 / 101,325
    // = 1.068.
    EXPECT_NEAR(selection.AirDensity(), 1.068, 0.001);
}

TEST_F(SizeChoice, FaceVelocityIsZeroWithoutAnAirPassage)
{
    SizeSelection selection(offer);
    Choose(selection);
    EXPECT_NEAR(selection.GetFaceVelocity(), 1.905, 0.001);
    // An area of zero would mean a division by zero. The answer is 0 instead, and OnOK stores 0
    // for the return side as well.
    selection.dimensions.base.passage = 0;
    selection.dimensions.OnPassageBase();
    EXPECT_EQ(selection.GetFaceVelocity(), 0);

    selection.flows.extract = 8000;
    selection.OnOK();
    EXPECT_EQ(unit.Velgas, 0);
    EXPECT_EQ(unit.VelgasRip, 0);
}

TEST_F(SizeChoice, TheReturnSidesFaceVelocityIsKeptToTwoDecimalsAndTheSupplysWhole)
{
    // 10,000 m³/h in, 8,000 m³/h back, through the ZM131's passage of 1,080 x 1,350 mm: 1.905 m/s and 1.524 m/s.
    SizeSelection selection(offer);
    Choose(selection);
    selection.flows.extract = 8000;
    ASSERT_EQ(selection.dimensions.height.passage, 1080);
    ASSERT_EQ(selection.dimensions.base.passage, 1350);
    const double supply = selection.GetFaceVelocity();
    ASSERT_NEAR(supply, 1.905, 0.001);
    selection.OnOK();
    EXPECT_DOUBLE_EQ(unit.Velgas, supply);
    EXPECT_DOUBLE_EQ(unit.VelgasRip, 1.52);
}

TEST_F(SizeChoice, TheCasingFollowsTheAirPassageUnlessItIsFixed)
{
    SizeSelection selection(offer);
    Choose(selection);
    CasingDimensions& size = selection.dimensions;

    // The margin between passage and outside stays at 325 mm: 1,350 + 325 was 1,675, and 1,450 +
    // 325 is 1,775.
    size.base.passage = 1450;
    size.OnPassageBase();
    EXPECT_EQ(size.base.external, 1775);
    // One step adds 60 mm to both heights: 1,370 to 1,430 outside and 1,080 to 1,140 for the
    // passage.
    size.StepHeight(+1, selection.CheckedSize());
    EXPECT_EQ(size.height.external, 1430);
    EXPECT_EQ(size.height.passage, 1140);

    // With the outside fixed the margin gives way: 1,775 - 1,500 = 275.
    unit.MISUREFISSATE = true;
    size.base.passage = 1500;
    size.OnPassageBase();
    EXPECT_EQ(size.base.external, 1775);
    EXPECT_EQ(size.base.margin, 275);
    size.height.passage = 1420;
    size.OnPassageHeight();
    // 1,260 is 21 times the step of 60 mm, well below the 1,420 asked for in a casing of 1,430.
    EXPECT_EQ(size.height.passage, 1260) << "whole tubes that leave room for the walls and the tray";

    // Now the outside is the figure entered and the passage follows from it, 245 mm smaller.
    unit.FUORITUTTO = true;
    size.base.external = 2000;
    size.OnExternalBase();
    EXPECT_EQ(size.base.passage, 1755);
}

TEST_F(SizeChoice, OnlySandwichesThatTheFactoryMakesCanBeChosen)
{
    SizeSelection selection(offer);
    CasingChoices& casing = selection.casing;
    casing.outer.material.SelectID(catalogue::kAluminium);
    casing.OnOuterMaterial();
    EXPECT_EQ(casing.outer.thickness.GetSelectedText(), "0.80") << "aluminium is not stocked in 0.6";

    // Stainless steel inside does not go with the aluminium outside, so the choice returns to the
    // unit's own material.
    casing.inner.material.SelectID(catalogue::kStainlessSteel);
    casing.OnInnerMaterial();
    EXPECT_EQ(casing.inner.material.GetSelectedID(), unit.MatInterno);

    // Without this pair in the table the unit's own material is no longer possible either, and
    // aluminium takes its place.
    Edit(CDBMacchine(), "DELETE FROM PANNELLICOMB WHERE IDINTERNO = 1 AND IDESTERNO = 2");
    casing.OnInnerMaterial();
    EXPECT_EQ(casing.inner.material.GetSelectedID(), catalogue::kAluminium);
}

TEST_F(SizeChoice, MineralWoolKeepsItsPrescribedSheetFromPanelToPanel)
{
    SizeSelection selection(offer);
    CasingChoices& casing = selection.casing;
    casing.insulation.SelectIndex(1);
    casing.OnInsulation();
    EXPECT_EQ(casing.outer.thickness.GetSelectedText(), "0.80");
    EXPECT_EQ(casing.inner.thickness.GetSelectedText(), "0.60");

    // Another profile brings another panel, number 5. The kind of insulation must be found again
    // for that panel, together with the sheets prescribed for it.
    casing.profile.SelectID(3);
    selection.OnProfile();
    Choose(selection);
    selection.OnOK();
    EXPECT_EQ(unit.SpessorePannelli, 5);
    EXPECT_EQ(offer.build.insulationKind, catalogue::Insulation::MineralWool);
    EXPECT_EQ(unit.SpessViteria, 512);
    EXPECT_EQ(unit.SpessViteriaInt, 511);
}

TEST_F(SizeChoice, OkGivesTheUnitItsSizeAndASecondRunChangesNothing)
{
    SizeSelection selection(offer);
    Choose(selection);
    selection.flows.extract = 8000;
    selection.altitude = 1000;
    // Widens the passage from 1,350 to 1,400 mm, which makes the outside 1,725.
    selection.dimensions.StepBase(+1);
    selection.casing.compartment.SelectID(catalogue::kCustomCompartment);
    EXPECT_EQ(selection.OnOK(), 8);

    EXPECT_EQ(unit.sigla, "ZM131");
    // Base and height are stored without the walls: 1,725 - 2 x 50 = 1,625 and 1,370 - 2 x 50 =
    // 1,270. Base1 and Alt1 are the passage.
    EXPECT_THAT((std::array{unit.Base, unit.Altezza, unit.Base1, unit.Alt1}), ElementsAre(1625, 1270, 1400, 1080));
    EXPECT_THAT((std::array{unit.Baserip, unit.AltezzaRip, unit.Portatarip}), ElementsAre(1625, 1270, 8000));
    EXPECT_THAT((std::array{unit.BVANO, unit.HVANO, unit.LVANO}), ElementsAre(600, 1370, 600));
    EXPECT_EQ(unit.DIMNOSTD, 2);
    // 2.778 m³/s through 1.400 x 1.080 m gives 1.837 m/s.
    EXPECT_NEAR(unit.Velgas, 1.837, 0.001);
    EXPECT_NEAR(unit.ATMPRESSSTD, 89875, 1);
    EXPECT_TRUE(document.IsModified());

    // A new selection reads everything back from the unit, so a value that was rounded or stepped
    // again on the way would show as a difference.
    const UnitRow applied = unit;
    EXPECT_EQ(SizeSelection(offer).OnOK(), 8);
    EXPECT_TRUE(unit == applied);
}

TEST_F(SizeChoice, TheBaseFrameHeightIsHeldWithinTheFactorysLimits)
{
    const auto storedHeight = [this](int frame, double height) {
        SizeSelection selection(offer);
        Choose(selection);
        selection.casing.baseFrame.SelectID(frame);
        selection.casing.baseFrameHeight = height;
        selection.OnOK();
        return unit.ALTBASAMENTO;
    };
    messages.Expect("minimo di 80");
    EXPECT_EQ(storedHeight(1, 50), 80);
    messages.Expect("massimo di 300");
    EXPECT_EQ(storedHeight(1, 400), 300);
    // Without a base frame the limits do not apply: 50 is stored as given and no message is
    // expected.
    EXPECT_EQ(storedHeight(catalogue::kNoBaseFrame, 50), 50);
}

TEST_F(SizeChoice, ASectionThatTheSeriesExcludesLeavesTheUnitAsItWas)
{
    // A row in this table bars a section from a series, here section 24 from series 1.
    Edit(CDBMacchine(), "INSERT INTO [SEZIONI PER SERIE] (IDSEZIONE, IDSERIE) VALUES (24, 1)");
    AddPlenum();
    // Copied before the selection exists, so the comparison also covers what the choice of a size
    // wrote before OnOK refused with -1.
    const UnitRow before = unit;
    SizeSelection selection(offer);
    Choose(selection);
    messages.Expect("not available for this type of unit");
    EXPECT_EQ(selection.OnOK(), -1);
    EXPECT_TRUE(unit == before);
}

TEST_F(SizeChoice, CancelRestoresSizeAndWallsButNotTheExecution)
{
    const UnitRow before = unit;
    SizeSelection selection(offer);
    Choose(selection);
    selection.casing.profile.SelectID(1);
    selection.OnProfile();
    // Written straight into the unit, past the selection, and still undone by OnCancel.
    unit.FIANCO = unit.FUORITUTTO = true;
    selection.OnOverallDimensions();
    selection.OnCancel();
    EXPECT_TRUE(unit == before);
    // The wall thickness is kept outside the unit's row, so the comparison above does not cover
    // it.
    EXPECT_EQ(offer.build.wallThickness, 50);

    // The execution is the exception: it stays after OnCancel, together with the screws and
    // materials that it brought.
    SizeSelection second(offer);
    second.casing.execution.SelectID(1);
    second.OnExecution();
    second.OnCancel();
    EXPECT_THAT((std::array{unit.ESECUZIONE, unit.Viteria, unit.MatInterno, unit.matBacinella}),
                ElementsAre(1, 3, 3, 3));
}

TEST_F(SizeChoice, EuroventAppearsWithACertifiedProfileUnlessTheBrandDecides)
{
    SetConfigValue("CFGBRAND", 0);
    // Set for all profiles alike, so the difference between 3 and 1 below comes from the profiles'
    // other data.
    Edit(CDBMacchine(), "UPDATE PROFILI SET EUROVENTDEFAULT = 1");
    SizeSelection selection(offer);
    EXPECT_FALSE(selection.IsVisible(SizeField::Eurovent));
    // Returns the field's visibility and the unit's flag together, as a hidden field must not
    // leave the flag set.
    const auto withProfile = [&](int profile) {
        selection.casing.profile.SelectID(profile);
        selection.OnProfile();
        return std::pair(selection.IsVisible(SizeField::Eurovent), unit.EUROVENT);
    };
    EXPECT_EQ(withProfile(3), std::pair(true, true));
    EXPECT_EQ(withProfile(1), std::pair(false, false));
    // The brand's own setting outweighs the profile: number 1, refused a moment ago, now has the
    // field and the flag.
    SetConfigValue("CFGBRAND", 1);
    SetConfigString("CFGBRAND_EUROVENT", "1");
    EXPECT_EQ(withProfile(1), std::pair(true, true));
}

TEST_F(SizeChoice, TheBrandHidesFieldsByNumber)
{
    SetConfigValue("TIPOIMBALLO", 1);
    const SizeSelection selection(offer);
    EXPECT_TRUE(selection.IsVisible(SizeField::Packing));
    // Changed after the selection was built, so the list of hidden fields has to be read when
    // IsVisible is called.
    SetConfigList("SETAHU_CTRLSTOHIDE", {1106});
    EXPECT_FALSE(selection.IsVisible(SizeField::Packing));
    EXPECT_FALSE(SizeSelection::CatalogueFile().isEmpty());
}

} // namespace
