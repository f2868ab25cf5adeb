// A steam humidifier in the production drawing: the distributors of network steam, or the producer that hangs
// outside the unit beside its section.

#include "sections/humidifiers/steam/steam_humidifier.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"

#include <algorithm>

namespace {

/// The producer stands this far into the section, and this far out of the unit's side.
constexpr double kProducerInset = 160;
constexpr double kProducerClearance = 30;
/// A distributor's mark on the far side, its tube's end, and its two boxes in the plan.
constexpr double kDistributorFromStart = 70;
constexpr double kDistributorMark = 200;
constexpr double kTubeEnd = 32.5;
constexpr double kManifold = 170;
constexpr double kManifoldNeck = 65;

} // namespace

double CUmidifVapore::GetSepPosX()
{
    const double setting = GetConfigValue("POSSEPARATOREVAPORE");
    if (setting >= 0)
        return 0;
    const double P = Offer().GetDimProfilo();
    return GetLength() + P - GetSepDepth() + (IsUltima() ? 0 : setting);
}

double CUmidifVapore::GetDistributorPosY(int index, int count) const
{
    // Evenly up the height between the profiles, each one share above the last: one at the middle, two at the
    // thirds.
    const int H = Offer().GetAltOmega(GetPosition());
    return (index + 1) * (H / (std::max(count, 1) + 1));
}

double CUmidifVapore::GetDistributorLength() const
{
    const double fixed = GetConfigValue("LENDISTR");
    return fixed > 0 ? fixed : circuits[0].length;
}

void CUmidifVapore::DrawDistributors(infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    const double P = offer.GetDimProfilo();
    const int count = std::max(circuits[0].distributors, 1);
    const double x = module.lunghezza + P + kDistributorFromStart;
    const double length = GetDistributorLength();
    const double side = offer.GetBaseOmega(kWholeUnit) + 2 * P - kDistributorFromStart;
    infoOggettiCad style;
    style.posizione = GetPosition();
    for (int i = 0; i < count; ++i) {
        style.vista = cad_view::FarSide;
        const double y = P + GetDistributorPosY(i, count);
        module.oggettiCad.AddRect(x, kDistributorMark, y - kTubeEnd / 2, y + kTubeEnd / 2, style);
        style.tipo = cad_kind::Circle;
        infoOggettiCad tube = style;
        tube.x1 = x;
        tube.x2 = x + kTubeEnd / 2;
        tube.y1 = tube.y2 = y;
        module.oggettiCad.AddObject(tube);
        style.tipo = cad_kind::Line;
    }
    style.vista = cad_view::Plan;
    module.oggettiCad.AddRect(x, kManifold, side - length, side, style);
    module.oggettiCad.AddRect(x + (kManifold - kManifoldNeck) / 2, kManifoldNeck, side, side + kManifoldNeck, style);
}

void CUmidifVapore::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo > 0)
        return;
    const COffer& offer = Offer();
    if (Kind() == SteamKind::Network) {
        DrawDistributors(module);
    } else if (Kind() == SteamKind::Producers && circuits[0].width > 0) {
        const SteamCircuit& producer = circuits[0];
        const double P = offer.GetDimProfilo();
        const double x = module.lunghezza + P + kProducerInset;
        infoOggettiCad style;
        style.posizione = GetPosition();
        style.vista = cad_view::Side;
        module.oggettiCad.AddRect(x, producer.width, P, P + producer.height, style);
        // In the plan it hangs on the side of the unit's connections.
        const double width = module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(kWholeUnit);
        const bool rightHand = offer.unit.latoattacchi == 1;
        style.vista = cad_view::Plan;
        const double y1 = rightHand ? -kProducerClearance - producer.depth : width + 2 * P + kProducerClearance;
        module.oggettiCad.AddRect(x, producer.width, y1, y1 + producer.depth, style);
    }
    CUmidificatore::DrawProduction(module);
}
