// The unit's length as the window shows it once a fan is added.

#include "model/offer/offer.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

using enum SectionType;

using FanLengthFlow = FlowTest;

// A fan added after calculated coils chooses its fan on their drops at once, and its section takes that fan's length:
// the info bar and the sketch's length figure show the unit as long as its sections and its two end panels.
TEST_F(FanLengthFlow, TheUnitIsAsLongAsItsSectionsAsSoonAsTheFanIsAdded)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    for (const SectionType type : {TwoWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil}) {
        const CBaseSect& section = AddSection(type);
        if (COffer::IsBatteria(&section))
            ui::Click(View(), "calculate");
    }
    CBaseSect& fan = AddSection(Fan);
    ui::Screenshot(Frame(), "fan_added");

    int sections = 0;
    for (CBaseSect* section : Offer().Sections())
        sections += section->GetLength();
    ASSERT_GT(fan.GetLength(), 0);
    EXPECT_EQ(Offer().layout.length, sections + 2 * Offer().GetProf());
    const QString shown = ui::TextOf(Frame(), "infoDimensions");
    EXPECT_TRUE(shown.startsWith(QString("%1x").arg(Offer().layout.length))) << shown.toStdString();
}

namespace {

/// The sections end to end between the two end panels, mm.
int LengthOfSections(const COffer& offer)
{
    int sections = 0;
    for (CBaseSect* section : offer.Sections())
        sections += section->GetLength();
    return sections + 2 * offer.GetProf();
}

/// The instance's number, which keeps the screenshots of each instance apart.
QString Instance()
{
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    return QString::fromStdString(name.substr(name.rfind('/') + 1));
}

} // namespace

// On the README's road every section is added before any coil is calculated: the fan chooses on the coils' catalogue
// drops, its form names them, and the unit is as long as its sections at once and once the coils are calculated.
class FanBeforeCoilsFlow : public FlowTest, public testing::WithParamInterface<std::vector<SectionType>> {};

TEST_P(FanBeforeCoilsFlow, TheUnitIsAsLongAsItsSectionsBeforeAndAfterTheCoilsAreCalculated)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    std::vector<CBaseSect*> coils;
    for (const SectionType type : GetParam())
        if (CBaseSect& section = AddSection(type); COffer::IsBatteria(&section))
            coils.push_back(&section);
    CBaseSect& fan = AddSection(Fan);
    ui::Screenshot(Frame(), "fan_added_before_coils_" + Instance());

    ASSERT_GT(fan.GetLength(), 0);
    EXPECT_EQ(Offer().layout.length, LengthOfSections(Offer()));
    EXPECT_TRUE(ui::TextOf(Frame(), "infoDimensions").startsWith(QString("%1x").arg(Offer().layout.length)));
    const QString message = ui::TextOf(View(), "message");
    for (const CBaseSect* coil : coils)
        EXPECT_TRUE(message.contains(coil->GetSectionName())) << message.toStdString();

    for (CBaseSect* coil : coils)
        ui::Click(OpenView(*coil), "calculate");
    ui::Click(OpenView(fan), "calculate");
    ui::Screenshot(Frame(), "coils_calculated_" + Instance());
    EXPECT_EQ(Offer().layout.length, LengthOfSections(Offer()));
    EXPECT_FALSE(ui::TextOf(View(), "message").contains(coils.front()->GetSectionName()));
}

// The README's first offer, and the supply unit's cooling and re-heating by refrigerant.
INSTANTIATE_TEST_SUITE_P(, FanBeforeCoilsFlow,
                         testing::Values(std::vector{TwoWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil},
                                         std::vector{TwoWayMixingBox, BagFilter, DirectExpansionCoil, CondenserCoil}));
