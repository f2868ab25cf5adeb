#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "production/casing/drawing_objects.h"
#include "production/casing/module.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

/// Two decks around an upright wheel low enough to ship whole, whose third damper starts the section.
class RecoveryDamperPartsTest : public SampleTest {
protected:
    RecoveryDamperPartsTest()
    {
        unit.Add(Fan, true);
        unit.Add(RotaryExchanger);
        unit.Add(BagFilter);
        unit.Add(Fan);
        unit.SetSize(6, 5400);
    }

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

/// A plate exchanger between two lines that stand side by side, whose dampers are drawn in the plain layout.
class PlainDamperLayoutTest : public SampleTest {
protected:
    PlainDamperLayoutTest()
    {
        unit.offer.unit.FIANCO = true;
        unit.Add(EmptySection, true);
        unit.Add(CellFilter);
        plate = &dynamic_cast<CRecuperatoreSect&>(unit.Add(PlateExchanger));
        unit.Add(Fan);
        plate->Selection().OnCalcola();
    }

    TestUnit unit{5, 4400};
    CRecuperatoreSect* plate = nullptr;
};

// A damper that was never given a place on its face ends the dampers of the part, as in the stacked layout, and the
// rest of the section is still drawn.
TEST_F(PlainDamperLayoutTest, ADamperWithoutAPlaceEndsTheDampersOfThePart)
{
    plate->RecirculationDamper().SetValAccessorio(acc::Recirculation, val::WithRecirculation);
    plate->ThirdDamper().SetValAccessorio(acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // A plate exchanger under a line on top, not both of its dampers in the end faces: the plain layout.
    ASSERT_TRUE(unit.offer.layout.onTop && !unit.offer.unit.Verticale);
    ASSERT_EQ(plate->FirstDamper().PositionValue(), val::RecoveryDamperOnEnd);
    ASSERT_TRUE(plate->RecirculationDamper().Exists());
    constexpr std::array<double, 4> kNotPlaced{-1, -1, -1, -1};
    for (CSerrandeSect* damper : {&plate->RecirculationDamper(), &plate->FirstDamper()}) {
        SCOPED_TRACE(damper == &plate->FirstDamper() ? "first damper" : "recirculation damper");
        damper->Damper().posY.clear();
        plate->ThirdDamper().Damper().placed = kNotPlaced;
        infoPannelliSezione module;
        plate->DisegnaSerrande(module);
        EXPECT_EQ(plate->ThirdDamper().Damper().placed, kNotPlaced) << "nothing after it";
        EXPECT_TRUE(damper->Damper().posY.empty());
        casing::CreaOggettiCadModuli(unit.offer);
        damper->Damper().posY = {0.0};
    }
}

} // namespace
