// Rates coils with the program's own model, for coils.py.
// Each line read:    finned length and height (mm), rows, air flow (m³/h), air °C and %, water in and out (°C)
// Each line written: total and sensible kW, air outlet °C, condensate kg/h, water dm³/h and kPa; or empty

#include "physics/liquid_coil.h"

#include <cstdio>
#include <iostream>

int main()
{
    using namespace physics;
    constexpr double kHighestPressureDrop = 20e3;
    double length, height, flow, temperature, humidity;
    FinnedCoil coil;
    LiquidSupply water;
    while (std::cin >> length >> height >> coil.rows >> flow >> temperature >> humidity >> water.inlet >>
           water.outlet) {
        coil.length = length / 1000;
        coil.tubesPerRow = static_cast<int>(height / 60);
        // The circuits are those of the coil as built: chosen for its cooling duty at 2.5 m/s.
        const auto design = AirStream::FromStandardVolume(Air::FromRelHumidity(27, 50), coil.FaceArea() * 2.5);
        coil.circuits = SelectCircuits(coil, design, {{}, 7, 12}, kHighestPressureDrop).value().coil.circuits;

        const auto air = AirStream::FromStandardVolume(Air::FromRelHumidity(temperature, humidity), flow / 3600);
        if (const auto r = RateCoil(coil, air, water))
            std::printf("%.2f %.2f %.2f %.2f %.0f %.2f", r->air.capacity / 1e3,
                        r->air.capacity * r->air.sensibleRatio / 1e3, r->air.airOut.t, r->air.condensate * 3600,
                        r->volumeFlow * 3.6e6, r->pressureDrop / 1e3);
        std::printf("\n");
    }
}
