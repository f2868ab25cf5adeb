// Answers for the run-around pairs of the maker HCCOILS from the finned-coil model: the loop between its coil in the
// supply air and its coil in the exhaust air, with the glycol flow given or the one that recovers most.

#include "core/numbers.h"
#include "makers/coils/hccoils.h"
#include "makers/coils/hccoils_range.h"
#include "physics/gas.h"
#include "physics/run_around.h"

#include <optional>

namespace hccoils {
namespace {

using namespace physics;

// The input's row count is checked against this bound, and a refusal reports it as the largest
// value.
constexpr int kMostRows = 12;
constexpr double kLoopVelocity = 1; // m/s in the tubes, for the circuits that the library chooses

// Thrown by `Coil`'s constructor or by `HCCoils` and caught at the end of `HCCoils`, so a refused
// input reaches the caller as a return value and three places of the answer.
struct Refusal {
    const char* name;
    double least, largest;
};

/// One of the two coils, as its block of the input asks for it; its air flow is measured at the inlet.
struct Coil {
    // Keeps references to the input and to the block, so a coil must not outlive either. The
    // stream is built in the initialiser list, ahead of the checks in the body.
    Coil(const CoilExchangeInput& input, const PairBlock& block, double humidity)
        : input(input), block(block),
          stream(AirStream::FromVolume(Air::FromRelHumidity(input[block.temperature], humidity), input[block.airFlow]))
    {
        const int rows = WholePart(input[block.rows]);
        if (rows < 1 || rows > kMostRows)
            throw Refusal{"Rows", 1, kMostRows};
        // Written as a negated comparison so that a NaN is refused along with zero and negative
        // flows.
        if (!(input[block.airFlow] > 0))
            throw Refusal{"AirFlow", 0.1, 30};
        if (input[block.finPitch] < 4 || input[block.finPitch] > 12)
            throw Refusal{"FinPitch", 4, 12};
        if (input[block.manifold] < 1 || input[block.manifold] > 9)
            throw Refusal{"ConnectionSizeIndex", 1, 9};
        coil = range::CoilOf(input[block.geometry] == 2, input[block.length], input[block.height],
                             input[block.finPitch], WholePart(input[block.finMaterial]));
        coil.rows = rows;
        // `CoilOf` derives the tubes per row from the height, so a coil too low for two tubes is
        // reported as a fault of the height.
        if (coil.tubesPerRow < 2)
            throw Refusal{"Height", 150, 3000};
    }

    // Returns a copy with its circuits set and leaves the coil itself as asked. A given count is
    // capped at the number of tubes: 100 circuits on 4 rows of 20 tubes become 80. Without one,
    // the count follows from the mass flow and the loop velocity, and is at least 1.
    FinnedCoil WithCircuits(double massFlow) const
    {
        FinnedCoil circuited = coil;
        const int given = WholePart(input[block.circuits]);
        circuited.circuits = given > 0 ? std::min(given, coil.rows * coil.tubesPerRow)
                                       : std::max(CircuitsForFlow(coil, massFlow / kLoopVelocity), 1);
        return circuited;
    }

    const char* Tube() const { return input[block.geometry] == 2 ? "5/8" : "1/2"; }

    const CoilExchangeInput& input;
    const PairBlock& block;
    AirStream stream;
    FinnedCoil coil;
};

// Fills one coil's block of the answer. The places come from `place`, so the same code serves both
// coils; weight and price are of one coil, while the heights cover all the coils stacked.
void Describe(const Coil& asked, const LiquidCoilRating& rating, double liquidIn, const PairAnswerBlock& place,
              PairResult& result)
{
    const FinnedCoil& coil = rating.coil;
    // A count of 0, or one not given, means a single coil.
    const double coils = std::max(asked.input[asked.block.coils], 1.0);
    const double length = RoundDecimals(coil.length * 1000, 0);
    const double height = RoundDecimals(coil.Height() * 1000, 0);
    result[place.airOutlet] = rating.air.airOut.t;
    result[place.rows] = double(coil.rows);
    result[place.airDrop] = rating.air.pressureDrop;
    result[place.connection] = range::SteelSize(rating.connection.bore);
    result[place.weight] = RoundDecimals(coil.Weight(), 1);
    // Flow and face area are both of one coil, so the number of coils does not enter.
    result[place.faceVelocity] = asked.input[asked.block.airFlow] / coil.FaceArea();
    result[place.height] = height * coils;
    result[place.length] = length;
    result[place.liquidIn] = liquidIn;
    result[place.liquidOut] = rating.liquidOut;
    result[place.liquidDrop] = rating.pressureDrop / 1000;
    result[place.volume] = coil.Volume() * 1000;
    result[place.circuits] = double(coil.circuits);
    // The frame is added once around the stack, not once per coil: two coils of 600 mm give 1200 +
    // 50 = 1250 mm.
    result[place.overallHeight] = height * coils + range::kFrameHeight;
    result[place.overallLength] = length + range::kFrameLength;
    result[place.price] = range::RangeOf(asked.input[asked.block.geometry] == 2).PriceOf(coil);
    result[place.liquidVelocity] = rating.velocity;
    result[place.surface] = coil.Surface();
}

} // namespace

int HCCoils(const CoilExchangeInput& input, PairResult& result)
{
    range::LastCodes& last = range::Last();
    // Cleared before anything can be refused, so that a refusal leaves no texts of an earlier
    // answer. The connection's text stays empty after a pair.
    last = {};
    try {
        // The supply air enters at a fixed 50 % relative humidity; the humidity in the input
        // belongs to the exhaust air and is held within 0 to 100.
        const Coil supply(input, kSupplyBlock, 50);
        const Coil exhaust(input, kExhaustBlock, std::clamp(input[pair_in::ExhaustHumidity], 0.0, 100.0));
        const int glycol = WholePart(input[pair_in::Glycol]);
        // Percent becomes a fraction, 30 becoming 0.3. Water is a share of 0, whatever share the
        // input holds, and then passes through the ethylene branch below.
        const double share = glycol == liquid::Water ? 0 : input[pair_in::GlycolShare] / 100;
        if (share < 0 || share > 0.5)
            throw Refusal{"GlycolShare", 0, 50};
        const Liquid loop =
            Liquid::ByVolume(glycol == liquid::PropyleneGlycol ? Glycol::Propylene : Glycol::Ethylene, share);
        // Taken at the mean of the two entering air temperatures, since the loop's own are not yet
        // known: air at -10 and 20 °C gives 5 °C. It turns dm³/s into kg/s, so 0.5 dm³/s at 1040
        // kg/m³ is 0.52 kg/s.
        const double density = loop.At((supply.stream.air.t + exhaust.stream.air.t) / 2).density;
        const double massFlow = input[pair_in::LiquidFlow] > 0 ? input[pair_in::LiquidFlow] / 1000 * density
                                                               : BestLoopFlow(supply.stream, exhaust.stream, loop);
        // One mass flow goes through both coils, and each gets its circuits for that flow before
        // the loop is rated.
        const std::optional<RunAroundRating> pair =
            RateRunAround(supply.WithCircuits(massFlow), supply.stream, exhaust.WithCircuits(massFlow), exhaust.stream,
                          loop, massFlow);
        if (!pair)
            throw Refusal{"LiquidFlow", 0, 10};

        // This place holds `kAnswer` even when the call returns `kAnswerWithRemarks`; on a refusal
        // it is not written, so the return value is what tells the outcomes apart.
        result[0] = double{kAnswer};
        result[pair_out::Capacity] = pair->supply.air.capacity / 1000;
        result[pair_out::LiquidFlow] = pair->supply.volumeFlow * 1000;
        result[pair_out::ExhaustInlet] = exhaust.stream.air.t;
        result[pair_out::ExhaustHumidity] = std::min(pair->exhaust.air.airOut.RelHumidity(), 100.0);
        result[pair_out::SensibleRatio] = pair->exhaust.air.sensibleRatio;
        // The loop is closed here: the liquid that enters each coil is the liquid that leaves the
        // other.
        Describe(supply, pair->supply, pair->exhaust.liquidOut, kSupplyAnswer, result);
        Describe(exhaust, pair->exhaust, pair->supply.liquidOut, kExhaustAnswer, result);
        last.supply = range::CodeOf(supply.Tube(), pair->supply.coil);
        last.exhaust = range::CodeOf(exhaust.Tube(), pair->exhaust.coil);
        const double limit = input[pair_in::MaxLiquidDrop];
        // A limit of 0 switches the remark off. Otherwise the larger of the two drops counts, in
        // Pa, against the limit in kPa times 1000.
        const bool steep = limit > 0 && std::max(pair->supply.pressureDrop, pair->exhaust.pressureDrop) > limit * 1000;
        return steep ? kAnswerWithRemarks : kAnswer;
    } catch (const Refusal& refused) {
        result[pair_out::Name] = QString(refused.name);
        result[pair_out::Least] = refused.least;
        result[pair_out::Largest] = refused.largest;
        return kRefused;
    }
}

} // namespace hccoils
