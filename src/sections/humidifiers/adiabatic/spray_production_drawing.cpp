// The spray chamber in the production drawing: the chamber, the nozzle racks and their lances, the rack frame, the
// separator, the drain tray and the pump.

#include "sections/humidifiers/adiabatic/spray_humidifier.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"

namespace {

// Used both as the extent of a lance's rectangle and as the distance from its edge to the nozzles.
constexpr double kLance = 33.2;
constexpr double kLanceHalfHeight = 25;
constexpr double kRackFrameLength = 500;
constexpr double kPumpBelow = 250;

/// The rack frame's height by the chamber's inner height, mm: the first row whose height it does not pass.
struct FrameSize {
    double height;
    double size;
};
constexpr FrameSize kFrameSizes[] = {{610, 400}, {762.5, 500}, {915, 650}, {1067.5, 800}, {1220, 800}, {1525, 900}};
constexpr double kTallFrame = 1000;
constexpr double kTallChamber = 1600;
constexpr double kOtherFrame = 900;

double FrameSizeFor(double innerHeight)
{
    if (innerHeight >= kTallChamber)
        return kTallFrame;
    for (const FrameSize& row : kFrameSizes)
        if (row.height == innerHeight)
            return row.size;
    return kOtherFrame;
}

/// The widest of the coils' infills beside them, and 100 mm, from which the chamber stands across the unit.
double CoilClearance(const COffer& offer)
{
    double clearance = 100;
    for (CBaseSect* section : offer.Sections(true))
        if (const auto* coil = dynamic_cast<const CBatteriaSect*>(section))
            clearance = std::max(clearance, coil->m_production.sideInfill);
    return clearance;
}

} // namespace

double CUmidifUgelli::GetSepPosX()
{
    const double setting = GetConfigValue("POSSEPARATOREUGELLI");
    // Only a negative setting places the separator, counted back from the end: length 1000,
    // setting -30, profile 40 and depth 170 give 840. Zero or more gives 0.
    return setting < 0 ? GetLength() + setting + Offer().GetDimProfilo() - GetSepDepth() : 0;
}

// Modules with a positive tipoModulo are left out entirely. For the others the common parts go in
// first, then the chamber is added over them.
void CUmidifUgelli::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo > 0)
        return;
    CUmidificatore::DrawProduction(module);

    const COffer& offer = Offer();
    const int position = GetPosition();
    const double s = module.lunghezza, PROF = offer.GetProf(), P = offer.GetDimProfilo();
    const double R = GetValAccessorio(acc::SprayStraightener) == val::WithSprayStraightener ? GetPosXBac() + 5 : P;
    const double SFW = GetSepFrameWidth();
    // An extent, not a position: from a start at s + R + 100 the chamber ends at s + PROF +
    // GetSepPosX() - GetSepDepth().
    const double LF = PROF + GetSepPosX() - GetSepDepth() - (R + 100);
    const double WC = offer.GetBaseOmega(position) + 2 * P + SFW;
    const int inner = offer.GetAltInt(position) - 100;
    const double VC = PROF + (offer.GetAltOmega(position) - offer.GetAltInt(position)) / 2;
    const double HC = inner != 0 ? inner : SFW + offer.GetAlt1(position);
    // Chosen to go with HC: unless inner is 0, the two add up to P plus the section's height, so
    // the chamber's far edge does not move with the inner height.
    const double TC = inner != 0 ? P + offer.GetAlt(position) - inner : VC - SFW;
    // The nozzles' axis in the elevation, half of GetAltOmega() from VC; both banks share it.
    const double YR = VC + offer.GetAltOmega(position) / 2;
    const bool twoBanks = HasTwoBanks();
    double C0 = s + PROF + (COffer::IsBatteria(Prev()) ? 0 : PROF + 20);
    if (R > 0)
        C0 = s + R + 100;
    double XR = s + GetSepPosX() - 150;
    if (XR == s)
        XR = C0 + PROF + 540;
    const double XL = s + R + 100 + 150 + 16.6;
    const double FS = FrameSizeFor(offer.GetAltInt(position)), TF = TC + 60;
    // The rack frame starts 305 mm further on with two banks, 580 instead of 275.
    const double XF = C0 + P + (twoBanks ? 580 : 275) + offer.GetOmega() + 40;
    const bool rightHand = offer.unit.latoattacchi == 1;
    const double Jc = CoilClearance(offer);
    // Right-handed units measure from the coils' clearance, the others back from the far side.
    // With PROF 50 and a clearance of 100 the first gives 160; with widths of 1200 and 1000 the
    // second gives 140.
    const double P0 =
        rightHand ? Jc + PROF + 10 : offer.GetBaseOmega(position) + PROF - Jc - 10 - offer.GetBase1(position);

    if (R > 0)
        BuildSeparator(module, s + R, 100, true);

    infoOggettiCad rectangle;
    rectangle.posizione = -1;
    // As in the calls below, the second x is an extent from the first, and a negative one runs
    // backwards; the two y are positions.
    const auto rect = [&](int view, double x1, double x2, double y1, double y2) {
        rectangle.vista = view;
        module.oggettiCad.AddRect(x1, x2, y1, y2, rectangle);
    };
    // The flag sets both direzione and num1 and tells the bank at XR from the one at XL.
    const auto nozzles = [&](int view, double x, double y, bool flagged) {
        infoDwg block;
        block.nome = QStringLiteral("ugelli");
        block.posizione = view;
        block.x = x;
        block.y = y;
        block.sezione = position;
        block.direzione = flagged ? 1 : 0;
        block.num1 = flagged ? 1 : 0;
        module.disegno.push_back(block);
    };
    using namespace cad_view;
    rect(Side, C0, LF, TC + HC, TC);
    nozzles(Side, XR + kLance, YR, true);
    rect(Side, XR, kLance, YR + kLanceHalfHeight, YR - kLanceHalfHeight);
    if (twoBanks) {
        nozzles(Side, XL - kLance, YR, false);
        // Runs backwards from XL, so this lance mirrors the other and its nozzles sit at its outer
        // edge.
        rect(Side, XL, -kLance, YR + kLanceHalfHeight, YR - kLanceHalfHeight);
    }
    rect(Plan, C0, LF, P0 + WC + SFW, P0 - SFW);
    rect(Plan, C0, LF, P0 + WC, P0);
    // The racks across the chamber in the plan: one at each lance.
    nozzles(Plan, XR + kLance, P0 + WC / 2, true);
    if (twoBanks)
        nozzles(Plan, XL - kLance, P0 + WC / 2, false);
    rect(Side, XF, kRackFrameLength, TF + FS, TF);

    infoOggettiCad line;
    line.vista = Plan;
    line.posizione = position;
    line.x1 = XF;
    line.x2 = XF + kRackFrameLength;
    // The line stands 60 mm outside the chamber's edge, on the side given by latoispezione.
    line.y1 = line.y2 = offer.unit.latoispezione == 1 ? P0 - 60 : offer.GetBase1(position) + P0 + 60;
    module.oggettiCad.AddObject(line);

    const double lanceFrom = rightHand ? -50 : offer.GetBaseOmega(position) + 2 * P + 50;
    const double lanceTo = rightHand ? WC - 50 : 50;
    rect(Plan, XR, kLance, lanceFrom, lanceTo);
    if (twoBanks) {
        // The pipe's thickness is laid off from P1 towards lower values for right-handed units and
        // towards higher ones for the others.
        const double P1 = rightHand ? P0 + 50 : WC - 50, Y = rightHand ? P1 - kLance : P1 + kLance;
        rect(Plan, XL, -kLance, P1, lanceTo);
        // Joins the two lances: it starts at XL - kLance, and its extent brings it exactly to XR.
        rect(Plan, XL - kLance, XR + kLance - XL, Y, P1);
    }
    // The tray is the humidifiers' own, drawn with their common parts.
    if (HasPump())
        AddPumpBlocks(module, s + GetLength() / 2.0, PROF - kPumpBelow);
}
