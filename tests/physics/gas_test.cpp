/*
 * Compares CGas with published moist-air values, forwards from temperature and relative humidity
 * and back again from humidity ratio and enthalpy. A second test sweeps states near freezing,
 * where the wet bulb can have two solutions, and holds CGas to the one that HandbookWetBulb
 * reaches. That reference is built on CGas's own humidity functions, so it checks the choice of
 * solution and not those formulas. The last test feeds states at or beyond the physical limits.
 */
#include "physics/gas.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Temperatures are in °C, relative humidity in %, the ratio in grams of water per kilogram of dry
// air, the enthalpy in kJ per kilogram of dry air and the density in kg/m³ of moist air, vapour
// included.
struct AirState {
    double t, relHumidity, pascal, saturationPascal, ratio, enthalpyKJ, wetBulb, dewPoint, density;
};

// ASHRAE Handbook, Fundamentals (2017), at sea level and at 1500 m.
constexpr AirState kHandbook[] = {
    {-20, 10, 101325, 103.26, 0.0634, -19.964, -21.39, -41.91, 1.3944},
    {-20, 50, 101325, 103.26, 0.3171, -19.339, -20.77, -27.02, 1.3942},
    {-20, 90, 101325, 103.26, 0.5710, -18.713, -20.15, -21.09, 1.3939},
    {-5, 10, 101325, 401.76, 0.2467, -4.415, -9.16, -29.47, 1.3162},
    {-5, 50, 101325, 401.76, 1.2355, -1.952, -7.25, -12.87, 1.3154},
    {-5, 90, 101325, 401.76, 2.2274, 0.520, -5.44, -6.23, 1.3146},
    {5, 10, 101325, 872.49, 0.5360, 6.376, -2.27, -21.74, 1.2687},
    {5, 50, 101325, 872.49, 2.6893, 11.781, 1.35, -4.03, 1.2670},
    {5, 90, 101325, 872.49, 4.8575, 17.224, 4.30, 3.50, 1.2654},
    {15, 10, 101325, 1705.45, 1.0486, 17.742, 4.61, -14.66, 1.2243},
    {15, 50, 101325, 1705.45, 5.2785, 28.439, 9.67, 4.67, 1.2211},
    {15, 90, 101325, 1705.45, 9.5663, 39.282, 14.01, 13.37, 1.2180},
    {26, 10, 101325, 3363.13, 2.0712, 31.436, 11.03, -7.06, 1.1785},
    {26, 50, 101325, 3363.13, 10.4958, 52.914, 18.71, 14.78, 1.1726},
    {26, 90, 101325, 3363.13, 19.1511, 74.979, 24.70, 24.23, 1.1667},
    {35, 10, 101325, 5627.82, 3.4737, 44.124, 15.93, -1.00, 1.1431},
    {35, 50, 101325, 5627.82, 17.7655, 80.798, 26.14, 23.02, 1.1335},
    {35, 90, 101325, 5627.82, 32.7257, 119.187, 33.46, 33.11, 1.1239},
    {50, 10, 101325, 12349.86, 7.6740, 70.206, 23.77, 10.08, 1.0873},
    {50, 50, 101325, 12349.86, 40.3622, 155.000, 38.72, 36.69, 1.0672},
    {50, 90, 101325, 12349.86, 76.6304, 249.079, 48.10, 47.89, 1.0471},
    {-20, 10, 84556, 103.26, 0.0760, -19.933, -21.62, -41.91, 1.1636},
    {-20, 50, 84556, 103.26, 0.3800, -19.184, -20.89, -27.02, 1.1634},
    {-20, 90, 84556, 103.26, 0.6843, -18.434, -20.18, -21.09, 1.1632},
    {-5, 10, 84556, 401.76, 0.2957, -4.293, -9.71, -29.47, 1.0984},
    {-5, 50, 84556, 401.76, 1.4811, -1.340, -7.53, -12.87, 1.0976},
    {-5, 90, 84556, 401.76, 2.6711, 1.625, -5.49, -6.23, 1.0968},
    {5, 10, 84556, 872.49, 0.6424, 6.643, -3.05, -21.74, 1.0586},
    {5, 50, 84556, 872.49, 3.2254, 13.127, 0.97, -4.03, 1.0570},
    {5, 90, 84556, 872.49, 5.8299, 19.665, 4.23, 3.50, 1.0553},
    {15, 10, 84556, 1705.45, 1.2570, 18.269, 3.60, -14.66, 1.0215},
    {15, 50, 84556, 1705.45, 6.3360, 31.113, 9.24, 4.67, 1.0184},
    {15, 90, 84556, 1705.45, 11.4986, 44.169, 13.94, 13.37, 1.0153},
    {26, 10, 84556, 3363.13, 2.4836, 32.488, 9.85, -7.06, 0.9832},
    {26, 50, 84556, 3363.13, 12.6196, 58.328, 18.28, 14.78, 0.9773},
    {26, 90, 84556, 3363.13, 23.0901, 85.021, 24.63, 24.23, 0.9714},
    {35, 10, 84556, 5627.82, 4.1672, 45.904, 14.67, -1.00, 0.9535},
    {35, 50, 84556, 5627.82, 21.4100, 90.150, 25.75, 23.02, 0.9439},
    {35, 90, 84556, 5627.82, 39.6293, 136.903, 33.41, 33.11, 0.9343},
    {50, 10, 84556, 12349.86, 9.2185, 74.213, 22.49, 10.08, 0.9065},
    {50, 50, 84556, 12349.86, 48.9974, 177.399, 38.42, 36.69, 0.8864},
    {50, 90, 84556, 12349.86, 94.1276, 294.467, 48.07, 47.89, 0.8663},
};

TEST(Gas, AgreesWithTheHandbook)
{
    for (const AirState& s : kHandbook) {
        SCOPED_TRACE(testing::Message() << s.t << " °C, " << s.relHumidity << " %, " << s.pascal << " Pa");
        const double bar = s.pascal / 1e5;
        // CGas takes the total pressure in bar but returns the saturation pressure in kPa and the
        // enthalpy in J/kg, hence the factors of 1000 here and below.
        EXPECT_NEAR(CGas::GetSaturationPressure(s.t) * 1000, s.saturationPascal, s.saturationPascal * 1e-3);
        EXPECT_NEAR(CGas::GetHumidityRatio(s.t, s.relHumidity, bar), s.ratio, s.ratio * 1e-3);
        // The fixed 0.001 kJ/kg is for enthalpies near zero: at -5 °C and 90 % the value is 0.520,
        // where 0.1 % alone would leave about the table's own rounding.
        EXPECT_NEAR(CGas::GetEnthalpyFromRH(s.t, s.relHumidity, bar) / 1000, s.enthalpyKJ,
                    std::abs(s.enthalpyKJ) * 1e-3 + 1e-3);
        EXPECT_NEAR(CGas::GetWetBulbTemperature(s.t, s.relHumidity, bar), s.wetBulb, 0.05);
        EXPECT_NEAR(CGas::GetDewPoint(s.ratio, bar), s.dewPoint, 0.05);
        // Within the table's last digit: dry air's gas constant is 287.042 J/(kg K).
        EXPECT_NEAR(CGas::GetDensity(s.t, s.relHumidity, bar), s.density, s.density * 1e-4);
        EXPECT_NEAR(CGas::GetRelHumidityFromRatio(s.t, s.ratio, bar), s.relHumidity, 0.1);
        EXPECT_NEAR(CGas::GetRelHumidity(s.enthalpyKJ * 1000, s.t, bar), s.relHumidity, 0.1);
    }
}

/// The Handbook's procedure as it is published: halving the range from the dew point to the dry bulb to 0.001 K.
double HandbookWetBulb(double t, double relHumidity, double bar)
{
    const double ratio = CGas::GetHumidityRatio(t, relHumidity, bar);
    // A trial bulb whose humidity ratio is above the air's is too warm and becomes the upper end,
    // otherwise the lower. A range of 6 K takes 13 halvings to fall below 0.001 K. Where two bulbs
    // balance, the trials on the way decide which one is met, so the starting range matters.
    double low = CGas::GetDewPoint(ratio, bar), high = t, wetBulb = (low + high) / 2;
    while (high - low > 0.001) {
        (CGas::GetHumidityRatioFromWetBulb(wetBulb, t, bar) > ratio ? high : low) = wetBulb;
        wetBulb = (low + high) / 2;
    }
    return wetBulb;
}

TEST(Gas, ABulbThatCouldBeWetOrIcedIsTheOneTheHandbooksProcedureMeets)
{
    constexpr double kBar = 1.01325;
    int iced = 0, wet = 0;
    for (double t = 0.25; t <= 6; t += 0.25) {
        for (double rh = 30; rh <= 100; rh += 1) {
            const double ratio = CGas::GetHumidityRatio(t, rh, kBar);
            const auto excess = [&](double wetBulb) {
                return CGas::GetHumidityRatioFromWetBulb(wetBulb, t, kBar) - ratio;
            };
            // The excess rises with the bulb temperature but drops at 0 °C, where ice gives way to
            // water. Positive just below and negative at 0 means that it crosses zero twice: once
            // below freezing for an iced bulb and once above for a wet one.
            if (!(excess(-1e-9) > 0 && excess(0) < 0))
                continue; // one bulb only
            SCOPED_TRACE(testing::Message() << t << " °C, " << rh << " %");
            const double expected = HandbookWetBulb(t, rh, kBar);
            const double found = CGas::GetWetBulbTemperature(t, rh, kBar);
            EXPECT_NEAR(found, expected, 0.001);
            // Being close to the reference is not enough: the bulb must also give back the air's
            // humidity ratio, to 0.01 %.
            EXPECT_NEAR(excess(found) / ratio, 0, 1e-4) << "it balances";
            ++(expected < 0 ? iced : wet);
        }
    }
    // Without these counts the test would pass if the sweep met no doubtful state, or if only one
    // kind of bulb ever came out.
    EXPECT_GT(iced, 0);
    EXPECT_GT(wet, 0);
    RecordProperty("iced", iced);
    RecordProperty("wet", wet);
}

TEST(Gas, StatesThatCannotExistGiveFiniteAnswers)
{
    // Relative humidity above 100 % is cut to saturation unless the last argument allows more.
    EXPECT_EQ(CGas::GetHumidityRatio(20, 150, 1.013), CGas::GetHumidityRatio(20, 100, 1.013));
    EXPECT_GT(CGas::GetHumidityRatio(20, 150, 1.013, true), CGas::GetHumidityRatio(20, 100, 1.013));
    // At 120 °C water's saturation pressure is about 2 bar, above the total pressure, and the
    // usual ratio p / (total - p) would turn negative.
    EXPECT_GT(CGas::GetHumidityRatio(120, 100, 1.013), 0);
    EXPECT_EQ(CGas::GetDensity(20, -5, 1.013), CGas::kNoDensity);
    // Perfectly dry air has no dew point: the logarithm of a zero vapour pressure runs to minus
    // infinity.
    EXPECT_TRUE(std::isfinite(CGas::GetDewPoint(0, 1.013)));
}

} // namespace
