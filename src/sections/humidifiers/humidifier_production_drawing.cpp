// What every humidifier draws in the production drawing: its drain tray, its droplet separator and its door.

#include "sections/humidifiers/humidifier.h"

#include "model/casing/module.h"
#include "model/offer/offer.h"

#include <tuple>

namespace {

/// The pump stands this far from the wall in the plan.
constexpr double kPumpFromWall = 300;

} // namespace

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

void CUmidificatore::AddPumpBlocks(infoPannelliSezione& module, double x, double sideY)
{
    const COffer& offer = Offer();
    const double P = offer.GetDimProfilo();
    const double planY =
        offer.unit.latoispezione == 1 ? P + kPumpFromWall : P + offer.GetBaseOmega(GetPosition()) - kPumpFromWall;
    for (const auto& [name, view, y] :
         {std::tuple{"POMPA_PE_L", cad_view::Side, sideY}, {"POMPA_PE_P", cad_view::Plan, planY}}) {
        infoDwg pump;
        pump.nome = name;
        pump.posizione = view;
        pump.x = x;
        pump.y = y;
        pump.sezione = GetPosition();
        module.disegno.push_back(pump);
    }
}
