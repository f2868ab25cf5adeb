#include "core/config.h"
#include "core/profile.h"
#include "core/texts.h"
#include "makers/fans/comefri.h"
#include "model/sections/accessory_list.h"
#include "model/sections/price_lines.h"
#include "sections/fans/fan_unit.h"
#include "support/sample_test.h"

#include <algorithm>

namespace {

using FanApplyTest = SampleTest;

constexpr TextId kUnitTooNarrow{105785};
constexpr TextId kFanDoesNotFit{131060};
constexpr TextId kNoMotor{131070};
constexpr TextId kControllerWithoutKFactor{917004};
constexpr TextId kControllerWithAcMotor{917005};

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

// Where the section asks that its mounts be chosen, a fan whose group no mount carries is refused with the section's
// error; otherwise it is taken on whatever frame it stands.
TEST_F(FanApplyTest, AFanThatNoMountCarriesIsRefusedWhereTheSectionChoosesItsMounts)
{
    constexpr TextId kNoBaseFrame{131065};
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    const int row = FirstRow(unit, [](const FanRow&) { return true; });
    ASSERT_GE(row, 0);
    Edit(CDBMacchine(), "DELETE FROM AMMORTIZZATORI");

    for (const bool choosesMounts : {true, false}) {
        SCOPED_TRACE(choosesMounts);
        SetConfigValue("TIPOSELAMMORTIZZATORE", choosesMounts ? 1 : 0);
        if (choosesMounts)
            messages.Expect(" kg"); // the user is told the weight that no mount carries
        unit.Selection().ChooseRow(row);
        CVentMandata& fan = unit.Fan();
        EXPECT_EQ(fan.HasError(), choosesMounts);
        EXPECT_EQ(unit.Selection().ChosenRow() == row, !choosesMounts);
        EXPECT_EQ(fan.GetMessageId() == kNoBaseFrame, choosesMounts);
    }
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

namespace {

/// Whether Comefri's library finds the chosen fan within the tier when it is driven so: 1 through belts, 2 directly.
bool MeetsTierDriven(const CVentMandata& fan, int arrangement)
{
    const RISVENT& chosen = fan.m_RisVent;
    const bool onInverter = !fan.Has(acc::FanInverter, val::NoInverter) || fan.IsPlugFan();
    const ComefriErpReply reply =
        Comefri().CheckErp(chosen, {.motorEfficiency = fan.infoMotore.efficiency * 100,
                                    .inverterEfficiency = onInverter ? fan.infoMotore.inverterEfficiency * 100 : 0,
                                    .arrangement = arrangement,
                                    .speed = static_cast<double>(chosen.speed),
                                    .motorPower = fan.infoMotore.kw});
    return onInverter ? reply.compliantWithInverter : reply.compliant;
}

// The tier of a Comefri fan is judged on the drive of the fan chosen: a plug fan's motor drives it directly, a scroll
// fan's through belts that lose a tenth. On every road by which a fan is chosen (the calculation, a row chosen by
// hand, a reopened unit, another type asked for) the type asked for is the chosen fan's, so the form's type gives its
// drive. The rows taken are those where the drive decides.
TEST_F(FanApplyTest, AComefriFansTierIsJudgedOnTheDriveOfTheFanChosen)
{
    const auto deciding = [](FanUnit& unit) {
        std::vector<int> rows;
        for (int row = 0; row < std::ssize(unit.Selection().Rows()); ++row) {
            unit.Selection().ChooseRow(row);
            if (MeetsTierDriven(unit.Fan(), 1) != MeetsTierDriven(unit.Fan(), 2))
                rows.push_back(row);
        }
        return rows;
    };
    const auto expectDrive = [](const CVentMandata& fan) {
        const bool plug = fan.tipoVentola == FanKind::Plug;
        EXPECT_EQ(fan.WantsPlugFan(), plug);
        EXPECT_EQ(fan.m_RisVent.erpYear > 0, MeetsTierDriven(fan, plug ? 2 : 1)) << fan.m_RisVent.fanCode.toStdString();
    };
    for (const Range& range : {Range{"plug", FanMaker::Comefri, val::PlugFan}, kBackward}) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        unit.offer.unit.ECODESIGN = true;
        ASSERT_TRUE(unit.Select(range));
        const std::vector<int> rows = deciding(unit);
        ASSERT_FALSE(rows.empty()) << "no fan of the range whose drive decides its tier";
        for (const int row : rows) {
            unit.Selection().ChooseRow(row);
            expectDrive(unit.Fan());
            EXPECT_EQ(unit.Selection().Rows()[row].fan.erpYear, unit.Fan().m_RisVent.erpYear) << "the list says so";
        }
        const QString fanCode = unit.Fan().m_RisVent.fanCode;
        unit.SaveAndReopen();
        ASSERT_EQ(unit.Fan().m_RisVent.fanCode, fanCode);
        expectDrive(unit.Fan());
        unit.Selection().ChooseAccessory(acc::FanType, range.type == val::PlugFan ? val::BackwardFan : val::PlugFan);
        ASSERT_GE(unit.Selection().ChosenRow(), 0);
        expectDrive(unit.Fan());
    }
}

} // namespace

namespace {

// The air-flow controller belongs to an EC motor, and its pressure module is chosen by the pressure that the fan's
// inlet nozzle reads, from the nozzle's K factor. Ziehl-Abegg's EC fans come with one: the form offers the controller
// and the unit is priced with the module that the maker's nozzle pressure asks. EBM-Papst's range runs on EC motors
// below 630 mm and on AC motors from there up, and gives no K factor: a controller that the unit held is taken away
// with the reason on the note line, and the unit is priced without it.
TEST_F(FanApplyTest, TheAirFlowControllerGoesWithAnEcFanWhoseNozzleHasAKFactor)
{
    FanUnit ziehl;
    ASSERT_TRUE(ziehl.Select(kEcFan));
    CVentMandata& ecFan = ziehl.Fan();
    ASSERT_TRUE(ecFan.IsECFan());
    ASSERT_GT(ecFan.m_RisVent.kFactor, 0);
    EXPECT_TRUE(ecFan.Accessories().IsAccessorioEnabled(acc::EcFanControl));
    const Money without = ziehl.offer.GetPrice();
    ziehl.Selection().ChooseAccessory(acc::EcFanControl, val::AirFlowController);
    ASSERT_TRUE(ecFan.Has(acc::EcFanControl, val::AirFlowController));
    EXPECT_GT(ziehl.offer.GetPrice(), without);
    // The modules measure up to 200, 1000 and 6000 Pa.
    const double nozzle = ecFan.m_RisVent.nozzlePressure;
    ASSERT_GT(nozzle, 0);
    const QString module = nozzle <= 200 ? "CPG-200AV" : nozzle <= 1000 ? "CPG-1000AV" : "CPG-6000AV";
    const std::vector<priceInfo>& lines = ecFan.Prices().base;
    const auto line = std::ranges::find(lines, module, &priceInfo::code);
    ASSERT_NE(line, lines.end()) << module.toStdString();
    EXPECT_GT(line->Total(), Money());

    FanUnit ebm;
    ASSERT_TRUE(ebm.Select({"EBM-Papst", FanMaker::EbmPapst, val::PlugFan}));
    CVentMandata& fan = ebm.Fan();
    ASSERT_TRUE(fan.HasAccessorio(acc::EcFanControl));
    const int ec = FirstRow(ebm, [](const FanRow& row) { return row.fan.fanSize < 630; });
    const int ac = FirstRow(ebm, [](const FanRow& row) { return row.fan.fanSize >= 630; });
    ASSERT_GE(ec, 0);
    ASSERT_GE(ac, 0);
    struct Case {
        const char* what;
        int row;
        bool ecMotor;
        TextId reason;
    };
    for (const Case& test : {Case{"an EC fan without a K factor", ec, true, kControllerWithoutKFactor},
                             Case{"an AC fan", ac, false, kControllerWithAcMotor}}) {
        SCOPED_TRACE(test.what);
        // A unit that holds the controller, as one stored before with such a fan does.
        fan.Accessories().Store(acc::EcFanControl, val::AirFlowController);
        ebm.Selection().ChooseRow(test.row);
        ASSERT_EQ(fan.IsECFan(), test.ecMotor);
        EXPECT_FALSE(fan.Accessories().IsAccessorioEnabled(acc::EcFanControl));
        EXPECT_TRUE(fan.Has(acc::EcFanControl, val::NoAirFlowController));
        EXPECT_TRUE(ebm.Selection().MessageText().contains(UiText(test.reason)))
            << ebm.Selection().MessageText().toStdString();
        EXPECT_GT(ebm.offer.GetPrice(), Money()) << "priced, without the controller";
    }
    // Nothing to take away, nothing said; reopened, the unit still has no controller to offer.
    ebm.Selection().ChooseRow(ec);
    EXPECT_FALSE(ebm.Selection().MessageText().contains(UiText(kControllerWithoutKFactor)));
    ebm.SaveAndReopen();
    EXPECT_FALSE(ebm.Fan().Accessories().IsAccessorioEnabled(acc::EcFanControl));
}

} // namespace
