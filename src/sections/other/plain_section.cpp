/*
 * Supplies what simple sections have in common: their light texts, sheet metal price, casing area
 * line and report choice. PriceSheetMetal has to run before WriteCasingArea, which prints the
 * first price and writes nothing while the list is empty.
 */
#include "sections/other/plain_section.h"

#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_report.h"
#include "model/sections/section_symbol.h"

namespace {

constexpr TextId kLight{12101};
constexpr TextId kLightWithSwitch{12102};
constexpr TextId kWeatherproofLight{12103};

} // namespace

PlainSection::PlainSection(COffer& offer, SectionType type, const QString& layout, int symbolWidth)
    : CBaseSectGrid(offer, type)
{
    Report().technical = layout;
    Symbol().widthPercent = symbolWidth;
}

QString PlainSection::LightText(const Lights& lights, bool orAnyOther) const
{
    const int value = GetValAccessorio(lights.accessory);
    if (value == lights.wired)
        return PrintText(kLight);
    if (value == lights.withSwitch)
        return PrintText(kLightWithSwitch);
    // With orAnyOther, a value that matches none of the known ones still prints as a weatherproof
    // light, unless it is the one for no light.
    const bool weatherproof = value == lights.weatherproof || (orAnyOther && value != lights.none);
    return weatherproof ? PrintText(kWeatherproofLight) : QStringLiteral(" ");
}

QString PlainSection::TextIf(int accessory, int value, TextId text) const
{
    return GetValAccessorio(accessory) == value ? PrintText(text) : QStringLiteral(" ");
}

void PlainSection::PriceSheetMetal()
{
    // Appends without clearing, so it must be the first price added for WriteCasingArea to find it
    // at the front.
    Prices().own.push_back(GetListPrice(Offer().unit.Viteria));
}

// In the interface language, as the offer grid's other rows: the grid is the sales engineer's, not the customer's.
void PlainSection::WriteCasingArea(OfferLines& lines, TextId caption)
{
    if (Offer().build.STAMPAMQCARPENTERIA && !Prices().own.empty())
        lines.Add(Format("%s mq %.2f", UiText(caption), GetPanelArea()), Prices().own.front().price);
}

bool PlainSection::SelectReportIfPresent()
{
    // Cleared first, so that a section without length keeps no pages from an earlier choice.
    Report().pages.clear();
    return GetLength() > 0 && CBaseSect::SelectReportTemplate();
}

bool PlainSection::IsFollowedInModule() const
{
    return Next() && !Next()->Is(SectionType::Junction);
}
