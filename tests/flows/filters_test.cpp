/*
 * Builds one unit with six kinds of filter section and takes it through to a saved offer. The bag
 * filter comes last, so its form is the one in view when the accessory is chosen and its table
 * read.
 */
#include "model/offer/offer.h"
#include "sections/filters/filter_section.h"
#include "support/ui/flow_test.h"
#include "ui/controls/result_table.h"

using enum SectionType;
using FilterFlow = FlowTest;

TEST_F(FilterFlow, AUnitWithEveryKindOfFilterIsConfiguredPricedAndSaved)
{
    StartAsUser();
    NewUnit(10000);
    for (const SectionType type : {RotaryFilter, CellFilter, CellAndBagFilter, CarbonFilter, AbsoluteFilter})
        EXPECT_TRUE(AddSection(type).IsInitialized());
    CBaseSect& bags = AddSection(BagFilter);
    const auto sizes = [&] { return ui::Find<ResultTable>(View(), "cells").model()->rowCount(); };
    // Both figures are taken before the accessory changes, because sizes() counts the live table
    // at each call.
    const int withoutPrefilter = sizes();
    const double drop = bags.GetPressureDrop();

    ui::Choose(View(), "accessory3", 6);
    EXPECT_EQ(sizes(), 2 * withoutPrefilter);
    EXPECT_GT(bags.GetPressureDrop(), drop);
    EXPECT_FALSE(ui::IsShown(View(), "extraHeight"));
    ui::Screenshot(Frame(), "filters");

    Price();
    EXPECT_TRUE(Offer().HasPrice());
    Save();
    EXPECT_TRUE(Offer().IsSaved());
}
