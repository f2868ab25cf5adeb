/*
 * Checks the unit's energy class and the fan power category by moving inputs across their limits.
 * The class tests start from one reference set, equal on the supply and exhaust sides, and change
 * the fans' power or the recovery and the climate. A worse class compares greater.
 */
#include "model/ratings/energy_class.h"

#include "model/ratings/ecodesign.h"

#include <gtest/gtest.h>

namespace {

/// The reference unit of class B itself, at 2 m³/s and 800 Pa.
EnergyInputs ClassBUnit(double powerOfEachFan)
{
    const EnergyInputs::Line line{.internalDrop = 500,
                                  .recoveryDrop = 210,
                                  .fanPressure = 800,
                                  .fanPower = powerOfEachFan,
                                  .faceVelocity = 1.8,
                                  .flow = 2};
    return {.supply = line, .exhaust = line, .recoveryEfficiency = 73, .lowestTemperature = -5, .hasFan = true};
}

} // namespace

TEST(EnergyClass, TheReferenceUnitOfAClassJustEarnsIt)
{
    // By hand: 1600 W of air power at 4.56 ln(2.94) - 10.5 + 60 = 54.4 % is 2.94 kW.
    const EnergyRating rating = RateEnergy(ClassBUnit(2.94));
    EXPECT_EQ(rating.energyClass, EnergyClass::B);
    EXPECT_NEAR(rating.supply.referencePower, 2.94, 0.005);
    EXPECT_NEAR(rating.climateFactor, 11.96, 0.01);

    // 1.4 % more than the reference's 2.94 kW already costs the class, while about half of it
    // earns A+ and about twice falls to E.
    EXPECT_EQ(RateEnergy(ClassBUnit(2.98)).energyClass, EnergyClass::C);
    EXPECT_EQ(RateEnergy(ClassBUnit(1.5)).energyClass, EnergyClass::APlus);
    EXPECT_EQ(RateEnergy(ClassBUnit(6)).energyClass, EnergyClass::E);
    EXPECT_EQ(RateEnergy({}).energyClass, EnergyClass::NoFan);
}

TEST(EnergyClass, APoorRecoveryCostsOnlyInAColdClimate)
{
    EnergyInputs poor = ClassBUnit(2.94);
    poor.recoveryEfficiency = 50;
    poor.lowestTemperature = 9;
    EXPECT_GT(RateEnergy(poor).energyClass, EnergyClass::B);
    // The cold climate includes 9 itself: at 9.01 the poor 50 % no longer costs a class, unless
    // the heating climate is asked for.
    poor.lowestTemperature = 9.01;
    EXPECT_EQ(RateEnergy(poor).energyClass, EnergyClass::B);
    EXPECT_GT(RateEnergy(poor, ClimateKind::Heating).energyClass, EnergyClass::B);
}

TEST(SpecificFanPower, ABoundaryBelongsToTheHigherCategory)
{
    for (const auto& [sfp, category] : {std::pair{499.99, 1}, {500, 2}, {1999, 4}, {4500, 7}})
        EXPECT_EQ(GetClasseSFP(sfp), category) << sfp;
}
