/*
 * Positions dampers on the walls of a section and measures how far they and their attachments
 * stand out from it. PlaceLinkedDampers handles one axis per call: it picks the damper's dimension
 * along that axis, has StartAlongX or StartAlongY turn the record's alignment into a start, and
 * writes the stretch into the caller's rectangle. The depth functions read the same record, and
 * GetIngombroSerranda adds up the parts fitted, taking the hood's share from GetIngombroCuffia.
 * Lengths are in mm.
 */
#include "model/sections/damper_placement.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGrilleDepth = 50;
constexpr int kFlangeWithinFrame = 20; // mm that a flange may reach beyond the frame's inner edge

// An accessory together with the value that means the part is fitted.
struct Fitted {
    int accessory;
    int value;
};
/// A part as the first damper of a mixing box, its others and that of a heat recovery name it.
using Part = std::array<Fitted, 3>;

constexpr Part kJoint{{{acc::DamperJoint, val::DamperJoint},
                       {acc::SecondDamperJoint, val::SecondDamperJoint},
                       {acc::RecoveryDamperJoint, val::RecoveryDamperJoint}}};
constexpr Part kGrille{{{acc::DamperGrille, val::DamperGrille},
                        {acc::SecondDamperGrille, val::SecondDamperGrille},
                        {acc::RecoveryDamperGrille, val::RecoveryDamperGrille}}};
constexpr Part kHood{{{acc::DamperHood, val::DamperHood},
                      {acc::SecondDamperHood, val::SecondDamperHood},
                      {acc::RecoveryDamperHood, val::RecoveryDamperHood}}};
constexpr Part kBox{{{acc::DamperBox, val::DamperBox},
                     {acc::SecondDamperBox, val::SecondDamperBox},
                     {acc::RecoveryDamperBox, val::RecoveryDamperBox}}};
constexpr Part kNoDamper{{{acc::DamperKind, val::NoDamper},
                          {acc::SecondDamperKind, val::NoSecondDamper},
                          {acc::RecoveryDamperKind, val::NoRecoveryDamper}}};

bool Has(const CBaseSect& holder, const Part& part)
{
    // One match among the three namings is enough, so callers need not know which kind of section
    // holds the damper.
    return std::ranges::any_of(part, [&](Fitted f) { return holder.GetValAccessorio(f.accessory) == f.value; });
}

bool IsSideWall(int wallIndex)
{
    return IsOneOf(wallIndex, wall::SideB, wall::SideD);
}

double StartAlongY(CBaseSect& section, CBaseSect& holder, int wallIndex, double extent)
{
    const COffer& offer = section.Offer();
    const infoSerranda& damper = holder.Damper();
    const double frame = offer.GetProf();
    const double faceHeight = offer.GetAltOmega(section.GetPosition());
    const bool onSide = IsSideWall(wallIndex);

    switch (damper.vertical) {
    case DamperAlong::Centred: {
        // The box's own damper on a side of a vertical unit is centred over the return side's
        // height. The addresses are compared because a sub-section's damper must keep the height
        // of the section's position.
        const bool ofUpperRow =
            onSide && offer.unit.Verticale && &holder == &section && section.Is(SectionType::ThreeWayMixingBox);
        const double height = ofUpperRow ? offer.GetAltOmega(kReturnSide) : faceHeight;
        // On the sides of an upper section in a monoblock, the start moves down by one wall
        // thickness.
        const int sharedFloor = onSide && section.IsOnTop() && offer.IsMonoblock() ? offer.build.wallThickness : 0;
        // A frame of 50, a height of 1000 and an extent of 400 give 350 before the shared floor is
        // taken off.
        return frame + (height - extent) / 2 - sharedFloor;
    }
    case DamperAlong::Far: return faceHeight - extent;
    case DamperAlong::Near: return frame;
    case DamperAlong::Fixed: break;
    }
    // On side D the offset along Y is stored in posX.
    const double offset = (wallIndex == wall::SideD ? damper.posX : damper.posY).front();
    const double limit = onSide ? faceHeight : faceHeight - extent;
    return offset + extent > limit ? faceHeight - extent : frame + offset;
}

double StartAlongX(const CBaseSect& section, const infoSerranda& damper, int wallIndex, double extent, int index)
{
    const COffer& offer = section.Offer();
    const double frame = offer.GetProf();
    const double faceWidth = offer.GetBaseOmega(section.GetPosition());
    const double outerWidth = offer.GetBaseEsterna(section.GetPosition());

    switch (damper.horizontal) {
    case DamperAcross::Centred: {
        // A side holds a single centred opening, so the index plays no part there.
        if (IsSideWall(wallIndex))
            return (outerWidth - extent) / 2;
        // The row of the dampers' stretches of face is centred, and each damper in its stretch.
        const int count = std::max(damper.count, 1);
        // Each stretch is as wide as the first, with one frame between neighbours. An outer width
        // of 2000, a frame of 50 and two stretches of 800 start at 175; the second damper, 700
        // wide, then starts at 175 + 850 + 50 = 1075.
        const double rowStart = (outerWidth - (count - 1) * frame - count * damper.dimX.front()) / 2;
        // A list shorter than the count lends its last entry to the remaining dampers. It must
        // hold at least one.
        const double stretch = damper.dimX[std::min<size_t>(index, damper.dimX.size() - 1)];
        return rowStart + (damper.dimX.front() + frame) * index + (stretch - extent) / 2;
    }
    case DamperAcross::Near: return 0;
    case DamperAcross::Far: return faceWidth - extent;
    case DamperAcross::Fixed: break;
    }
    // An offset that would push the damper past the face is replaced by the far position. With a
    // face of 1900, a frame of 50 and an extent of 800, an offset of 300 starts at 350, while 1200
    // is pulled back to 1100.
    return damper.posX.front() + extent > faceWidth ? faceWidth - extent : frame + damper.posX.front();
}

} // namespace

void PlaceLinkedDampers(CBaseSect& section, CBaseSect& holder, DamperAxis axis, std::array<double, 4>& rectangle,
                        int wallIndex, int index)
{
    // For any other wall both the rectangle and the record stay as they were.
    if (!IsSideWall(wallIndex) && !IsOneOf(wallIndex, wall::Outlet, wall::Bottom))
        return;
    infoSerranda& damper = holder.Damper();
    const bool alongY = axis == DamperAxis::Y;
    // Tells which dimension lies along the axis. Unless the damper is rotated, its height runs
    // along Y on most walls but along X on side D.
    const bool byHeight = wallIndex == wall::SideD ? !alongY || damper.rotated : alongY;
    const double extent = byHeight ? damper.height : damper.width;

    rectangle[2] = alongY ? StartAlongY(section, holder, wallIndex, extent)
                          : StartAlongX(section, damper, wallIndex, extent, index);
    rectangle[3] = rectangle[2] + extent;
    // Both axes write to elements 2 and 3, and only the Y stretch is kept in the record. The first
    // two elements are copied as the caller left them.
    if (alongY)
        damper.placed = rectangle;
}

double GetIngombroSerranda(CBaseSect& section, CBaseSect* holder, bool bounded)
{
    if (!holder)
        return 0;
    const infoSerranda& damper = holder->Damper();
    const int boxDepth = section.Offer().build.CASSASERRANDA;

    // A part counts once, whether the record's flag, the accessory or both name it.
    double depth = damper.joint || Has(*holder, kJoint) ? section.GetLenGiunto() : 0;
    if (damper.grille || Has(*holder, kGrille))
        depth += kGrilleDepth;
    if (damper.hood || Has(*holder, kHood))
        depth += GetIngombroCuffia(*holder);
    if (damper.box || Has(*holder, kBox))
        depth += boxDepth;
    // The box depth comes off when there is no damper, so an opening with nothing attached gives a
    // negative depth: -120 for a box of 120.
    if (damper.openingOnly || Has(*holder, kNoDamper))
        depth -= boxDepth;

    const bool joinsLines = section.Is(SectionType::ThreeWayMixingBox) || IsHeatRecovery(section.GetSectType());
    // When bounded, a three-way box or a heat recovery never reports less than 0; other sections
    // keep the negative value.
    return bounded && joinsLines ? std::max(depth, 0.0) : depth;
}

double GetDamperShift(const CBaseSect* holder)
{
    if (!holder)
        return 0;
    const infoSerranda& damper = holder->Damper();
    const bool hasSize = WholePart(damper.height) != 0 && WholePart(damper.width) != 0;
    // The result is zero or the fraction with its sign turned: a height of 600.4 gives -0.4.
    return damper.openingOnly && hasSize ? WholePart(damper.height) - damper.height : 0;
}

std::optional<double> GetFlangeOverhang(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    // No value and 0 are different answers. With a profile of 50 and a wall of 25 the limit is 45:
    // a flange of 45 gives no value, one of 46 gives 0.
    if (section.GetLenFlangia() <= offer.GetProf() - offer.build.wallThickness + kFlangeWithinFrame)
        return std::nullopt;
    // The opening is already widened by one flange on either side, which leaves nothing to stand out.
    return 0;
}

double GetLenCuffia(double height)
{
    return RoundDecimals(CBaseSect::GetHoodDepth(height), 0);
}

double GetIngombroCuffia(const CBaseSect& holder)
{
    // Without a damper outside the casing, the hood is made for the hole.
    const infoSerranda& damper = holder.Damper();
    // The hole's size exists only as text, so it is parsed to get the height. With an empty text
    // the damper's own height is used.
    const bool coversHole = (damper.openingOnly || damper.internal) && !damper.sizeText.isEmpty();
    return GetLenCuffia(coversHole ? infoSerranda(damper.sizeText).height : damper.height);
}

double CBaseSect::GetLenFlangia(bool vertical) const
{
    // A negative setting counts as no flange.
    return std::max(GetConfigInt(vertical ? "LENFLANGIAVERT" : "LENFLANGIA"), 0);
}
