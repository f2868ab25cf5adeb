#include "makers/coils/coil_range.h"

#include "support/sample_test.h"

using CoilRangeTest = SampleTest;

// A geometry that the forms offer but the range lacks would build no coil at all.
TEST_F(CoilRangeTest, EveryGeometryOfTheFormsHasItsRange)
{
    const std::pair<const char*, const char*> kOffered[] = {
        {"HIDRIA", "12I"}, {"HIDRIA", "16I"}, {"FACO", "P3012"},      {"FACO", "P4016"},
        {"KFL", "25-08S"}, {"KFL", "25-10S"}, {"HCCOILS", "1/2inch"}, {"HCCOILS", "5/8inch"},
    };
    for (const auto& [maker, geometry] : kOffered) {
        const coil_makers::CoilRange& range = coil_makers::RangeOf(maker, geometry);
        EXPECT_TRUE(range.IsListed()) << maker << " " << geometry;
        EXPECT_GT(range.pattern.tubePitch, range.pattern.tubeDiameter) << maker << " " << geometry;
    }
    EXPECT_FALSE(coil_makers::RangeOf("HIDRIA", "P60").IsListed());
}

TEST_F(CoilRangeTest, AMakerPricesByItsOwnFigures)
{
    physics::FinnedCoil coil{.pattern = coil_makers::RangeOf("HIDRIA", "16I").pattern, .length = 1.2};
    coil.tubesPerRow = 20;
    coil.rows = 4;
    coil.circuits = 10;
    const double first = coil_makers::RangeOf("HIDRIA", "16I").PriceOf(coil, 0);
    EXPECT_GT(coil_makers::RangeOf("HIDRIA", "16I").PriceOf(coil, 2), first) << "a heavier frame costs more";
    EXPECT_EQ(coil_makers::RangeOf("HIDRIA", "16I").PriceOf(coil, 9),
              coil_makers::RangeOf("HIDRIA", "16I").PriceOf(coil, 2));
    EXPECT_EQ(coil_makers::RangeOf("FACO", "P4016").PriceOf(coil), 0) << "FACO quotes nothing";
}
