#pragma once

class COffer;

/// What this manufacturer has decided about casings, where another might decide otherwise.
namespace casing {

/// The structure type (`UnitBuild::TIPOST`) whose panels cover the frame.
inline constexpr int kCoveredFrame = 1;

/// Whether the bill of materials lists the panels; it does unless switched off.
bool IsPannelliInDistinta();

/// The longest blade of a damper of that material, mm.
double GetLimiteSerranda(int damperMaterial);

/// The price code of the screws that hold the panels.
constexpr const char* GetCodiceViti()
{
    return "VITEPANNELLI";
}

/// Chooses the casing's row of the sound-attenuation table, by panel and insulation.
int GetOffsetAttenuazione(const COffer& offer);

} // namespace casing
