/*
 * Merges two modules of the offer's list into one, and mirrors the floor profiles of a module. The
 * contents of whichever module comes behind are shifted by the length of the one ahead, and then
 * the lists, weights and section ranges are combined. Shifting has to come before the lengths are
 * added, as it reads both old lengths. The list order of the two modules decides which one is
 * ahead, and the absorbed one is erased at the end, so indices behind it drop by one.
 */
#include "model/casing/modules.h"

#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace casing {
namespace {

bool IsEndView(int view)
{
    return view == cad_view::InletEnd || view == cad_view::OutletEnd;
}

/// `across` applies to the views from above only.
void MoveCadObjects(infoPannelliSezione& module, double along, double omega, double across)
{
    for (infoOggettiCad& object : module.oggettiCad) {
        if (IsEndView(object.vista))
            continue;
        object.x1 += along + omega;
        // Where x2 holds a width it is no coordinate, and must not move.
        if (!object.HasWidthInX2())
            object.x2 += along;
        if (object.vista >= cad_view::Plan) {
            object.y1 += across;
            object.y2 += across;
        }
    }
}

void MoveBlocks(infoPannelliSezione& module, double along, double across)
{
    for (infoDwg& block : module.disegno) {
        const bool followsAnother = block.valore1 >= 0 && block.num1 >= 1;
        if (IsEndView(block.posizione) || followsAnother)
            continue;
        block.x += along;
        if (block.posizione >= cad_view::Plan)
            block.y += across;
    }
}

void MoveProfiles(infoPannelliSezione& module, double along)
{
    for (const wall::Index index : wall::Lengthwise)
        for (infoOmega& profile : module.pareti[index])
            profile.posx += along;
}

/// A door that a section has placed moves with it, or the section would not find its panel again.
void MoveSections(const infoPannelliSezione& module, double along)
{
    // The module is const but its sections are not: a section held by several modules has one
    // start, which changes for all of them.
    for (CBaseSect* section : module.sezioni) {
        section->Layout().start += along;
        if (SectionDoor& door = section->Door(); door.automatic && door.offset >= 0)
            door.offset += along;
    }
}

template <class List>
void Append(List& list, const List& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

template <class List>
void PrependOneByOne(List& list, const List& more)
{
    // The result is in reverse order: a, b put before c gives b, a, c.
    list.insert(list.begin(), more.rbegin(), more.rend());
}

void JoinBehind(infoPannelliSezione& part, infoPannelliSezione& module, double omega)
{
    // Centres the part on the module: widths of 1400 and 1200 give 100.
    const double across = (module.larghezza - part.larghezza) / 2;
    MoveBlocks(part, module.lunghezza + omega, across);
    MoveCadObjects(part, module.lunghezza, omega, across);
    MoveProfiles(part, module.lunghezza);
    MoveSections(part, module.lunghezza);

    for (int index = 0; index < wall::Count; ++index)
        for (const infoOmega& profile : part.pareti[index])
            module.pareti[index].AddOmega(profile);
    module.pareteAttiva[wall::Outlet] = part.pareteAttiva[wall::Outlet];
    Append(module.sezioni, part.sezioni);
}

void JoinAhead(const COffer& offer, infoPannelliSezione& part, infoPannelliSezione& module, double omega)
{
    MoveBlocks(module, part.lunghezza - omega, 0);
    MoveCadObjects(module, part.lunghezza, 0, 0);
    MoveProfiles(module, part.lunghezza);
    // The upper row of a vertical unit is counted from its other end.
    if (!offer.unit.Verticale || (!part.superiore && !module.superiore))
        MoveSections(module, part.lunghezza);

    const UnitLayout& layout = offer.layout;
    if (layout.plenumSplit && !layout.fanSplit && layout.splitIndex != kNoSection &&
        module.Holds(offer.GetSection(layout.splitIndex)))
        MoveProfiles(part, module.lunghezza);

    for (int index = 0; index < wall::Count; ++index)
        PrependOneByOne(module.pareti[index], part.pareti[index]);
    // The part now forms the inlet end, so its state there replaces the module's.
    module.pareteAttiva[wall::Inlet] = part.pareteAttiva[wall::Inlet];
    PrependOneByOne(module.sezioni, part.sezioni);
    // The joined module begins where the part ahead of it began; its posY stays its own.
    module.posX = part.posX;
}

} // namespace

int UnisciModuli(COffer& offer, int from, int into, bool withOmega)
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (from == into)
        return into;
    // Both references hold only until the erase below; an index out of range throws here.
    infoPannelliSezione& part = modules.at(from);
    infoPannelliSezione& module = modules.at(into);

    const double omega = withOmega ? offer.GetOmega() : 0;
    if (from > into)
        JoinBehind(part, module, omega);
    else
        JoinAhead(offer, part, module, omega);

    Append(module.disegno, part.disegno);
    Append(module.oggettiCad, part.oggettiCad);
    // The omega shifts drawing objects and blocks only and is not added to the length.
    module.lunghezza += part.lunghezza;
    module.peso += part.peso;
    module.pesoGiunzione += part.pesoGiunzione;
    module.primaSezione = std::min(module.primaSezione, part.primaSezione);
    module.ultimaSezione = std::max(module.ultimaSezione, part.ultimaSezione);
    module.conRipresa = module.conRipresa || part.conRipresa;
    if (infoPareteSezione& roof = module.pareti.back(); roof.copertura)
        roof.dim1 = module.lunghezza;

    modules.erase(modules.begin() + from);
    // Gives the index of the joined module after the erase: 1 into 3 ends at 2, while 3 into 1
    // stays at 1.
    return from < into ? into - 1 : into;
}

void MirrorFloorProfiles(infoPannelliSezione& module)
{
    // A horizontal profile is placed by its near end, so its own length comes off too: in a module
    // of 2000, one of 500 at 300 moves to 1200, and an upright one at 300 to 1700. A second call
    // would undo the first.
    for (infoOmega& profile : module.pareti[wall::Bottom])
        if (profile.marca)
            profile.posx = module.lunghezza - profile.posx - (profile.orizzontale ? profile.lunghezza : 0);
}

} // namespace casing
