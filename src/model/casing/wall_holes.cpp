/*
 * Opens a damper's hole in a wall by dropping a panel of matching size or by adding a cut-out to a
 * larger one. Both attempts use the same nearest-panel search and differ only in which panels they
 * accept.
 */
#include "model/casing/wall_holes.h"

#include "core/numbers.h"
#include "model/casing/module.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace casing {

namespace {

template <typename Predicate>
svilPann* NearestPanel(infoPareteSezione& target, const Hole& hole, Predicate accepts)
{
    svilPann* nearest = nullptr;
    double least = std::numeric_limits<double>::max();
    for (svilPann& panel : target.pannelli) {
        // Overlap is enough: for a stretch from 100 to 500, a panel from 400 to 900 counts, but
        // one that starts at 500 does not.
        const bool inBox = hole.within.to <= hole.within.from ||
                           (panel.posx + panel.lucex > hole.within.from && panel.posx < hole.within.to);
        const double distance = (QPointF(panel.posx, panel.posy) - hole.corner).manhattanLength();
        if (inBox && panel.bDoor == door_kind::None && distance < least && accepts(panel)) {
            nearest = &panel;
            least = distance;
        }
    }
    return nearest;
}

} // namespace

void MakeHole(infoPareteSezione& target, const Hole& hole)
{
    constexpr double kSame = 1;
    const auto hasSize = [&](const svilPann& panel) {
        const double width = hole.widthAlongX ? panel.lucex : panel.lucey;
        const double height = hole.widthAlongX ? panel.lucey : panel.lucex;
        return std::abs(width - hole.width) < hole.widthTolerance + kSame && std::abs(height - hole.height) < kSame;
    };
    // Panels already left out are accepted too, so making the same hole twice does not remove a
    // second panel.
    if (svilPann* panel = NearestPanel(target, hole, hasSize)) {
        panel->bEmpty = true;
        return;
    }

    svilPann* panel = NearestPanel(target, hole, [&](const svilPann& candidate) {
        // Room for both margins also keeps the limits of the clamps below in order: a panel of
        // 600, a hole of 300 and a margin of 50 allow 50 to 250.
        return !candidate.bEmpty && candidate.lucex >= hole.SizeX() + 2 * hole.margin &&
               candidate.lucey >= hole.SizeY() + 2 * hole.margin;
    });
    if (!panel || !hole.mayBeCut)
        return;
    const lavPann cutOut{
        .tipo = machining::CutOut,
        .x = std::clamp(hole.corner.x() - panel->posx, hole.margin, panel->lucex - hole.SizeX() - hole.margin),
        .y = std::clamp(hole.corner.y() - panel->posy, hole.margin, panel->lucey - hole.SizeY() - hole.margin),
        .sx = WholePart(hole.SizeX()),
        .sy = WholePart(hole.SizeY())};
    // Repeating the call must not cut the same hole twice.
    if (std::ranges::count(panel->lavorazioni, cutOut) == 0)
        panel->lavorazioni.push_back(cutOut);
}

} // namespace casing
