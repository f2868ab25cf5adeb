// The silencer's baffles in the unit's 3-D model, laid across the width as the top view of its production drawing
// lays them.

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/other/silencer/silencer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Baffle {
    double z; ///< across the width, mm
    double thickness;
};

// Kind 1: an end strip at each side wall, then n - 1 baffles stepping back from the far one; kinds 2 and 3: n free
// baffles from the first gap; kind 4: the end strips, a lateral baffle against each, and n - 1 baffles below the
// upper lateral one, a lateral gap below it and a gap apart.
std::vector<Baffle> BafflesAcross(int kind, const BaffleLayout& b, double p, double W)
{
    const double first = b.m_distInizialeSetti, s = b.m_spessoreSetto, gap = b.m_distSetti;
    std::vector<Baffle> baffles;
    switch (kind) {
    case 1: {
        baffles = {{p, first}, {W + p - first, first}};
        double z = W + p - first - s;
        for (int i = 1; i < b.m_nSetti; ++i, z -= gap + s)
            baffles.push_back({z - gap, s});
        break;
    }
    case 4: {
        const double lateral = b.m_spessoreSettoLat;
        const double upper = W + p - first - lateral;
        baffles = {{p, first}, {W + p - first, first}, {p + first, lateral}, {upper, lateral}};
        double z = upper - b.m_distSettiLat - s;
        for (int i = 1; i < b.m_nSetti; ++i, z -= gap + s)
            baffles.push_back({z, s});
        break;
    }
    default:
        for (int i = 0; i < b.m_nSetti; ++i)
            baffles.push_back({first + p + i * (gap + s), s});
        break;
    }
    return baffles;
}

} // namespace

double CSilenziatore::GetInizioXSetto()
{
    const double setting = GetConfigValue("INIZIOXSETTO");
    if (setting >= 0)
        return setting;
    // Without the setting the baffles stand in the middle of the section.
    return std::max(0.0, (GetLength() - GetLunghezzaSetti()) / 2);
}

void CSilenziatore::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti)
        return;
    const double p = Offer().GetSpessPannPos() / 2; // the wall, whole millimetres: the baffles stand on its inner face
    const double W = Offer().GetBase(GetPosition());
    const double x = Layout().start + p + GetInizioXSetto(); // where the wall builder put the section in its module
    const std::vector<Baffle> baffles = BafflesAcross(GetTipoSilenziatore(), m_layout, p, W);
    // The baffles stand on the highest of what lies on the floor under them, the rails and the floor's joints, and
    // reach no higher than the roof's joints over them. A section of the upper line counts from its own module's
    // floor, which stands at the upper line's height in the unit.
    double bottom = p, height = m_layout.m_altezzaSetti;
    if (!baffles.empty()) {
        C3DIntegrator::ModuleBox box{{x, HUGE_VAL, bottom}, {x + GetLunghezzaSetti(), -HUGE_VAL, bottom + height}};
        for (const Baffle& baffle : baffles) {
            box.min[1] = std::min(box.min[1], baffle.z);
            box.max[1] = std::max(box.max[1], baffle.z + baffle.thickness);
        }
        if (const auto room = exporter.FreeRoom(module, box, 2)) {
            bottom = std::max(bottom, (*room)[0]);
            height = std::min(height, (*room)[1] - bottom);
        }
    }
    for (const Baffle& baffle : baffles) {
        if (baffle.thickness <= 0)
            continue;
        C3DComponent part;
        part.model = "Sil";
        part.X = x;
        part.Y = bottom;
        part.Z = baffle.z;
        part.values = {{"LEN", GetLunghezzaSetti()}, {"ALT", height}, {"SETTO", baffle.thickness}};
        exporter.BuildSilencerAt(module, part);
    }
}
