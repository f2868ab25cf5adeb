/*
 * Fits a wound roll of medium into the common filter section: it fixes the grade, curve and texts,
 * since there is no class to choose. It also refuses a unit that is too low and answers the report
 * fields that need wording of their own.
 */
#include "sections/filters/roll_filter.h"

#include "model/offer/offer.h"
#include "model/sections/section_symbol.h"
#include "sections/filters/filter_fields.h"

using namespace filter_fields;

namespace {

constexpr TextId kRollFilter{100020};
constexpr TextId kUnitTooLow{30060};
constexpr int kCurve = 226;
constexpr int kLeastHeight = 630; // mm, for the two roll boxes and some medium between them

constexpr FilterAccessories kRoles{
    .gauge = {205, 555, 556, 557, 558, 0, 0, 620},
    .light = {143, 372, 374, 821},
    .microswitch = {144, 376},
    .porthole = {206, 560},
};

} // namespace

CFiltriRotativi::CFiltriRotativi(COffer& offer) : CFiltri(offer, SectionType::RotaryFilter, kRoles)
{
    Symbol().widthPercent = 50;
    TipoFiltro = filter_kind::Roll;
    Efficienza = filter_grade::G3;
    IdTesto1 = kRollFilter;
    m_nInspectionNeed = InspectionNeed::After;
}

bool CFiltriRotativi::IsInitialized()
{
    if (m_machineId == -1)
        return false;
    // The upper clearance counts towards the height. A total of exactly 630 is still too low, and
    // 631 passes.
    const bool tooLow = Offer().GetAlt(GetPosition()) + GetUpperClearance() <= kLeastHeight;
    if (tooLow)
        SetMessageId(kUnitTooLow);
    else if (GetMessageId() == kUnitTooLow)
        SetMessageId({});
    return !tooLow && CFiltri::IsInitialized();
}

int CFiltriRotativi::MainCurve() const
{
    return kCurve;
}

QString CFiltriRotativi::KindText() const
{
    return PrintText(TextId{168280});
}

std::optional<QString> CFiltriRotativi::ClassReportField(int field)
{
    // The rolls are counted in the group that other filters use for whole cells.
    const GruppoCelle& rolls = Gruppi[cell_group::Whole];
    switch (field) {
    case 1: return If(rolls.NCelle > 0, Fill(kRollFilter, {"G3", CountOf(rolls) + "  " + rolls.Dimensioni() + "  mm"}));
    case 21: return CountOf(rolls);
    case 30: return kBlank;
    case 111: return PrintText(TextId{131470});
    case 779: return LightText(*this);
    case 888:
    case 102000: return KindText() + " G3";
    default: return std::nullopt;
    }
}
