#include "production/panel/profile_selection.h"

#include "formats/cad/drawing.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "production/drawing/structure_drawing.h"
#include "production/panel/panel_model.h"

namespace panel {
namespace {

bool IsProfileLayer(const QString& layer)
{
    return layer.compare(QLatin1String("PROFILIOMEGA"), Qt::CaseInsensitive) == 0 ||
           layer.compare(QLatin1String("OMEGA"), Qt::CaseInsensitive) == 0;
}

/// Where the graphic lies: by its own points, or for a group or a double line by the box round it.
cad::Extents PlaceOf(const cad::Drawing& drawing, const cad::Graphic& graphic)
{
    const QString info = graphic.Property(QStringLiteral("Info")).toString();
    if (info.contains(QLatin1String("Gruppo")) || info.contains(QLatin1String("dblline")))
        return drawing.ExtentsOf(graphic);
    cad::Extents extents;
    for (const cad::Vertex& vertex : graphic.vertices)
        extents.Add(vertex.x, vertex.y);
    return extents;
}

bool Within(const cad::Extents& inner, const cad::Extents& outer)
{
    return !inner.empty && inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

} // namespace

int SelectProfileInDrawing(cad::Drawing& drawing, const COffer& offer, const OmegaRow& row, int shownFace)
{
    drawing.ClearSelection();
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (row.face != shownFace || row.module < 0 || row.module >= std::ssize(modules))
        return 0;
    const infoPannelliSezione& module = modules[row.module];
    const infoOmega& profile = row.omega;
    const double frame = module.dimProfilo > 0 ? module.dimProfilo : offer.GetProf();
    const double omega = module.larghezzaDivisione > 0 ? module.larghezzaDivisione : offer.GetOmega();
    const double across = profile.soloDivisione ? 0 : omega;

    // The unit's drawing places its modules where it needs them, and names the row that each profile draws.
    const QString tag = ::drawing::OmegaRowTag(row.module, row.face, row.index);
    int selected = 0;
    for (const auto& graphic : drawing.Graphics())
        if (graphic->Property(::drawing::kOmegaRowProperty).toString() == tag) {
            drawing.Select(graphic.get());
            ++selected;
        }
    if (selected > 0)
        return selected;

    // A drawing that draws the module at its own place, without names.
    cad::Extents place;
    const double x = module.posX + frame + profile.posx;
    const double y = module.posY + frame + profile.posy;
    place.Add(x, y);
    place.Add(x + (profile.orizzontale ? profile.lunghezza : across),
              y + (profile.orizzontale ? across : profile.lunghezza));

    for (const auto& graphic : drawing.Graphics())
        if (IsProfileLayer(graphic->layer) && Within(PlaceOf(drawing, *graphic), place)) {
            drawing.Select(graphic.get());
            ++selected;
        }
    return selected;
}

} // namespace panel
