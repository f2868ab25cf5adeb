// Closing the window asks to save only what would be lost: not a unit that is only sized, nor a saved offer that was
// only priced again as it was saved.

#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

using enum SectionType;

namespace {

constexpr char kSaveQuestion[] = "Save the changes";

class NothingToSave : public FlowTest {
protected:
    /// Closes the main window as the user does; a question would fail the test unless it was announced.
    bool Close()
    {
        const bool closed = Frame().close();
        EXPECT_EQ(messages.Complaints(), QStringList());
        return closed;
    }
};

} // namespace

TEST_F(NothingToSave, AUnitOnlySizedClosesWithoutAQuestion)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    EXPECT_TRUE(Close());
}

TEST_F(NothingToSave, ASampleOnlyRepricedClosesWithoutAQuestion)
{
    StartAsUser(kEnglish);
    ImportThroughWindow(kSupplyUnitOffer);
    Price();
    EXPECT_TRUE(Close());
}

// What the user made is still asked about.
TEST_F(NothingToSave, ASectionAddedIsAskedAbout)
{
    StartAsUser(kEnglish);
    ImportThroughWindow(kSupplyUnitOffer);
    AddSection(BagFilter);
    Price();
    messages.Expect(kSaveQuestion, Answer::Cancel);
    EXPECT_FALSE(Close());
}
