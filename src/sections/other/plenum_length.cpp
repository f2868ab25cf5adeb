// How long a plenum is.

#include "sections/other/plenum.h"

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_layout.h"

namespace {

using enum SectionType;

constexpr int kShortestPlugFanChamber = 300;
/// A catalogue length from here on is enough for any fan.
constexpr int kLongestBalancing = 1250;
/// The fan's `LayoutCode2` when it blows into its own section.
constexpr int kFreeOutlet = 2;

/// The length in modules, by the diagonal of the step from the fan's outlet to the roof.
struct JetStep {
    double upTo;
    double modules;
};
constexpr JetStep kJetSteps[] = {{165, 0.25}, {330, 0.5}, {660, 1}, {825, 1.25}};
constexpr double kLongestJet = 1.5;

bool HasSideOrTopOpening(const CBaseSect& section)
{
    return section.Is(OneWayMixingBox) &&
           IsOneOf(section.GetValAccessorio(acc::DamperPosition), val::DamperOnSide, val::DamperOnTop);
}

/// The section has room enough for a fan's jet to spread in it.
bool IsRoomy(CBaseSect& section)
{
    if (section.Is(RotaryExchanger)) {
        const CBaseSect* damper = section.GetRecoveryDamperData();
        return (damper ? damper : &section)->GetValAccessorio(acc::Recirculation) != val::NoRecirculation;
    }
    return IsOneOf(section.GetSectType(), TwoWayMixingBox, ThreeWayMixingBox, EmptySection, PlateExchanger) ||
           HasSideOrTopOpening(section);
}

bool HasEndOutlet(const CBaseSect& fan)
{
    return IsOneOf(fan.GetValAccessorio(acc::FanOutlet), val::OutletOnEnd, val::OutletOnEndReversed);
}

/// The fan blows towards the start of the unit's list. Where the list itself is folded back, that is left to right.
bool BlowsBackwards(const CBaseSect& fan)
{
    const COffer& offer = fan.Offer();
    const int index = fan.GetPosition() - 1;
    const bool afterTurn =
        offer.layout.plenumSplit && offer.layout.splitIndex != kNoSection && index > offer.layout.splitIndex;
    return fan.m_reversedFlow != (offer.unit.Verticale ? index < offer.unit.PosRipresa : afterTurn);
}

bool IsComputed(const CBaseSect& plenum)
{
    return plenum.GetValAccessorio(acc::PlenumLength) == val::PlenumLengthComputed;
}

int ChosenLength(const CBaseSect& plenum)
{
    return CBaseSect::LunghezzaIntera(plenum.Accessories().Chosen(acc::PlenumLength).VAL1);
}

} // namespace

int CPlenum::GetLength()
{
    if (Offer().modes.productionChanges)
        return LunghezzaIntera(Layout().productionLength);
    if (!m_initialised)
        return -1;
    if (!IsBalancing())
        return m_length = EmptyLength();
    if (!IsInsideRow())
        return m_length = RowEndLength();
    CBaseSect* fan = BalancedFan();
    return m_length = fan && HasEndOutlet(*fan) ? WithDoorAndCustomLength(BalancingLength(*fan)) : 0;
}

int CPlenum::EmptyLength()
{
    const FanRole* blowing = FanBlowingIn();
    if (IsComputed(*this)) {
        // Given by whoever placed the section. That is lost when the unit is opened or changes its size.
        if (Layout().m_nLunghezzaImposta > 0)
            return Layout().m_nLunghezzaImposta;
        // The jet follows the fan's outlet, so it is worked out again at each asking, with the door it may carry.
        if (blowing)
            return WithDoorAndCustomLength(CalcLenMod(*blowing));
        return m_length > 0 ? m_length : ChosenLength(*this);
    }
    int length = ChosenLength(*this);
    if (const CBaseSect* next = NextSkippingJunction(); IsPlugFan(next))
        length = PlugFanChamberLength(*AsFan(next));
    if (blowing) {
        ChooseLength(val::PlenumLengthComputed);
        return WithDoorAndCustomLength(CalcLenMod(*blowing));
    }
    return WithDoorAndCustomLength(length);
}

// A plug fan needs half its diameter of free length before its inlet.
int CPlenum::PlugFanChamberLength(const FanRole& fan)
{
    if (ChosenLength(*this) > kShortestPlugFanChamber)
        return ChosenLength(*this);
    const CValAccessorioInfo* shortest = nullptr;
    if (const AccessoryRow* row = Accessories().Find(acc::PlenumLength)) {
        for (const int id : row->choices) {
            const CValAccessorioInfo* value = Accessories().FindValue(id);
            const bool fits = id != val::PlenumLengthComputed && value->VAL1 > fan.FanSize() / 2;
            if (fits && (!shortest || value->VAL1 <= shortest->VAL1))
                shortest = value;
        }
    }
    if (shortest)
        ChooseLength(shortest->id);
    return std::max(ChosenLength(*this), kShortestPlugFanChamber);
}

const FanRole* CPlenum::FanBlowingIn() const
{
    const CBaseSect* next = NextSkippingJunction();
    if (!AsFan(next) || next->GetValAccessorio(acc::FanType) == val::PlugFan)
        return nullptr;
    return BlowsBackwards(*next) ? AsFan(next) : nullptr;
}

int CPlenum::CalcLenMod(const FanRole& fan)
{
    const double step = (Offer().GetAltOmega(GetPosition()) - fan.OutletSize()) * 0.5 * 1.4142;
    const auto* found = std::ranges::find_if(kJetSteps, [step](const JetStep& s) { return step <= s.upTo; });
    const double modules = found != std::end(kJetSteps) ? found->modules : kLongestJet;
    return LunghezzaIntera(Offer().EvaluateFormula("@LENMOD@") * modules);
}

bool CPlenum::IsInsideRow() const
{
    const COffer& offer = Offer();
    if (IsOneOf(GetPosition(), offer.GetSectionCount(), offer.unit.PosRipresa) || IsLast() || IsLastBeforeRipresa())
        return false;
    const FanRole* fan = AsFan(Prev());
    return !fan || (Prev()->GetValAccessorio(acc::FanType) != val::PlugFan && fan->LayoutCode2() != kFreeOutlet);
}

CBaseSect* CPlenum::BalancedFan() const
{
    const COffer& offer = Offer();
    if (const CBaseSect* fan = offer.GetVentPrecedente(GetPosition()); AsFan(fan)) {
        const bool inverted = AsFan(fan)->IsInverted();
        const bool blowsAway = offer.IsRipresaSeparata()
                                   ? IsOnTop() && inverted
                                   : GetPosition() > offer.unit.PosRipresa && inverted != IsOnTop();
        if (blowsAway || (BlowsBackwards(*fan) && !offer.unit.Verticale))
            return nullptr;
    }
    CBaseSect* next = NextSkippingJunction();
    if (!next || IsMultizone(next->GetSectType()))
        return nullptr;
    // A heat recovery lends its own room only across a junction.
    if (IsRoomy(*next) && (next != Next() || !IsHeatRecovery(next->GetSectType())))
        return nullptr;
    return AsFan(PrevSkippingJunction()) ? PrevSkippingJunction() : nullptr;
}

int CPlenum::BalancingLength(CBaseSect& fan)
{
    const int length = ChosenLength(*this);
    const bool computed = GetConfigInt("CHECKLENEQUIL") > 0 && length < kLongestBalancing && IsComputed(*this);
    return computed && fan.IsInitialized() ? CalcLenMod(*AsFan(&fan)) : length;
}

int CPlenum::RowEndLength()
{
    const COffer& offer = Offer();
    const bool horizontal = !offer.unit.Verticale;
    if (horizontal && Next() && IsRoomy(*Next()))
        return 0;
    const bool beforeBox = horizontal && GetPosition() == offer.unit.PosRipresa &&
                           offer.GetReturnSection()->Is(ThreeWayMixingBox) && AsFan(Prev());
    const bool computed = beforeBox && GetConfigInt("CHECKLENEQUIL") > 0 && IsComputed(*this);
    return LENCUSTOM != -1 ? LENCUSTOM : computed ? CalcLenMod(*AsFan(Prev())) : 0;
}

int CPlenum::WithDoorAndCustomLength(int length)
{
    m_length = length < 0 ? CBaseSect::GetLength() : length;
    if (HasInspectionDoor() && m_length - 2 * Offer().GetOmega() < Offer().build.LENPORTA1)
        m_length = GetLenPortinaStd();
    return LENCUSTOM != -1 ? LENCUSTOM : m_length;
}

void CPlenum::ChooseLength(int value)
{
    if (GetValAccessorio(acc::PlenumLength) == value)
        return;
    SetValAccessorio(acc::PlenumLength, value);
    SendHint({Hint::AccessoryChosen, AccessoryHint{GetPosition(), acc::PlenumLength}});
}
