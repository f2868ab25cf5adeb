#include "makers/coils/dbm.h"
#include "physics/gas.h"

#include <gtest/gtest.h>

using namespace dbm;

namespace {

Input Cooler(double length = 1200, double height = 900)
{
    Input input{};
    input[in::Request] = 4;
    input[in::HeightSteps] = height / kHeightStep;
    input[in::FinnedLength] = length;
    input[in::FinPitch] = 2.5;
    input[in::Geometry] = geometry::P60;
    input[in::Circuits] = 30;
    input[in::AutoCircuits] = 1;
    input[in::AirFlow] = length * height / 1e6 * 2.5 * 3600;
    input[in::AirTemperature] = 32;
    input[in::AirHumidity] = 50;
    input[in::LiquidIn] = 7;
    input[in::LiquidOut] = 12;
    return input;
}

Input With(Input input, std::initializer_list<std::pair<int, double>> changes)
{
    for (const auto& [place, value] : changes)
        input[place] = value;
    return input;
}

Output Calculated(const Input& input)
{
    Output output;
    EXPECT_TRUE(Calculate(input, output)) << output[out::Error];
    return output;
}

} // namespace

TEST(DbmLibrary, AirAndWaterExchangeTheSameHeat)
{
    for (const auto& [length, height] : {std::pair{450, 300}, {1200, 900}, {2850, 2300}}) {
        const Input cooler = Cooler(length, height);
        const Input heater = With(cooler, {{in::AirTemperature, -5}, {in::LiquidIn, 70}, {in::LiquidOut, 60}});
        for (Input input : {cooler, heater}) {
            double lastCapacity = 0;
            double lastDrop = 0;
            for (const int rows : {2, 4, 8}) {
                SCOPED_TRACE(testing::Message() << length << " mm, " << input[in::LiquidIn] << " °C, " << rows);
                input[in::Request] = rows;
                const Output o = Calculated(input);
                const double rise = CGas::GetEnthalpyFromRH(o[out::AirTemperature], o[out::AirHumidity], 1.01325) -
                                    CGas::GetEnthalpyFromRH(input[in::AirTemperature], 50, 1.01325);
                const double airKw = input[in::AirFlow] / 3600 * 1.204 * rise / 1000;
                const double waterKw = o[out::LiquidMassFlow] / 3600 * 4.19 * (input[in::LiquidIn] - o[out::LiquidOut]);
                EXPECT_NEAR(airKw / waterKw, 1, 0.01);
                EXPECT_NEAR(o[out::Capacity] / 860 / std::abs(waterKw), 1, 0.01);
                EXPECT_EQ(o[out::AirTemperature]<input[in::LiquidIn], airKw> 0);
                EXPECT_TRUE(airKw < 0 ? rows < 4 || o[out::Condensate] > 0 : o[out::Condensate] == 0);
                EXPECT_GT(o[out::Capacity], lastCapacity);
                EXPECT_GT(o[out::AirDrop], lastDrop);
                lastCapacity = o[out::Capacity];
                lastDrop = o[out::AirDrop];
            }
        }
    }
}

TEST(DbmLibrary, GlycolReserveAndAltitudeCostCapacity)
{
    const Input plain = With(Cooler(), {{in::AutoCircuits, 0}, {in::Circuits, 10}});
    for (const auto& change : {std::pair<int, double>{in::GlycolShare, 30}, {in::Reserve, 10}, {in::Pressure, 80000}})
        EXPECT_LT(Calculated(With(plain, {change}))[out::Capacity], Calculated(plain)[out::Capacity]) << change.first;
}

TEST(DbmLibrary, EveryWayOfStatingTheDutyGivesTheSameCoil)
{
    const Output first = Calculated(Cooler());
    const Input given = With(Cooler(), {{in::AutoCircuits, 0}, {in::Circuits, first[out::Circuits]}});
    for (const Input& input : {
             With(Cooler(), {{in::RequestKind, 1}, {in::Request, first[out::Capacity] - 1}}),
             With(given, {{in::RequestKind, 2}, {in::Request, first[out::Kilowatts] - 0.1}}),
             With(Cooler(), {{in::RequestKind, 3}, {in::Request, first[out::AirTemperature] + 0.1}}),
             With(given, {{in::HumidityKind, 1}, {in::AirHumidity, 23.66}}),
             With(given, {{in::HumidityKind, 2}, {in::AirHumidity, 14.95}}),
             With(given, {{in::LiquidKind, 2}, {in::LiquidOut, first[out::LiquidMassFlow] / 3600}}),
             With(given, {{in::LiquidKind, 4}, {in::LiquidOut, first[out::LiquidFlow]}}),
         })
        EXPECT_NEAR(Calculated(input)[out::Capacity] / first[out::Capacity], 1, 0.01);
}

TEST(DbmLibrary, RefusesWhatCannotBe)
{
    for (const auto& [input, code] : {
             std::pair{With(Cooler(), {{in::Geometry, 77}}), error::BadInput},
             {With(Cooler(), {{in::HumidityKind, 2}, {in::AirHumidity, 50}}), error::BadInput},
             {With(Cooler(), {{in::LiquidIn, -5}}), error::Frozen},
             {With(Cooler(), {{in::RequestKind, 3}, {in::Request, 6}}), error::NoSolution},
             {With(Cooler(), {{in::FinnedLength, 0}}), error::NoSolution},
         }) {
        Output output;
        EXPECT_FALSE(Calculate(input, output));
        EXPECT_EQ(output[out::Error], +code);
    }
}
