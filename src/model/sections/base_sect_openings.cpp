// The openings of a section: which panel is its door, and where its dampers lie.

#include "model/sections/base_sect.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"

#include <cmath>
#include <numbers>

namespace {

// Chooses the panels that serve as a section's doors, sets their hardware and places dampers in
// their openings. SetDoorPanels turns the section's door zone into positions along the casing,
// lets FindDoorPanel pick a panel on each wall that needs one, and writes the door's data into
// that panel. PlaceDamper works on its own, filling the position lists of the damper it is given.
constexpr double kTwoHandlesAbove = 700; // door heights, mm
constexpr double kThreeHandlesAbove = 1500;

int HandleCount(double doorHeight)
{
    // Each comparison adds 0 or 1, and a limit itself still belongs to the lower count: 700 gives
    // one handle, 701 and 1500 give two, 1600 gives three.
    return 1 + (doorHeight > kTwoHandlesAbove) + (doorHeight > kThreeHandlesAbove);
}

/// The panel within the zone that comes nearest to the door's size, and among equals to its place.
svilPann* FindDoorPanel(infoPareteSezione& wall, Stretch zone, const SectionDoor& door, double doorStart)
{
    svilPann* best = nullptr;
    std::pair<double, double> leastMisfit;
    for (svilPann& panel : wall.pannelli) {
        // The centre decides whether a panel lies in the zone, so one that only reaches into it
        // with an edge is left out.
        const double centre = panel.posx + panel.lucex / 2;
        // Panels already marked as a door are skipped, so that two searches do not settle on the
        // same one.
        if (panel.bEmpty || panel.bDoor != door_kind::None || centre < zone.from || centre > zone.to)
            continue;
        // A door whose frame was never laid takes the largest panel.
        const double size = door.width > 0 ? std::abs(panel.lucex - door.width) + std::abs(panel.lucey - door.height)
                                           : -panel.lucex * panel.lucey;
        // Pairs compare by their first value and by the second only on a tie. Of two panels that
        // fit equally well at 100 and 700, a door meant to start at 650 takes the one at 700.
        const std::pair misfit{size, std::abs(panel.posx - doorStart)};
        // Until a panel is found, leastMisfit is zero and must not be compared with. On a full tie
        // the earlier panel stays.
        if (!best || misfit < leastMisfit) {
            best = &panel;
            leastMisfit = misfit;
        }
    }
    return best;
}

} // namespace

bool CBaseSect::NeedsInspection()
{
    // For this mixing box the damper decides: it needs the door unless the damper is on top.
    if (Is(SectionType::OneWayMixingBox))
        return GetValAccessorio(acc::DamperPosition) != val::DamperOnTop;
    return !IsMixingBox(m_type) && !IsPlenum(m_type) && !IsHeatRecovery(m_type) &&
           !IsOneOf(m_type, SectionType::Silencer, SectionType::Fan, SectionType::Junction, SectionType::Inspection);
}

int CBaseSect::GetDoorSide(int inspectionWall) const
{
    const bool farSide = GetValAccessorio(acc::BagWithdrawal) == val::BagFarDoor ||
                         GetValAccessorio(acc::CellAndBagWithdrawal) == val::CellAndBagFarDoor ||
                         GetValAccessorio(acc::CarbonWithdrawal) == val::CarbonFarDoor;
    // One of the three withdrawals set to the far door is enough. The result is then the side
    // opposite the unit's inspection side, whatever wall was passed in.
    return farSide ? wall::OppositeSide(m_offer.unit.latoispezione) : inspectionWall;
}

// Relative to the start of the section. An empty result would make SetDoorPanels leave the module
// without a door.
std::optional<Stretch> CBaseSect::GetDoorZone(const infoPannelliSezione&)
{
    return Stretch{0, static_cast<double>(GetLength())};
}

void CBaseSect::SetDoorPanels(infoPannelliSezione& module)
{
    const bool hinged = HasInspectionDoor();
    if (module.tipoModulo > 0 || (!hinged && !HasAccessPanel()))
        return;
    std::optional<Stretch> zone = GetDoorZone(module);
    if (!zone)
        return;
    // The section before may reach back over this one's start.
    if (CBaseSect* before = Prev())
        zone->from -= before->GetOverlapLength();

    const int doorWall = GetDoorSide(wall::OfSide(m_offer.unit.latoispezione));
    const double start = Layout().start;
    const SectionDoor& door = Door();
    // The wall that is not the door's own gets a panel only when the section has a second door.
    // Both walls use the same zone and door size.
    for (const int side : {wall::SideB, wall::SideD}) {
        if (side != doorWall && !HasSecondDoor())
            continue;
        // Panels are placed along the casing, so the section's start is added: a zone of 0 to 600
        // in a section at 1200 becomes 1200 to 1800.
        svilPann* panel = FindDoorPanel(module.pareti[side], {start + zone->from, start + zone->to}, door,
                                        start + door.startPosition);
        // A wall without a fitting panel is left as it is, and the other wall is still tried.
        if (!panel)
            continue;
        // Only a hinged door that is neither narrow nor removable counts as a door; the rest
        // become removable panels.
        panel->bDoor = hinged && !door.narrow && !door.removable ? door_kind::Door : door_kind::Removable;
        panel->doorType = HasPressureDoor();
        // Counted from the height of the panel found, which can differ from the height the door
        // asked for.
        panel->nManiglie = HandleCount(panel->lucey);
        panel->oblo = HasDoorAccessory();
        panel->micro = GetValAccessorio(acc::InspectionMicroswitch) == val::InspectionMicroswitch;
        panel->inc = door.inc;
        // Called last, so that it finds the panel with all the fields above already set.
        OnDoorPanel(*panel, side);
    }
}

void CBaseSect::SetDoorHardware()
{
    SectionDoor& door = Door();
    door.hingeCode = QStringLiteral("CERNIERA");
    // The wall thickness becomes part of the code: 50 gives "MAN50", or "MANPRESS50" for a
    // pressure door.
    door.handleCode = Format(HasPressureDoor() ? "MANPRESS%d" : "MAN%d", m_offer.build.wallThickness);
    // Handles are counted on the door panel; the section is charged for none.
    door.hingeCount = door.handleCount = 0;
}

void CBaseSect::PlaceDamper(infoSerranda& damper, int index, double offset)
{
    // A fixed place along the opening keeps the whole damper as it is, its position across
    // included.
    if (damper.vertical == DamperAlong::Fixed)
        return;
    const auto at = static_cast<size_t>(index);
    // Makes room for this index in all four lists before they are read. New entries repeat the
    // last value, so {500} becomes {500, 500} for index 1; an empty list is filled with 0.
    for (std::vector<double>* list : {&damper.posX, &damper.posY, &damper.dimX, &damper.dimY}) {
        if (list->size() <= at)
            list->resize(at + 1, list->empty() ? 0 : list->back());
    }

    // Never below 0, so a damper wider than its opening starts at the offset. An opening of 1000
    // with a damper of 705 leaves 295: at offset 20 the damper lies at 167 centred, 20 near and
    // 315 far.
    const double freeAcross = std::max(damper.dimX[at] - damper.width, 0.0);
    switch (damper.horizontal) {
    case DamperAcross::Centred: damper.posX[at] = offset + std::floor(freeAcross / 2); break;
    case DamperAcross::Near: damper.posX[at] = offset; break;
    case DamperAcross::Far: damper.posX[at] = offset + freeAcross; break;
    case DamperAcross::Fixed: break;
    }

    // Works as above, but the offset applies only across, and positions here count from 0.
    const double freeAlong = std::max(damper.dimY[at] - damper.height, 0.0);
    switch (damper.vertical) {
    case DamperAlong::Centred: damper.posY[at] = std::floor(freeAlong / 2); break;
    case DamperAlong::Near: damper.posY[at] = 0; break;
    case DamperAlong::Far: damper.posY[at] = freeAlong; break;
    case DamperAlong::Fixed: break;
    }
}

double CBaseSect::GetFrontOffset()
{
    constexpr double kFromOuterFace = 55;
    return kFromOuterFace - m_offer.GetDimProfilo();
}

int CBaseSect::GetActuatorSide()
{
    const bool onSideWall = GetValAccessorio(acc::DamperPosition) == val::DamperOnSide ||
                            GetValAccessorio(acc::SecondDamperPosition) == val::SecondDamperOnSide;
    // A damper on a side wall, be it the first or the second, gives -1 in place of a side.
    return onSideWall ? -1 : m_offer.unit.latoispezione;
}

int CBaseSect::GetDamperMaterial() const
{
    return m_offer.unit.MATSERRANDE;
}

double CBaseSect::GetHoodDepth(double height)
{
    // In radians, as std::tan expects.
    constexpr double kSlope = 65 * std::numbers::pi / 180;
    constexpr double kPlay = 2;
    constexpr double kLip = 28;
    // A height of 302 gives 300 / tan(65°), about 139.9, rounded to 140, plus the lip: 168.
    // Without a height there is no lip either.
    return height > 0 ? RoundDecimals((height - kPlay) / std::tan(kSlope), 0) + kLip : 0;
}
