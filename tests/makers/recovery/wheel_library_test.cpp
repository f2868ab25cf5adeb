#include "makers/recovery/wheel_library.h"
#include "makers/recovery/wheel_range.h"

#include "physics/air.h"

#include <gtest/gtest.h>

using physics::Air;

namespace {

constexpr double kBar = 1.01325;

/// The air as the family writes it: in g/kg, or in % for Hoval.
Air Read(wheel::Family family, double temperature, double humidity)
{
    return family == wheel::Hoval ? Air::FromRelHumidity(temperature, humidity) : Air{temperature, humidity / 1000};
}

} // namespace

// Both flows are given at one reference, so their ratio is that of their masses.
TEST(WheelLibrary, EveryFamilyBalancesHeatAndWaterBetweenTheStreams)
{
    const Air outdoor = Air::FromRelHumidity(-5, 80);
    const Air room = Air::FromRelHumidity(22, 45);
    constexpr double kSupply = 10000, kExhaust = 9000; // m³/h
    for (const wheel::Family family : {wheel::Heatex, wheel::Klingenburg, wheel::KlingenburgSecond, wheel::Hoval}) {
        SCOPED_TRACE(family);
        const bool inPerCent = family == wheel::Hoval;
        sirelib::Vector input{};
        input[wheel::in::Family] = family;
        input[wheel::in::SupplyFlow] = kSupply;
        input[wheel::in::ExhaustFlow] = kExhaust;
        input[wheel::in::SupplyPressure] = input[wheel::in::ExhaustPressure] = kBar;
        input[wheel::in::SupplyTemperature] = outdoor.t;
        input[wheel::in::SupplyHumidity] = inPerCent ? outdoor.RelHumidity() : 1000 * outdoor.x;
        input[wheel::in::ExhaustTemperature] = room.t;
        input[wheel::in::ExhaustHumidity] = inPerCent ? room.RelHumidity() : 1000 * room.x;
        input[wheel::in::Rotor] = family == wheel::Heatex ? 5 : family == wheel::Hoval ? 3 : 6; // sorption
        input[wheel::in::Speed] = 12;                                                           // rpm
        input[wheel::in::MaxPressureDrop] = 250;
        input[wheel::in::Room] = 3000;
        input[wheel::in::SummerSupplyTemperature] = 32;
        input[wheel::in::SummerSupplyHumidity] = 50;
        input[wheel::in::SummerExhaustTemperature] = 26;
        input[wheel::in::SummerExhaustHumidity] = 50;

        const sirelib::Selection selection = wheel::Select(input);
        ASSERT_GE(selection.models.size(), 2u);
        for (const auto& [name, out] : selection.models) {
            SCOPED_TRACE(name.toStdString());
            const Air supplied = Read(family, out[wheel::out::SupplyTemperature], out[wheel::out::SupplyHumidity]);
            const Air expelled = Read(family, out[wheel::out::ExhaustTemperature], out[wheel::out::ExhaustHumidity]);
            const double gained = kSupply * (supplied.Enthalpy() - outdoor.Enthalpy());
            EXPECT_NEAR(kExhaust * (room.Enthalpy() - expelled.Enthalpy()) / gained, 1, 0.01);
            EXPECT_NEAR(kExhaust * (room.x - expelled.x) / (kSupply * (supplied.x - outdoor.x)), 1, 0.01);
            // W, of dry air at the family's reference state: Heatex measures its flows at 0 °C, the others at 20.
            const double density = kBar * 1e5 / 287.05 / (family == wheel::Heatex ? 273.15 : 293.15);
            EXPECT_NEAR(gained * density / 3600 / std::abs(out[wheel::out::Power]), 1, 0.01);
        }
    }
}

// What the channels hold goes round with the rotor: twice a turn the open share of its volume, over the supply air.
TEST(WheelLibrary, TheRotorCarriesOverTheAirInItsChannels)
{
    const wheel::Model model{.diameter = 1700, .waveHeight = 1.7, .speed = 12};
    const wheel::Duty duty{wheel::Duty::Stream(Air::FromRelHumidity(-5, 80), 10000),
                           wheel::Duty::Stream(Air::FromRelHumidity(22, 45), 10000)};
    const wheel::Rating rating = wheel::Rate(model, duty);
    const physics::Wheel rotor = model.Rotor();
    const double face = rotor.FaceArea() * rating.supply.faceVelocity; // m³/s of standard air
    const double carried = 2 * 0.9 * rotor.FaceArea() * rotor.depth * 12.0 / 60;
    EXPECT_NEAR(rating.leakage, 100 * carried / face, 0.01);
    EXPECT_NEAR(rating.leakage, 2.82, 0.01); // 2 x 0.9 x 1.09 m² x 0.2 m x 12 / 60 over 2.78 m³/s
}
