/*
 * Checks the selection of EBM-Papst fans at two levels. The sweep over unit sizes and the
 * reopening test choose fans through a whole unit, down to its price, curve and printed page. The
 * two tests between them put a scripted library in place of the maker's and call the calculation
 * directly, so that the exact request strings and the reading of each reply field can be compared.
 * Those two also rewrite the fan list in the machine database, which decides what is offered, so
 * their edits must come before the calculation.
 */
#include "core/database.h"
#include "core/format.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "makers/fans/ebmpapst.h"
#include "output/printing/offer_printer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_editions.h"
#include "sections/fans/fan_unit.h"
#include "sections/fans/report/fan_curves.h"
#include "sections/fans/supply/fan_bench.h"
#include "support/sample_test.h"

#include <QFileInfo>

namespace {

using EbmEdition = FanMakersEdition;

class EbmAtEverySize : public EbmEdition, public testing::WithParamInterface<int> {};

/// Finds two fans, and describes them as told.
struct ScriptedLibrary : EbmPapstLibrary {
    // The library is registered by bare pointer for as long as this object lives, so declare it
    // before the first calculation and keep it in scope until the last.
    ScriptedLibrary() { SetEbmPapstLibrary(this); }
    ~ScriptedLibrary() override { SetEbmPapstLibrary(nullptr); }

    int Search(const QByteArray& request, QByteArray& reply) override
    {
        searched = request;
        // Six fields describe each fan, the first two being its code and its article; the second
        // fan therefore starts at the seventh field, 222.
        reply = "111;ABCDEFGHIJKL;x;x;x;x;222;MNOPQRSTUVWX;x;x;x;x;";
        return found;
    }
    int Data(const QByteArray& request, QByteArray& reply) override
    {
        // Requests pile up over successive calculations; clear the list before counting those of a
        // later one.
        asked << QString::fromLatin1(request);
        reply = "1500;2500,5;2300;61,5;7,5;x;40;80;81;82;1;2;3;4;5;6;7;8;11;12;13;14;15;16;17;18;650";
        return request.startsWith("222") && failSecond ? -1 : 0;
    }
    int Details(const QByteArray&, QByteArray& reply) override
    {
        reply = details.toLatin1();
        return 0;
    }

    int found = 2;
    bool failSecond = false;
    QString details = "380-480;3000;4,5;2200;K3G500-AB12-01";
    QByteArray searched;
    QStringList asked;
};

struct EbmBench : FanBench {
    EbmBench() : FanBench(8, 0, FanMaker::EbmPapst, val::PlugFan)
    {
        fan.duty.portata = 9000;
        fan.duty.designPressure = 600;
    }
    std::vector<RISVENT> Found(bool expected = true)
    {
        std::vector<RISVENT> found;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_EQ(CalcolaEbmPapst(fan, found), expected);
        return found;
    }
};

} // namespace

TEST_P(EbmAtEverySize, SeveralCompleteFansAreOfferedAtEveryPressure)
{
    // One fan up to the middle sizes, a wall of them beyond.
    const Range range{"EBM", FanMaker::EbmPapst, val::PlugFan, 0, GetParam() <= 8 ? 1 : 4};
    FanUnit unit(GetParam());
    CVentMandata& fan = unit.Fan();
    fan.SetValAccessorio(acc::FanType, val::PlugFan);
    ASSERT_TRUE(unit.Select(range));
    // The first selection yields the section's internal losses. Subtracting them below makes the
    // fan's total the pressure of the loop: with losses of 120 Pa, 300 is asked for as 180.
    const int internal = fan.duty.perditeInterne;
    for (const int pressure : {300, 800, 1400}) {
        SCOPED_TRACE(testing::Message() << pressure << " Pa");
        unit.Select(range, pressure - internal);
        const int offered = static_cast<int>(unit.Selection().Rows().size());
        EXPECT_GE(offered, 2);
        for (int row = 0; row < offered; ++row) {
            unit.Selection().ChooseRow(row);
            ExpectARealFan(fan);
            EXPECT_TRUE(QFileInfo::exists(EbmPapstChartFolder() + fan.m_RisVent.fanCode + ".svg"));
        }
    }
}

// The end is excluded, so sizes 1 to 16 run.
INSTANTIATE_TEST_SUITE_P(Sizes, EbmAtEverySize, testing::Range(1, 17));

TEST_F(EbmEdition, RequestsHaveADecimalCommaAndRepliesAreReadByPlace)
{
    ScriptedLibrary library;
    EbmBench bench;
    // The calculation replaces -1 with the configured tolerance, 12.5, which the search request
    // then carries as 12,50.
    bench.fan.request.incrPotenza = -1;
    SetConfigValue("TOLERANCESTDEBM", 12.5);
    Edit(CDBMacchine(), "DELETE FROM [VENTILATORI EBM]");
    const std::vector<RISVENT> found = bench.Found();
    EXPECT_EQ(bench.fan.request.incrPotenza, 12.5);
    EXPECT_EQ(library.searched, "9000;600;12,50;1,2;10000;10000");
    // Here pressure and air flow keep a decimal point, while 1,2 has a comma. The flow is in cubic
    // metres per second: 9000 / 3600 = 2.5.
    EXPECT_EQ(library.asked, QStringList({"111;;;1,2;;23;600.0000;2.5000;;", "222;;;1,2;;23;600.0000;2.5000;;"}));
    ASSERT_EQ(found.size(), 2) << "with an empty list every fan is offered, each read from its own six fields";
    const RISVENT& fan = found.front();
    EXPECT_EQ(fan.speed, 1500);
    // The reply gives watts with a decimal comma: 2500,5 becomes 2.5005 kW.
    EXPECT_DOUBLE_EQ(fan.absorbedPower, 2.5005);
    EXPECT_EQ(fan.soundPowerInletA, 81);
    EXPECT_EQ(fan.outletOctaves[7], 18);
    EXPECT_EQ(fan.dynamicPressure, 50);
    EXPECT_EQ(fan.fanSize, 500);
    EXPECT_EQ(fan.maxSpeed, 2200);
    EXPECT_EQ(fan.motorPower, 3);
    EXPECT_EQ(fan.fanCode, "111");

    const struct {
        const char* supply;
        const char* type;
        double voltage, phases;
        int size;
    } kCases[] = {{"380-480", "K3G500-AB12-01", 400, 3, 500}, {"200-277", "K3GZ0630-XY", 200, 1, 1830}};
    for (const auto& [supply, type, voltage, phases, size] : kCases) {
        library.details = Format("%s;3000;4,5;2200;%s", supply, type);
        // A copy, since the returned list is gone at the end of the statement.
        const RISVENT read = bench.Found().front();
        EXPECT_EQ(read.nominalVoltage, voltage) << supply;
        EXPECT_EQ(read.phases, phases) << supply;
        EXPECT_EQ(read.fanSize, size) << type;
        EXPECT_EQ(read.auxPair[0], QString(supply).left(3).toDouble());
    }

    library.found = 0;
    EXPECT_TRUE(bench.Found(false).empty());
}

TEST_F(EbmEdition, OnlyFansOfTheListThatMayBeOfferedAreOffered)
{
    ScriptedLibrary library;
    EbmBench bench;
    Edit(CDBMacchine(), "DELETE FROM [VENTILATORI EBM]");
    // DESCR matches the library's article once its hyphens are dropped: ABCDEF-GHIJ-KL is
    // ABCDEFGHIJKL. The offered fan then takes its code and width from this row.
    Edit(CDBMacchine(), "INSERT INTO [VENTILATORI EBM] (IDEBM, CODE, DESCR, LARGHEZZA, ATTIVO) VALUES "
                        "(1, 'L-1', 'ABCDEF-GHIJ-KL', 900, 1), (2, 'L-2', 'MNOPQR-STUV-WX', 900, 0)");
    std::vector<RISVENT> found = bench.Found();
    ASSERT_EQ(found.size(), 1) << "found by its article; the second is not to be offered";
    EXPECT_EQ(found.front().fanCode, "L-1");
    EXPECT_EQ(found.front().installWidth, 900);

    // A unit of the catalogue asks for its own fan, and for no other.
    library.asked.clear();
    bench.fan.limits.ventTabella = {{.code = "333", .count = 1, .maker = FanMaker::EbmPapst}};
    bench.Found();
    EXPECT_EQ(library.asked.size(), 1);
    EXPECT_TRUE(library.asked.front().startsWith("333;"));
}

TEST_F(EbmEdition, AFanReopensWithItsMotorAndPriceAndDrawsItsCurve)
{
    FanUnit unit;
    unit.Fan().SetValAccessorio(acc::FanType, val::PlugFan);
    ASSERT_TRUE(unit.Select({"EBM", FanMaker::EbmPapst, val::PlugFan}));
    // The second row where there is one, so that a reopening that fell back to the first would
    // show.
    unit.Selection().ChooseRow(unit.Selection().Rows().size() > 1 ? 1 : 0);
    const QString fanCode = unit.Fan().m_RisVent.fanCode;
    const double motor = unit.Fan().infoMotore.kw;
    const Money price = unit.offer.GetPrice();
    // Without a price above zero, the comparison after reopening could pass on two empty prices.
    ASSERT_GT(price, Money());
    EXPECT_FALSE(BuildFanChart(unit.Fan()).m_PicturePath.isEmpty());
    const auto pages = OfferPrinter(unit.document).PrintUnit();
    ASSERT_TRUE(pages);
    EXPECT_TRUE(unit.Fan().paginaCurva);
    EXPECT_TRUE(WritePdf(*pages, ArtifactPath("fan-ebm.pdf"), "EBM"));
    unit.SaveAndReopen();
    EXPECT_EQ(unit.Fan().m_RisVent.fanCode, fanCode);
    EXPECT_EQ(unit.Fan().infoMotore.kw, motor);
    EXPECT_EQ(unit.offer.GetPrice(), price);
}
