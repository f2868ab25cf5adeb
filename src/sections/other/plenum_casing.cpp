// The plenum's share of the casing: its height, its door and its walls.

#include "sections/other/plenum.h"

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"

namespace {

/// A module of more sections than this may end at a balancing section.
constexpr int kCrowdedModule = 4;
/// A section that starts within this many mm starts with its module.
constexpr double kModuleStart = 20;

} // namespace

bool CPlenum::HasTwoLevels() const
{
    return !IsBalancing() && GetValAccessorio(acc::PlenumReversal) == val::ReversalTwoLevels;
}

int CPlenum::GetHeight()
{
    // All three conditions are needed: a deck of 1000 counts as 2000 only for a two-level plenum
    // in a unit divided by a plenum, and not while production changes are being made. The result
    // is also stored in m_height.
    const bool doubled = !Offer().modes.productionChanges && Offer().layout.m_bDividingPlenum && HasTwoLevels();
    return m_height = CBaseSect::GetHeight() * (doubled ? 2 : 1);
}

Monoblocco CPlenum::GetMonoblocco()
{
    if (Offer().IsMonoblock())
        return Monoblocco::WholeUnit;
    // Only a plenum two levels high can be shipped as two parts: an upright one is one deck high.
    const bool turnsTheAir = Offer().layout.m_nDividingPlenumPos == GetPosition() - 1 && HasTwoLevels();
    return turnsTheAir && GetHeight() > Offer().build.ALTMONOBLOCCO3SERRANDE ? Monoblocco::Split : Monoblocco::OneBlock;
}

double CPlenum::GetSplitHeight()
{
    // This is the height of the lower part when split; BuildLevel() gives the upper part what
    // remains of GetHeight(). Unsplit, it is the full height.
    return GetMonoblocco() == Monoblocco::Split ? Offer().GetAltEsterna(kWholeUnit) : GetHeight();
}

double CPlenum::GetFreeLength(bool counted)
{
    if (IsBalancing() || !counted)
        return 0;
    // The last section of a row also counts two profile depths. The clamp turns the -1 of an
    // uninitialised section into 0.
    return std::max(GetLength() + (IsUltima() ? 2 * Offer().GetProf() : 0), 0);
}

bool CPlenum::CanEndModule(double moduleLength, int sectionCount)
{
    const int length = GetLength();
    // A section without length is always willing; a balancing section with length only from five
    // sections on. A length of -1 meets neither condition and leaves the answer to the base class.
    const bool willing = length == 0 || (IsBalancing() && length > 0 && sectionCount > kCrowdedModule);
    return (willing && IsFollowedInModule() && moduleLength > Offer().build.minModuleLength) ||
           CBaseSect::CanEndModule(moduleLength, sectionCount);
}

bool CPlenum::NeedsInspection()
{
    return (IsBalancing() && IsPlugFan(PrevSkippingJunction())) || CBaseSect::NeedsInspection();
}

bool CPlenum::HasAccessPanel()
{
    return GetValAccessorio(acc::PlenumAccessPanel) == val::PlenumAccessPanel;
}

bool CPlenum::HasDoorAccessory()
{
    return GetValAccessorio(acc::PlenumPorthole) == val::PlenumPorthole;
}

bool CPlenum::HasInspectionDoor(bool)
{
    const bool door = CarriesNeighboursDoor();
    // Asking has a side effect: the hardware is priced for a door or a removable panel, although
    // only the door is reported. WithDoorAndCustomLength() asks on the way to a length, so pricing
    // is refreshed there too.
    Door().PriceHardware(door || HasAccessPanel());
    return door;
}

// WithDoorAndCustomLength() stores m_length before asking here. Calling GetLength() instead would
// recurse endlessly.
bool CPlenum::CarriesNeighboursDoor()
{
    const UnitLayout& layout = Offer().layout;
    // The last section gets no door, except the two-level plenum that divides the unit.
    if (IsLast() && !(layout.m_bDividingPlenum && HasTwoLevels()))
        return false;
    // By the length last computed, since the length depends on the door.
    if (m_length <= Offer().GetAlettaOmega() || (layout.onTop && layout.lowerBefore.last == GetPosition() - 1))
        return false;
    CBaseSect* before = PrevSkippingJunction();
    const CBaseSect* after = NextSkippingJunction();
    if (IsPlugFan(before))
        return false;
    // The following section only has to want its door before it; the preceding one must both need
    // inspection and want the door after it.
    return (after && after->m_nInspectionNeed == InspectionNeed::Before) ||
           (before && before->NeedsInspection() && before->m_nInspectionNeed == InspectionNeed::After);
}

double CPlenum::GetDoorPosX(const infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    // An automatic offset is worked out again and stored at each call; otherwise the stored one is
    // used as it is.
    if (Door().automatic) {
        const double shift = GetDoorShift();
        // Starts from the length the module has reached: at 600 with no shift the offset is 600,
        // before any allowance for the first section or a joint.
        double offset = module.lunghezza + shift + (shift > 0 ? offer.GetOmega() : 0);
        if (IsPrima())
            offset += module.lunghezza <= kModuleStart ? offer.GetAlettaOmega() : 0;
        else if (GetModuleJoin(SectionEnd::Start) != ModuleJoin::None)
            offset += offer.GetOmega();
        Door().offset = offset;
    }
    return offer.GetDimProfilo() + Door().offset;
}

void CPlenum::BuildWalls(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    const int part = module.tipoModulo;
    const bool split = GetMonoblocco() == Monoblocco::Split;
    // An unsplit plenum fills part 0 only, a split one parts 0 and 1; further parts are marked
    // unused.
    if (part > (split ? 1 : 0)) {
        module.inUso = false;
        return;
    }
    // Recorded before the length test, so that a section of no length still has a start.
    Layout().start = module.lunghezza;
    if (GetLength() <= 0)
        return;

    if (HasTwoLevels())
        BuildLevel(module, part == 1);
    else
        CBaseSect::BuildWalls(module);
    if (part == 0 && HasAccessPanel()) {
        Door().width = m_length;
        Door().height = Offer().GetAltOmega(GetPosition());
        Door().narrow = true;
    }
}

// The plenum that turns the air is a module of its own, or two with no floor between them when it is too high to ship.
void CPlenum::BuildLevel(infoPannelliSezione& module, bool upper)
{
    const COffer& offer = Offer();
    // An upper level is built only when split, so the remainder is not zero by construction: 2400
    // in all with a lower part of 1300 leaves 1100.
    const double height = upper ? GetHeight() - GetSplitHeight() : GetSplitHeight();
    const wall::Index between = upper ? wall::Bottom : wall::Top;
    if (IsFollowedInModule()) {
        const auto addProfile = [&](wall::Index face, double length) {
            // The lower part places the profile at the length reached so far, so this must run
            // before module.lunghezza is overwritten below.
            infoOmega profile = infoOmega::Vertical(upper ? 0 : module.lunghezza, 0, length);
            profile.sectionno = GetPosition();
            module.pareti[face].AddOmega(profile);
        };
        addProfile(wall::OfSide(offer.unit.latoispezione), height - 2 * offer.GetProf());
        addProfile(between, offer.GetBaseOmega(GetPosition()));
    }
    module.inUso = true;
    module.superiore = upper;
    // Assigned, not added, because the module holds this section alone.
    module.lunghezza = m_length;
    module.altezza = height;
    module.pareteAttiva[wall::Outlet] = true;
    if (GetMonoblocco() == Monoblocco::Split)
        module.pareteAttiva[between] = false;
}
