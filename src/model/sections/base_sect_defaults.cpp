// Neutral answers: a section without profiles, door frame, dampers, accessory prices, weight or attenuation.

#include "model/sections/base_sect.h"

#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "production/casing/module.h"

// Walls

void CBaseSect::BuildWalls(infoPannelliSezione& module)
{
    // The section begins where the module's length so far ends; GetDoorPosX hands the same start
    // back.
    Layout().start = module.lunghezza;
    // Only a positive tipoModulo takes the module out of use; at zero or below, inUso stays as it
    // was.
    if (module.tipoModulo > 0)
        module.inUso = false;
}

void CBaseSect::AddOmegaRing(infoPannelliSezione&, int) {}

void CBaseSect::AddRoofWall(infoPannelliSezione&) {}

ModuleJoin CBaseSect::GetModuleJoin(SectionEnd)
{
    return ModuleJoin::None;
}

bool CBaseSect::CanEndModule(double, int)
{
    return false;
}

// Door

bool CBaseSect::HasPressureDoor()
{
    return false;
}

double CBaseSect::GetDoorOpeningWidth(const infoPannelliSezione&)
{
    // May be zero, which the door frame reads as no width asked for, so that it works one out
    // itself.
    return Door().width;
}

double CBaseSect::GetDoorPosX(const infoPannelliSezione&)
{
    return Layout().start;
}

double CBaseSect::GetDoorShift()
{
    return 0;
}

double CBaseSect::GetMaxDoorHeight()
{
    // The whole height is allowed here, so the section sets no lower limit of its own.
    return GetAltOmega();
}

double CBaseSect::GetAltezzaIspezione()
{
    return GetAltOmega();
}

// Price and weight

double CBaseSect::GetWeight()
{
    return 0;
}

double CBaseSect::GetSheetMetalWeight()
{
    return 0;
}

double CBaseSect::GetAccessoriesWeight()
{
    return 0;
}
