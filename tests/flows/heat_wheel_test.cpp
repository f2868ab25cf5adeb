/*
 * Selects a heat wheel in its form between two fans, each calculated as it is added, and checks
 * that the unit then has a price. The wheel's own fields show what each click in the form has
 * chosen.
 */
#include "sections/recovery/rotary/rotary_section.h"
#include "support/ui/flow_test.h"

#include <QWidget>

namespace {

using HeatWheelFlow = FlowTest;

TEST_F(HeatWheelFlow, IsSelectedInItsFormAndPricedWithTheUnit)
{
    StartAsUser();
    NewUnit(10000);
    AddSection(SectionType::BagFilter);
    AddSection(SectionType::Fan);
    ui::Click(View(), "calculate");
    auto& wheel = dynamic_cast<CRecupRotativoSect&>(AddSection(SectionType::RotaryExchanger));
    ui::Enter(View(), "outdoorTemperature", "-10");
    ui::Click(View(), "calculate");
    EXPECT_GE(ui::TextOf(View(), "thermalEfficiency").toDouble(), 73);

    // Kept before another row is clicked, since that click overwrites the price.
    const double cheapest = wheel.m_prezzoRuota;
    ui::ClickRow(View(), "results", 2);
    EXPECT_GT(wheel.m_prezzoRuota, cheapest);
    ui::Choose(View(), "maker", static_cast<int>(WheelMaker::Hoval));
    EXPECT_TRUE(wheel.m_modello.startsWith("HP-"));
    ui::Screenshot(Frame(), "heat_wheel");

    AddSection(SectionType::Fan);
    ui::Click(View(), "calculate");
    EXPECT_GT(Offer().GetPrice(), Money());
}

} // namespace
