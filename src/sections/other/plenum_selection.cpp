/*
 * Keeps the accessory choices of one plenum consistent while they are edited and while hints
 * arrive. Starting values are set first, hints then enable or disable single accessories, and a
 * changed choice is corrected before the base class handles it. The values live in the section's
 * accessories, where the length and symbol code reads them.
 */
#include "sections/other/plenum_selection.h"

#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "sections/other/plenum.h"

namespace {

// Not in kStandardLengths, so its symbol comes from the fallback entry, vuota250.
constexpr int kLength250 = 446;

} // namespace

PlenumSelection::PlenumSelection(CPlenum& plenum) : SectionSelection(plenum), m_plenum(plenum) {}

void PlenumSelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    if (m_plenum.IsBalancing())
        Accessories().Store(acc::PlenumLength, val::PlenumLengthComputed);
    if (Offer().modes.m_bLoading) {
        Accessories().EnableAccessorio(acc::PlenumReversal);
        Accessories().EnableAccessorio(acc::PlenumLength);
    }
}

void PlenumSelection::OnUpdate(const HintMessage& message)
{
    const AccessoryHint* about = message.As<AccessoryHint>();
    const bool mine = about && about->position == m_plenum.GetPosition();
    switch (message.hint) {
    case Hint::DisableAccessory:
        if (mine)
            Accessories().DisableAccessorio(about->accessory);
        break;
    case Hint::EnableAccessory:
        if (mine)
            Accessories().EnableAccessorio(about->accessory);
        break;
    // Called for its effect: it refreshes m_length, and the result is dropped.
    case Hint::PriceStarting: m_plenum.GetLength(); break;
    default: SectionSelection::OnUpdate(message);
    }
}

void PlenumSelection::OnGridChanged(int accessory, int value)
{
    // Only the program can work out the length of an empty section.
    if (!m_plenum.IsBalancing() && value == val::PlenumLengthComputed)
        Accessories().SelectValAccessorio(kLength250);
    if (m_plenum.GetValAccessorio(acc::PlenumReversal) == val::ReversalUpright && !StandsOnUpwardFan())
        Accessories().SetAccessorioValue(acc::PlenumReversal, val::NoReversal);
    // Renumbering comes after the correction above, so it sees the final reversal.
    if (accessory == acc::PlenumReversal)
        Offer().RenumSection();
    SectionSelection::OnGridChanged(accessory, value);
}

// The fan's own balancing section lies between.
bool PlenumSelection::StandsOnUpwardFan() const
{
    const CBaseSect* fan = m_plenum.Prev(2);
    // With fan, balancing section, junction, plenum, Prev(2) is the balancing section and the fan
    // is Prev(3).
    if (fan && (fan->Is(SectionType::Junction) || m_plenum.Prev()->Is(SectionType::Junction)))
        fan = m_plenum.Prev(3);
    return fan && fan->Is(SectionType::Fan) &&
           IsOneOf(fan->GetValAccessorio(acc::FanOutlet), val::OutletUpwards, kNoAccessory);
}
