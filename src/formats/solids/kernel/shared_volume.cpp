// Whether two placed solids share more than a volume, proved where it can be from the faces' boxes, without the boolean
// common that costs far more: space that no face's box reaches holds no boundary, so it lies wholly inside each solid
// or wholly outside it, which one point of it tells. The pairs that this cannot settle, where faces turned off the
// axes have boxes that fill the space between them or the volume shared is too near the one asked, are left to the
// boolean.

#include "formats/solids/kernel/part_shapes.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_State.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr double kFaceMargin = 1e-3;       // mm, around each face's box: a face is never taken for empty space
constexpr double kSureBy = 1e-2;           // mm3: the proof answers only when its bound is this far past the volume
constexpr double kThinnest = 1e-2;         // mm: a space whose largest cell is thinner is not classified by a point
constexpr std::size_t kMaxCells = 1 << 16; // more cells than this are left to the boolean
constexpr int kMaxPoints = 64;             // spaces classified before the boolean is asked

struct Box {
    std::array<double, 3> min{}, max{};
};

Box BoundsOf(const TopoDS_Shape& shape, double margin)
{
    Bnd_Box bounds;
    BRepBndLib::Add(shape, bounds, false);
    Box box;
    bounds.Get(box.min[0], box.min[1], box.min[2], box.max[0], box.max[1], box.max[2]);
    for (int axis = 0; axis < 3; ++axis) {
        box.min[axis] -= margin;
        box.max[axis] += margin;
    }
    return box;
}

bool Meets(const Box& a, const Box& b)
{
    for (int axis = 0; axis < 3; ++axis)
        if (a.min[axis] >= b.max[axis] || a.max[axis] <= b.min[axis])
            return false;
    return true;
}

// The region both solids' boxes hold, cut along every face box's sides into cells: each cell is either within some
// face's box or clear of all of them.
class CellGrid {
public:
    CellGrid(const Box& region, const std::vector<Box>& faces)
    {
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<double>& cuts = cuts_[axis];
            cuts = {region.min[axis], region.max[axis]};
            for (const Box& face : faces)
                for (const double at : {face.min[axis], face.max[axis]})
                    if (at > region.min[axis] && at < region.max[axis])
                        cuts.push_back(at);
            std::ranges::sort(cuts);
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        }
    }

    std::size_t Cells() const { return Count(0) * Count(1) * Count(2); }

    /// Marks the cells within any of the boxes.
    std::vector<bool> Covered(const std::vector<Box>& faces) const
    {
        std::vector<bool> covered(Cells(), false);
        for (const Box& face : faces) {
            std::array<std::size_t, 3> from{}, to{};
            for (int axis = 0; axis < 3; ++axis) {
                const std::vector<double>& cuts = cuts_[axis];
                const auto first = std::ranges::upper_bound(cuts, face.min[axis]) - cuts.begin();
                from[axis] = static_cast<std::size_t>(std::max<std::ptrdiff_t>(first - 1, 0));
                to[axis] =
                    std::min<std::size_t>(std::ranges::lower_bound(cuts, face.max[axis]) - cuts.begin(), Count(axis));
            }
            for (std::size_t i = from[0]; i < to[0]; ++i)
                for (std::size_t j = from[1]; j < to[1]; ++j)
                    for (std::size_t k = from[2]; k < to[2]; ++k)
                        covered[Index(i, j, k)] = true;
        }
        return covered;
    }

    /// The clear cells gathered into spaces, each of cells that meet face to face: no face stands between two
    /// such cells, as its box would cover them both. Each cell's space, or -1 when it is covered.
    std::vector<int> Spaces(const std::vector<bool>& covered, int& spaces) const
    {
        std::vector<int> space(covered.size(), -1);
        const std::array<std::size_t, 3> step{Count(1) * Count(2), Count(2), 1};
        spaces = 0;
        std::vector<std::size_t> open;
        for (std::size_t start = 0; start < covered.size(); ++start) {
            if (covered[start] || space[start] >= 0)
                continue;
            space[start] = spaces;
            open.push_back(start);
            while (!open.empty()) {
                const std::size_t cell = open.back();
                open.pop_back();
                const std::array<std::size_t, 3> at = At(cell);
                for (int axis = 0; axis < 3; ++axis)
                    for (const bool up : {false, true}) {
                        if (up ? at[axis] + 1 == Count(axis) : at[axis] == 0)
                            continue;
                        const std::size_t next = up ? cell + step[axis] : cell - step[axis];
                        if (!covered[next] && space[next] < 0) {
                            space[next] = spaces;
                            open.push_back(next);
                        }
                    }
            }
            ++spaces;
        }
        return space;
    }

    Box Cell(std::size_t index) const
    {
        const std::array<std::size_t, 3> at = At(index);
        Box cell;
        for (int axis = 0; axis < 3; ++axis) {
            cell.min[axis] = cuts_[axis][at[axis]];
            cell.max[axis] = cuts_[axis][at[axis] + 1];
        }
        return cell;
    }

private:
    std::size_t Count(int axis) const { return cuts_[axis].size() - 1; }
    std::array<std::size_t, 3> At(std::size_t index) const
    {
        return {index / (Count(1) * Count(2)), index / Count(2) % Count(1), index % Count(2)};
    }
    std::size_t Index(std::size_t i, std::size_t j, std::size_t k) const { return (i * Count(1) + j) * Count(2) + k; }

    std::array<std::vector<double>, 3> cuts_;
};

/// Cells that meet face to face, with no face between them.
struct ClearSpace {
    double volume = 0;
    double largest = 0; ///< its largest cell's volume
    Box cell;           ///< its largest cell
};

double Volume(const Box& box)
{
    return (box.max[0] - box.min[0]) * (box.max[1] - box.min[1]) * (box.max[2] - box.min[2]);
}

double Thinnest(const Box& box)
{
    return std::min({box.max[0] - box.min[0], box.max[1] - box.min[1], box.max[2] - box.min[2]});
}

std::vector<Box> FaceBoxesMeeting(const TopoDS_Shape& shape, const Box& region, std::vector<Box> boxes)
{
    for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next())
        if (const Box box = BoundsOf(face.Current(), kFaceMargin); Meets(box, region))
            boxes.push_back(box);
    return boxes;
}

// Whether the placed solids share more than the volume, when their faces' boxes prove it either way.
std::optional<bool> ProvedSharingMoreThan(const TopoDS_Shape& a, const TopoDS_Shape& b, double volume)
{
    const Box first = BoundsOf(a, 0), second = BoundsOf(b, 0);
    Box region;
    for (int axis = 0; axis < 3; ++axis) {
        region.min[axis] = std::max(first.min[axis], second.min[axis]);
        region.max[axis] = std::min(first.max[axis], second.max[axis]);
        if (region.min[axis] >= region.max[axis])
            return false;
    }
    const std::vector<Box> faces = FaceBoxesMeeting(b, region, FaceBoxesMeeting(a, region, {}));
    const CellGrid grid(region, faces);
    if (grid.Cells() > kMaxCells)
        return std::nullopt;
    const std::vector<bool> covered = grid.Covered(faces);

    // The clear spaces, largest first, each told by one point of its largest cell: whatever lies in both solids is
    // shared; whatever lies outside either is not, and the shared volume is at most the rest.
    int count = 0;
    const std::vector<int> spaceOf = grid.Spaces(covered, count);
    std::vector<ClearSpace> spaces(count);
    for (std::size_t cell = 0; cell < spaceOf.size(); ++cell) {
        if (spaceOf[cell] < 0)
            continue;
        ClearSpace& space = spaces[spaceOf[cell]];
        const Box box = grid.Cell(cell);
        space.volume += Volume(box);
        if (Volume(box) > space.largest) {
            space.largest = Volume(box);
            space.cell = box;
        }
    }
    std::ranges::sort(spaces, std::ranges::greater{}, &ClearSpace::volume);

    std::optional<BRepClass3d_SolidClassifier> inA, inB;
    const auto state = [](std::optional<BRepClass3d_SolidClassifier>& classifier, const TopoDS_Shape& solid,
                          const gp_Pnt& point) {
        if (!classifier)
            classifier.emplace(solid);
        classifier->Perform(point, Precision::Confusion());
        return classifier->State();
    };
    double shared = 0, atMost = Volume(region);
    int points = 0;
    for (const ClearSpace& space : spaces) {
        if (shared > volume + kSureBy || atMost < volume - kSureBy || points++ == kMaxPoints)
            break;
        if (Thinnest(space.cell) < kThinnest)
            continue;
        const Box& box = space.cell;
        const gp_Pnt middle((box.min[0] + box.max[0]) / 2, (box.min[1] + box.max[1]) / 2,
                            (box.min[2] + box.max[2]) / 2);
        const TopAbs_State inFirst = state(inA, a, middle);
        const TopAbs_State inSecond = inFirst == TopAbs_OUT ? TopAbs_UNKNOWN : state(inB, b, middle);
        if (inFirst == TopAbs_IN && inSecond == TopAbs_IN)
            shared += space.volume;
        else if (inFirst == TopAbs_OUT || inSecond == TopAbs_OUT)
            atMost -= space.volume;
    }
    if (shared > volume + kSureBy)
        return true;
    if (atMost < volume - kSureBy)
        return false;
    return std::nullopt;
}

} // namespace

std::optional<bool> KernelSharesMoreThan(const PlacedSolidPart& a, const PlacedSolidPart& b, double volume,
                                         QString* error)
{
    QString why;
    const auto first = CachedPartSolid(*a.part, why);
    const auto second = first ? CachedPartSolid(*b.part, why) : std::nullopt;
    if (!second) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    try {
        const TopoDS_Shape placedA = first->shape.Moved(TopLoc_Location(PlacementTransform(a.placement)));
        const TopoDS_Shape placedB = second->shape.Moved(TopLoc_Location(PlacementTransform(b.placement)));
        if (const auto proved = ProvedSharingMoreThan(placedA, placedB, volume))
            return proved;
        BRepAlgoAPI_Common common(placedA, placedB);
        if (common.IsDone())
            return ShapeVolume(common.Shape()) > volume;
    } catch (const Standard_Failure& failure) {
        why = failure.GetMessageString();
    }
    if (error)
        *error = why.isEmpty() ? QStringLiteral("the common part of two solids failed") : why;
    return std::nullopt;
}
