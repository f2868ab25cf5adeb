#pragma once

#include "makers/coils/exchange_places.h"

// The places in the arrays of coil_exchange.h for the direct-expansion, condensing and steam coils of HIDRIA and FACO,
// and for the direct-expansion coils of KFL. The same call serves water coils with the places of exchange_places.h:
// the coil kind in the first place tells the two apart. Lengths are in mm, temperatures in °C.

namespace hidria::kind {
inline constexpr int DirectExpansion = 2;
inline constexpr int Condensing = 3;
inline constexpr int Steam = 4;
} // namespace hidria::kind

namespace hidria::gas_in {
using namespace hidria::shared_in;
enum {
    Kind = 0,
    GasCircuits = 17,
    AirHumidity = 23, ///< %
    Capacity = 25,    ///< kW
    Fluid = 32,       ///< of the condensing form from 1, of the direct-expansion form from 0
    Superheat = 33,
    Subcooling = 34,
    Condensing = 35, ///< or the steam's temperature
    VapourIn = 36,   ///< of a condenser: the temperature of the vapour that enters
    Evaporating = 37,
    SteamPressure = 38, ///< bar
};
} // namespace hidria::gas_in

namespace hidria::gas_out {
using namespace hidria::shared_out;
enum {
    Volume = 1,     ///< dm³
    Condensate = 2, ///< kg/h
    MassFlow = 3,   ///< kg/s
    Velocity = 4,
    Flow = 5, ///< t/h
    DryAirDrop = 37,
    TemperatureDrop = 40, ///< K
    Pressure = 41,        ///< bar: of a condenser, or the condensing pressure of an evaporator
    EvaporatingPressure = 42,
    SaturationTemperature = 43,
    Drop = 44, ///< kPa
};
} // namespace hidria::gas_out

namespace faco::kind {
inline constexpr int Refrigerant = 2;
inline constexpr int Steam = 4;
} // namespace faco::kind

namespace faco::gas_in {
using namespace faco::shared_in;
enum {
    Kind = 2,
    Fluid = 19,
    Refrigerant = 20, ///< 1 for a refrigerant
    SteamKind = 21,   ///< 4 for steam
    Capacity = 29,    ///< kW
    SteamTemperature = 51,
    Evaporating = 53,
    GasCircuits = 55,
    Condensing = 56,
};
} // namespace faco::gas_in

namespace faco::gas_out {
using namespace faco::shared_out;
enum {
    SteamVelocity = 7,
    DryAirDrop = 9,
    SaturationTemperature = 12,
    Velocity = 13,
    Drop = 14, ///< kPa
    DropOfMode2 = 15,
    Volume = 27,          ///< dm³
    MassFlowPerHour = 47, ///< kg/h
    MassFlow = 48,        ///< kg/s
    TemperatureDrop = 55, ///< K
};
} // namespace faco::gas_out

namespace kfl::gas_in {
using namespace kfl::shared_in;
enum {
    Kind = 0, ///< 4
    Evaporating = 8,
    MaxRefrigerantDrop = 14, ///< Pa
};
} // namespace kfl::gas_in

namespace kfl::gas_out {
using namespace kfl::shared_out;
enum {
    Evaporating = 13,
    MassFlow = 14, ///< kg/s
    Velocity = 15,
    Drop = 16,            ///< kPa
    Volume = 25,          ///< dm³
    TemperatureDrop = 28, ///< K
    MassFlowPerHour = 30, ///< kg/h
};
} // namespace kfl::gas_out

namespace kfl::fluid {
enum { R718 = 1, R717 = 2, R22 = 4, R123 = 5, R134A = 6, R152A = 7, R404A = 8, R407C = 9, R410A = 10, R507A = 11 };
}
