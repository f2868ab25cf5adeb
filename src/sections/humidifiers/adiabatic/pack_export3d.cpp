// The evaporative pack in the unit's 3-D model: the media across the air, in the middle of the section, standing on
// its tray.

#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"

#include <algorithm>

namespace {

constexpr double kPackPlay = 1.5; // mm between the media and its frame on each side
constexpr double kPackPitch = 80;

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
    const double wall = offer.GetSpessPannPos() / 2;
    const double margin = std::max(0.0, (offer.GetBase(GetPosition()) - L) / 2); // across, from the wall
    const double quota = wall + std::max(0.0, offer.GetAlt(GetPosition()) - H - GetAltBac()) / 2 + GetAltBac();
    const double across =
        offer.unit.latoattacchi == 1 ? wall + margin : offer.GetBaseEsterna(GetPosition()) - wall - margin - L;
    C3DComponent pack;
    pack.model = "UmPacco";
    pack.X = Layout().start + std::max(0.0, (GetLength() - D) / 2);
    pack.Y = quota - kPackPlay;
    pack.Z = across - kPackPlay;
    pack.values = {{"BASE", L},         {"ALT", H},           {"SPESSORE", D},
                   {"TELL", kPackPlay}, {"TELR", kPackPlay},  {"TELDOWN", kPackPlay},
                   {"TELUP", 0},        {"PASSO", kPackPitch}};
    exporter.BuildHumidifierAt(module, pack);
}
