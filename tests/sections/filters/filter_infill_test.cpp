#include "filter_test.h"

namespace {

using FilterInfill = SampleTest;

// The cells keep off the casing by the brand's least infills, on both sides together, besides the sheet gaps.
TEST_F(FilterInfill, TheFaceIsTheInsideLessTheLeastInfills)
{
    SetConfigValue("MINTAMPFILTROX", 20);
    SetConfigValue("MINTAMPFILTROY", 15);
    TestUnit unit(6);
    unit.offer.unit.MISUREFISSATE = true;
    CFiltri& filter = AddFilter(unit, SectionType::BagFilter);
    EXPECT_EQ(filter.GetMinInfillX(), 48);
    EXPECT_EQ(filter.GetMinInfillY(), -38);
    EXPECT_EQ(filter.GetLowerClearance(), -48);
    EXPECT_EQ(filter.GetUpperClearance(), -38);
    EXPECT_DOUBLE_EQ(filter.GetFilterFaceWidth(), unit.offer.GetBaseInt(filter.GetPosition()) - 48);
}

} // namespace
