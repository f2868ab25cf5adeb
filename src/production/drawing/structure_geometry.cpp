/*
 * Works out where the casing's modules stand in the unit drawing, along the unit and in height,
 * without drawing anything or changing the offer. In a vertical unit the upper line is laid
 * backwards from its far end, while a rear part of a divided section follows its front part in the
 * room kept for it. The predicates that sort modules into these cases are shared by the length,
 * start and height calculations. They must therefore agree with the pass that draws the modules,
 * or blocks and frames would part.
 */
#include "production/drawing/structure_geometry.h"

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <algorithm>

namespace drawing {

namespace {

/// The plan shows a second row above the first: the upper line of a vertical or two-deck unit, the far side of a heat
/// exchanger at the return, or the further part of a section shipped in parts.
bool PlanHasSecondRow(const COffer& offer)
{
    // A negative PosRipresa means there is no return section to look up.
    CBaseSect* atReturn = offer.unit.PosRipresa >= 0 ? offer.GetSection(offer.unit.PosRipresa) : nullptr;
    const bool exchanger = atReturn && (atReturn->GetIdSezione() == SectionType::PlateExchanger ||
                                        atReturn->GetIdSezione() == SectionType::RotaryExchanger);
    const auto& modules = offer.Casing().m_moduli;
    return offer.unit.Verticale || offer.layout.onTop || exchanger ||
           std::ranges::any_of(modules, [](const infoPannelliSezione& m) { return m.superiore || m.tipoModulo == 2; });
}

} // namespace

// The plan's base lies this far below the elevation's, so the drop must cover all that stands
// above that base: the widest frame, a second row and a compartment. A module 1200 wide with P 50
// contributes 1300, and panel dimensions add 200.
double PlanViewDrop(const COffer& offer, bool panelDimensionsShown)
{
    constexpr double kRoomForPanelDimensions = 200;
    const double P = offer.GetProf();
    double widestFrame = 0;
    for (const infoPannelliSezione& module : offer.Casing().m_moduli)
        widestFrame = std::max(widestFrame, module.larghezza + 2 * P);
    double drop = kPlanReferenceOffset + widestFrame + (panelDimensionsShown ? kRoomForPanelDimensions : 0);
    if (PlanHasSecondRow(offer))
        drop += 2 * P + offer.GetBaseOmega(kWholeUnit) + kPlanRowGap;
    // A technical compartment on the connection side stands beside the plan.
    if (offer.unit.VanoTecnico != 0 && offer.unit.latoattacchi == 0)
        drop += offer.GetBaseVanoTecnico();
    return drop;
}

// Out-of-range indexes give false, so UpperLineLength can ask about the module after the last one.
bool IsUpperPart(const COffer& offer, int index)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (!offer.unit.Verticale || index <= 0 || index >= std::ssize(modules))
        return false;
    const infoPannelliSezione& m = modules[index];
    const infoPannelliSezione& below = modules[index - 1];
    return m.superiore && m.tipoModulo == 1 && !below.superiore && below.tipoModulo == 0 &&
           below.primaSezione == m.primaSezione;
}

double UpperLineLength(const COffer& offer)
{
    if (!offer.unit.Verticale)
        return offer.CalcolaLunghezzaLinea(UnitRowLevel::Upper);
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const double P = offer.GetDimProfilo();
    double length = 0;
    for (int i = 0; i < std::ssize(modules); ++i) {
        const infoPannelliSezione& m = modules[i];
        // An undivided return module takes up length in the upper line too, although it is not
        // marked superiore. If its upper part follows, that part is counted instead, so the length
        // is added once.
        const bool wholeReturn = m.conRipresa && !m.superiore && m.tipoModulo == 0 && !IsUpperPart(offer, i + 1);
        if (!m.IsTechnicalCompartment() && (m.superiore || wholeReturn))
            length += m.lunghezza + 2 * P;
    }
    return length;
}

double VerticalModuleStart(const COffer& offer, int index)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const double P = offer.GetDimProfilo();
    // The recursion goes one step deep, because the module below an upper part is not superiore
    // and so cannot be an upper part itself.
    if (IsUpperPart(offer, index))
        return VerticalModuleStart(offer, index - 1);
    const auto backwards = [&](const infoPannelliSezione& m) { return DrawnBackwards(offer, m); };
    const infoPannelliSezione& module = modules[index];
    double x = 0;
    if (backwards(module)) {
        x = UpperLineLength(offer);
        // The module itself is included, since x starts at the far end. With a line of 5000, P 50
        // and lengths of 1000 and 800, the starts are 3900 and 3000.
        for (int before = 0; before <= index; ++before)
            if (backwards(modules[before]))
                x -= modules[before].lunghezza + 2 * P + RoomForRearPart(offer, before);
        return x;
    }
    // A rear part starts where its front part ends: a front start of 3200 and length of 1000 with
    // P 50 give 4300. If no front part is found, the forward sum below applies.
    if (IsRearUpperPart(offer, module)) {
        for (int before = index - 1; before >= 0; --before)
            if (RearPartAfter(offer, before) == index)
                return VerticalModuleStart(offer, before) + modules[before].lunghezza + 2 * P;
    }
    for (int before = 0; before < index; ++before) {
        const infoPannelliSezione& m = modules[before];
        if (m.superiore == module.superiore && !backwards(m) && !IsUpperPart(offer, before))
            x += m.lunghezza + 2 * P;
    }
    return x;
}

// A lower module with flagLinea set also runs backwards, so this test is wider than superiore.
bool DrawnBackwards(const COffer& offer, const infoPannelliSezione& module)
{
    return offer.unit.Verticale && (module.superiore || module.flagLinea) && module.tipoModulo != 1 &&
           !IsRearUpperPart(offer, module);
}

bool IsRearUpperPart(const COffer& offer, const infoPannelliSezione& module)
{
    return offer.unit.Verticale && module.tipoModulo == 2 &&
           offer.GetTipoDivisioneRec() == static_cast<int>(Division::WhenTall);
}

// Lower modules in between are skipped, but only the first upper module after the index is
// considered. The result is -1 when that one is not a rear part.
int RearPartAfter(const COffer& offer, int index)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (index < 0 || index >= std::ssize(modules) || !modules[index].superiore)
        return -1;
    for (int next = index + 1; next < std::ssize(modules); ++next) {
        if (modules[next].superiore)
            return IsRearUpperPart(offer, modules[next]) ? next : -1;
    }
    return -1;
}

double RoomForRearPart(const COffer& offer, int index)
{
    const int rear = RearPartAfter(offer, index);
    return rear < 0 ? 0 : offer.Casing().m_moduli[rear].lunghezza + 2 * offer.GetDimProfilo();
}

double UpperLineBase(const COffer& offer)
{
    return offer.GetAlt(kWholeUnit) + offer.GetSpessPannPos();
}

double UpperFrameBase(const COffer& offer, int index)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const infoPannelliSezione& m = modules[index];
    if (offer.unit.FIANCO)
        return offer.GetBaseOmega(kWholeUnit) + 2 * offer.GetDimProfilo();
    // A front part stands on the module listed just before it, so that module's full height is its
    // base.
    if (m.tipoModulo == 1 && index > 0)
        return modules[index - 1].altezza;
    // flagLinea selects which lower group lies underneath. Group indexes count from 0 and
    // GetAltOmega from 1, so a first section of 3 is asked for as 4; without a group the whole
    // unit's height is used.
    const int under = m.flagLinea ? offer.layout.lowerBefore.first : offer.layout.lowerAfter.first;
    return (under != kNoSection ? offer.GetAltOmega(under + 1) : offer.GetAltOmega(kWholeUnit)) +
           2 * offer.GetDimProfilo();
}

bool IsLiftedModule(const COffer& offer, int index)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    return offer.layout.splitIndex != kNoSection && index >= 0 && index < std::ssize(modules) &&
           modules[index].superiore && !modules[index].IsTechnicalCompartment();
}

bool PlacesUpperDeck(const COffer& offer)
{
    return offer.IsStacked() && !offer.IsMonoblock() && !offer.unit.FIANCO;
}

double UpperDeckBase(const COffer& offer, int index)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    // This test comes first, so a lifted module gets UpperFrameBase even if it is also drawn
    // backwards.
    if (IsLiftedModule(offer, index))
        return UpperFrameBase(offer, index);
    if (!PlacesUpperDeck(offer) || index < 0 || index >= std::ssize(modules) || modules[index].IsTechnicalCompartment())
        return 0;
    const infoPannelliSezione& m = modules[index];
    if (DrawnBackwards(offer, m))
        return UpperLineBase(offer);
    return m.superiore ? UpperFrameBase(offer, index) : 0;
}

// An index out of range throws here, through at(), instead of giving false.
bool TurnsSectionsOver(const COffer& offer, int index)
{
    const infoPannelliSezione& module = offer.Casing().m_moduli.at(index);
    return PlacesUpperDeck(offer) && DrawnBackwards(offer, module) && !module.IsTechnicalCompartment();
}

bool FollowsCasingPlaces(const COffer& offer)
{
    return PlacesUpperDeck(offer) && !offer.unit.Verticale;
}

// Vertical units compute the start, and stacked ones that follow the casing read posX. Otherwise,
// and for a compartment, it is the sum of the earlier modules on the same deck, each with two
// profiles: 1000 and 800 with P 50 give 2000. The index must be valid.
double ModuleStartAlong(const COffer& offer, int index)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const infoPannelliSezione& module = modules[index];
    if (offer.unit.Verticale && !module.IsTechnicalCompartment())
        return VerticalModuleStart(offer, index);
    if (FollowsCasingPlaces(offer) && !module.IsTechnicalCompartment())
        return module.posX;
    const double P = offer.GetDimProfilo();
    double x = 0;
    for (int before = 0; before < index; ++before)
        if (modules[before].superiore == module.superiore)
            x += modules[before].lunghezza + 2 * P;
    return x;
}

} // namespace drawing
