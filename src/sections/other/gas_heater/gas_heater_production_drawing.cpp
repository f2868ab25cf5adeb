// The gas burner in the production drawing: its block on either side wall and in the plan, on the inspection side,
// the two base profiles under its chamber, and its flue across the plan.

#include "core/format.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "sections/other/gas_heater/gas_heater.h"

namespace {

/// The burner stands on its base profiles this high above the floor's wall.
constexpr double kRaise = 70;
/// The flue stands out of the far wall by this much.
constexpr double kFlueOut = 80;
/// The burner's end stands this far before the section's.
constexpr double kEndClearance = 200;

} // namespace

void CGasHeater::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo >= 1)
        return;
    COffer& offer = Offer();
    const int position = GetPosition();
    const Burner& burner = result.burner;
    const Burner::Drawing& values = burner.drawing;
    const double P = module.dimProfilo > 0 ? module.dimProfilo : offer.GetProf();
    const double h = offer.GetSpessPannPos() / 2;
    const double X = module.lunghezza + P + GetLength() - kEndClearance;
    const double W = 2 * P + (module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(position));
    const bool sideOne = offer.unit.latoispezione == 1;
    const int size = burner.TAGLIABRUCIATORE;

    // The placement codes of a block: how it is turned, and what it is placed by.
    const auto block = [&](const QString& name, double x, double y, int view, int direction, int placement) {
        infoDwg record;
        record.nome = name;
        record.x = x;
        record.y = y;
        record.posizione = view;
        record.tipo = placement;
        record.direzione = direction;
        record.sezione = position;
        module.disegno.push_back(record);
    };
    constexpr int kAsDrawn = 0, kBaseProfile = 2, kBlock = infoDwg::kBlock, kMirrored = 3;
    const QString right = Format("GG%d_LDX", size), left = Format("GG%d_LSX", size);
    block(sideOne ? right : left, X, h + kRaise, cad_view::Side, kAsDrawn, kBlock);
    block(sideOne ? left : right, X, h + kRaise, cad_view::FarSide, kAsDrawn, kBlock);
    for (const double x : {X - values.LENCADBLOCK + values.BASX1, X - values.BASX2})
        for (const int view : {cad_view::Side, cad_view::FarSide})
            block(QStringLiteral("OMEGABAS70"), x, h, view, kBaseProfile, kBlock);
    if (sideOne)
        block(Format("GG%d_PDX", size), X, -values.SPESSPIASTRA, cad_view::Plan, kAsDrawn, kBlock);
    else
        block(Format("GG%d_PSX", size), X, values.SPESSPIASTRA + W, cad_view::Plan, kAsDrawn, kMirrored);

    // The flue, from the burner across to outside the far wall.
    infoOggettiCad flue;
    flue.vista = cad_view::Plan;
    flue.tipo = cad_kind::Rectangle;
    flue.posizione = position;
    flue.numero = ++offer.Casing().drawingObjects;
    flue.x1 = X - (values.LENCADBLOCK - values.POSXFUMICAD) - values.DIAMFUMICAD / 2;
    flue.x2 = values.DIAMFUMICAD;
    flue.y1 = sideOne ? values.POSYFUMICAD - values.SPESSPIASTRA : -kFlueOut;
    flue.y2 = sideOne ? W + kFlueOut : values.SPESSPIASTRA + W - values.POSYFUMICAD;
    module.oggettiCad.AddObject(flue);
}
