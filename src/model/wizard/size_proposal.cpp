/*
 * Proposes a short run of sizes around the first one whose face velocity is low enough for the
 * flow. It reads the series' machines in catalogue order and keeps a sliding window of the latest
 * candidates, so it relies on the sizes growing along that order.
 */
#include "model/wizard/size_proposal.h"

#include "core/numbers.h"

namespace {

constexpr int kSizesOnEitherSide = kProposedSizes / 2;

QString Describe(const catalogue::Series& series, const catalogue::Machine& machine, int baseFrame)
{
    const QString description = (series.prefix.isEmpty() ? series.name : series.prefix) + machine.Sigla + series.suffix;
    if (series.id != catalogue::kCompactSeries)
        return description;
    return description + (baseFrame == kFloorStandingFrame ? "-P " : "-S ");
}

} // namespace

double FaceVelocity(double flow, double height, double base)
{
    // Flow is in m³/h and the sides in mm: 3600 through 1000 by 500 is 0.5 m², so 2 m/s. A missing
    // side gives 0 instead of a division by zero.
    return height > 0 && base > 0 ? flow / (height * base / 1e6) / 3600 : 0;
}

double FaceVelocity(const catalogue::Series& series, const catalogue::Machine& machine, double flow)
{
    return series.IsTemplate() ? FaceVelocity(flow, machine.IDTelaio, machine.IDTelaio)
                               : FaceVelocity(flow, machine.H1, machine.B1);
}

std::vector<ProposedSize> ProposeSizes(const catalogue::Series& series, const SizeRequest& request)
{
    std::vector<ProposedSize> sizes;
    int read = 0;
    int slowEnough = 0;
    for (const catalogue::Machine& machine : catalogue::MachinesOfSeries(series.id)) {
        ++read;
        // In a template series H1 and B1 are the lowest and highest flow of the size, not its
        // dimensions.
        if (series.IsTemplate() && (request.flow < machine.H1 || request.flow > machine.B1))
            continue;
        if (series.IsTemplate() && series.guided && request.deliversPressure && !request.deliversPressure(machine))
            continue;
        const double velocity = FaceVelocity(series, machine, request.flow);
        // Drops the oldest candidate to make room, so the list does not outgrow kProposedSizes.
        if (std::ssize(sizes) == kProposedSizes)
            sizes.erase(sizes.begin());
        sizes.push_back({machine, Describe(series, machine, request.baseFrame), velocity,
                         WholePart(machine.HMacchina + request.addedHeight),
                         WholePart(machine.BMacchina + request.addedBase)});
        // The first sizes never count, so that a very small flow still gets a full list.
        if (velocity < request.maxVelocity && read > kSizesOnEitherSide && ++slowEnough > kSizesOnEitherSide)
            break;
    }
    return sizes;
}
