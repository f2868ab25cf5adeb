// What the makers' answers mean once they are in the coil: a failed verification and the water's velocity.

#include "sections/coils/water_coil_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <cmath>
#include <limits>
#include <numbers>

using enum SectionType;

namespace {

class MakerResultsTest : public SampleTest {
protected:
    WaterCoilSelection& Switch(CBatteriaSect& coil, int maker)
    {
        auto& selection = dynamic_cast<WaterCoilSelection&>(coil.Selection());
        coil.COSTRUTTORE = maker;
        selection.OnSelchangeCostruttore();
        return selection;
    }

    TestUnit unit{6, 0, {HotWaterCoil}};
    CBatteriaSect& heater = unit.Find<CBatteriaSect>();
};

} // namespace

TEST_F(MakerResultsTest, AFailedThreeSCallVerifiesNothingEvenAtMaximumCapacity)
{
    WaterCoilSelection& selection = Switch(heater, coil_maker::ThreeS);
    ASSERT_TRUE(heater.IsInitialized());
    SetConfigValue("RESAMASSIMA", 1); // the coil at its maximum meets any requirement
    selection.verification.OnCalcola();
    ASSERT_TRUE(heater.VERIFICA);
    ASSERT_GT(heater.POTENZAVER, 0);

    heater.PORT = std::numeric_limits<double>::quiet_NaN(); // the library gives up on it
    selection.verification.OnCalcola();
    EXPECT_FALSE(heater.VERIFICA) << "nothing was calculated, so nothing was verified";
    EXPECT_EQ(heater.POTENZAVER, 0);
    EXPECT_FALSE(heater.verification.shortOfTarget) << "nor was anything judged";
}

TEST_F(MakerResultsTest, HcCoilsWaterVelocityIsTheFlowThroughItsCircuits)
{
    Switch(heater, coil_maker::HcCoils);
    ASSERT_TRUE(heater.IsInitialized());
    ASSERT_GT(heater.NCircuiti, 0);
    // The bore that flow and velocity imply lies within the tube that the code names (velocity rounded to cm/s).
    const double outside = heater.coilCode.startsWith("HC5/8") ? 15.875 : 12.7;   // mm
    const double perCircuit = heater.PortataLiq / 3600 / 1000 / heater.NCircuiti; // m³/s
    const double bore = std::sqrt(4 * perCircuit / (std::numbers::pi * heater.Velliq)) * 1000;
    EXPECT_GT(bore, outside - 1.5) << heater.coilCode.toStdString() << ": " << heater.Velliq << " m/s, "
                                   << heater.PortataLiq << " dm³/h, " << heater.NCircuiti << " circuits";
    EXPECT_LT(bore, outside + 0.3);
}
