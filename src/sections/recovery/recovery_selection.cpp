#include "sections/recovery/recovery_selection.h"

#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "sections/recovery/recovery_section.h"

namespace {

constexpr int kWheelArrangement = 196;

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
