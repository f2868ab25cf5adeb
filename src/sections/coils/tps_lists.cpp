// What the maker TPS builds, and its codes for it.

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/tps_coil.h"

#include <algorithm>

namespace {

using tps::geometry::G3329S;
using tps::geometry::G6030V;

// The value in each entry is a material and its thickness in microns. TpsConstruction offers these
// walls of 350, 400 and 700 with G3329S, and the next array with the other geometry.
constexpr CoilMaterialEntry kSmallTubes[] = {{48318, {1, 350}}, {48319, {1, 400}}, {48320, {1, 700}}};
constexpr CoilMaterialEntry kLargeTubes[] = {{48316, {1, 400}}, {48317, {1, 700}}};
// The order matters: TipoAletta is checked against this array's length, and ApplyTpsFinRule takes
// the first heavy fin that fits, so {2, 200} wins over {3, 200} unless the chosen fin is copper.
constexpr CoilMaterialEntry kFins[] = {
    {48321, {1, 120}}, {48322, {2, 110}}, {48340, {3, 110}}, {48339, {2, 200}}, {48323, {3, 200}}};
constexpr double kPitches[] = {1.6, 1.8, 2.0, 2.1, 2.4, 2.5, 2.8, 3.0, 3.2, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0};
constexpr double kDefaultPitch = 2.0;
constexpr int kDefaultFin = 1;

struct Frame {
    int material;
    int sheetClass;
};
// TELAIO is a position in this array, so moving an entry changes both the frame that a stored
// number stands for and the text that ListOfTpsFrames gives it. Classes count from 1 into kSheets,
// and only material 2 reaches class 5.
constexpr Frame kFrames[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5},
                             {7, 1}, {7, 2}, {7, 3}, {7, 4}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {4, 1},
                             {4, 2}, {4, 3}, {4, 4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
constexpr double kSheets[] = {1.25, 1.5, 2, 3, 4};

bool IsFrame(int frame)
{
    return frame >= 0 && frame < std::ssize(kFrames);
}

// A number outside the array, such as -1, yields the default frame, so callers need no check of
// their own.
const Frame& FrameAt(int frame)
{
    return kFrames[IsFrame(frame) ? frame : kDefaultTpsFrame];
}

/// The maker may take another sheet than was asked for.
void FollowFrameSheet(CoilData& coil)
{
    // Looks for the same material in the thickness that the coil has. Frame 0 is material 1 at
    // 1.25; with a frameThickness of 2 the match is {1, 3}, and TELAIO becomes 2. The comparison
    // is exact, so a thickness that is not in kSheets finds nothing and the frame stays.
    const auto found = std::ranges::find_if(kFrames, [&](const Frame& frame) {
        return frame.material == FrameAt(coil.TELAIO).material && kSheets[frame.sheetClass - 1] == coil.frameThickness;
    });
    if (found != std::end(kFrames))
        coil.TELAIO = static_cast<int>(found - kFrames);
}

} // namespace

ChoiceList ListOfTpsGeometries()
{
    return {{G6030V, "6030V"}, {G3329S, "3329S"}};
}

ChoiceList ListOfTpsFrames()
{
    // The texts are numbered in two runs.
    constexpr int kFirstRun = 13;
    ChoiceList list;
    // Frames 0 to 12 take the texts 48300 to 48312; frame 13 starts the second run at 48324, and
    // frame 24 ends it at 48335.
    for (int frame = 0; IsFrame(frame); ++frame)
        list.Add(frame, TextId{frame < kFirstRun ? 48300 + frame : 48324 + frame - kFirstRun});
    return list;
}

ChoiceList ListOfTpsGlycols()
{
    return {{0, TextId{47300}}, {2, TextId{47320}}};
}

CoilConstruction TpsConstruction(int geometry)
{
    return {geometry == G3329S ? ListOfMaterials(kSmallTubes) : ListOfMaterials(kLargeTubes), ListOfMaterials(kFins),
            ListOfPitches(kPitches)};
}

// Writes the same values that KeepTpsConstruction falls back on, and a tube besides, which that
// function leaves alone.
void SetTpsDefaults(CoilData& coil)
{
    coil.TipoBatt = G3329S;
    coil.PassoAlette = kDefaultPitch;
    coil.TELAIO = kDefaultTpsFrame;
    coil.TipoTubo = 1;
    coil.TipoAletta = kDefaultFin;
}

void KeepTpsConstruction(CoilData& coil)
{
    if (!IsOneOf(coil.TipoBatt, G6030V, G3329S))
        coil.TipoBatt = G3329S;
    // The pitch is rounded for the comparison only: 2.098 matches 2.1 and stays stored as 2.098.
    if (std::ranges::count(kPitches, RoundDecimals(coil.PassoAlette, 1)) == 0)
        coil.PassoAlette = kDefaultPitch;
    if (!IsFrame(coil.TELAIO))
        coil.TELAIO = kDefaultTpsFrame;
    if (coil.TipoAletta >= std::ssize(kFins))
        coil.TipoAletta = kDefaultFin;
    // A glycol by volume becomes the same glycol by weight, the only measure that TPS lists.
    if (!IsOneOf(coil.TipoGlic, 0, 2))
        coil.TipoGlic = coil.TipoGlic == 3 ? 2 : 0;
    if (coil.COLLMATERIALE == -1)
        coil.COLLMATERIALE = tps::manifold::Steel;
}

// Pitches above 3.2 need a fin of at least 200 microns. At 3.5 a fin {1, 120} or {2, 110} gives
// way to {2, 200}, and {3, 110} to {3, 200}; at 3.2 nothing changes.
void ApplyTpsFinRule(CoilConstruction& construction)
{
    constexpr double kWidestLightPitch = 3.2;
    constexpr int kHeavyFin = 200;
    constexpr int kCopper = 3;
    const CoilMaterial chosen = CoilMaterial::FromId(construction.fins.GetSelectedID());
    if (LeadingNumber(construction.pitches.GetSelectedText()) <= kWidestLightPitch || chosen.microns >= kHeavyFin)
        return;
    const auto heavy = std::ranges::find_if(kFins, [&](const CoilMaterialEntry& fin) {
        return fin.value.microns >= kHeavyFin && (chosen.material != kCopper || fin.value.material == kCopper);
    });
    // The search cannot come back empty, because {3, 200} meets both conditions. If that entry
    // left kFins, a copper fin would lead to a dereference of the array's end.
    construction.fins.SelectID(heavy->value.Id());
}

ChoiceList ListOfTpsConnections(bool refrigerant)
{
    static const QStringList pipes{"DN10", "DN15", "DN20", "DN25", "DN32", "DN40", "DN50", "DN65", "DN80", "DN100"};
    static const QStringList copper{"10x1.0", "12x1.0", "16x1.0", "18x1.0", "22x1.5", "28x1.5", "35x1.5",
                                    "42x2.0", "54x2.0", "64x2.0", "76x2.0", "89x2.0", "108x2.5"};
    ChoiceList list;
    // Codes count from 1 in whichever list is used, so code 3 is DN20 for a pipe and 16x1.0 for
    // refrigerant. A size inserted in the middle would shift the codes after it.
    for (const QString& size : refrigerant ? copper : pipes)
        list.Add(list.Count() + 1, size);
    return list;
}

// The flag must be the one under which the code was chosen, or the text of another size comes out.
QString TpsConnectionText(double code, bool refrigerant)
{
    ChoiceList sizes = ListOfTpsConnections(refrigerant);
    sizes.SelectID(WholePart(code));
    return sizes.GetSelectedText();
}

int TpsRefrigerantCode(int fluid)
{
    using namespace tps::refrigerant;
    switch (fluid) {
    case 4: return R134a;
    case 5: return R22;
    case 7: return R12;
    case 12: return R407C;
    case 13: return R404A;
    case 15: return R507A;
    case 16: return R410A;
    default: return Unknown;
    }
}

TpsMaterials TpsMaterials::Of(int tube, int fin, int frame)
{
    const int wall = CoilMaterial::FromId(tube).microns;
    const auto [material, sheet] = CoilMaterial::FromId(fin);
    // The classes do not rise with the thickness: fins of 110, 120 and 200 microns give 1, 3 and
    // 2, and tube walls of 350, 400 and 700 give 1, 2 and 4.
    return {.finMaterial = material,
            .finClass = sheet <= 110   ? 1
                        : sheet <= 120 ? 3
                                       : 2,
            .tubeClass = wall <= 350   ? 1
                         : wall <= 400 ? 2
                                       : 4,
            .frameMaterial = FrameAt(frame).material,
            .frameClass = FrameAt(frame).sheetClass};
}

int CoilHandOf(const CBatteriaSect& coil)
{
    return coil.Offer().unit.latoattacchi == 1 ? 1 : 2;
}

void CompleteTpsCoil(CBatteriaSect& coil)
{
    constexpr double kManifoldClearance = 40;
    const bool small = coil.TipoBatt == G3329S;
    // An evaporator has a manifold at its outlet only.
    const double manifold = std::max(coil.GetDiametroCollettore(true), coil.GetDiametroCollettore(false));
    coil.coilHand = CoilHandOf(coil);
    // The depth spans the rows but is never less than the larger manifold. Four rows of the small
    // geometry give 3 x 26 = 78; two rows give 26, so a manifold of 42 decides and the depth is
    // 42.
    coil.manifoldSpacingDepth = std::max(manifold, (coil.Ranghi - 1) * (small ? 26.0 : 30.0));
    // The inlet header's axis, measured from the bottom of the casing's passage.
    coil.manifoldSpacingHeight = coil.ALT - (coil.GetDiametroCollettore(true) / 2 + (small ? 13 : 15));
    coil.manifoldHeight = 0;
    coil.QUOTAD = coil.QUOTADMAX = manifold + kManifoldClearance;
    // Reads frameThickness, which must hold the maker's sheet by now.
    FollowFrameSheet(coil);
}
