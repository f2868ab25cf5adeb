// What a section adds to the walls of its transport module, and how it meets its neighbours.

#include "model/sections/base_sect.h"

#include "model/casing/module.h"
#include "model/casing/roof_sheets.h"
#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/sections/section_layout.h"
#include "model/sections/wall_divisions.h"

using namespace walls;

namespace {

// Exempts a section from the rule in BuildWalls that takes a module with a positive `tipoModulo`
// out of use. `splitIndex` counts from zero and positions from one, so an index of 3 means the
// section at position 4.
bool CanBeShippedInParts(const CBaseSect& section)
{
    const UnitLayout& layout = section.Offer().layout;
    const bool turnsTheAir = section.Is(SectionType::EmptySection) && layout.plenumSplit && !layout.fanSplit &&
                             layout.splitIndex == section.GetPosition() - 1;
    return turnsTheAir || section.Is(SectionType::ThreeWayMixingBox);
}

bool HasNeighbourAt(CBaseSect& section, SectionEnd end)
{
    if (end == SectionEnd::Start)
        return section.GetPosition() != 1 || section.Prev();
    CBaseSect* next = EffectiveNext(section);
    return SharesCasing(next) && next->IsInitialized();
}

// Tells whether a division row forms the start of the section. A measured position counts only
// when it is 0; kAtStart depends on the previous section, which must share the casing and leave
// its end for this one to close.
bool StandsAtStart(CBaseSect& section, const DivisionRow& row, double position)
{
    if (position != kAtStart)
        return position == 0;
    CBaseSect* previous = EffectivePrev(section);
    if (!SharesCasing(section.Prev()) || !SharesCasing(previous))
        return false;
    if (row.side == DivisionRow::Ring && EndJoin(*previous) != ModuleJoin::Ring)
        return true;
    return EndsOpen(previous) && ClearsThinNeighbour(section);
}

bool StandsAtEnd(CBaseSect& section, double position)
{
    if (position == kAtEnd)
        return !section.IsUltima();
    // A profile within one omega of the end counts as the end: with a length of 1000 and an omega
    // of 50, positions from 950 on do. Negative values are markers and not distances, so they are
    // excluded.
    return position >= 0 && position >= section.GetLength() - section.Offer().GetOmega();
}

bool DoorFrameEndsSection(CBaseSect& section)
{
    const SectionDoor& door = section.Door();
    if (!section.HasInspectionDoor() || (door.startPosition == -1 && door.endPosition == -1))
        return false;
    const auto* fan = dynamic_cast<const FanRole*>(&section);
    if (fan && fan->LayoutCode() != FanRole::kPlugFan && fan->IsInverted() != section.IsOnTop() &&
        door.startPosition == 0)
        return false;
    // The frame closes the section when less than one omega, or exactly one, remains behind the
    // door. A door ending at 960 with an omega of 50 reaches an effective length of 1000.
    return door.endPosition + section.Offer().GetOmega() >= section.GetEffectiveLength();
}

} // namespace

// For sections that cannot be divided: any positive `tipoModulo` takes the module out of use. The
// qualified call runs the base version even where a derived class overrides BuildWalls.
void CBaseSect::BuildWallsInOnePart(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    if (module.tipoModulo > 0)
        module.inUso = false;
    else
        CBaseSect::BuildWalls(module);
}

void CBaseSect::BuildWalls(infoPannelliSezione& module)
{
    // Recorded before any early return, because AddOmegaRing measures its profiles from this
    // start.
    Layout().start = module.lunghezza;
    if (module.tipoModulo > 0 && !CanBeShippedInParts(*this)) {
        module.inUso = false;
        return;
    }
    if (!IsInitialized() || m_length <= 0)
        return;

    const bool hasDoor = HasInspectionDoor();
    if (hasDoor && Door().automatic)
        Door().narrow = false;
    HasPressureDoor();
    AddDivisionRows(*this, module);
    if (hasDoor)
        AddDoorFrame(*this, module);
}

// Adds one profile to each lengthwise wall. The position is a distance from the start of the
// section, or kAtStart or kAtEnd, which both need a neighbour that shares the casing.
void CBaseSect::AddOmegaRing(infoPannelliSezione& module, int position)
{
    const int omega = m_offer.GetOmega();
    if (position < 0) {
        CBaseSect* neighbour = position == kAtEnd ? Next() : Prev();
        if (!SharesCasing(neighbour) || (neighbour->GetLength() == 0 && !Is(SectionType::Fan) && position != kAtStart))
            return;
    }
    if (m_length <= omega && !SharesCasing(Next()))
        return;

    // In a section starting at 2000 with a length of 1000 and an omega of 50, kAtEnd gives 2950,
    // so the profile ends flush with the section. kAtStart is negative and is raised to 0, giving
    // 2000.
    const double x = Layout().start + (position == kAtEnd ? m_length - omega : std::max(position, 0));
    const bool besideReturn = m_offer.unit.FIANCO && m_offer.unit.PosRipresa == m_position - 1;
    double width = m_offer.GetBaseOmega(kWholeUnit);
    if (!m_offer.layout.onTop && !besideReturn)
        width = std::max(width, module.larghezza);

    for (const wall::Index index : wall::Lengthwise) {
        const double length = index >= wall::Top ? width : m_offer.GetAltOmega(m_position);
        module.pareti[index].AddOmega(infoOmega::Vertical(x, 0, length));
    }
}

void CBaseSect::AddRoofWall(infoPannelliSezione& module)
{
    casing::AppendRoofWall(m_offer, module);
}

// Finds how the section closes a module at one end. The first division row that applies and stands
// at that end decides, so the order of the rows matters; a door frame is considered at the far end
// when no row does.
ModuleJoin CBaseSect::GetModuleJoin(SectionEnd end)
{
    if (!HasNeighbourAt(*this, end))
        return ModuleJoin::None;

    for (const DivisionRow& row : DivisionRows(m_type)) {
        if (row.IsHorizontal() || row.side > wall::Top + 1 || !row.AppliesTo(*this))
            continue;
        const double position = EvalCell(row.position);
        if (!(end == SectionEnd::Start ? StandsAtStart(*this, row, position) : StandsAtEnd(*this, position)))
            continue;
        if (row.side == DivisionRow::Ring)
            return ModuleJoin::Ring;
        const bool sidesDiffer = m_offer.unit.latoispezione != m_offer.unit.latoattacchi;
        return row.side == DivisionRow::Connections && sidesDiffer ? ModuleJoin::SecondSide : ModuleJoin::Profile;
    }
    return end == SectionEnd::End && DoorFrameEndsSection(*this) ? ModuleJoin::Profile : ModuleJoin::None;
}

bool CBaseSect::CanEndModule(double moduleLength, int sectionCount)
{
    CBaseSect* next = Next();
    // A plenum without length takes up no room, so the section behind it is the one that decides.
    if (next && next->Is(SectionType::Plenum) && next->GetLength() == 0)
        next = Next(2);
    if (!next)
        return false;
    // These neighbours allow the cut whatever the module length or the number of sections.
    if (next->Is(SectionType::PlateExchanger) || (next->Is(SectionType::ThreeWayMixingBox) && m_offer.unit.Verticale))
        return true;

    if (moduleLength > m_offer.build.minModuleLength) {
        // A fan may start the next module once this one is long enough, but a fan on the return
        // line needs two sections before it instead of one.
        if (next->Is(SectionType::Fan) && sectionCount >= (next->m_returnLine ? 2 : 1))
            return true;
        if (next->Is(SectionType::Silencer) && m_length > 0 && sectionCount >= 3)
            return true;
    }
    return m_length >= m_offer.build.minModuleLength && SharesCasing(next);
}
