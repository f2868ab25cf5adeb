// Showing and hiding a layer of the production drawing. What stands beyond a layer's objects is placed by whether
// they show, so the unit is drawn again.

#include "model/offer/offer.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"

QString ProductionDrawing::ToggledLayerName(int code)
{
    switch (code) {
    case kPanelDimensions: return QStringLiteral("QUOTEPANNELLI");
    case kProductionDimensions: return QStringLiteral("QUOTEESECUTIVO");
    case kOmegaProfiles: return drawing::StructureDrawing::GetOmegaLayerName();
    default: return QString::fromLatin1(drawing::kOmegaLayer);
    }
}

void ProductionDrawing::ToggleLayer(COffer& offer, int code, int mode)
{
    if (!m_current)
        return;
    if (cad::Layer* layer = m_current->FindLayer(ToggledLayerName(code)))
        layer->visible = !layer->visible;
    const bool withPlan = mode == kWithPlan || mode == kWithPlanAndTitle;
    BuildDrawing(offer, withPlan);
    if (mode == kWithTitle || mode == kWithPlanAndTitle)
        FitTitleBlock(offer);
}
