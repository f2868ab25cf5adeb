// The dampers of a heat recovery in the unit's 3-D model: each on the face that its position accessory names.

#include "model/casing/modules.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/recovery/recovery_groups.h"
#include "sections/recovery/recovery_section.h"

#include <algorithm>

std::vector<double> CRecuperatoreSect::OffsetsOf(const CSerrandeSect& damper) const
{
    return damper.Damper().posX;
}

int CRecuperatoreSect::Export3DSerranda(double x, int module, C3DIntegrator& exporter, CSerrandeSect& damper,
                                        bool forceSide)
{
    const COffer& offer = Offer();
    const infoSerranda& record = damper.Damper();
    if (record.count == 0 || damper.GetValAccessorio(acc::RecoveryDamperKind) == val::NoRecoveryDamper)
        return -1;
    int position = damper.GetValAccessorio(acc::RecoveryDamperPosition);
    if (forceSide)
        position = offer.unit.Verticale ? val::RecoveryDamperOnTop : val::RecoveryDamperOnEnd;
    int face = 0;
    switch (position) {
    case val::RecoveryDamperOnEnd: {
        // The far end: the unit's, or that of the group of sections that ends at the exchanger.
        const auto endsGroup = [&](int bound) {
            return !recovery_groups::Unset(offer, bound) && GetPosition() == recovery_groups::Bound(offer, bound) + 1;
        };
        const bool far = GetPosition() == offer.GetSectionCount() || (GetPosition() == 1 && offer.unit.Verticale) ||
                         endsGroup(2) || endsGroup(5);
        // In a single row the casing frames a plate exchanger's third damper in the far end wall, where the drawing
        // draws it too: there it stands, not over the first damper in the start wall.
        const bool farWall = IsPlate() && &damper == &ThirdDamper() && !offer.unit.Verticale &&
                             !(offer.unit.FIANCO && offer.layout.onTop);
        face = far || farWall ? damper_face::End : damper_face::Start;
        break;
    }
    case val::RecoveryDamperOnSide:
        face = offer.unit.latoattacchi == 1 ? damper_face::Side : damper_face::FarSide;
        break;
    case val::RecoveryDamperOnTop: face = damper_face::Top; break;
    default: return -1;
    }
    // An end damper's places across are those of the unit's width, which lies in the middle of a widened module, as
    // the casing frames its opening.
    infoSerranda placed = record;
    if (const infoPannelliSezione* part = ExportModule(offer, module);
        part && IsOneOf(face, damper_face::Start, damper_face::End)) {
        placed.posX = OffsetsOf(damper);
        for (double& across : placed.posX)
            across += casing::WideningMargin(offer, *part);
    }
    // The plate exchanger's casing opens the roof for its first damper from the section's start: there it stands.
    if (face == damper_face::Top && IsPlate() && &damper == &FirstDamper())
        std::ranges::fill(placed.posY, 0.0);
    ExportSectionDampers(exporter, module, *this, damper, placed, face, x);
    return face;
}
