// What every humidifier draws in the production drawing: its drain tray, its droplet separator and its door.

#include "sections/humidifiers/humidifier.h"

#include "production/casing/module.h"

void CUmidificatore::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo > 0)
        return;
    BuildDrainTrays(module);
    if (const double depth = GetSepDepth(); depth > 0)
        BuildSeparator(module, GetSepPosX() + module.lunghezza, depth);
    if (m_drawDoor)
        DrawDoor(module, true, 0);
    CBaseSect::DrawProduction(module);
}
