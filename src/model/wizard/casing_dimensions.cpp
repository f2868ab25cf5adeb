/*
 * Keeps external size, air passage and margin of the casing in agreement, separately for base and
 * height. Each edit enters through the On... method of the edited figure, which hands the span to
 * a Follow... helper; two flags of the unit, MISUREFISSATE and FUORITUTTO, decide which of the
 * other figures gives way. Height has further rules, because the coil needs a minimum margin and
 * may come in fixed steps. The spans are changed in place and nothing is written back to the unit
 * here.
 */
#include "model/wizard/casing_dimensions.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/wizard/size_proposal.h"

namespace {

// What a coil takes beyond its finned face when the casing is given by its overall size, mm.
constexpr int kBendsWidth = 65;
constexpr int kHeadersWidth = 180;
constexpr int kFrameHeight = 80;
/// A lower external height is taken for a number that is still being typed.
constexpr int kLowestCheckedHeight = 300;

// An inner size of 0 means no size yet, so the walls are not added and the external size stays 0.
// With inner 1000, walls 100 and passage 900, the external size is 1100 and the margin 200.
CasingSpan SpanOfUnit(int inner, int passage, int innerForCoils, int walls, bool hasReturn)
{
    const int external = inner == 0 ? 0 : inner + walls;
    return {external, passage, external - passage, hasReturn ? external : 0, innerForCoils + walls};
}

CasingSpan SpanOfSize(int external, int passage)
{
    return {external, passage, external - passage, external, external};
}

int RoundToTens(int value)
{
    // Divides by 10.0 so that the fraction survives until the rounding: 124 gives 120 and 126
    // gives 130.
    return 10 * WholePart(RoundDecimals(value / 10.0, 0));
}

} // namespace

CasingDimensions::CasingDimensions(COffer& offer) : m_offer(offer)
{
    const UnitRow& unit = offer.unit;
    const int walls = offer.GetSpessPannPos();
    const bool hasReturn = unit.PosRipresa != kNoSection;
    base = SpanOfUnit(offer.GetBaseInt(kWholeUnit), unit.Base1, unit.BASE2, walls, hasReturn);
    height = SpanOfUnit(offer.GetAltInt(kWholeUnit), unit.Alt1, unit.ALTEZZA2, walls, hasReturn);
    // A return row with a height of its own replaces the figure that SpanOfUnit() copied from the
    // whole unit.
    if (HasReturnRow() && offer.GetDatoMandataRipresa(SideDatum::Height, kReturnSide) > 0)
        height.returnSide = WholePart(offer.GetAltEsterna(kReturnSide));
}

bool CasingDimensions::HasReturnRow() const
{
    return m_offer.layout.onTop || (m_offer.unit.PosRipresa != kNoSection && m_offer.unit.Verticale);
}

void CasingDimensions::TakeSize(const ProposedSize& size, bool lyingOnItsSide)
{
    // The air passes a standard size through a square; its H1 and B1 are the flows that the size takes.
    const catalogue::Machine& machine = size.machine;
    const catalogue::Series* series = catalogue::FindSeries(machine.IDSERIE);
    const bool square = series && series->IsTemplate() && machine.IDTelaio > 0;
    base = SpanOfSize(lyingOnItsSide ? size.externalHeight : size.externalBase, square ? machine.IDTelaio : machine.B1);
    height =
        SpanOfSize(lyingOnItsSide ? size.externalBase : size.externalHeight, square ? machine.IDTelaio : machine.H1);
}

// From external 1100, passage 900 and margin 200, a passage of 950 gives margin 150 when the
// dimensions are fixed, else external 1150.
void CasingDimensions::FollowPassage(CasingSpan& span) const
{
    if (m_offer.unit.MISUREFISSATE)
        span.margin = span.external - span.passage;
    else
        span.external = span.passage + span.margin;
    span.returnSide = span.external;
}

void CasingDimensions::FollowMargin(CasingSpan& span) const
{
    if (m_offer.unit.MISUREFISSATE)
        span.passage = span.external - span.margin;
    else
        span.external = span.passage + span.margin;
}

// With FUORITUTTO the passage is what the coil's surroundings leave: a reduction of 124 makes an
// overall margin of 120 + 65 + 180 = 365, so external 1265 gives passage 900. Without it the
// passage stays and the margin takes up the change.
void CasingDimensions::FollowExternal(CasingSpan& span, int overallMargin) const
{
    if (m_offer.unit.FUORITUTTO)
        span.passage = span.external - overallMargin;
    span.margin = span.external - span.passage;
    span.returnSide = span.external;
}

void CasingDimensions::OnPassageBase()
{
    FollowPassage(base);
}

void CasingDimensions::OnPassageHeight()
{
    FollowPassage(height);
    const int reduction = m_offer.GetRiduzioneAltBatteria(nullptr);
    // The margin must be at least the coil's reduction. With external 1100, margin 50 and
    // reduction 120 the passage becomes 980, and 950 with coil steps of 50. Rounding down can only
    // widen the margin, here to 150.
    if (reduction <= height.margin || height.external <= kLowestCheckedHeight)
        return;
    height.passage = height.external - reduction;
    if (const int step = GetConfigInt("STEPHBATT"); step > 0)
        height.passage = height.passage / step * step;
    height.margin = height.external - height.passage;
}

void CasingDimensions::OnExternalBase()
{
    FollowExternal(base, RoundToTens(m_offer.GetRiduzioneBaseBatteria(nullptr)) + kBendsWidth + kHeadersWidth);
}

void CasingDimensions::OnExternalHeight()
{
    FollowExternal(height, RoundToTens(m_offer.GetRiduzioneAltBatteria(nullptr)) + kFrameHeight);
}

void CasingDimensions::OnMarginBase()
{
    FollowMargin(base);
    // FollowMargin() does not touch the return part, so the base copies its size here.
    base.returnSide = base.external;
}

void CasingDimensions::OnMarginHeight()
{
    FollowMargin(height);
}

void CasingDimensions::StepBase(int direction)
{
    // A negative setting counts as no step.
    const int step = direction * std::max(GetConfigInt("STEPB"), 0);
    if (base.passage + step <= 0)
        return;
    // Both figures move together, so the margin is unchanged whether or not the dimensions are
    // fixed.
    base.external += step;
    base.passage += step;
    OnPassageBase();
}

void CasingDimensions::StepHeight(int direction, const ProposedSize* size)
{
    const int step = direction * std::max(GetConfigInt("STEPH"), 0);
    if (height.passage + step <= 0)
        return;
    height.external += step;
    if (const int coilStep = GetConfigInt("STEPHBATT"); size && coilStep > 0) {
        // Integer division drops the part of a coil step not yet reached. With a size 1000 high,
        // H1 840 and steps of 50, an external height of 1120 gives growth 100 and passage 940, cut
        // to 900.
        const int growth = (height.external - size->externalHeight) / coilStep * coilStep;
        height.passage = (size->machine.H1 + growth) / coilStep * coilStep;
    }
    OnPassageHeight();
}
