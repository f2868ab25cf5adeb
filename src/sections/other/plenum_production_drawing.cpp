// The plenum in the production drawing: its door, or the hardware and the joint of its removable panel, and its
// drain tray.

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "sections/other/plenum.h"

namespace {

constexpr double kJointInset = 5;
constexpr double kJointFromWall = 10;
constexpr double kDashed = 2;
constexpr char kDashScale[] = "0.15";

} // namespace

void CPlenum::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo > 0)
        return;
    COffer& offer = Offer();
    if (HasInspectionDoor(false)) {
        DrawDoor(module, true, 0);
    } else if (HasAccessPanel()) {
        // The removable panel: its handles, and the joint in the middle of it, dashed across the plan.
        const double x = GetDoorPosX(module), w = GetDoorOpeningWidth(module);
        if (w > 0)
            DrawDoorHardware(module, x, w, offer.unit.latoispezione, true, 0);
        infoOggettiCad joint;
        joint.vista = cad_view::Plan;
        joint.valore = kDashed;
        joint.testo2 = kDashScale;
        joint.posizione = GetPosition();
        joint.numero = ++offer.Casing().drawingObjects;
        const int halfWall = offer.GetSpessPannPos() / 2;
        module.oggettiCad.AddRect(x + w / 2 - kJointInset, halfWall, kJointFromWall,
                                  offer.GetBase(GetPosition()) + halfWall, joint);
    }
    CBaseSect::DrawProduction(module);
    if (GetValAccessorio(acc::PlenumTray) == val::PlenumTray)
        BuildDrainTrays(module);
}
