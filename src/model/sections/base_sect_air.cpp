// The air in a section: its pressure drop and where it comes from.

#include "model/sections/base_sect.h"

#include "core/config.h"
#include "core/data_faults.h"
#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/air_state.h"
#include "model/sections/section_tables.h"

namespace {

constexpr int kShortestAirSection = 20; // mm

/// The section that the air comes from; null at the start of its line.
const CBaseSect* Upstream(const CBaseSect& section)
{
    if (const CBaseSect* neighbour = section.m_reversedFlow ? section.Next() : section.Prev())
        return neighbour;
    const COffer& offer = section.Offer();
    const int position = section.GetPosition();
    const bool fedByReturnSection =
        section.IsOnTop() && position > offer.layout.topBefore.first && position <= offer.unit.PosRipresa;
    return fedByReturnSection ? offer.GetReturnSection() : nullptr;
}

} // namespace

double CBaseSect::GetPressureDrop(AirLine)
{
    if (!m_initialised)
        return -1;
    // A type without a curve, such as a junction, offers no resistance.
    m_faceVelocity = m_offer.GetVelAria(m_position);
    return CurvePressureDrop(m_pressureDropId, m_faceVelocity).value_or(0);
}

double CBaseSect::GetTablePressureDrop(int curveId, double velocity)
{
    m_faceVelocity = velocity != 0 ? velocity : m_offer.GetVelAria(m_position);
    const std::optional<double> drop = CurvePressureDrop(curveId, m_faceVelocity);
    if (!drop) {
        if (curveId > 0)
            ReportDataFault(DataFault::Row, Format("[PERDITE DI CARICO VAR] %d", curveId));
        return 0;
    }

    const bool isFilter = m_type >= SectionType::CarbonFilter && m_type <= SectionType::RotaryFilter;
    const double filterMinimum = GetConfigValue("MINDPFILTRO");
    return isFilter && m_faceVelocity < kLowestCurveVelocity && filterMinimum > 0 ? filterMinimum : *drop;
}

bool CBaseSect::GetOutletConditions(AirState& air, int fromPosition) const
{
    if (const CBaseSect* before = Upstream(*this)) {
        // Two neighbours whose air runs opposite ways would ask each other for ever.
        const bool askedByUpstream = fromPosition >= 0 && before->GetPosition() == fromPosition;
        if (before->m_length > kShortestAirSection && !askedByUpstream)
            before->ForwardOutletConditions(air, m_position);
        return true;
    }
    if (air.line != GetAirLine())
        return true;

    const UnitRow& unit = m_offer.unit;
    air.airFlow = m_offer.GetPortata(air.line == AirLine::Return ? kReturnSide : kWholeUnit);
    air.winterTemperature = unit.TEMPINVESTERNA;
    air.summerTemperature = unit.TEMPESTESTERNA;
    air.winterHumidity = unit.UMINVESTERNA;
    air.summerHumidity = unit.UMESTESTERNA;
    return true;
}

bool CBaseSect::ForwardOutletConditions(AirState& air, int fromPosition) const
{
    return GetOutletConditions(air, fromPosition);
}
