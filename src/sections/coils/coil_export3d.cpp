// The coil in the unit's 3-D model: its finned block with its manifolds, and its droplet separator.

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/coils/coil_section.h"

#include <algorithm>

namespace {

constexpr double kSeparatorFrame = 30; // mm, each side
constexpr double kSeparatorPitch = 33;

} // namespace

void CBatteriaSect::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti)
        return;
    const COffer& offer = Offer();
    const double p = offer.GetSpessPannPos() / 2;
    const bool rightHand = offer.unit.latoattacchi == 1;
    // The connections reach as far as the production drawing's pipes.
    const double attachment = GetAttachmentDistance();
    const double outlet = std::max(GetDiametroCollettore(false), 0.0);
    const double inlet = std::max(GetDiametroCollettore(true), 0.0);
    const double hs = manifoldSpacingHeight, ds = manifoldSpacingDepth;
    const double along = GetPosXDwg() != 0 ? GetPosXDwg() - Layout().start : 0;

    C3DComponent coil;
    coil.X = along + offset - p;
    coil.Y = GetVariable("POSYB");
    coil.Z = GetVariable("POSYE");
    coil.flag = rightHand;
    coil.values = {
        {"BASE", BASEBATT},
        {"ALT", ALTBATT},
        {"SPESSORE", double(Spessore)},
        {"DIAMCOLLDX", outlet},
        {"DIAMCOLLSX", inlet},
        {"LENATTSX", attachment},
        {"LENATTDX", attachment},
        {"LENCOLLSX", outlet / 2 + hs},
        {"LENCOLLDX", inlet / 2 + hs},
        {"IX", ds},
        {"IY", hs},
        {"QUOTAD", QUOTAD},
        {"SPALLA_ALTO", GetSpalla(1)},
        {"SPALLA_BASSO", GetSpalla(1)},
        {"PIASTRA_CURVE", GetSpalla(4)},
    };
    exporter.BuildCoilAt(module, coil);

    if (GetSepDepth() <= 0)
        return;
    C3DComponent separator;
    separator.model = "SepPVC";
    // Its place along the section, from the section's start in the module: the coil's record stands a wall's
    // thickness back for the coil's placement, which the separator's does not make.
    separator.X = offset + GetSepPosition(along);
    separator.Y = GetSepOffsetY() + p - kSeparatorFrame;
    separator.Z =
        (rightHand ? p + GetSepOffsetX() : offer.GetBase(GetPosition()) + p - GetSepOffsetX() - GetSepWidth()) -
        kSeparatorFrame;
    separator.values = {{"BASE", GetSepWidth()},    {"ALT", GetSepHeight()},   {"SPESSORE", GetSepDepth()},
                        {"TELL", kSeparatorFrame},  {"TELR", kSeparatorFrame}, {"TELDOWN", kSeparatorFrame},
                        {"TELUP", kSeparatorFrame}, {"PASSO", kSeparatorPitch}};
    exporter.BuildSeparatorAt(module, separator);
}
