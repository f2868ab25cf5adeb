/*
 * Gives the filter tests short ways to add a filter, choose its accessories and name its cells.
 * AddFilter adds the section and passes the values on to Choose, which returns the same filter, so
 * calls can be chained.
 */
#pragma once

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_selection.h"
#include "sections/filters/filter_section.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

inline constexpr SectionType kFilterTypes[]{SectionType::CarbonFilter,   SectionType::CellFilter,
                                            SectionType::BagFilter,      SectionType::CellAndBagFilter,
                                            SectionType::AbsoluteFilter, SectionType::RotaryFilter};

/// Chooses accessory values as the user does.
inline CFiltri& Choose(CFiltri& filter, std::initializer_list<int> values)
{
    // The accessory is found from the value alone, so a value must be listed by this filter.
    // Values are chosen in the order given, and later ones meet the effects of earlier ones.
    for (const int value : values)
        filter.Selection().ChooseAccessory(filter.Accessories().FindValue(value)->accessory, value);
    return filter;
}

inline CFiltri& AddFilter(TestUnit& unit, SectionType type, std::initializer_list<int> values = {})
{
    // Casting to a reference throws if the type is not a filter.
    return Choose(dynamic_cast<CFiltri&>(unit.Add(type)), values);
}

/// "2 of 592 x 592 x 48, 3 of 592 x 287 x 48", with every group that has cells.
inline QString Bank(const CFiltri& filter)
{
    QStringList groups;
    for (const GruppoCelle& cells : filter.Gruppi) {
        if (cells.NCelle > 0)
            groups += QString::number(cells.NCelle) + " of " + cells.Dimensioni();
    }
    return groups.join(", ");
}
