// The silencer in the production drawing: its baffle pack in the elevation and each baffle across the width in the
// plan, with their production dimensions.

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "sections/other/silencer/silencer.h"

namespace {

constexpr double kHatchStyle = 37;
constexpr char kDimensionLayer[] = "QUOTEESECUTIVO";

/// The objects of the silencer in one view, from X along the unit, L long.
struct BafflePen {
    infoPannelliSezione& module;
    infoOggettiCad style;
    double X;
    double L;

    void Plain(double y1, double y2) const
    {
        if (y2 > y1)
            module.oggettiCad.AddRect(X, L, y1, y2, style);
    }
    void Hatched(double y1, double y2) const
    {
        infoOggettiCad object = style;
        object.tipo = cad_kind::PackOutline;
        object.valore = kHatchStyle;
        object.x1 = X;
        object.x2 = L;
        object.y1 = y1;
        object.y2 = y2;
        module.oggettiCad.AddObject(object);
    }
    void Vertical(double x, double y1, double y2) const
    {
        infoOggettiCad dimension = style;
        dimension.testo1 = kDimensionLayer;
        module.oggettiCad.AddQuotaVerticale(x, y1, y2, dimension);
    }
    void Horizontal(double y, double x1, double x2) const
    {
        infoOggettiCad dimension = style;
        dimension.testo1 = kDimensionLayer;
        module.oggettiCad.AddQuotaOrizzontale(y, x1, x2, dimension);
    }
    void Across(double x, double y1, double y2) const
    {
        infoOggettiCad line = style;
        line.tipo = cad_kind::Line;
        line.x1 = line.x2 = x;
        line.y1 = y1;
        line.y2 = y2;
        module.oggettiCad.AddObject(line);
    }
};

} // namespace

// Draws only for modules whose tipoModulo is below 1. The others return before the base class is
// reached, so they get neither the baffles nor what CBaseSect draws.
void CSilenziatore::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo >= 1)
        return;
    const BaffleLayout& b = m_layout;
    const int p = Offer().GetSpessPannPos() / 2;
    const double W = Offer().GetBase(GetPosition());
    const double L = GetLunghezzaSetti();
    // X starts at the length the module already has, plus half the panel thickness and the inset
    // of the baffles. The pen's helpers copy its style, so vista has to be set before the first
    // call of each view.
    BafflePen pen{module, {}, module.lunghezza + p + GetInizioXSetto(), L};
    pen.style.posizione = GetPosition();
    const double X = pen.X, middle = X + L / 2;

    pen.style.vista = cad_view::Side;
    // On the floor's joint, as high as the room up to the roof's.
    const double y0 = p + (Offer().GetAltInt(GetPosition()) - b.m_altezzaSetti) / 2;
    pen.Hatched(y0, y0 + b.m_altezzaSetti);
    pen.Horizontal(y0 + b.m_altezzaSetti / 2 - 100, X, X + L);
    pen.Vertical(middle - 100, y0, y0 + b.m_altezzaSetti);

    pen.style.vista = cad_view::Plan;
    const int kind = GetTipoSilenziatore();
    const double n = b.m_nSetti, s = b.m_spessoreSetto, gap = b.m_distSetti, first = b.m_distInizialeSetti;
    const double near = p, far = W + p;
    if (kind == 1) {
        pen.Plain(near, near + first);
        pen.Plain(far - first, far);
        // This kind is laid from the far side down. With far = 1025, first = 50, s = 200 and gap =
        // 150, the baffles take 775 to 975, then 425 to 625.
        double top = far - first;
        for (int i = 0; i < n; ++i, top -= s + gap)
            pen.Hatched(top - s, top);
        if (!IsPrima())
            pen.Across(X, near, far);
        if (!IsUltima())
            pen.Across(X + L, near, far);
    } else if (kind == 2 || kind == 3) {
        // For kind 2 the plain strip at either side is half a gap narrower than the first
        // distance, while the baffles still start at near + first.
        const double half = kind == 2 ? gap / 2 : 0;
        const double start = near + first;
        pen.Vertical(middle - 150, near, start - half);
        double y = start;
        for (int i = 0; i < n; ++i, y += gap + s) {
            pen.Hatched(y, y + s);
            if (i == 0) {
                pen.Vertical(middle + 250, y, y + s);
                // A single baffle of kind 2 has no neighbour, so the dimension covers just the
                // half gap beside it.
                pen.Vertical(middle + 50, y + s, y + s + (kind == 2 && n == 1 ? gap / 2 : gap));
            }
        }
        // The loop leaves y one gap beyond the last baffle. Taking the gap off and adding half
        // gives the edge of the far strip. Without baffles there is no such edge to measure from.
        if (n > 0)
            pen.Vertical(middle - 150, y - gap + half, far);
        pen.Plain(near, near + first - half);
        pen.Plain(far - first + half, far);
    } else if (kind == 4) {
        const double lateral = b.m_spessoreSettoLat;
        pen.Plain(near, near + first);
        pen.Plain(far - first, far);
        pen.Hatched(near + first, near + first + lateral);
        pen.Hatched(far - first - lateral, far - first);
        double top = far - first - lateral - b.m_distSettiLat;
        // The two lateral baffles are drawn above, and n - 1 more go between them. With n = 3 that
        // makes two, and the gap is dimensioned once, after the first.
        for (int i = 0; i + 1 < n; ++i, top -= s + gap) {
            pen.Hatched(top - s, top);
            pen.Vertical(X + L - 300, top - s, top);
            if (i + 2 < n)
                pen.Vertical(X + 300, top - s - gap, top - s);
        }
    }
    CBaseSect::DrawProduction(module);
}
