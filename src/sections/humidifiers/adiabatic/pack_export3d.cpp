// The evaporative pack in the unit's 3-D model: the media across the air where the production drawing places it,
// along the section, over its tray and beside the connection side's wall.

#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"

namespace {

constexpr double kPackPlay = 1.5; // mm between the media and its frame on each side
constexpr double kPackPitch = 80;
constexpr double kFrameLip = 35; // mm by which a drawn frame moves the media along

} // namespace

void CUmidifPacco::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CUmidificatore::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti)
        return;
    const COffer& offer = Offer();
    const double L = GetLungPacco(), H = GetHPacco(), D = GetLenPacco();
    if (L <= 0 || H <= 0 || D <= 0)
        return;
    const double W = offer.GetSpessPannPos() / 2, M = GetMarginePacco();
    const double across =
        offer.unit.latoattacchi == 1 ? W + M : offer.GetBaseEsterna(GetPosition()) - W - M - L; // as in the plan
    C3DComponent pack;
    pack.model = "UmPacco";
    pack.X = GetPosXPacco() + Layout().start + GetDeltaXEsecutivo() + (HasTelaioPacco() ? kFrameLip : 0);
    pack.Y = GetQuotaPacco() - kPackPlay;
    pack.Z = across - kPackPlay;
    pack.values = {{"BASE", L},         {"ALT", H},           {"SPESSORE", D},
                   {"TELL", kPackPlay}, {"TELR", kPackPlay},  {"TELDOWN", kPackPlay},
                   {"TELUP", 0},        {"PASSO", kPackPitch}};
    exporter.BuildHumidifierAt(module, pack);
}
