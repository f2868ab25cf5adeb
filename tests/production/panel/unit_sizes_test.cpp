/*
 * Checks how new outside sizes are tried on a unit, applied to it and taken back. SectionsFit has
 * to leave the offer as it found it, while ApplyExternalSizes changes the offer and keeps the
 * former sizes in the model for RestoreExternalSizes. A separate table test covers the text size
 * of dimension chains.
 */
#include "production/panel/unit_sizes.h"

#include "model/casing/cased_unit.h"
#include "model/offer/unit_layout.h"

namespace {

class UnitSizes : public CasedUnitTest {
protected:
    UnitSizes()
    {
        AddTypicalSections();
        Compute();
        // Read after Compute and before a test changes anything, so it is the baseline that the
        // later comparisons use.
        own = panel::ExternalSizes::Of(offer);
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    panel::PanelModel model;
    panel::ExternalSizes own;
};

TEST_F(UnitSizes, TheTrialNeverStaysOnTheUnit)
{
    EXPECT_TRUE(panel::SectionsFit(offer, own)) << "the unit's own sizes";
    panel::ExternalSizes low = own;
    low.height = own.height / 2;
    // Whether half the height fits does not matter here; what counts is that the offer reads the
    // same afterwards.
    panel::SectionsFit(offer, low);
    EXPECT_EQ(panel::ExternalSizes::Of(offer), own);
    // A section that needs room above it, which these sizes do not give.
    dynamic_cast<StandInSection&>(*offer.GetSection(3)).upperClearance = 40;
    EXPECT_FALSE(panel::SectionsFit(offer, own));
    EXPECT_EQ(panel::ExternalSizes::Of(offer), own);

    const panel::ExternalSizes proposed = panel::ProposedSizes(offer);
    EXPECT_EQ(proposed.width, own.width);
    EXPECT_EQ(proposed.height, own.height);
    EXPECT_EQ(proposed.returnWidth, 0) << "a unit without a return part";
    EXPECT_EQ(proposed.returnHeight, 0);
}

TEST_F(UnitSizes, AChangedSizeIsPricedAndDevelopedAndGivenBackAsItWas)
{
    panel::ExternalSizes wider = own;
    wider.width = own.width + 200;
    panel::ApplyExternalSizes(offer, model, wider);
    EXPECT_EQ(offer.GetBaseEsterna(kWholeUnit), own.width + 200);
    ASSERT_TRUE(model.rememberedSizes);
    EXPECT_EQ(*model.rememberedSizes, own);
    EXPECT_TRUE(model.unsaved);
    // The roof's panels grow with the width.
    double widest = 0;
    for (const svilPann& panel : Module(0).pareti[wall::Top].pannelli)
        widest = std::max(widest, panel.lucey);
    EXPECT_GT(widest, 0);

    panel::ExternalSizes wider2 = wider;
    wider2.width += 100;
    // A second change on top of the first: the unit is now 300 wider than its own width, 200 and
    // then 100.
    panel::ApplyExternalSizes(offer, model, wider2);
    EXPECT_EQ(*model.rememberedSizes, own) << "the unit's own, not those of the first change";

    EXPECT_TRUE(panel::RestoreExternalSizes(offer, model));
    EXPECT_EQ(panel::ExternalSizes::Of(offer), own);
    EXPECT_FALSE(model.rememberedSizes);
    // The first restore emptied the remembered sizes, so there is nothing left to give back and
    // the answer is false.
    EXPECT_FALSE(panel::RestoreExternalSizes(offer, model));
}

} // namespace

namespace {

TEST(DimensionTextSize, ShortChainsGetSmallerTextsAndLongUnitsLargerOnes)
{
    struct Case {
        int sections;
        double length;
        double size;
    };
    // Length alone does not decide: 3000 mm with 8 sections gets 30, while 4000 mm with 3 gets 20.
    // The pairs 4000 and 4001, 7000 and 7001 lie one millimetre apart.
    for (const Case& each : {Case{6, 7500, 50}, Case{3, 4000, 20}, Case{8, 3000, 30}, Case{4, 4001, 30},
                             Case{5, 7000, 35}, Case{7, 7001, 50}})
        EXPECT_EQ(panel::DimensionTextSize(each.sections, each.length), each.size)
            << each.sections << " sections, " << each.length << " mm";
}

} // namespace
