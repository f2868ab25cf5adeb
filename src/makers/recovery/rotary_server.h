#pragma once

#include <QString>

#include <array>
#include <map>

/// The calling contract of Recuperator's calculation server for wheels: numbered properties are put, one method
/// calculates, and up to three results are read from further properties. Each calculation rates its wheels in the
/// design case and in a second case, usually summer. Lengths are in mm, flows in m³/h and humidities in %.
class RotaryServer {
public:
    static constexpr int kMostResults = 3;

    /// Any call may throw this.
    struct Error {
        QString source;
        QString description;
    };

    /// What `Calculate` answers in place of a count. The codes up to `LastCode` have texts.
    enum Code { BadFlow = 100, BadTemperature, BadHumidity, BadPressure, NoRoom, LastCode = 110 };
    enum RotorKind { Plain = 0, Aluminium = 1, Hygroscopic = 2, Epoxy = 5, Sorption = 7 };

    enum Input {
        Units = 0x68030000,
        Pressure = 0x68030001, ///< mbar
        Rotor = 0x68030002,
        Pitch = 0x68030003, ///< 0 to 4
        Speed = 0x68030004,
        Purge = 0x68030006,
        Bypass = 0x68030007,
        MaxPressureDrop = 0x68030008,
        MinEfficiency = 0x68030009,
        ResultsWanted = 0x6803000A,
        SizeNumber = 0x68030011, ///< 0: the server chooses; else the side is 100 times this, and 300
        Drive = 0x68030027,      ///< 1 constant speed, 2 variable
        Arrangement = 0x68030029,
        MaxSide = 0x6803003D,
        MinSide = 0x6803003F,
        Casing = 0x6803009B,
        Sectors = 0x6803009F,
        // Each stream has three in a row: flow, temperature, humidity.
        Supply = 0x6803000B,
        Exhaust = 0x6803000E,
        SecondSupply = 0x680300EF,
        SecondExhaust = 0x680300F2,
    };

    /// The properties that hold one value of the three results.
    using Output = std::array<int, kMostResults>;

    void Put(int property, double value) { m_numbers[property] = value; }
    /// The number of results, or a `Code`.
    int Calculate();
    double Get(int property) const;
    QString GetText(int property) const;

private:
    std::map<int, double> m_numbers;
    std::map<int, QString> m_texts;
};

/// Efficiencies are those of the supply air; a "referred" one is multiplied by the ratio of the flows.
namespace rotary_output {
using Output = RotaryServer::Output;
inline constexpr Output Count{0x6803009E, 0x68030100, 0x68030101};
inline constexpr Output Price{0x6803001B, 0x6803005D, 0x6803006A};
inline constexpr Output Power{0x68030030, 0x6803006F, 0x68030070}; ///< kW, to the supply air
inline constexpr Output ReferredEfficiency{0x6803002E, 0x6803006B, 0x6803006C};
inline constexpr Output ReferredHumidityEfficiency{0x6803002F, 0x6803006D, 0x6803006E};
inline constexpr Output Efficiency{0x68030018, 0x6803007D, 0x6803007E};
inline constexpr Output HumidityEfficiency{0x6803002D, 0x6803007F, 0x68030080};
inline constexpr Output SupplyTemperature{0x6803001C, 0x68030071, 0x68030072};
inline constexpr Output SupplyHumidity{0x6803001D, 0x68030073, 0x68030074};
inline constexpr Output ExhaustTemperature{0x68030020, 0x68030076, 0x68030077};
inline constexpr Output ExhaustHumidity{0x68030021, 0x68030078, 0x68030079};
inline constexpr Output Sectors{0x68030012, 0x68030050, 0x68030066};
inline constexpr Output Name{0x6803001A, 0x6803004B, 0x68030089};
inline constexpr Output ExhaustDrop{0x68030023, 0x6803005E, 0x68030065};
inline constexpr Output SupplyDrop{0x6803001F, 0x68030060, 0x68030064};
inline constexpr Output Side{0x68030014, 0x68030053, 0x68030068};
inline constexpr Output Depth{0x68030016, 0x68030057, 0x68030069};
inline constexpr Output Weight{0x6803002A, 0x6803005B, 0x6803008A};
inline constexpr Output Diameter{0x68030032, 0x6803004F, 0x6803008D};
inline constexpr Output Motor{0x68030028, 0x68030051, 0x6803008B};
inline constexpr Output ExhaustVelocity{0x68030022, 0x68030063, 0x6803007A};
inline constexpr Output SupplyVelocity{0x6803001E, 0x68030062, 0x68030075};
inline constexpr Output Frost{0x680300BF, 0x680300C0, 0x680300C1};
inline constexpr Output Condensate{0x68030099, 0x680300A0, 0x680300A1}; ///< kg/h
inline constexpr Output ActualSupplyDrop{0x68030134, 0x6803013B, 0x6803013C};
inline constexpr Output ActualExhaustDrop{0x6803013D, 0x6803013E, 0x6803013F};
inline constexpr Output Leakage{0x6803014D, 0x6803014E, 0x6803014F};

inline constexpr Output SecondPower{0x680300E9, 0x680300EA, 0x680300EB};
inline constexpr Output SecondSensiblePower{0x680300EC, 0x680300ED, 0x680300EE};
inline constexpr Output SecondReferredEfficiency{0x680300DD, 0x680300DE, 0x680300DF};
inline constexpr Output SecondEfficiency{0x680300E0, 0x680300E1, 0x680300E2};
inline constexpr Output SecondReferredHumidityEfficiency{0x680300E3, 0x680300E4, 0x680300E5};
inline constexpr Output SecondHumidityEfficiency{0x680300E6, 0x680300E7, 0x680300E8};
inline constexpr Output SecondSupplyTemperature{0x680300C5, 0x680300C6, 0x680300C7};
inline constexpr Output SecondSupplyHumidity{0x680300C8, 0x680300C9, 0x680300CA};
inline constexpr Output SecondExhaustTemperature{0x680300D1, 0x680300D2, 0x680300D3};
inline constexpr Output SecondExhaustHumidity{0x680300D4, 0x680300D5, 0x680300D6};
inline constexpr Output SecondExhaustDrop{0x680300DA, 0x680300DB, 0x680300DC};
inline constexpr Output SecondSupplyDrop{0x680300CE, 0x680300CF, 0x680300D0};
inline constexpr Output SecondFrost{0x680300FC, 0x680300FD, 0x680300FE};
inline constexpr Output SecondCondensate{0x680300F6, 0x680300F7, 0x680300F8};
} // namespace rotary_output
