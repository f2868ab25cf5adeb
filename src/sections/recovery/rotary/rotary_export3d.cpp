// The heat wheel in the unit's 3-D model: its pieces across the module, its outer dampers and its filter cells.

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/recovery/rotary/rotary_section.h"

#include <cmath>

namespace {

constexpr double kFlatWheelHeight = 100; // mm from the floor, of a wheel that lies flat
constexpr double kRimAllowance = 100;    // the wheel's diameter within its square frame

} // namespace

void CRecupRotativoSect::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    const COffer& offer = Offer();
    const bool stacked = offer.IsStacked();
    const bool upperLine = offer.layout.onTop;
    const int part = ExportModulePart(offer, module);
    const bool flat = !stacked && !upperLine;
    // A wheel that lies flat on a single row is modelled in its first part too, where it stands. Behind the cut of a
    // section cut across there is only casing.
    if (!exporter.assemblaComponenti || (stacked && part == 1) || IsRearPart(part))
        return;
    const infoPannelliSezione* record = ExportModule(offer, module);
    const double P = offer.GetProf();
    const double h = WheelHeight(), thickness = WheelThickness();
    const int pieces = std::max(m_risultato.exchangerCount, 1);
    const double moduleWidth = record ? record->larghezza + 2 * P : offer.GetBaseEsterna(GetPosition());
    const double G = record ? record->altezza : GetHeight();

    if (!record || !record->superiore) {
        double z = (moduleWidth - pieces * h) / 2;
        for (int piece = 0; piece < pieces; ++piece, z += h) {
            C3DComponent wheel;
            // Where the section starts in its module, also for a wheel that lies flat and need not open it.
            wheel.X = GetPosXRuota() + Layout().start - (flat ? 0 : P);
            // Upright, it stands across both tiers of a section that is shipped in two.
            wheel.Y = flat ? kFlatWheelHeight : (GetHeight() - h) / 2 - P;
            wheel.Z = z;
            wheel.flag = flat;
            wheel.values = {{"SPESSORE", thickness}, {"DIAMETRO", h - kRimAllowance}, {"TELAIO", h}};
            exporter.BuildRotaryRecuperatorAt(module, wheel);
        }
    }

    const bool oneBlock = GetMonoblocco() != Monoblocco::Split;
    bool first = false, third = false;
    if (stacked) {
        const double wheelTop = std::trunc((G - h) / 2 + h);
        first = oneBlock || wheelTop < offer.build.ALTMONOBLOCCO;
        third = oneBlock || part == 0;
    } else if (IsCutAcross() && !IsShippedInTiers()) {
        first = third = part == 0; // its one part ahead of the cut
    } else {
        first = third = (oneBlock && part == 0) || (!oneBlock && part == 1);
    }
    // The middle damper between the two streams is not modelled. The others stand where the casing opens their wall,
    // measured from the start of the part that holds them; in the roof, the outdoor-air damper after the exhaust one.
    const double x = Layout().start - SectionPartSpanIn(offer, module, *this).start;
    const auto exportDamper = [&](CSerrandeSect& damper) {
        const bool inRoof = damper.PositionValue() == val::RecoveryDamperOnTop && !damper.Damper().posY.empty();
        Export3DSerranda(x + (inRoof ? RoofOpeningAt(damper) - damper.Damper().posY.front() : 0), module, exporter,
                         damper, false);
    };
    if (first)
        exportDamper(FirstDamper());
    if (third)
        exportDamper(ThirdDamper());
    // The cells lie with the wheel, once: not again in the upper tier over it.
    if (Has(acc::WheelFilter, val::WithWheelFilter) && (!record || !record->superiore))
        m_filtroRec.Export3D(exporter, module, offset);
}
