// The electric heater in the unit's 3-D model: the casing's parts, then one heater block where a coil would stand.
// It has neither manifolds nor a droplet separator.

#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/coils/electric_heater.h"

void CBatteriaElettricaSect::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti)
        return;
    const COffer& offer = Offer();
    const double along = GetPosXDwg() != 0 ? GetPosXDwg() - Layout().start : 0;
    C3DComponent heater;
    heater.X = along + offset - offer.GetSpessPannPos() / 2.0;
    heater.Y = GetVariable("POSYB");
    heater.Z = GetVariable("POSYE");
    heater.flag = offer.unit.latoattacchi == 1;
    heater.values = {
        {"BASE", BASEBATT},
        {"ALT", ALTBATT},
        {"SPESSORE", double(Spessore)},
        {"SPALLA_ALTO", GetSpalla(3)},
        {"SPALLA_BASSO", GetSpalla(1)},
        {"PIASTRA_CURVE", GetSpalla(2)},
    };
    exporter.BuildElectricHeaterAt(module, heater);
}
