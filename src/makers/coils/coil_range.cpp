/*
 * Reads the makers' ranges into a map by maker and geometry, from which `RangeOf` hands out
 * references, and prices a coil from the figures of its range.
 */
#include "makers/coils/coil_range.h"

#include "core/numbers.h"
#include "makers/fans/stand_in_tools.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace coil_makers {
namespace {

using Key = std::pair<QString, QString>;

std::map<Key, CoilRange> ReadRanges()
{
    constexpr double kMetresPerMillimetre = 0.001;
    std::map<Key, CoilRange> ranges;
    // The coil makers' ranges are laid out as the fan makers' are.
    for (const Row& row : fan_stand_in::ReadRange("coils")) {
        CoilRange range{.pattern = {row.Double("TUBEPITCH") * kMetresPerMillimetre,
                                    row.Double("ROWPITCH") * kMetresPerMillimetre,
                                    row.Double("DIAMETER") * kMetresPerMillimetre},
                        .maxRows = row.Int("MAXROWS"),
                        .setUp = row.Double("SETUP"),
                        .perTube = row.Double("TUBE"),
                        .perCircuit = row.Double("CIRCUIT"),
                        .tubePerKg = row.Double("TUBEKG"),
                        .finPerKg = row.Double("FINKG"),
                        .copperFinPerKg = row.Double("COPPERFINKG")};
        // A text such as "2.5/3/4" gives the figures of frames 0, 1 and 2.
        for (const QString& figure : row.Text("FRAMEKG").split('/', Qt::SkipEmptyParts))
            range.framePerKg.push_back(figure.toDouble());
        ranges[{row.Text("MAKER"), row.Text("GEOMETRY")}] = range;
    }
    return ranges;
}

} // namespace

double CoilRange::PriceOf(const physics::FinnedCoil& coil, int frame) const
{
    // Copper is recognised by an exact match of the density, so a copper fin must carry the value
    // of `kCopper` itself.
    const double finPerKgOfCoil = coil.fin.density == physics::kCopper.density ? copperFinPerKg : finPerKg;
    // A negative frame takes the first figure and one past the end the last: of three figures,
    // frame 5 takes index 2. The test for an empty list also keeps `size() - 1` from wrapping
    // round.
    const double framePerKgOfCoil =
        framePerKg.empty() ? 0 : framePerKg[std::clamp<std::size_t>(std::max(frame, 0), 0, framePerKg.size() - 1)];
    return RoundDecimals(setUp + perTube * coil.rows * coil.tubesPerRow + perCircuit * coil.circuits +
                             tubePerKg * coil.TubeWeight() + finPerKgOfCoil * coil.FinWeight() +
                             framePerKgOfCoil * coil.FrameWeight(),
                         0);
}

const CoilRange& RangeOf(const QString& maker, const QString& geometry)
{
    // Read once the installation is open.
    static std::map<Key, CoilRange> ranges;
    // An empty result is not kept: the next call reads again.
    if (ranges.empty())
        ranges = ReadRanges();
    // Its `maxRows` of 0 makes `IsListed` false, and being static it can be returned by reference.
    static const CoilRange kNone;
    const auto found = ranges.find({maker, geometry});
    return found == ranges.end() ? kNone : found->second;
}

} // namespace coil_makers
