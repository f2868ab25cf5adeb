// The multizone's sizes and walls. One that is too high to ship has its hot deck as a module of its own.

#include "sections/other/multizone/multizone.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/wall_holes.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/damper_walls.h"

namespace {

// The halves of the outlet wall
constexpr int kLowerHalf = 1;
// FrameHotDamper passes this half for the hot deck's damper even when that deck is a module of its
// own; there the level of 0 sets the height.
constexpr int kUpperHalf = 3;

// A module without a width yet, 0 or less, counts as being as wide as the unit's clear opening.
double ClearWidth(const COffer& offer, const infoPannelliSezione& module)
{
    return module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(kWholeUnit);
}

/// What stands out beyond the unit on either side is closed with a profile and a panel.
void CloseExtraWidth(const COffer& offer, infoPannelliSezione& module)
{
    const double clear = offer.GetBaseOmega(kWholeUnit);
    // The overhang is shared equally between the two sides. With a clear width of 1000, a module
    // width of 1200 and a profile of 40, the margin is 100; the profiles start at 60 and at 1100,
    // so both lie just outside the clear width and leave 60 for the panel on either side.
    const double margin = (module.larghezza - clear) / 2;
    for (const wall::Index end : {wall::Inlet, wall::Outlet}) {
        module.pareteAttiva[end] = true;
        if (offer.unit.Verticale && end == wall::Inlet)
            continue;
        for (const double x : {margin - offer.GetOmega(), margin + clear})
            module.pareti[end].AddOmega(infoOmega::Vertical(x, 0, module.altezza - 2 * offer.GetProf()));
    }
}

} // namespace

int CMultizonaSect::GetLength()
{
    if (!m_initialised)
        return -1;
    const MultizoneSizes& sizes = m_datiMultizona;
    // The separator belongs to the cooling coil, yet it decides which of the two catalogue lengths
    // holds for the whole section. A length of 0 falls back to the base class.
    const int length = m_battRaffreddamento.Separatore != 0 ? sizes.lengthWithSeparator : sizes.length;
    if (length == 0)
        return CBaseSect::GetLength();
    // -1 in LENCUSTOM means that no length was entered. An entered length is taken as it is, while
    // a catalogue length is rounded up; either is also kept in m_length.
    return m_length = LENCUSTOM != -1 ? LENCUSTOM : RoundLengthUp(length);
}

int CMultizonaSect::GetHeight()
{
    if (!m_initialised)
        return 0;
    return m_datiMultizona.height != 0 ? m_height = m_datiMultizona.height : CBaseSect::GetHeight();
}

int CMultizonaSect::GetLowerClearance()
{
    if (m_datiMultizona.width == 0)
        return CBaseSect::GetLowerClearance();
    // What the section needs beyond the unit's inner width and one panel thickness, never
    // negative: 1300 against 1000 and 50 gives 250, while 1040 gives 0.
    return std::max(m_datiMultizona.width - Offer().GetBaseInt(GetPosition()) - Offer().GetSpessPannPos(), 0);
}

bool CMultizonaSect::IsInOneBlock()
{
    return Offer().build.ALTMONOBLOCCO >= GetHeight();
}

Monoblocco CMultizonaSect::GetMonoblocco()
{
    return IsInOneBlock() ? Monoblocco::OneBlock : CBaseSect::GetMonoblocco();
}

double CMultizonaSect::GetSplitHeight()
{
    // Height of the upper module. The lower one gets the rest in BuildLowerPart, so the two add up
    // to GetHeight(): with 2000 overall, 900 inside and a panel of 50, the split is 1050 and the
    // lower module 950 high. In one block the 0 leaves the full height to the lower part.
    return IsInOneBlock() ? 0 : GetHeight() - (Offer().GetAltInt(kWholeUnit) + Offer().GetSpessPannPos());
}

double CMultizonaSect::GetWallLength()
{
    // A section longer than the longest module is built as two equal halves. Dividing by a double
    // keeps the half millimetre of an odd length: 3001 gives 1500.5.
    return GetLength() / (GetLength() > Offer().build.maxModuleLength ? 2.0 : 1.0);
}

// For the hot damper this is the height left to the hot deck: the total less the outer profiles,
// the cold deck's row and what lies between the decks. That is one intermediate profile in one
// block, but two frame profiles when the decks are separate modules. With 2000 high, profiles of
// 50, a row of 850 and an intermediate profile of 40, it is 1010 in one block and 950 when split.
double CMultizonaSect::GetAltOmega(CBaseSect* damperHolder)
{
    if (damperHolder != &HotDamper())
        return CBaseSect::GetAltOmega(damperHolder);
    const COffer& offer = Offer();
    const int betweenDecks = IsInOneBlock() ? offer.GetOmega() : 2 * offer.GetProf();
    return GetHeight() - 2 * offer.GetProf() - offer.GetAltOmega(kWholeUnit) - betweenDecks;
}

// The level counts for a damper on the end; one on top is divided in the roof and ignores it.
// Other positions add no framing here.
void CMultizonaSect::FrameHotDamper(infoPannelliSezione& module, int level)
{
    CSerrandeSect& damper = HotDamper();
    if (damper.PositionValue() == val::RecoveryDamperOnEnd)
        DividiPannelliSerrandaLaterale(*this, module, kUpperHalf, damper.Damper(), level, damper);
    else if (damper.PositionValue() == val::RecoveryDamperOnTop)
        DividiPannelliSerrandaSuperiore(*this, module, *this, damper.Damper(), 0, damper, false);
}

void CMultizonaSect::BuildLowerPart(infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    module.altezza = GetHeight() - GetSplitHeight();
    if (IsLast())
        DividiPannelliSerrandaLaterale(*this, module, kLowerHalf, ColdDamper().Damper(), 0, ColdDamper());
    // When split, the top stays open towards the hot deck, and the hot damper is left to
    // BuildFurtherPart, which frames it in the upper module.
    if (!IsInOneBlock()) {
        module.pareteAttiva[wall::Outlet] = IsLast();
        module.pareteAttiva[wall::Top] = false;
        return;
    }

    const int row = offer.GetAltOmega(kWholeUnit);
    const double width = ClearWidth(offer, module);
    const infoOmega betweenDecks = infoOmega::Horizontal(0, row, width);
    if (GetPosition() > 1) {
        module.pareteAttiva[wall::Inlet] = true;
        module.pareti[wall::Inlet].AddOmega(betweenDecks);
    }
    // At the unit's outlet two dampers as wide as the wall make the whole end; narrower ones leave panels to frame.
    const bool dampersFillTheEnd =
        std::ranges::all_of(std::array{&HotDamper(), &ColdDamper()},
                            [&](CSerrandeSect* damper) { return damper->Damper().width >= width; });
    if (!IsLast() || !dampersFillTheEnd)
        module.pareti[wall::Outlet].AddOmega(betweenDecks);
    // The hot deck begins above the cold deck's row and the profile between them. SetDoorPanels
    // marks the damper's panels at this same sum, so change both together.
    FrameHotDamper(module, row + offer.GetOmega());
}

/// The hot deck of a section that is too high, or the rear half of one that is too long.
void CMultizonaSect::BuildFurtherPart(infoPannelliSezione& module)
{
    // BuildWalls brings a one-block section here just when it is too long, so this is its rear
    // half: it adds the remaining length at full height and needs no hot damper framing.
    if (IsInOneBlock()) {
        module.lunghezza += GetLength() - GetWallLength();
        module.altezza = GetHeight();
        return;
    }
    module.pareteAttiva[wall::Inlet] = true;
    module.pareteAttiva[wall::Bottom] = false;
    module.altezza = GetSplitHeight();
    FrameHotDamper(module, 0);
    module.lunghezza = GetWallLength();
    module.superiore = true;
}

void CMultizonaSect::BuildWalls(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    COffer& offer = Offer();
    const int part = module.tipoModulo;
    if (GetLength() > offer.build.maxModuleLength)
        module.inUso = part <= 1 || GetMaxLenModulo() < offer.GetBaseEsterna(kWholeUnit);
    else
        module.inUso = part == 0 || (part == 1 && !IsInOneBlock());
    if (!module.inUso)
        return;

    const double clear = offer.GetBaseOmega(kWholeUnit);
    const bool isWide = module.larghezza > offer.GetBase(kWholeUnit) && !offer.unit.FIANCO;
    // Widening leaves room on either side for a profile and the smallest panel, which
    // CloseExtraWidth then fills. This has to come before the part builders, as they measure the
    // row between the decks by the module's width.
    if (isWide)
        module.larghezza = std::max(module.larghezza, clear + 2 * (offer.GetOmega() + offer.build.PANNMINIMO));
    offer.build.keptWidth.recovery = isWide ? module.larghezza : clear;

    // Defaults that the part builders below override, so they must be set first.
    module.pareteAttiva[wall::Inlet] = false;
    module.pareteAttiva[wall::Outlet] = true;
    if (part == 0)
        BuildLowerPart(module);
    else if (part == 1)
        BuildFurtherPart(module);
    // Comes after the part builders because it switches both end walls on again, whatever they
    // chose.
    if (isWide)
        CloseExtraWidth(offer, module);
    if (part == 0)
        CBaseSect::BuildWalls(module);
}

void CMultizonaSect::SetDoorPanels(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    if (module.tipoModulo != 0) {
        HotDamper().MarkDamperPanels(module, wall::Outlet, 0);
        return;
    }
    const COffer& offer = Offer();
    if (IsInOneBlock()) {
        // The air comes in, and may go on, through the cold deck's whole face.
        const double row = offer.GetAltOmega(kWholeUnit);
        const casing::Hole passage{
            .width = ClearWidth(offer, module), .height = row, .widthAlongX = true, .corner = {}, .mayBeCut = false};
        // The inlet wall exists in one block from the second position on, or where extra width is
        // closed; without it there is nothing to open.
        if (module.pareteAttiva[wall::Inlet])
            casing::MakeHole(module.pareti[wall::Inlet], passage);
        if (!IsLast())
            casing::MakeHole(module.pareti[wall::Outlet], passage);
        HotDamper().MarkDamperPanels(module, wall::Outlet, row + offer.GetOmega());
    }
    if (IsLast())
        ColdDamper().MarkDamperPanels(module, wall::Outlet, 0);
}
