#pragma once

#include "model/sections/section_kinds.h"

#include <vector>

class COffer;

/// The keys of [ATTENUAZIONI_SEZ] that several families read. A section type's own row has its code as the key.
namespace attenuation_key {
inline constexpr int Damper = 98;
inline constexpr int Grille = 99;
inline constexpr int Separator = 100;
} // namespace attenuation_key

struct AttenuationRow {
    int id = 0;
    double key = 0;
    OctaveBands bands{};
};

/// In the order of their ids.
const std::vector<AttenuationRow>& AttenuationRows();
/// Null when no row has the key.
const OctaveBands* FindAttenuation(double key);

/// Sets the sound reduction of the casing, `build.attenuation`, from the unit's panel and insulation.
void LoadAttenuazioni(COffer& offer);
