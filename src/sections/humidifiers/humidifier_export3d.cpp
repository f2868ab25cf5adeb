// The humidifier's droplet separator in the unit's 3-D model, at the outlet end of the section.

#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/humidifiers/humidifier.h"

void CUmidificatore::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    // The base class has already exported its share; a separator without depth adds nothing to it.
    if (!exporter.assemblaComponenti || !HasSeparator() || GetSepDepth() <= 0)
        return;
    const COffer& offer = Offer();
    const double p = offer.GetSpessPannPos() / 2.0;
    const double frame = GetSepFrameWidth();
    const double width = GetSepWidth(), depth = GetSepDepth();
    C3DComponent separator;
    separator.model = "SepPVC";
    separator.X = Layout().start + GetLength() - depth - offer.GetProf();
    // The offset is measured from the connection side, so the other side mirrors it. With a base
    // of 1000, p 25, offset 40, width 800 and frame 30, Z is 35 on side 1 and 155 otherwise:
    // either way 35 remains between the framed separator and its reference side, out of 1050
    // overall.
    separator.Z = (offer.unit.latoattacchi == 1 ? p + GetSepOffsetX()
                                                : offer.GetBase(GetPosition()) + p - GetSepOffsetX() - width) -
                  frame;
    separator.Y = p + GetSepOffsetY() - frame;
    separator.values = {{"BASE", width}, {"ALT", GetSepHeight()}, {"SPESSORE", depth}, {"TELL", frame},
                        {"TELR", frame}, {"TELDOWN", frame},      {"TELUP", frame},    {"PASSO", 0}};
    exporter.BuildSeparatorAt(module, separator);
}
