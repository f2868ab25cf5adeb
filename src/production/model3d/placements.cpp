/*
 * Turns a module's sizes in mm into placements in cm for its frame, omegas and panels, and lists
 * the cuts in a panel. A placement is a vector followed by turns, and the turns carry the vector
 * round the module's corner with the part. The vector is therefore written in the axes from before
 * the turns, which explains most minus signs, and neither the turns nor their order can change
 * without it. OmegaPlacement takes v, g and h from OmegaValuesOf, so that overrides reach the
 * position. F counts positions along L from the other end; walls 0 and 2, which stand across L,
 * ignore it.
 */
#include "production/model3d/placements.h"

namespace {

// The program's angles are these rounded values, not pi/2 and pi.
constexpr double kQuarter = 1.57075;
// Falls short of pi by about 0.00009, so a point 3000 mm from the axis lands some 0.28 mm off a
// true half turn.
constexpr double kHalf = 3.1415;
using Axis = SolidPlacement::Axis;

// The digit in the occurrence, not the number beside it, decides the edge in ProfilePlacement:
// number 2 is P:2 and number 4 is P:1.
constexpr FrameProfile kFrameProfiles[] = {
    {1, 'L', "L:1"}, {2, 'P', "P:2"}, {3, 'L', "L:2"}, {4, 'P', "P:1"},  {5, 'H', "H:1"},  {6, 'H', "H:3"},
    {7, 'H', "H:4"}, {8, 'H', "H:2"}, {9, 'L', "L:4"}, {10, 'P', "P:4"}, {11, 'L', "L:3"}, {12, 'P', "P:3"},
};

SolidPlacement At(double x, double y, double z)
{
    return SolidPlacement{x / 10, y / 10, z / 10, {}};
}

bool IsRoundOrRectangle(const lavPann& cut)
{
    return cut.tipo == machining::RoundHole || cut.tipo == machining::CutOut;
}

bool IsPanelHole(const lavPann& cut)
{
    return cut.tipo == machining::RoundHole && !cut.flag;
}

// Whatever is not a round hole becomes a rectangle, so callers filter the kinds first. A round
// hole takes its size from sx alone.
SolidCut CutOf(const lavPann& cut)
{
    if (cut.tipo == machining::RoundHole)
        return {SolidCut::Shape::Round, cut.x, cut.y, double(cut.sx), 0, {}, 0};
    return {SolidCut::Shape::Rectangle, cut.x, cut.y, double(cut.sx), double(cut.sy), {}, 0};
}

} // namespace

std::span<const FrameProfile> FrameProfiles()
{
    return kFrameProfiles;
}

// With L 2000 and corner[0] 60 an L profile is 1880 long. A letter other than L or H counts as P.
double ModuleFrame::Length(QChar direction) const
{
    if (direction == 'L')
        return L - 2 * corner[0];
    if (direction == 'H')
        return H - 2 * corner[1];
    return P - 2 * corner[2];
}

// A profile part runs along its own x with its square section on y and z. The four of a direction stand at the
// four edges of the module's box in that direction, numbered along the two others.
SolidPlacement ModuleFrame::ProfilePlacement(const QString& occurrence) const
{
    // The digit less one holds two choices: its remainder by 2 picks the far edge on the first
    // other axis, its half the far edge on the second. H:3 gives 2, so near in L and far in P.
    // With t 40 its z starts at -40, and the turn brings -40..0 to 0..40 along L.
    const int n = occurrence.right(1).toInt() - 1;
    const bool far1 = n % 2 == 1, far2 = n / 2 == 1;
    switch (occurrence.front().toLatin1()) {
    case 'L': return At(corner[0], far1 ? P - t : 0, far2 ? H - t : 0);
    case 'H': // x turns up: z = x, x = -z
        return At(corner[1], far2 ? P - t : 0, -(far1 ? L : t)).Rotate(-kQuarter, Axis::Y);
    default: // x turns across: y = x, x = -y
        return At(corner[2], -(far1 ? L : t), far2 ? H - t : 0).Rotate(kQuarter, Axis::Z);
    }
}

SolidPlacement ModuleFrame::CornerPlacement(int number) const
{
    // One bit for each axis: 1 is far in L, 2 far in P, 4 far in H. Corner 6 gives 5, so far in L
    // and H, near in P.
    const int n = number - 1;
    return At(n & 1 ? L - corner[0] : 0, n & 2 ? P - corner[2] : 0, n & 4 ? H - corner[1] : 0);
}

OmegaValues OmegaValuesOf(const MyModule::Omega& omega, const CModuleInfo& info)
{
    // A tipoProfilo up to 12 keeps these values even if info.profili has an entry for it. The
    // length is not overridden.
    OmegaValues values{info.omega, omega.altezza, omega.valoriOmega[0], omega.valoriOmega[1], omega.lunghezza};
    if (omega.tipoProfilo > 12)
        for (const profili3DInfo& override : info.profili)
            if (override.tipoOmega == omega.tipoProfilo) {
                // The loop runs on after a match: of two entries for one kind the last sets name,
                // g and h, while v keeps the last positive height.
                values.name = override.nome;
                if (override.valori[1] > 0)
                    values.v = override.valori[1];
                values.g = override.valori[3];
                values.h = override.valori[4];
            }
    return values;
}

SolidPlacement OmegaPlacement(const MyModule::Omega& omega, const OmegaValues& values, const MyModule& record, bool F)
{
    const double u = omega.posx, w = omega.posy, b = omega.lunghezza, v = values.v, g = values.g, h = values.h;
    const double q = omega.altezza;
    const double L = record.L, H = record.H, P = record.P, t = record.profili[0], e = record.info.serie;
    SolidPlacement at;
    // Takes centimetres, unlike its namesake in PanelPlacement: a bare 2 outside a division by 10
    // is 20 mm.
    auto set = [&](double x, double y, double z) { at = SolidPlacement{x, y, z, {}}; };
    const bool across = omega.orizzontale;
    // Walls 0 and 2 are the near and far ends in L, 1 and 3 the near and far sides in P, 4 the top
    // and 5 the bottom.
    switch (omega.parete) {
    case 0:
        if (across)
            set(-(w + t + e) / 10 - 2, v / 10, (t - P + u) / 10),
                at.Rotate(kQuarter, Axis::X).Rotate(kQuarter, Axis::Y);
        else
            set(-(P - u - e + 20) / 10, v / 10, (w + t) / 10), at.Rotate(-kQuarter, Axis::Z);
        break;
    // With L 2000, t 40, u 300 and b 500 a lying omega covers 340 to 840 along L, and with F 1160
    // to 1660.
    case 1:
        if (across)
            set((w + t - 20) / 10, v / 10, F ? (u - L + t) / 10 : -(b + u + t) / 10), at.Rotate(-kQuarter, Axis::Y);
        else
            set(F ? (L - t - u - 20 - e) / 10 : (t + u) / 10 - 2, v / 10, (w + t) / 10);
        break;
    case 2:
        if (across)
            set((w + t) / 10 - 2, (v - L) / 10, -(u + t + b) / 10),
                at.Rotate(kQuarter, Axis::Z).Rotate(kQuarter, Axis::X);
        else
            set((t + u) / 10 - 2, (v - L) / 10, (w + t) / 10), at.Rotate(kQuarter, Axis::Z);
        break;
    case 3:
        if (across)
            set(-(w + t + e) / 10 - 2, (v - P) / 10, F ? (u - L + t) / 10 : -(u + b + t) / 10),
                at.Rotate(kQuarter, Axis::Y).Rotate(kHalf, Axis::Z);
        else
            set(F ? (L - t - u - e) / 10 : (t + u) / 10 - 2, (v - P) / 10, -(w + t + b) / 10),
                at.Rotate(kHalf, Axis::X);
        break;
    case 4:
        if (across)
            set((w + t) / 10 - 2, (q - H) / 10, F ? (t + u - L) / 10 - 2 : -(u + t + b) / 10),
                at.Rotate(kQuarter, Axis::X).Rotate(kQuarter, Axis::Z).Rotate(kHalf, Axis::Y);
        else
            set(F ? (t + u - L) / 10 - 2 : -(u + e + t) / 10 - 2, (v - H) / 10, -(w + t + b) / 10),
                at.Rotate(kQuarter, Axis::X).Rotate(kHalf, Axis::Y);
        break;
    case 5:
        if (across)
            set((w + t) / 10 - 2, (h + v) / 10, F ? (L - u - t - b) / 10 : (t + u) / 10),
                at.Rotate(kQuarter, Axis::X).Rotate(kQuarter, Axis::Z);
        else
            set(F ? (L - u - e - t) / 10 - 2 : (t + u) / 10 - 2, F ? v / 10 : (h + v) / 10,
                F ? -(w + t + b) / 10 : -(w + t + b + g) / 10),
                at.Rotate(kQuarter, Axis::X);
        break;
    default: break; // another wall keeps the bare placement
    }
    return at;
}

SolidPlacement PanelPlacement(const MyModule::Panel& panel, const MyModule& record, const CModuleInfo& info, bool F)
{
    const double x0 = panel.posx, y0 = panel.posy, z0 = panel.posz, lo = panel.lucex, ko = panel.lucey;
    // Half the play between opening and panel, which centres the panel: an opening of 600 and a
    // panel of 590 give 5.
    const double d = panel.spessoreExport, wm = (lo - panel.x) / 2, hm = (ko - panel.y) / 2;
    const double L = record.L, H = record.H, P = record.P, t = record.profili[0], c = info.offsetTelaio;
    SolidPlacement at;
    auto set = [&](double x, double y, double z) { at = SolidPlacement{x / 10, y / 10, z / 10, {}}; };
    if (panel.parete < 0)
        return at;
    switch (panel.parete) {
    case 0: set(x0 + t - P, y0 + t + hm, -d), at.Rotate(kQuarter, Axis::X).Rotate(-kQuarter, Axis::Z); break;
    case 1: set(F ? L - x0 - lo - t : x0 + wm + t, F ? y0 + t : y0 + t + hm, -d), at.Rotate(kQuarter, Axis::X); break;
    case 2: set(x0 + wm + t, y0 + hm + t, L - d), at.Rotate(kQuarter, Axis::X).Rotate(kQuarter, Axis::Z); break;
    case 3: // turned over: the far end of its opening is its start along the unit
        set(F ? x0 - L + t : -(x0 + t + lo), y0 + t, P - c), at.Rotate(kQuarter, Axis::X).Rotate(kHalf, Axis::Z);
        break;
    case 4: set(F ? L - x0 - lo - t : x0 + t, y0 + t, H - d); break;
    // The half turn negates y and z, so the vector names the opening's far edge across, and -c
    // ends up c above the bottom.
    case 5:
        if (F)
            set(L - x0 - lo - t, y0 + t, 0);
        else
            set(x0 + t, -(y0 + t + ko), -c), at.Rotate(kHalf, Axis::X);
        break;
    default: set(F ? L - x0 - lo - t : x0 + t, y0 + t, z0); break;
    }
    return at;
}

bool HasCutOut(const svilPann& panel)
{
    return std::ranges::any_of(panel.lavorazioni, IsRoundOrRectangle);
}

// firstTold drops the first entry of lavorazioni whatever its kind. The filters must match those
// of PanelCuts, or a cut made in the part would go unreported here.
std::vector<lavPann> UntoldMachinings(const svilPann& panel, bool firstTold, bool panelMachinings)
{
    std::vector<lavPann> untold;
    if (HasCutOut(panel))
        for (size_t i = firstTold ? 1 : 0; i < panel.lavorazioni.size(); ++i)
            if (IsRoundOrRectangle(panel.lavorazioni[i]))
                untold.push_back(panel.lavorazioni[i]);
    if (panelMachinings)
        for (const lavPann& cut : panel.lavorazioni2)
            if (IsPanelHole(cut))
                untold.push_back(cut);
    return untold;
}

// Keeps the first cut too, since the part needs the hole even when the file name already tells it.
std::vector<SolidCut> PanelCuts(const svilPann& panel, bool panelMachinings)
{
    std::vector<SolidCut> cuts;
    if (HasCutOut(panel))
        for (const lavPann& cut : panel.lavorazioni)
            if (IsRoundOrRectangle(cut))
                cuts.push_back(CutOf(cut));
    if (panelMachinings)
        for (const lavPann& cut : panel.lavorazioni2)
            if (IsPanelHole(cut))
                cuts.push_back(CutOf(cut));
    return cuts;
}
