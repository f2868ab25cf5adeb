// Answers for the maker's selection program, from a sample range of pumps and a simple model of the droplets.

#include "makers/humidifiers/fog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fog {
namespace {

// Must stay in ascending order, as Select takes the first that is large enough.
constexpr std::array kPumps{60, 120, 200, 320, 500}; // kg/h
constexpr double kLeastWaterFlow = 5;
constexpr double kSmallestChamber = 400;
constexpr double kShortestChamber = 700;
constexpr double kWallClearance = 100;
constexpr double kNozzlePitch = 100;
constexpr double kUsualOverlap = 10;

/// Droplets evaporate for as long as they fly: faster in warm air, and ever more slowly as it nears saturation.
double Absorption(const Request& request)
{
    constexpr double kRatePerSecond = 8;
    // Check has ruled out a flow or a section of 0. With 3600 m³/h through 1000 × 1000 mm the air
    // moves at 1 m/s, so a chamber of 1000 mm gives 1 s of flight. At 20 °C and 90 % the factors
    // are 0.9 and 0.3, and 1 - exp(-8 · 0.27) = 0.88 is absorbed.
    const double velocity = request.airFlow / 3600 / (request.width * request.height / 1e6);
    const double flight = request.length / 1000 / velocity;
    const double warmth = std::clamp(0.5 + request.temperature / 50, 0.3, 1.5);
    const double dryness = std::clamp(1.2 - request.outletHumidity / 100, 0.2, 1.0);
    // The lower bound also keeps the sprayed water, which is divided by this, within bounds.
    return std::clamp(1 - std::exp(-kRatePerSecond * flight * warmth * dryness), 0.3, 0.95);
}

// The first failed test decides the status. Absorption and Places rely on the sizes that pass
// here.
Status Check(const Request& request)
{
    if (request.airFlow <= 0 || request.circuits < 1 || request.curveOverlap < 0)
        return Status::BadInput;
    if (request.width < kSmallestChamber)
        return Status::ChamberTooNarrow;
    if (request.height < kSmallestChamber)
        return Status::ChamberTooLow;
    if (request.length < kShortestChamber)
        return Status::ChamberTooShort;
    return request.waterFlow < kLeastWaterFlow ? Status::FlowTooLow : Status::Ok;
}

// The nozzles that fit in a row, with the clearance at both ends: 1000 mm gives 1 + 800 / 100 = 9.
// The smallest chamber still has 3.
int Places(double room)
{
    return 1 + static_cast<int>((room - 2 * kWallClearance) / kNozzlePitch);
}

std::string Decimetres(double length)
{
    return std::to_string(static_cast<int>(length / 100));
}

// Needs the nozzle count and the pump model in `result` already. The pipe is in whole metres: 3
// manifolds of 1250 mm make 3.75, so 4.
void ListArticles(const Request& request, int manifolds, Result& result)
{
    const double circuits = request.circuits;
    const double pipe = std::ceil(manifolds * request.height / 1000);
    result.frameCode =
        "HF" + Decimetres(request.width) + "x" + Decimetres(request.height) + "-" + std::to_string(result.nozzles);
    result.frame = {{request.largeNozzles ? "FOG-UGELLO-40" : "FOG-UGELLO-28", static_cast<double>(result.nozzles)},
                    {"FOG-COLLETTORE", pipe},
                    {"FOG-VALVOLA", circuits},
                    {"FOG-SCARICO", circuits},
                    {"FOG-TELAIO", std::ceil(2 * (request.width + request.height) / 1000)}};
    result.pump = {{result.pumpModel}};
    if (request.pumpDamper)
        result.pump.push_back({"FOG-SMORZATORE"});
    result.preassembly = {{"FOG-PREMONTAGGIO"}, {"FOG-PREMONTAGGIO-COLL", static_cast<double>(manifolds)}};
}

} // namespace

Result Select(const Request& request)
{
    // Returns a fresh result, so no figures worked out before the refusal reach the caller.
    const auto refuse = [](Status status) {
        Result refusal;
        refusal.status = status;
        return refusal;
    };
    if (const Status status = Check(request); status != Status::Ok)
        return refuse(status);

    Result result;
    result.absorption = Absorption(request);
    result.sprayedWater = request.waterFlow / result.absorption;
    const auto pump = std::ranges::find_if(kPumps, [&](int capacity) { return capacity >= result.sprayedWater; });
    if (pump == kPumps.end())
        return refuse(Status::FlowTooHigh);

    // A single circuit has no neighbour to overlap with; otherwise 0 stands for the usual 10 %.
    const double overlap = request.circuits == 1 ? 0 : request.curveOverlap > 0 ? request.curveOverlap : kUsualOverlap;
    // 125 kg/h with 10 % overlap is 137.5, which takes 35 large nozzles or 50 small ones.
    const double nozzles = std::ceil(result.sprayedWater * (1 + overlap / 100) / (request.largeNozzles ? 4 : 2.8));
    // Each circuit needs at least one nozzle, so the larger number has to fit in the grid.
    if (std::max<double>(nozzles, request.circuits) > Places(request.width) * Places(request.height))
        return refuse(Status::NozzlesDoNotFit);

    result.status = Status::Ok;
    result.nozzles = std::max(static_cast<int>(nozzles), request.circuits);
    result.pumpCapacity = *pump;
    result.pumpModel = "HFP" + std::to_string(*pump) + (request.stainlessPump ? "X" : "B");
    // Rounds up in integers: 35 nozzles at 9 to a manifold give 1 + 34 / 9 = 4. There is at least
    // one manifold per circuit.
    ListArticles(request, std::max(request.circuits, 1 + (result.nozzles - 1) / Places(request.height)), result);
    return result;
}

} // namespace fog
