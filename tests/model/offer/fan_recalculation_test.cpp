#include "core/program_state.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_selection.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

namespace {

/// Pa, the drops of the sections that the fan's air crosses: its own line's, and those that both lines cross.
double PathDrops(const CVentMandata& fan)
{
    const COffer& offer = fan.Offer();
    const AirLine line = fan.duty.ripresa ? AirLine::Return : AirLine::Supply;
    double drops = 0;
    for (CBaseSect* section : offer.Sections(true)) {
        const bool ownLine = (offer.LineAt(section->GetPosition()) == AirLine::Return) == fan.duty.ripresa;
        if (offer.HasReturnLine() && !ownLine && !CountsOnBothLines(*section))
            continue;
        auto* coil = dynamic_cast<CBatteriaSect*>(section);
        drops += coil ? coil->PressureDropWithSeparator(line) : section->GetPressureDrop(line);
    }
    return drops;
}

/// The first accessory of the unit that offers a choice, and the value that it does not have.
struct AccessoryChange {
    CBaseSect* section = nullptr;
    int id = 0;
    int other = 0;
};

AccessoryChange FirstChoice(COffer& offer)
{
    for (CBaseSect* section : offer.Sections())
        for (const AccessoryRow& row : section->Accessories().Rows())
            if (!row.disabled && row.info.available && row.choices.size() >= 2)
                return {section, row.id, row.choices[0] == row.info.value ? row.choices[1] : row.choices[0]};
    return {};
}

} // namespace

using FanRecalculation = SampleTest;

// A change made while the fans wait for the recalculation moves a drop on a fan's path. The recalculation sets every
// section up for the unit's size before the fans choose, so each fan is left chosen and priced for the drops of its
// path as they are at the end, as a fresh choice would leave it.
TEST_F(FanRecalculation, TheRecalculationLeavesEachFanChosenForItsPathsDrops)
{
    ReferenceUnit unit;
    unit.editor.RecalcUnit();
    const AccessoryChange change = FirstChoice(unit.offer);
    ASSERT_NE(change.section, nullptr);
    std::vector<CVentMandata*> fans;
    std::vector<int> dropsBefore;
    for (CBaseSect* section : unit.offer.Sections(true))
        if (auto* fan = dynamic_cast<CVentMandata*>(section)) {
            fans.push_back(fan);
            dropsBefore.push_back(fan->GetPerditeInterne());
        }
    ASSERT_EQ(fans.size(), 2u);
    {
        const QScopedValueRollback paused(g_bRecalcEnabled, false);
        change.section->Selection().ChooseAccessory(change.id, change.other);
    }
    unit.editor.RecalcUnit();

    bool moved = false;
    for (size_t i = 0; i < fans.size(); ++i) {
        CVentMandata& fan = *fans[i];
        SCOPED_TRACE(fan.GetSectionName().toStdString());
        moved = moved || fan.GetPerditeInterne() != dropsBefore[i];
        EXPECT_NEAR(fan.GetPerditeInterne(), PathDrops(fan), 1);
        const int drops = fan.GetPerditeInterne();
        const double design = fan.duty.designPressure;
        const Money price = fan.GetPrezzoCatalogo();
        ASSERT_TRUE(fan.Selection().OnCalcola());
        EXPECT_EQ(fan.GetPerditeInterne(), drops);
        EXPECT_EQ(fan.duty.designPressure, design);
        EXPECT_EQ(fan.GetPrezzoCatalogo(), price);
    }
    EXPECT_TRUE(moved) << "the change moves no drop of a fan's path";
}
