/*
 * Drives the fan selection through whole units: a test asks for a range, lets the calculation fill
 * Rows(), chooses a row or an accessory and reads the result from the unit's CVentMandata. Select
 * sets the request and calculates in one step, while some tests write request fields or settings
 * directly and call OnCalcola themselves. Changes to catalogue tables and settings take effect at
 * the next calculation, so the order of edit, calculation and check matters. References to the fan
 * stay on the live section, so values to compare are copied before the next step.
 */
#include "core/config.h"
#include "core/profile.h"
#include "model/sections/accessory_list.h"
#include "model/sections/price_lines.h"
#include "sections/fans/fan_unit.h"
#include "sections/fans/selection/motor_choice.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <algorithm>

namespace {

using FanSelectionTest = SampleTest;

// The parameter is the unit size, passed to FanUnit; it runs from 1 to 16, as testing::Range
// leaves out its upper end.
class FanAtEverySize : public SampleTest, public testing::WithParamInterface<int> {};

} // namespace

TEST_P(FanAtEverySize, ANewFanIsFoundAtOnceAndSeveralAreOfferedAtEveryPressure)
{
    FanUnit unit(GetParam());
    CVentMandata& fan = unit.Fan();
    ASSERT_TRUE(unit.Selection().OnCalcola()) << fan.GetMessage().toStdString();
    EXPECT_EQ(fan.GetLowerClearance(), 0);
    EXPECT_GT(unit.offer.GetPrice(), Money());

    // The unit's own losses are taken off the requested pressure so that the fan itself faces the
    // round figure. With 120 Pa of internal losses, a target of 300 Pa is requested as 180 Pa.
    const int internal = fan.duty.perditeInterne;
    for (const int pressure : {300, 800, 1400}) {
        int offered = 0;
        for (const Range& range : kRanges) {
            SCOPED_TRACE(testing::Message() << range.name << " at " << pressure << " Pa");
            if (range.maker == FanMaker::Ferrari)
                continue;
            // The result is not asserted: a single range may offer nothing at one pressure, and
            // only the total over the ranges has to reach three.
            unit.Select(range, pressure - internal);
            for (int row = 0; row < std::ssize(unit.Selection().Rows()); ++row, ++offered) {
                unit.Selection().ChooseRow(row);
                ExpectARealFan(fan);
            }
        }
        EXPECT_GE(offered, 3) << pressure << " Pa";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FanAtEverySize, testing::Range(1, 17));

TEST_F(FanSelectionTest, AReopenedUnitHasTheSameFanMotorAndPrice)
{
    for (const Range& range : kRanges) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        ASSERT_TRUE(unit.Select(range));
        // Takes the second row where there is one, so that a reopened unit falling back on the
        // first row would be noticed.
        unit.Selection().ChooseRow(unit.Selection().Rows().size() > 1 ? 1 : 0);
        unit.Selection().ChooseAccessory(acc::FanMainSwitch, val::NoMainSwitch + 1);
        if (range.maker == FanMaker::ZiehlAbegg && range.series == fan_series::ZiehlEr)
            unit.Selection().ChooseAccessory(acc::FanMotorKind, val::AtexMotor);
        if (range.type == val::BackwardFan)
            unit.ChoosePoles(unit.Fan().request.motore == motor_type::TwoPoles ? motor_type::FourPoles
                                                                               : motor_type::TwoPoles);
        unit.editor.RicomponiModuli();
        const QString fanCode = unit.Fan().m_RisVent.fanCode;
        const int motorId = unit.Fan().infoMotore.motorId;
        const Money price = unit.offer.GetPrice();
        ASSERT_GT(price, Money());

        unit.SaveAndReopen();
        EXPECT_EQ(unit.Fan().m_RisVent.fanCode, fanCode);
        EXPECT_EQ(unit.Fan().infoMotore.motorId, motorId);
        EXPECT_EQ(unit.offer.GetPrice(), price);
        // Reopening restores the choice without counting as an edit, so the document must not
        // appear changed afterwards.
        EXPECT_FALSE(unit.document.IsModified());
    }
}

TEST_F(FanSelectionTest, TheFanFollowsTheUnit)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    ASSERT_TRUE(unit.Select(kBackward));
    const double pressure = fan.m_RisVent.staticPressure;

    unit.editor.OnAddSection(SectionType::BagFilter, {.index = 1});
    ASSERT_TRUE(fan.IsInitialized());
    // The fan is recalculated when a section joins the line, and its static pressure must grow by
    // that section's drop, within 3 Pa: from 600 Pa, a filter of 150 Pa has to bring it to between
    // 747 and 753.
    EXPECT_NEAR(fan.m_RisVent.staticPressure, pressure + unit.At(1).GetPressureDrop(), 3);

    unit.SetSize(11);
    EXPECT_EQ(fan.duty.portata, unit.offer.unit.Portata);
    ExpectARealFan(fan);

    // With automatic recalculation off, a change to the unit still discards the old choice and its
    // rows, but nothing new is chosen in their place.
    SetConfigValue("AUTORECALFAN", 0);
    unit.editor.DeleteSection(0);
    EXPECT_FALSE(fan.IsInitialized());
    EXPECT_TRUE(unit.Selection().Rows().empty());
}

TEST_F(FanSelectionTest, AFanToCalculateAgainKeepsItsLengthUntilAnotherIsChosen)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    ASSERT_TRUE(unit.Select(kBackward));
    const int length = fan.GetLength();
    ASSERT_GT(length, 0);

    // A section not yet calculated leaves the unit's pressure drop unknown, and the fan without its choice.
    unit.editor.OnAddSection(SectionType::Multizone, {.index = 1});
    EXPECT_FALSE(unit.Selection().OnCalcola());
    ASSERT_FALSE(fan.IsInitialized());
    ASSERT_EQ(fan.request.selPos, FanRequest::kNoRow);
    EXPECT_EQ(fan.GetLength(), length);

    unit.SetSize(11);
    ASSERT_FALSE(fan.IsInitialized());
    EXPECT_EQ(fan.GetLength(), 0) << "the fan chosen for the old size is gone";
}

TEST_F(FanSelectionTest, OtherPolesBringAnotherMotorDriveAndPrice)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    ASSERT_TRUE(unit.Select(kBackward));
    unit.ChoosePoles(motor_type::FourPoles);
    const BeltDrive drive = fan.datiTrasmissione;
    const Money price = fan.GetPrice();

    unit.ChoosePoles(motor_type::TwoPoles);
    EXPECT_EQ(fan.infoMotore.poles, "2");
    // A two-pole motor turns about twice as fast as a four-pole one, so the belt must reduce about
    // twice as much; 1.8 leaves room for the steps between pulley sizes. A drive of 200 on 100 mm
    // has ratio 2, and the new one must exceed 3.6.
    EXPECT_GT(double(fan.datiTrasmissione.fan.diameter) / fan.datiTrasmissione.motor.diameter,
              1.8 * drive.fan.diameter / drive.motor.diameter);
    EXPECT_NE(fan.GetPrice(), price);

    // With the permitted motor speed cut to 10, no motor fits, so the choice of six poles has to
    // end in one message and no fan.
    Edit(CDBMacchine(), "UPDATE POLIMOTORE SET RPMMAXMOT = 10");
    unit.ChoosePoles(motor_type::SixPoles);
    EXPECT_EQ(messages.Take().size(), 1);
    EXPECT_FALSE(fan.IsInitialized());
}

TEST_F(FanSelectionTest, AnArticleWithoutAPriceIsNotOffered)
{
    for (const Range& range : {kEcFan, kBackward}) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        ASSERT_TRUE(unit.Select(range));
        const auto articles = [&] {
            QStringList codes;
            for (const FanRow& row : unit.Selection().Rows())
                codes += row.fan.fanCode;
            return codes;
        };
        // Two codes are needed: the price table is keyed by the article, while the rows carry the
        // fan's own code.
        const QString article = unit.Fan().GetCodiceVentilatore();
        const QString chosen = unit.Fan().m_RisVent.fanCode;
        QStringList others = articles();
        ASSERT_TRUE(others.removeOne(chosen));
        Edit(CDBPrezzi(), "DELETE FROM PREZZI WHERE CODINTERNO = '" + article + "'");
        unit.Selection().OnCalcola();
        EXPECT_FALSE(articles().contains(chosen));
        EXPECT_THAT(articles(), testing::IsSupersetOf(others))
            << "the same size with a larger motor may take its place";
        EXPECT_TRUE(unit.Fan().IsInitialized());
        EXPECT_GT(unit.Fan().GetPrezzoCatalogo(), Money());
    }
}

TEST_F(FanSelectionTest, TheSettingsBoundTheOutletOfEveryFanOffered)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    // A copy, because each OnCalcola below refills the selection's own list.
    const std::vector<FanRow> offered = unit.Selection().Rows();
    ASSERT_GE(offered.size(), 3U);
    const auto [slowest, fastest] = std::ranges::minmax(offered, {}, &FanRow::velocity);
    // The limits are set just beside the extreme rows. With outlets at 8, 10 and 12 m/s, a minimum
    // of 13 leaves none and one of 8.05 drops only the slowest; a dynamic pressure limit 0.5 below
    // that of the fastest drops only the fastest. This needs the neighbouring rows to lie further
    // apart than these margins.
    const struct {
        const char* setting;
        double value;
        size_t rows;
    } kCases[] = {{"MINVELFAN", -1, offered.size()}, // absent: no lower limit
                  {"MINVELFAN", fastest.velocity + 1, 0},
                  {"MINVELFAN", slowest.velocity + 0.05, offered.size() - 1},
                  {"MAXDYNPRESSURE", -1, 0}, // absent: no fan is allowed any
                  {"MAXDYNPRESSURE", fastest.fan.dynamicPressure - 0.5, offered.size() - 1}};
    for (const auto& [setting, value, rows] : kCases) {
        const double kept = GetConfigValue(setting);
        SetConfigValue(setting, value);
        unit.Selection().OnCalcola();
        EXPECT_EQ(unit.Selection().Rows().size(), rows) << setting << " " << value;
        EXPECT_EQ(unit.Fan().IsInitialized(), rows > 0);
        SetConfigValue(setting, kept);
    }
    messages.Take();
}

// ZM131 allows impellers of 280 to 560 mm for a single housed fan, 160 to 280 for a double one, 400 to 800 for a single
// plug fan and 200 to 400 for a double one; an EBM-Papst fan up to 800.
TEST_F(FanSelectionTest, TheCatalogueGivesEachKindOfFanItsImpellers)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    const struct {
        int type;
        bool doppio;
        FanMaker maker;
        int smallest, largest;
    } kCases[] = {{val::BackwardFan, false, FanMaker::Comefri, 280, 560},
                  {val::ForwardFan, true, FanMaker::Comefri, 160, 280},
                  {val::PlugFan, false, FanMaker::ZiehlAbegg, 400, 800},
                  {val::PlugFan, true, FanMaker::Comefri, 200, 400},
                  {val::BackwardFan, false, FanMaker::EbmPapst, 280, 800}};
    for (const auto& [type, doppio, maker, smallest, largest] : kCases) {
        fan.SetValAccessorio(acc::FanType, type);
        fan.request.doppio = doppio;
        fan.request.marca = maker;
        const ImpellerRange allowed = fan.AllowedImpellers();
        EXPECT_EQ(std::pair(allowed.smallest, allowed.largest), std::pair(smallest, largest))
            << type << (doppio ? " double" : " single");
    }
}

TEST_F(FanSelectionTest, WhereTheBrandAsksOnlyTheImpellersOfTheCatalogueAreOffered)
{
    FanUnit unit;
    const auto sizes = [&] {
        std::vector<int> found;
        for (const FanRow& row : unit.Selection().Rows())
            found.push_back(row.fan.fanSize);
        return found;
    };
    for (const Range& range : kRanges) {
        if (range.wall > 1)
            continue; // a fan wall is judged by its layout
        SCOPED_TRACE(range.name);
        ASSERT_TRUE(unit.Select(range, 200));
        const std::vector<int> all = sizes();
        // A reference, so the edits below change the fan itself; catalogue keeps a copy to restore
        // before the next range.
        FanLimits& limits = unit.Fan().limits;
        if (range.type == val::BackwardFan) {
            // Makes sure that the check on the largest impeller has something to remove for this
            // range; otherwise it would pass without effect.
            ASSERT_GT(std::ranges::max(all), unit.Fan().AllowedImpellers().largest) << "a larger fan is offered";
        }
        // None is smaller than the catalogue's smallest: raise it to the middle one offered.
        const FanLimits catalogue = limits;
        // All four kinds are raised, whichever applies to the range. With sizes 315, 355, 400, 450
        // and 500 offered, index 5 / 2 gives 400, so the lower check must drop 315 and 355.
        for (ImpellerRange* kind : {&limits.single, &limits.twin, &limits.singlePlug, &limits.twinPlug})
            kind->smallest = std::max(kind->smallest, all[all.size() / 2]);
        const ImpellerRange allowed = unit.Fan().AllowedImpellers();

        const struct {
            const char* setting;
            bool (*keeps)(int size, ImpellerRange allowed);
        } kChecks[] = {{"CHECKDIAMVENTMAX", [](int size, ImpellerRange allowed) { return size <= allowed.largest; }},
                       {"CHECKDIAMVENTMIN", [](int size, ImpellerRange allowed) { return size >= allowed.smallest; }}};
        for (const auto& [setting, keeps] : kChecks) {
            SetConfigValue(setting, 1);
            unit.Selection().OnCalcola();
            std::vector<int> expected;
            std::ranges::copy_if(all, std::back_inserter(expected), [&](int size) { return keeps(size, allowed); });
            EXPECT_EQ(sizes(), expected) << setting;
            EXPECT_EQ(unit.Fan().IsInitialized(), !expected.empty()) << setting;
            SetConfigValue(setting, 0);
        }
        // Both checks are off again while the raised limits still stand, so the full list shows
        // that the limits alone exclude nothing.
        unit.Selection().OnCalcola();
        EXPECT_EQ(sizes(), all) << "the casing grows to the fan";
        limits = catalogue;
    }
    messages.Take();
}

TEST_F(FanSelectionTest, EachLineOfAUnitHasItsOwnDuty)
{
    TestUnit unit(8);
    unit.SetSize(8, 9000, 7000);
    // Sections added with true form the return line, which gets the flow of 7000; that is why the
    // first fan's duty is checked against it.
    unit.Add(SectionType::CellFilter, true);
    unit.Add(SectionType::Fan, true);
    unit.Add(SectionType::BagFilter);
    unit.Add(SectionType::Fan);
    // Looks both fans up again on each call, because a reference taken before SaveAndReopen need
    // not survive it.
    const auto duties = [&] {
        std::vector<std::tuple<bool, double, double, QString>> found;
        for (const int n : {0, 1}) {
            const CVentMandata& fan = unit.Find<CVentMandata>(n);
            found.emplace_back(fan.duty.ripresa, fan.duty.portata, fan.duty.designPressure, fan.m_RisVent.fanCode);
        }
        return found;
    };
    for (const int n : {0, 1}) {
        // Asks 200 Pa of the first fan and 500 Pa of the second, so the two lines cannot be
        // mistaken for each other in the unit's figures.
        unit.Find<CVentMandata>(n).request.staUtile = 200 + 300 * n;
        ASSERT_TRUE(unit.Find<CVentMandata>(n).Selection().OnCalcola());
    }
    EXPECT_EQ(unit.Find<CVentMandata>(0).duty.portata, 7000);
    EXPECT_NEAR(unit.Find<CVentMandata>(0).duty.perditeInterne, unit.At(0).GetPressureDrop(), 1);
    EXPECT_EQ(unit.offer.unit.PRESSRIPRESA, 200);
    EXPECT_EQ(unit.offer.unit.PRESSMANDATA, 500);

    const auto before = duties();
    unit.SaveAndReopen();
    EXPECT_EQ(duties(), before);
    EXPECT_TRUE(unit.offer.HasPrice());
}

TEST_F(FanSelectionTest, OnlyTheCatalogueOverridesTheNumberOfFans)
{
    FanUnit unit;
    FanRequest& request = unit.Fan().request;
    ASSERT_TRUE(unit.Select(kBackward));
    EXPECT_FALSE(request.doppio);
    EXPECT_EQ(request.perc, 100);

    // The row asks for two fans of this type in this very unit. The next calculation therefore
    // turns the single request into a double one, with each fan at 100 / 2 = 50 percent.
    CDBMacchine().ExecuteSQL(
        "INSERT INTO [SEZIONI CATALOGO] (IDMAcchinaCat, Serie, CodVent, CostruttoreVent, SerieVent, "
        "NUMVENT) VALUES (?, ?, 'THLZ', 1, 0, 2)",
        {unit.offer.unit.IDMacchina, unit.offer.unit.SERIEMAC});
    unit.Selection().OnCalcola();
    EXPECT_TRUE(request.doppio);
    EXPECT_EQ(request.perc, 50);
}

TEST_F(FanSelectionTest, AFanWithoutATabulatedWeightWeighsWhatItsMakerSays)
{
    Edit(CDBMacchine(), "UPDATE [DIMENSIONI VENTILATORI] SET PESOVENT = 0");
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    EXPECT_GT(unit.Fan().m_RisVent.weight, 0);
    EXPECT_EQ(unit.Fan().dimensions.pesoVent, unit.Fan().m_RisVent.weight);
}

TEST_F(FanSelectionTest, AUnitOfFixedSizeRefusesAFanThatIsTooWide)
{
    WriteProfileInt("Options", GetConfigString("USOINTERNO"), 5);
    FanUnit unit(4);
    // Set before the selection. A fan that is too wide is still listed, with the width it lacks,
    // and is refused only when it is chosen.
    unit.offer.unit.MISUREFISSATE = true;
    ASSERT_TRUE(unit.Select({"aerofoil", FanMaker::Comefri, val::AirfoilFan}));
    const std::vector<FanRow>& rows = unit.Selection().Rows();
    // The iterator points into the selection's own rows, so no calculation may come between here
    // and its last use.
    const auto wide = std::ranges::find_if(rows, [](const FanRow& row) { return row.missingWidth > 0; });
    ASSERT_NE(wide, rows.end());

    unit.Selection().ChooseRow(int(wide - rows.begin()));
    EXPECT_FALSE(unit.Fan().IsInitialized());
    unit.offer.unit.USOINTERNO = true;
    unit.Selection().ChooseRow(int(wide - rows.begin()));
    EXPECT_TRUE(unit.Fan().IsInitialized());
    EXPECT_TRUE(unit.Selection().MessageText().contains(QString::number(wide->missingWidth)));
}

TEST_F(FanSelectionTest, TheAccessoriesFollowMakerAndMotor)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    FanSelection& selection = unit.Selection();
    ASSERT_TRUE(unit.Select(kBackward));
    selection.ChooseAccessory(acc::FanInverter, val::InverterIp21);
    EXPECT_GE(fan.electrics.potenzaInverter, fan.infoMotore.kw);
    EXPECT_FALSE(fan.Accessories().IsAccessorioEnabled(acc::ZiehlMotorVariant));
    const Money standard = fan.GetPrice();
    selection.ChooseAccessory(acc::FanMotorKind, val::PtcMotor);
    EXPECT_THAT(fan.GetCodiceMotore().toStdString(), testing::EndsWith("PTC"));
    EXPECT_TRUE(fan.IsInitialized());
    EXPECT_GT(fan.GetPrice(), standard);
    selection.ChooseAccessory(acc::FanMotorKind, val::AtexMotor);
    EXPECT_EQ(fan.infoMotore.makerId, 2);
    EXPECT_FALSE(fan.Accessories().IsAccessorioEnabled(acc::FanMotorClass));

    unit.ChoosePoles(5); // 4/6 poles: not as an ATEX motor, nor on an inverter
    EXPECT_TRUE(fan.Has(acc::FanMotorKind, val::StandardMotor));
    EXPECT_TRUE(fan.Has(acc::FanInverter, val::NoInverter));
    EXPECT_EQ(fan.infoMotore.poles, "4/6");

    ASSERT_TRUE(unit.Select({"ER", FanMaker::ZiehlAbegg, val::PlugFan}));
    EXPECT_TRUE(fan.Accessories().IsAccessorioEnabled(acc::ZiehlMotorVariant));
    ASSERT_TRUE(unit.Select(kEcWall));
    EXPECT_FALSE(fan.Accessories().IsAccessorioEnabled(acc::ZiehlMotorVariant));
    // The type asked for does not stay: the fan remains a plug fan, but the change leaves the
    // wall's series, and with it the number of fans.
    selection.ChooseAccessory(acc::FanType, val::ForwardFan);
    EXPECT_TRUE(fan.WantsPlugFan());
    EXPECT_EQ(fan.nVentTot, 1) << "the series is back to one that makes no wall";
}

// The marking is the chosen fan's: until the next calculation the kind asked for may be another.
TEST_F(FanSelectionTest, TheFormNamesTheAtexClassOfAPlugFanOfTheTwoMakersThatCertifyIt)
{
    struct Case {
        FanMaker maker;
        FanKind chosen;
        int asked;
        int motor;
        const char* label;
    };
    // The third and fourth rows set the chosen kind against the one asked for: a chosen plug fan
    // keeps its marking under a backward request, and a chosen backward fan gets none under a plug
    // request. The last two vary the maker and the motor.
    const Case cases[] = {
        {FanMaker::Gebhardt, FanKind::Plug, val::PlugFan, val::AtexMotor, "Ex II 2G II B T4"},
        {FanMaker::ZiehlAbegg, FanKind::Plug, val::PlugFan, val::AtexMotor, "Ex II 2G c II B T4"},
        {FanMaker::ZiehlAbegg, FanKind::Plug, val::BackwardFan, val::AtexMotor, "Ex II 2G c II B T4"},
        {FanMaker::Gebhardt, FanKind::Backward, val::PlugFan, val::AtexMotor, ""},
        {FanMaker::ZiehlAbegg, FanKind::Backward, val::BackwardFan, val::AtexMotor, ""},
        {FanMaker::Comefri, FanKind::Plug, val::PlugFan, val::AtexMotor, ""},
        {FanMaker::Gebhardt, FanKind::Plug, val::PlugFan, val::StandardMotor, ""},
    };
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    for (const Case& c : cases) {
        fan.request.marca = c.maker;
        fan.tipoVentola = c.chosen;
        fan.SetValAccessorio(acc::FanType, c.asked);
        fan.SetValAccessorio(acc::FanMotorKind, c.motor);
        EXPECT_EQ(unit.Selection().AtexText(), c.label)
            << static_cast<int>(c.maker) << " " << static_cast<int>(c.chosen) << " " << c.asked;
    }
}

TEST_F(FanSelectionTest, OnlyAnEcFanOfZiehlAbeggComesUnpaintedWhateverTheUserAsks)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    ASSERT_TRUE(unit.Select({"ER", FanMaker::ZiehlAbegg, val::PlugFan}));
    EXPECT_TRUE(fan.Accessories().IsAccessorioEnabled(acc::FanPainting));
    unit.Selection().ChooseAccessory(acc::FanPainting, val::FanPaint60);
    EXPECT_TRUE(fan.Has(acc::FanPainting, val::FanPaint80)) << "the maker's one coat";

    ASSERT_TRUE(unit.Select(kEcFan));
    EXPECT_FALSE(fan.Accessories().IsAccessorioEnabled(acc::FanPainting));
    EXPECT_TRUE(fan.Has(acc::FanPainting, val::FanNotPainted));
}

TEST_F(FanSelectionTest, StoredCurvesGiveVoltagePowerAndSound)
{
    // Two curves with only constant terms are stored, for 6 and 8 volts. The required 500 Pa lies
    // a quarter of the way from 400 to 800, which gives 6 + 0.25 * 2 = 6.5 V and a power of 1000 +
    // 0.25 * 2000 = 1500 W, or 1.5 kW.
    Edit(CDBMacchine(),
         "INSERT INTO COEFFVOLT (IDMACCHINA, VOLTAGGIO, A0, B0) VALUES (8, 6, 400, 1000), (8, 8, 800, 3000)");
    // At the tabulated flow the level is 60 + 0.01 * 1000 = 70.
    Edit(CDBMacchine(), "INSERT INTO DATIACUSTICI (IDAHU, PORTATA, A, B) VALUES (8, 1000, 60, 0.01)");
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    fan.request.marca = FanMaker::EbmPapst;
    fan.request.staUtile = 500 - fan.CalcPerditeCaricoUnita(false);
    unit.Selection().OnSelchangeMaker();

    ASSERT_EQ(unit.Selection().Rows().size(), 1);
    // Refers to a row of the list, so it has to be read before the calculation further down
    // replaces the rows.
    const RISVENT& found = unit.Selection().Rows()[0].fan;
    EXPECT_DOUBLE_EQ(found.controlVoltage, 6.5);
    EXPECT_DOUBLE_EQ(found.absorbedPower, 1.5);
    EXPECT_DOUBLE_EQ(found.soundPowerA, 70) << "above the last tabulated flow, that row's level holds";

    fan.request.staUtile = 900;
    EXPECT_FALSE(unit.Selection().OnCalcola());
    EXPECT_EQ(messages.Take().size(), 1);
}

TEST_F(FanSelectionTest, TheBuiltInFamilysDynamicPressureIsThatOfTheAirAtTheOutlet)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    // The built-in range stands last in kRanges, and this test depends on that place.
    ASSERT_TRUE(unit.Select(kRanges[std::size(kRanges) - 1]));
    const RISVENT& chosen = fan.m_RisVent;
    ASSERT_GT(chosen.outletVelocity, 1);
    // The air's own density, from the unit's pressure and the duty's temperature.
    constexpr double kGasConstantOfAir = 287.05;
    // The density follows from the gas law, p / (R * T). At 101325 Pa and 20 degrees it is 101325
    // / (287.05 * 293.15) = 1.204 kg/m3, so an outlet at 10 m/s must show about 60.2 Pa, within
    // 0.5 percent.
    const double density = fan.Offer().unit.ATMPRESSSTD / (kGasConstantOfAir * (fan.duty.tempAria + 273.15));
    const double velocity = chosen.outletVelocity;
    EXPECT_NEAR(chosen.dynamicPressure, density / 2 * velocity * velocity, 0.005 * chosen.dynamicPressure);
    EXPECT_NEAR(chosen.totalPressure, chosen.staticPressure + chosen.dynamicPressure, 0.01);
}

// An EC fan's motor is in the fan's own price, whatever efficiency class the form asks for.
TEST_F(FanSelectionTest, AnEcFanIsPricedWithItsMotorInEitherClass)
{
    for (const int motorClass : {val::MotorIe2, val::MotorIe3}) {
        SCOPED_TRACE(motorClass);
        FanUnit unit;
        ASSERT_TRUE(unit.Select(kEcFan));
        unit.Selection().ChooseAccessory(acc::FanMotorClass, motorClass);
        ASSERT_TRUE(unit.Fan().IsECFan());
        // The motor has no article of its own, so the offer's price has to come out complete
        // without one.
        EXPECT_EQ(unit.Fan().GetCodiceMotore(), kNoPriceCode);
        unit.editor.RicomponiModuli();
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }
}
