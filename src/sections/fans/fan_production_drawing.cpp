// The fan section in the production drawing: its production values, the second outlet of a plug fan, the length that
// its box and joint add in front of the next section, and its door.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

using enum FanMaker;

constexpr char kDamperLayer[] = "SERRANDE";
/// The pitch of a damper's blades, mm.
constexpr double kBladePitch = 100;
/// The dimension of the second outlet: its scale of text and arrows.
constexpr double kJointDimensionScale = 4.0;

} // namespace

void CVentMandata::DrawProduction(infoPannelliSezione& module)
{
    COffer& offer = Offer();
    SectionLayout& layout = Layout();
    FanProductionValues& values = production;
    values.plugFanDisegno = IsPlugFan() && (IsMadeBy(Gebhardt) || (IsMadeBy(EbmPapst) && !IsECFan(false)));
    values.offsetMotoreDis = 0;
    UpdateOutletDistance();
    values.tagliaBlocco = diametro;
    values.xVentDisegno = module.lunghezza;

    // The drawing moves the fan's height to its outlet and its sizes to each view; the fan keeps its own whatever
    // the drawing meets.
    const QScopedValueRollback height(dimensions.altVent);
    const QScopedValueRollback length(dimensions.lHorz);
    PrepareOutletOffset();
    values.dispOmegaY = GetConfigValue("DISPOMEGABOCCAVENTY");
    values.dispOmegaX = GetConfigValue("DISPOMEGABOCCAVENTX");

    layout.offsetInizioProd = 0;
    layout.flagUscitaAltaProd = false;
    if (IsOneOf(GetValAccessorio(acc::FanOutlet), val::OutletUpwards, kNoAccessory)) {
        layout.offsetInizioProd = GetDeltaXEsecutivo();
        layout.flagUscitaAltaProd = Has(acc::FanDamper, val::NoFanDamper) && Has(acc::FanJoint, val::NoFanJoint);
    }
    layout.lenAggiuntaProd = 0;

    AddOutletJointDrawing(module);
    AdjustDimensionsToOutlet(true);
    AddProductionBlocks(true, module);
    AdjustDimensionsToOutlet(false);
    AddProductionBlocks(false, module);

    // At the unit's end the fan's damper box and joint stand before what follows it.
    if (CBaseSect* next = offer.GetNextSection(GetPosition())) {
        double added = 0;
        if (HasEndOutlet() && IsLast()) {
            if (!Has(acc::FanDamper, val::NoFanDamper))
                added += WholePart(GetParameter("CASSAVENT"));
            if (!Has(acc::FanJoint, val::NoFanJoint))
                added += GetLenGiunto(false);
        }
        next->Layout().lenAggiuntaProd = added;
    }

    CBaseSect::DrawProduction(module);
    DrawDoor(module, true, 0);
}

void CVentMandata::AddOutletJointDrawing(infoPannelliSezione& module)
{
    const int parts = GetValAccessorio(acc::PlugFanOutletParts);
    const infoSerranda& joint = outlet.serrBocca2;
    // Without a place along the section the joint cannot be drawn; the rest of the fan still is.
    if (module.tipoModulo > 0 || parts == val::PlugOutletBare || joint.Area() <= 0 || joint.posY.empty() ||
        joint.posX.empty())
        return;

    COffer& offer = Offer();
    SectionLayout& layout = Layout();
    const double P = offer.GetProf();
    const double H = joint.height;
    const double K = WholePart(GetParameter("CASSAVENT"));
    const double x = module.lunghezza + P + joint.posY.front();
    const bool damper = IsOneOf(parts, val::PlugOutletDamper, val::PlugOutletDamperAndJoint);
    const bool flexible = IsOneOf(parts, val::PlugOutletJoint, val::PlugOutletDamperAndJoint);

    // A roof outlet's damper and joint stand on the roof in the elevation; a side outlet's stand out of its side wall
    // and are seen from above, where side B runs along the plan's foot and side D along its head.
    const int face = SecondOutletFace();
    const int view = face == wall::Top ? cad_view::Side : cad_view::Plan;
    const double wallFace = face == wall::Top     ? offer.GetAltEsterna(GetPosition())
                            : face == wall::SideD ? offer.GetBaseEsterna(GetPosition())
                                                  : 0;
    const int outwards = face == wall::SideB ? -1 : 1;
    double reach = 0; // of what stands out of the wall so far
    const auto standOut = [&](double length) {
        const auto [from, to] = std::minmax({wallFace + outwards * reach, wallFace + outwards * (reach + length)});
        AddCadPaleSerranda(x + H, from, module, H, to, view);
    };

    if (damper) {
        if (view == cad_view::Side)
            DrawSecondOutletDamper(module, x, wallFace, K);
        else
            standOut(K);
        reach += K;
        layout.offsetInizioProd += K;
    }
    if (flexible) {
        standOut(GetLenGiunto(false));
        reach += GetLenGiunto(false);
        layout.offsetInizioProd += GetLenGiunto(false);
    }

    // The opening's length along the section, beyond what stands on it: its height, which the damper box and the
    // joint are drawn with too.
    infoOggettiCad dimension;
    dimension.vista = view;
    dimension.valore = kJointDimensionScale;
    dimension.posizione = GetPosition();
    dimension.numero = ++offer.Casing().drawingObjects;
    dimension.offset = wallFace;
    module.oggettiCad.AddQuotaOrizzontale(wallFace + outwards * reach, x, x + H, dimension);

    // A side outlet at the start of the unit is also measured from the unit's end. An end outlet has no second
    // joint (SizeSecondOutlet), so none is measured to the far end of the unit.
    const bool onSide = Has(acc::PlugFanOutlet, val::PlugOutletOnSide);
    if (onSide && (IsFirst() || (offer.HasReturnLine() && GetPosition() == 1))) {
        infoOggettiCad fromEnd = module.oggettiCad.back();
        fromEnd.x2 = fromEnd.x1;
        fromEnd.x1 = std::max(fromEnd.x1 - P, 0.0);
        module.oggettiCad.AddObject(fromEnd);
    }
}

void CVentMandata::AddCadPaleSerranda(double x, double y, infoPannelliSezione& module, double h, double y2, int view)
{
    if (h <= 0 || y2 == y)
        return;
    infoOggettiCad style;
    style.vista = view;
    style.testo1 = kDamperLayer;
    style.posizione = GetPosition();
    style.numero = ++Offer().Casing().drawingObjects;
    module.oggettiCad.AddRect(x - h, h, y, y2, style);
    // The blades, each turned half open across the frame.
    infoOggettiCad blade = style;
    blade.tipo = cad_kind::Line;
    const int blades = std::max(1, static_cast<int>(h / kBladePitch));
    const double pitch = h / blades;
    for (int i = 0; i < blades; ++i) {
        blade.x1 = x - h + i * pitch;
        blade.x2 = blade.x1 + pitch;
        blade.y1 = y;
        blade.y2 = y2;
        module.oggettiCad.AddObject(blade);
    }
}

void CVentMandata::DrawSecondOutletDamper(infoPannelliSezione& module, double x, double A, double K)
{
    const infoSerranda& joint = outlet.serrBocca2;
    const COffer& offer = Offer();
    // The damper drawing draws the section's own damper; these outlines belong to no section's number.
    const QScopedValueRollback own(Damper(), joint);
    const int position = GetPosition();
    SetPosition(-1);
    AddCadSerranda(module, {x, joint.height, A, A + K}, joint.height, cad_view::Side);
    AddCadSerranda(module,
                   {offer.GetProf() + (offer.GetBaseOmega(kWholeUnit) - joint.width) / 2, joint.width, A, A + K},
                   joint.height, cad_view::InletEnd);
    SetPosition(position);
}
