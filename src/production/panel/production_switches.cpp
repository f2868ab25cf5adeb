/*
 * Keeps the panel's switches in the offer's own state, so callers that hold the same offer share
 * one set.
 */
#include "production/panel/production_switches.h"

#include "formats/cad/drawing.h"
#include "model/offer/offer.h"
#include "production/drawing/production_drawing.h"

namespace panel {
namespace {

constexpr int kTitleBlockFlag = 1000;
constexpr int kCompartmentFlag = 10000;

} // namespace

ProductionSwitches& SwitchesOf(COffer& offer)
{
    return offer.OfferState<ProductionSwitches>();
}

int ViewFlagsValue(int face, bool plan, bool titleBlock, bool compartmentOnly)
{
    const int flags = int(plan) + kTitleBlockFlag * int(titleBlock) + kCompartmentFlag * int(compartmentOnly);
    // Face 2 with plan and title block gives flags 1001 and the value 1001 * 65536 + 2 = 65601538.
    // The mask keeps a negative face out of the flags, whose largest sum, 11001, still fits a
    // positive int.
    return (flags << 16) | (face & 0xFFFF);
}

bool ShowCompartmentOnly(COffer& offer, bool on)
{
    if (offer.GetNumModuliVano() <= 0)
        return false;
    SwitchesOf(offer).compartmentOnly = on;
    return true;
}

void ShowEstimateDimensions(COffer& offer, ProductionDrawing& drawing, bool on)
{
    SwitchesOf(offer).estimateDimensions = on;
    if (cad::Drawing* current = drawing.Current())
        if (cad::Layer* layer =
                current->FindLayer(ProductionDrawing::ToggledLayerName(ProductionDrawing::kPanelDimensions)))
            layer->visible = false;
}

void ResetSwitchesOnLeave(COffer& offer)
{
    ProductionSwitches& switches = SwitchesOf(offer);
    // The roof and floor divisions and the sheet metal switch keep their values.
    switches.panelSizeCheck = true;
    switches.compartmentOnly = false;
    switches.estimateDimensions = false;
}

} // namespace panel
