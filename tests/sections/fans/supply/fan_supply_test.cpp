/*
 * Checks fan selection, belt drive, mounts and pricing against the sample catalogue. A FanBench
 * yields candidate fans, Mount fits one of them with a motor, frame and drive, and PriceLines then
 * prices the result. The tests change single fields of a mounted fan and repeat just the step that
 * reads them. Pricing or changing the drive before Mount would leave these steps without a fan and
 * motor to work on.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/prices.h"
#include "fan_bench.h"
#include "model/offer/offer.h"
#include "model/sections/price_lines.h"
#include "sections/fans/catalogue/motors.h"
#include "support/printers.h"
#include "support/sample_test.h"

using FanSupply = SampleTest;

namespace {

/// Gives the section a fan and the smallest standard motor of that pole code with a fifth to spare.
void Mount(CVentMandata& fan, const RISVENT& chosen, int poleCode)
{
    fan.m_RisVent = chosen;
    fan.diametro = chosen.fanSize;
    fan.request.motore = poleCode;
    // A fan that states its motor power is taken at its word; otherwise 5 kW absorbed asks for a
    // motor of at least 6 kW.
    const double power = chosen.motorPower > 0 ? chosen.motorPower : 1.2 * chosen.absorbedPower;
    const auto& motors = fans::MotorsOf(1);
    // Takes the first match, which is the smallest motor as long as the catalogue lists each pole
    // code by rising power.
    const auto motor = std::ranges::find_if(motors, [&](const CatalogueMotor& entry) {
        return entry.motor.motorType == poleCode && entry.motor.kw >= power;
    });
    // A failed ASSERT leaves just this function, which therefore has to return void; the calling
    // test goes on.
    ASSERT_NE(motor, motors.end());
    fan.infoMotore = motor->motor;
    EXPECT_TRUE(fan.LoadDimensioniVentilatore());
    EXPECT_TRUE(fan.SelezionaBasamento());
    EXPECT_TRUE(fan.CalcTrasmissione());
}

int UsualPoleCode(const CVentMandata& fan, const RISVENT& chosen)
{
    // The digit after the first hyphen of the model name is the number of poles: 4 gives 4 / 2 - 1
    // = 1, and 2 gives 0. Without a digit there, toInt yields 0 and the result is -1, the same as
    // for no match below.
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg))
        return chosen.modelName.section('-', 1).left(1).toInt() / 2 - 1;
    // Missing ranges count as an empty list, so the result is then -1. Where ranges overlap, the
    // first one that contains the speed wins.
    for (const PoleRange& range : fans::PoleRangesOf(1).value_or(std::vector<PoleRange>()))
        if ((fan.IsPlugFan() ? range.plugFan : range.beltFan).Contains(chosen.speed))
            return range.poleCode;
    return -1;
}

// Returns the section's own list and not a copy, so pricing the fan again can change the lines a
// caller still holds. The bill of materials is emptied first, so that its entries stem from this
// pricing alone.
const std::vector<priceInfo>& PriceLines(CVentMandata& fan)
{
    fan.Prices().bom.clear();
    fan.ComputePrice();
    return fan.Prices().own;
}

void MountByCode(FanBench& bench, const QString& code, int poleCode)
{
    // The wanted code has to be among the fans offered at 800 Pa for the bench's flow, or the
    // search below fails.
    const std::vector<RISVENT> found = bench.Ask(800);
    const auto chosen = std::ranges::find(found, code, &RISVENT::fanCode);
    ASSERT_NE(chosen, found.end());
    Mount(bench.fan, *chosen, poleCode);
}

} // namespace

TEST_F(FanSupply, EverySizeIsOfferedSeveralCompleteFansThatFit)
{
    const std::pair<FanMaker, int> kRanges[] = {{FanMaker::Comefri, val::ForwardFan},
                                                {FanMaker::Comefri, val::BackwardFan},
                                                {FanMaker::Comefri, val::AirfoilFan},
                                                {FanMaker::Comefri, val::PlugFan},
                                                {FanMaker::ZiehlAbegg, val::PlugFan}};
    for (int size = 1; size <= 16; ++size) {
        // The maker and type given here are replaced by Want before the first question is asked.
        FanBench bench(size, 0, FanMaker::Comefri, val::ForwardFan);
        CVentMandata& fan = bench.fan;
        for (const auto& [maker, type] : kRanges)
            for (const int pressure : {300, 800, 1400}) {
                SCOPED_TRACE(testing::Message() << "size " << size << ", type " << type << ", " << pressure << " Pa");
                bench.Want(maker, type);
                int fitting = 0;
                for (const RISVENT& candidate : bench.Ask(pressure)) {
                    SCOPED_TRACE(candidate.modelName.toStdString());
                    Mount(fan, candidate, UsualPoleCode(fan, candidate));
                    EXPECT_TRUE(std::ranges::none_of(PriceLines(fan), &priceInfo::IsMissing));
                    // Counts a candidate if it asks for no lower clearance and is no higher than
                    // the unit. The others may be too big, but they must still mount and be priced
                    // in full.
                    fitting += fan.GetLowerClearance() == 0 && fan.GetAltezzaNecessaria() <= bench.unit.offer.GetAlt(1);
                }
                EXPECT_GE(fitting, 2);
            }
    }
}

TEST_F(FanSupply, PulleysGiveTheFanItsSpeed)
{
    FanBench bench(7, 10000, FanMaker::Comefri, val::BackwardFan);
    CVentMandata& fan = bench.fan;
    const BeltDrive& drive = fan.datiTrasmissione;
    for (const int poleCode : {0, 1}) { // the fan turns slower than the one motor and faster than the other
        MountByCode(bench, "THLZ 400 R", poleCode);
        // Motor speed times the ratio of motor pulley to fan pulley: 1450 rpm with pulleys of 100
        // and 200 mm would give 725 rpm. The factor 1.0 makes the whole calculation
        // floating-point.
        EXPECT_NEAR(1.0 * fan.infoMotore.speed * drive.motor.diameter / drive.fan.diameter, fan.m_RisVent.speed, 90);
        // A bush's code ends in its bore, so its last two digits must equal the diameter of the
        // shaft it sits on.
        EXPECT_EQ(drive.motor.bush.right(2).toInt(), fan.infoMotore.shaftDiameter);
        EXPECT_EQ(drive.fan.bush.right(2).toInt(), fan.dimensions.diamAlbero[0]);
        EXPECT_NEAR(drive.lunCinghia, 1620, 150);

        fan.SetValAccessorio(acc::FanDrive, val::AdjustablePulleys);
        ASSERT_TRUE(fan.CalcTrasmissione());
        const double opened = 1.0 * fan.infoMotore.speed * drive.motor.diameter / drive.fan.diameter;
        EXPECT_TRUE(drive.motor.code.startsWith("PV"));
        // The wanted speed must lie between 0.8 and 1.0 of what the adjustable pulley gives at its
        // listed diameter.
        EXPECT_NEAR(fan.m_RisVent.speed / opened, 0.9, 0.1);
        // Back to fixed pulleys, so that the next pole code and the check without belts start from
        // them.
        fan.SetValAccessorio(acc::FanDrive, val::FixedPulleys);
    }

    // The same drive has just been calculated with success, so the failure comes from the missing
    // belts. It also takes the motor away from the fan.
    Edit(CDBMacchine(), "DELETE FROM CINGHIE");
    EXPECT_FALSE(fan.CalcTrasmissione());
    EXPECT_FALSE(fan.HasMotor());
    EXPECT_EQ(fan.GetMessageId(), TextId{30172});
}

TEST_F(FanSupply, PriceLinesCountThePartsOfADoubleFan)
{
    FanBench bench(7, 10000, FanMaker::Comefri, val::BackwardFan);
    CVentMandata& fan = bench.fan;
    MountByCode(bench, "THLZ 400 R", 1);
    // Doubled after mounting, so fan, motor and drive are those chosen for a single fan, and the
    // counts below show what pricing makes of the pair.
    fan.request.doppio = true;
    fan.SetValAccessorio(acc::FanMotorProtection, val::FanThermistors);
    fan.SetValAccessorio(acc::FanDamper, val::WithFanDamper);
    fan.SizeOutletDamper();

    const std::vector<priceInfo>& lines = PriceLines(fan);
    // By position: 0 motor, 1 slide, 2 thermistors, 3 and 4 pulleys, 5 mounts, 6 and 7 bushes, 8
    // fan, 9 belts, 10 damper, 11 casing. Thermistors and casing are counted once even for two
    // fans.
    std::vector<double> quantities;
    for (const priceInfo& line : lines)
        quantities.push_back(line.quantity);
    // Motor, slide, thermistors, pulleys, mounts, bushes, fan, belts, damper, casing
    EXPECT_THAT(quantities, testing::ElementsAre(2, 2, 1, 2, 2, 8, 2, 2, 2, 4, 2, 1));
    // Prices are per piece after discount, so the quantity of 2 does not enter: a list price of
    // 100 becomes 70 for the motor and 75 for the fan.
    EXPECT_EQ(lines[0].price, CPrezzi::Find("MOT1-4P-4EFF1")->price * 0.7);
    EXPECT_EQ(lines[2].code, "PTC2");
    EXPECT_EQ(lines[fan.priceRows.rigaVentilatore].price, CPrezzi::Find("THLZ 400 R")->price * 0.75);
    EXPECT_EQ(fan.Prices().BomLineOf(lines[6])->articleCode.right(3), "-28");
    EXPECT_GT(lines[10].price, Money());
}

// A motor's thermistors are of the size of its power: up to 3 kW, up to 9.2 kW, up to 55 kW; above, their line keeps
// its place without an article.
TEST_F(FanSupply, TheThermistorsGoByTheMotorsPower)
{
    FanBench bench(7, 10000, FanMaker::Comefri, val::BackwardFan);
    CVentMandata& fan = bench.fan;
    MountByCode(bench, "THLZ 400 R", 1);
    fan.SetValAccessorio(acc::FanMotorProtection, val::FanThermistors);
    // The values sit on and just above the limits, which are inclusive: 3 kW still takes PTC1,
    // 3.01 kW already PTC2.
    const std::pair<double, QString> cases[] = {{3, "PTC1"},    {3.01, "PTC2"}, {9.2, "PTC2"},
                                                {9.21, "PTC3"}, {55, "PTC3"},   {75, ""}};
    for (const auto& [power, code] : cases) {
        fan.infoMotore.kw = power;
        EXPECT_EQ(PriceLines(fan)[2].code, code) << power;
    }
}

TEST_F(FanSupply, PlugFanIsPricedWithItsMotor)
{
    FanBench bench(7, 10000, FanMaker::Comefri, val::PlugFan);
    CVentMandata& fan = bench.fan;
    MountByCode(bench, "NPL 560 S4", 1);
    const std::vector<priceInfo>& lines = PriceLines(fan);
    // The motor's line keeps its place with a quantity of zero, as its price is contained in the
    // fan's line.
    EXPECT_EQ(lines[0].quantity, 0);
    EXPECT_NEAR(lines[fan.priceRows.rigaVentilatore].Total().ToDouble(), 1300, 200);

    // Power is cut to two decimals, not rounded, and has no trailing zero: 7.4999 gives 7.49,
    // where rounding would give 7.5.
    for (const auto& [power, text] : {std::pair{9.2, "9.2"}, {7.4999, "7.49"}}) {
        fan.infoMotore.kw = power;
        EXPECT_EQ(fan.GetCodiceVentilatore(), QString("NPL 560-%1-4-112M").arg(text));
        EXPECT_EQ(fan.ResolvePriceCode("codvern60"), fan.GetCodiceVentilatore() + "-VERN2025");
    }
    // The fan still has the 7.4999 kW of the last round here, and its catalogue price comes back
    // negative, not zero.
    EXPECT_TRUE(fan.GetPrezzoCatalogo().IsNegative());
    EXPECT_EQ(fan.ResolvePriceCode("MODULOCPG"), "CPG-1000AV");
    EXPECT_EQ(fan.ResolvePriceCode("unknown"), "-1");
}

TEST_F(FanSupply, MountsFollowTheLoad)
{
    FanBench bench(7, 10000, FanMaker::Comefri, val::BackwardFan);
    CVentMandata& fan = bench.fan;
    MountByCode(bench, "THLZ 400 R", 1);
    fan.dimensions.pesoVent = 400;
    EXPECT_TRUE(fan.SelezionaBasamento());
    EXPECT_EQ(fan.frame.codAmm[0], "AMM-M640");

    fan.dimensions.pesoVent = 5000;
    // Announced before the call that brings the message up.
    messages.Expect(" kg");
    EXPECT_FALSE(fan.SelezionaBasamento());
    EXPECT_EQ(fan.frame.hProfilo, 0);

    // The load is still 5000; with this setting the same weight is accepted and gets spring
    // mounts.
    SetConfigValue("TIPOSELAMMORTIZZATORE", 0);
    EXPECT_TRUE(fan.SelezionaBasamento());
    EXPECT_EQ(PriceLines(fan)[5].code, "AMM-MOLLA-5050");
}
