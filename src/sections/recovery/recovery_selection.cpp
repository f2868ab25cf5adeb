#include "sections/recovery/recovery_selection.h"

#include "core/numbers.h"
#include "model/offer/air_treatment.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/sections/accessory_ids.h"
#include "sections/coils/coil_selection.h"
#include "sections/recovery/recovery_section.h"

#include <cmath>

namespace {

constexpr int kWheelArrangement = 196;
/// °C and %: a coil's inlet that was taken from the exchanger differs from its outlet by rounding only.
constexpr double kSameAir = 0.05;

bool IsSame(const AirCondition& one, const AirCondition& other)
{
    return std::abs(one.temperature - other.temperature) < kSameAir &&
           std::abs(one.humidity - other.humidity) < kSameAir;
}

bool HasTaken(const CBatteriaSect& coil, const std::optional<AirCondition>& air)
{
    return air && IsSame({coil.Tgin, coil.Umgin}, *air);
}

bool IsSame(const std::optional<AirCondition>& one, const std::optional<AirCondition>& other)
{
    return one && other ? IsSame(*one, *other) : !one && !other;
}

} // namespace

RecoverySelection::RecoverySelection(CRecuperatoreSect& section) : SectionSelection(section), m_recovery(section) {}

void RecoverySelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    m_recovery.m_serrande.OnInitialUpdate();
    if (Offer().modes.m_bLoading)
        return;
    // The unit's layout and the dampers follow from how the exchanger is mounted.
    const int mounting = m_recovery.IsPlate() ? acc::PlateMounting : kWheelArrangement;
    m_recovery.OnAccessoryChanged(mounting, m_recovery.GetValAccessorio(mounting));
}

void RecoverySelection::OnUpdate(const HintMessage& message)
{
    m_recovery.m_serrande.OnUpdate(message);
    SectionSelection::OnUpdate(message);
}

RecoverySelection::Outlet RecoverySelection::CurrentOutlet() const
{
    const UnitAir& air = Offer().air;
    return {m_recovery.OutletAir(false), m_recovery.OutletAir(true), air.winterInlet, air.summerInlet};
}

void RecoverySelection::KeepCoilsOnOutlet(const Outlet& before)
{
    const COffer& offer = Offer();
    const Outlet now = CurrentOutlet();
    // Unchanged air also ends the calculations that a coil's own may set off here.
    if (offer.modes.m_bLoading || !offer.unit.CALCOLATRATTAMENTI ||
        (IsSame(before.winter, now.winter) && IsSame(before.summer, now.summer)))
        return;
    if (m_recovery.RecirculatedAfter() > 0) {
        if (!IsSame(before.mixedWinter, now.mixedWinter) || !IsSame(before.mixedSummer, now.mixedSummer))
            HandOnOutletAir(m_recovery);
        return;
    }
    for (int index = m_recovery.GetPosition(); index < offer.GetSectionCount(); ++index) {
        auto* coil = dynamic_cast<CBatteriaSect*>(offer.GetSection(index));
        if (!coil || !(HasTaken(*coil, before.winter) || HasTaken(*coil, before.summer)))
            continue;
        if (auto* selection = dynamic_cast<CoilSelection*>(&coil->Selection()))
            selection->OnInletFromUnit();
    }
}

double RecoverySelection::ListPriceOf(double makerPrice) const
{
    // The form may be seen by a customer, and does not show what the exchanger costs.
    constexpr double kOverCost = 3.2;
    const COffer& offer = m_recovery.Offer();
    const double price = pricing::GetMoltiplicatore(offer, pricing::Multiplier::List) * makerPrice * kOverCost;
    return SafeDivide(price, offer.GetCambioListino());
}
