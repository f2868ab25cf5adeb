// The multizone's two outlet dampers in the unit's 3-D model: that of the hot deck and that of the cold deck.

#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/other/multizone/multizone.h"

void CMultizonaSect::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti || ExportModulePart(Offer(), module) != 0)
        return;
    for (CSerrandeSect* damper : {&HotDamper(), &ColdDamper()}) {
        const infoSerranda& record = damper->Damper();
        if (damper->GetValAccessorio(acc::RecoveryDamperKind) == val::NoRecoveryDamper || record.width <= 0 ||
            record.height <= 0)
            continue;
        const int position = damper->GetValAccessorio(acc::RecoveryDamperPosition);
        const int face = position == val::RecoveryDamperOnEnd    ? damper_face::End
                         : position == val::RecoveryDamperOnSide ? damper_face::Side
                                                                 : damper_face::Top;
        ExportSectionDampers(exporter, module, *this, *damper, record, face, Layout().start);
    }
}
