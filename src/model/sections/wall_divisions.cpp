/*
 * Lays the profiles that divide the walls of a section's module, as the rows of a database table
 * prescribe. The rows are cached by section type, and AddDivisionRows hands those of the section's
 * type, in table order, to one RowBuilder. The builder evaluates each row's formulas for the
 * section, picks a routine by direction and side, and asks the neighbours' joins whether a profile
 * at a boundary is wanted. Partitions inside the module are appended behind its outer walls.
 */
#include "model/sections/wall_divisions.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/casing/item_at.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <algorithm>
#include <map>

namespace walls {
namespace {

constexpr int kLowestPositionCode = -10;
constexpr double kOmegaWings = 40; ///< what the two wings add to a profile's width

std::map<int, std::vector<DivisionRow>> LoadRows()
{
    std::map<int, std::vector<DivisionRow>> rows;
    for (const Row& row :
         CDBMacchine().OpenQuery("SELECT * FROM [INFO DIVISIONI PANNELLI] ORDER BY IDSEZIONE, [ORDER]")) {
        rows[row.Int("IDSEZIONE")].push_back({.side = row.Int("LATOOMEGA"),
                                              .orientation = row.Int("ORIZ"),
                                              .divisionOnly = row.Int("TIPOPROFILO") == 1,
                                              .position = row.Text("OMEGAPOS"),
                                              .condition = row.Text("COND"),
                                              .length = row.Text("LUNGHEZZA"),
                                              .y = row.Text("OMEGAPOSY"),
                                              .depth = row.Text("OMEGAPOSZ")});
    }
    return rows;
}

/// Turns the division rows of one section into profiles. Two neighbours share the profile between them, so a row at
/// either end first looks at what the neighbour has there.
class RowBuilder {
public:
    RowBuilder(CBaseSect& section, infoPannelliSezione& module)
        : m_section(section), m_offer(section.Offer()), m_module(module), m_previous(EffectivePrev(section)),
          m_start(section.Layout().start), m_length(section.m_length), m_omega(m_offer.GetOmega()),
          m_height(m_offer.GetAltOmega(section.GetPosition()))
    {
    }

    void Add(const DivisionRow& row)
    {
        if (!row.AppliesTo(m_section))
            return;
        const int position = WholePart(m_section.EvalCell(row.position));
        // Nothing follows the last section, so a profile on its far boundary, given as kAtEnd or
        // as a position equal to the length, is left out.
        if ((position == kAtEnd || position == m_section.GetLength()) && m_section.IsUltima())
            return;

        // The direction is tested before the side, so a horizontal row never makes a ring. A ring
        // that is not wanted matches no later branch and is dropped, as is a row with side 0 that
        // is not horizontal.
        if (row.IsHorizontal())
            AddHorizontal(row, position);
        else if (row.side == DivisionRow::Ring && WantsRing(position))
            m_section.AddOmegaRing(m_module, position);
        else if (row.side < 0 && row.side > DivisionRow::Ring)
            AddOnSide(row, position);
        else if (row.side > 0)
            AddOnNumberedWall(row, position);
    }

private:
    // Takes a copy, so a caller can put the same profile on a second wall, as AddOnNumberedWall
    // does. A wall index for which ItemAt finds nothing drops the profile.
    void Put(int wallIndex, infoOmega profile, const DivisionRow& row)
    {
        profile.soloDivisione = row.divisionOnly;
        profile.dimOmega = m_omega + kOmegaWings;
        if (infoPareteSezione* target = ItemAt(m_module.pareti, wallIndex))
            target->AddOmega(profile);
    }

    int WallOf(int side) const
    {
        switch (side) {
        case DivisionRow::Inspection: return wall::OfSide(m_offer.unit.latoispezione);
        case DivisionRow::Connections: return wall::OfSide(m_offer.unit.latoattacchi);
        case DivisionRow::FacingInspection: return wall::OppositeSide(m_offer.unit.latoispezione);
        case DivisionRow::FacingConnections: return wall::OppositeSide(m_offer.unit.latoattacchi);
        default: return side - 1;
        }
    }

    /// The next section leaves room for a profile at the end of this one.
    bool EndIsFree() const
    {
        // The direct neighbour must be initialised before its joins count; the join itself is
        // asked of EffectiveNext, which passes over a section of no length.
        if (!m_section.Next() || !m_section.Next()->IsInitialized())
            return false;
        CBaseSect* next = EffectiveNext(m_section);
        return SharesCasing(next) && StartJoin(*next) != ModuleJoin::Ring;
    }

    // Mirrors the profile's near edge: with start 0, length 1000 and omega 50, position 300 covers
    // 300 to 350 and becomes 650, or 600 when a profile at the start has to be cleared as well.
    double FromFarEnd(int position, bool pastStartProfile) const
    {
        return m_start + m_length - position - m_omega - (pastStartProfile ? m_omega : 0);
    }

    void AddHorizontal(const DivisionRow& row, int position)
    {
        const int target = WallOf(row.side);
        // On the end walls x runs across the unit, so the section's start in the module plays no
        // part there.
        const double x = IsOneOf(target, wall::Inlet, wall::Outlet) ? position : m_start + position;
        const double length = m_section.EvalCell(row.length);
        double y = m_section.EvalCell(row.y);
        // Keeps at least PANNMINIMO above the profile: a height of 2000, PANNMINIMO 300 and omega
        // 50 cap y at 1650.
        if (m_section.GetMonoblocco() == Monoblocco::Split)
            y = std::min(y, m_height - m_offer.build.PANNMINIMO - m_omega);
        // A formula can switch the profile off by giving no length or a negative y.
        if (length > 0 && y >= 0)
            Put(target, infoOmega::Horizontal(x, y, length), row);
    }

    bool WantsRing(int position) const
    {
        if (position == kAtEnd) {
            CBaseSect* next = m_section.Next();
            return next && next->IsInitialized() &&
                   SharesCasing(next->GetLength() > m_omega ? next : m_section.Next(2)) &&
                   m_section.GetPosition() < m_offer.GetSectionCount();
        }
        if (position == kAtStart) {
            return !(m_length <= m_omega && m_section.IsPrima()) && SharesCasing(m_previous) &&
                   EndJoin(*m_previous) != ModuleJoin::Ring && ClearsThinNeighbour(m_section);
        }
        // A position in mm asks no neighbour; only 0 in the first section is refused. The
        // remaining negative codes give no ring.
        return position > 0 || (position == 0 && !m_section.IsPrima());
    }

    // FacingConnections counts only at kAtStart and kAtEnd; both facing sides are granted at the
    // end without asking the next section.
    bool WantsSideProfile(int side, int position) const
    {
        const bool facing = IsOneOf(side, DivisionRow::FacingInspection, DivisionRow::FacingConnections);
        if (position >= 0)
            return side != DivisionRow::FacingConnections;
        if (position == kAtEnd)
            return facing || EndIsFree();
        if (position != kAtStart)
            return false;
        if (side == DivisionRow::Inspection)
            return EndsOpenOnInspectionSide(m_previous) && ClearsThinNeighbour(m_section);
        if (side == DivisionRow::Connections && m_offer.unit.latoispezione != m_offer.unit.latoattacchi)
            return true;
        return m_previous && EndJoin(*m_previous) == ModuleJoin::None;
    }

    void AddOnSide(const DivisionRow& row, int position)
    {
        if (!WantsSideProfile(row.side, position))
            return;

        infoOmega profile = infoOmega::Vertical(m_start, 0, m_height);
        if (IsOneOf(row.side, DivisionRow::Inspection, DivisionRow::FacingInspection)) {
            if (const double length = m_section.EvalCell(row.length); length > 0)
                profile.lunghezza = length;
            profile.posy = m_section.EvalCell(row.y);
        }

        const bool reversed = IsReversed(m_section);
        if (position > 0 && reversed) {
            const ModuleJoin join = StartJoin(m_section);
            profile.posx = FromFarEnd(position, row.side == DivisionRow::Connections ? join == ModuleJoin::SecondSide
                                                                                     : join != ModuleJoin::None);
        } else if (position >= 0) {
            profile.posx += position;
        } else if ((position == kAtEnd) != (reversed && row.side != DivisionRow::Inspection)) {
            // For a reversed section kAtStart lands here, at the far end, and kAtEnd stays at the
            // start; Inspection rows are not swapped. With start 200, length 1000 and omega 50 the
            // far end is 1150.
            profile.posx += m_length - m_omega;
        }

        // The catalogues rely on these two landing on the inspection side.
        const bool onInspectionSide =
            row.side == (position >= 0 ? DivisionRow::Connections : DivisionRow::FacingInspection);
        Put(WallOf(onInspectionSide ? DivisionRow::Inspection : row.side), profile, row);
    }

    // Walls before Top take the height, Top and those after it the width. With two rows the width
    // grows by the frame depth less half a profile: 50 and 30 add 35.
    double SpanOf(int wallIndex) const
    {
        if (wallIndex < wall::Top)
            return m_height;
        if (wallIndex >= wall::Count)
            return 0;
        const bool twoRows = m_offer.layout.onTop && m_offer.unit.FIANCO && m_offer.unit.PosRipresa != kNoSection;
        return m_offer.GetBaseOmega(m_section.GetPosition()) + (twoRows ? m_offer.GetProf() - m_omega / 2 : 0);
    }

    bool WantsEdgeProfile(int wallIndex, int position, double x) const
    {
        if (position < kLowestPositionCode || (wallIndex == wall::Bottom && m_section.IsOnTop()))
            return false;
        if (position == kAtEnd)
            return EndIsFree();
        if (position != kAtStart)
            return EndsOpen(m_previous);
        if (wallIndex < wall::Top && !EndsOpen(m_previous))
            return false;
        // At x 0 the module itself begins, so no start profile is wanted there, unless the section
        // before is too thin to hold one and ClearsThinNeighbour agrees.
        return m_previous && m_previous->GetLength() <= m_omega ? ClearsThinNeighbour(m_section) : x != 0;
    }

    void AddOnNumberedWall(const DivisionRow& row, int position)
    {
        const int target = row.side - 1;
        infoOmega profile = infoOmega::Vertical(m_start, 0, SpanOf(target));
        profile.posz = m_section.EvalCell(row.depth);
        if (position < 0) {
            // A mere division takes no room and lies on the boundary itself; a real profile must
            // end there, so it starts one omega earlier.
            if (position == kAtEnd)
                profile.posx += m_length - (row.divisionOnly ? 0 : m_omega);
            if (WantsEdgeProfile(target, position, profile.posx))
                Put(target, profile, row);
            return;
        }

        profile.posx += position;
        profile.posy = m_section.EvalCell(row.y);
        if (target == wall::Inlet && profile.posz > 0)
            AddOnInnerWall(row, profile);
        if (target == wall::Outlet)
            profile.posx += m_length;
        if (IsReversed(m_section))
            profile.posx = FromFarEnd(position, StartJoin(m_section) != ModuleJoin::None);
        Put(target, profile, row);
    }

    /// A partition inside the module, which is made at its first profile. Moves `profile` into its plane.
    void AddOnInnerWall(const DivisionRow& row, infoOmega& profile)
    {
        // Rows with orientation 1 went to AddHorizontal, so a level partition is one whose
        // orientation is neither 0 nor 1.
        const bool level = row.orientation != 0;
        std::vector<infoPareteSezione>& all = m_module.pareti;
        // Partitions are searched for behind the outer walls, so the module must already hold
        // wall::Count walls.
        auto inner = std::find_if(all.begin() + wall::Count, all.end(), [&](const infoPareteSezione& candidate) {
            return level ? candidate.origine.y == profile.posy : candidate.origine.z == profile.posz;
        });
        const bool isNew = inner == all.end();
        if (isNew) {
            // The number is one more than the walls present, so it counts from 1. Inserting may
            // move all walls in memory, hence the iterator is taken anew.
            inner = all.emplace(inner, int(all.size()) + 1);
            inner->origine = {profile.posx, profile.posy, profile.posz};
            inner->dim1 = level ? profile.posx : m_module.larghezza;
            inner->dim2 = level ? m_module.larghezza : m_module.altezza - 2 * m_offer.GetProf();
        }
        if (level)
            profile.posy = 0;
        else
            profile.posx = isNew ? profile.posz : 0;
        Put(int(inner - all.begin()), profile, row);
    }

    CBaseSect& m_section;
    COffer& m_offer;
    infoPannelliSezione& m_module;
    CBaseSect* m_previous;
    double m_start;
    double m_length;
    double m_omega;
    double m_height;
};

} // namespace

const std::vector<DivisionRow>& DivisionRows(SectionType type)
{
    static Cached<std::map<int, std::vector<DivisionRow>>> rows(LoadRows);
    // For a type without rows the lookup adds an empty list, so callers can loop over the result
    // without a test.
    return rows.Get()[Code(type)];
}

void AddDivisionRows(CBaseSect& section, infoPannelliSezione& module)
{
    RowBuilder builder(section, module);
    for (const DivisionRow& row : DivisionRows(section.GetSectType()))
        builder.Add(row);
}

bool IsReversed(const CBaseSect& section)
{
    return section.Layout().mirrored && section.m_reversedFlow && !section.Offer().unit.Verticale;
}

CBaseSect* EffectivePrev(const CBaseSect& section)
{
    CBaseSect* previous = section.Prev();
    return previous && previous->GetLength() == 0 ? section.Prev(2) : previous;
}

CBaseSect* EffectiveNext(const CBaseSect& section)
{
    CBaseSect* next = section.Next();
    return next && next->GetLength() == 0 ? section.Next(2) : next;
}

bool ClearsThinNeighbour(const CBaseSect& section)
{
    // With omega 50, a section of 40 before this one fails the first test; then the one before
    // that must share the casing and end in a profile.
    CBaseSect* previous = EffectivePrev(section);
    if (previous && previous->GetLength() > section.Offer().GetOmega())
        return true;
    CBaseSect* before = section.Prev(2);
    return SharesCasing(before) && EndJoin(*before) != ModuleJoin::None;
}

} // namespace walls
