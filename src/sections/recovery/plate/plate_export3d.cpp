// The plate exchanger in the unit's 3-D model: its packs side by side across the module, its dampers and its
// filter cells.

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/omega.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "production/drawing/structure_geometry.h"
#include "production/model3d/components.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/filters/recovery_cell_drawing.h"
#include "sections/recovery/plate/plate_geometry.h"
#include "sections/recovery/plate/plate_section.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The module that ships the packs: the section's first part, or of a section shipped in two tiers its front lower
/// part, from whose floor the packs stand across both rows.
const infoPannelliSezione* PacksModule(const COffer& offer, const CBaseSect& section)
{
    const infoPannelliSezione* first = nullptr;
    for (const infoPannelliSezione& module : offer.Casing().m_moduli) {
        if (!module.Holds(&section) || module.tipoModulo > 1)
            continue;
        if (module.tipoModulo == 0 && !first)
            first = &module;
        if (offer.unit.Verticale && module.tipoModulo == 1 && first && first->superiore && !module.superiore)
            return &module;
    }
    return first;
}

/// Whether the section is shipped in more than one part, each in a module of its own.
bool IsShippedInParts(const COffer& offer, const CBaseSect& section)
{
    return std::ranges::count_if(offer.Casing().m_moduli,
                                 [&](const infoPannelliSezione& module) { return module.Holds(&section); }) > 1;
}

} // namespace

// The packs stand centred between the side walls' panels, and where they are deeper than the room between the walls'
// joints a joint is cut where a pack's face crosses it: an upright joint over the height that the pack reaches at its
// place, a horizontal one over the length that the pack reaches at its height.
std::optional<std::array<double, 2>> CRecupStaticoSect::GetJointCut(const infoPannelliSezione& module, int wallIndex,
                                                                    const infoOmega& joint)
{
    const COffer& offer = Offer();
    const double packs = m_risultato.packSide * m_risultato.exchangerCount, side = GetLatoPiastre();
    if (offer.unit.FIANCO || (wallIndex != wall::SideB && wallIndex != wall::SideD) || side <= 0 ||
        packs <= RoomBetweenJoints())
        return std::nullopt;
    const infoPannelliSezione* packsModule = PacksModule(offer, *this);
    if (!packsModule)
        return std::nullopt;
    // The pack's centre in the joint's wall, measured as its profiles are, from the frame's inner edges.
    const double P = offer.GetProf(), width = joint.dimOmega > 0 ? joint.dimOmega : offer.GetOmega();
    const double height = offer.IsStacked() ? GetHeight() : packsModule->altezza;
    const double along = Layout().start + GetPosXPiastre() - plate::kPackFrame + packsModule->posX - module.posX;
    const double up = height - 2 * P - GetTampSupPiastre() - GetAltPiastre() / 2 + packsModule->posY - module.posY;
    // A square on its corner reaches half its diagonal each way from its centre, and less the farther off it.
    const double centre = joint.orizzontale ? up : along, across = joint.orizzontale ? along : up;
    const double start = joint.orizzontale ? joint.posy : joint.posx;
    const double off = std::max(0.0, std::abs(centre - (start + width / 2)) - width / 2);
    const double reach = side * plate::kDiagonal / 2 - off;
    if (reach <= 0)
        return std::nullopt;
    const double origin = joint.orizzontale ? joint.posx : joint.posy;
    const double from = across - reach - origin, to = across + reach - origin;
    if (to <= 0 || from >= joint.lunghezza)
        return std::nullopt;
    return std::array{from, to};
}

void CRecupStaticoSect::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti)
        return;
    const COffer& offer = Offer();
    const int part = ExportModulePart(offer, module);
    const infoPannelliSezione* record = ExportModule(offer, module);
    const double P = offer.GetProf();
    const double side = GetLatoPiastre(), depth = m_risultato.packSide;
    const int packs = m_risultato.exchangerCount;

    // The packs of a stacked unit stand across both rows, from the lower one's module.
    const double height = offer.IsStacked() || !record ? GetHeight() : record->altezza;
    // The packs stand on a corner with their centre below the infill over them.
    const double centre = height - P - GetTampSupPiastre() - GetAltPiastre() / 2;
    // Where the drawing puts it, as the production office moved it.
    const double packX = Layout().start + GetPosXPiastre() - plate::kPackFrame + GetDeltaXEsecutivo();
    if (record && record == PacksModule(offer, *this) && side > 0 && depth > 0) {
        const bool sideBySide = offer.unit.FIANCO;
        const double width = record ? record->larghezza + 2 * P : offer.GetBaseEsterna(GetPosition());
        C3DComponent pack;
        pack.X = packX;
        pack.Y = sideBySide ? width / 2 : centre; // the pack's part stands on its corner, centred on its diagonal
        // Across, the placement counts the packs from the far side wall's inner face: centred between the walls.
        pack.Z = sideBySide ? (width - side * plate::kDiagonal) / 2 : (width - 2 * P - packs * depth) / 2;
        pack.flag = sideBySide;
        pack.values = {{"LENREC", depth}, {"LATOREC", side}};
        for (int n = 0; n < packs; ++n, pack.Z += depth)
            exporter.BuildPlateRecuperatorAt(module, pack);
    }

    // The section's start, which its first part's record holds, measured from this part's start.
    const SectionPartSpan span = SectionPartSpanIn(offer, module, *this);
    const double x = Layout().start - span.start;
    // The faces on which this module's dampers stand.
    std::vector<int> faces;
    const auto exportDamper = [&](CSerrandeSect& damper, bool forceSide) {
        faces.push_back(Export3DSerranda(x, module, exporter, damper, forceSide));
    };
    if (record && IsShippedInParts(offer, *this)) {
        // Each outer damper stands in the part whose walls frame its opening; the recirculation damper of a stacked
        // unit between the two streams once, where the packs stand.
        for (CSerrandeSect* damper : m_serrande.Outer())
            if (damper != &RecirculationDamper() && FramesDamperIn(*damper, *record))
                exportDamper(*damper, false);
        if (offer.IsStacked() && RecirculationDamper().Exists() && record == PacksModule(offer, *this))
            ExportRecirculationDamper(exporter, module, x);
    } else if (offer.IsStacked()) {
        if (GetHeight() <= offer.build.ALTMONOBLOCCO || part == 1)
            exportDamper(FirstDamper(), false);
        else if (part == 0)
            exportDamper(ThirdDamper(), false);
        // The recirculation damper is a section of its own, which holds whether it is there.
        if (RecirculationDamper().Exists())
            ExportRecirculationDamper(exporter, module, x);
    } else if (part == 0 || (part == 1 && GetMonoblocco() == Monoblocco::Split)) {
        exportDamper(FirstDamper(), false);
        exportDamper(ThirdDamper(), false);
    }
    if (GetValAccessorio(acc::PlateFilter) != val::WithPlateFilter || part != 0)
        return;
    // The pack's part has its place from the module's frame profile on; the cells have theirs from its outer face.
    // Cells that lean on the pack lie up its upper inlet face as the drawing lays them. A stacked unit's cells stand
    // upright across its upper row, but where the section is shipped in tiers and the pack stands across both from the
    // lower tier's module: there an upright bank would be as tall as the pack's side and reach down through the lower
    // tier, so the cells lean on the pack from that module's place. A module that the air runs through backwards is
    // turned over about its middle after its parts are placed, the pack's module not: the bank is laid against the pack
    // turned over so, and so comes to lie against its face on the side where the air comes in.
    const std::optional<recovery_cells::LeaningBank> bank = recovery_cells::LeaningBankOf(*this);
    const infoPannelliSezione* packsModule = PacksModule(offer, *this);
    const bool fromPacks = record && packsModule && record != packsModule && offer.IsStacked();
    if (bank && (!offer.IsStacked() || fromPacks)) {
        const double along = fromPacks ? packsModule->posX - record->posX : 0,
                     up = fromPacks ? packsModule->posY - record->posY : 0;
        double packAlong = packX + P + along;
        if (fromPacks && drawing::TurnsSectionsOver(offer, module))
            packAlong = exporter.modules.at(module).L - packAlong;
        ExportLeaningCells(exporter, module, *bank, {packAlong, centre + up});
    } else
        ExportFilterCells(exporter, module, offset, std::ranges::count(faces, damper_face::Start) > 0);
}

// The recirculation damper lies in the roof between the two streams: its pieces, side by side across, stand a wall
// and a damper box past the place the drawing keeps for it.
void CRecupStaticoSect::ExportRecirculationDamper(C3DIntegrator& exporter, int module, double x)
{
    const COffer& offer = Offer();
    infoSerranda& kept = RecirculationDamper().Damper();
    const double past = offer.GetSpessPannPos() / 2.0 + offer.build.CASSASERRANDA;
    std::vector<double> placed = kept.posY;
    for (double& along : placed)
        along += past;
    const QScopedValueRollback y(kept.posY, placed);
    Export3DSerranda(x, module, exporter, RecirculationDamper(), true);
}

// Leaning cells lie up the pack's upper inlet face where the production drawing lays them, each turned half a right
// angle about the unit's width with its depth out of the face against the outdoor air, the bank centred between the
// side walls as the pack is. Its foot stands on the line of that face, `reach` before the pack's place.
void CRecupStaticoSect::ExportLeaningCells(C3DIntegrator& exporter, int module, const recovery_cells::LeaningBank& bank,
                                           std::array<double, 2> packCentre)
{
    constexpr double kSlope = 0.707; // along and up for each mm up the face, as the drawing lays it
    const COffer& offer = Offer();
    const infoPannelliSezione* record = ExportModule(offer, module);
    const double P = offer.GetProf();
    const double corner = packCentre[0] - GetLatoPiastre(true) * plate::kDiagonal / 2;
    const double footX = packCentre[0] + plate::kPackFrame - bank.reach * kSlope;
    const double footUp = packCentre[1] + footX - corner;

    // The last columns may be of half cells, as in any bank of cells.
    const GruppoCelle& whole = m_filtroRec.Gruppi[cell_group::Whole];
    const GruppoCelle& half = m_filtroRec.Gruppi[cell_group::Half];
    const auto halfColumn = [&](int column) { return half.Colonne > 0 && column >= whole.Colonne - half.Colonne; };
    double width = 0;
    for (int column = 0; column < whole.Colonne; ++column)
        width += (halfColumn(column) ? half : whole).DimB;
    const double inside = record ? record->larghezza : offer.GetBase(GetPosition());
    const bool framed = !m_filtroRec.HasInspectionDoor(true);
    for (const recovery_cells::LeaningBank::Row& row : bank.rows) {
        double across = P + (inside - width) / 2;
        for (int column = 0; column < whole.Colonne; ++column) {
            const int group = halfColumn(column) ? cell_group::Half : row.group;
            const GruppoCelle& cells = m_filtroRec.Gruppi[group];
            C3DComponent cell;
            cell.model = "PIEG";
            cell.flag = filter_placement::Leaning;
            cell.X = footX + row.start * kSlope;
            cell.Y = footUp + row.start * kSlope;
            cell.Z = across;
            across += cells.DimB;
            // Laid along the unit, a cell's height runs up the slope and its width across.
            cell.values = {{"BASE", double(cells.DimA)},
                           {"ALT", double(cells.DimB)},
                           {"SPESSORE", double(cells.DimC)},
                           {"TELX", framed ? m_filtroRec.GetGroupBaseTel(group) : -1.0},
                           {"TELY", framed ? m_filtroRec.GetGroupAltTel(group) : -1.0},
                           {"TELZ", framed ? double(cells.LenTel) : -1.0}};
            exporter.BuildFilterAt(module, cell);

            // The pre-filter cell lies on it, out of the face by its own depth.
            const GruppoCelle& pre = m_filtroRec.Gruppi[group + cell_group::PreWhole];
            if (m_filtroRec.IsPrefiltro && pre.DimC > 0) {
                C3DComponent prefilter = cell;
                prefilter.X -= cells.DimC * kSlope;
                prefilter.Y += cells.DimC * kSlope;
                prefilter.values["SPESSORE"] = pre.DimC;
                prefilter.values["TELX"] = prefilter.values["TELY"] = prefilter.values["TELZ"] = -1;
                exporter.BuildFilterAt(module, prefilter);
            }
        }
    }
}

// The cells stand in front of the pack across the module; a damper's box on the section's start face takes the
// first CASSASERRANDA of it, so the cells stand right behind that box rather than in it, unless the production
// drawing has placed them or turns them. The box stays on the face; the cells move with the pack as the production
// office moved it, as the drawing moves them.
void CRecupStaticoSect::ExportFilterCells(C3DIntegrator& exporter, int module, double offset, bool boxAtStart)
{
    CFiltriACellaRec::DrawingPlace& place = m_filtroRec.ValoriDisegnoRec;
    const QScopedValueRollback placed(place.hostPlaced);
    const QScopedValueRollback at(place.blockX);
    if (boxAtStart && !place.hostPlaced && !m_filtroRec.DrawsCellsTurned()) {
        place.hostPlaced = true;
        place.blockX = Layout().start + Offer().build.CASSASERRANDA + GetDeltaXEsecutivo();
    }
    m_filtroRec.Export3D(exporter, module, offset);
}
