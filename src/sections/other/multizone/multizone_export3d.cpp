// The multizone's two outlet dampers in the unit's 3-D model: that of the hot deck and that of the cold deck, each in
// the module and at the height at which the production drawing puts it.

#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/other/multizone/multizone.h"

void CMultizonaSect::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti)
        return;
    const int part = ExportModulePart(Offer(), module);
    for (CSerrandeSect* damper : {&HotDamper(), &ColdDamper()}) {
        const infoSerranda& record = damper->Damper();
        const bool hot = damper == &HotDamper();
        if (part != (hot ? HotDamperPart() : 0) ||
            damper->GetValAccessorio(acc::RecoveryDamperKind) == val::NoRecoveryDamper || record.width <= 0 ||
            record.height <= 0)
            continue;
        const int position = damper->GetValAccessorio(acc::RecoveryDamperPosition);
        const int face = position == val::RecoveryDamperOnEnd    ? damper_face::End
                         : position == val::RecoveryDamperOnSide ? damper_face::Side
                                                                 : damper_face::Top;
        // On the end, the hot deck's damper stands where the casing opens the hot deck, as the drawing has it.
        const double up = hot && face == damper_face::End ? HotDamperLevel() : 0;
        ExportSectionDampers(exporter, module, *this, *damper, record, face, Layout().start, up);
    }
}
