/*
 * Prepares the unit's air flows when the page of design conditions opens and checks its
 * temperatures when the page is left. Entering derives the winter and recirculated flows from the
 * outdoor flow; leaving passes the room air to the coils, warns of frost and compares four air
 * temperatures with the range that all sections share. Cancelling restores just the assembled
 * flag, which the first visit has saved.
 */
#include "model/wizard/design_conditions.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/text_tools.h"
#include "core/user.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/wizard/unit_accessories.h"

namespace {

constexpr TextId kFrostRisk{5897};
constexpr TextId kTemperatureOutOfRange{90153};

constexpr double kFrostRiskBelow = -5; // °C

} // namespace

void DesignConditions::OnSetActive()
{
    UnitRow& unit = m_offer.unit;
    const int supply = m_offer.GetPortata(kWholeUnit);
    // Runs on the first visit alone: later ones would save a flag already edited, and reset a
    // template's outdoor flow to the full supply.
    if (!std::exchange(m_visited, true)) {
        m_wasAssembled = unit.ASSEMBLEDUNIT;
        if (m_offer.modes.m_isTemplateUnit)
            unit.PORTESTESTERNA = supply;
    }
    unit.PORTINVESTERNA = unit.PORTESTESTERNA;
    // In a unit of one's own only a mixing box or a heat recovery shares the air: without one the recirculated flows
    // are left for the first to come, which takes the brand's share of outdoor air, so that a page looked at changes
    // nothing. A template's unit takes the return air that its model has.
    const bool mixes = m_offer.HasMiscelaORecupero();
    if (!mixes && !m_offer.modes.m_isTemplateUnit)
        return;
    // Supply 10000 with 3000 of outdoor air leaves 7000 to recirculate, in summer and winter
    // alike.
    unit.PORTESTRICIR = unit.PORTINVRICIR = mixes ? supply - unit.PORTESTESTERNA : m_offer.GetPortata(kReturnSide);
}

bool DesignConditions::OnKillActive()
{
    const UnitRow& unit = m_offer.unit;
    m_offer.air.CondizioniBatterie.summer.air = {unit.TEMPESTRICIR, unit.UMESTRICIR};
    m_offer.air.CondizioniBatterie.winter.air = {unit.TEMPINVRICIR, unit.UMINVRICIR};
    // Frost is a warning and does not affect the result; the temperature limits decide that.
    WarnFrost();
    return CheckTemperatureLimits();
}

void DesignConditions::OnCancel()
{
    // Without a visit nothing has been saved, and the initial false would overwrite the unit's
    // flag.
    if (m_visited)
        m_offer.unit.ASSEMBLEDUNIT = m_wasAssembled;
}

bool DesignConditions::HasOutdoorAir() const
{
    return m_offer.unit.SERIEMAC != catalogue::kDuctedSeries;
}

bool DesignConditions::CanEditRecirculatedAir() const
{
    return m_offer.HasMiscelaORecupero() || m_offer.modes.m_isTemplateUnit;
}

bool DesignConditions::IsAssembledOptionShown()
{
    return GetConfigInt("CHECKASSEMBLARE") == 1 && InternalUseLevel() != 0;
}

void DesignConditions::WarnFrost() const
{
    if (m_offer.unit.TEMPINVESTERNA < kFrostRiskBelow && !m_offer.m_accessori[unit_option::kAntifrostHeater].value)
        ShowWarning(UiText(kFrostRisk));
}

std::pair<double, double> DesignTemperatureRange(const COffer& offer)
{
    double lowest = -kNoTemperatureLimit;
    double highest = kNoTemperatureLimit;
    // Narrows the range to what the sections have in common: -20 to 50 and -10 to 60 give -10 to
    // 50. If they share nothing, `lowest` ends above `highest` and no temperature passes the
    // check.
    for (const CBaseSect* section : offer.Sections()) {
        const infoCfgSezione& limits = SectionTypeInfo(section->GetSectType());
        lowest = std::max(lowest, limits.TMIN);
        highest = std::min(highest, limits.TMAX);
    }
    return {lowest, highest};
}

bool DesignConditions::CheckTemperatureLimits() const
{
    const auto [lowest, highest] = DesignTemperatureRange(m_offer);
    const UnitRow& unit = m_offer.unit;
    // The coldest and the warmest speak for all four values. The limits themselves are accepted.
    const auto [coldest, warmest] =
        std::minmax({unit.TEMPESTESTERNA, unit.TEMPESTRICIR, unit.TEMPINVESTERNA, unit.TEMPINVRICIR});
    if (coldest >= lowest && warmest <= highest)
        return true;
    QString text = UiText(kTemperatureOutOfRange);
    ReplacePlaceholder("(V1)", text, Format("%.0f/+%.0f °C", lowest, highest));
    ShowWarning(text);
    return false;
}
