// The fan section in the production view: how far the rectangle of its outlet damper reaches where the fan's box,
// joint or a neighbour's parts stand beside it, and the lower edge of what the drawing placed for it.

#include "sections/fans/fan_section.h"

#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Of the damper's rectangle in the production view, mm
/// Below the unit, where the damper's dimensions stand.
constexpr int kDimensionsBelow = 500;
/// Past the unit's end, for the box and joint at an end outlet.
constexpr int kPastTheEnd = 400;
constexpr int kPastTheFirst = 200;
/// Beside a return line that a plug fan's damper shares.
constexpr int kBesideReturn = 100;
constexpr int kBesideReturnFar = 300;
/// Ahead of a plug fan that opens the unit, or one with a section ahead of it.
constexpr int kAheadOfPlugFan = 900;
constexpr int kAheadWithSectionBefore = 400;
constexpr int kAheadAlone = 200;

int Whole(double value)
{
    return static_cast<int>(WholePart(value));
}

} // namespace

void CVentMandata::AdjustDamperRect(ViewRect& r, int /*kind*/)
{
    const COffer& offer = Offer();
    const int P = offer.GetProf(), L = Whole(GetLength()), position = GetPosition();
    const CBaseSect::DrawingArea& S = m_drawingArea;
    const bool inv = request.inv, onTop = IsOnTop();
    // The first position of the return line of a two-line unit; -1 for a unit of one line.
    const int Lb = offer.unit.PosRipresa != kNoSection ? offer.unit.PosRipresa + 1 : -1;
    CBaseSect* atBoundary = Lb >= 1 ? offer.GetSection(Lb - 1) : nullptr;

    if (!IsPlugFan()) {
        if (!HasEndOutlet())
            return;
        if (Lb != -1) {
            if (position == Lb - 2 && !S.empty)
                r.right = L + Whole(S.left) + 2 * P + kBesideReturn;
            if (position == 1 && atBoundary && position == Lb - 2) {
                r.left = Whole(atBoundary->GetLength()) + 2 * P - kBesideReturn;
                r.right = L + r.left + 2 * P + kBesideReturnFar;
                r.bottom -= kDimensionsBelow;
            }
            return;
        }
        if (IsFirst() && inv) {
            r.right = L + Whole(S.left) + kPastTheFirst;
            r.bottom -= kDimensionsBelow;
        }
        // At the end of the line the air leaves forwards, or backwards from a line on top.
        if (IsLast() && inv != onTop) {
            r.right += kPastTheEnd;
            r.bottom -= kDimensionsBelow;
        }
        return;
    }

    if (Lb != -1 && position == 1 && atBoundary)
        r.left = Whole(atBoundary->GetLength()) + 2 * P - kBesideReturnFar;
    if (!inv)
        return;
    if (position >= Lb) {
        if (!onTop && Lb == -1)
            r.left -= kAheadAlone;
        r.bottom -= kDimensionsBelow;
        return;
    }
    r.bottom -= kDimensionsBelow;
    if (onTop) {
        r.left -= kAheadOfPlugFan;
        return;
    }
    int ahead = -kAheadOfPlugFan;
    if (CBaseSect* before = offer.GetPrevSection(position)) {
        if (before->GetLength() > 0)
            ahead = -kAheadWithSectionBefore;
        // An end damper of a mixing box ahead, drawn with no length of its own, stands where the fan's would.
        const bool boxDamperAhead =
            before->Is(SectionType::OneWayMixingBox) &&
            IsOneOf(before->GetValAccessorio(acc::DamperPosition), val::DamperOnEnd, val::DamperOnWholeEnd) &&
            before->GetValAccessorio(acc::DamperKind) != val::NoDamper && before->GetLength() == 0;
        if (boxDamperAhead)
            ahead = 0;
    }
    r.left = std::min(r.left + ahead, Whole(S.left));
}

double CVentMandata::GetProductionBottom()
{
    const CBaseSect::DrawingArea& S = m_drawingArea;
    if (!S.empty && S.bottom != S.top)
        return S.bottom;
    return CBaseSect::GetProductionBottom();
}

bool CVentMandata::IsOutletJointPlaced(const infoPannelliSezione& /*module*/, int /*face*/,
                                       const infoSerranda& joint) const
{
    if (joint.posX.empty() || joint.posY.empty())
        throw std::invalid_argument("the second outlet's joint has no place");
    return false;
}
