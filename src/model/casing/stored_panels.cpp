/*
 * Stores the panels of a unit's walls with their machinings, and rebuilds them on the modules it
 * has now. A panel is known by module, wall and its place in the wall's list; a machining carries
 * the same three numbers, so the order of the panels is part of the stored data. Each panel row
 * also repeats the door of the section it begins in, and the load uses this to set the sections'
 * doors again. Loading fills a copy of the modules and swaps it in only when every row fits, then
 * restores the doors and checks the panel sizes.
 */
#include "model/casing/stored_casing.h"

#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/item_at.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace casing {
namespace {

constexpr int kCodeLength = 50;
/// Older archives hold something else than a panel type in the thickness column.
constexpr double kLargestPanelType = 1000;

double Hundredths(double value)
{
    return RoundDecimals(value, 2);
}

// The door belongs to the section, so all panels beginning in one section store the same door
// values. Without a section, the position, width and height are -1 and inc comes from the panel
// itself; RestoreDoors skips such a row because its position is below 1.
SqlFields DoorColumns(const svilPann& panel, const CBaseSect* section)
{
    const SectionDoor none{.width = -1, .height = -1, .inc = panel.inc};
    const SectionDoor& door = section ? section->Door() : none;
    return {{"sectionno", section ? section->GetPosition() : -1},
            {"lenporta", Hundredths(door.width)},
            {"altporta", Hundredths(door.height)},
            {"inc", door.inc},
            {"inizioispezione", Hundredths(door.offset)},
            {"latoPortina", door.side}};
}

// ReadPanel must read back what is written here, under the same column names; the door columns are
// appended at the end and are mostly read by RestoreDoors instead.
SqlFields GetInsertPannello(const svilPann& panel, const CBaseSect* section, const PanelPlace& place, int unitId)
{
    SqlFields fields{{"IDOfferRighe", unitId},
                     {"IDSezione", place.module},
                     {"parete", place.wall},
                     {"x", Hundredths(panel.x)},
                     {"y", Hundredths(panel.y)},
                     {"area", Hundredths(panel.area)},
                     {"posx", Hundredths(panel.posx)},
                     {"posy", Hundredths(panel.posy)},
                     {"posz", Hundredths(panel.posz)},
                     {"lucex", Hundredths(panel.lucex)},
                     {"lucey", Hundredths(panel.lucey)},
                     {"bEmpty", panel.bEmpty},
                     {"bSoloLamiera", panel.bSoloLamiera},
                     {"bDoor", panel.bDoor},
                     {"tagliox", panel.tagliox},
                     {"taglioy", panel.taglioy},
                     {"spessore", Hundredths(panel.spessore)},
                     {"doorType", panel.doorType},
                     {"nManiglie", panel.nManiglie},
                     {"matInterno", panel.matInterno},
                     {"matEsterno", panel.matEsterno},
                     {"Isolamento", panel.Isolamento},
                     {"spessoreLamInterno", Hundredths(panel.spessoreLamInterno)},
                     {"spessoreLamEsterno", Hundredths(panel.spessoreLamEsterno)},
                     {"codice", panel.codice.left(kCodeLength)},
                     {"gruppo", panel.gruppo},
                     {"tipopannello", panel.tipopannello},
                     {"oblo", panel.oblo},
                     {"micro", panel.micro}};
    std::ranges::copy(DoorColumns(panel, section), std::back_inserter(fields));
    return fields;
}

SqlFields GetInsertLavorazione(const lavPann& work, const PanelPlace& place, int unitId)
{
    return {{"IDOfferRighe", unitId},  {"IDSezione", place.module},
            {"Parete", place.wall},    {"IDPann", place.index},
            {"tipo", work.tipo},       {"tipoForo", work.tipoForo},
            {"x", Hundredths(work.x)}, {"y", Hundredths(work.y)},
            {"sx", work.sx},           {"sy", work.sy}};
}

// Writes one wall's panels in list order, each followed by its machinings. False means that an
// insert failed and the caller must not commit.
bool SaveWall(COffer& offer, int moduleIndex, int wallIndex)
{
    CDBCmdBase& archive = offer.Archive();
    const int unitId = offer.unit.IDOfferRighe;
    const infoPannelliSezione& module = offer.Casing().m_moduli[moduleIndex];
    PanelPlace place{moduleIndex, wallIndex, 0};
    for (const svilPann& panel : module.pareti[wallIndex].pannelli) {
        // Uses the kept lengths, as the panels were laid out on them.
        const CBaseSect* section = GetSezionePannello(panel, module, true);
        if (archive.Insert("offerta_pannelli", GetInsertPannello(panel, section, place, unitId)) < 0)
            return false;
        for (const lavPann& work : panel.lavorazioni)
            if (archive.Insert("offerta_lavorazioni_pannelli", GetInsertLavorazione(work, place, unitId)) < 0)
                return false;
        // Advances for every panel, also one without machinings, so that IDPann stays equal to the
        // panel's position in the wall: machinings of the third panel carry 2.
        ++place.index;
    }
    return true;
}

svilPann ReadPanel(const Row& row, int unitPanelType)
{
    svilPann panel;
    panel.x = row.Double("x");
    panel.y = row.Double("y");
    panel.area = row.Double("area");
    panel.posx = row.Double("posx");
    panel.posy = row.Double("posy");
    panel.posz = row.Double("posz");
    panel.lucex = row.Double("lucex");
    panel.lucey = row.Double("lucey");
    panel.bEmpty = row.Bool("bEmpty");
    panel.bSoloLamiera = row.Bool("bSoloLamiera");
    panel.bDoor = row.Int("bDoor");
    panel.tagliox = row.Bool("tagliox");
    panel.taglioy = row.Bool("taglioy");
    // A stored 1000 is still taken as a panel type; anything above gives way to the unit's own.
    panel.spessore = row.Double("spessore") > kLargestPanelType ? unitPanelType : row.Double("spessore");
    panel.doorType = row.Int("doorType");
    panel.nManiglie = row.Int("nManiglie");
    panel.matInterno = row.Int("matInterno");
    panel.matEsterno = row.Int("matEsterno");
    panel.Isolamento = row.Int("Isolamento");
    panel.spessoreLamInterno = row.Double("spessoreLamInterno");
    panel.spessoreLamEsterno = row.Double("spessoreLamEsterno");
    panel.codice = row.Text("codice");
    panel.inc = row.Int("inc", -1);
    panel.gruppo = row.Int("gruppo");
    // Negative values in this column and the next two are read as 0.
    panel.tipopannello = std::max(row.Int("tipopannello"), 0);
    panel.oblo = std::max(row.Int("oblo"), 0);
    panel.micro = std::max(row.Int("micro"), 0);
    return panel;
}

lavPann ReadMachining(const Row& row)
{
    return {.tipo = row.Int("tipo", -1),
            .tipoForo = row.Int("tipoForo", 1),
            .x = row.Double("x"),
            .y = row.Double("y"),
            .sx = row.Int("sx"),
            .sy = row.Int("sy")};
}

/// The panels of the wall that a row of either table names; null when the unit has no such wall.
std::vector<svilPann>* PanelsOf(std::vector<infoPannelliSezione>& modules, const Row& row)
{
    infoPannelliSezione* module = ItemAt(modules, row.Int("IDSezione", -1));
    const int index = row.Int("parete", -1);
    // Gives a pointer into a list that later push_backs may reallocate, so it must be looked up
    // anew for each row.
    return module && index >= 0 && index < wall::Count ? &module->pareti[index].pannelli : nullptr;
}

// Expects both row sets in the order of their ID. It empties walls before filling them and may
// stop halfway with false, so it must be given a copy of the modules, not the live ones.
bool PlacePanels(std::vector<infoPannelliSezione>& modules, const Rows& panels, const Rows& machinings, int panelType)
{
    // Walls that no row names stay empty, so panels from an earlier calculation do not mix with
    // the stored ones.
    for (infoPannelliSezione& module : modules)
        for (infoPareteSezione& face : module.pareti)
            face.pannelli.clear();
    for (const Row& row : panels) {
        std::vector<svilPann>* list = PanelsOf(modules, row);
        if (!list)
            return false;
        list->push_back(ReadPanel(row, panelType));
    }
    // Needs all panels in place, since IDPann is a position in the finished list. A machining
    // whose panel is absent fails the load.
    for (const Row& row : machinings) {
        std::vector<svilPann>* list = PanelsOf(modules, row);
        svilPann* panel = list ? ItemAt(*list, row.Int("IDPann", -1)) : nullptr;
        if (!panel)
            return false;
        panel->lavorazioni.push_back(ReadMachining(row));
    }
    return true;
}

// Goes through the rows again to set the door of each section they name. Several rows may name one
// section: each sets width, height and inc, but only a row whose panel is a door sets offset, side
// and removable.
void RestoreDoors(COffer& offer, const Rows& panels)
{
    std::vector<const CBaseSect*> withDoor;
    for (const Row& row : panels) {
        // Positions are stored from 1 while GetSection counts from 0: position 3 asks for section
        // 2.
        const int position = row.Int("sectionno");
        CBaseSect* section = position >= 1 ? offer.GetSection(position - 1) : nullptr;
        if (!section)
            continue;

        SectionDoor& door = section->Door();
        door.width = row.Double("lenporta");
        door.height = row.Double("altporta");
        door.inc = row.Int("inc", -1);
        if (const int kind = row.Int("bDoor"); kind != door_kind::None) {
            const double start = row.Double("inizioispezione", -1);
            const int side = row.Int("latoPortina", -1);
            // The index needs no check here because PlacePanels has already refused rows with an
            // unknown module.
            const infoPannelliSezione& module = offer.Casing().m_moduli[row.Int("IDSezione")];
            // An offset of -1 stands for none stored, and the position is then worked out from the
            // section and the module, less the profile. A side of -1 likewise gives way to the
            // unit's.
            door.offset = start != -1 ? start : section->GetDoorPosX(module) - offer.GetProf();
            door.side = side != -1 ? side : offer.unit.latoispezione;
            door.removable = kind == door_kind::Removable;
            withDoor.push_back(section);
        }
        door.automatic = false;
        // Its plain panels may come after its door.
        door.stored = std::ranges::find(withDoor, section) != withDoor.end();
    }
}

// Takes the largest lucex and the largest lucey, which may come from different panels, and
// compares them regardless of direction: 2100 by 900 and 900 by 2100 both test 2100 against the
// length limit and 900 against the height limit. It only warns; the panels stay loaded.
void WarnOfOversizePanels(const COffer& offer, const Rows& panels)
{
    double alongX = 0;
    double alongY = 0;
    for (const Row& row : panels) {
        alongX = std::max(alongX, row.Double("lucex"));
        alongY = std::max(alongY, row.Double("lucey"));
    }
    const auto [smaller, larger] = std::minmax(alongX, alongY);
    if (larger > offer.build.maxPanelLength || smaller > offer.build.maxPanelHeight)
        ShowWarning(Format("ATTENZIONE. I pannelli sembrano calcolati con dimensioni massime pari a\n%.0f X %.0f. "
                           "Verificare le impostazione e ricalcolare i pannelli",
                           larger, smaller));
}

} // namespace

// Finds the last section that starts at or before the panel. With lengths 600 and 800, a panel at
// posx 599 is in the first, one at 600 in the second, and one at 5000 still in the second. Null
// comes back when the module has no sections or posx is negative.
CBaseSect* GetSezionePannello(const svilPann& panel, const infoPannelliSezione& module, bool keptLengths)
{
    CBaseSect* found = nullptr;
    double start = 0;
    for (CBaseSect* section : module.sezioni) {
        if (start > panel.posx)
            break;
        found = section;
        start += keptLengths ? section->GetEffectiveLength() : section->GetLength();
    }
    return found;
}

bool SalvaPannelliEsecutivo(COffer& offer)
{
    const int unitId = offer.unit.IDOfferRighe;
    if (unitId == kNotSaved)
        return false;

    CDBCmdBase& archive = offer.Archive();
    Transaction transaction(archive);
    // Both deletions cover the whole unit, so rows of modules it no longer has go too. They share
    // the transaction with the inserts: the old rows are given up only by the Commit at the end.
    if (!transaction.IsActive() ||
        !archive.ExecuteSQL("DELETE FROM offerta_lavorazioni_pannelli WHERE IDOFFERRIGHE = ?", {unitId}) ||
        !archive.ExecuteSQL("DELETE FROM offerta_pannelli WHERE IDOFFERRIGHE = ?", {unitId}))
        return false;
    for (int module = 0; module < std::ssize(offer.Casing().m_moduli); ++module)
        for (int index = 0; index < wall::Count; ++index)
            if (!SaveWall(offer, module, index))
                return false;
    return transaction.Commit();
}

bool CaricaPannelliEsecutivo(COffer& offer)
{
    const int unitId = offer.unit.IDOfferRighe;
    if (unitId == kNotSaved)
        return false;

    CDBCmdBase& archive = offer.Archive();
    const Rows panels =
        archive.OpenQuery("SELECT * FROM [OFFERTA_PANNELLI] WHERE IDOFFERRIGHE = ? ORDER BY ID", {unitId});
    const Rows machinings =
        archive.OpenQuery("SELECT * FROM [OFFERTA_LAVORAZIONI_PANNELLI] WHERE IDOFFERRIGHE = ? ORDER BY ID", {unitId});
    CasingState& state = offer.Casing();
    // The copy holds the same section pointers as the original, so only the modules' own data is
    // protected by it; the doors are therefore left until nothing can fail any more.
    std::vector<infoPannelliSezione> modules = state.m_moduli;
    if (!panels.Ok() || !machinings.Ok() || !PlacePanels(modules, panels, machinings, offer.unit.SpessorePannelli))
        return false;

    // Replaces the module list, so references to its former elements must not be used afterwards.
    // RestoreDoors reads the new list and has to come later.
    state.m_moduli = std::move(modules);
    // A unit without stored panels still loads successfully: its walls are emptied, but its
    // lengths setting is left as it was.
    if (!panels.empty())
        state.standardLengths = false;
    RestoreDoors(offer, panels);
    WarnOfOversizePanels(offer, panels);
    return true;
}

} // namespace casing
