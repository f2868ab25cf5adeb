#include "model/sections/section_selection.h"
#include "sections/other/multizone/multizone.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

using MultizoneCatalogue = SampleTest;

// The catalogue has a multizone for every size of the series: each is chosen, priced and has its two decks.
TEST_F(MultizoneCatalogue, EverySizeHasOne)
{
    for (int size = 1; size <= 16; ++size) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        TestUnit unit(size, 0, {Multizone});
        auto& zones = unit.Find<CMultizonaSect>();
        ASSERT_EQ(zones.GetMessageId(), TextId{}) << "a catalogue row";
        for (CBatteriaSect* coil : zones.Coils())
            coil->Selection().OnCalcola();
        zones.Selection().OnCalcola();
        EXPECT_TRUE(zones.IsInitialized());
        EXPECT_GT(zones.GetHeight(), 2 * unit.offer.unit.Alt1);
        EXPECT_GT(zones.GetPrice(), Money());
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }
}
