/*
 * Gathers the panels of the walls into rows of alike ones and keeps two such lists in the casing
 * state. AddPannelliParete adds to `m_pannelli` without clearing it, one wall per call, and tells
 * panels apart by their full data and machining. CreaListaPannelliVista clears `m_pannelliVista`
 * first, then either copies `m_pannelli` or merges the panels anew by looser rules, and sorts
 * last. When it copies, `m_pannelli` must therefore be filled before.
 */
#include "model/casing/panel_lists.h"

#include "model/casing/casing_state.h"
#include "model/casing/summaries.h"
#include "model/casing/wall_panels.h"
#include "model/catalogue/panels.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace casing {
namespace {

/// Panels whose openings differ by less than this, in mm, are shown as one.
constexpr double kShownAlike = 0.1;

// Counts one panel three ways, by face, in total and by id, so that the three agree in a row that
// started empty.
void Book(PannelliDim& row, const PanelPlace& place)
{
    auto face = std::ranges::find(row.facce, place.FaceLabel(), &panelFace::etichetta);
    if (face == row.facce.end())
        face = row.facce.insert(face, {.etichetta = place.FaceLabel()});
    ++face->quantita;
    ++row.quantita;
    row.idPannelli.push_back(place.Id());
}

/// A row for panels like this one, as yet with none booked to it.
PannelliDim EmptyRowFor(const svilPann& panel)
{
    PannelliDim row;
    row.SetFromSvilPann(panel);
    // Book adds one for each panel, the first included, so the count must start at 0.
    row.quantita = 0;
    if (row.codice.isEmpty())
        row.codice = row.DefaultCode();
    return row;
}

int FirstWallOf(const PannelliDim& row)
{
    return row.idPannelli.empty() ? -1 : PanelPlace::FromId(row.idPannelli.front()).wall;
}

bool IsShownAlike(const PannelliDim& row, const svilPann& panel, int wallIndex)
{
    const bool level = wallIndex == wall::Top || wallIndex == wall::Bottom;
    return int(row.spessore) == int(panel.spessore) && std::abs(row.lucex - panel.lucex) < kShownAlike &&
           std::abs(row.lucey - panel.lucey) < kShownAlike && row.bDoor == panel.bDoor &&
           (!level || FirstWallOf(row) == wallIndex) && row.gruppo == panel.gruppo && row.oblo == panel.oblo;
}

void AddPannelliPareteVista(CasingState& state, int moduleIndex, int wallIndex)
{
    std::vector<PannelliDim>& list = state.m_pannelliVista;
    // Empty panels are skipped but still use up an index, so a place keeps naming the same panel;
    // the first missing one ends the wall.
    for (PanelPlace place{moduleIndex, wallIndex, 0}; svilPann* panel = state.Panel(place); ++place.index) {
        if (panel->bEmpty)
            continue;
        auto row = std::ranges::find_if(list, [&](const PannelliDim& r) { return IsShownAlike(r, *panel, wallIndex); });
        // Taken before the insertion: with 3 rows and no match this gives 3, the place that the
        // new row gets. The later sort moves rows but leaves these numbers alone.
        panel->indiceLista = int(row - list.begin());
        panel->nome = GetNomePannello(panel->indiceLista);
        if (row == list.end())
            row = list.insert(row, EmptyRowFor(*panel));
        Book(*row, place);
    }
}

void CopyPanelList(CasingState& state)
{
    for (const PannelliDim& original : state.m_pannelli) {
        PannelliDim& row = state.m_pannelliVista.emplace_back(original);
        // Named by its place, as a new row of the merged list is: the panel list's rows carry no place of their own.
        row.indiceLista = int(state.m_pannelliVista.size()) - 1;
        row.nome = GetNomePannello(row.indiceLista);
        const QSizeF cut = CutSize(row, state.m_riduzioniPannello);
        row.taglio1 = cut.width();
        row.taglio2 = cut.height();
        NominaSviluppiPannello(state, row);
    }
}

} // namespace

double AddPannelliParete(CasingState& state, int moduleIndex, int wallIndex)
{
    double area = 0;
    for (PanelPlace place{moduleIndex, wallIndex, 0}; const svilPann* panel = state.Panel(place); ++place.index) {
        if (panel->bEmpty)
            continue;
        // The order of the machining does not matter, only that both panels have the same ones
        // equally often.
        auto row = std::ranges::find_if(state.m_pannelli, [&](const PannelliDim& candidate) {
            return candidate.IsStessoPannello(*panel) &&
                   std::ranges::is_permutation(candidate.lavorazioni, panel->lavorazioni);
        });
        if (row == state.m_pannelli.end())
            row = state.m_pannelli.insert(row, EmptyRowFor(*panel));
        Book(*row, place);
        // Each panel counts, also one that joins an existing row: 1000 by 2000 mm adds 2 m².
        area += panel->x * panel->y / 1e6;
    }
    return area;
}

void CreaListaPannelliVista(CasingState& state, int moduleIndex)
{
    state.m_pannelliVista.clear();
    if (state.displayFromPanelList) {
        CopyPanelList(state);
    } else {
        for (int index = 0; index < std::ssize(state.m_moduli); ++index) {
            if (index != moduleIndex && state.Module(moduleIndex))
                continue;
            for (int wallIndex = 0; wallIndex < std::ssize(state.m_moduli[index].pareti); ++wallIndex)
                AddPannelliPareteVista(state, index, wallIndex);
        }
    }
    // Top panels, floor panels, doors, the rest.
    std::ranges::stable_sort(state.m_pannelliVista, {}, [](const PannelliDim& row) {
        // False sorts before true, so a top panel's key begins (0, 1), a floor panel's (1, 0) and
        // the others' (1, 1). The minus puts doors, at -1, before the rest, at 0.
        const int face = FirstWallOf(row);
        return std::tuple(face != wall::Top, face != wall::Bottom, -row.bDoor, row.x, row.y);
    });
}

void RiordinaPannelliVista(CasingState& state, bool rebuild)
{
    if (rebuild)
        CreaListaPannelliVista(state);
}

void SetPannelliStandard(CasingState& state)
{
    for (PannelliDim& row : state.m_pannelli)
        row.bStandard = true;
}

QString GetCodiceGenerazione(const QString& panelCode)
{
    // The type number is the third field between hyphens: "A-B-12" gives 12. A missing or
    // non-numeric field gives 0.
    const catalogue::Panel* panel = catalogue::FindPanel(panelCode.section(u'-', 2, 2).toInt());
    return panel && panel->ownLabourCode ? panelCode : QStringLiteral("GENPANN");
}

} // namespace casing
