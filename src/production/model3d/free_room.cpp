// What already stands in a module, so that a part set in after it can stand clear: a bank of cells on the rail under
// it and off the door frame beside it, the baffles between the floor's and the roof's joints.

#include "formats/solids/solid_model.h"
#include "production/model3d/solid_exporter.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTouching = 0.5; // mm: parts that only touch a box's footprint leave it its room
constexpr double kMeeting = 1;    // mm3: parts that share less only touch

using Box = C3DIntegrator::ModuleBox;

bool Overlap(const Box& a, const Box& b, int except = -1)
{
    for (int axis = 0; axis < 3; ++axis)
        if (axis != except && (a.min[axis] >= b.max[axis] - kTouching || a.max[axis] <= b.min[axis] + kTouching))
            return false;
    return true;
}

Box Empty()
{
    return {{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
}

void Widen(Box& box, const Box& by)
{
    for (int axis = 0; axis < 3; ++axis) {
        box.min[axis] = std::min(box.min[axis], by.min[axis]);
        box.max[axis] = std::max(box.max[axis], by.max[axis]);
    }
}

} // namespace

const SolidPart* C3DSolidExporter::PartOf(const SolidOccurrence& occurrence)
{
    auto known = m_parts.find(occurrence.file);
    if (known == m_parts.end()) {
        // A panel or a structure part that this export wrote is known as its file reads back.
        const QString file = QDir(outputFolder).filePath(occurrence.file);
        const auto written = m_written.find(QDir::cleanPath(file));
        known = m_parts
                    .emplace(occurrence.file,
                             written != m_written.end() && written->second ? written->second : ReadSolidPart(file))
                    .first;
    }
    return known->second ? &*known->second : nullptr;
}

std::optional<C3DIntegrator::ModuleBox> C3DSolidExporter::PlacedBox(const SolidOccurrence& occurrence)
{
    auto own = m_partBounds.find(occurrence.file);
    if (own == m_partBounds.end()) {
        const SolidPart* part = PartOf(occurrence);
        own = m_partBounds.emplace(occurrence.file, part ? SolidPartBounds(*part) : std::nullopt).first;
    }
    if (!own->second)
        return std::nullopt;
    const SolidBox& box = *own->second;
    Box placed = Empty();
    for (int corner = 0; corner < 8; ++corner) {
        const std::array<double, 3> point = PlacedPoint(occurrence.placement, {corner & 1 ? box.max[0] : box.min[0],
                                                                               corner & 2 ? box.max[1] : box.min[1],
                                                                               corner & 4 ? box.max[2] : box.min[2]});
        Widen(placed, {point, point});
    }
    return placed;
}

SolidAssembly* C3DSolidExporter::ModuleAssemblyAt(int module)
{
    if (module < 0 || module >= static_cast<int>(modules.size()))
        return nullptr;
    return ModuleAssembly(ModuleAssemblyFile(modules[module].info.modulo, module + 1));
}

std::array<double, 2> C3DSolidExporter::RoomAmong(const SolidAssembly& assembly, const std::vector<bool>& counts,
                                                  const ModuleBox& box, int axis)
{
    const double middle = (box.min[axis] + box.max[axis]) / 2;
    std::array<double, 2> room{-HUGE_VAL, HUGE_VAL};
    for (size_t index = 0; index < counts.size() && index < assembly.occurrences.size(); ++index) {
        const auto placed = counts[index] ? PlacedBox(assembly.occurrences[index]) : std::nullopt;
        if (!placed || !Overlap(*placed, box, axis))
            continue;
        if (placed->max[axis] <= middle)
            room[0] = std::max(room[0], placed->max[axis]);
        else if (placed->min[axis] >= middle)
            room[1] = std::min(room[1], placed->min[axis]);
    }
    return room;
}

std::optional<std::array<double, 2>> C3DSolidExporter::FreeRoom(int module, const ModuleBox& box, int axis)
{
    const SolidAssembly* assembly = ModuleAssemblyAt(module);
    if (!assembly)
        return std::nullopt;
    return RoomAmong(*assembly, std::vector<bool>(assembly->occurrences.size(), true), box, axis);
}

int C3DSolidExporter::PartsIn(int module)
{
    const SolidAssembly* assembly = ModuleAssemblyAt(module);
    return assembly ? static_cast<int>(assembly->occurrences.size()) : 0;
}

// The parts in the group's way are those whose solids it stands in, not only their boxes: a pack turned on its corner
// leaves room in front of it that its box does not. They say how far the group moves; every part before it, how far
// it can. A group caught from both sides stays.
void C3DSolidExporter::SetClear(int module, int first, std::initializer_list<int> axes)
{
    SolidAssembly* known = ModuleAssemblyAt(module);
    if (!known || first < 0 || first >= static_cast<int>(known->occurrences.size()))
        return;
    const std::vector<SolidOccurrence>& parts = known->occurrences;
    Box group = Empty();
    for (size_t index = first; index < parts.size(); ++index)
        if (const auto placed = PlacedBox(parts[index]))
            Widen(group, *placed);
    if (group.min[0] > group.max[0])
        return;

    std::vector<bool> before(first, true), inTheWay(first, false);
    for (int index = 0; index < first; ++index) {
        const auto placed = PlacedBox(parts[index]);
        if (!placed || !Overlap(*placed, group))
            continue;
        for (size_t member = first; member < parts.size() && !inTheWay[index]; ++member) {
            const auto own = PlacedBox(parts[member]);
            const SolidPart *a = PartOf(parts[index]), *b = PartOf(parts[member]);
            if (!own || !a || !b || !Overlap(*placed, *own))
                continue;
            inTheWay[index] = SolidsShareMoreThan({a, parts[index].placement}, {b, parts[member].placement}, kMeeting)
                                  .value_or(false);
        }
    }

    std::array<double, 3> shift{};
    for (const int axis : axes) {
        const std::array<double, 2> way = RoomAmong(*known, inTheWay, group, axis);
        const std::array<double, 2> room = RoomAmong(*known, before, group, axis);
        const double low = way[0] - group.min[axis], high = group.max[axis] - way[1];
        if (low > 0 && high <= 0)
            shift[axis] = std::max(0.0, std::min(low, room[1] - group.max[axis]));
        else if (high > 0 && low <= 0)
            shift[axis] = -std::max(0.0, std::min(high, group.min[axis] - room[0]));
    }
    if (shift == std::array<double, 3>{})
        return;
    for (size_t index = first; index < known->occurrences.size(); ++index)
        known->occurrences[index].placement = MovedBy(known->occurrences[index].placement, shift);
    m_unwritten.insert(ModuleAssemblyFile(modules[module].info.modulo, module + 1));
}
