// The mixing box's dampers in the unit's 3-D model, each on the face that its position accessory names.

#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "production/model3d/section_parts.h"
#include "sections/other/mixing/mixing_box.h"

namespace {

// The damper builder's face of a position accessory's value; -1 for none.
int FaceOf(int position, bool atEnd)
{
    switch (position) {
    case val::DamperOnEnd:
    case val::DamperOnWholeEnd:
    case val::SecondDamperOnEnd: return atEnd ? damper_face::End : damper_face::Start;
    case val::DamperOnSide:
    case val::SecondDamperOnSide: return damper_face::Side;
    case val::DamperOnFarSide:
    case val::DamperOnOppositeSide:
    case val::SecondDamperOnFarSide: return damper_face::FarSide;
    case val::DamperOnTop:
    case val::SecondDamperOnTop: return damper_face::Top;
    case val::DamperOnBottom:
    case val::SecondDamperOnBottom: return damper_face::Bottom;
    default: return -1;
    }
}

} // namespace

void CCamereMiscela::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti || IsSubDamper())
        return;
    // An end damper of the unit's last section closes its far end.
    const bool atEnd = IsLast() && !IsPrima();
    for (CCamereMiscela* damper : Dampers()) {
        const int face = FaceOf(damper->DamperPosition(), atEnd);
        if (face < 0 || damper->IsOpeningOnly() || damper->Damper().width <= 0 || damper->Damper().height <= 0)
            continue;
        ExportSectionDampers(exporter, module, *this, *damper, damper->Damper(), face, Layout().start);
    }
}
