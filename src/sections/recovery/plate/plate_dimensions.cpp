// The length and height of a plate exchanger's section, and what it asks of the upper row.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "model/sections/wall_divisions.h"
#include "sections/recovery/plate/plate_geometry.h"

#include <algorithm>
#include <cmath>

using namespace plate;

namespace {

// Along the section, mm
constexpr double kAheadOfPack = 150;
constexpr double kBehindPack = 100;
constexpr double kAroundRecirculation = 200;

// Applies only to a stacked unit whose pack reaches above its upper row.
constexpr int kRowHeightStep = 10;

// Rounds to the nearest ten, so the result can be shorter than the sum: 1234 gives 1230 and 1236
// gives 1240.
double ToTens(double length)
{
    return RoundDecimals(length / 10, 0) * 10;
}

// A step of zero or less leaves the value as it is, which GetHeight uses to switch the rounding
// off. With a step of 50, 1234 becomes 1250.
double RoundUp(double value, int step)
{
    return step > 0 ? std::ceil(value / step) * step : value;
}

bool IsDamperInRoof(const CSerrandeSect& damper)
{
    return damper.Exists() && damper.PositionValue() == val::RecoveryDamperOnTop;
}

} // namespace

// Reports zero while the offer is loading, so that nothing is calculated from a section that is
// only partly read. GetOwnLength has no such guard.
int CRecupStaticoSect::GetLength()
{
    return Offer().modes.m_bLoading ? 0 : GetOwnLength();
}

int CRecupStaticoSect::GetOwnLength()
{
    if (!IsInitialized())
        return -1;

    // A length that the catalogue, the user or the production office gives is taken as it is.
    const bool imposed = LENCUSTOM != -1 || (Offer().modes.productionChanges && Layout().productionLength > 0);
    // An imposed length is returned even if it is zero. Otherwise a length already present stands,
    // except for packs in series that are not mounted vertically, whose length is worked out anew
    // on each call.
    const int given = CBaseSect::GetLength();
    if (imposed || (given != 0 && (IsMountedVertically() || !HasPacksInSeries())))
        return given;
    // Only a calculated length is written to m_length; the given ones return before this.
    return m_length = RoundLengthUp(LengthAroundPack());
}

// Each layout has its own sum. For a pack of 1000 and a recirculation damper 400 high, vertical
// mounting gives 1000 + 100 + 400 + 200 = 1700, or 1250 without the damper. Packs in series give 2
// × 1150 + 400 + 150 = 2850, or 2400 without it.
double CRecupStaticoSect::LengthAroundPack()
{
    const COffer& offer = Offer();
    const double pack = GetDiagPiastre();
    const bool recirculates = RecirculationDamper().Exists();
    const double recirculation = RecirculationDamper().Damper().height;
    if (IsMountedVertically())
        return ToTens(pack + kBehindPack + (recirculates ? recirculation + kAroundRecirculation : kAheadOfPack));
    if (HasPacksInSeries())
        return ToTens(2 * (pack + kAheadOfPack) + (recirculates ? recirculation + kAheadOfPack : kBehindPack));

    // Only this base is rounded to tens. What is added below keeps its exact value until the
    // caller's RoundLengthUp.
    double length = ToTens(GetConfigValue("TAMPLEFTRECHORZ") + pack + kBehindPack);
    if (m_filtroObliquo && HasInnerFilter())
        length += LeaningFilterOverhang();
    // Two dampers in the roof lie one after the other along the section, with at least the
    // smallest panel left beside them. Heights of 600 each and a panel of 100 ask for 1300, which
    // counts only if the pack and the filter need less.
    if (IsDamperInRoof(FirstDamper()) && IsDamperInRoof(ThirdDamper()))
        length =
            std::max(length, FirstDamper().Damper().height + ThirdDamper().Damper().height + offer.build.PANNMINIMO);
    // Added after the maximum above, so this room comes on top of whichever need was the greater.
    // The fixed 200 mm are kept even with no recirculation damper.
    if (offer.unit.FIANCO || offer.layout.onTop)
        length += recirculation + kAroundRecirculation;
    return length;
}

/// In a unit of one row: what the upper half of the pack, the filter and the dampers in the end walls need.
double CRecupStaticoSect::HeightAboveRow()
{
    const double smallestPanel = Offer().build.PANNMINIMO;
    double height = GetConfigValue("TAMPSUPRECHORZ") + GetAltPiastre() / 2;
    if (HasInnerFilter() && m_filtroObliquo)
        height += LeaningFilterOverhang();
    else if (HasInnerFilter()) // the pack's upper half still needs its room beside an upright filter
        height = std::max(
            {height, m_filtroRec.AltFiltri * 1000 + kFilterRoom, FirstDamper().Damper().height + smallestPanel});

    // The dampers stand beside the pack's upper half, not over it, so the tallest need wins and
    // nothing is summed: 750 for the pack against a damper of 700 with a panel of 100 gives 800.
    for (const CSerrandeSect* damper : m_serrande.Outer()) {
        if (damper->PositionValue() == val::RecoveryDamperOnEnd)
            height = std::max(height, damper->Damper().height + smallestPanel);
    }
    return height;
}

// Also refreshes m_height and m_hExtra, the latter being what the section has beyond its row.
// Before initialisation it returns 0, not the -1 of GetOwnLength, and leaves both members alone.
int CRecupStaticoSect::GetHeight()
{
    if (!m_initialised)
        return 0;
    const COffer& offer = Offer();
    const int walls = offer.GetSpessPannPos();
    const int frame = 2 * offer.GetProf();
    // With the two streams side by side the pack does not raise the casing, so the height follows
    // the unit's alone, is not rounded, and is compared with the row's base instead of its height.
    if (offer.unit.FIANCO) {
        m_height = offer.GetAltInt(kWholeUnit) + walls;
        m_hExtra = m_height - offer.GetBaseOmega(GetPosition());
        return m_height;
    }

    double height = 0;
    bool aboveUpperRow = false;
    if (offer.IsMonoblock()) {
        height = offer.GetAltOmega(kWholeUnit) + offer.GetAltOmega(kReturnSide) + frame + offer.GetOmega();
    } else if (IsMountedVertically() || offer.layout.onTop) {
        const double upperRow = offer.GetAltInt(kReturnSide);
        const double pack = GetConfigValue("TAMPSUPRECHORZ") + GetAltPiastre() / 2;
        // Remembered for the rounding below. While the pack fits in the upper row, the height is a
        // plain sum of the rows and must stay exact to match them; a pack of 820 in a row of 800
        // sets the height itself and is rounded up to tens.
        aboveUpperRow = pack > upperRow;
        height = offer.GetAltInt(kWholeUnit) + std::max(upperRow, pack) + 2 * walls;
    } else {
        height = offer.GetAlt(kWholeUnit) + HeightAboveRow() + walls;
        // Above this limit the unit is built as two blocks, and the second brings a frame of its
        // own.
        if (height > offer.build.ALTMONOBLOCCO)
            height += frame;
    }

    if (offer.IsStacked()) {
        height = RoundUp(height, aboveUpperRow ? kRowHeightStep : 0);
    } else {
        // The step applies to the clear height, of one block or of two.
        const double limit = m_fianco ? offer.build.maxModuleLength : offer.build.ALTMONOBLOCCO;
        // The frames are taken off before rounding and put back after it. With one frame of 100, a
        // step of 50 and a height of 1730, the clear 1630 becomes 1650 and the height 1750.
        const int frames = height > limit ? 2 * frame : frame;
        height = frames + RoundUp(height - frames, GetConfigInt("STEPHEIGHT"));
    }
    m_height = WholePart(height);
    m_hExtra = m_height - offer.GetAltOmega(GetPosition());
    return m_height;
}

/// The inner height that the upper row must have for the pack, the leaning filter and the outdoor-air damper.
double CRecupStaticoSect::HeightNeededAbovePack()
{
    constexpr double kSineOfLean = 0.707;
    const COffer& offer = Offer();
    double needed = GetConfigValue("TAMPSUPRECHORZ") + GetAltPiastre() / 2;
    // A leaning bank is measured along its slope. With a pack side of 1000 and a framed filter of
    // 1100, 50 is left over at each end; if the least distance is 80, the face grows to 1100 + 160
    // = 1260 and needs 1260 × 0.707, about 891, of height.
    if (m_filtroObliquo) {
        const double side = GetLatoPiastre();
        double face = std::max(m_filtroRec.AltFiltri * 1000 + kFilterFrame, side);
        if (m_distMinFiltroObliquo > (face - side) / 2)
            face += 2 * m_distMinFiltroObliquo;
        needed = std::max(needed, face * kSineOfLean);
    }

    // Only a first damper in the end or side wall takes up height here. In any other position the
    // pack and filter alone decide.
    const CSerrandeSect& holder = FirstDamper();
    if (!IsOneOf(holder.PositionValue(), val::RecoveryDamperOnEnd, val::RecoveryDamperOnSide))
        return needed;
    const infoSerranda& damper = holder.Damper();
    // In the side wall a damper that is not rotated has its width running upwards, so the width is
    // what has to fit. An internal damper also needs its flange on both edges.
    const bool standsOnEnd = holder.PositionValue() == val::RecoveryDamperOnSide && !damper.rotated;
    const double opening = (standsOnEnd ? damper.width : damper.height) +
                           (holder.KindValue() == val::InternalRecoveryDamper ? 2 * GetLenFlangia() : 0);

    // In a unit that is not split, the face is what the total height leaves after the frames, the
    // lower row and the profile between them. GetHeight is called for this and so also rewrites
    // m_height and m_hExtra.
    const double face = GetMonoblocco() != Monoblocco::Split
                            ? GetHeight() - 2 * offer.GetProf() - GetAltOmegaRec() - offer.GetOmega()
                            : offer.GetAltOmega(kReturnSide);
    // A centred damper leaves a strip above and below it, any other only one. With a face of 900,
    // an opening of 700 and a smallest panel of 150, the two strips of 100 are too narrow, so 2 ×
    // 150 + 700 = 1000 is asked for.
    const int strips = damper.vertical == DamperAlong::Centred ? 2 : 1;
    const double strip = (face - opening) / strips;
    // A strip taller than the largest panel is divided by a profile, whose width is then lost to
    // the panel.
    const int divider = strip > offer.build.maxPanelHeight ? offer.GetOmega() : 0;
    // A strip beside the damper is either absent or wide enough for a panel.
    if (strip - divider < offer.build.PANNMINIMO && strip != divider)
        needed = std::max(needed, strips * (offer.build.PANNMINIMO + divider) + opening);
    return needed;
}

// The pack asks for more height only in the pass over the return row of a stacked unit, where the
// upper row can still grow. In all other cases the base class answers.
int CRecupStaticoSect::GetUpperClearance()
{
    const COffer& offer = Offer();
    if (offer.modes.clearancePass != ClearancePass::Return || !offer.HasReturnLine() || !offer.IsStacked() ||
        !(IsMountedVertically() || offer.layout.onTop) || offer.IsMonoblock())
        return CBaseSect::GetUpperClearance();

    const double needed = HeightNeededAbovePack();
    // Only a negative EXTRAYRIPRESA counts, as a loss of height; a positive one is not relied on.
    const double available = offer.GetAltInt(kReturnSide) + std::min(offer.unit.EXTRAYRIPRESA, 0.0);
    // Turns an inner height into the clear height between frames, to which the step applies, and
    // back again. With a wall of 50 and a profile of 40 it is -30: a need of 945 becomes 915, is
    // rounded to 950 and turned back into 980, so an upper row of 800 lacks 180.
    const int innerToClear = offer.GetSpessPannPos() - 2 * offer.GetProf();
    double lacking = 0;
    if (needed > available)
        lacking = RoundUp(needed + innerToClear, GetConfigInt("STEPHEIGHT")) - innerToClear - available;
    // The upper row is never made higher than the lower one.
    if (offer.GetAltOmega(kWholeUnit) >= available + lacking + innerToClear)
        return WholePart(lacking);
    // The full need would pass the lower row, so the upper one gets just what makes the two level.
    return offer.GetAltOmega(kWholeUnit) - offer.GetAltOmega(kReturnSide);
}

// A following section that shares this casing lets the module end here, whatever its length or
// number of sections; otherwise the base class decides.
bool CRecupStaticoSect::CanEndModule(double moduleLength, int sectionCount)
{
    return walls::SharesCasing(Next()) || CBaseSect::CanEndModule(moduleLength, sectionCount);
}
