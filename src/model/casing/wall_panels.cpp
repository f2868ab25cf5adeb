/*
 * Turns a wall's size and the profiles that divide it into a list of panels with their cutting
 * sizes. For one wall, the size and the fitted profiles give the openings, each opening gets a
 * copy of one blank panel, and the profiles are then linked to their neighbours by index in the
 * new list. Later passes mark some of these panels as doors or as lying in a pressure zone. The
 * cutting size depends on those marks, so it has to be computed again after they change. The state
 * all this works on is the list of modules in the offer's casing.
 */
#include "model/casing/wall_panels.h"

#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/casing_steps.h"
#include "model/casing/compartment.h"
#include "model/casing/house_rules.h"
#include "model/casing/item_at.h"
#include "model/casing/panel_grid.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/wall_divisions.h"

#include <algorithm>
#include <cmath>

namespace casing {
namespace {

/// -1 for a module that is still being built.
int IndexOf(const COffer& offer, const infoPannelliSezione& module)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    // Compares addresses, not contents, so a copy of a stored module is not found either.
    const auto found = std::ranges::find(modules, &module, [](const infoPannelliSezione& each) { return &each; });
    return found == modules.end() ? -1 : int(found - modules.begin());
}

/// A panel of the module's make-up, as yet without a size.
svilPann BlankPanel(const COffer& offer, const infoPannelliSezione& module)
{
    // Any value of the module above -1 wins, so 0 is a real choice; at -1 or below the unit's
    // value applies.
    const auto ownOr = [](double own, int ofUnit) { return own > -1 ? WholePart(own) : ofUnit; };
    svilPann panel;
    panel.spessore = ownOr(module.spessorePannello, offer.unit.SpessorePannelli);
    panel.matInterno = ownOr(module.matInterno, offer.unit.MatInterno);
    panel.matEsterno = ownOr(module.matEsterno, offer.unit.MatEsterno);
    panel.Isolamento = ownOr(module.isolamento, offer.build.insulationKind);
    panel.codice = panel.DefaultCode();
    return panel;
}

/// Fits a panel into the opening, unless that is smaller than the play around a panel.
void AddSviluppoPannello(const COffer& offer, svilPann panel, const QRectF& opening, std::vector<svilPann>& panels)
{
    panel.posx = opening.x();
    panel.posy = opening.y();
    panel.lucex = opening.width();
    panel.lucey = opening.height();
    // Reads `lucex` and `lucey`, so the opening must be stored first.
    CalcolaTaglioPannello(offer, panel);
    // From mm² to m², and of the cut size, not the opening: a panel cut to 1000 x 500 gives 0.5.
    panel.area = panel.x * panel.y / 1e6;
    // The cut size is not clamped, so an opening 5 wide with a reduction of 8 arrives here as -3
    // and is dropped. A size of exactly 0 is kept.
    if (panel.x >= 0 && panel.y >= 0)
        panels.push_back(panel);
}

/// Tells the profile which panels it carries.
void LinkToPanels(infoOmega& profile, double profileWidth, const std::vector<svilPann>& panels)
{
    // Indices from an earlier list of panels mean nothing in this one, so they are wiped first. An
    // excluded profile therefore ends up linked to none.
    profile.nPannelli = 0;
    profile.pannelloPrima = profile.pannelloDopo = -1;
    if (profile.escludi)
        return;

    // Seen so that the profile is upright.
    const auto turned = [&](const QRectF& area) {
        // Swaps the axes, so that one test serves both directions. A horizontal bar at y 500
        // becomes an upright one at x 500, and the panel above it becomes the one before it.
        return profile.orizzontale ? QRectF(area.y(), area.x(), area.height(), area.width()) : area;
    };
    const QRectF bar = turned(FootprintOf(profile, profileWidth));
    for (int index = 0; index < std::ssize(panels); ++index) {
        const svilPann& panel = panels[index];
        const QRectF area = turned({panel.posx, panel.posy, panel.lucex, panel.lucey});
        // The edges are sums of floating-point sizes, so they are compared within a tolerance.
        const bool before = std::abs(area.right() - bar.left()) < kTouching;
        const bool after = std::abs(area.left() - bar.right()) < kTouching;
        // The strict comparisons demand a shared stretch of edge: a panel that meets the bar only
        // at a corner is not carried by it.
        if ((before || after) && area.top() < bar.bottom() && area.bottom() > bar.top()) {
            (before ? profile.pannelloPrima : profile.pannelloDopo) = index;
            // Each neighbour is counted, but a side keeps one index, that of the last panel found
            // there. With three panels before the bar and one after it, the count is 4 and
            // `pannelloPrima` names the third.
            ++profile.nPannelli;
        }
    }
}

// Rebuilds the panels of one wall from its profiles, whether or not the wall is active;
// `SviluppaPannelli` does that check.
void SviluppaPannelliParete(const COffer& offer, infoPannelliSezione& module, int wallIndex, bool clear)
{
    infoPareteSezione& face = module.pareti.at(wallIndex);
    const QSizeF size = GetDimParete(offer, module, wallIndex);
    const double profileWidth = module.dimProfilo > 0 ? module.dimProfilo : offer.GetOmega();
    // Must come before the openings are sought, since those lie between the profiles. The profiles
    // of an added wall are taken as they stand.
    if (wallIndex < wall::Count)
        FitProfiles(size, face, profileWidth);
    // Concerns the top and the walls with a higher index, and only when at least one profile
    // divides them.
    const bool coversFrame = offer.build.TIPOST == kCoveredFrame && wallIndex >= wall::Top && !face.empty();
    const svilPann blank = BlankPanel(offer, module);

    std::vector<svilPann> panels;
    for (QRectF opening : FindOpenings(size, face, profileWidth)) {
        // Only an opening that runs the full height of the wall grows to cover the frame; one cut
        // short by a horizontal profile keeps its size. With a height of 1000, a panel thickness
        // of 50 and a profile of 40 it becomes 1130.
        if (coversFrame && opening.height() == size.height())
            opening.setHeight(size.height() + offer.GetSpessPannPos() + 2 * offer.GetProf());
        AddSviluppoPannello(offer, blank, opening, panels);
    }
    // Old and new panels are matched by their index alone. Those beyond the end of the old list
    // keep the state of the blank panel.
    for (size_t index = 0; !clear && index < std::min(panels.size(), face.pannelli.size()); ++index)
        panels[index].bEmpty = face.pannelli[index].bEmpty;
    // Only now may the old panels go, as the loop above still reads them. The links below need the
    // final list.
    face.pannelli = std::move(panels);
    for (infoOmega& profile : face)
        LinkToPanels(profile, profileWidth, face.pannelli);
}

/// The section behind a panel: the last of those that begin before its middle.
const CBaseSect* SectionBehind(const infoPannelliSezione& module, int wallIndex, const svilPann& panel)
{
    // An end wall has a single section behind it, whatever the panel's position.
    if (wallIndex == wall::Inlet || wallIndex == wall::Outlet)
        return wallIndex == wall::Inlet ? module.sezioni.front() : module.sezioni.back();
    // Needs at least one section; the caller checks that.
    const CBaseSect* behind = module.sezioni.front();
    // Sections without length are passed over. With sections that start at 0, 600 and 1400, a
    // panel from 500 to 900 has its middle at 700 and belongs to the second.
    for (const CBaseSect* section : module.sezioni)
        if (section->m_length > 0 && section->Layout().start <= panel.posx + panel.lucex / 2)
            behind = section;
    return behind;
}

} // namespace

QSizeF GetDimParete(const COffer& offer, const infoPannelliSezione& module, int wallIndex)
{
    // An added wall carries its own sizes, so nothing is derived from the module.
    if (wallIndex >= wall::Count)
        return {module.pareti.at(wallIndex).dim1, module.pareti.at(wallIndex).dim2};

    // One profile on either side, hence twice.
    const double frame = 2 * module.ProfileSize(offer.GetProf());
    double length = module.lunghezza;
    double width = module.larghezza;
    double height = module.altezza - frame;
    if (wallIndex == wall::Inlet || wallIndex == wall::Outlet)
        return {width, height};

    // Here the panels lie over the frame, so the sizes of the top and side walls come from the
    // outside of the unit.
    if (offer.build.TIPOST == kCoveredFrame) {
        width = offer.GetBaseEsterna(kWholeUnit) - offer.GetSpessPannPos() - frame;
        // In a monoblock the height already has the frame taken off; otherwise the outer height
        // replaces it altogether.
        height = offer.IsMonoblock() ? height - offer.build.wallThickness
                                     : offer.GetAltEsterna(kWholeUnit) - offer.GetSpessPannPos();
    } else if (length == 0 && module.tipoModulo == 1 && offer.unit.Verticale) {
        // A module without a length borrows that of the one before it. When there is none, the
        // length stays 0.
        if (const infoPannelliSezione* previous = offer.Casing().Module(IndexOf(offer, module) - 1))
            length = previous->lunghezza;
    }
    // The end walls and the added ones have returned by now, so the first size is always a length.
    return {length, wallIndex >= wall::Top ? width : height};
}

bool IsWallActive(const infoPannelliSezione& module, int wallIndex)
{
    // The order matters: an added wall must not reach `pareteAttiva.at`, which is indexed by the
    // standard walls.
    return wallIndex >= wall::Count || module.pareteAttiva.at(wallIndex);
}

bool IsWallInScope(const COffer& offer, int wallIndex)
{
    // Without a selected wall, every wall is included.
    return IsOneOf(offer.Casing().m_pareteSel, kNoneSelected, wallIndex);
}

int AddDivisione(const COffer& offer, infoPannelliSezione& module, int wallIndex, infoOmega profile)
{
    if (profile.lunghezza <= 0)
        return -1;
    infoPareteSezione& face = module.pareti.at(wallIndex);
    const int moduleIndex = IndexOf(offer, module);
    // Positions count from 1: the third profile of a wall gets 3. A module that is not in the list
    // is numbered as module 0.
    profile.id = PanelPlace{std::max(moduleIndex, 0), face.numero, int(face.size()) + 1}.Id();
    // An upright profile drawn over the full outer width is shortened to the width meant for such
    // profiles.
    if (!profile.orizzontale && wallIndex >= wall::Top && offer.build.TIPOST == kCoveredFrame &&
        profile.lunghezza == offer.GetBaseEsterna(kWholeUnit))
        profile.lunghezza = offer.GetBaseOmega(kWholeUnit);
    // An added wall is left alone, because its `dim1` and `dim2` are what `GetDimParete` answers
    // for it.
    if (wallIndex < wall::Count) {
        const double frame = 2 * module.ProfileSize(offer.GetProf());
        face.dim1 = offer.GetBaseInt(kWholeUnit) + frame;
        face.dim2 = GetDimParete(offer, module, wallIndex).height() + frame;
        // Counts from 1, so a module that is not in the list gives 0.
        face.modulo = moduleIndex + 1;
    }
    return face.AddOmega(profile);
}

void SviluppaPannelli(const COffer& offer, infoPannelliSezione& module, int wallIndex, bool clear)
{
    // Stands for the standard walls only; an added wall has to be asked for by its own index.
    if (wallIndex == kEveryWall) {
        for (int index = 0; index < wall::Count; ++index)
            SviluppaPannelli(offer, module, index, clear);
    } else if (IsWallActive(module, wallIndex)) {
        // A wall that is not active is skipped, so it keeps the panels it had.
        SviluppaPannelliParete(offer, module, wallIndex, clear);
    }
}

void DevelopModule(COffer& offer, infoPannelliSezione& module)
{
    // The sections mark all their walls, and would take a second panel for a door that is already marked. So all are
    // developed, and those out of scope get their panels back.
    const std::vector<infoPareteSezione> before = module.pareti;
    // Goes through the indices one by one, which also reaches the added walls.
    for (int index = 0; index < std::ssize(before); ++index)
        if (!before[index].copertura)
            SviluppaPannelli(offer, module, index);
    // Has to follow the loop, as it marks the panels just made.
    MarkDoorPanels(offer, module);
    // The whole wall is put back, profiles included, so the indices in its profiles again fit its
    // panels.
    for (int index = 0; index < std::ssize(before); ++index)
        if (!IsWallInScope(offer, index))
            module.pareti[index] = before[index];
}

QSizeF CutSize(const PanelMakeUp& panel, const PanelReductions& reductions)
{
    QSizeF size(panel.lucex, panel.lucey);
    // May go below zero; `AddSviluppoPannello` relies on that to drop a panel.
    const auto reduce = [&size](const PanelReductions::Pair& by) { size -= QSizeF(by.x, by.y); };
    reduce(reductions.general);
    // The reductions add up. For an opening of 600 x 1000 with 4 in general, 6 for a door and 2
    // for pressure, a door in a pressure zone is cut to 588 x 988, the same door elsewhere to 590
    // x 990. A removable panel takes no reduction for pressure.
    if (panel.bDoor == door_kind::Removable) {
        reduce(reductions.removable);
    } else if (panel.bDoor != door_kind::None) {
        reduce(reductions.door);
        if (panel.tipopannello == panel_kind::PressureZone)
            reduce(reductions.pressure);
    }
    return size;
}

void CalcolaTaglioPannello(const COffer& offer, svilPann& panel)
{
    const QSizeF size = CutSize(panel, offer.Casing().m_riduzioniPannello);
    panel.x = size.width();
    panel.y = size.height();
}

void CalcolaTagliPannelli(COffer& offer)
{
    for (const int moduleIndex : ModulesInScope(offer)) {
        std::vector<infoPareteSezione>& faces = offer.Casing().m_moduli[moduleIndex].pareti;
        // Sizes change in place and no panel is added or removed, so the links from the profiles
        // stay valid. Empty panels keep their size.
        for (int index = 0; index < std::ssize(faces); ++index)
            for (svilPann& panel : faces[index].pannelli)
                if (IsWallInScope(offer, index) && !panel.bEmpty)
                    CalcolaTaglioPannello(offer, panel);
    }
}

void CalcolaPorteVanoTecnico(COffer& offer)
{
    CasingState& state = offer.Casing();
    if (offer.unit.VanoTecnico == catalogue::kNoCompartment)
        return;
    // The modules of the compartments are the last in the list: with 7 modules of which 2 are
    // compartments, they start at index 5.
    const int first = int(state.m_moduli.size()) - state.compartmentModules;
    for (int compartment = 0; compartment < state.compartmentModules; ++compartment) {
        infoPannelliSezione* module = state.Module(first + compartment);
        const double* width = ItemAt(state.compartmentDoorWidths, compartment);
        const double* height = ItemAt(state.compartmentDoorHeights, compartment);
        // A compartment without a module or without both door sizes is passed over.
        if (!module || !width || !height)
            continue;
        std::vector<svilPann>& panels = module->pareti[wall::OfSide(GetLatoModuloVano(offer, compartment))].pannelli;
        const auto door = std::ranges::find_if(panels, [&](const svilPann& panel) {
            // Sorting each pair lets the door lie either way round: 600 x 1800 also finds an
            // opening of 1800 x 600. The opening is compared, not the cut size, and it must match
            // exactly.
            return std::minmax(panel.lucex, panel.lucey) == std::minmax(*width, *height);
        });
        // Only the first match counts, and one that is already some kind of door keeps its kind,
        // so a second run changes nothing.
        if (door != panels.end() && door->bDoor == door_kind::None)
            door->bDoor = door_kind::Door;
    }
}

void SetPannelliZonaVentilatore(COffer& offer)
{
    for (infoPannelliSezione& module : offer.Casing().m_moduli) {
        // `SectionBehind` takes the first section unasked, so modules without sections must be
        // left out. The mark is only ever set here, never removed.
        for (int index = 0; index < wall::Count && !module.sezioni.empty(); ++index)
            for (svilPann& panel : module.pareti[index].pannelli)
                if (walls::IsUnderPressure(*SectionBehind(module, index, panel)))
                    panel.tipopannello = panel_kind::PressureZone;
    }
}

} // namespace casing
