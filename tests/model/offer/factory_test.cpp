#include "core/database.h"
#include "model/offer/offer.h"
#include "model/offer/section_factory.h"
#include "model/sections/base_sect.h"
#include "support/sample_test.h"

using enum SectionType;

using SectionFactoryTest = SampleTest;

// The gallery offers what CanMakeSection answers: it must say what MakeSection does, for every code and for a
// multi-section whose parts the catalogue gives, one of which stands only inside another section.
TEST_F(SectionFactoryTest, KnowsWhatItMakesWithoutMakingIt)
{
    Edit(CDBMacchine(), "UPDATE MULTISEZIONI SET IDSOTTOSEZIONE = 27 WHERE IDSEZIONE = 39 AND [ORDER] = 2");
    Edit(CDBMacchine(), "DELETE FROM MULTISEZIONI WHERE IDSEZIONE = 40");
    COffer offer;
    for (int code = 0; code <= Code(Custom) + 1; ++code) {
        const auto type = static_cast<SectionType>(code);
        EXPECT_EQ(CanMakeSection(type), MakeSection(offer, type) != nullptr) << code;
    }
    EXPECT_TRUE(CanMakeSection(SectionType{38}));
    EXPECT_FALSE(CanMakeSection(SectionType{39}));
    EXPECT_FALSE(CanMakeSection(SectionType{40}));
    EXPECT_FALSE(CanMakeSection(RecoveryDamper));
}
