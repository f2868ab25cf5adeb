// The profiles of the tray's and the separator's folded parts, which the workshop finds above each part's flat
// pattern. Sizes are in mm; t is the bend deduction of the part's sheet.

#include "sections/humidifiers/humidifier.h"

#include "model/casing/part_profile.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/tray_and_separator.h"

#include <cmath>

namespace {

/// The numbers of `CQuotaLamiera::profile` that a humidifier draws.
enum class Profile { TrayGuide = 8, Tray = 9, SeparatorFrame = 10, ClosingProfile = 12 };

constexpr double kGuideLip = 10;
constexpr double kSlotPitch = 60;
constexpr double kSlotWidth = 10;
constexpr double kTrayFlange = 5;
constexpr double kSlotInset = 5;   ///< a slot stands this far inside its lip
constexpr double kTeethPitch = 25; ///< one blade of the separator between two teeth

bool Is(double bend, double value)
{
    return std::abs(bend - value) < 1e-6;
}

/// A guide seen from above: its outer face and, between lips of 10 mm at both ends, its inner face.
void DrawTrayGuide(PartProfile& profile, double length, double t)
{
    const double outer = 35 - t, inner = 25 - t;
    const double inset = (outer - inner) / 2;
    profile.AddRectangle(0, 0, length, outer);
    profile.AddRectangle(kGuideLip, inset, length - kGuideLip, inset + inner);
}

/// The tray seen from above: its outline, the flanges at its ends, the lips along its sides and, in each lip, the
/// slots of the guides every 60 mm, centred on the tray and kept clear of its ends by the lip's own width.
void DrawTray(PartProfile& profile, double length, double depth, double lip, double t)
{
    const double side = 25 - t;
    profile.AddRectangle(0, 0, length, depth);
    profile.AddRectangle(kTrayFlange, side, length - kTrayFlange, depth - side);
    const int count = static_cast<int>(std::trunc(std::trunc(length - kSlotWidth - 2 * lip) / kSlotPitch)) + 1;
    const double first = (length - (count - 1) * kSlotPitch - kSlotWidth) / 2 + kSlotWidth / 2;
    for (int slot = 0; slot < count; ++slot) {
        const double centre = first + slot * kSlotPitch;
        const double left = centre - kSlotWidth / 2, right = centre + kSlotWidth / 2;
        profile.AddRectangle(left, kSlotInset, right, side - kSlotInset);
        profile.AddRectangle(left, depth - side + kSlotInset, right, depth - kSlotInset);
    }
}

/// The comb that holds the blades: a strip 50 - 2t high with a tooth of 20 mm above and below it between each two
/// blades.
void DrawSeparatorFrame(PartProfile& profile, int blades, double t)
{
    const bool thin = Is(t, 1.5);
    const double first = thin ? 37.5 : Is(t, 2) ? 37 : 35;
    const double tooth = thin ? 20.5 : 20;
    const double flange = thin ? 5.5 : 5;
    const double strip = 50 - 2 * t;
    const double width = (blades - 2) * kTeethPitch + first + flange + 21 + 4;
    const double top = strip + 2 * tooth;

    std::vector<QPointF> outline{{0, tooth}};
    for (int at = 0; at < blades - 1; ++at) {
        const double x = first + at * kTeethPitch;
        outline.insert(outline.end(), {{x, tooth}, {x, 0}, {x + flange, 0}, {x + flange, tooth}});
    }
    outline.insert(outline.end(), {{width, tooth}, {width, tooth + strip}});
    for (int at = blades - 2; at >= 0; --at) {
        const double x = first + at * kTeethPitch;
        outline.insert(outline.end(), {{x + flange, tooth + strip}, {x + flange, top}, {x, top}, {x, tooth + strip}});
    }
    outline.push_back({0, tooth + strip});
    profile.AddOutline(outline);
}

/// The profile that closes the separator at its sides: a web of 130 - 2t between two folds of 30 - 2t, each ending
/// in a lip of 20 mm that stops short of the profile's ends.
void DrawClosingProfile(PartProfile& profile, int blades, double t)
{
    const bool thin = Is(t, 1.5);
    const double lip = thin ? 20.5 : 20;
    const double width = (blades - 2) * kTeethPitch + (thin ? 38 : 37) + (thin ? 27 : 26) + 2 * t;
    const double left = t + (thin ? 36 : 35), right = width - (t + (thin ? 27 : 26));
    const double web = 130 - 2 * t, fold = 30 - 2 * t;
    const double height = web + 2 * (fold + lip);
    profile.AddOutline({{0, lip},
                        {left, lip},
                        {left, 0},
                        {right, 0},
                        {right, lip},
                        {width, lip},
                        {width, height - lip},
                        {right, height - lip},
                        {right, height},
                        {left, height},
                        {left, height - lip},
                        {0, height - lip}});
    // The bends between the web and the folds.
    profile.AddLine({0, lip + fold}, {width, lip + fold});
    profile.AddLine({0, height - lip - fold}, {width, height - lip - fold});
}

} // namespace

void CUmidificatore::DrawPartProfile(const CQuotaLamiera& part, double bend, PartProfile& profile)
{
    switch (static_cast<Profile>(part.profile)) {
    case Profile::TrayGuide:
        DrawTrayGuide(profile, (Offer().GetBase(kWholeUnit) - 2.0) / std::max(1, TrayGuides(*this)), bend);
        break;
    case Profile::Tray: {
        constexpr double kShorterThanTray = 30;
        const double lip = part.Dimension(part_dim::FlangeD) + 5 - 2 * bend;
        DrawTray(profile, GetVariable("LENBAC") - kShorterThanTray, part.hlam, lip, bend);
        break;
    }
    case Profile::SeparatorFrame:
        if (GetNElemCV() >= 2)
            DrawSeparatorFrame(profile, GetNElemCV(), bend);
        break;
    case Profile::ClosingProfile:
        if (GetNElemCV() >= 2)
            DrawClosingProfile(profile, GetNElemCV(), bend);
        break;
    }
}
