// Which of the developed panels give way to the dampers of a mixing box.

#include "sections/other/mixing/mixing_box.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/casing/wall_holes.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

using casing::Hole;

namespace {

// Bits of infoSerranda::CONLAMIERA
constexpr int kSheetAboveAndBelow = 1;
// The two bits are tested separately, so a value of 3 replaces both the height and the width of
// the hole.
constexpr int kSheetAtSides = 2;

bool IsEndWall(int wallIndex)
{
    return IsOneOf(wallIndex, wall::Inlet, wall::Outlet);
}

bool IsSideWall(int wallIndex)
{
    return IsOneOf(wallIndex, wall::SideB, wall::SideD);
}

/// A strip beside the damper that is too narrow for a panel becomes part of the hole.
Hole SizeOfHole(const CCamereMiscela& box, const infoSerranda& damper, int wallIndex)
{
    const COffer& offer = box.Offer();
    const double smallest = offer.build.PANNMINIMO;
    const double faceWidth = offer.GetBaseOmega(kWholeUnit);
    const double faceHeight = offer.GetAltOmega(kWholeUnit);
    Hole hole{.width = std::trunc(damper.width),
              .height = std::trunc(damper.height),
              .widthAlongX = IsEndWall(wallIndex) || (IsSideWall(wallIndex) && damper.rotated),
              .corner = {}};

    // On a face 1000 wide with a DIFFPANNELLOMINIMO of 80, a damper of 850 leaves 75 on each side,
    // so the hole takes the full 1000. An unturned damper in a side wall is not widened here;
    // PANNMINIMO goes along as the tolerance.
    const double spare = faceWidth - hole.width;
    if (IsSideWall(wallIndex)) {
        if (damper.rotated && faceHeight - hole.height < smallest)
            hole.height = faceHeight;
        hole.widthTolerance = damper.rotated ? 0 : smallest;
    } else if (spare < smallest || spare / 2 < GetConfigValue("DIFFPANNELLOMINIMO")) {
        hole.width = faceWidth;
    } else if (IsEndWall(wallIndex)) {
        hole.widthTolerance = smallest;
    }

    // Done after the widening, so that both halves and the omega between them fill the widened
    // hole: 1050 with an omega of 50 gives two of 500.
    if (damper.split)
        hole.width = hole.width / 2 - offer.GetOmega() / 2;
    // The sheet's sizes come last and replace what was worked out above, halving included. The
    // first entry of dimY or dimX must exist when its bit is set.
    if (IsEndWall(wallIndex) && (damper.CONLAMIERA & kSheetAboveAndBelow))
        hole.height = damper.dimY.front();
    if (IsEndWall(wallIndex) && (damper.CONLAMIERA & kSheetAtSides))
        hole.width = damper.dimX.front();
    return hole;
}

/// Where the box, or its part in this module, starts.
double StartIn(CCamereMiscela& box, const infoPannelliSezione& module)
{
    // In the upper row of a vertical unit the box lies at the far end of the module: a module of
    // 3000 and a box of 1000 give 2000.
    if (box.IsInTwoRows() && box.Offer().unit.Verticale && module.superiore)
        return module.lunghezza - box.GetLength();
    return module.tipoModulo > 0 ? 0 : box.Layout().start;
}

// Cuts the holder's damper out of the wall named by its m_openingWall; a negative wall or an empty
// damper leaves the panels alone. It also writes the hole's size into the damper's panelText,
// height first.
void MarkDamperPanels(CCamereMiscela& box, infoPannelliSezione& module, CCamereMiscela& holder)
{
    infoSerranda& damper = holder.Damper();
    const int wallIndex = holder.m_openingWall;
    if (wallIndex < 0 || damper.Area() <= 0)
        return;
    Hole hole = SizeOfHole(box, damper, wallIndex);
    damper.panelText = Format("%.0fx%.0f", hole.height, hole.width);

    const double start = StartIn(box, module);
    // Outside the end walls the hole is confined to the box's own stretch, and the corners below
    // are shifted by its start, since the damper's offsets count from the box.
    if (!IsEndWall(wallIndex))
        hole.within = {start, start + box.GetLength()};
    // The shorter list sets the number of openings, so neither is read past its end.
    for (size_t i = 0; i < std::min(damper.posX.size(), damper.posY.size()); ++i) {
        // Only in the roof and the floor does the first offset run in the direction of y.
        const bool upright = IsEndWall(wallIndex) || IsSideWall(wallIndex);
        hole.corner = upright ? QPointF(damper.posX[i], damper.posY[i]) : QPointF(damper.posY.front(), damper.posX[i]);
        hole.corner.rx() += hole.within.from;
        MakeHole(module.pareti[wallIndex], hole);
        if (damper.split) {
            (hole.widthAlongX ? hole.corner.rx() : hole.corner.ry()) += hole.width + box.Offer().GetOmega();
            // The width is already that of one half, so a step of the width plus one omega lands
            // on the second: 500 + 50 puts it 550 further on.
            MakeHole(module.pareti[wallIndex], hole);
        }
    }
}

/// The opening between the two modules of a three-way box.
void MarkFirstSubDamperPanels(CCamereMiscela& box, infoPannelliSezione& module)
{
    const COffer& offer = box.Offer();
    const double faceWidth = offer.GetBaseOmega(kWholeUnit);
    // A face wider than the longest panel gets two openings with an omega between them: 2050 with
    // an omega of 50 gives two of 1000, the second at y = 1050.
    const bool halved = faceWidth > offer.build.maxPanelLength;
    const double start = StartIn(box, module);
    Hole hole{.width = halved ? (faceWidth - offer.GetOmega()) / 2 : faceWidth,
              .height = box.MiddleOpeningLength(),
              .corner = {start, 0},
              .within = {start, start + box.GetLength()}};

    // Each module is handled in its own call, so the same opening is cut once in the lower roof
    // and once in the upper floor.
    infoPareteSezione& target = module.pareti[module.superiore ? wall::Bottom : wall::Top];
    MakeHole(target, hole);
    if (halved) {
        hole.corner.setY(hole.width + offer.GetOmega());
        MakeHole(target, hole);
    }
}

} // namespace

void CCamereMiscela::SetDoorPanels(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    const COffer& offer = Offer();
    if (IsInTwoRows()) {
        // The upper module carries the box's own damper and the lower one the third; the second
        // belongs to the opening between them.
        MarkDamperPanels(*this, module, module.superiore ? *this : *m_pCamera3);
        const bool joined = offer.build.TIPODIVISIONE3SERR != 0 && !offer.unit.FIANCO &&
                            !m_pCamera2->Has({acc::Recirculation, val::NoRecirculation});
        if (joined)
            MarkFirstSubDamperPanels(*this, module);
    } else if (m_pCamera3) {
        const bool cut = !offer.IsStacked() && IsCutAcross();
        if (offer.unit.Verticale || (module.tipoModulo == 0 && !offer.layout.fanSplit))
            MarkDamperPanels(*this, module, *this);
        // A box that is not cut has both dampers marked in one module. Once cut, the third goes
        // only to part 1, as the box's own goes to part 0 in a horizontal unit.
        if (!cut || module.tipoModulo == 1)
            MarkDamperPanels(*this, module, *m_pCamera3);
    } else {
        for (CCamereMiscela* holder : Dampers())
            MarkDamperPanels(*this, module, *holder);
    }
    MarkDoor(module);
}

/// A box that is shipped in parts has its door in the second.
void CCamereMiscela::MarkDoor(infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    const bool cut = m_pCamera3 && !offer.IsStacked() && IsCutAcross();
    const bool divided = IsInTwoRows() && offer.build.TIPODIVISIONE3SERR != 0;
    if (!cut && !divided)
        return CBaseSect::SetDoorPanels(module);
    // A cut box has its door in part 1. One divided into rows has it in the upper module if the
    // unit has a row on top, otherwise in the lower.
    if (cut ? module.tipoModulo != 1 : module.superiore != offer.layout.onTop)
        return;
    // The base class is to see an ordinary module, with the start moved back to match the second
    // part: a wall length of 640 and a profile of 40 give -680. Both values are restored on
    // leaving, so later steps find the module and the layout unchanged.
    const QScopedValueRollback asOrdinaryModule(module.tipoModulo, 0);
    const QScopedValueRollback start(Layout().start, cut ? -GetWallLength() - offer.GetProf() : 0);
    CBaseSect::SetDoorPanels(module);
}
