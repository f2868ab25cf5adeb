// Where a heat recovery's cells stand in the production drawing: a wheel's in the opening of its outdoor-air damper, or
// centred in its lower row; a plate pack's upright in front of its outdoor-air damper, or leaning against the pack.

#include "sections/filters/recovery_cell_drawing.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/rotary/rotary_section.h"

#include <algorithm>

namespace recovery_cells {

namespace {

/// Of the damper box whose outlet the cells fill, below the roof, mm.
constexpr double kBelowRoof = 100;
/// Below the top of the lower row, where cells under a wheel stop.
constexpr double kUnderRow = 20;
/// Before the cells of a wheel that are not in a damper's opening, besides the frame profile.
constexpr double kWheelMargin = 70;
/// A two-piece outdoor-air damper moves the cells this far to the inspection side or away from it.
constexpr double kSplitDamperShift = 120;
constexpr int kBoxedDamper = 494;
constexpr double kHalfDiagonal = 0.707;
constexpr double kLeaningTurn = -0.7853993;
constexpr double kLeaningRoom = 100;

} // namespace

void PlaceWheelCells(CRecupRotativoSect& wheel, const infoPannelliSezione& module)
{
    const COffer& offer = wheel.Offer();
    CFiltriACellaRec& cells = wheel.m_filtroRec;
    CFiltriACellaRec::DrawingPlace& place = cells.ValoriDisegnoRec;
    const infoSerranda& third = wheel.ThirdDamper().Damper();
    const infoSerranda& first = wheel.FirstDamper().Damper();
    const double P = offer.GetProf(), W = offer.GetOmega(), w = offer.GetSpessPannPos() / 2.0;
    const double G = wheel.GetHeight(), L = wheel.GetLength(), a = cells.AltFiltri * 1000;
    const double omegaHeight = offer.GetAltOmega(kWholeUnit);
    place = {};

    // In the opening of the outdoor-air damper above a flat wheel, or centred on that damper in the lower row.
    if (!offer.IsStacked() && wheel.IsRuotaOrizzontale()) {
        place.hostPlaced = true;
        place.offsetX = third.placed[0] - P;
        place.offsetY = G - P - cells.GetHeight() - (module.tipoModulo == 1 ? G - module.altezza : 0);
    } else {
        place.offsetY =
            third.placed[2] - (offer.GetAltOmega(wheel.GetPosition()) - a) / 2 - 2 * P - (a - third.height) / 2;
        place.margin = P + kWheelMargin;
    }

    // The cells move with the wheel as the production office moved it, unless they stand in a damper's opening.
    place.storedShift = place.hostPlaced ? 0 : wheel.GetDeltaXEsecutivo();
    if (third.split && wheel.ThirdDamper().Exists())
        place.sideOffset = offer.unit.latoispezione == 1 ? kSplitDamperShift : -kSplitDamperShift;
    place.frameStart = w;
    place.frameEnd = omegaHeight + P;
    if (offer.build.ALTMONOBLOCCO >= G || third.vertical == DamperAlong::Centred)
        place.blockY = omegaHeight + P - kUnderRow - a + W;
    else
        place.blockY = P + third.posY.front() + (third.height - a) / 2;

    if (place.hostPlaced) {
        place.frameStart = L / 2 + P;
        place.frameEnd = L + 2 * P - w;
        place.blockX = first.posY.front() + W + P + third.posY.front() + (third.height - a) / 2;
        if (place.blockX + a > place.frameEnd)
            place.blockX = (place.frameEnd - place.frameStart - a) / 2 + place.frameStart;
        place.blockY = G - kBelowRoof - P;
        if (wheel.ThirdDamper().Has(acc::RecoveryDamperKind, kBoxedDamper))
            place.blockY -= offer.build.CASSASERRANDA;
        if (wheel.GetMonoblocco() == Monoblocco::Split && wheel.HasLowerInfill())
            place.blockY -= offer.GetAltEsterna(kWholeUnit);
    }

    // Laid out like the cells of a filter section: centred in the lower row, with the rails up its height.
    if (GetConfigValue("FILTROREC_COMEALTRI") == 1) {
        place.frameStart = w;
        place.frameEnd = offer.build.ALTMONOBLOCCO >= G ? offer.GetAltEsterna(kWholeUnit) : omegaHeight + P;
        const double gaps = cells.GetRowGap() * cells.Gruppi[cell_group::Whole].Righe;
        place.blockY = (omegaHeight - (gaps + a)) / 2 + P;
    }
}

void DrawWheelCells(CRecupRotativoSect& wheel, infoPannelliSezione& module)
{
    CFiltriACellaRec* cells = wheel.GetFiltroInterno();
    if (!cells)
        return;
    PlaceWheelCells(wheel, module);
    cells->DrawProduction(module);
}

void PlaceUprightPlateCells(CRecupStaticoSect& plate)
{
    const COffer& offer = plate.Offer();
    CFiltriACellaRec& cells = plate.m_filtroRec;
    CFiltriACellaRec::DrawingPlace& place = cells.ValoriDisegnoRec;
    const infoSerranda& first = plate.FirstDamper().Damper();
    const double P = offer.GetProf(), w = offer.GetSpessPannPos() / 2.0;
    const double G = plate.GetHeight(), a = cells.AltFiltri * 1000, b = cells.BaseFiltri * 1000;
    const bool oneBlock = plate.GetMonoblocco() != Monoblocco::Split;
    place = {};
    if (plate.m_filtroObliquo)
        return; // leaning cells are drawn against the pack instead
    // The cells move with the pack as the production office moved it.
    place.storedShift = plate.GetDeltaXEsecutivo();

    if (offer.unit.FIANCO) {
        // The outdoor air comes in beside the unit's own line: the cells are centred across the second line, and up
        // the face as its damper stands.
        place.blockAcross =
            (offer.GetBaseOmega(kReturnSide) - b) / 2 + offer.GetBaseOmega(kWholeUnit) + 2 * P + (oneBlock ? 0 : P);
        place.blockY = 0;
        if (first.vertical == DamperAlong::Centred)
            place.blockY = (offer.GetAlt(kWholeUnit) - a) / 2 + P;
        else if (first.vertical == DamperAlong::Far)
            place.blockY = offer.GetAlt(kWholeUnit) - a + P;
        return;
    }

    // Centred on the outdoor-air damper's opening, below the roof; the rails run up the upper row.
    place.blockY = std::min(first.posY.front() + P - (a - first.height) / 2, G - P - a);
    place.frameStart = offer.GetAltEsterna(kWholeUnit) + P;
    place.frameEnd = G - w;
    if (!oneBlock) {
        if (offer.IsStacked())
            place.blockY += offer.GetAltEsterna(kWholeUnit); // the damper's place is in its own row
        else
            place.blockY = G - w - a;
    }
}

void DrawUprightPlateCells(CRecupStaticoSect& plate, infoPannelliSezione& module)
{
    CFiltriACellaRec* cells = plate.GetFiltroInterno();
    if (!cells || plate.m_filtroObliquo)
        return;
    PlaceUprightPlateCells(plate);
    cells->DrawProduction(module);
}

std::optional<LeaningBank> LeaningBankOf(CRecupStaticoSect& plate)
{
    const CFiltriACellaRec* cells = plate.GetFiltroInterno();
    if (!cells || !plate.m_filtroObliquo || cells->Gruppi[cell_group::Whole].Righe <= 0)
        return std::nullopt;
    LeaningBank bank;
    const double side = plate.GetLatoPiastre(true);
    bank.reach = std::max(cells->AltFiltri * 1000 + kLeaningRoom, side);
    if (plate.m_distMinFiltroObliquo > (bank.reach - side) / 2)
        bank.reach += 2 * plate.m_distMinFiltroObliquo;
    // The rows one after the other up the slope, the half cells' on top, centred on the bank's reach.
    const GruppoCelle& whole = cells->Gruppi[cell_group::Whole];
    const GruppoCelle& half = cells->Gruppi[cell_group::Half];
    double along = (bank.reach - cells->AltFiltri * 1000) / 2;
    for (int row = 0; row < whole.Righe; ++row) {
        const int group = half.Righe > 0 && row >= whole.Righe - half.Righe ? cell_group::Half : cell_group::Whole;
        bank.rows.push_back({along, group});
        along += cells->Gruppi[group].DimA;
    }
    return bank;
}

void DrawLeaningCells(CRecupStaticoSect& plate, infoPannelliSezione& module, const PlatePackPlace& place)
{
    const std::optional<LeaningBank> bank = LeaningBankOf(plate);
    if (!bank)
        return;
    const CFiltriACellaRec& cells = *plate.GetFiltroInterno();

    // The bank lies along the pack's upper face on the inlet side, the outdoor air's way in, just outside it: from
    // its foot ahead of the pack's left corner up towards its top corner.
    const double depth = cells.Gruppi[cell_group::Whole].DimC;
    const double leftCorner = place.centre - place.diagonal / 2, middle = place.top - place.height / 2;
    const double footX = place.x - bank->reach * kHalfDiagonal, footY = middle + (footX - leftCorner);
    const double run = bank->reach * kHalfDiagonal, out = depth * kHalfDiagonal;
    infoOggettiCad line;
    line.vista = cad_view::Side;
    line.posizione = plate.GetPosition();
    const auto add = [&](double x1, double y1, double x2, double y2) {
        line.x1 = x1;
        line.y1 = y1;
        line.x2 = x2;
        line.y2 = y2;
        module.oggettiCad.AddObject(line);
    };
    add(footX, footY, footX + run, footY + run);
    add(footX - out, footY + out, footX - out + run, footY + out + run);
    add(footX, footY, footX - out, footY + out);
    add(footX + run, footY + run, footX - out + run, footY + out + run);

    // A block for each row of cells, each turned so that its depth runs into the pack.
    for (const LeaningBank::Row& row : bank->rows) {
        infoDwg block;
        block.nome = cells.Gruppi[row.group].NomeBlocco + QStringLiteral("_L");
        block.posizione = cad_view::Side;
        block.sezione = plate.GetPosition();
        block.rotazione = kLeaningTurn;
        block.x = footX - out + row.start * kHalfDiagonal;
        block.y = footY + out + row.start * kHalfDiagonal;
        module.disegno.push_back(block);
    }
}

} // namespace recovery_cells
