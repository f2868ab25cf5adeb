/*
 * Answers each rule by itself from the configuration, a damper material or the offer's panel and
 * insulation, and keeps no state between calls.
 */
#include "model/casing/house_rules.h"

#include "core/config.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/sections/section_kinds.h"

namespace casing {

bool IsPannelliInDistinta()
{
    return GetConfigValue("PANNELLIINDISTINTA") != 0;
}

double GetLimiteSerranda(int damperMaterial)
{
    const bool stainless = IsOneOf(damperMaterial, 3, 30);
    return stainless ? 1500 : 3000;
}

int GetOffsetAttenuazione(const COffer& offer)
{
    using catalogue::Insulation;
    // The panel gives the units and the insulation the hundreds: a 35 panel with glass wool yields
    // 2 + 200 = 202.
    const int panel = offer.unit.SpessorePannelli;
    const int row = IsOneOf(panel, 27, 35) ? 2 : panel == 36 ? 3 : 1;
    switch (offer.build.insulationKind) {
    case Insulation::MineralWool: return row + 300;
    case Insulation::Polyurethane:
    case Insulation::GlassWool: return row + 200;
    default: return row;
    }
}

} // namespace casing
