// Where a host section draws a damper that stands in one of its faces: an end face, a side wall, or the top or
// bottom wall. Each entry places the damper, draws its outline in the views that see it and hands its parts to the
// part stacks.

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_cad.h"
#include "model/sections/damper_placement.h"

#include <algorithm>
#include <cmath>

using namespace damper_cad;
using enum SectionType;

namespace {

constexpr double kGuideInset = 2.5;
constexpr double kGuideShort = 5;
constexpr double kGuideTick = 20;

bool IsRecovery(const CBaseSect& section)
{
    return IsHeatRecovery(section.GetSectType());
}

/// The face has a hole and no damper, by the accessory that the host's type reads.
bool IsOpeningOf(const CBaseSect& host, const CBaseSect& damper)
{
    if (damper.Damper().openingOnly)
        return true;
    const SectionType type = host.GetSectType();
    const bool own = &host == &damper;
    if ((type == OneWayMixingBox || (type == TwoWayMixingBox && own)) &&
        damper.GetValAccessorio(acc::DamperKind) == val::NoDamper)
        return true;
    if (IsOneOf(type, TwoWayMixingBox, ThreeWayMixingBox) &&
        damper.GetValAccessorio(acc::SecondDamperKind) == val::NoSecondDamper)
        return true;
    return IsHeatRecovery(type) && damper.GetValAccessorio(acc::RecoveryDamperKind) == val::NoRecoveryDamper;
}

double Overhang(const CBaseSect& section)
{
    return GetFlangeOverhang(section).value_or(0);
}

/// Moves an inner damper up or down its face by its vertical mode: it stands behind the flange.
double InnerShift(const CBaseSect& host, const infoSerranda& damper)
{
    const double fl = host.GetLenFlangia(), overhang = Overhang(host);
    switch (damper.vertical) {
    case DamperAlong::Near: return fl + overhang;
    case DamperAlong::Far: return -fl - overhang;
    default: return -fl;
    }
}

double At(const std::vector<double>& list, std::size_t index)
{
    return index < list.size() ? list[index] : 0.0;
}

/// The width that the module or the unit gives the damper's face.
double FaceWidth(const COffer& offer, const infoPannelliSezione& module, int position)
{
    return module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(position);
}

struct Extent {
    double from = 0;
    double to = 0;
};

} // namespace

void CBaseSect::AddCadSerrandaFrontale(infoPannelliSezione& module, CBaseSect& D, double x, bool internal, int)
{
    const COffer& offer = m_offer;
    const Sizes s(offer);
    const double box = s.box, prof = s.prof, dimp = s.dimp, wall = s.wall, gap = s.gap;
    const int p = m_position, n = s.count, PR = s.returnPosition;
    const bool S1 = s.vertical, S2 = s.onTop;
    const SectionType type = GetSectType();
    infoSerranda& record = D.Damper();
    const int count = std::max(record.count, 1);
    const double fl = GetLenFlangia(), overhang = Overhang(*this);
    bool inlet = D.m_damperInlet, mark = false;

    // 1. The damper's rectangle, from what the caller placed. At an end of the unit the caller gives where the
    // damper ends along it; elsewhere the damper fills the frame profile and a wall.
    m_drawingReach.top = 0;
    DamperRect R{x, record.placed[1], record.placed[2], 0};
    const bool givenEnd = IsFirst() || (IsLast() && (p >= 2 || (p == 1 && S1)));
    if (!givenEnd)
        R.x2 = prof + wall;
    R.y2 = R.y1 + record.height;

    // 2. Along the unit, by where the host stands.
    const bool stacked = S1 || (S2 && Is(ThreeWayMixingBox));
    const bool recovery = IsRecovery(*this), bypassElsewhere = recovery && GetRecoveryDamperData() != &D;
    if (!stacked && PR == kNoSection) {
        if (!inlet) {
            if (p == n && p > 1) {
                mark = true;
                R.x1 = R.x2 - prof - (internal ? box : 0);
            }
            if (IsFirst())
                R.x1 += internal ? gap + wall : -box;
        } else if (IsLast() && offer.unit.IsDividedBefore(p)) {
            // The last section of a divided unit's second part stands its damper at its end, in a box, as an outlet.
            inlet = false;
            R.x1 -= box;
        } else {
            mark = true;
            R.x1 = module.lunghezza + R.x2 - (D.Is(TwoWayMixingBox) ? 0 : prof);
            if (internal) {
                R.x1 -= prof + box;
                if (IsLast())
                    R.x1 += prof - wall - gap;
            }
        }
    } else if (!stacked && PR < p) {
        if (p == n && !IsOneOf(type, ThreeWayMixingBox, PlateExchanger, RotaryExchanger)) {
            mark = true;
            R.x1 = R.x2 - (internal ? prof + box : 0);
        } else if (!inlet) {
            if (!internal && (recovery || (IsFirst() && offer.IsRipresaSeparata())))
                R.x1 -= box;
            else if (internal)
                R.x1 += bypassElsewhere ? gap + wall : -(prof + box);
        } else {
            mark = true;
            if (internal) {
                if (bypassElsewhere)
                    R.x1 -= box + gap + wall;
                else
                    R.x1 = prof;
            }
            if (IsLast())
                R.x1 += module.lunghezza;
        }
    } else if (!stacked) {
        if (IsFirst())
            R.x1 += internal ? gap + wall : -box;
    } else if (p < 2 || PR < p) {
        mark = true;
        if (PR < p) {
            if (p == n && n > 1 && !IsOneOf(type, ThreeWayMixingBox, PlateExchanger)) {
                R.x1 = R.x2;
            } else if (p == PR + 1) {
                mark = internal;
                if (!internal)
                    R.x1 -= box;
                else if (IsOneOf(type, ThreeWayMixingBox, PlateExchanger, RotaryExchanger))
                    R.x1 += gap + wall;
                else
                    R.x1 += prof;
            }
        }
        if (p < 2 && p <= PR)
            R.x1 = R.x2;
    }

    // 3. and 4. An opening draws no damper; an inner damper is dashed and stands behind the flange.
    const bool opening = IsOpeningOf(*this, D);
    const bool dashed = internal || D.Is(MixingSubDamper);
    if (internal) {
        if (IsFirst())
            m_drawingReach.inlet = 0;
        R.y1 += InnerShift(*this, record);
        R.y2 = R.y1 + record.height;
    } else if (!opening && (IsFirst() || (stacked && p == PR + 1))) { // the return section, at the inlet end
        m_drawingReach.inlet = box;
    } else if (opening && IsFirst()) {
        // An opening on the return section leaves what the section's other dampers stand out by.
        m_drawingReach.inlet = 0;
    }

    // 5. A heat recovery's part on the second line of a side-by-side unit draws itself where the elevation stands
    // that line's frame: past the first line's height and the gap that the plan leaves between the two. The drawing
    // lifts no side-by-side objects of its own.
    if (recovery && offer.unit.FIANCO && offer.IsStacked() && module.superiore) {
        const double raise = SecondPartOffset(offer);
        R.y1 += raise;
        R.y2 += raise;
    }

    // 6. The outline in the side views, and the guides of a damper that two sections share.
    const double width = givenEnd ? R.x2 - R.x1 : R.x2;
    const auto writePlaced = [&] { record.placed = {R.x1, givenEnd ? R.x2 : R.x1 + R.x2, R.y1, R.y2}; };
    if (!opening) {
        AddCadSagomaSerrandaFrontale(module, {R.x1, width, R.y1, R.y2}, cad_view::Side, record.height, count, dashed,
                                     record.rotated, p, &D);
        writePlaced();
        if (count == 2 && record.twoApart) {
            const double y1 = offer.GetOmega() + offer.GetAltOmega(p) / 2.0 + dimp + At(record.posY, 1);
            AddCadSagomaSerrandaFrontale(module, {R.x1, width, y1, y1 + record.height}, cad_view::Side, record.height,
                                         count, dashed, record.rotated, p, &D);
        }
        if (SharesDamperWith(D) && !S1) {
            infoOggettiCad guide = Template(*this, -1, false, 0);
            const double gx = R.x1 + box;
            const auto guides = [&](double top, std::initializer_list<int> views) {
                const double y1 = wall + kGuideInset, y2 = top + wall + kGuideInset - kGuideShort;
                for (const int view : views) {
                    Add(module, Line(guide, gx, y1, gx, y2), view);
                    Add(module, Line(guide, gx, y1, gx + kGuideTick, y1), view);
                    Add(module, Line(guide, gx, y2, gx + kGuideTick, y2), view);
                }
            };
            guides(offer.GetAlt(p), {cad_view::Side, cad_view::FarSide});
            guides(offer.GetBase(p), {cad_view::Plan});
        }
    } else {
        writePlaced();
    }

    // 7. Across the end face, for each damper of the record.
    const double omegaWidth = offer.GetBaseOmega(p);
    const auto extentOf = [&](int i) {
        const double P = At(record.posX, i), width = record.width;
        Extent e;
        switch (record.horizontal) {
        case DamperAcross::Near:
            e.to = omegaWidth - P + dimp;
            if (internal && count == 1) {
                e.from = fl + dimp + overhang;
                e.to = e.from + width;
            } else {
                e.from = e.to - width;
            }
            break;
        case DamperAcross::Far:
            e.from = omegaWidth - P + dimp - width;
            if (internal) {
                e.to = P > 0 ? offer.GetBaseEsterna(p) - wall - P : offer.GetBaseEsterna(p) - dimp - fl - overhang;
                e.from = e.to - width;
            } else {
                e.to = e.from + width;
            }
            break;
        case DamperAcross::Fixed:
            e.from = omegaWidth - P + dimp - width;
            e.to = e.from + width;
            break;
        default:
            e.to = FaceWidth(offer, module, p) - P + dimp;
            e.from = e.to - width;
            break;
        }
        return e;
    };

    // 8. to 10. The damper's face in the end view, its dimensions and its flange.
    int view = IsPrima() && !inlet ? cad_view::InletEnd : cad_view::OutletEnd;
    if ((IsFirst() && stacked) || (IsLast() && !stacked) || (IsLast() && p == 1 && stacked))
        view = cad_view::OutletEnd;
    const bool drawn = (view == cad_view::OutletEnd && IsLast()) || (view == cad_view::InletEnd && IsFirst()) ||
                       (stacked && view == cad_view::OutletEnd && IsFirst());
    if (drawn) {
        infoOggettiCad face = Template(*this, p, dashed, GetDashPenScale());
        const auto across = [&](double P) {
            double x1 = dimp + P;
            if (internal && record.horizontal == DamperAcross::Far)
                x1 += fl;
            if (internal && record.horizontal == DamperAcross::Near)
                x1 -= overhang;
            return view == cad_view::OutletEnd ? offer.GetBaseEsterna(p) - x1 - record.width : x1;
        };
        const auto drawFace = [&](double x1, double y1) {
            Add(module, Rect(face, x1, record.width, y1, y1 + record.height), view);
            Add(module,
                Rect(face, x1 - fl, record.width + 2 * fl, y1 - GetLenFlangia(true),
                     y1 + record.height + GetLenFlangia(true)),
                view);
        };
        const double x1 = across(At(record.posX, 0));
        drawFace(x1, R.y1);
        if (count == 2 && record.twoApart)
            drawFace(x1, offer.GetOmega() + offer.GetAltOmega(p) / 2.0 + dimp + At(record.posY, 1));
        else if (count == 2)
            drawFace(across(At(record.posX, 1)), R.y1);

        const bool stackedBox = stacked && (IsMixingBox(type) || recovery);
        double bottom = dimp;
        if (stackedBox)
            bottom = offer.GetAltEsterna(kWholeUnit) + dimp - (GetHeight() <= offer.build.ALTMONOBLOCCO ? prof : 0);
        // From the deck's own floor: a vertical unit's module is one deck high, so its upper roof lies above it.
        const double top = bottom + (module.altezza > 0 ? module.altezza - 2 * dimp : offer.GetAltOmega(p));
        infoOggettiCad dimension = Template(*this, p, false, 0);
        dimension.testo2.clear();
        const double dx = x1 + record.width / 3;
        const bool fullHeight = GetHeight() == offer.GetAltInt(kWholeUnit) + 2 * wall;
        switch (record.vertical) {
        case DamperAlong::Centred:
            dimension.vista = view;
            module.oggettiCad.AddQuotaVerticale(dx, bottom, R.y1, dimension);
            module.oggettiCad.AddQuotaVerticale(dx, R.y2, top, dimension);
            break;
        case DamperAlong::Far:
            if (fullHeight) {
                dimension.vista = view;
                module.oggettiCad.AddQuotaVerticale(dx, bottom, R.y1, dimension);
            }
            break;
        case DamperAlong::Near:
            if (fullHeight) {
                dimension.vista = view;
                module.oggettiCad.AddQuotaVerticale(dx, R.y2, bottom + offer.GetAltOmega(p), dimension);
            }
            break;
        default: break;
        }
    }

    // 11. The parts that stand out, in the side views and in the plan.
    double xs = mark && !internal && p >= PR ? R.x1 - prof : R.x1;
    if (IsFirst() || (p == 1 && S1) ||
        (S1 && p == PR + 1 && IsOneOf(type, ThreeWayMixingBox, PlateExchanger, RotaryExchanger)) ||
        (recovery && !stacked && !inlet && !internal))
        xs += box;
    const DamperRect parts{xs, -1, R.y1, R.y1 + record.height};
    AddCadFlangiaSerranda(module, D, parts, cad_view::Side, internal, p);
    AddCadFlangiaSerranda(module, D, parts, cad_view::FarSide, internal, p);
    // The drawing lifts an upper module's plan into the upper row, a box on top with it; only a recovery, which
    // spans both rows, sets its second part there itself.
    const double across = SecondPartShift(*this, module);
    for (int i = 0; i < count; ++i) {
        const Extent e = extentOf(i);
        AddCadFlangiaSerranda(module, D, {xs, -1, e.from + across, e.to + across}, cad_view::Plan, internal, p);
    }
}

void CBaseSect::AddCadSerrande(infoPannelliSezione& module, CBaseSect& D, double x, bool internal, int side)
{
    const COffer& offer = m_offer;
    const Sizes s(offer);
    const double box = s.box, prof = s.prof, dimp = s.dimp, wall = s.wall, gap = s.gap;
    infoSerranda& record = D.Damper();
    const int count = std::max(record.count, 1);
    const double overhang = Overhang(*this);

    m_drawingReach.top = 0;
    const bool opening = record.openingOnly || D.GetValAccessorio(acc::DamperKind) == val::NoDamper ||
                         D.GetValAccessorio(acc::SecondDamperKind) == val::NoSecondDamper;
    if (opening || internal) {
        const double reach = GetIngombroSerranda(*this, &D, false) + box;
        const bool farSide = SideView(offer, side) == cad_view::FarSide;
        m_damperSideReach.side = farSide ? 0 : reach;
        m_damperSideReach.farSide = farSide ? reach : 0;
    }

    const double alongX = record.rotated ? record.width : record.height;
    const double alongY = record.rotated ? record.height : record.width;
    // The second of two dampers one above the other, where the face leaves room for panels beside them.
    const auto secondAbove = [&](int i) {
        return i == 1 && record.vertical == DamperAlong::Centred &&
               GetAltOmega() - alongY >= 2 * offer.build.PANNMINIMO;
    };
    for (int i = 0; i < count; ++i) {
        // 3. Along the unit and up the wall.
        double x1 = x + At(record.rotated ? record.posY : record.posX, i);
        if (Is(ThreeWayMixingBox) && &D != this && internal && IsUltima() && !IsPrima())
            x1 += prof;
        double y1 = record.placed[2] + (record.vertical == DamperAlong::Far ? dimp : 0);
        if (secondAbove(i))
            y1 = dimp + At(record.posY, 1);
        if (internal) {
            if ((IsPrima() && At(record.posY, 0) <= 0) || (IsRecovery(*this) && s.vertical))
                if (!Is(ThreeWayMixingBox) && record.horizontal == DamperAcross::Far)
                    x1 += overhang;
            y1 += InnerShift(*this, record);
        }

        // 4. The outline in the side view.
        if (!opening)
            AddCadSagomaSerrandaLaterale(module, {x1, alongX, y1, y1 + alongY}, cad_view::Side, internal, side, alongY,
                                         record.rotated, &D);
        record.placed = {x1, x1 + alongX, y1, y1 + alongY};

        // 5. The plan and the end views.
        const bool inner = internal || record.internal;
        const bool nearSide = s.drawingSide == 1 ? side == 0 : side == 1;
        double I = nearSide ? 0 : offer.GetBaseOmega(m_position) + 2 * prof;
        if (inner)
            I += nearSide ? wall + gap : -(wall + gap);
        I += SecondPartShift(*this, module);
        const double outward = nearSide ? -1 : 1;
        const double b = (inner ? -outward : outward) * box;
        AddCadSagomaSerrandaLaterale(module, {x1, alongX, I + b, I}, cad_view::Plan, internal, side,
                                     record.rotated ? record.width : record.height, record.rotated, &D);

        // The end views see the damper at the heights it has just been placed at: its vertical mode and the inner
        // damper's flange are in them already.
        const double ey1 = record.placed[2], ey2 = record.placed[3];
        for (const int view : {cad_view::OutletEnd, cad_view::InletEnd}) {
            const int S = view == cad_view::OutletEnd ? (s.drawingSide != 1 ? 1 : 0) : s.drawingSide;
            const bool far = (S == 1 && side == 0) || (S != 1 && side == 1);
            double wx = far ? offer.GetBaseOmega(m_position) + 2 * prof : 0;
            const bool innerHere = S == 1 ? inner : internal;
            if (innerHere)
                wx += far ? -prof : prof;
            const double out = far ? 1 : -1;
            const double w = (innerHere ? -out : out) * box;
            const DamperRect face{wx, w, ey1, ey2};
            AddCadSagomaSerrandaLaterale(module, face, view, internal, side,
                                         record.rotated ? record.height : record.width, record.rotated, &D);
            AddCadFlangiaSerrandaLaterale(module, D, face, view, side, internal);
        }
        AddCadFlangiaSerrandaLaterale(module, D, {x1, alongX, I + b, I}, cad_view::Plan, side, internal);
    }
}

void CBaseSect::AddCadSerrandaOrizzontale(infoPannelliSezione& module, CBaseSect& D, double x, bool internal, double y,
                                          int sectionPosition)
{
    const COffer& offer = m_offer;
    const Sizes s(offer);
    const double box = s.box, prof = s.prof, wall = s.wall, gap = s.gap;
    infoSerranda& record = D.Damper();
    const int count = std::max(record.count, 1);

    // 1. The reference across, and the top total.
    m_drawingReach.top = internal ? 0 : box;
    if (y == -1)
        y = module.altezza != 0 ? module.altezza : GetHeight();

    // 2. Along the unit.
    double x1 = x;
    if (internal && !(IsUltima() && x > prof + module.lunghezza + offer.GetOmega() &&
                      !IsOneOf(GetSectType(), ThreeWayMixingBox, PlateExchanger, RotaryExchanger)))
        x1 += GetLenFlangia();
    double x2 = x1 + record.height;
    const double fraction = record.height - std::trunc(record.height);
    if (x2 > GetLength() && fraction != 0 && !(IsPrima() && x1 == prof)) {
        x1 -= fraction;
        x2 -= fraction;
    }

    // 3. Across the unit.
    const bool bottom = IsAtBottom(D);
    double offset = internal ? -(box + wall + gap) : 0;
    if (bottom)
        offset = internal ? 0 : wall - box;
    const double y1 = box + (bottom ? 0 : y) + offset, y2 = y1 + record.width;

    // 4. The outline of each damper, and the parts that stand out. The plan sees the damper in its wall where it
    // stands across the unit, as the end views do: the origin above is a height (the module's, or the split between
    // two decks), which would set it beyond the unit's far side or between the plan's two rows.
    record.placed = {x1, x2, y1, y2};
    const bool opening = IsOpening(*this, D, Stack::TopOrBottom);
    const double planFrom = At(record.posX, 0) + s.dimp + SecondPartShift(*this, module);
    for (int i = 0; i < count; ++i) {
        double xi = i > 0 && record.twoApart ? x + At(record.posX, i) : x1;
        if (Is(ThreeWayMixingBox) && !IsPrima() && i > 0)
            xi -= prof;
        AddCadSagomaSerrandaOrizzontale(module, {xi, record.height, planFrom, planFrom + record.width}, cad_view::Plan,
                                        opening, internal, record.height, count, sectionPosition, &D);
        const double top = offer.GetAltOmega(m_position) + 2 * prof;
        const double sideFrom = bottom ? -box : top;
        AddCadSagomaSerrandaOrizzontale(module, {xi, record.height, sideFrom, sideFrom + box}, cad_view::Side, opening,
                                        internal, record.height, count, sectionPosition, &D);
        const double across = At(record.posX, 0) + s.dimp;
        AddCadSagomaSerrandaOrizzontale(module, {across, record.width, sideFrom, sideFrom + box}, cad_view::InletEnd,
                                        opening, internal, record.width, count, sectionPosition, &D);
        AddCadFlangiaSerrandaOrizzontale(module, D, {xi, xi + record.height, sideFrom, sideFrom + box}, cad_view::Side,
                                         internal);
        AddCadFlangiaSerrandaOrizzontale(module, D, {across, record.width, sideFrom, sideFrom + box},
                                         cad_view::InletEnd, internal);
    }
}

void CBaseSect::AddCadSerranda(infoPannelliSezione& module, const DamperRect& box, double height, int view)
{
    if (view == cad_view::Side) {
        AddCadSagomaSerrandaFrontale(module, box, cad_view::Side, height, 1, false, false, m_position, this);
        return;
    }
    // The damper's face in the end views, with its flange.
    infoOggettiCad face = Template(*this, m_position, false, 0);
    const double fl = GetLenFlangia(), fv = GetLenFlangia(true);
    face.vista = cad_view::InletEnd;
    for (const DamperRect& r : {box, DamperRect{box.x1 - fl, box.x2 + 2 * fl, box.y1 - fv, box.y2 + fv}}) {
        Rect(face, r.x1, r.x2, r.y1, r.y2);
        if (IsFirst())
            module.oggettiCad.AddObject(face);
        AddCadVistaUscita(module, face, true);
    }
}
