// The sample manufacturer's data, as a designer meets it: what it offers must be what a maker would.

#include "core/config.h"
#include "model/sections/section_selection.h"
#include "sections/coils/coil_section.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

using SampleManufacturer = SampleTest;

// A new coil takes the 30 x 26 mm pattern, whose pitches the air-side correlation holds for: a cooler from 32 °C
// 50 % to 15.6 °C for 10,000 m³/h needs the rows that pattern needs, where the wide 60 x 30 pattern needs more.
TEST_F(SampleManufacturer, ANewCoilHasAPatternThatTheCorrelationCovers)
{
    TestUnit unit(8, 10000, {ColdWaterCoil});
    ASSERT_EQ(unit.offer.unit.sigla, "131");
    auto& cooler = unit.Find<CBatteriaSect>();
    EXPECT_EQ(cooler.TipoBatt, coil_geometry::P3012);
    const auto rowsWith = [&](int geometry) {
        cooler.TipoBatt = geometry;
        std::tie(cooler.Tgin, cooler.Umgin) = std::pair(32.0, 50.0);
        cooler.TipoPotenza = coil_target::OutletTemperature;
        cooler.target = 15.6;
        EXPECT_TRUE(cooler.Selection().OnCalcola()) << geometry;
        EXPECT_LE(cooler.Tgout, 15.6) << geometry;
        return cooler.Ranghi;
    };
    const int rows = rowsWith(coil_geometry::P3012);
    EXPECT_LE(rows, 6);
    EXPECT_GT(rowsWith(coil_geometry::P60), rows);
}
