// The heights of two dampers one above the other in a face, as dimensions beside the section.

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"

#include <algorithm>

namespace {

constexpr char kLayer[] = "QUOTE";
/// Where the dimensions stand in front of the section, beyond its damper box.
constexpr double kClearance = 100;
/// A missing second damper, as a lower height that every other exceeds.
constexpr double kNoDamper = -999.9;

struct Opening {
    double lower = kNoDamper;
    double upper = kNoDamper;
};

Opening OpeningOf(const CBaseSect* holder)
{
    if (!holder)
        return {};
    const infoSerranda& damper = holder->Damper();
    return {damper.placed[2], damper.placed[3]};
}

} // namespace

void CBaseSect::AddCadQuoteSerranda(double x, int view, CBaseSect& first, CBaseSect* second,
                                    infoPannelliSezione& module)
{
    const COffer& offer = m_offer;
    const double box = offer.build.CASSASERRANDA;
    // An end-face damper of the first section stands out by its box.
    const double projection = m_drawingReach.inlet > 0 ? box : 0;
    const Opening a = OpeningOf(&first), b = OpeningOf(second);
    const bool firstIsLower = !second || a.lower <= b.lower;
    const Opening lower = firstIsLower ? a : b;
    const Opening upper = second && firstIsLower ? b : a;

    // The reference object, which the drawing places the dimensions by; in module coordinates the section's view
    // stands on 0.
    infoOggettiCad reference;
    reference.tipo = cad_kind::Frame;
    reference.vista = view == cad_view::Side ? cad_view::Side : cad_view::Plan;
    reference.x1 = x - kClearance - box - projection;
    reference.y1 = 0;
    reference.x2 = lower.lower;
    reference.y2 = lower.upper;
    reference.valore = 1.0;
    reference.offset =
        view == cad_view::Side ? std::max(a.lower, b.lower) : offer.GetBaseOmega(GetPosition()) + 2 * offer.GetProf();
    reference.testo1 = kLayer;
    reference.marca = true;
    module.oggettiCad.AddObject(reference);
    if (view != cad_view::Side)
        return;

    infoOggettiCad dimension;
    dimension.vista = cad_view::Side;
    dimension.offset = -1.0;
    dimension.numero = -1;
    dimension.testo1 = kLayer;
    module.oggettiCad.AddQuotaVerticale(reference.x1, upper.lower, upper.upper, dimension);
    module.oggettiCad.AddQuotaVerticale(reference.x1, upper.upper, GetHeight(), dimension);
}
