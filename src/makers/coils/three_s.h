#pragma once

#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The calling contract of the coil maker 3S: one export that reads a request record of 200 bytes and fills an answer
// record of 380, both little-endian, with 32-bit floats, 32- and 16-bit integers and texts ended by a zero byte.
// Its answer's first text holds "ERR" when it found no coil.
namespace three_s {

/// A record of the library, zero-filled.
template <std::size_t Size>
class Record {
public:
    void PutFloat(int offset, double value) { Put(offset, std::bit_cast<std::uint32_t>(static_cast<float>(value))); }
    void PutInt(int offset, int value) { Put(offset, static_cast<std::uint32_t>(value)); }
    void PutShort(int offset, int value) { Put<std::uint16_t>(offset, static_cast<std::uint16_t>(value)); }
    void PutText(int offset, int width, const QString& text)
    {
        const QByteArray bytes = text.toLocal8Bit().left(width - 1);
        std::memcpy(&m_bytes.at(offset), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        m_bytes.at(offset + bytes.size()) = 0;
    }

    double Float(int offset) const { return std::bit_cast<float>(Get<std::uint32_t>(offset)); }
    int Int(int offset) const { return static_cast<std::int32_t>(Get<std::uint32_t>(offset)); }
    int Short(int offset) const { return static_cast<std::int16_t>(Get<std::uint16_t>(offset)); }
    /// Up to the first zero byte, or the end of the record.
    QString Text(int offset) const
    {
        const char* start = reinterpret_cast<const char*>(&m_bytes.at(offset));
        return QString::fromLocal8Bit(start, static_cast<qsizetype>(strnlen(start, Size - offset)));
    }
    /// Ends a text field at this byte, whatever the library wrote.
    void EndText(int offset) { m_bytes.at(offset) = 0; }

    std::uint8_t* Bytes() { return m_bytes.data(); }
    const std::uint8_t* Bytes() const { return m_bytes.data(); }

private:
    template <typename Word>
    void Put(int offset, Word word)
    {
        for (std::size_t n = 0; n < sizeof(Word); ++n)
            m_bytes.at(offset + n) = static_cast<std::uint8_t>(word >> (8 * n));
    }
    template <typename Word>
    Word Get(int offset) const
    {
        Word word = 0;
        for (std::size_t n = 0; n < sizeof(Word); ++n)
            word |= static_cast<Word>(static_cast<Word>(m_bytes.at(offset + n)) << (8 * n));
        return word;
    }

    std::array<std::uint8_t, Size> m_bytes{};
};

using Request = Record<200>;
using Answer = Record<380>;

/// Of `in::Kind`.
namespace kind {
enum { Water = 1, Glycol = 2, Steam = 3, DirectExpansion = 4 };
}

/// Of `in::Geometry`.
namespace geometry {
enum { P60 = 1, P30 = 2, P40 = 3, P3012 = 4 };
}

/// Of `in::Refrigerant`.
namespace refrigerant {
enum { None = 0, R134a = 4, R407C = 6, R404A = 7, R410A = 10 };
}

/// Byte offsets of the request. f: float, i: int.
namespace in {
enum {
    AirFlow = 0,         ///< f, m³/s
    AirDensity = 4,      ///< f, kg/m³; 0 for standard air
    AirTemperature = 8,  ///< f, °C, never 0: 0.01 stands for it
    AirHumidity = 12,    ///< f, %; 0 when the wet bulb is given
    WetBulb = 16,        ///< f, °C
    AirOutlet = 20,      ///< f, °C; one of this, the capacity and the rows is asked for
    Capacity = 28,       ///< f, kW
    Refrigerant = 32,    ///< i
    Kind = 36,           ///< i
    FluidIn = 40,        ///< f, °C: water, steam, or the evaporating temperature
    FluidOut = 44,       ///< f, °C: the water's, or the condensing temperature
    FlowGuess = 48,      ///< f, °C: a water outlet to start from when its flow is given
    GlycolShare = 52,    ///< f, %
    Version = 72,        ///< i
    MaxFluidDrop = 76,   ///< f, kPa; with it, the library chooses the circuits
    Circuits = 80,       ///< i
    WaterFlow = 84,      ///< f, dm³/s
    Geometry = 88,       ///< i
    Options = 92,        ///< i
    TubeFactor = 96,     ///< f: 1 for the heavier tube, or the refrigerant's factor
    FinType = 100,       ///< i, 1 to 4
    FinPitch = 108,      ///< f, mm
    Width = 112,         ///< i, mm, inside the unit
    Height = 116,        ///< i, mm
    Rows = 128,          ///< i
    Marker = 132,        ///< f
    SteamLimit = 140,    ///< f, °C
    Certified = 168,     ///< i
    SteamPressure = 192, ///< f, bar absolute; above 0 it decides the steam's temperature
    GasCircuits = 196,   ///< f
};
}

/// Byte offsets of the answer.
namespace out {
enum {
    Message = 0,          ///< text, 72 bytes
    Code = 72,            ///< text, 80 bytes, padded with blanks
    Price = 152,          ///< f, euros; 0 for no coil
    Rows = 160,           ///< 16-bit
    Circuits = 168,       ///< 16-bit
    Capacity = 172,       ///< f, kW
    AirOutlet = 176,      ///< f, °C
    OutletHumidity = 180, ///< f, %
    SensibleRatio = 184,  ///< f
    FinnedLength = 188,   ///< i, mm
    FinnedHeight = 192,   ///< i, mm
    FluidFlow = 200,      ///< f, dm³/s of water, kg/s of a refrigerant or of steam
    FaceVelocity = 204,   ///< f, m/s
    AirDrop = 208,        ///< f, Pa
    FluidOut = 216,       ///< f, °C: the water's, or the temperature at which the fluid changes phase
    FluidVelocity = 224,  ///< f, m/s
    FluidDrop = 228,      ///< f, kPa
    InletSize = 244,      ///< text, 8 bytes
    OutletSize = 252,     ///< text, 8 bytes
    OverallLength = 264,  ///< f, mm
    OverallHeight = 268,  ///< f, mm
    Depth = 272,          ///< f, mm
    Weight = 276,         ///< f, kg
    Volume = 280,         ///< f, dm³
    Surface = 284,        ///< f, m²
    Condensate = 288,     ///< f, kg/h
    BundleDepth = 352,    ///< 16-bit, hundredths of a mm; 0 for none
    HeaderOffset = 354,   ///< 16-bit, tenths of a mm; 0 for none
    GasCircuits = 356,    ///< 16-bit
};
}

/// The library's export number 2.
void Calculate(const std::uint8_t* request, std::uint8_t* answer);

} // namespace three_s
