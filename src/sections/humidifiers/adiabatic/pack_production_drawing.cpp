// The evaporative pack in the production drawing: the media and its frame in the elevation and in the plan, the
// bands above and below them, the pump, and the dimensions of the media at its faces.

#include "sections/humidifiers/adiabatic/pack_humidifier.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"

namespace {

constexpr double kFrameLip = 35;
// Twice the lip, so the media sit centred in the frame: a depth of 200 gives a frame of 270 with
// 35 before and 35 behind.
constexpr double kFrameDepth = 70;
constexpr double kDistributorBand = 80;
constexpr double kPackStyle = 38;
constexpr double kPumpFromStart = 450;
constexpr double kQuoteBeforePack = 50;
constexpr char kDimensionLayer[] = "QUOTEESECUTIVO";

} // namespace

// Only a setting of 1 draws the frame, whereas GetExtraTelaio keeps its 30 mm for any setting
// other than 0.
bool CUmidifPacco::HasTelaioPacco()
{
    return GetConfigInt("DRAWTELAIOPACCO") == 1;
}

double CUmidifPacco::GetExtraTelaio()
{
    return GetConfigInt("DRAWTELAIOPACCO") != 0 ? 30 : 0;
}

// The media are centred across the section: a base of 1000 and media 900 wide leave 50 on each
// side.
double CUmidifPacco::GetMarginePacco() const
{
    return (Offer().GetBase(GetPosition()) - GetLungPacco()) * 0.5;
}

// Adds up from below: the tray's raise, half the panel, a play of 5, the tray, another play of 5
// and the frame's allowance.
double CUmidifPacco::GetQuotaPacco()
{
    constexpr double kPlay = 5;
    return GetTrayRaise() + Offer().GetSpessPannPos() / 2 + kPlay + GetAltBac() + kPlay + GetExtraTelaio();
}

// A positive setting is a distance from the profile and -1 asks for a place worked out from the
// door length. Zero and the other negative values put the media right at the profile.
double CUmidifPacco::GetPosXPacco()
{
    const double setting = GetConfigValue("POSXPACCODWG"), F = Offer().GetDimProfilo();
    if (setting > 0)
        return setting + F;
    if (setting != -1)
        return F;
    // With LENPORTA1 at 700, media 200 deep, no frame allowance and no join at the start, the
    // media begin at 480.
    return Offer().build.LENPORTA1 - GetLenPacco() - 20 + GetExtraTelaio() +
           (GetModuleJoin(SectionEnd::Start) != ModuleJoin::None ? Offer().GetOmega() : 0);
}

double CUmidifPacco::GetSepPosX()
{
    const double setting = GetConfigValue("POSSEPARATOREPACCO");
    // A negative setting counts back from the section's end: length 900, setting -40, profile 50
    // and depth 170 give 740.
    if (setting < 0)
        return GetLength() + setting + Offer().GetDimProfilo() - GetSepDepth();
    // A setting of 1 makes the separator follow the media, right behind them and the frame's
    // allowance.
    if (setting == 1)
        return GetPosXPacco() + GetLenPacco() + GetExtraTelaio();
    return 0;
}

// Modules with a positive tipoModulo get nothing, not even the common parts drawn by the base
// class at the end.
void CUmidifPacco::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo > 0)
        return;
    const COffer& offer = Offer();
    const int position = GetPosition();
    // AddQuotePacco works out the same position again; the two must agree, or the dimensions leave
    // the media.
    const double X = module.lunghezza + GetPosXPacco() + GetDeltaXEsecutivo();
    const double D = GetLenPacco(), Q = GetQuotaPacco(), H = GetHPacco(), E = GetExtraTelaio();
    const double M = GetMarginePacco(), L = GetLungPacco(), W = offer.GetSpessPannPos() / 2;
    const bool framed = HasTelaioPacco();
    const double Dp = framed ? D + kFrameDepth : D;

    infoOggettiCad style;
    style.posizione = position;
    // Each call starts from a fresh copy of the style. The second x is an extent along the
    // section, while the two y are both positions.
    const auto add = [&](int view, int kind, double x1, double x2, double y1, double y2, double value) {
        infoOggettiCad object = style;
        object.vista = view;
        object.tipo = kind;
        object.x1 = x1;
        object.x2 = x2;
        object.y1 = y1;
        object.y2 = y2;
        object.valore = value;
        module.oggettiCad.AddObject(object);
    };
    using namespace cad_view;
    using namespace cad_kind;
    add(Side, PackOutline, framed ? X + kFrameLip : X, D, Q, Q + H, kPackStyle);
    if (framed)
        add(Side, Rectangle, X, D + kFrameDepth, Q - E, Q + H, kPackStyle);
    // The lower band is as high as the frame's allowance and so has no height when that is 0; the
    // upper one is always 80.
    add(Side, Rectangle, X, Dp, Q, Q - E, 0);
    add(Side, Rectangle, X, Dp, Q + H + kDistributorBand, Q + H, 0);

    const bool rightHand = offer.unit.latoattacchi == 1;
    // The other hand is measured back from the outer width: 1100 less 25, 50 and 950 puts the near
    // edge at 75.
    const double P1 = rightHand ? W + M : offer.GetBaseEsterna(position) - W - M - L, P2 = P1 + L;
    add(Plan, PackOutline, framed ? X + kFrameLip : X, D, P1, P2, kPackStyle);
    if (framed)
        add(Plan, Rectangle, X, D + kFrameDepth, P1, P2, kPackStyle);
    add(Plan, Rectangle, X, Dp, P1, P1 - E, 0);
    add(Plan, Rectangle, X, Dp, P2 + E, P2, 0);

    if (HasPump() && DisegnaPompa)
        AddPumpBlocks(module, module.lunghezza + kPumpFromStart + GetDeltaXEsecutivo(), 0);
    AddQuotePacco(module);
    CUmidificatore::DrawProduction(module);
}

// Draws lines at the rear face where the media leave a gap to the casing, and puts the dimensions
// 50 mm before the front face.
void CUmidifPacco::AddQuotePacco(infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    const int position = GetPosition();
    // The production office's shift moves the media, and with them the lines and dimensions of their faces.
    const double packX = module.lunghezza + GetPosXPacco() + GetDeltaXEsecutivo();
    const double rear = packX + GetLenPacco();
    const double front = packX - kQuoteBeforePack;
    const double Q = GetQuotaPacco(), H = GetHPacco(), M = GetMarginePacco(), L = GetLungPacco();
    const double W = offer.GetSpessPannPos() / 2;
    const double top = offer.GetAlt(position) + W, side = offer.GetBase(position) + W;

    infoOggettiCad line;
    line.posizione = position;
    // Copied after the position is set, so lines and dimensions belong to the same section.
    infoOggettiCad dimension = line;
    dimension.testo1 = kDimensionLayer;
    dimension.valore = 1;
    const auto edge = [&](int view, double y1, double y2) {
        line.vista = view;
        line.x1 = line.x2 = rear;
        line.y1 = y1;
        line.y2 = y2;
        module.oggettiCad.AddObject(line);
    };
    const auto measure = [&](int view, double y1, double y2) {
        dimension.vista = view;
        module.oggettiCad.AddQuotaVerticale(front, y1, y2, dimension);
    };
    edge(cad_view::Side, W, Q);
    edge(cad_view::Side, Q + H, top);
    measure(cad_view::Side, Q + H, top);
    measure(cad_view::Side, Q, Q + H);
    // Across the plan, margin, media and margin are dimensioned end to end from W to the far side.
    // Both margins equal M because the media are centred.
    edge(cad_view::Plan, W, M + W);
    edge(cad_view::Plan, M + W + L, side);
    measure(cad_view::Plan, M + W + L, side);
    measure(cad_view::Plan, M + W, M + W + L);
    measure(cad_view::Plan, W, M + W);
}
