#include "model/ratings/unit_sound.h"

#include "core/database.h"
#include "core/numbers.h"
#include "model/ratings/rated_sections.h"
#include "model/sections/section_selection.h"
#include "output/printing/print_fields.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <gmock/gmock.h>

#include <cmath>

using enum SectionType;

namespace {

/// A supply unit for 10,000 m³/h whose fan blows into a plenum, at 1575 x 965 mm inside.
class UnitSoundTest : public SampleTest {
protected:
    UnitSoundTest()
    {
        for (const int coil : {0, 1})
            unit.Find<CBatteriaSect>(coil).Selection().OnCalcola();
        unit.Find<CVentMandata>().Selection().OnCalcola();
    }

    /// The printed bands from that field on, and their total.
    std::vector<double> Printed(int firstBand, int total)
    {
        PrintContext context{.offer = &unit.offer};
        std::vector<double> levels;
        for (int field = firstBand; field < firstBand + 8; ++field)
            levels.push_back(GetPrintFieldValue(context, field).toDouble());
        levels.push_back(GetPrintFieldValue(context, total).toDouble());
        return levels;
    }

    TestUnit unit{7, 10000, {TwoWayMixingBox, CellAndBagFilter, HotWaterCoil, ColdWaterCoil, Fan}};
};

} // namespace

TEST_F(UnitSoundTest, ASilencerLowersTheOutletByItsOwnAttenuation)
{
    // One spectrum at the outlet, whether the fan blows into a plenum or into the sections after it.
    CVentMandata& fan = unit.Find<CVentMandata>();
    fan.m_RisVent.octaveBandsB = fan.m_RisVent.outletOctaves;
    const std::vector<double> inlet = Printed(631, 671);
    const std::vector<double> outlet = Printed(639, 672);
    // The A-weighted total of the printed bands, by hand: 10 log10 of the sum of 10^((L - w) / 10).
    constexpr double kWeights[] = {26.2, 16.1, 8.6, 3.2, 0, -1.2, -1.1, 1.1};
    double energy = 0;
    for (int band = 0; band < 8; ++band)
        energy += std::pow(10, (outlet[band] - kWeights[band]) / 10);
    EXPECT_NEAR(10 * std::log10(energy), outlet[8], 0.1);
    EXPECT_THAT(outlet[8], testing::AllOf(testing::Gt(75), testing::Lt(95))) << "dB(A) of a fan of some 3 kW";
    EXPECT_LT(inlet[8], outlet[8]) << "the filters and coils are in the way";

    // The same fan, so that only the silencer and the 1.47 m of casing after the fan differ.
    const RISVENT chosen = fan.m_RisVent;
    const CBaseSect& silencer = unit.Add(Silencer);
    fan.m_RisVent = chosen;
    const std::vector<double> quieter = Printed(639, 672);
    constexpr double kCasingPerMetre[] = {0.45, 0.4, 0.3, 0.2, 0.15, 0.15, 0.15, 0.15}; // dB, up to 3 m² inside
    for (int band = 0; band < 8; ++band) {
        EXPECT_NEAR(outlet[band] - quieter[band], silencer.m_attenuation[band] + 1.47 * kCasingPerMetre[band], 0.11)
            << band;
        EXPECT_GT(silencer.m_attenuation[band], 3) << band;
    }
    EXPECT_LT(quieter[8], outlet[8] - 15);
    EXPECT_EQ(Printed(631, 671), inlet);
}

TEST_F(UnitSoundTest, TheCasingLetsThroughWhatItsPanelsDoNotStop)
{
    // The fan's own sound, before the plenum at the outlet takes its share, through panels of 50 mm of foam: as a
    // sound power, which the Ecodesign page prints.
    const std::vector<double> outlet = Printed(639, 672);
    const std::vector<double> casing = Printed(663, 675);
    const CBaseSect& plenum = unit.At(5);
    ASSERT_TRUE(plenum.Is(Plenum));
    constexpr double kPanelReduction[] = {11, 14, 16, 17, 19, 24, 33, 38}; // dB
    for (int band = 0; band < 8; ++band)
        EXPECT_NEAR(casing[band], outlet[band] + plenum.m_attenuation[band] - kPanelReduction[band], 0.11) << band;
    EXPECT_THAT(casing[8], testing::AllOf(testing::Gt(50), testing::Lt(70)));
    PrintContext context{.offer = &unit.offer};
    EXPECT_EQ(GetPrintFieldValue(context, 684), "39") << "the panels' weighted reduction";
}

TEST_F(UnitSoundTest, ACoolersSeparatorTakesTheCoilsPlaceAndWithoutASoundRowLeavesTheCoilsOwn)
{
    // The cooler's row stops 1, 1, 2, 2, 3, 4, 5, 6 dB, the separator's 0, 1, 1, 1, 2, 2, 3, 3: the separator's takes
    // its place, so the fan's inlet is louder by the difference. A catalogue without the separator's row keeps the
    // cooler's own attenuation.
    CBatteriaSect& cooler = unit.Find<CBatteriaSect>(1);
    ASSERT_TRUE(cooler.Is(ColdWaterCoil));
    cooler.Separatore = 0;
    const std::vector<double> withoutSeparator = Printed(631, 671);
    cooler.Separatore = 1;
    const std::vector<double> withSeparator = Printed(631, 671);
    constexpr double kLouder[] = {1, 0, 1, 1, 1, 2, 2, 3};
    for (int band = 0; band < 8; ++band)
        EXPECT_NEAR(withSeparator[band] - withoutSeparator[band], kLouder[band], 0.11) << band;

    Edit(CDBMacchine(), "DELETE FROM ATTENUAZIONI_SEZ WHERE CODICE = 100");
    const std::vector<double> withoutItsRow = Printed(631, 671);
    for (int band = 0; band < 8; ++band)
        EXPECT_NEAR(withoutItsRow[band], withoutSeparator[band], 0.11) << band;
}
