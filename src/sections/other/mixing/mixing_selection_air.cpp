// The air that a mixing box exchanges with the unit's design conditions.

#include "sections/other/mixing/mixing_selection.h"

#include "core/config.h"
#include "model/offer/air_treatment.h"
#include "model/offer/offer.h"
#include "sections/other/mixing/mixing_box.h"

#include <cmath>

namespace {

using Air = MixingSelection::Air;

constexpr TextId kTemperatureOutOfRange{914002};

/// A damper's temperatures and humidities, each with the design condition that it stands for.
std::vector<std::pair<double*, double*>> Conditions(CCamereMiscela& part, Air air)
{
    // The pairs point straight into the damper and the unit row, so one table serves both
    // directions: StoreMixingData copies first to second, LoadMixingData second to first. Exhaust
    // and None give an empty list, and loops over it do nothing.
    UnitRow& unit = part.Offer().unit;
    if (air == Air::Outdoor)
        return {{&part.m_tInv1, &unit.TEMPINVESTERNA},
                {&part.m_urInv1, &unit.UMINVESTERNA},
                {&part.m_tInv2, &unit.TEMPESTESTERNA},
                {&part.m_urInv2, &unit.UMESTESTERNA}};
    if (air == Air::Recirculated)
        return {{&part.m_tInv1, &unit.TEMPINVRICIR},
                {&part.m_urInv1, &unit.UMINVRICIR},
                {&part.m_tInv2, &unit.TEMPESTRICIR},
                {&part.m_urInv2, &unit.UMESTRICIR}};
    return {};
}

} // namespace

// With a third damper the role decides. Otherwise a return section in the unit, or a box on top,
// means None, and the damper that holds m_pCamera2 stands for recirculated air, one without it for
// outdoor air.
Air MixingSelection::StandsFor() const
{
    const COffer& offer = Offer();
    const CCamereMiscela& box = m_part.Box();
    // Positions count from 1 and PosRipresa from 0: the section just before the return section is on the return line.
    if (!offer.unit.CALCOLATRATTAMENTI || box.GetPosition() <= offer.unit.PosRipresa)
        return Air::None;
    if (box.m_pCamera3) {
        return m_part.m_ruolo == MixingRole::Box              ? Air::Exhaust
               : m_part.m_ruolo == MixingRole::FirstSubDamper ? Air::Recirculated
                                                              : Air::Outdoor;
    }
    if (offer.GetReturnSection() || box.IsOnTop())
        return Air::None;
    return m_part.m_pCamera2 ? Air::Recirculated : Air::Outdoor;
}

void MixingSelection::StoreMixingData()
{
    const Air air = StandsFor();
    if (air == Air::None)
        return;
    COffer& offer = Offer();
    for (const auto& [own, design] : Conditions(m_part, air))
        *design = *own;

    if (m_part.Box().m_pCamera2) {
        // The recirculated flow is what the typed flow leaves. Of 10000 m³/h for the whole unit,
        // 3000 typed as outdoor air leave 7000. Exhaust is taken from the return side instead:
        // 9000 returned less 2000 exhausted also gives 7000.
        const int line = offer.GetPortata(air == Air::Exhaust ? kReturnSide : kWholeUnit);
        SetRecirculatedFlow(air == Air::Recirculated ? m_part.m_portata : line - m_part.m_portata);
    } else if (!offer.FindSection(SectionType::TwoWayMixingBox)) {
        SetRecirculatedFlow(0);
    }
    // Runs after the conditions and flows are written and before the mix is handed on, so that
    // both steps see the new values.
    UpdateTreatmentInlet(offer);
    HandOnTheMix();
    // Another box of the unit may stand for the same air.
    for (CBaseSect* section : offer.Sections()) {
        if (auto* box = dynamic_cast<CCamereMiscela*>(section)) {
            Of(*box).CheckTemperatureLimits();
            Of(*box).LoadMixingData();
        }
    }
    m_part.RequestUnitRefresh();
}

// Keeps outdoor and recirculated flow adding up to the whole unit's flow, with the same split in
// winter and summer. If 9000 of 10000 m³/h are asked for and the box allows 8000, 8000 are
// recirculated and 2000 come from outdoors. The inner std::max matters because std::clamp is
// undefined when its upper bound lies below its lower one.
void MixingSelection::SetRecirculatedFlow(double flow)
{
    UnitRow& unit = Offer().unit;
    flow = std::clamp(flow, 0.0, std::max(m_part.Box().MostRecirculation(), 0.0));
    unit.PORTESTRICIR = unit.PORTINVRICIR = flow;
    unit.PORTESTESTERNA = unit.PORTINVESTERNA = Offer().GetPortata(kWholeUnit) - flow;
}

void MixingSelection::LoadMixingData()
{
    CCamereMiscela& box = m_part.Box();
    box.UpdateAirFlows();
    for (CCamereMiscela* damper : box.Dampers())
        for (const auto& [own, design] : Conditions(*damper, Of(*damper).StandsFor()))
            *own = *design;
    NotifyAllParts();
}

/// The unit's air flows or design conditions may have changed.
void MixingSelection::RefreshMixingData()
{
    // Skipped while the unit loads, so that the flows being loaded are not replaced by the design
    // recirculation.
    if (m_part.m_pCamera2 && StandsFor() != Air::None && !Offer().modes.m_bLoading) {
        SetRecirculatedFlow(m_part.DesignRecirculation());
        UpdateTreatmentInlet(Offer());
    }
    CheckTemperatureLimits();
    LoadMixingData();
}

void MixingSelection::TakeDesignFlows()
{
    if (&m_part.Box() != &m_part || !m_part.m_pCamera2 || StandsFor() == Air::None)
        return;
    COffer& offer = Offer();
    const UnitRow& unit = offer.unit;
    const double supply = offer.GetPortata(kWholeUnit);
    // A recirculated flow already in the unit is kept; the brand's share is only a fallback. With
    // a supply of 10000 m³/h, no outdoor flow and a share of 30, outdoor air is 3000 and 7000 are
    // recirculated. An outdoor flow equal to the supply or above it counts as not given.
    if (unit.PORTESTRICIR <= 0) {
        const bool outdoorGiven = unit.PORTESTESTERNA > 0 && unit.PORTESTESTERNA < supply;
        const double share = GetConfigValue("FRESHAIRSHARE");
        const double outdoor = outdoorGiven ? unit.PORTESTESTERNA : share > 0 ? supply * share / 100 : supply;
        SetRecirculatedFlow(std::round(supply - outdoor));
    }
    UpdateTreatmentInlet(offer);
    LoadMixingData();
    HandOnTheMix();
}

void MixingSelection::HandOnTheMix()
{
    HandOnOutletAir(m_part.Box());
}

void MixingSelection::CheckTemperatureLimits()
{
    const UnitRow& unit = Offer().unit;
    CCamereMiscela& box = m_part.Box();
    // The braced list makes std::minmax return copies, not references to a temporary list.
    const auto [coldest, warmest] =
        std::minmax({unit.TEMPINVESTERNA, unit.TEMPESTESTERNA, unit.TEMPINVRICIR, unit.TEMPESTRICIR});
    const bool outside = StandsFor() != Air::None && (coldest < box.TypeInfo().TMIN || warmest > box.TypeInfo().TMAX);
    // Written on each check, also when nothing is wrong, so that a message goes away once the
    // temperatures are back within the limits.
    for (CCamereMiscela* damper : box.Dampers()) {
        damper->SetError(outside);
        damper->SetMessageId(outside ? kTemperatureOutOfRange : TextId{});
    }
}
