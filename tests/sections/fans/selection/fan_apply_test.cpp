#include "core/config.h"
#include "core/profile.h"
#include "core/texts.h"
#include "sections/fans/fan_unit.h"
#include "support/sample_test.h"

#include <algorithm>

namespace {

using FanApplyTest = SampleTest;

constexpr TextId kUnitTooNarrow{105785};
constexpr TextId kFanDoesNotFit{131060};
constexpr TextId kNoMotor{131070};

QString ErpNote(int tier)
{
    return UiText(TextId{131017}).replace("(V1)", QString::number(tier));
}

int FirstRow(const FanUnit& unit, const std::function<bool(const FanRow&)>& match)
{
    const std::vector<FanRow>& rows = unit.Selection().Rows();
    const auto found = std::ranges::find_if(rows, match);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Ecodesign asks at least 6.2 ln(P) + 35 % of a fan below 30 kW: the probe rows' fans of 2015 reach 52 to 60 % against
// 41 to 42 %, those without a tier 24 to 33 % against 45 to 47 %.
TEST_F(FanApplyTest, TheNoteLineSaysWhetherTheChosenFanMeetsTheEcodesignTier)
{
    FanUnit unit;
    unit.offer.unit.ECODESIGN = true;
    ASSERT_TRUE(unit.Select(kBackward));
    FanSelection& selection = unit.Selection();
    const int meets = FirstRow(unit, [](const FanRow& row) { return row.fan.erpYear >= kCurrentErpTier; });
    const int below = FirstRow(unit, [](const FanRow& row) { return row.fan.erpYear == 0; });
    ASSERT_GE(meets, 0);
    ASSERT_GE(below, 0);

    selection.ChooseRow(below);
    EXPECT_EQ(selection.MessageText(), ErpNote(2015));
    EXPECT_TRUE(unit.Fan().IsInitialized()) << "a note, not a refusal";
    selection.ChooseRow(meets);
    EXPECT_EQ(selection.MessageText(), "");
    EXPECT_EQ(unit.Fan().GetMessageId(), TextId{});

    unit.offer.unit.ECODESIGN = false;
    selection.ChooseRow(below);
    EXPECT_EQ(selection.MessageText(), "") << "no note on a unit outside Ecodesign";
}

TEST_F(FanApplyTest, AFanWithoutAMotorIsTheSectionsErrorAndLeavesTheNoteLineEmpty)
{
    FanUnit unit;
    unit.offer.unit.ECODESIGN = true;
    ASSERT_TRUE(unit.Select(kBackward));
    const int meets = FirstRow(unit, [](const FanRow& row) { return row.fan.erpYear >= kCurrentErpTier; });
    ASSERT_GE(meets, 0);
    Edit(CDBMacchine(), "DELETE FROM MOTORI");

    unit.Selection().ChooseRow(meets);
    CVentMandata& fan = unit.Fan();
    EXPECT_FALSE(fan.HasMotor());
    EXPECT_EQ(fan.GetMessageId(), kNoMotor);
    EXPECT_EQ(fan.GetMessage(), "") << "the note line is the form's, the missing motor the section's";
    EXPECT_EQ(unit.Selection().MessageText(), UiText(kNoMotor));
}

// A unit of fixed size and a fan that it is too narrow for: who may still take the fan, and what each one is told.
TEST_F(FanApplyTest, AFanTooWideForItsUnitIsRefusedOrShownWithTheWidthItLacks)
{
    struct Case {
        int internalUse;
        int lock;
        bool taken;
        bool widthShown;
    };
    const Case cases[] = {
        {5, 0, false, false}, // a customer's engineer: refused, with the section's error
        {11, 0, true, true},  // the maker's own staff: warned
        {11, 1, false, true}, // the settings lock the fan for everyone, with the width shown
        {5, 1, false, true},
    };
    FanUnit unit(4);
    unit.offer.unit.MISUREFISSATE = true;
    unit.offer.unit.ECODESIGN = true;
    ASSERT_TRUE(unit.Select({"aerofoil", FanMaker::Comefri, val::AirfoilFan}));
    const int wide = FirstRow(unit, [](const FanRow& row) { return row.missingWidth > 0; });
    ASSERT_GE(wide, 0);
    const FanRow row = unit.Selection().Rows()[wide];
    const QString widthNote = UiText(kUnitTooNarrow).replace("(V1)", QString::number(row.missingWidth));

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.internalUse << " " << c.lock);
        WriteProfileInt("Options", GetConfigString("USOINTERNO"), c.internalUse);
        SetConfigValue("BLOCCAVENTILATORE", c.lock);
        unit.Selection().ChooseRow(wide);
        CVentMandata& fan = unit.Fan();
        const QString shown = unit.Selection().MessageText();
        EXPECT_EQ(!fan.HasError() && unit.Selection().ChosenRow() == wide, c.taken);
        // The lock's note stays whatever the fan's Ecodesign tier; a note that it misses one comes after it.
        EXPECT_EQ(shown.startsWith(widthNote), c.widthShown) << shown;
        EXPECT_EQ(fan.GetMessageId() == kFanDoesNotFit, !c.widthShown);
        EXPECT_EQ(shown.contains(UiText(kFanDoesNotFit)), !c.widthShown) << shown;
        if (row.fan.erpYear >= kCurrentErpTier && c.widthShown) {
            EXPECT_EQ(shown, widthNote);
        }
    }
    WriteProfileInt("Options", GetConfigString("USOINTERNO"), 5);
    SetConfigValue("BLOCCAVENTILATORE", 0);
    unit.Selection().ChooseRow(FirstRow(unit, [](const FanRow& row) { return row.missingWidth <= 0; }));
    EXPECT_NE(unit.Fan().GetMessageId(), kFanDoesNotFit) << "a fan that fits clears the refusal";
}

} // namespace
