// What the makers' answers mean once they are in the coil: a failed verification, the water's velocity and KFL's
// fluid of the user's own.

#include "sections/coils/kfl_coil.h"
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

TEST_F(MakerResultsTest, KflTakesAFluidOfTheUsersOwnWithItsProperties)
{
    CoilExchangeInput input{};
    input[0] = 1;  // heating
    input[1] = 22; // geometry
    input[2] = 21; // tube
    input[3] = 20; // fin pitch
    input[5] = 31; // fin
    input[7] = 10; // the user's fluid
    input[11] = 1;
    input[18] = 1.5; // m³/s of air
    input[20] = 5;
    input[21] = 0.5;
    input[23] = 70;
    input[24] = 50;
    input[27] = 1.2;
    input[28] = 0.8;
    input[34] = -1;
    COILMULTIRESULT result;
    EXPECT_EQ(CallKFLCoils(input, result), -98) << "its properties are 0 or more";

    for (const int place : {34, 35, 36, 37})
        input[place] = place / 10.0;
    ASSERT_EQ(CallKFLCoils(input, result), 0);
    EXPECT_EQ(result.Text(38), "MyFluid");
    EXPECT_EQ(result.Number(35), 3.5);
    input[7] = 1; // water
    COILMULTIRESULT water;
    ASSERT_EQ(CallKFLCoils(input, water), 0);
    EXPECT_TRUE(water.Text(38).isEmpty());
}
