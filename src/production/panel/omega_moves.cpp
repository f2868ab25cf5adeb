/*
 * Moves, adds, removes and centres the profiles on a module's walls and carries along what touches
 * them: neighbouring profiles, doors and base-frame reinforcements. EditProfile changes the
 * offer's lists in place and then fills the model's rows from them; the adding, deleting and
 * centring methods change the rows and let SortAndRefresh write them to the offer. A move spreads
 * over its own wall through MoveOnFace and around the module through Propagate. Neighbours are
 * found by exact equality with the old position, so a moving profile's own coordinates have to
 * change last.
 */
#include "production/panel/omega_moves.h"

#include "model/casing/base_frame.h"
#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/casing/stored_casing.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/panel/panel_model.h"
#include "production/panel/production_changes.h"

#include <array>

namespace panel {
namespace {

/// The sizes of a module against which the ends of its profiles are compared, mm.
struct ModuleSpan {
    double width = 0;  ///< W: across the unit, between the frame profiles
    double length = 0; ///< L
    double height = 0; ///< Hm
};

using Condition = bool (*)(const infoOmega& p, const infoOmega& u, const ModuleSpan& span);

/// A profile `p` on face `from` is continued by a profile `u` of face `to`, which takes `sign` times its move.
/// A horizontal `p` passes on its move in y, a vertical one its move in x; `u` moves in y when it is horizontal,
/// in x when it is vertical. All comparisons are exact: the profiles were placed by the same arithmetic.
struct AdjacentRule {
    int from;
    int to;
    bool pHorizontal;
    bool uHorizontal;
    // Tested with both profiles still at their old places; once either has moved, the exact
    // comparison no longer holds.
    Condition condition;
    // -1 where the two walls measure the shared direction from opposite ends. With W = 1000 an
    // inlet profile at x = 300 meets the roof's at y = 700; moved by +50 to 350, it needs the
    // roof's at 650, a move of -50.
    int sign;
};

// The far end of a profile. The length is added to whichever coordinate is asked for, so `alongX`
// has to match the way the profile lies.
double End(const infoOmega& profile, bool alongX)
{
    return (alongX ? profile.posx : profile.posy) + profile.lunghezza;
}

// clang-format off
constexpr std::array kAdjacentRules{
    // A horizontal profile.
    AdjacentRule{wall::SideB, wall::Inlet, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return p.posx == 0 && u.posy == p.posy && End(u, true) == s.width; }, 1},
    AdjacentRule{wall::SideB, wall::Outlet, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(p, true) == s.length && u.posy == p.posy && u.posx == 0; }, 1},
    AdjacentRule{wall::SideD, wall::Inlet, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan&) { return p.posx == 0 && u.posy == p.posy && u.posx == 0; }, 1},
    AdjacentRule{wall::SideD, wall::Outlet, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(p, true) == s.length && u.posy == p.posy && End(u, true) == s.width; }, 1},
    AdjacentRule{wall::Inlet, wall::SideB, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(p, true) == s.width && u.posy == p.posy && u.posx == 0; }, 1},
    AdjacentRule{wall::Inlet, wall::SideD, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan&) { return p.posx == 0 && u.posy == p.posy && u.posx == 0; }, 1},
    AdjacentRule{wall::Outlet, wall::SideB, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return p.posx == 0 && u.posy == p.posy && End(u, true) == s.length; }, 1},
    AdjacentRule{wall::Outlet, wall::SideD, true, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(p, true) == s.width && u.posy == p.posy && End(u, true) == s.length; }, 1},
    AdjacentRule{wall::Top, wall::Inlet, true, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return p.posx == 0 && p.posy == s.width - u.posx && End(u, false) == s.height; }, -1},
    AdjacentRule{wall::Top, wall::Outlet, true, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(p, true) == s.length && p.posy == u.posx && End(u, false) == s.height; }, 1},
    // The floor's profile at y meets the inlet's at the same x, which moves the same way.
    AdjacentRule{wall::Bottom, wall::Inlet, true, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan&) { return p.posx == 0 && p.posy == u.posx && u.posy == 0; }, 1},
    AdjacentRule{wall::Bottom, wall::Outlet, true, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(p, true) == s.length && p.posy == u.posx && u.posy == 0; }, 1},
    // A vertical profile.
    AdjacentRule{wall::SideB, wall::Top, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return u.posx == p.posx && End(p, false) == s.height && u.posy == 0; }, 1},
    AdjacentRule{wall::SideB, wall::Bottom, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan&) { return u.posx == p.posx && p.posy == 0 && u.posy == 0; }, 1},
    AdjacentRule{wall::SideD, wall::Top, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return u.posx == p.posx && End(p, false) == s.height && End(u, false) == s.width; }, 1},
    AdjacentRule{wall::SideD, wall::Bottom, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return u.posx == p.posx && p.posy == 0 && End(u, false) == s.width; }, 1},
    AdjacentRule{wall::Top, wall::SideB, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return u.posx == p.posx && p.posy == 0 && End(u, false) == s.height; }, 1},
    AdjacentRule{wall::Top, wall::SideD, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return u.posx == p.posx && End(p, false) == s.width && End(u, false) == s.height; }, 1},
    AdjacentRule{wall::Bottom, wall::SideB, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan&) { return u.posx == p.posx && p.posy == 0 && u.posy == 0; }, 1},
    AdjacentRule{wall::Bottom, wall::SideD, false, false, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return u.posx == p.posx && End(p, false) == s.width && u.posy == 0; }, 1},
    // The inlet's profile at x meets the roof's at y = W - x, which moves the other way.
    AdjacentRule{wall::Inlet, wall::Top, false, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return u.posx == 0 && u.posy == s.width - p.posx && End(p, false) == s.height; }, -1},
    AdjacentRule{wall::Inlet, wall::Bottom, false, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan&) { return u.posx == 0 && u.posy == p.posx && p.posy == 0; }, 1},
    AdjacentRule{wall::Outlet, wall::Top, false, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(u, true) == s.length && u.posy == p.posx && End(p, false) == s.height; }, 1},
    AdjacentRule{wall::Outlet, wall::Bottom, false, true, [](const infoOmega& p, const infoOmega& u, const ModuleSpan& s) { return End(u, true) == s.length && u.posy == p.posx && p.posy == 0; }, 1},
};
// clang-format on

ModuleSpan SpanOf(const COffer& offer, const infoPannelliSezione& module)
{
    const double profile = module.ProfileSize(offer.GetProf());
    // The profile size comes off at both ends: a height of 1100 with a profile of 50 leaves 1000.
    double height = module.altezza - 2 * profile;
    // When nothing is left between the profiles, the height comes from the offer instead, for the
    // return side if the module is marked conRipresa or its first section is on top.
    if (height == 0) {
        const bool upper = module.conRipresa || (!module.sezioni.empty() && module.sezioni.front()->IsOnTop());
        height = offer.GetAltOmega(upper ? kReturnSide : kWholeUnit);
    }
    return {.width = static_cast<double>(offer.GetBaseOmega(kWholeUnit)), .length = module.lunghezza, .height = height};
}

} // namespace

// The module's own division width wins when it is positive; otherwise the offer's omega size
// holds. The module index is not checked here, so callers check it first.
double OmegaMover::OmegaSize(int module) const
{
    const double own = m_offer.Casing().m_moduli[module].larghezzaDivisione;
    return own > 0 ? own : m_offer.GetOmega();
}

bool OmegaMover::EditProfile(int module, int face, int index, double x, double y, double length, bool divisionOnly,
                             bool* changed)
{
    std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    if (module < 0 || module >= static_cast<int>(modules.size()) || face < 0 || face >= wall::Count)
        return false;
    CSortingArray& list = modules[module].pareti[face];
    if (index < 0 || index >= static_cast<int>(list.size()))
        return false;
    infoOmega& profile = list[index];
    // AdjustDoorPanels reads from this copy the indexes of the panels on either side of the
    // profile.
    const infoOmega before = profile;
    // MoveBaseFrame raises this during the edit; it starts lowered so that an earlier edit does
    // not cause the base-frame list to be built again.
    m_baseFrameMoved = false;

    const double dx = x - profile.posx;
    const double dy = y - profile.posy;
    bool rowChanged = dx != 0 || dy != 0 || divisionOnly != profile.soloDivisione;
    // A change of length spreads to the neighbours only when the place stays the same. If both
    // change, the neighbours follow the move and the new length is just stored below.
    if (dx == 0 && dy == 0) {
        const double dl = length - profile.lunghezza;
        if (m_model.moveAdjacent && dl != 0) {
            // The length edit is a move of the profile at the far end, which stretches this one.
            MoveOnFace(profile, module, face, profile.orizzontale ? dl : 0, profile.orizzontale ? 0 : dl, true);
            rowChanged = true;
        }
    } else if (m_model.moveAdjacent) {
        // Both calls need the profile at its old place, which is why its coordinates are written
        // only further down.
        MoveOnAdjacentFaces(profile, module, face, dx, dy);
        MoveOnFace(profile, module, face, dx, dy, false);
    }
    // Only a real floor profile that starts at the wall's edge has a reinforcement to take along.
    // The search uses the old posx, so it too comes before the new place is written.
    if (!profile.orizzontale && !profile.soloDivisione && face == wall::Bottom && profile.posy == 0)
        MoveBaseFrame(module, profile, dx);

    // Absolute values, not increments: they also replace whatever a length edit did to this
    // profile through MoveOnFace, which may have stretched it already or, with no profile at its
    // far end, shifted it.
    profile.posx = x;
    profile.posy = y;
    profile.lunghezza = length;
    profile.soloDivisione = divisionOnly;
    if (m_baseFrameMoved)
        casing::CreaListaBasamenti(m_offer);
    if (changed)
        *changed = rowChanged;
    // The rows must take over the edited lists before SortAndRefresh, which writes the rows back
    // to the offer; without this the old rows would undo the edit.
    m_model.FillOmegas(m_offer);
    m_model.omegasChanged = true;
    m_model.unsaved = true;
    if (m_model.autoRecalculation && rowChanged) {
        // Doors are adjusted before the panels are developed again, while the profile's panel
        // indexes still refer to the present panel list.
        const bool doorsChanged = dx != 0 && AdjustDoorPanels(before, module, face, dx);
        SortAndRefresh(module, face);
        // A door that moved takes its hardware along in the drawing.
        if (doorsChanged)
            casing::CreaOggettiCadModuli(m_offer);
    } else
        m_model.FillOmegas(m_offer);
    return true;
}

void OmegaMover::SortAndRefresh(int module, int face)
{
    // With automatic recalculation RecomputePanels lowers this again; without it the flag stays up
    // to show that the panels are behind the profiles.
    m_model.omegasChanged = true;
    m_model.unsaved = true;
    if (m_model.autoRecalculation) {
        // Only the edited module is developed again; without the moves around it, only the edited face.
        const CasingSelection scope(m_offer, module + 1, m_model.moveAdjacent ? kNoneSelected : face);
        m_model.RecomputePanels(m_offer, true);
    } else {
        // Without recalculation the profiles reach the offer and the edited wall is sorted, but
        // its panels stay as they were last developed.
        m_model.ApplyOmegas(m_offer);
        m_offer.Casing().m_moduli[module].pareti[face].Sort();
    }
    // A row's index is the profile's position in its wall's list, which sorting can change, so the
    // rows are read back.
    m_model.FillOmegas(m_offer);
}

bool OmegaMover::AddThroughPanel(int module, int face, int panel, bool horizontal, bool divisionOnly)
{
    std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    if (module < 0 || module >= static_cast<int>(modules.size()) || face < 0 || face >= wall::Count)
        return false;
    const std::vector<svilPann>& panels = modules[module].pareti[face].pannelli;
    if (panel < 0 || panel >= static_cast<int>(panels.size()))
        return false;
    const svilPann& across = panels[panel];
    // Half the omega size is taken off so that the profile's middle, not its edge, lies on the
    // panel's middle. A panel at x = 600, 400 wide, with an omega of 50 gets a vertical profile at
    // 600 + 200 - 25 = 775, covering 775 to 825.
    const double omega = OmegaSize(module);
    infoOmega profile =
        horizontal ? infoOmega::Horizontal(across.posx, across.posy + across.lucey / 2 - omega / 2, across.lucex)
                   : infoOmega::Vertical(across.posx + across.lucex / 2 - omega / 2, across.posy, across.lucey);
    profile.soloDivisione = divisionOnly;
    // The new profile goes into the rows alone, numbered after the last one on its wall;
    // SortAndRefresh then writes it to the offer.
    m_model.omegas.push_back({module, face, static_cast<int>(modules[module].pareti[face].size()), profile});
    SortAndRefresh(module, face);
    return true;
}

bool OmegaMover::DeleteRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_model.omegas.size()))
        return false;
    // A copy, because erasing the row ends the life of a reference to it, and its module and face
    // are still needed.
    const OmegaRow removed = m_model.omegas[row];
    m_model.omegas.erase(m_model.omegas.begin() + row);
    SortAndRefresh(removed.module, removed.face);
    return true;
}

bool OmegaMover::CentreRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_model.omegas.size()))
        return false;
    OmegaRow& edited = m_model.omegas[row];
    const int inspected = m_offer.unit.latoispezione == 1 ? wall::SideB : wall::SideD;
    if (edited.face == inspected || edited.omega.orizzontale)
        return false;
    const infoPareteSezione& wall = m_offer.Casing().m_moduli[edited.module].pareti[edited.face];
    // The row's index is used directly on the offer's list, so the rows must be in step with it,
    // as FillOmegas leaves them.
    const infoOmega& profile = wall[edited.index];
    // A panel index outside the wall's list means there is no panel on that side, and the centring
    // is then refused.
    const auto panel = [&](int index) {
        return index >= 0 && index < static_cast<int>(wall.pannelli.size()) ? &wall.pannelli[index] : nullptr;
    };
    const svilPann* before = panel(profile.pannelloPrima);
    const svilPann* after = panel(profile.pannelloDopo);
    if (!before || !after)
        return false;
    // Half the difference evens out the two widths: with 700 before and 500 after, the profile
    // moves back by 100 and both become 600.
    edited.omega.posx -= (before->lucex - after->lucex) / 2;
    // `edited` refers into the rows, which this call fills anew, so it must not be used
    // afterwards.
    SortAndRefresh(edited.module, edited.face);
    return true;
}

void OmegaMover::MoveOnFace(infoOmega& start, int module, int face, double dx, double dy, bool chain)
{
    CSortingArray& list = m_offer.Casing().m_moduli[module].pareti[face];
    infoOmega* profile = &start;
    const bool calledWithChain = chain;
    // Looks for the crossing profile that stands exactly at the far end of `start` and lets it
    // take the move. If there is none, `start` itself remains the one that moves.
    if (chain) {
        for (infoOmega& other : list) {
            const bool found = profile->orizzontale
                                   ? dx != 0 && !other.orizzontale && other.posx == End(*profile, true)
                                   : dy != 0 && other.orizzontale && other.posy == End(*profile, false);
            if (found) {
                profile = &other;
                break;
            }
        }
    }
    // A pure division takes up no width, so the profiles on both sides of it meet at the same
    // coordinate.
    const double omega = profile->soloDivisione ? 0 : OmegaSize(module);
    const double farSide = (profile->orizzontale ? profile->posy : profile->posx) + omega;
    // Profiles that end at the moving one grow; those that start at its far side shift and shrink,
    // so their other end stays put. A vertical one at 500 with an omega of 50 moving by 20
    // stretches 0-500 to 0-520, and turns 550-1000 into 570-1000. A move along the profile's own
    // direction changes no neighbour.
    for (infoOmega& other : list) {
        if (&other == profile)
            continue;
        if (profile->orizzontale && dy != 0 && !other.orizzontale) {
            if (End(other, false) == profile->posy)
                other.lunghezza += dy;
            else if (other.posy == farSide) {
                other.posy += dy;
                other.lunghezza -= dy;
            }
        } else if (!profile->orizzontale && dx != 0 && other.orizzontale) {
            if (End(other, true) == profile->posx)
                other.lunghezza += dx;
            else if (other.posx == farSide) {
                AdjustDoorPanels(other, module, face, dx);
                other.posx += dx;
                other.lunghezza -= dx;
            }
        }
    }
    if (calledWithChain) {
        // The adjacent faces are matched against the old place, so they go before the increments
        // below. Without `chain` the caller moves the profile itself.
        if (m_model.moveAdjacent)
            MoveOnAdjacentFaces(*profile, module, face, dx, dy);
        profile->posx += dx;
        profile->posy += dy;
    }
}

void OmegaMover::MoveOnAdjacentFaces(const infoOmega& profile, int module, int face, double dx, double dy)
{
    // One set of marks is shared by the whole recursion. The starting face is marked at once, so
    // the move cannot come back round to it.
    bool visited[wall::Count] = {};
    visited[face] = true;
    // Only the component across the profile is passed on; a shift along its own direction does not
    // concern the other faces.
    Propagate(profile, module, face, profile.orizzontale ? dy : dx, visited);
    if (m_baseFrameMoved)
        casing::CreaListaBasamenti(m_offer);
}

// Follows the profile around the module depth first. `profile` must hold its old place, and `move`
// already carries the signs of the rules passed so far.
void OmegaMover::Propagate(const infoOmega& profile, int module, int face, double move, bool visited[])
{
    infoPannelliSezione& record = m_offer.Casing().m_moduli[module];
    const ModuleSpan span = SpanOf(m_offer, record);
    // The search starts again after each find, because the recursion may have marked further
    // faces. Every repeat has marked at least one more face, so the loop ends.
    for (;;) {
        bool found = false;
        for (int to = 0; to < wall::Count && !found; ++to) {
            if (visited[to])
                continue;
            for (infoOmega& other : record.pareti[to]) {
                const auto rule = std::ranges::find_if(kAdjacentRules, [&](const AdjacentRule& r) {
                    return r.from == face && r.to == to && r.pHorizontal == profile.orizzontale &&
                           r.uHorizontal == other.orizzontale && r.condition(profile, other, span);
                });
                if (rule == kAdjacentRules.end())
                    continue;
                // Marked before the recursion, so that a face further round cannot move this one a
                // second time.
                visited[to] = true;
                found = true;
                // The old place is kept for the next faces and the base frame, since `other` is
                // moved before they are compared with it.
                const infoOmega before = other;
                const double amount = rule->sign * move;
                if (other.orizzontale) {
                    // The neighbours on that wall are found by the old position, so MoveOnFace
                    // runs before `other` is shifted.
                    MoveOnFace(other, module, to, 0, amount, false);
                    other.posy += amount;
                } else {
                    MoveOnFace(other, module, to, amount, 0, false);
                    AdjustDoorPanels(other, module, to, amount);
                    other.posx += amount;
                    if (!other.soloDivisione && to == wall::Top)
                        MoveBaseFrame(module, before, amount);
                }
                Propagate(before, module, to, amount, visited);
                // One profile per face takes the move; any further profiles on this wall are left
                // to MoveOnFace.
                break;
            }
        }
        if (!found)
            return;
    }
}

bool OmegaMover::AdjustDoorPanels(const infoOmega& profile, int module, int face, double dx)
{
    infoPannelliSezione& record = m_offer.Casing().m_moduli[module];
    const std::vector<svilPann>& panels = record.pareti[face].pannelli;
    const auto doorPanel = [&](int index) -> const svilPann* {
        if (index < 0 || index >= std::ssize(panels))
            return nullptr;
        const svilPann& panel = panels[index];
        // A panel left out of the casing does not count as a door, whatever its kind.
        return panel.bDoor > door_kind::None && !panel.bEmpty ? &panel : nullptr;
    };
    // The door beyond the profile starts later by the move and is narrower by as much; the one before it is wider.
    const auto take = [&](const svilPann& panel, double widthBy, double offset) {
        CBaseSect* section = casing::GetSezionePannello(panel, record, true);
        if (!section)
            return false;
        // The model has to store the door before the changes below, or StandardOmegas would bring
        // back the edited one.
        m_model.KeepDoor(*section);
        SectionDoor& door = section->Door();
        door.automatic = false;
        door.width += widthBy;
        door.offset = offset;
        return true;
    };
    // With dx = 20, a door before the profile at 100, 600 wide, becomes 620 wide at 100; one after
    // it at 750, 500 wide, becomes 480 wide at 770.
    if (const svilPann* after = doorPanel(profile.pannelloDopo))
        take(*after, -dx, after->posx + dx);
    const svilPann* first = doorPanel(profile.pannelloPrima);
    return first && take(*first, dx, first->posx);
}

void OmegaMover::MoveBaseFrame(int module, const infoOmega& profile, double dx)
{
    infoPannelliSezione& record = m_offer.Casing().m_moduli[module];
    // The reinforcement is placed by the profile's centre line, with the module's profile size
    // added: 500 + 40 + 50 / 2 = 565.
    const double place = profile.posx + record.ProfileSize(m_offer.GetProf()) + OmegaSize(module) / 2;
    // The first piece at exactly the old place moves. When a floor profile's move has come round
    // to the roof, that piece has already left the old place, so the later search from EditProfile
    // does not move it again.
    for (infoBasamento& piece : record.basamento)
        if (piece.brinforzo && piece.subase && piece.xrinforzo > -1 && piece.xrinforzo == place) {
            piece.xrinforzo += dx;
            m_baseFrameMoved = true;
            return;
        }
}

} // namespace panel
