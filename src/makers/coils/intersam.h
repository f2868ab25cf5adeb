#pragma once

// The calling contract of the coil maker INTERSAM: two libraries, one for hot-water and one for chilled-water coils,
// each a calculator that keeps its inputs between calls and is called by ordinal. The caller sets the duty, then the
// water, then the geometry, reads the rows that each fin pitch needs, and searches the circuits itself.
namespace intersam {

enum class Library { Heating, Cooling };

/// A function's ordinal in the hot-water and in the chilled-water library; 0 where that library has none.
struct Ordinal {
    int heating = 0;
    int cooling = 0;

    int Of(Library library) const { return library == Library::Heating ? heating : cooling; }
};

/// The functions, by what they do. "Get" functions fill the caller's double, or int where said.
namespace fn {
inline constexpr Ordinal Start{42, 50};
inline constexpr Ordinal Mode{41, 49};              ///< int, see `mode`
inline constexpr Ordinal SetCapacity{40, 48};       ///< double kW, int `unit::kW` heating / `unit::kWCooling`
inline constexpr Ordinal SetAirOutlet{37, 45};      ///< double °C
inline constexpr Ordinal SetOutletHumidity{0, 7};   ///< double %, below 100
inline constexpr Ordinal SetAirFlow{39, 47};        ///< double, int `unit::CubicMetresPerHour`
inline constexpr Ordinal SetAirTemperature{38, 46}; ///< double °C
inline constexpr Ordinal SetAirHumidity{0, 8};      ///< double %
inline constexpr Ordinal GetCapacity{35, 43};       ///< int `unit::KcalPerHour` or `unit::kW`
inline constexpr Ordinal GetSensible{34, 42};       ///< int `unit::KcalPerHour` or `unit::kW`
inline constexpr Ordinal GetAirOutlet{32, 40};      ///< °C
inline constexpr Ordinal SetWaterIn{31, 39};        ///< double °C
inline constexpr Ordinal SetWaterOut{30, 38};       ///< double °C
inline constexpr Ordinal GetWaterFlow{28, 36};      ///< int `unit::LitresPerHour` or `unit::LitresPerSecond`
inline constexpr Ordinal GetWaterRise{27, 35};      ///< K
inline constexpr Ordinal SetTubeMaterial{26, 34};   ///< int, 1 copper: the only one
inline constexpr Ordinal SetGeometry{25, 33};       ///< int `geometry`
inline constexpr Ordinal SetFinPitch{16, 24};       ///< int, 1 to 3: `kFinPitches`
inline constexpr Ordinal SetTubesPerRow{24, 32};    ///< int
inline constexpr Ordinal SetFinnedLength{23, 31};   ///< int, mm
inline constexpr Ordinal GetFaceVelocity{19, 27};   ///< m/s
inline constexpr Ordinal GetTubeCount{18, 26};      ///< int, of one row
inline constexpr Ordinal GetFaceArea{17, 25};       ///< m²
inline constexpr Ordinal GetAirMassFlow{12, 20};    ///< kg/s
inline constexpr Ordinal GetRowFigure{14, 22};      ///< int k, the fin pitch from 0: the rows that it needs, a fraction
inline constexpr Ordinal GetRowCapacity{13, 21};    ///< int k: kW of one row at that fin pitch
inline constexpr Ordinal GetAirDensity{11, 19};     ///< kg/m³
inline constexpr Ordinal GetManifold{3, 11};        ///< inches, once the circuits are set
inline constexpr Ordinal SetRows{10, 18};           ///< int
inline constexpr Ordinal CircuitOption{7, 15};      ///< int k from 1, out int: 0 while there is a k-th count to try
inline constexpr Ordinal SetCircuits{8, 16};        ///< int
inline constexpr Ordinal SetWaterVelocity{9, 17};   ///< double m/s, the caller's estimate
inline constexpr Ordinal GetWaterDrop{1, 9};        ///< metres of water column
inline constexpr Ordinal GetTubeSurface{6, 14};     ///< m², inside the tubes
inline constexpr Ordinal GetWaterVelocity{4, 12};   ///< m/s
inline constexpr Ordinal GetSurface{5, 13};         ///< m², all that the air touches
inline constexpr Ordinal GetAirDrop{2, 10};         ///< millimetres of water column
} // namespace fn

namespace mode {
enum { ByOutlet = 1, CoolingByCapacity = 3, HeatingByCapacity = 4 };
}

namespace unit {
enum {
    CubicMetresPerHour = 1,
    kW = 1,        ///< of a capacity asked for heating
    kWCooling = 2, ///< of one asked for cooling
    KcalPerHour = 1,
    LitresPerHour = 1,
    LitresPerSecond = 2,
};
}

namespace geometry {
enum { HalfInch = 1, FiveEighths = 2 };
}

/// Of `SetFinPitch`, mm.
inline constexpr double kFinPitches[] = {2.1, 2.5, 3.2};

void Call(Library library, int ordinal);
void Call(Library library, int ordinal, int value);
void Call(Library library, int ordinal, double value);
void Call(Library library, int ordinal, double value, int unit);
void Call(Library library, int ordinal, double* out);
void Call(Library library, int ordinal, int* out);
void Call(Library library, int ordinal, int which, double* out);
int Call(Library library, int ordinal, int which, int* out);

} // namespace intersam
