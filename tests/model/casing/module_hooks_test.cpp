#include "cased_unit.h"
#include "model/casing/module.h"

#include <algorithm>

// What the casing tells each section once it has built its walls into its module.

namespace {

/// Notes each record of a module that it has been told of, with the record's kind.
class Noting : public StandInSection {
public:
    explicit Noting(COffer& offer) : StandInSection(offer, SectionType::Silencer) {}

    struct Told {
        int part;
        bool holdsMe;
    };
    std::vector<Told> told;

    void OnModuleBuilt(infoPannelliSezione& module, int part) override
    {
        told.push_back({part, std::ranges::count(module.sezioni, this) == 1 && module.tipoModulo == part});
    }
};

using ModuleHooks = CasedUnitTest;

TEST_F(ModuleHooks, EachSectionIsToldOfEveryRecordOfItsModule)
{
    Add(BagFilter, 700, kDoor);
    auto owned = std::make_unique<Noting>(offer);
    Noting& noting = *owned;
    noting.length = 1200;
    offer.InsertSection(std::move(owned));
    offer.UpdateGiunzioniIspezioni();
    noting.InitMachine(offer.unit.IDMacchina);
    Compute();

    ASSERT_FALSE(noting.told.empty());
    for (size_t at = 0; at < noting.told.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(noting.told[at].part, static_cast<int>(at)) << "each record once, in order";
        EXPECT_TRUE(noting.told[at].holdsMe);
    }
    // Once more with every computation, never twice in one.
    const size_t once = noting.told.size();
    Compute();
    EXPECT_EQ(noting.told.size(), 2 * once);
}

} // namespace
