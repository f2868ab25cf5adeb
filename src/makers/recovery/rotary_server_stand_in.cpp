/*
 * Runs a wheel calculation on the numbers put beforehand: Calculate checks the four streams, the
 * pressure and the room, builds a design duty, a second duty and a kind of wheel, and rates each
 * candidate in both cases. The results go back into the same number map the inputs came from, with
 * names and motors in a text map, and Get and GetText read them there. Nothing is cleared between
 * calculations, so only the columns below the latest count belong to it.
 */
#include "makers/recovery/rotary_server.h"

#include "core/format.h"
#include "makers/recovery/wheel_range.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace wheel;
using Values = std::vector<std::pair<RotaryServer::Output, double>>;

constexpr std::array kWaveHeights{1.5, 1.7, 2.0, 1.4, 2.5}; // by pitch code
constexpr double kSecondsPerHour = 3600;
// A rotor of exactly 2400 mm still counts as one piece with the 180 W motor; only above that do
// four sectors and 370 W apply.
constexpr int kLargestInOnePiece = 2400;

/// The code of what is wrong with a stream, or 0.
int CheckStream(const RotaryServer& server, int first)
{
    // The flow's property number locates the other two, so Supply at 0x6803000B has its
    // temperature at 0x6803000C and its humidity at 0x6803000D. One that was never put makes Get
    // throw, so it yields no code.
    const double temperature = server.Get(first + 1);
    const double humidity = server.Get(first + 2);
    if (server.Get(first) <= 0)
        return RotaryServer::BadFlow;
    if (temperature < -40 || temperature > 90)
        return RotaryServer::BadTemperature;
    return humidity < 0 || humidity > 100 ? RotaryServer::BadHumidity : 0;
}

Duty ReadDuty(const RotaryServer& server, int supply, int exhaust)
{
    // All streams share the one site pressure, put in mbar: 1013 becomes 101300 Pa.
    const auto stream = [&](int first) {
        const double pascals = 100 * server.Get(RotaryServer::Pressure);
        return Duty::Stream(physics::Air::FromRelHumidity(server.Get(first + 1), server.Get(first + 2), pascals),
                            server.Get(first));
    };
    return {stream(supply), stream(exhaust)};
}

Model ReadModel(const RotaryServer& server)
{
    const int rotor = static_cast<int>(server.Get(RotaryServer::Rotor));
    const int size = static_cast<int>(server.Get(RotaryServer::SizeNumber));
    // Size number 7 is a side of 1000, hence a rotor of 900; number 1 gives the smallest, 300.
    // Diameter 0 tells Calculate to search. Pitch codes beyond 0 to 4 take the nearest end so that
    // the index stays in the table, and Plain, Aluminium and unknown rotor codes all end up
    // uncoated and without epoxy.
    return {.diameter = size > 0 ? 100 * size + 300 - kFrame : 0,
            .waveHeight = kWaveHeights[std::clamp(static_cast<int>(server.Get(RotaryServer::Pitch)), 0, 4)],
            .speed = server.Get(RotaryServer::Speed),
            .coating = rotor == RotaryServer::Sorption      ? Coating::Sorption
                       : rotor == RotaryServer::Hygroscopic ? Coating::Hygroscopic
                                                            : Coating::None,
            .epoxy = rotor == RotaryServer::Epoxy,
            .variableSpeed = server.Get(RotaryServer::Drive) == 2};
}

QString NameOf(const Model& model)
{
    // An uncoated 900 mm constant-speed rotor with 1.7 mm waves is "RE AL 0900 C 17".
    const char* finish = model.coating == Coating::Sorption      ? "AZ"
                         : model.coating == Coating::Hygroscopic ? "AT"
                         : model.epoxy                           ? "AC"
                                                                 : "AL";
    return Format("RE %s %04d %s %02d", finish, model.diameter, model.variableSpeed ? "V" : "C",
                  static_cast<int>(std::lround(10 * model.waveHeight)));
}

QString MotorOf(const Model& model)
{
    return Format("%d W, 400 V 3~ 50 Hz", model.diameter < 1400                  ? 90
                                          : model.diameter <= kLargestInOnePiece ? 180
                                                                                 : 370);
}

Values ValuesOf(const Model& model, const Rating& design, const Rating& second)
{
    using namespace rotary_output;
    // Each value is paired with all three of its property numbers; Calculate picks the one for the
    // candidate's column. Heat goes from W to kW, condensate from kg/s to kg/h, and frost risk
    // becomes 1 or 0.
    return {{Count, 1},
            {Price, model.ListPrice()},
            {Sectors, model.diameter > kLargestInOnePiece ? 4 : 1},
            {Side, model.Side()},
            {Depth, kCasingDepth},
            {Weight, std::round(model.Rotor().Weight())},
            {Diameter, model.diameter},

            {Power, design.heatToSupply / 1000},
            {Efficiency, design.Temperature()},
            {ReferredEfficiency, design.Referred(design.Temperature())},
            {HumidityEfficiency, design.Humidity()},
            {ReferredHumidityEfficiency, design.Referred(design.Humidity())},
            {SupplyTemperature, design.supply.out.t},
            {SupplyHumidity, design.supply.out.RelHumidity()},
            {SupplyDrop, design.supply.pressureDrop},
            {ActualSupplyDrop, design.supply.pressureDrop},
            {SupplyVelocity, design.supply.faceVelocity},
            {ExhaustTemperature, design.exhaust.out.t},
            {ExhaustHumidity, design.exhaust.out.RelHumidity()},
            {ExhaustDrop, design.exhaust.pressureDrop},
            {ActualExhaustDrop, design.exhaust.pressureDrop},
            {ExhaustVelocity, design.exhaust.faceVelocity},
            {Frost, design.frostRisk},
            {Condensate, (design.supply.condensate + design.exhaust.condensate) * kSecondsPerHour},
            {Leakage, design.leakage},

            {SecondPower, second.heatToSupply / 1000},
            {SecondSensiblePower, second.sensibleHeat / 1000},
            {SecondEfficiency, second.Temperature()},
            {SecondReferredEfficiency, second.Referred(second.Temperature())},
            {SecondHumidityEfficiency, second.Humidity()},
            {SecondReferredHumidityEfficiency, second.Referred(second.Humidity())},
            {SecondSupplyTemperature, second.supply.out.t},
            {SecondSupplyHumidity, second.supply.out.RelHumidity()},
            {SecondSupplyDrop, second.supply.pressureDrop},
            {SecondExhaustTemperature, second.exhaust.out.t},
            {SecondExhaustHumidity, second.exhaust.out.RelHumidity()},
            {SecondExhaustDrop, second.exhaust.pressureDrop},
            {SecondFrost, second.frostRisk},
            {SecondCondensate, (second.supply.condensate + second.exhaust.condensate) * kSecondsPerHour}};
}

template <typename Map>
auto Read(const Map& properties, int property)
{
    const auto found = properties.find(property);
    // Covers an input never put as well as a result that no candidate has filled.
    if (found == properties.end())
        throw RotaryServer::Error{"RotaryServer", Format("Property %d has no value", property)};
    return found->second;
}

} // namespace

int RotaryServer::Calculate()
{
    for (const int stream : {Supply, Exhaust, SecondSupply, SecondExhaust})
        if (const int code = CheckStream(*this, stream))
            return code;
    if (Get(Pressure) < 500 || Get(Pressure) > 1200)
        return BadPressure;
    // Room under 400 mm does not hold even the smallest casing. A MaxSide of 0 ends here too and
    // never reaches the search, where it would mean no limit.
    if (Get(MaxSide) < kSmallestDiameter + kFrame)
        return NoRoom;

    const Duty design = ReadDuty(*this, Supply, Exhaust);
    const Duty second = ReadDuty(*this, SecondSupply, SecondExhaust);
    const Model kind = ReadModel(*this);
    // A size the caller names is rated as it is, without the limits of SmallestFor.
    const std::vector<Model> models =
        kind.diameter > 0 ? std::vector{kind}
                          : SmallestFor(kind, design, {Get(MaxSide), Get(MaxPressureDrop), Get(MinEfficiency)});
    // The candidate's position selects the column; SmallestFor finds at most three, which matches
    // the three numbers of an Output.
    int count = 0;
    for (const Model& model : models) {
        for (const auto& [output, value] : ValuesOf(model, Rate(model, design), Rate(model, second)))
            m_numbers[output[count]] = value;
        m_texts[rotary_output::Name[count]] = NameOf(model);
        m_texts[rotary_output::Motor[count]] = MotorOf(model);
        ++count;
    }
    return count;
}

double RotaryServer::Get(int property) const
{
    return Read(m_numbers, property);
}

QString RotaryServer::GetText(int property) const
{
    return Read(m_texts, property);
}
