/*
 * Builds a module's sheet-metal roof in stages, on a temporary wall flagged copertura whose panels
 * are the sheets. AppendRoofWall adds that wall; ElaboraCoperturaLamiera then runs one step per
 * call, and its LeaveOut and CutOut steps need panels that already exist on it.
 * CalcolaLamiereCopertura matches the remaining sheets with catalogue parts, fills
 * module.copertura and erases the wall, so it has to come last. The stages share the offer's
 * casing state and the bEmpty flag, which takes a sheet out of the later stages. The flap
 * functions stand apart and only add to the module's drawing.
 */
#include "model/casing/roof_sheets.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/house_rules.h"
#include "model/casing/roof_price.h"
#include "model/casing/sheet_parts.h"
#include "model/casing/wall_panels.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace casing {
namespace {

using Module = infoPannelliSezione;

/// The roof type that is supplied by others.
constexpr int kRoofByOthers = 20;
// Passes run from 0 to 4; a part whose codeDefinition gives any other value is never used.
constexpr int kPartsPerSheet = 5;

bool HasRoofSheets(const COffer& offer)
{
    return HasRoof(offer) && IsRoofInSheets(offer);
}

// Counted twice because the sheet overhangs at both ends: an overhang of 30 and a profile of 50
// take 160 off the longest sheet.
double BothOverhangs(const COffer& offer)
{
    return 2 * (GetConfigValue("SPORGENZATETTO") + offer.GetProf());
}

// Gives -1 when the module has no roof wall, which callers use as the test for "nothing to do
// here".
int RoofWallIndex(const Module& module)
{
    const auto found = std::ranges::find_if(module.pareti, &infoPareteSezione::copertura);
    return found == module.pareti.end() ? -1 : int(found - module.pareti.begin());
}

QRectF PlaceOf(const svilPann& panel)
{
    return {panel.posx, panel.posy, panel.lucex, panel.lucey};
}

/// The stretch of the module's roof wall on which the upper row stands; nothing when there is none.
std::optional<std::pair<double, double>> UnderUpperRow(const COffer& offer, const Module& module)
{
    // Such a module reaches the full height of the machine by itself, so no upper row can stand on
    // it.
    const bool spansBothRows = module.conRipresa && module.altezza == offer.unit.AltezzaMacchina;
    if (module.superiore || spansBothRows || module.IsTechnicalCompartment() || offer.unit.FIANCO)
        return {};

    std::optional<std::pair<double, double>> stretch;
    // The stretch is measured from the inside of the module's profile, the same origin as the x of
    // its panels.
    const double origin = module.posX + module.ProfileSize(offer.GetProf());
    for (const Module& upper : offer.Casing().m_moduli) {
        if (!upper.superiore)
            continue;
        const double from = upper.posX - origin;
        // The upper module's length excludes its profiles, so both are added. With the origin at
        // 50, an upper module at 1000 that is 900 long with profiles of 50 covers 950 to 1950.
        const double to = from + upper.lunghezza + 2 * upper.ProfileSize(offer.GetProf());
        // All upper modules merge into one stretch from the lowest start to the highest end,
        // including any gap between them. The result may begin below 0 or end beyond this module.
        stretch =
            stretch ? std::pair(std::min(stretch->first, from), std::max(stretch->second, to)) : std::pair(from, to);
    }
    return stretch;
}

void Divide(const COffer& offer, Module& module, int roofIndex)
{
    constexpr double kSeamBeforeOpening = 100;
    const auto divideAt = [&](double x, double y) {
        infoOmega seam = infoOmega::Vertical(x, y, module.larghezza);
        seam.soloDivisione = true;
        // A seam at or beyond either end of the module would divide nothing, so callers may pass
        // positions outside it.
        if (x > 0 && x < module.lunghezza)
            AddDivisione(offer, module, roofIndex, seam);
    };

    // The module may have grown since it got its roof wall.
    module.pareti[roofIndex].dim1 = module.lunghezza;
    module.pareti[roofIndex].dim2 = module.larghezza;
    const double width = module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(kWholeUnit);
    for (const svilPann& opening : module.pareti[wall::Top].pannelli) {
        // An opening over the full width interrupts the roof, so it gets a seam on both sides and
        // LeaveOut can later drop exactly the sheet between them.
        if (opening.bEmpty && opening.lucey == width) {
            divideAt(opening.posx, opening.posy);
            divideAt(opening.posx + opening.lucex, opening.posy);
        } else if (opening.bEmpty && opening.posx + opening.lucex > GetMaxAltLamieraCopertura(offer)) {
            divideAt(opening.posx - kSeamBeforeOpening, 0);
        }
    }
    // Seams at both ends of the upper row make sheets that lie either wholly under it or wholly
    // outside, as LeaveOut tests for whole sheets only.
    if (const auto covered = UnderUpperRow(offer, module)) {
        divideAt(covered->first, 0);
        divideAt(covered->second, 0);
    }
}

void LeaveOut(const COffer& offer, Module& module, int roofIndex)
{
    const std::vector<svilPann>& top = module.pareti[wall::Top].pannelli;
    // This also holds for a top wall without panels, in which case every roof sheet is left out.
    const bool openAbove = std::ranges::all_of(top, &svilPann::bEmpty);
    const auto covered = UnderUpperRow(offer, module);
    for (svilPann& sheet : module.pareti[roofIndex].pannelli) {
        const auto isSameOpening = [&](const svilPann& panel) {
            // QRectF compares its coordinates approximately, so tiny rounding differences between
            // the two walls do not matter.
            return panel.bEmpty && PlaceOf(panel) == PlaceOf(sheet);
        };
        if (openAbove || std::ranges::any_of(top, isSameOpening) ||
            (covered && sheet.posx >= covered->first && sheet.posx + sheet.lucex <= covered->second))
            sheet.bEmpty = true;
    }
}

/// A roof sheet is drawn across the unit, so the x and y of its machinings are the wall's y and x.
void CutOut(const Module& module, svilPann& sheet)
{
    const auto add = [&sheet](const lavPann& cut) {
        // Cuts already on the sheet are not added twice, so repeating the step does not pile them
        // up.
        if (std::ranges::find(sheet.lavorazioni, cut) == sheet.lavorazioni.end())
            sheet.lavorazioni.push_back(cut);
    };
    for (const svilPann& panel : module.pareti[wall::Top].pannelli) {
        const double across = panel.posy - sheet.posy;
        const double along = panel.posx - sheet.posx;
        if (panel.bEmpty) {
            // Only an opening that lies wholly within the sheet is cut out of it; touching the
            // sheet's edge still counts as within.
            if (PlaceOf(sheet).contains(PlaceOf(panel)))
                add({.tipo = machining::CutOut,
                     .x = across,
                     .y = along,
                     .sx = WholePart(panel.lucey),
                     .sy = WholePart(panel.lucex)});
            continue;
        }
        for (const lavPann& hole : panel.lavorazioni) {
            if (PlaceOf(sheet).contains(QRectF(panel.posx + hole.x, panel.posy + hole.y, hole.sx, hole.sy)))
                add({.tipo = hole.tipo,
                     .x = across + panel.lucey - hole.y - hole.sy,
                     .y = along + hole.x,
                     .sx = hole.sy,
                     .sy = hole.sx});
        }
    }
}

// Copies the part's current sizes into a new roof element, so the part must have been evaluated
// for this very sheet. The returned reference is for immediate use, as adding the next element may
// move it.
infoCopertura& AddElementoCopertura(COffer& offer, Module& module, const svilPann& sheet, const CQuotaLamiera& part)
{
    const RoofSheetKind folding = GetTipoLamieraCopertura(offer, module, PlaceOf(sheet));
    return module.copertura.emplace_back(infoCopertura{.lunghezza = part.hlam,
                                                       .larghezza = part.llam,
                                                       .tipoTetto = offer.unit.Costruzione,
                                                       .fattore = GetSpessoreTetto(offer),
                                                       .area = part.hlam * part.llam / 1e6,
                                                       .pos1 = sheet.lucey,
                                                       .pos2 = sheet.lucex,
                                                       .pos3 = sheet.posx,
                                                       .pos4 = sheet.posy,
                                                       .tipoLamiera = folding.kind,
                                                       .idParte = part.id,
                                                       .sporgenze = folding.overhangs,
                                                       .codice = part.testo,
                                                       .testo1 = part.testi[0],
                                                       .testo2 = part.testi[1],
                                                       .testo3 = part.testi[2],
                                                       .testo4 = part.testi[3]});
}

/// Each pass may add one part to the current sheet: the sheet itself in pass 0, then its cover strips.
void AddPartsOfSheet(COffer& offer, Module& module, svilPann& sheet)
{
    std::vector<CQuotaLamiera>& parts = offer.Casing().m_lamierati;
    // Set before any formula is evaluated, because the conditions of the roof parts test this
    // kind.
    sheet.tipopannello = GetTipoLamieraCopertura(offer, module, PlaceOf(sheet)).kind;
    for (int pass = 0; pass < kPartsPerSheet; ++pass) {
        // The first part that names this pass and meets its condition wins; further matches in the
        // same pass are ignored.
        const auto part = std::ranges::find_if(parts, [&](const CQuotaLamiera& candidate) {
            return offer.EvaluateFormula(candidate.codeDefinition) == pass &&
                   offer.EvaluateFormula(candidate.formulaCondizione) != 0;
        });
        // A pass without a part, or one whose sizes cannot be worked out, is skipped and the later
        // passes still run.
        if (part == parts.end() || CalcolaQuoteLamiera(offer, parts, int(part - parts.begin())) < 0)
            continue;
        infoCopertura& element = AddElementoCopertura(offer, module, sheet, *part);
        // The cuts belong to the sheet itself; cover strips get none.
        if (pass == 0)
            element.lavorazioni = sheet.lavorazioni;
    }
}

// Centres a row of evenly pitched flaps in the given length. A row too short for even one pitch
// adds nothing.
void AddFlaps(const COffer& offer, Module& module, const FlapRow& row, bool alongFirst)
{
    const RoofFlaps& flaps = offer.Casing().roofFlaps;
    int count = WholePart(SafeDivide(row.length - flaps.edge, flaps.pitch));
    // When the edge allowance leaves no room for a flap, the count is tried again over the whole
    // length.
    if (count == 0)
        count = WholePart(SafeDivide(row.length, flaps.pitch));
    // Half the unused length, then half of what the flap leaves of its pitch after the gap. For
    // length 1000, edge 200, pitch 200 and gap 20 there are 4 flaps, the first at 100 + 90 = 190
    // and the next at 390.
    const double start = (row.length - count * flaps.pitch) / 2 + (flaps.pitch - flaps.gap) / 2;
    const double crossPitch = flaps.secondPitch > 0 ? flaps.secondPitch : flaps.pitch;
    for (int index = 0; index < count; ++index) {
        const double along = start + index * flaps.pitch;
        module.disegno.push_back({.nome = QStringLiteral("Aletta"),
                                  .posizione = row.view,
                                  .x = row.a + (alongFirst ? along : (flaps.size + flaps.pitch) / 2),
                                  .y = row.b + (alongFirst ? (flaps.size - crossPitch) / 2 : along),
                                  .direzione = alongFirst,
                                  .spostamento = index % 2 == 1 ? flaps.alternateShift : 0,
                                  .strato = row.layer,
                                  .gruppo = row.group});
    }
}

} // namespace

// A roof supplied by others counts as none here, so no sheets are made for it.
bool HasRoof(const COffer& offer)
{
    return offer.unit.Costruzione != catalogue::kNoRoof && offer.unit.Costruzione != kRoofByOthers;
}

bool IsRoofInSheets(const COffer& offer)
{
    return offer.build.TIPOST != kCoveredFrame && offer.IsCoperturaConLamiera();
}

double GetMaxAltLamieraCopertura(const COffer& offer)
{
    return GetConfigValue("MAXALTLAMIERA") - BothOverhangs(offer);
}

double GetMaxLenLamieraCopertura(const COffer& offer)
{
    return GetConfigValue("MAXLENLAMIERA") - BothOverhangs(offer);
}

void AppendRoofWall(const COffer& offer, Module& module)
{
    // The last test makes repeated calls harmless: a module keeps the one roof wall it has.
    if (!HasRoofSheets(offer) || !module.pareteAttiva[wall::Top] || RoofWallIndex(module) >= 0)
        return;
    infoPareteSezione& roof = module.pareti.emplace_back(int(module.pareti.size()) + 1);
    roof.dim1 = module.lunghezza;
    roof.dim2 = module.larghezza;
    roof.copertura = true;
}

void AddPareteCopertura(const COffer& offer, Module& module)
{
    // Reset even when the module ends up without a roof wall.
    module.spessorePannello = Module::kNotSet;
    AppendRoofWall(offer, module);
}

void ElaboraCoperturaLamiera(COffer& offer, RoofStep step)
{
    // The step is applied to every module that has a roof wall; the others are passed over.
    if (!HasRoofSheets(offer))
        return;
    for (Module& module : offer.Casing().m_moduli) {
        const int roofIndex = RoofWallIndex(module);
        if (roofIndex < 0)
            continue;
        if (step == RoofStep::Divide) {
            Divide(offer, module, roofIndex);
        } else if (step == RoofStep::LeaveOut) {
            LeaveOut(offer, module, roofIndex);
        } else {
            for (svilPann& sheet : module.pareti[roofIndex].pannelli)
                if (!sheet.bEmpty)
                    CutOut(module, sheet);
        }
    }
}

void CalcolaLamiereCopertura(COffer& offer)
{
    CasingState& state = offer.Casing();
    // Without any roof wall the loaded parts and the existing roof elements stay as they are,
    // which is also what a second call finds after the walls were erased.
    if (std::ranges::none_of(state.m_moduli, [](const Module& module) { return RoofWallIndex(module) >= 0; }))
        return;
    const catalogue::Roof* roof = catalogue::FindRoof(offer.unit.Costruzione);
    state.m_lamierati = LoadQuoteLamiera(offer, part_family::Roof, roof ? roof->CODICELAM : QString());

    // The loops below count directly in the shared context, so that formulas see the current
    // module, wall and sheet. The rollback restores the caller's context on every way out.
    const QScopedValueRollback context(state.context);
    FormulaContext& at = state.context;
    for (at.m_ctxModulo = 0; at.m_ctxModulo < std::ssize(state.m_moduli); ++at.m_ctxModulo) {
        Module& module = state.m_moduli[at.m_ctxModulo];
        at.m_ctxPareteTetto = RoofWallIndex(module);
        if (at.m_ctxPareteTetto < 0)
            continue;
        at.m_ctxLamiera = 0;
        // Clears the result of an earlier run. Modules without a roof wall were skipped above and
        // keep theirs.
        module.copertura.clear();
        std::vector<svilPann>& sheets = module.pareti[at.m_ctxPareteTetto].pannelli;
        for (at.m_ctxPannelloTetto = 0; at.m_ctxPannelloTetto < std::ssize(sheets); ++at.m_ctxPannelloTetto)
            if (svilPann& sheet = sheets[at.m_ctxPannelloTetto]; !sheet.bEmpty)
                AddPartsOfSheet(offer, module, sheet);
        // The wall has served its purpose and must not be taken for a real one later. This ends
        // the life of the sheets referred to above, so nothing may use them after it.
        module.pareti.erase(module.pareti.begin() + at.m_ctxPareteTetto);
    }
}

void AddAletteX(const COffer& offer, Module& module, const FlapRow& row)
{
    AddFlaps(offer, module, row, false);
}

void AddAletteY(const COffer& offer, Module& module, const FlapRow& row)
{
    AddFlaps(offer, module, row, true);
}

} // namespace casing
