// Where the fan stands in the production drawing: its place kept for the 3-D model, its outline in the elevation
// and in the plan, its outlet damper and the dimensions of its outlet.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace {

using enum FanMaker;

constexpr int kNoDirection = -999;
constexpr char kDimensions[] = "QUOTE";
constexpr char kWorkshopDimensions[] = "QUOTEESECUTIVO";
constexpr char kInsideLayer[] = "int";
/// The least widening of an outlet's dimension where profiles divide the outlet's wall.
constexpr double kLeastOutletMargin = 20;
constexpr int kDividedByProfiles = 2;

/// The objects of the fan in one view.
struct FanPen {
    infoPannelliSezione& module;
    infoOggettiCad style;

    void Rect(double x, double width, double y1, double y2) const
    {
        if (width > 0 && y2 > y1)
            module.oggettiCad.AddRect(x, width, y1, y2, style);
    }
    void Dimension(bool vertical, double at, double from, double to, const QString& layer) const
    {
        infoOggettiCad dimension = style;
        dimension.testo1 = layer;
        if (vertical)
            module.oggettiCad.AddQuotaVerticale(at, from, to, dimension);
        else
            module.oggettiCad.AddQuotaOrizzontale(at, from, to, dimension);
    }
};

/// Where the fan's parts stand in the module, mm: along the unit from the module's start, up from its foot in the
/// elevation, across from its side in the plan.
struct FanPlace {
    double start = 0;  ///< of the fan's housing, or of a plug fan's inlet
    double length = 0; ///< of the fan's housing, or of a plug fan with its motor
    double neck = 0;   ///< the outlet's neck that follows a housed fan
    double foot = 0;   ///< of the fan's feet, on the base frame
    double sectionStart = 0;
    double sectionEnd = 0;
    bool mirrored = false; ///< it blows against the order of the sections

    /// `x` over `width` as the flow's direction puts it.
    double Along(double x, double width) const { return mirrored ? sectionStart + sectionEnd - x - width : x; }
    double OutletEnd() const { return mirrored ? sectionStart : sectionEnd; }
};

FanPlace PlaceFan(CVentMandata& fan, const infoPannelliSezione& module)
{
    const COffer& offer = fan.Offer();
    const FanDimensions& size = fan.dimensions;
    const FanBaseFrame& frame = fan.frame;
    const double t = offer.GetSpessPannPos() / 2.0, s = module.lunghezza, P = offer.GetProf();
    const int direction = fan.GetOutletDirection();
    FanPlace place;
    place.sectionStart = s + P;
    place.sectionEnd = s + P + fan.GetLength();
    place.mirrored = fan.invertiVentilatore;
    place.foot = frame.hProfilo + t + fan.GetPanelGap() + frame.hAmm + frame.hProfilo1 -
                 (direction == val::OutletDownwards ? size.quotaF : 0);
    if (fan.IsPlugFan()) {
        // The room before its inlet, then the fan with its motor, up to the section's end.
        place.start = place.sectionStart + fan.GetPlugFanClearance();
        place.length = fan.GetPlugFanLength();
        if (fan.frame.centred)
            place.foot = (offer.GetAltEsterna(fan.GetPosition()) - size.altVent) / 2.0;
        return place;
    }
    place.start = t + s + fan.production.fanStart + (direction != kNoDirection ? fan.infoMotore.plateLength : 0) +
                  (fan.HasVerticalOutlet() && direction != kNoDirection ? size.q1 : 0);
    place.length = size.lHorz;
    place.neck = fan.HasEndOutlet() ? size.quotaF : 0;
    return place;
}

/// The fan's outline in the elevation, and that of its outlet's neck.
void DrawElevation(CVentMandata& fan, const FanPen& pen, const FanPlace& place)
{
    const FanDimensions& size = fan.dimensions;
    const double x = place.Along(place.start, place.length);
    if (const std::vector<double> rows = fan.GetFanWallCentres(true); !rows.empty()) {
        const double h = fan.m_RisVent.installHeight > 0 ? fan.m_RisVent.installHeight : size.altVent;
        for (const double y : rows)
            pen.Rect(x, place.length, y - h / 2, y + h / 2);
        return;
    }
    pen.Rect(x, place.length, place.foot, place.foot + size.altVent);
    if (place.neck > 0) {
        const double top = place.foot + size.altVent;
        pen.Rect(place.Along(place.start + place.length, place.neck), place.neck, top - size.aBocca, top);
    }
}

/// The fan's outline in the plan, at each of its places across the unit.
void DrawPlan(CVentMandata& fan, const FanPen& pen, const FanPlace& place)
{
    const FanDimensions& size = fan.dimensions;
    const double x = place.Along(place.start, place.length);
    const double width = fan.IsPlugFan() && fan.m_RisVent.installWidth > 0 ? fan.m_RisVent.installWidth
                         : size.larghezza > 0                              ? size.larghezza
                                                                           : size.lBocca;
    std::vector<double> centres = fan.GetFanWallCentres(false);
    if (centres.empty()) {
        centres.push_back(fan.production.acrossFirst);
        if (fan.request.doppio || (fan.IsTwinFan() && !fan.IsPlugFan() && !fan.IsECFan()))
            centres.push_back(fan.production.acrossSecond);
    }
    for (const double y : centres)
        pen.Rect(x, place.length, y - width / 2, y + width / 2);
}

/// The centres of the first and the second fan across the unit, in the plan.
void PlaceAcrossUnit(CVentMandata& fan, const infoPannelliSezione& module)
{
    const COffer& offer = fan.Offer();
    FanProductionValues& values = fan.production;
    const FanDimensions& size = fan.dimensions;
    const int position = fan.GetPosition();
    const double P = offer.GetProf(), wall = offer.GetSpessPannPos();
    const double across = fan.GetDeltaYEsecutivo();
    if (fan.request.doppio) {
        const int room = WholePart((wall + offer.GetBaseInt(position) - 2 * size.lBocca - values.tagliaBlocco) / 2);
        values.acrossFirst = size.lBocca / 2.0 + room + across;
    } else {
        values.acrossFirst = offer.GetBaseOmega(position) / 2.0 + P + across;
    }
    const double outer = module.larghezza > 0 ? module.larghezza + 2 * P : offer.GetBase(position) + wall;
    values.acrossSecond = outer - values.acrossFirst;
    if (fan.IsTwinFan() && !fan.IsPlugFan() && !fan.IsECFan()) {
        const double g = (size.larghezza - size.lBinato) / 2.0;
        values.acrossFirst -= g / 2 + size.lBinato / 2.0;
        values.acrossSecond = values.acrossFirst + size.lBinato + g;
    }
}

/// The layer of an end-wall outlet's dimension, where the production layer does not take it.
QString OutletDimensionLayer(const CVentMandata& fan)
{
    const COffer& offer = fan.Offer();
    const bool inverted = fan.request.inv, onTop = fan.IsOnTop();
    const bool towardsLineEnd = (inverted && !onTop) || (!inverted && onTop);
    if (fan.IsLast() && !fan.IsPlugFan())
        return towardsLineEnd ? kWorkshopDimensions : kDimensions;
    if (fan.IsFirst() && fan.IsPlugFan() && !inverted && !onTop)
        return offer.unit.Verticale && fan.GetPosition() == 1 ? kInsideLayer : kDimensions;
    if (fan.IsFirst() && !fan.IsPlugFan() && inverted)
        return kDimensions;
    return fan.IsLast() && fan.IsPlugFan() && towardsLineEnd ? kDimensions : kWorkshopDimensions;
}

/// The outlet's damper, which stands out of the casing at the end wall or over the roof.
void DrawOutletDamper(CVentMandata& fan, infoPannelliSezione& module, const FanPlace& place, double low, double high)
{
    const double K = WholePart(fan.GetParameter("CASSAVENT"));
    if (!fan.HasOutletDamper() || K <= 0)
        return;
    if (fan.HasEndOutlet()) {
        const double end = place.OutletEnd();
        const double x = fan.AdjustFanPartX(cad_view::Side, place.mirrored ? end : end + K, static_cast<int>(K));
        fan.AddCadPaleSerranda(x, low, module, K, high, cad_view::Side);
    } else if (fan.Has(acc::FanOutlet, val::OutletUpwards)) {
        const double top = fan.Offer().GetAltEsterna(fan.GetPosition());
        fan.AddCadPaleSerranda(high, top, module, high - low, top + K, cad_view::Side);
    }
}

/// Past the section that lifts the rest of the unit one row up, and the one that stands on it, the outlets stand on
/// the upper row, whose ends the drawing of the lower one does not dimension.
bool IsPastSplit(const CVentMandata& fan)
{
    const UnitLayout& layout = fan.Offer().layout;
    const bool split = layout.splitIndex != kNoSection && (layout.fanSplit || layout.plenumSplit);
    return split && fan.GetPosition() - 1 > layout.splitIndex + 1;
}

void DrawOutletDimensions(CVentMandata& fan, const FanPen& pen, const FanPlace& place, bool sideView)
{
    const COffer& offer = fan.Offer();
    const FanDimensions& size = fan.dimensions;
    if ((offer.unit.Verticale && fan.duty.ripresa && !fan.IsPlugFan()) || IsPastSplit(fan))
        return;
    // A side-by-side unit keeps no split position, only its second row's on-top flags: that row's outlets are
    // dimensioned as the first row's.

    if (fan.HasVerticalOutlet()) {
        if (!sideView)
            return;
        const double x = place.sectionStart + fan.GetOutletOmegaX();
        const double y = fan.Has(acc::FanOutlet, val::OutletDownwards) ? 0 : offer.GetAltEsterna(fan.GetPosition());
        pen.Dimension(false, y, x, x + size.aBocca, kWorkshopDimensions);
        DrawOutletDamper(fan, pen.module, place, x, x + size.aBocca);
        return;
    }

    double low = 0, high = 0;
    if (sideView) {
        const double top = place.foot + size.altVent;
        const double opening = fan.IsPlugFan() ? fan.outlet.plugSize : size.aBocca;
        low = fan.IsPlugFan() ? place.foot + (size.altVent - opening) / 2 : top - opening;
        high = low + opening;
    } else {
        double margin = 0;
        if (fan.GetOutletDivisionKind() == kDividedByProfiles)
            margin = std::max(kLeastOutletMargin, fan.production.dispOmegaX);
        low = fan.production.acrossFirst - size.lBocca / 2.0 - margin;
        high = fan.production.acrossFirst + size.lBocca / 2.0 + margin;
    }
    if (high <= low)
        return;

    infoOggettiCad layerOf = pen.style;
    QString layer = fan.GetProductionDimensionLayer(&layerOf) ? layerOf.testo1 : OutletDimensionLayer(fan);
    double x = place.OutletEnd();
    if (sideView && fan.Has(acc::FanOutlet, val::OutletOnEndReversed)) {
        layer = fan.IsLast() ? kDimensions : kWorkshopDimensions;
        x += (place.mirrored ? -1 : 1) * fan.GetLenGiunto();
    }
    pen.Dimension(true, x, low, high, layer);
    if (sideView)
        DrawOutletDamper(fan, pen.module, place, low, high);
}

} // namespace

void CVentMandata::AddProductionBlocks(bool sideView, infoPannelliSezione& module)
{
    if (sideView)
        RunCatalogueChecks(module);
    if (module.tipoModulo > 0)
        return;

    COffer& offer = Offer();
    FanProductionValues& values = production;
    if (sideView)
        SelezionaBasamento();
    values.fanStart = GetFanStartX(module);
    values.blockName = GetCadBlockName();

    // The place that the 3-D model takes of a fan on its base frame.
    const FanPlace place = PlaceFan(*this, module);
    if (!IsPlugFan() && !frame.centred) {
        values.drawingX = (IsMotorBeside() ? 0 : place.start) + GetSizeBlockOffset();
        if (sideView)
            values.drawingHeight = place.foot;
        else
            values.sideMotorOffset = IsMotorBeside() ? (dimensions.larghezza + infoMotore.motorLength) / 2.0 : 0;
    } else {
        values.drawingX = values.drawingHeight = values.sideMotorOffset = 0;
    }
    if (!sideView)
        PlaceAcrossUnit(*this, module);

    FanPen pen{module, {}};
    pen.style.vista = sideView ? cad_view::Side : cad_view::Plan;
    pen.style.posizione = GetPosition();
    pen.style.numero = ++offer.Casing().drawingObjects;
    pen.style.testo1 = kInsideLayer;
    if (sideView)
        DrawElevation(*this, pen, place);
    else
        DrawPlan(*this, pen, place);
    DrawOutletDimensions(*this, pen, place, sideView);
}
