/*
 * Checks the fan adapters through a FanBench, which holds one fan's request and returns the fans
 * found at a given pressure. The Comefri and Ziehl-Abegg tests change the type, series, motor or
 * number of fans and compare the codes that come back. The last test puts a ScriptedLibrary in
 * place of the Fanselect one, to control the JSON text that is parsed. The bench keeps its
 * settings from one question to the next, so the order of steps within a test matters.
 */
#include "core/database.h"
#include "core/format.h"
#include "core/text_tools.h"
#include "fan_bench.h"
#include "makers/fans/fanselect.h"
#include "support/sample_test.h"

#include <QRegularExpression>

using FanAdapters = SampleTest;
using enum FanMaker;

namespace {

// Keeps the order of the fans, so comparing two lists also compares their order.
QStringList Codes(const std::vector<RISVENT>& fans)
{
    QStringList codes;
    for (const RISVENT& fan : fans)
        codes << fan.fanCode;
    return codes;
}

/// Offers one size with two motors, the larger first.
struct ScriptedLibrary : FanselectLibrary {
    ScriptedLibrary() { SetFanselectLibrary(this); }
    ~ScriptedLibrary() override { SetFanselectLibrary(nullptr); }

    // Answers two kinds of request. A "select" gets the reply whose position is its cmd_param, and
    // an index out of range gives an empty string; anything else gets the list of two fans.
    QString Request(const QString& request) override
    {
        if (GetJsonValue(request, "cmd") == "select")
            return selectReplies.value(GetJsonValue(request, "cmd_param").toInt());
        // ZA_NMAX stands before ZA_N on purpose of the test: a reader that matched the start of a
        // key would take 2400 for the speed instead of 1900.
        const QString fan = R"({"ARTICLE_NO":"%s","TYPE":"%s","INDEX":%d,"ZA_BG":500,"ZA_NMAX":2400,"ZA_N":1900,)"
                            R"("ZA_PL":3400,"ERP_CLASS":"2015/2013"})";
        return Format(fan, "131208/0Z01", "ER50C-4DN.I7", 0) + Format(fan, "131207/0Z01", "ER50C-4DN.H7", 1);
    }

    // Position matches the INDEX in the fan list: reply 0 belongs to 131208 with 5.5 kW, reply 1
    // to 131207 with 4 kW. Only the first states an efficiency.
    QStringList selectReplies{R"({"IS_VALID":1,"POWER_OUTPUT_KW":5.5,"NOMINAL_IECMOTOR_EFFICIENCY":85})",
                              R"({"IS_VALID":1,"POWER_OUTPUT_KW":4,"PROTECTION_CLASS_IP":"IP 54"})"};
};

} // namespace

TEST_F(FanAdapters, ComefriSeriesChooseTheConstructionClass)
{
    FanBench bench(13, 0, Comefri, val::ForwardFan);
    const struct {
        int type, series;
        const char* pattern;
    } kCases[] = {{val::ForwardFan, 0, "TLZ \\d+ R"},    {val::ForwardFan, 2, "TLZ (\\d+ T1|(710|800|900|1000) T)"},
                  {val::BackwardFan, 0, "THLZ \\d+ R"},  {val::BackwardFan, 2, "VTZ \\d+ T"},
                  {val::BackwardFan, 1, "NTHZ \\d+ T2"}, {val::AirfoilFan, 1, "TZAF \\d+ FF T2"},
                  {val::PlugFan, 0, "NP[AL] \\d+ S4"},   {val::PlugFan, 1, "NPA \\d+ CL2"}};
    for (const auto& [type, series, pattern] : kCases) {
        bench.Want(Comefri, type, series);
        const QStringList codes = Codes(bench.Ask(800));
        // Needed beside the next check, because an empty list equals its own filtered copy.
        EXPECT_FALSE(codes.isEmpty()) << pattern;
        // The filter returns the codes that match, so equality means that none was left out. The
        // pattern is anchored, as "TLZ \\d+ R" would otherwise also accept a longer code that
        // contains it.
        EXPECT_EQ(codes.filter(QRegularExpression(QRegularExpression::anchoredPattern(pattern))), codes) << pattern;
    }

    // An explosion-proof motor asks for the spark-proof series; a twin fan does not.
    bench.Want(Comefri, val::ForwardFan, 0);
    for (const auto& [atex, twin, series] : {std::tuple{false, 1, "TLZ"}, {true, 0, "TLB"}}) {
        bench.fan.SetValAccessorio(acc::FanMotorKind, atex ? val::AtexMotor : val::StandardMotor);
        // Set in both rounds, so the twin option of the first does not carry over into the
        // explosion-proof case.
        bench.fan.opzioneGemello = twin;
        const std::vector<RISVENT> fans = bench.Ask(800);
        ASSERT_FALSE(fans.empty()) << series;
        EXPECT_EQ(fans.front().circuitCode, series);
    }

    // Without a flow there is nothing to select: the adapter reports the error and returns false.
    bench.fan.duty.portata = 0;
    std::vector<RISVENT> none;
    messages.Expect("Errore -2");
    EXPECT_FALSE(CalcolaComefri(bench.fan, none));
}

TEST_F(FanAdapters, ZiehlOffersOneMotorASizeAndOnlyWhatIsPriced)
{
    FanBench bench(7, 10000, ZiehlAbegg, val::PlugFan);
    const std::vector<RISVENT> fans = bench.Ask(800);
    ASSERT_GE(fans.size(), 3U);
    for (size_t n = 0; n < fans.size(); ++n) {
        // Strictly rising sizes mean that no size comes twice, hence one motor for each.
        EXPECT_TRUE(n == 0 || fans[n].fanSize > fans[n - 1].fanSize);
        // The motor needs a reserve of more than 19 per cent: a fan that absorbs 2 kW must get
        // over 2.38 kW.
        EXPECT_GT(fans[n].motorPower, 1.19 * fans[n].absorbedPower);
        EXPECT_GT(fans[n].inputPower, fans[n].absorbedPower);
        EXPECT_GT(fans[n].outletOctaves[7], 50);
    }
    // Removes the price of one fan already offered. The same question must then leave it out,
    // although the library still knows it.
    Edit(CDBPrezzi(), "DELETE FROM PREZZI WHERE CODINTERNO = '" + fans[1].fanCode + "'");
    EXPECT_FALSE(Codes(bench.Ask(800)).contains(fans[1].fanCode));

    const struct {
        int motorClass, variant;
        const char* ending;
    } kVariants[] = {{val::MotorIe2, val::ZiehlStandardVariant, "/0Z01"},
                     {val::MotorIe2, val::ZiehlOwnMotorVariant, "/0101"},
                     {val::MotorIe3, val::ZiehlStandardVariant, "/0Z41"},
                     {val::MotorIe3, val::ZiehlOwnMotorVariant, "/0141"}};
    for (const auto& [motorClass, variant, ending] : kVariants) {
        bench.fan.SetValAccessorio(acc::FanMotorClass, motorClass);
        bench.fan.SetValAccessorio(acc::ZiehlMotorVariant, variant);
        const std::vector<RISVENT> offered = bench.Ask(800);
        EXPECT_FALSE(offered.empty()) << ending;
        for (const RISVENT& fan : offered)
            EXPECT_THAT(fan.fanCode.toStdString(), testing::EndsWith(ending));
    }
    // A motor class without a variant makes the adapter fail, where the four above each led to an
    // ending.
    bench.fan.SetValAccessorio(acc::FanMotorClass, 518);
    std::vector<RISVENT> none;
    EXPECT_FALSE(CalcolaZiehlJson(bench.fan, none));
    // The class refused just above is still set, so the explosion-proof kind must be decided
    // without it. Here at(0) throws on an empty list, which fails the test instead of reading past
    // the end.
    bench.fan.SetValAccessorio(acc::FanMotorKind, val::AtexMotor);
    EXPECT_THAT(bench.Ask(800).at(0).fanCode.toStdString(), testing::EndsWith("/EX01"));
}

TEST_F(FanAdapters, ZiehlFanWallSharesTheFlow)
{
    FanBench bench(13, 32000, ZiehlAbegg, val::PlugFan);
    bench.Want(ZiehlAbegg, val::PlugFan, 1);
    bench.fan.nVentTot = 4;
    const std::vector<RISVENT> fans = bench.Ask(800);
    ASSERT_GE(fans.size(), 3U);
    for (const RISVENT& fan : fans) {
        EXPECT_EQ(fan.fanCount, 4);
        // Each of the four fans moves 32000 / 4 = 8000 m3/h. Divided by 3600 and multiplied by 0.8
        // kPa, that is 1.78 kW of air power, which absorbed power times efficiency must give back:
        // at 70 per cent, 2.54 kW absorbed.
        EXPECT_NEAR(fan.absorbedPower * fan.staticEfficiency / 100, 8000.0 / 3600 * 0.8, 0.01);
    }
}

TEST_F(FanAdapters, ZiehlRepliesAreReadWithCare)
{
    FanBench bench(7, 10000, ZiehlAbegg, val::PlugFan);
    // From here on the bench's questions go to the script; it is destroyed before the bench, which
    // clears the registration.
    ScriptedLibrary library;
    std::vector<RISVENT> fans = bench.Ask(800);
    // Both fans are of size 500, so one is kept: the smaller motor, although it is listed second.
    ASSERT_EQ(Codes(fans), QStringList{"131207/0Z01"});
    EXPECT_EQ(fans[0].speed, 1900); // not ZA_NMAX, which comes first
    // Of "2015/2013" the year after the slash is taken.
    EXPECT_EQ(fans[0].erpYear, 2013);
    EXPECT_EQ(fans[0].protectionClass, 54);
    // ZA_PL is 3400 W, and without an efficiency in the reply it is taken as it is, in kW.
    EXPECT_DOUBLE_EQ(fans[0].inputPower, 3.4);

    // Spoils the reply of the smaller motor. That fan alone is dropped, and the larger one takes
    // its place.
    library.selectReplies[1] = "ERROR_JSON";
    fans = bench.Ask(800);
    ASSERT_EQ(Codes(fans), QStringList{"131208/0Z01"});
    // This reply states 85 per cent, so the 3.4 kW are divided by it, which gives 4 kW.
    EXPECT_DOUBLE_EQ(fans[0].inputPower, 3.4 / 0.85);
}
