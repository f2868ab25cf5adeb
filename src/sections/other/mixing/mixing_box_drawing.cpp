// The mixing box in the production drawing: the dampers of the box and of its sub-dampers, each placed in its face
// and handed to the host's damper entries, and the inspection door.

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/damper_placement.h"
#include "model/sections/section_layout.h"
#include "sections/other/mixing/mixing_box.h"

#include <QScopedValueRollback>

#include <algorithm>

using enum SectionType;

namespace {

/// The face overrides that the box's drawing passes.
namespace face_override {
constexpr int None = -1;
// None and Own both leave the accessories' choice standing; the other values go through
// OverriddenFace.
constexpr int Own = 0;
constexpr int End = 2;
constexpr int Side = 3;
constexpr int Top = 4;
constexpr int SideAlias = -99;
constexpr int Bottom = -98;
} // namespace face_override

/// The first sub-damper of a three-way box is fitted.
constexpr int kWithMiddleDamper = val::WithMiddleDamper;

// Top and bottom share one case, so the drawing must look at the accessory value again to tell a
// bottom damper.
enum class Face { None, End, Side, TopOrBottom };

Face FaceOf(int value)
{
    if (IsOneOf(value, val::DamperOnEnd, val::SecondDamperOnEnd, val::DamperOnWholeEnd))
        return Face::End;
    if (IsOneOf(value, val::DamperOnSide, val::SecondDamperOnSide, val::DamperOnOppositeSide,
                val::SecondDamperOnFarSide))
        return Face::Side;
    if (IsOneOf(value, val::DamperOnTop, val::SecondDamperOnTop, val::DamperOnBottom, val::SecondDamperOnBottom))
        return Face::TopOrBottom;
    return Face::None;
}

int OverriddenFace(int value, int override)
{
    switch (override) {
    case face_override::End: return val::DamperOnEnd;
    case face_override::Top: return val::DamperOnTop;
    case face_override::Side:
    case face_override::SideAlias: return val::DamperOnSide;
    case face_override::Bottom: return val::DamperOnBottom;
    default: return value;
    }
}

} // namespace

double CCamereMiscela::AdjustDamperPos(double position)
{
    return position;
}

// The caller's mode is ignored; the base class gets the mixing mode instead.
double CCamereMiscela::AdjustDamperPanelPos(double position, int)
{
    constexpr int kMixingMode = 4;
    return CBaseSect::AdjustDamperPanelPos(position, kMixingMode);
}

// Draws one damper D, the box itself or a sub-damper, into module M. It settles the face, then the
// positions in damper.placed, and then makes the CAD calls. Many offsets start from M.lunghezza,
// so a caller shifts a damper by changing that value around the call.
void CCamereMiscela::DrawDamperProduction(CCamereMiscela& D, infoPannelliSezione& M, int faceOverride, bool split,
                                          bool internal)
{
    const COffer& offer = Offer();
    const double P = offer.GetProf(), box = offer.build.CASSASERRANDA;
    // An int, so T / 2 below drops the half: 45 gives 22.
    const int T = offer.GetSpessPannPos();
    const double X = M.lunghezza;
    const int position = GetPosition(), length = GetLength();
    const bool vertical = offer.unit.Verticale;
    infoSerranda& damper = D.Damper();
    bool I = internal || D.GetValAccessorio(acc::DamperKind) == val::InternalDamper ||
             D.GetValAccessorio(acc::SecondDamperKind) == val::InternalSecondDamper;

    // 1. and 2. The face.
    int f = D.GetValAccessorio(acc::DamperPosition);
    if (f == -1)
        f = D.GetValAccessorio(acc::SecondDamperPosition);
    if (faceOverride != face_override::None && faceOverride != face_override::Own)
        f = OverriddenFace(f, faceOverride);

    switch (FaceOf(f)) {
    case Face::End: {
        double x1 = 0;
        double x2 = D.m_damperInlet ? 0 : X;
        // A line's last box, and a box in the second part of a unit divided along its length, is drawn from its
        // outlet end.
        if ((IsLast() && position > 1) || offer.unit.IsDividedBefore(position))
            x1 = X + length + 2 * P;
        damper.placed[2] = P + damper.posY.front();
        if (I) {
            if (vertical && position == 1)
                x2 = T / 2;
        } else if ((vertical && position == 1) || (IsOnTop() && IsFirst())) {
            // A damper outside the unit's start stands its own depth in front of it, hence the
            // negative value.
            x2 = -box;
        }
        // Overrides the x2 set above. With X 500, length 800, P 40 and no inlet damper it is 800 +
        // 500 + 120 = 1420; a two-way box of a vertical unit takes one P off again, which gives
        // 1380, the same as x1.
        if (IsLast() && position > 1) {
            if (!vertical && D.m_damperInlet) {
                x2 = length + 2 * P;
            } else {
                x2 = length + (D.m_damperInlet ? 0 : X) + 3 * P;
                if (!Is(ThreeWayMixingBox) && (vertical || offer.unit.PosRipresa != -1 || D.m_damperInlet))
                    x2 -= P;
            }
            if (I)
                x2 -= vertical ? box + T / 2 : T / 2 - P;
        }
        if (split) {
            // A split damper counts as internal. The flag is set only now, so the x2 worked out
            // above is not shifted on its account.
            I = true;
            x1 = M.tipoModulo == 1 && !vertical ? 2 * P : X + 2 * P + m_posCassaSerranda;
            x1 = AdjustDamperPos(x1);
        }
        damper.placed[0] = x1;
        damper.placed[1] = x2;
        const bool own = &D == this;
        // Without blades there is just an opening, whether flagged or chosen through a kind
        // accessory. In a two-way box the first kind counts for the box's own damper alone, the
        // second kind for either one.
        const bool opening = damper.openingOnly ||
                             (D.GetValAccessorio(acc::DamperKind) == val::NoDamper &&
                              (Is(OneWayMixingBox) || (Is(TwoWayMixingBox) && own))) ||
                             (D.GetValAccessorio(acc::SecondDamperKind) == val::NoSecondDamper &&
                              IsOneOf(GetSectType(), TwoWayMixingBox, ThreeWayMixingBox));
        // Only an outer damper with blades on the last section sticks out at the outlet; the
        // others reserve no reach.
        m_drawingReach.outlet = IsLast() && !I && !opening ? box : 0;
        AddCadSerrandaFrontale(M, D, x1, I, -1);

        DamperRect R{damper.placed[0] + x2, x2, damper.placed[2], damper.placed[3]};
        if (damper.internal)
            R.x1 = x1;
        DrawStackedParts(R, 1, D, M, split);
        // PlaceLinkedDampers works on a copy, so damper.placed keeps its own values.
        std::array<double, 4> linked = damper.placed;
        PlaceLinkedDampers(*this, D, DamperAxis::X, linked, wall::Outlet, 0);
        linked[2] += P;
        linked[3] += P;
        // The linked values stand in damper.placed until this case ends; then the damper's own
        // values return.
        const QScopedValueRollback kept(damper.placed, linked);
        DrawStackedParts({linked[0], linked[1], linked[2], linked[3]}, 4, D, M, split);
        break;
    }
    case Face::Side: {
        std::array<double, 4> R = damper.placed;
        PlaceLinkedDampers(*this, D, DamperAxis::Y, R, wall::SideD, 0);
        m_drawingReach.outlet = position == offer.GetSectionCount() ? box : 0;
        // A rotated damper has its height in posX. With a height of 200 and P 40 the result is
        // 240, or 200 when the damper is aligned Far.
        damper.placed[2] = (damper.rotated ? damper.posX.front() : damper.posY.front()) +
                           (damper.vertical == DamperAlong::Far ? 0 : P);
        // Read from the accessories and not from f, so a face override does not change which side
        // is drawn.
        const bool nearSide = D.GetValAccessorio(acc::DamperPosition) == val::DamperOnSide ||
                              D.GetValAccessorio(acc::SecondDamperPosition) == val::SecondDamperOnSide;
        if (nearSide)
            AddCadSerrande(M, D, vertical && Is(ThreeWayMixingBox) ? P : X + P, I, 0);
        else
            AddCadSerrande(M, D, X + P, I, 1);
        OnFaceDamperCad({damper.posY.front(), R[1], R[2], R[3]}, 1, 0, 0, damper, M, 0, 0);
        break;
    }
    case Face::TopOrBottom: {
        damper.placed[2] = 0;
        double y = -1;
        if (split) {
            y = GetSplitDamperLevel();
            // This flag stays on the damper after the call.
            damper.internal = I;
        }
        const double along = P + damper.posY.front();
        int face = cad_view::Plan;
        if (Is(ThreeWayMixingBox) && length > offer.build.minModuleLength) {
            // A three-way box longer than minModuleLength is measured without X, unlike the last
            // branch.
            AddCadSerrandaOrizzontale(M, D, along, I, y, -1);
        } else if (split) {
            constexpr int kSplitLevelPosition = -5;
            AddCadSerrandaOrizzontale(M, D, along, I, y, kSplitLevelPosition);
        } else {
            double s = 0;
            const bool ownInnerEnd = Is(TwoWayMixingBox) && &D != this && Damper().internal &&
                                     GetValAccessorio(acc::DamperPosition) == val::DamperOnEnd;
            // An internal damper in the first section moves by the flange overhang, or by 0 when
            // there is none. Exempt are the second damper of a two-way box whose own damper is
            // internal on the end, and the sub-dampers of a horizontal three-way box.
            if (damper.internal && IsPrima() && !ownInnerEnd && (!Is(ThreeWayMixingBox) || vertical || &D == this))
                s = GetFlangeOverhang(*this).value_or(0);
            if (IsOneOf(f, val::DamperOnBottom, val::SecondDamperOnBottom)) {
                // With a box depth of 120 and T 50 the level is 170 plus two sheet gaps; a top
                // damper keeps -1.
                y = box + T + 2 * COffer::kSheetGap;
                face = cad_view::Plan + 1;
            }
            AddCadSerrandaOrizzontale(M, D, X + along + s, I, y, -1);
        }
        OnHorizontalDamperCad({damper.placed[0], damper.placed[1], damper.placed[2], damper.placed[3]}, face, 0, 0,
                              damper, M, 0, 0);
        break;
    }
    case Face::None: break;
    }
}

void CCamereMiscela::DrawStackedParts(const DamperRect& R, int kind, CBaseSect& D, infoPannelliSezione& M, bool)
{
    const COffer& offer = Offer();
    constexpr int kPlan = 4;
    if (!offer.unit.Verticale || !Is(ThreeWayMixingBox) || GetHeight() > offer.build.ALTMONOBLOCCO3SERRANDE ||
        offer.build.TIPODIVISIONE3SERR == 1 || kind == kPlan)
        return;
    // The dimensions cover the box and m_pCamera3 together, so the call for m_pCamera3 adds none;
    // otherwise they would appear twice.
    if (&D == m_pCamera3.get())
        return;
    // The dimensions stand at the section's own start.
    (void)R;
    AddCadQuoteSerranda(0, kind, *this, m_pCamera3.get(), M);
}

void CCamereMiscela::AddCadFlangiaSerranda(infoPannelliSezione& module, CBaseSect& D, const DamperRect& R, int face,
                                           bool internal, int sectionPosition)
{
    DamperRect r = R;
    const infoSerranda& damper = D.Damper();
    if (face != cad_view::Plan && (damper.internal || damper.openingOnly)) {
        int W = static_cast<int>(damper.width), H = static_cast<int>(damper.height);
        // The sizes are cut to whole numbers first, so an opening narrower than 1 counts as none
        // and gets no flange.
        if (W * H == 0)
            return;
        constexpr int kHoleMode = 2;
        AdjustDamperPosition(H, W, damper, D, kHoleMode);
        // The far edge comes from the opening's height and not from R: y1 100 and H 600 give 700.
        r.y2 = r.y1 + H;
    }
    CBaseSect::AddCadFlangiaSerranda(module, D, r, face, internal, sectionPosition);
}

// Works on one module per call. Module 0 resets the inlet reach and the placement, so it has to be
// drawn before module 1, which may build on the reach it left. One-way and two-way boxes draw
// their dampers and door in each call; a three-way box spreads them over its modules.
void CCamereMiscela::DrawProduction(infoPannelliSezione& M)
{
    const COffer& offer = Offer();
    const UnitBuild& build = offer.build;
    const int k = M.tipoModulo;
    if (k == 0) {
        m_drawingReach.inlet = 0;
        Damper().placed = {0, 0, 0, 0};
    }

    if (Is(OneWayMixingBox)) {
        // Holds for a box inside the line, and for a last box at position 1 of a horizontal unit
        // that is not its first. DrawDamperProduction then starts x2 from 0 instead of X.
        if (!IsFirst() && (!IsLast() || (GetPosition() == 1 && !offer.unit.Verticale)))
            m_damperInlet = true;
        DrawDamperProduction(*this, M, face_override::None, false, Damper().internal);
        DrawDoor(M, true, 0);
        return;
    }
    if (Is(TwoWayMixingBox)) {
        m_detachedDrawing = IsLast() && GetPosition() > 1;
        DrawDamperProduction(*this, M, face_override::None, false, Damper().internal);
        if (m_pCamera2)
            DrawDamperProduction(*m_pCamera2, M, face_override::None, false, m_pCamera2->Damper().internal);
        DrawDoor(M, true, 0);
        return;
    }
    if (!Is(ThreeWayMixingBox) || !m_pCamera3)
        return;
    // A vertical unit's box divided over the two decks is drawn by its lower module as the further part, the damper
    // between the decks on that module's top: the upper part, which stands over it, adds nothing of its own.
    if (offer.unit.Verticale && M.superiore && k == 1)
        return;

    const bool V = offer.unit.Verticale, O = offer.layout.onTop, stacked = V || O;
    const int T3 = build.TIPODIVISIONE3SERR;
    const int L = GetLength();
    const bool mono = GetMonoblocco() != Monoblocco::Split;
    // With FIANCO set, the size compared is the base plus two profiles: 1000 + 2 * 40 = 1080 is
    // low against a limit of 1100.
    const bool low = offer.unit.FIANCO ? build.ALTMONOBLOCCO3SERRANDE >= GetBaseOmega() + 2 * offer.GetProf()
                                       : GetHeight() <= build.ALTMONOBLOCCO3SERRANDE;
    const bool flat3 = GetConfigInt("TIPO3SERRORIZ") == 1 && !V;
    const bool longBox = L > build.maxModuleLength;
    // A belongs to module 0 and B is the one left for module 1; layout.onTop swaps the two. A low
    // stacked box with T3 other than 1 draws both in module 0.
    CCamereMiscela& A = O ? *m_pCamera3 : *this;
    CCamereMiscela& B = O ? *this : *m_pCamera3;
    CCamereMiscela* middle = m_pCamera2.get();
    const bool middlePresent = middle && middle->GetValAccessorio(acc::MiddleDamperKind) == kWithMiddleDamper;
    const int middleModule = GetConfigInt("MODRIC3SERRORIZ");

    // A one-piece box starts each module without reach; a divided one keeps that of module 0 for
    // the comparison further down.
    if (V && (mono || k == 0))
        m_drawingReach.inlet = 0;
    double m = 0;

    if (!stacked || k == 0) {
        for (CCamereMiscela* sub : {m_pCamera2.get(), m_pCamera3.get()})
            if (sub)
                sub->SetPosition(GetPosition());
        if (stacked)
            m_detachedDrawing = true;
        if (T3 == 1 && !stacked && k == 0) {
            // M.lunghezza holds the section's start for this one drawing and gets its old value
            // back when the block ends.
            const QScopedValueRollback start(M.lunghezza, Layout().startInUnit);
            DrawDamperProduction(A, M, face_override::Own, A.Damper().internal, false);
        }
        if ((low && T3 != 1) || (T3 == 1 && !stacked)) {
            if (stacked || (!longBox && !flat3)) {
                DrawDamperProduction(B, M, face_override::None, false, false);
                // Saved because drawing A below may replace the reach: 120 from B and 80 from A
                // must give 120.
                if (V)
                    m = m_drawingReach.inlet;
            }
            // MODRIC3SERRORIZ names the module that shows the middle damper. A stacked box gets
            // here in module 0 only, so for it the setting has to be 0.
            if ((T3 == 1 || T3 == 2) && middlePresent && k == middleModule)
                DrawDamperProduction(*middle, M, stacked ? face_override::Top : face_override::End, true, true);
        } else {
            if (V && T3 == 1 && A.GetValAccessorio(acc::SecondDamperPosition) == val::SecondDamperOnFarSide)
                M.lunghezza = 0;
            DrawDamperProduction(A, M, face_override::Own, A.Damper().internal, false);
        }
        if (stacked) {
            if (T3 == 0 || (T3 == 2 && low))
                m_damperLayer.clear();
            if (O && middlePresent)
                DrawDamperProduction(*middle, M, face_override::Top, true, true);
        }
        if (low && T3 != 1 && k == 0) {
            DrawDamperProduction(A, M, face_override::None, false, A.Damper().internal);
            if (stacked)
                m_drawingReach.inlet = std::max(m_drawingReach.inlet, m);
        }
        const bool doorPass = (k == 1 && flat3) || (k == 0 && !flat3);
        // In a vertical unit without layout.onTop, this test and the one for module 1 are
        // opposites, so the door falls to one of the two: module 0 for a one-piece box with T3
        // other than 1, otherwise module 1.
        const bool doorCase = (V ? mono && T3 != 1 : !O && !longBox) || O;
        if (doorPass && doorCase)
            DrawDoor(M, true, 0);
    }

    if (stacked && k == 1) {
        if ((T3 == 1 || T3 == 2) && middlePresent && !O)
            DrawDamperProduction(*middle, M, face_override::Top, true, true);
        if ((V && !mono) || T3 == 1)
            DrawDoor(M, true, 0);
        // Comes after the middle damper and the door, which are drawn with the module's own
        // length; B alone is measured from 0.
        const QScopedValueRollback start(M.lunghezza, 0.0);
        if (!low || T3 == 1) {
            const double p = m_drawingReach.inlet;
            DrawDamperProduction(B, M, face_override::None, false, B.Damper().internal);
            // A divided box keeps the larger reach of its two modules: 120 kept against 80 just
            // drawn gives 120.
            if (!mono)
                m_drawingReach.inlet = std::max(p, m_drawingReach.inlet);
        }
    }

    if (!stacked && k == 1) {
        // When the modules are not stacked, the second one shows B, measured from 0.
        const QScopedValueRollback start(M.lunghezza, 0.0);
        DrawDamperProduction(B, M, face_override::None, false, B.Damper().internal);
    }
}
