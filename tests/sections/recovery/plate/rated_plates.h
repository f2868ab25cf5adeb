/*
 * Rates a pack of known geometry with the physics code and hands the outcome to the section as if
 * a supplier had returned it. FixedPackSelection listens for the section's Recalculated hint and
 * calls FitPack, so the result follows the section's current flows and temperatures.
 */
#pragma once

#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "physics/recovery.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/recovery_selection.h"
#include "support/test_unit.h"

#include <cmath>

/// Gives the section a cross-flow pack as its third candidate, with no supplier involved.
inline void FitPack(CRecupStaticoSect& plates, int side)
{
    using physics::Air;
    const COffer& offer = plates.Offer();
    // Side by side, the pack's width runs along the unit's height. Either way 50 mm are taken off:
    // a base of 1250 gives 1200.
    const int width = (offer.unit.FIANCO ? offer.GetAlt(kWholeUnit) : offer.GetBase(kWholeUnit)) - 50;
    // The pack is described in metres. The pitch grows with the plate: a side of 1000 gives 1.0 m
    // and 0.005 m.
    const physics::PlatePack pack{.side = side / 1000.0, .width = width / 1000.0, .pitch = side * 5e-6};
    const auto stream = [](double flow, double temperature, double humidity) {
        return physics::AirStream::FromStandardVolume(Air::FromRelHumidity(temperature, humidity), flow / 3600);
    };
    const physics::RecoveryRating rating =
        *RateRecovery(pack, stream(plates.m_portEsterna, plates.m_tempEsterna, plates.m_urEsterna),
                      stream(plates.m_portEspulsa, plates.m_tempEspulsa, plates.m_urEspulsa));

    SRecuResult result;
    result.modelName = "BI AL 10";
    result.exchangerCount = 1;
    result.packDepth = side;
    result.packSide = width;
    result.packWeight = std::lround(pack.Weight());
    result.unitPrice = 1500;
    result.supplyOutletTemp = rating.supply.out.t;
    result.supplyOutletRH = rating.supply.out.RelHumidity();
    result.exhaustOutletTemp = rating.exhaust.out.t;
    result.exhaustOutletRH = rating.exhaust.out.RelHumidity();
    result.supplyPressureDrop = std::lround(rating.supply.pressureDrop);
    result.exhaustPressureDrop = std::lround(rating.exhaust.pressureDrop);
    result.power = rating.heatToSupply / 1000;
    result.efficiency = result.efficiencyRatio = 100 * rating.temperatureEfficiency;
    result.ecoEfficiency = result.ecodesignEfficiency = 100 * rating.dryTemperatureEfficiency;
    result.bypassState = SRecuResult::kNoBypassReport;
    plates.SetRisultato(result, 2);
    plates.Recalculate();
}

/// A selection that always finds the same pack.
class FixedPackSelection : public RecoverySelection {
public:
    FixedPackSelection(CRecupStaticoSect& plates, const int& side)
        : RecoverySelection(plates), m_plates(plates), m_side(side)
    {
    }

    void OnUpdate(const HintMessage& message) override
    {
        RecoverySelection::OnUpdate(message);
        // A side of 0 leaves the section without a pack, and without an outdoor flow there is
        // nothing to rate.
        if (message.hint == Hint::Recalculated && m_side > 0 && m_plates.m_portEsterna > 0)
            FitPack(m_plates, m_side);
    }

private:
    CRecupStaticoSect& m_plates;
    const int& m_side;
};
