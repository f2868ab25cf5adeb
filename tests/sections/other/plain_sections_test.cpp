#include "core/paths.h"
#include "formats/pages/layout_file.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_report.h"
#include "sections/other/custom_section.h"
#include "sections/other/custom_selection.h"
#include "sections/other/plenum.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

class PlainSections : public SampleTest {
protected:
    PlainSections()
    {
        // Both switches are set before any section is added, so every test starts from the same
        // automatic behaviour.
        unit.offer.unit.AUTOGIUNZIONE = true;
        unit.offer.unit.AUTOISPEZIONE = false;
    }

    /// A fan that blows through its end wall. Its plenum comes with it.
    StandInFan& AddFan()
    {
        auto& fan = dynamic_cast<StandInFan&>(unit.Add(Fan));
        fan.SetValAccessorio(acc::FanOutlet, val::OutletOnEnd);
        return fan;
    }

    StandInSections standIns{Fan, Silencer, TwoWayMixingBox};
    TestUnit unit{10};
};

TEST_F(PlainSections, ThePlenumAfterAFanIsAsLongAsTheJetNeeds)
{
    StandInFan& fan = AddFan();
    CPlenum& plenum = unit.Find<CPlenum>();
    EXPECT_EQ(plenum.GetLength(), 0) << "at the end of the unit";
    EXPECT_FALSE(plenum.SelectReportTemplate());

    unit.Add(Silencer);
    const double module = unit.offer.EvaluateFormula("@LENMOD@");
    // The length grows in quarters of a module with the height left above the fan outlet. The
    // pairs sit on both sides of a step: 230 still gives a quarter and 240 a half, 1160 gives 1.25
    // and 1170 gives 1.5.
    for (const auto& [step, modules] : {std::pair{230, 0.25}, {240, 0.5}, {900, 1.0}, {1160, 1.25}, {1170, 1.5}}) {
        fan.outlet = unit.offer.GetAltOmega(kWholeUnit) - step;
        EXPECT_EQ(plenum.GetLength(), module * modules) << step;
    }
    // Read after the last pass, so both values belong to the step of 1170 and a plenum of 1.5
    // modules.
    EXPECT_EQ(plenum.GetVariable("hrete"), 567);
    EXPECT_EQ(plenum.GetVariable("PROFRETE"), 250);

    // With this check off the plenum has a fixed length of 600, whatever the outlet height. It
    // still falls to zero when the fan does not blow through its end.
    SetConfigValue("CHECKLENEQUIL", 0);
    EXPECT_EQ(plenum.GetLength(), 600);
    fan.SetValAccessorio(acc::FanOutlet, val::OutletDownwards);
    EXPECT_EQ(plenum.GetLength(), 0);
    // The outlet goes back to the end wall first, so that the plug fan alone accounts for the zero
    // that follows.
    fan.SetValAccessorio(acc::FanOutlet, val::OutletOnEnd);
    fan.SetValAccessorio(acc::FanType, val::PlugFan);
    EXPECT_EQ(plenum.GetLength(), 0);
}

TEST_F(PlainSections, AMixingBoxTakesTheJetItself)
{
    AddFan();
    unit.Add(TwoWayMixingBox);
    EXPECT_EQ(unit.Find<CPlenum>().GetLength(), 0);
}

TEST_F(PlainSections, AnEmptySectionGrowsForAPlugFanAndForANeighboursDoor)
{
    CBaseSect& empty = unit.Add(EmptySection);
    empty.Selection().ChooseAccessory(acc::PlenumLength, val::PlenumLengthComputed);
    EXPECT_EQ(empty.GetLength(), 250) << "the user cannot ask for a calculated length";

    StandInFan& fan = AddFan();
    fan.kind = FanRole::kPlugFan;
    // Half of 800 is 400, so the 250 from before is too short and the section goes to 500.
    fan.size = 800;
    EXPECT_EQ(empty.GetLength(), 500) << "the shortest length above half the impeller";

    // Takes the plug fan out of play, leaving the neighbour's door as the only reason for the new
    // length.
    fan.kind = 0;
    fan.m_nInspectionNeed = InspectionNeed::Before;
    empty.Selection().ChooseAccessory(acc::PlenumLength, 446);
    EXPECT_EQ(empty.GetLength(), unit.offer.build.LENPORTA1 + unit.offer.GetOmega());
    EXPECT_TRUE(empty.HasInspectionDoor());
    // A typed length wins over the length worked out for the door.
    empty.LENCUSTOM = 333;
    EXPECT_EQ(empty.GetLength(), 333);
}

TEST_F(PlainSections, AnEmptySectionThatAFanBlowsIntoHoldsTheJetAndTheFansDoor)
{
    CBaseSect& empty = unit.Add(EmptySection);
    StandInFan& fan = AddFan();
    unit.Add(Silencer);
    // The fan stands after the empty section but now blows back into it, so the empty section
    // takes over the part that the plenum has in the normal direction.
    fan.m_reversedFlow = true;
    fan.outlet = unit.offer.GetAltOmega(kWholeUnit) - 1170;
    const int jet = unit.offer.EvaluateFormula("@LENMOD@") * 1.5;
    EXPECT_EQ(empty.GetLength(), jet);
    // The test never chose this value: it comes with the fan that blows into the section.
    EXPECT_EQ(empty.GetValAccessorio(acc::PlenumLength), val::PlenumLengthComputed);

    // A short jet, and the fan's door to carry: the section is as long as the door needs, at every asking.
    fan.outlet = unit.offer.GetAltOmega(kWholeUnit) - 200;
    fan.m_nInspectionNeed = InspectionNeed::Before;
    const int door = unit.offer.build.LENPORTA1 + unit.offer.GetOmega();
    // An outlet 200 below the top needs only a quarter of a module. This makes certain that the
    // door, not the jet, decides the length below.
    ASSERT_LT(unit.offer.EvaluateFormula("@LENMOD@") * 0.25, door);
    EXPECT_EQ(empty.GetLength(), door);
    EXPECT_EQ(empty.GetLength(), door);
    EXPECT_TRUE(empty.HasInspectionDoor());
    empty.LENCUSTOM = 1333;
    EXPECT_EQ(empty.GetLength(), 1333);
}

TEST_F(PlainSections, ATurningPlenumIsTwoDecksHighAndSurvivesSaving)
{
    unit.Add(Silencer);
    CBaseSect& turn = unit.Add(EmptySection);
    unit.Add(Silencer);
    // A choice that does not suit the neighbours is not kept: the value reads back as no reversal.
    turn.Selection().ChooseAccessory(acc::PlenumReversal, val::ReversalUpright);
    EXPECT_EQ(turn.GetValAccessorio(acc::PlenumReversal), val::NoReversal) << "no fan below it";

    turn.Selection().ChooseAccessory(acc::PlenumReversal, val::ReversalTwoLevels);
    unit.SaveAndReopen();
    // The section is looked up again after reopening instead of using the earlier reference. It is
    // the only plenum here, since the unit has no fan to bring one.
    CPlenum& plenum = unit.Find<CPlenum>();
    const double deck = unit.offer.GetAltEsterna(kWholeUnit);
    EXPECT_EQ(plenum.GetHeight(), 2 * deck);
    EXPECT_EQ(plenum.GetMonoblocco(), Monoblocco::Split);
    // The split lies on the line between the decks: with a deck of 1000, a plenum of 2000 is
    // divided at 1000.
    EXPECT_EQ(plenum.GetSplitHeight(), deck);
}

TEST_F(PlainSections, EachHasItsLengthPriceAndTexts)
{
    CBaseSect& separator = unit.Add(Separator);
    CBaseSect& inspection = unit.Add(Inspection);
    CBaseSect& empty = unit.Add(EmptySection);
    // An odd step makes the rounding visible. The length must be a multiple of 70 and still leave
    // room for the door and a profile on each side, so it has to be rounded up.
    SetConfigValue("STEPLEN", 70);
    EXPECT_EQ(inspection.GetLength() % 70, 0);
    EXPECT_GE(inspection.GetLength(), unit.offer.build.LENPORTA1 + 2 * unit.offer.GetOmega());
    // The product is 22.5, and a difference of 1 is allowed.
    EXPECT_NEAR(separator.GetPressureDrop(), 6 * 0.6 * 2.5 * 2.5, 1);
    EXPECT_GT(separator.GetPrice(), Money::FromUnits(400));

    const Money plain = inspection.GetPrice();
    inspection.Selection().ChooseAccessory(acc::InspectionLight, 839);
    EXPECT_EQ(inspection.GetPrice() - plain, Money::FromUnits(54));
    EXPECT_EQ(inspection.GetReportField(2), PrintText(TextId{12102}));
    EXPECT_EQ(inspection.GetReportField(3), " ");

    // 450 identifies an accessory value and is not a length: the text of the section then says
    // 1250 mm.
    empty.Selection().ChooseAccessory(acc::PlenumLength, 450);
    EXPECT_GT(empty.GetPrice(), Money());
    EXPECT_TRUE(empty.GetReportField(1).contains("1250 mm"));

    for (CBaseSect* section : {&separator, &inspection, &empty, &unit.Add(Custom)}) {
        ASSERT_TRUE(section->SelectReportTemplate());
        // Loads the first report page of each section, so a layout that cannot be found or read
        // shows its error text here.
        EXPECT_EQ(LoadLayout(FindFile(Folder::Reports, section->Report().pages.first())).error, "");
    }
}

TEST_F(PlainSections, AUserDefinedSectionCountsOnceItIsApplied)
{
    auto& custom = dynamic_cast<CCustomSect&>(unit.Add(Custom));
    auto& selection = dynamic_cast<CustomSelection&>(custom.Selection());
    // The expected message is announced before the call that raises it. A section not yet applied
    // has a negative price, which stands for no price.
    messages.Expect("resta senza prezzo, e con essa l'unità: la sua parte");
    EXPECT_TRUE(custom.GetPrice().IsNegative());

    custom.m_length = 9000;
    custom.m_prezzo = 1200;
    selection.OnEdited();
    messages.Expect(UiText(TextId{133550}));
    EXPECT_FALSE(selection.OnApply());
    // The refused 9000 stays out of the section: length and state are those of a section that was
    // never applied.
    EXPECT_EQ(custom.GetLength(), 0);
    EXPECT_FALSE(custom.IsInitialized());

    custom.m_length = 1234;
    EXPECT_TRUE(selection.OnApply());
    // Changing the unit's size must leave the applied length as it was typed.
    unit.SetSize(6);
    EXPECT_EQ(custom.GetLength(), 1234);
    EXPECT_GT(custom.GetPrice(), Money());
}

TEST_F(PlainSections, AUserDefinedSectionIsReadBackFromOffersAndFromTemplates)
{
    for (const bool asTemplate : {false, true}) {
        TestUnit other;
        // Set before the section is added and saved, so the two passes cover storing as an offer
        // and as a template.
        other.offer.session.m_bTemplateEditing = asTemplate;
        auto& typed = dynamic_cast<CCustomSect&>(other.Add(Custom));
        // The apostrophe in the template's name would end a quoted SQL string early if it were not
        // handled.
        const QString name = asTemplate ? "Lampada all'ozono" : "UV lamp";
        typed.m_name = name;
        typed.m_length = 1234;
        typed.m_dp = 12.346;
        // Mixed line ends and an empty line in the middle: "first" lands in field 6, and "third"
        // in field 8 because the empty line keeps its place.
        dynamic_cast<CustomSelection&>(typed.Selection()).PasteLines("first\r\n\nthird");
        other.SaveAndReopen();

        CCustomSect& read = other.Find<CCustomSect>();
        EXPECT_EQ(read.GetSectionName(), name);
        EXPECT_EQ(read.GetLength(), 1234);
        EXPECT_EQ(read.GetPressureDrop(), 12.35);
        EXPECT_EQ(read.GetReportField(6), "first");
        EXPECT_EQ(read.GetReportField(8), "third");
    }
}

} // namespace
