// The gas burner in the unit's 3-D model: its block, with the combustion chamber, against the inspection side's
// wall and ending before the section's end, the two base profiles across the floor under it, and its flue across to
// the far wall, placed as the production drawing places them.

#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/other/gas_heater/gas_heater.h"

namespace {

constexpr double kBaseHeight = 70;    // mm of the base profiles, on which the burner stands
constexpr double kEndClearance = 200; // mm from the burner's end to the section's
constexpr int kCrosswise = 1;         // orientation of a length part across the unit

} // namespace

void CGasHeater::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    // Like its production drawing, only the first part of a section shipped in parts holds the burner.
    if (!exporter.assemblaComponenti || !IsInitialized() || ExportModulePart(Offer(), module) != 0)
        return;
    const COffer& offer = Offer();
    const Burner& burner = result.burner;
    const Burner::Drawing& values = burner.drawing;
    const double p = offer.GetSpessPannPos() / 2.0;
    const double P = offer.GetProf();
    const double width = 2 * P + offer.GetBaseOmega(GetPosition());
    const double end = P + Layout().start + GetLength() - kEndClearance;
    const double length = values.LENCADBLOCK > 0 ? values.LENCADBLOCK : burner.LUNGHEZZA;
    // Across the unit the burner stands against the inner face of the inspection side's wall.
    const double side = offer.unit.latoispezione == 1 ? P : width - P - burner.BASE;

    C3DComponent block;
    block.model = Format("GG%d", burner.TAGLIABRUCIATORE);
    block.X = end - length - p;
    block.Y = kBaseHeight;
    block.Z = side - p;
    block.values = {{"LEN", length}, {"BASE", burner.BASE}, {"ALT", burner.ALTEZZA}};
    exporter.BuildBurnerAt(module, block);

    for (const double x : {end - length + values.BASX1, end - values.BASX2}) {
        C3DComponent profile;
        profile.model = "OMEGABAS70";
        profile.X = x - p;
        profile.Y = 0;
        profile.Z = side - p;
        profile.flag = kCrosswise;
        profile.sideOffset = kBaseHeight;
        profile.values = {{"LEN", burner.BASE}};
        exporter.BuildFanLengthPartAt(module, profile);
    }

    // The flue, as the production drawing's plan has it: from the burner across to the face of the far wall.
    const double diameter = burner.SCARICOFUMI > 0 ? burner.SCARICOFUMI : values.DIAMFUMICAD;
    const double inBurner = values.POSYFUMICAD - values.SPESSPIASTRA; // from the inspection side's face
    const double from = offer.unit.latoispezione == 1 ? inBurner : 0;
    const double to = offer.unit.latoispezione == 1 ? width : width - inBurner;
    if (diameter <= 0 || to <= from)
        return;
    C3DComponent flue;
    flue.X = block.X + (burner.XSCARICOFUMI > 0 ? burner.XSCARICOFUMI : values.POSXFUMICAD);
    flue.Y = block.Y + burner.YSCARICOFUMI;
    flue.Z = from - p;
    flue.values = {{"DIAMETRO", diameter}, {"LEN", to - from}};
    exporter.BuildFlueAt(module, flue);
}
