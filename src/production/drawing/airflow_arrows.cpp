// The air-flow arrows of the structure drawing, at the supply inlet and outlet and along the return line.

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"

namespace drawing {

namespace {

constexpr char kArrow[] = "FrecciaDx";
/// Room between the casing and an arrow, mm, before the arrow's own.
constexpr double kArrowClearance = 550;
constexpr double kArrowGap = 100;

/// Accessory 52 of a fan: which way its outlet turns the air.
constexpr int kFanOutlet = 52;
constexpr int kOutletUp = 149, kOutletDown = 150;
/// Accessory 226 of a recovery's damper section: the damper on the top wall.
constexpr int kRecoveryDamperPlace = 226;
constexpr int kDamperOnTop = 640;
/// Accessory 41 of a three-way box: its return damper on the top wall.
constexpr int kMixingReturnPlace = 41;
constexpr int kMixingReturnOnTop = 93;

// What the fans of one air line tell about its arrow. A later fan with a known outlet overwrites
// the orientation, while onTop stays once set.
struct Side {
    int orientation = -1; ///< 0 up, 1 down
    bool onTop = false;
};

/// The arrow turned up or down where the side's fan blows so.
double Turned(double rotation, const Side& side)
{
    // An outlet up or down replaces the given rotation altogether; -1 lets it through.
    if (side.orientation == 0)
        return kArrowQuarterTurn;
    if (side.orientation == 1)
        return -kArrowQuarterTurn;
    return rotation;
}

bool IsRecovery(SectionType type)
{
    return type == SectionType::PlateExchanger || type == SectionType::RotaryExchanger;
}

} // namespace

// Reads the fans first, since every arrow depends on the reversed flags and the two sides. Then it
// draws the supply inlet and outlet, and with a return section the return line as well: beside or
// above each exchanger or mixing box in a horizontal unit, otherwise as one pair for the whole
// line.
void StructureDrawing::DrawAirflowArrows()
{
    const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    // front() and back() below need a module with a section, and the arrow lambda dereferences the
    // current drawing.
    if (modules.empty() || modules.front().sezioni.empty() || !m_cad.Current())
        return;
    const bool V = m_offer.unit.Verticale;
    const int R = m_offer.unit.PosRipresa;
    const bool S = m_offer.layout.plenumSplit, F = m_offer.layout.fanSplit;
    const bool T = m_offer.layout.onTop;
    const double P = m_offer.GetProf();
    CBaseSect* h = R >= 0 ? m_offer.GetSection(R) : nullptr;
    // None stands in for a unit without a return section, so the type tests below need no test of
    // h.
    const SectionType hType = h ? h->GetIdSezione() : SectionType::None;
    // The arrow grows with the first module: a height of 1000 gives a scale of 40 and a D of 400,
    // the room that an arrow takes.
    const double s = modules.front().altezza * 2 / 50;
    const double D = 10 * s;

    // Which way the fans blow.
    bool supplyReversed = false, returnReversed = false;
    Side supply, back;
    // Counts the fans still to be read: one without a return, two with one or in a split layout.
    // Further fans are ignored.
    int fans = R == -1 ? 1 : 2;
    const bool splitLayout = !V && S && !F;
    if (splitLayout)
        fans = 2;
    for (CBaseSect* section : m_offer.Sections()) {
        if (fans < 1)
            break;
        if (section->GetIdSezione() != SectionType::Fan)
            continue;
        const bool onReturn = m_offer.LineAt(section->GetPosition()) == AirLine::Return;
        if (const auto* fan = dynamic_cast<const FanRole*>(section); fan && fan->IsInverted()) {
            if (R == -1 || !onReturn)
                supplyReversed = true;
            else
                returnReversed = true;
        }
        --fans;
        const int outlet = section->GetValAccessorio(kFanOutlet);
        // Without a return or a split the single fan belongs to the supply whatever its line, and
        // its place on top is not noted.
        Side& side = (R == -1 && !splitLayout) ? supply : (onReturn ? back : supply);
        if (!(R == -1 && !splitLayout) && section->IsOnTop())
            side.onTop = true;
        if (outlet == kOutletUp)
            side.orientation = 0;
        else if (outlet == kOutletDown)
            side.orientation = 1;
    }
    // A wheel with fewer fans than expected counts as having its return reversed.
    if (fans > 0 && hType == SectionType::RotaryExchanger)
        returnReversed = true;

    const auto arrow = [&](double x, double y, double rotation, const infoPannelliSezione& module) {
        cad::Graphic* inserted =
            m_cad.InsertFileBlock(kArrow, x, y, 1.0, 1.0, rotation, kStructureLayer, kStructureBlocks);
        (void)module;
        if (inserted) {
            // The block goes in at scale 1 and is then enlarged about the lower left corner of its
            // own box, so that corner stays put. A failed insertion draws nothing.
            const cad::Extents box = m_cad.Current()->ExtentsOf(*inserted);
            inserted->Scale(s, s, box.left, box.bottom);
        }
    };

    // The supply inlet and outlet.
    const infoPannelliSezione& first = modules.front();
    const infoPannelliSezione& last = modules.back();
    // Left of the casing: with no reach and a height of 1000 this is -(550 + 400 + 100) = -1050.
    const double inletX = -(first.sezioni.front()->m_drawingReach.inlet + kArrowClearance + D + kArrowGap);
    double rotation = 0;
    if (V && h && hType != SectionType::ThreeWayMixingBox)
        rotation = kArrowHalfTurn;
    // Adds to the turn above, so a vertical unit with a plate exchanger and a reversed return gets
    // two half turns and points as if unturned.
    if ((R == -1 && supplyReversed) || (R != -1 && returnReversed && hType != SectionType::RotaryExchanger))
        rotation += kArrowHalfTurn;
    // Assigns instead of adding: with a wheel only the supply's direction counts. This has to
    // follow the two tests above.
    if (R != -1 && hType == SectionType::RotaryExchanger)
        rotation = supplyReversed ? kArrowHalfTurn : 0;
    if (V && hType == SectionType::ThreeWayMixingBox && supplyReversed)
        rotation = kArrowHalfTurn;
    arrow(inletX, first.altezza / 2, rotation, first);

    if (splitLayout) {
        const double outletRotation = supplyReversed ? 0 : kArrowHalfTurn;
        // In a split layout the outlet lies on the inlet's side, one unit height up, so its arrow
        // has the opposite base direction.
        arrow(inletX, m_offer.GetAltEsterna(kWholeUnit) + last.altezza / 2, Turned(outletRotation, supply), last);
    } else {
        const double outletRotation = supplyReversed ? kArrowHalfTurn : 0;
        const double x = static_cast<int>(m_offer.layout.length + kArrowClearance) + D;
        // With a supply fan on top, the fan's outlet no longer turns the arrow.
        arrow(x, last.altezza / 2, supply.onTop ? outletRotation : Turned(outletRotation, supply), last);
    }
    if (!h)
        return;

    // The return line.
    const double L1 = m_offer.CalcolaLunghezzaLinea(UnitRowLevel::Upper);
    // Shifts for a horizontal unit with its return on top, zero otherwise. With an L1 of 3000, an
    // upperCursor of 1000 and an accumulatedLength of 5000, a is 2000 and b is 3000. Both members
    // are only read here and must already hold the drawn lengths.
    const double a = !V && T ? L1 - upperCursor : 0;
    const double b = !V && T ? accumulatedLength - a : 0;
    const int topBefore = m_offer.layout.topBefore.first, topAfterFirst = m_offer.layout.topAfter.first;
    const int topAfterLast = m_offer.layout.topAfter.last;
    // The return begins at the first section placed before h on top, or at h itself.
    CBaseSect* inletSection = topBefore != kNoSection ? m_offer.GetSection(topBefore) : h;
    const double F1 = inletSection ? inletSection->m_drawingReach.inlet : 0;
    double R1 = h->m_drawingReach.outlet;
    if (topAfterFirst != kNoSection) {
        CBaseSect* end = m_offer.GetSection(topAfterLast);
        // The outlet reach comes from the last section after h on top; failing that, a vertical
        // unit uses the inlet reach of its first section and others keep that of h.
        R1 = end ? end->m_drawingReach.outlet : 0;
    } else if (V) {
        R1 = first.sezioni.front()->m_drawingReach.inlet;
    }
    const double c = m_offer.GetFormulaVariable("CASSASERRANDA");
    // Half the return side's height above the whole unit: 1200 and 1000 give 1700.
    const double Yr = m_offer.GetAltEsterna(kReturnSide) * 0.5 + m_offer.GetAltEsterna(kWholeUnit);

    if (!V && (hType == SectionType::PlateExchanger || hType == SectionType::ThreeWayMixingBox)) {
        // The left edge of the module in hand, carried from module to module.
        double x0 = 0;
        for (const infoPannelliSezione& module : modules) {
            if (module.conRipresa && module.tipoModulo == 0) {
                double u = 0;
                for (CBaseSect* t : module.sezioni) {
                    const SectionType type = t->GetIdSezione();
                    if (type != SectionType::ThreeWayMixingBox && !IsRecovery(type)) {
                        // Ordinary sections only move u on, which places a mixing box within its
                        // module.
                        u += t->GetLength();
                        continue;
                    }
                    const double Ym = c + 2 * P + t->GetHeight() + kArrowGap + D;
                    const double W = 2 * P + module.lunghezza;
                    if (type == SectionType::ThreeWayMixingBox) {
                        // The two arrows stand at the quarter points: with x0 2000, u 500 and a
                        // length of 800, at 2700 and 3100. Unreversed, the return's points up and
                        // the supply's down.
                        arrow(x0 + u + 0.25 * t->GetLength(), Ym,
                              returnReversed ? -kArrowQuarterTurn : kArrowQuarterTurn, module);
                        arrow(x0 + u + 0.75 * t->GetLength(), Ym,
                              supplyReversed ? kArrowQuarterTurn : -kArrowQuarterTurn, module);
                        continue;
                    }
                    const std::vector<CBaseSect*> dampers = t->SubSections();
                    CBaseSect* firstDamper = dampers.empty() ? nullptr : dampers.front();
                    // The first damper section decides the arrow on the inlet side, the third the
                    // one on the outlet side; a missing one counts as not on top and without
                    // reach.
                    CBaseSect* thirdDamper = dampers.size() > 2 ? dampers[2] : nullptr;
                    if (firstDamper && firstDamper->GetValAccessorio(kRecoveryDamperPlace) == kDamperOnTop)
                        arrow(x0 + 0.25 * W, Ym, supplyReversed ? kArrowQuarterTurn : -kArrowQuarterTurn, module);
                    else
                        arrow(x0 - ((firstDamper ? firstDamper->m_drawingReach.inlet : 0) + kArrowClearance + D) +
                                  kArrowGap - a,
                              Yr, Turned(supplyReversed ? kArrowHalfTurn : 0, supply), module);
                    if (thirdDamper && thirdDamper->GetValAccessorio(kRecoveryDamperPlace) == kDamperOnTop) {
                        arrow(x0 + 0.75 * W, Ym, returnReversed ? -kArrowQuarterTurn : kArrowQuarterTurn, module);
                    } else {
                        double x = x0 + t->GetLength() + (thirdDamper ? thirdDamper->m_drawingReach.outlet : 0) +
                                   kArrowClearance + D;
                        if (T && topAfterFirst != kNoSection)
                            x += b - t->GetLength();
                        arrow(x, Yr, Turned(returnReversed ? kArrowHalfTurn : 0, back), module);
                    }
                }
            }
            // With the return on top, upper modules stand over others and take no width of their
            // own.
            if (!(module.superiore && T))
                x0 += 2 * P + module.lunghezza;
        }
        return;
    }

    // From here on the unit is vertical, or its return section is neither a plate exchanger nor a
    // mixing box.
    const double Hh = 2 * P + h->GetHeight();
    const infoPannelliSezione& M = V ? first : last;
    const double inlet = V ? -(first.sezioni.front()->m_drawingReach.inlet + kArrowClearance + D + kArrowGap)
                           : L1 - (c + F1 + kArrowGap + D + a);
    const std::vector<CBaseSect*> dampers = h->SubSections();
    // Exchangers keep the damper's place in their first subsection, a mixing box in an accessory
    // of its own.
    const bool damperOnTop =
        (IsRecovery(hType) && !dampers.empty() &&
         dampers.front()->GetValAccessorio(kRecoveryDamperPlace) == kDamperOnTop) ||
        (hType == SectionType::ThreeWayMixingBox && h->GetValAccessorio(kMixingReturnPlace) == kMixingReturnOnTop);
    if (V && damperOnTop) {
        // A mixing box points up in any case, a plate exchanger when the supply is reversed, and a
        // wheel when the return is not.
        const bool up = hType == SectionType::ThreeWayMixingBox ||
                        (hType == SectionType::PlateExchanger && supplyReversed) ||
                        (hType == SectionType::RotaryExchanger && !returnReversed);
        arrow(0.25 * h->GetLength(), c + Hh + kArrowGap + D, up ? kArrowQuarterTurn : -kArrowQuarterTurn, M);
    } else {
        double turn =
            hType == SectionType::ThreeWayMixingBox || (hType == SectionType::RotaryExchanger && !returnReversed)
                ? kArrowHalfTurn
                : 0;
        // A reversed supply turns a mixing box's arrow from a half turn back to 0, and a plate
        // exchanger's from 0 to minus a half turn; a wheel has its direction from the return
        // above.
        if (supplyReversed && hType != SectionType::RotaryExchanger)
            turn -= kArrowHalfTurn;
        arrow(inlet, 0.75 * Hh, turn, M);
    }
    const double outletX = c + R1 + kArrowGap + D + b + h->GetLength() + L1 + 2 * P;
    arrow(outletX, 0.75 * Hh, Turned(returnReversed ? 0 : -kArrowHalfTurn, back), M);
}

} // namespace drawing
