#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_test.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

/// Two decks around an upright wheel low enough to ship whole, whose third damper starts the section.
class RecoveryDamperPartsTest : public SampleTest {
protected:
    RecoveryDamperPartsTest() { AddTwoDeckWheel(unit); }

    CRecupRotativoSect& Wheel() { return unit.Find<CRecupRotativoSect>(); }

    /// Which of the start and end dampers one part of the section places.
    std::pair<bool, bool> PlacedInPart(int part)
    {
        CRecupRotativoSect& wheel = Wheel();
        CSerrandeSect& start = wheel.ThirdDamper();
        CSerrandeSect& end = wheel.FirstDamper();
        constexpr std::array<double, 4> kNotPlaced{-1, -1, -1, -1};
        start.Damper().placed = end.Damper().placed = kNotPlaced;
        infoPannelliSezione module;
        module.tipoModulo = part;
        wheel.DisegnaSerrande(module);
        return {start.Damper().placed != kNotPlaced, end.Damper().placed != kNotPlaced};
    }

    TestUnit unit{6, 5400};
};

// A section shipped in two parts draws its end damper with the first part and its start damper with the second; one
// shipped whole draws both with its only part.
TEST_F(RecoveryDamperPartsTest, EachPartOfTheStackedLayoutDrawsItsOwnDampers)
{
    struct Case {
        int division;
        int part;
        bool start, end;
    };
    for (const Case c :
         {Case{1, 0, false, true}, Case{1, 1, true, false}, Case{0, 0, true, true}, Case{0, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "division " << c.division << ", part " << c.part);
        SetConfigValue("TIPODIVISONEREC", c.division);
        ASSERT_GT(unit.offer.GetPrice(), Money());
        CRecupRotativoSect& wheel = Wheel();
        ASSERT_TRUE(unit.offer.layout.onTop);
        ASSERT_FALSE(wheel.IsRuotaOrizzontale());
        ASSERT_LE(wheel.GetHeight(), unit.offer.build.ALTMONOBLOCCO);
        ASSERT_EQ(wheel.GetMonoblocco() == Monoblocco::Split, c.division == 1);
        EXPECT_EQ(PlacedInPart(c.part), std::make_pair(c.start, c.end));
    }
}

} // namespace
