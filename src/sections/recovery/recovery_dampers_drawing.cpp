// The three dampers of a heat recovery in the production drawing of each module part: which part draws which damper,
// where it stands (in an end face, in the top wall or in a side wall), the outlines and dimensions that go with it,
// and how far the section's parts then stand out of the casing.

#include "core/config.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/damper_placement.h"
#include "sections/recovery/recovery_groups.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/rotary/rotary_section.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

/// Of the dimensions of a damper's place, below and above it.
constexpr double kDimensionDrop = 100;
constexpr double kDimensionRaise = 30;
/// Between the recirculation damper's box and the infill behind it.
constexpr double kBoxClearance = 2.5;
/// The further offset of the end damper where the three-damper box is split off.
constexpr double kSplitBoxShift = 300;
constexpr int kDivisionAlways = 1;
constexpr int kDivisionAboveLimit = 2;
/// The damper sizing's arrangement of a side-wall damper whose flanges stand in the wall.
constexpr int kFlangedSideArrangement = 6;

using recovery_groups::Unset;

bool AtEnd(CSerrandeSect& damper)
{
    return damper.PositionValue() == val::RecoveryDamperOnEnd;
}

} // namespace

void CRecuperatoreSect::AddCadFlangiaSerranda(infoPannelliSezione& module, CBaseSect& damper, const DamperRect& r,
                                              int face, bool internal, int sectionPosition)
{
    DamperRect rect = r;
    const infoSerranda& record = damper.Damper();
    if (face != cad_view::Plan && (record.internal || record.flange)) {
        // A damper without a size has no flange to draw.
        if (static_cast<long long>(record.width * record.height) == 0)
            return;
        rect.y2 = rect.y1 + record.height;
    }
    CBaseSect::AddCadFlangiaSerranda(module, damper, rect, face, internal, sectionPosition);
}

bool CRecuperatoreSect::ShowPanelQuotes(int /*side*/)
{
    return true;
}

double CRecuperatoreSect::GetPosYSerrandaRicircolo(double kept)
{
    return kept;
}

bool CRecuperatoreSect::IsPlainDamperLayout()
{
    const COffer& offer = Offer();
    if (offer.unit.Verticale)
        return false;
    if (!offer.layout.onTop)
        return IsPlate() || IsRuotaOrizzontale();
    return IsPlate() && !(AtEnd(FirstDamper()) && AtEnd(ThirdDamper()));
}

void CRecuperatoreSect::DisegnaSerrande(infoPannelliSezione& module)
{
    COffer& offer = Offer();
    const int part = module.tipoModulo;
    if (part == 0)
        m_drawingReach.inlet = m_drawingReach.outlet = 0;
    const bool mono = GetMonoblocco() != Monoblocco::Split;
    if (offer.unit.Verticale && mono && part > 0)
        return;
    RecirculationDamper().SetPosition(GetPosition());
    if (IsPlainDamperLayout())
        DrawPlainDampers(module);
    else
        DrawStackedDampers(module);
}

void CRecuperatoreSect::DrawPlainDampers(infoPannelliSezione& module)
{
    COffer& offer = Offer();
    const int part = module.tipoModulo;
    const double P = offer.GetProf(), s = module.lunghezza, C = offer.build.CASSASERRANDA, L = GetLength();
    const bool mono = GetMonoblocco() != Monoblocco::Split;
    CSerrandeSect& recirculation = RecirculationDamper();
    // As in the stacked layout, a damper that was never given a place on its face ends the part's dampers.
    if (part == 0 && recirculation.Exists()) {
        infoSerranda& record = recirculation.Damper();
        if (record.posY.empty())
            return;
        if (!offer.unit.Verticale && !offer.layout.onTop) {
            record.placed[0] = 0;
            record.placed[2] = record.posY.front() + offer.GetProfiloTelaio();
            const double x = GetInfillLength() - P - kBoxClearance + C;
            AddCadSerrandaFrontale(module, recirculation, x + P, record.internal);
            record.placed[1] = record.placed[0] + record.height;
            if (ShowPanelQuotes(0))
                AddPlaceDimensions(module, x + P - kDimensionDrop, record);
        } else {
            record.posY.front() = GetInfillLength() > 0 ? GetInfillLength() : kDimensionDrop;
            record.placed[2] = GetPosYSerrandaRicircolo(record.placed[2]);
            AddCadSerrandaOrizzontale(module, recirculation, s + record.placed[2] + P, record.internal, -1);
        }
    }

    const bool firstAtEnd = AtEnd(FirstDamper()), thirdAtEnd = AtEnd(ThirdDamper());
    if (!mono && !offer.unit.Verticale && !offer.unit.FIANCO && part == 0 &&
        (IsPlate() || (!offer.layout.onTop && (Unset(offer, 1) || Unset(offer, 6)) && (firstAtEnd || thirdAtEnd))))
        return;
    if (SkipDamperLayout(part))
        return;

    CSerrandeSect& first = FirstDamper();
    CSerrandeSect& third = ThirdDamper();
    first.SetPosition(GetPosition());
    third.SetPosition(GetPosition());
    const auto overhang = [](const CBaseSect& section) { return GetFlangeOverhang(section).value_or(0); };

    // The first damper, at the inlet end.
    const double x = part == 1 ? 0 : s;
    infoSerranda& one = first.Damper();
    if (firstAtEnd) {
        if (one.posY.empty())
            return;
        one.placed[2] = P + one.posY.front();
        AddCadSerrandaFrontale(module, first, x, one.internal);
    } else {
        AddCadSerrandaOrizzontale(module, first, x + P + (one.internal ? overhang(first) : 0), one.internal, -1);
    }

    // The third damper, at the outlet end; a second box behind it where the section has one.
    infoSerranda& three = third.Damper();
    const bool secondBox = third.GetValAccessorio(acc::RecoveryDamperBox) == val::RecoveryDamperBox;
    const bool amongLast = IsLast();
    double x3 = s + L + 2 * P - (part == 1 ? s : 0) - (amongLast ? s : 0);
    if (thirdAtEnd) {
        AddCadSerrandaFrontale(module, third, x3, three.internal);
        if (secondBox)
            AddCadSerrandaFrontale(module, third, x3 + C, three.internal);
    } else {
        x3 = L + s + P - three.height - (three.internal ? 2 * GetLenFlangia() + overhang(third) : 0) -
             (part == 1 ? s : 0);
        AddCadSerrandaOrizzontale(module, third, x3, three.internal, -1);
        if (secondBox)
            AddCadSerrandaOrizzontale(module, third, x3 - three.height, three.internal, -1);
    }

    if (!ShowPanelQuotes(0))
        return;
    const double frame = GetDeltaXEsecutivo() + offer.GetDimProfilo();
    for (CSerrandeSect* damper : {&first, &third}) {
        if (!AtEnd(*damper))
            continue;
        infoSerranda& record = damper->Damper();
        double shift = frame + (part == 1 ? s - frame : 0);
        if (damper == &third && offer.IsDivisione3Serr() && part == 1 && module.superiore && !IsPlate() &&
            !offer.unit.Verticale && !offer.layout.onTop)
            shift += kSplitBoxShift;
        record.placed[0] -= shift;
        AddCadIngombroSerranda(module, *damper);
        std::array<double, 4> linked = record.placed;
        DrawLinkedDampers(module, *damper, linked, wall::Outlet);
    }
}

void CRecuperatoreSect::DrawStackedDampers(infoPannelliSezione& module)
{
    COffer& offer = Offer();
    const int part = module.tipoModulo;
    const double P = offer.GetProf(), s = module.lunghezza, L = GetLength();
    const bool mono = GetMonoblocco() != Monoblocco::Split;
    const bool vertical = offer.unit.Verticale, onTop = offer.layout.onTop, beside = offer.unit.FIANCO;
    const int division = offer.GetTipoDivisioneRec();
    const CBaseSect* next = offer.GetNextSection(GetPosition(), 1);
    const bool junctionNext = next && next->Is(SectionType::Junction);
    const double outletBefore = m_drawingReach.outlet;
    m_drawingReach.outlet = 0;

    // Which damper stands at the start and which at the end, and which of them this part draws.
    const bool firstStarts = IsPlate() || GetHeight() > offer.build.ALTMONOBLOCCO;
    CSerrandeSect& start = firstStarts ? FirstDamper() : ThirdDamper();
    CSerrandeSect& end = firstStarts ? ThirdDamper() : FirstDamper();
    const bool drawsStart =
        (division != kDivisionAboveLimit && ((part == 0 && mono) || (part == 1 && !mono))) ||
        (division == kDivisionAboveLimit && vertical && part == 0 && (mono || !junctionNext)) ||
        (division != 0 && vertical && part == 1 && junctionNext && (!mono || division == kDivisionAlways));
    const bool drawsEnd = (part == 0 && division != kDivisionAboveLimit) ||
                          (division == kDivisionAboveLimit && vertical && part == 0 && mono) ||
                          (division == kDivisionAboveLimit && vertical && part == 1 && !mono && !junctionNext) ||
                          (division != 0 && vertical && part == 0 && junctionNext);

    // Under a line on top, only where no group of sections stands in the damper's way.
    const auto clearOnTop = [&](bool isStart) {
        if (!onTop)
            return true;
        if (isStart)
            return IsPlate() ? Unset(offer, 1) : Unset(offer, mono ? 6 : 1);
        if (IsPlate())
            return Unset(offer, 2) || (beside && Unset(offer, 6));
        return Unset(offer, mono ? 1 : 6);
    };

    bool drawn[2] = {false, false};
    for (const bool isStart : {true, false}) {
        if (!(isStart ? drawsStart : drawsEnd))
            continue;
        CSerrandeSect& damper = isStart ? start : end;
        infoSerranda& record = damper.Damper();
        record.placed[0] = 0;
        if (record.posY.empty())
            return;
        const bool omegaAddend = isStart && mono && offer.IsMonoblock() && offer.GetOmega() != 0;
        record.placed[2] = record.posY.front() + (omegaAddend ? offer.GetOmega() : P);
        if (!isStart)
            record.placed[3] = record.placed[2] + record.height;
        damper.SetPosition(GetPosition());
        if (!clearOnTop(isStart))
            continue;
        // A rotary section's end damper beside its twin is outlined only where no group stands on that side.
        drawn[isStart ? 0 : 1] = isStart || IsPlate() || !onTop || !beside || Unset(offer, 6);

        const int face = damper.PositionValue();
        if (face == val::RecoveryDamperOnEnd) {
            const bool behind = !isStart && IsPlate() && onTop && Unset(offer, 2);
            const QScopedValueRollback inlet(damper.m_damperInlet);
            if (behind)
                damper.m_damperInlet = true;
            AddCadSerrandaFrontale(module, damper, behind ? s + L + 2 * P : 0, record.internal);
        } else if (face == val::RecoveryDamperOnSide && !isStart) {
            const bool flanged = record.internal && record.arrangement == kFlangedSideArrangement;
            AddCadSerrande(module, damper, P + (flanged ? GetLenFlangia() / 2 : 0), record.internal, 0);
        } else {
            // In the top wall: the object is made of the damper being placed, with its own kept position.
            record.placed[2] = 0;
            AddCadSerrandaOrizzontale(module, damper, P, record.internal, -1.0);
        }
    }

    if (!DrawStackedRecirculation(module))
        return;
    if (ShowPanelQuotes(0)) {
        if (drawn[0])
            AddStackedOutline(module, start, true);
        if (drawn[1] && !AddStackedOutline(module, end, false))
            return;
    }
    m_drawingReach.outlet = std::max(m_drawingReach.outlet, outletBefore);
}

bool CRecuperatoreSect::DrawStackedRecirculation(infoPannelliSezione& module)
{
    COffer& offer = Offer();
    const int part = module.tipoModulo;
    const double P = offer.GetProf(), s = module.lunghezza, L = GetLength();
    const bool mono = GetMonoblocco() != Monoblocco::Split;
    const bool vertical = offer.unit.Verticale, beside = offer.unit.FIANCO;
    CSerrandeSect& recirculation = RecirculationDamper();
    if (!recirculation.Exists())
        return true;
    const bool cut =
        vertical && GetLength() > GetMaxLenModulo() && !mono && offer.GetBaseEsterna(kWholeUnit) > GetMaxProfMacchina();
    const bool drawn =
        part == 2 || (part == 0 && !cut) || (part == 1 && IsPlate() && !mono && offer.layout.onTop && !beside && !cut);
    if (!drawn)
        return true;

    infoSerranda& record = recirculation.Damper();
    recirculation.SetPosition(GetPosition());
    if (!mono || part == 2) {
        record.placed[2] += P;
        if (part == 2)
            record.placed[2] = 0;
    } else {
        record.placed[2] = offer.GetAltOmega(kWholeUnit) + 2 * P - kBoxClearance;
    }
    record.placed[2] = GetPosYSerrandaRicircolo(record.placed[2]);
    if (part == 1 && module.superiore && record.placed[2] > offer.GetAltEsterna(kWholeUnit))
        record.placed[2] -= offer.GetAltEsterna(kWholeUnit);
    if (record.posY.empty())
        return false;
    record.posY.front() = GetInfillLength();
    const double y = record.posY.front() + P + (part == 0 && !(beside && !mono) ? s : 0);
    // Without its place across the unit the damper cannot be set in the face it shares.
    if (beside && record.posX.empty())
        return false;
    if (beside)
        AddCadSerrande(module, recirculation, y - record.posX.front(), true, 1);
    else
        AddCadSerrandaOrizzontale(module, recirculation, y, true, record.placed[2]);

    const bool quotes = ShowPanelQuotes(1);
    infoOggettiCad dimension;
    dimension.posizione = -1;
    if (quotes && !beside) {
        dimension.vista = cad_view::Side;
        dimension.numero = ++offer.Casing().drawingObjects;
        const double level = record.placed[3] + kDimensionRaise;
        module.oggettiCad.AddQuotaOrizzontale(level, record.placed[0], record.placed[1], dimension);
        module.oggettiCad.AddQuotaOrizzontale(level, record.placed[1], part == 0 ? s + L + P : s + P, dimension);
    }
    // Without its place across the unit the damper cannot be set in the face it shares.
    if (record.posX.empty())
        return false;
    std::array<double, 4> linked = record.placed;
    DrawLinkedDampers(module, recirculation, linked, wall::Outlet);
    if (!quotes)
        return true;
    if (!beside) {
        AddCadIngombroSerranda(module, recirculation);
        return true;
    }
    // Beside its twin the damper's width is measured in the plan, past the unit's side.
    dimension.vista = cad_view::Plan;
    dimension.numero = ++offer.Casing().drawingObjects;
    module.oggettiCad.AddQuotaOrizzontale(offer.GetBaseEsterna(kWholeUnit) + kDimensionDrop, record.placed[0],
                                          record.placed[1], dimension);
    return true;
}

void CRecuperatoreSect::AddOutlineFromStart(infoPannelliSezione& module, CSerrandeSect& damper)
{
    // The outline is measured from the section's start; the damper keeps its own place.
    const QScopedValueRollback fromStart(damper.Damper().placed[0], 0.0);
    AddCadIngombroSerranda(module, damper);
}

bool CRecuperatoreSect::AddStackedOutline(infoPannelliSezione& module, CSerrandeSect& damper, bool isStart)
{
    COffer& offer = Offer();
    const double P = offer.GetProf();
    const bool mono = GetMonoblocco() != Monoblocco::Split;
    infoSerranda& record = damper.Damper();
    // Which of the two sides the parts that stand beside the damper are drawn on.
    const bool ownSide = GetRecoverySection() == &damper;
    const bool stackedFlag = mono ? IsPlate() == isStart : ownSide != isStart;
    const auto drawStacked = [&](std::array<double, 4> across) {
        across[2] += P;
        DrawStackedParts({across[0], across[1], across[2], across[3]}, cad_view::Plan, damper, module, stackedFlag);
    };

    if (isStart) {
        // A start damper in the roof has no outline of its own; its parts lie in the plan with it.
        CSerrandeSect& first = FirstDamper();
        std::array<double, 4> across = first.Damper().placed;
        if (!AtEnd(first)) {
            DrawLinkedDampers(module, first, across, wall::Outlet);
            return true;
        }
        damper.m_damperInlet = false;
        AddOutlineFromStart(module, damper);
        DrawLinkedDampers(module, first, across, wall::Outlet);
        drawStacked(across);
        return true;
    }

    const QScopedValueRollback inlet(damper.m_damperInlet, false);
    if (IsPlate() && offer.layout.onTop && Unset(offer, 2)) {
        damper.m_damperInlet = true;
        record.placed[0] -= offer.build.CASSASERRANDA;
    }
    // A damper in the side wall is drawn in that wall's view, from the section's start at its own height.
    if (damper.PositionValue() == val::RecoveryDamperOnSide) {
        if (record.posY.empty())
            return false;
        const double low = record.posY.front() + P;
        std::array<double, 4> along{0, record.placed[1], low, low + record.height};
        DrawLinkedDampers(module, damper, along, wall::SideD);
        return true;
    }
    AddOutlineFromStart(module, damper);
    std::array<double, 4> across = record.placed;
    across[0] = 0;
    DrawLinkedDampers(module, damper, across, wall::Outlet);
    drawStacked(across);
    return true;
}

void CRecuperatoreSect::AddPlaceDimensions(infoPannelliSezione& module, double x, const infoSerranda& record)
{
    infoOggettiCad dimension;
    dimension.vista = cad_view::Side;
    dimension.posizione = GetPosition();
    dimension.numero = ++Offer().Casing().drawingObjects;
    const double floor = Offer().GetSpessPannPos() / 2.0;
    module.oggettiCad.AddQuotaVerticale(x, floor, record.placed[2], dimension);
    module.oggettiCad.AddQuotaVerticale(x, record.placed[2], record.placed[2] + record.height, dimension);
}

void CRecuperatoreSect::DrawStackedParts(const DamperRect&, int kind, CBaseSect&, infoPannelliSezione& module, bool)
{
    if (!AtEnd(FirstDamper()) || !AtEnd(ThirdDamper()))
        return;
    // In front of the section's start, where its first damper stands.
    const double start = module.tipoModulo == 1 ? 0 : module.lunghezza;
    AddCadQuoteSerranda(start, kind, FirstDamper(), &ThirdDamper(), module);
}

void CRecuperatoreSect::AddCadIngombroSerranda(infoPannelliSezione& module, CSerrandeSect& damper)
{
    const COffer& offer = Offer();
    const infoSerranda& record = damper.Damper();
    // On a vertical unit the end face's two dampers stand one above the other, and are dimensioned together.
    if (offer.unit.Verticale && &damper == &ThirdDamper() && AtEnd(FirstDamper()) && AtEnd(ThirdDamper())) {
        DrawStackedParts({record.placed[0], record.placed[1], record.placed[2], record.placed[3]}, cad_view::Side,
                         damper, module, false);
        return;
    }
    // The room that the damper's parts take ahead of its face, and the height it stands at.
    infoOggettiCad outline;
    outline.vista = cad_view::Side;
    outline.tipo = cad_kind::Rectangle;
    outline.posizione = GetPosition();
    outline.numero = ++Offer().Casing().drawingObjects;
    const bool ownText = offer.GetSectionCount() > 1 && offer.IsStacked();
    outline.testo2 = ownText ? GetSymbolLabel() : QStringLiteral("QUOTE");
    const double reach = GetIngombroSerranda(*this, &damper, true);
    outline.x1 = record.placed[0] - reach + GetDamperShift(&damper);
    outline.x2 = reach;
    outline.y1 = record.placed[2];
    outline.y2 = record.placed[2] + record.height;
    outline.valore = 2; // dashed
    module.oggettiCad.AddObject(outline);

    infoOggettiCad extent = outline;
    extent.tipo = cad_kind::VerticalDimension;
    // From the floor of the section's part; a section through both decks stands on the unit's floor.
    const double below = module.tipoModulo > 0 || offer.unit.FIANCO ? 0 : offer.GetAltEsterna(kWholeUnit) - GetHeight();
    const double base = std::max(below, 0.0);
    extent.x1 = extent.x2 = outline.x1;
    extent.y1 = base;
    extent.y2 = outline.y1;
    if (extent.y2 > extent.y1)
        module.oggettiCad.AddObject(extent);
}
