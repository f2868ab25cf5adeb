// The kernel's own copy goes through its general modifier, which asks a modification for every surface, curve, curve on
// a face and vertex parameter and puts them into new shapes one by one, to hand back each one unchanged. A copy that
// keeps the geometry only needs each shape's own data copied and its sub-shapes linked as they were.

#include "formats/solids/kernel/shape_copy.h"

#include <BRep_TFace.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>

#include <unordered_map>

namespace {

using Copies = std::unordered_map<const TopoDS_TShape*, Handle(TopoDS_TShape)>;

// The flags that the kernel's algorithms keep on a shape (closed, checked and so on), as the original has them.
void CopyFlags(const TopoDS_TShape& from, TopoDS_TShape& to)
{
    to.Free(from.Free());
    to.Modified(from.Modified()); // before Checked, which a modification clears
    to.Checked(from.Checked());
    to.Orientable(from.Orientable());
    to.Closed(from.Closed());
    to.Infinite(from.Infinite());
    to.Convex(from.Convex());
    to.Locked(from.Locked());
}

// The copy of the shape's own TShape, made once however many shapes share it.
const Handle(TopoDS_TShape) & CopyOf(const TopoDS_Shape& shape, Copies& copies)
{
    const TopoDS_TShape* original = shape.TShape().get();
    if (const auto known = copies.find(original); known != copies.end())
        return known->second;
    TopoDS_Shape copy = shape.EmptyCopied(); // the shape's own data: point, curves, surface, tolerance
    // Sub-shapes are added as they stand within this TShape, not composed with where this shape is placed.
    copy.Orientation(TopAbs_FORWARD);
    copy.Location(TopLoc_Location());
    if (const auto* face = dynamic_cast<const BRep_TFace*>(original))
        static_cast<BRep_TFace&>(*copy.TShape()).NaturalRestriction(face->NaturalRestriction());
    const TopoDS_Builder builder;
    // Each sub-shape as it is placed and oriented in this one, on the copy of its own TShape.
    for (TopoDS_Iterator sub(shape, false, false); sub.More(); sub.Next()) {
        TopoDS_Shape placed = sub.Value();
        placed.TShape(CopyOf(placed, copies));
        builder.Add(copy, placed);
    }
    CopyFlags(*original, *copy.TShape());
    return copies.emplace(original, copy.TShape()).first->second;
}

} // namespace

TopoDS_Shape TopologyCopy(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return shape;
    Copies copies;
    TopoDS_Shape copy = shape;
    copy.TShape(CopyOf(shape, copies));
    return copy;
}
