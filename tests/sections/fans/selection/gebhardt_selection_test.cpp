/*
 * Tests the Gebhardt fans on several levels. Some tests call CalcolaGebhardt through a bench with
 * a bare duty, some replace the service by a recorder that returns prepared replies and notes
 * every query, and others select, save or print whole units. The recorder is the registered
 * library for as long as it lives, so it has to be created before the calculation that it is to
 * observe. Queries are compared as text in the order in which they were asked, which fixes the
 * search order over impellers, series and sizes.
 */
#include "core/database.h"
#include "core/format.h"
#include "core/profile.h"
#include "core/texts.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "makers/fans/gebhardt.h"
#include "output/printing/offer_printer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_editions.h"
#include "sections/fans/fan_unit.h"
#include "sections/fans/report/fan_curves.h"
#include "sections/fans/supply/fan_bench.h"
#include "support/printers.h"
#include "support/sample_test.h"

#include <QDir>
#include <QFile>

namespace {

using GebhardtEdition = FanMakersEdition;

class GebhardtAtEverySize : public GebhardtEdition, public testing::WithParamInterface<int> {};

// The order counts: a test below picks the plug fan by index 3.
constexpr Range kGebhardtRanges[] = {{"RDH", FanMaker::Gebhardt, val::BackwardFan},
                                     {"ADH", FanMaker::Gebhardt, val::ForwardFan},
                                     {"RZR", FanMaker::Gebhardt, val::AirfoilFan},
                                     {"RLM", FanMaker::Gebhardt, val::PlugFan}};

/// Answers nothing, and keeps what it was asked.
struct RecordingService : GebhardtLibrary {
    // The registered library is shared by all callers, so only one recorder may live at a time,
    // and the destructor has to withdraw it before the object goes.
    RecordingService() { SetGebhardtLibrary(this); }
    ~RecordingService() override { SetGebhardtLibrary(nullptr); }

    int IsWebserviceRunning() override { return running; }
    // Reports itself running from then on, as a started service would, so the caller can go on to
    // its queries.
    void StartWebservice(const QString& program, const QString&, int) override
    {
        started = program;
        running = 1;
    }
    void SetWebserviceCalculatePolynomials(int) override {}
    int Blackbox(char*, int, const Arguments& arguments) override
    {
        asked << Format("%s/%s/%s", QString(arguments[1]), QString(arguments[2]), QString(arguments[15]));
        // The query was just appended, so size() - 1 is its own index. Past the end of replies,
        // value() gives an empty string, which counts as no result; a recorder without replies
        // thus leaves every query unanswered.
        reply = replies.value(asked.size() - 1).toLatin1();
        return reply.isEmpty() ? 0 : kNoResult + 1;
    }
    void GetWebserviceLastResult(char* buffer, int size) override
    {
        // The padding brings even a short reply to kNoResult + 1 characters, the value that
        // Blackbox returned; qstrncpy cuts it to the buffer and ends it with a zero.
        qstrncpy(buffer, reply.leftJustified(kNoResult + 1, ' ').constData(), static_cast<size_t>(size));
    }

    int running = 1;
    QString started;
    QStringList replies; ///< Of each query in turn; an empty one is no result.
    QStringList asked;   ///< Designation, letters and sizes of each query.
    QByteArray reply;
};

struct GebhardtBench : FanBench {
    explicit GebhardtBench(int fanType, int series = 0) : FanBench(8, 0, FanMaker::Gebhardt, fanType)
    {
        Want(FanMaker::Gebhardt, fanType, series);
        fan.duty.designPressure = 600;
    }
    // The flag is the expected return value of CalcolaGebhardt, not whether fans are found: a
    // search that ran to its end without a fan returns true and leaves the list empty.
    std::vector<RISVENT> Found(bool expected = true)
    {
        std::vector<RISVENT> found;
        EXPECT_EQ(CalcolaGebhardt(fan, found), expected);
        return found;
    }
};

} // namespace

TEST_P(GebhardtAtEverySize, SeveralCompleteFansAreOfferedAtEveryPressure)
{
    std::map<int, int> offered;
    for (const Range& range : kGebhardtRanges) {
        FanUnit unit(GetParam());
        CVentMandata& fan = unit.Fan();
        fan.SetValAccessorio(acc::FanType, range.type);
        // Gebhardt's smallest plug fan is larger than the catalogue allows in the smallest casing.
        constexpr int kSmallestPlugFan = 288;
        if (range.type == val::PlugFan && fan.limits.largest < kSmallestPlugFan)
            continue;
        ASSERT_TRUE(unit.Select(range)) << range.name;
        const int internal = fan.duty.perditeInterne;
        int ofRange = 0;
        for (const int pressure : {300, 800, 1400}) {
            SCOPED_TRACE(testing::Message() << range.name << " at " << pressure << " Pa");
            unit.Select(range, pressure - internal);
            for (int row = 0; row < std::ssize(unit.Selection().Rows()); ++row, ++offered[pressure], ++ofRange) {
                unit.Selection().ChooseRow(row);
                ExpectARealFan(fan);
                EXPECT_TRUE(fan.HasMotor());
                EXPECT_GT(fan.frame.hProfilo, 0);
            }
        }
        EXPECT_GT(ofRange, 0) << range.name;
    }
    for (const int pressure : {300, 800, 1400})
        EXPECT_GE(offered[pressure], 3) << pressure << " Pa";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GebhardtAtEverySize, testing::Range(1, 17));

TEST_F(GebhardtEdition, TheServiceFollowsTheFanLaws)
{
    for (const int type : {val::BackwardFan, val::PlugFan}) {
        GebhardtBench bench(type);
        bench.fan.duty.portata = 8000;
        const std::vector<RISVENT> first = bench.Found();
        ASSERT_FALSE(first.empty());
        // Ten percent more flow along the same system curve needs 1.1 squared = 1.21 times the
        // pressure, and the same fan then turns 1.1 times as fast and takes 1.1 cubed = 1.331
        // times the power. From 8000 and 600 Pa the duty goes to 8800 and 726 Pa.
        bench.fan.duty.portata *= 1.1;
        bench.fan.duty.designPressure *= 1.21;
        for (const RISVENT& faster : bench.Found()) {
            const auto same = std::ranges::find(first, faster.fanCode, &RISVENT::fanCode);
            if (same == first.end())
                continue;
            SCOPED_TRACE(faster.fanCode.toStdString());
            EXPECT_NEAR(faster.speed / 1.1, same->speed, 2);
            EXPECT_NEAR(faster.totalPressure / 1.21, same->totalPressure, 2);
            EXPECT_NEAR(faster.absorbedPower / 1.331, same->absorbedPower, 0.01 * same->absorbedPower + 0.002);
        }
    }
}

TEST_F(GebhardtEdition, HousedFansTryEveryImpellerAndSeriesBeforeGivingUp)
{
    RecordingService service;
    GebhardtBench bench(val::BackwardFan, fan_series::Light);
    EXPECT_TRUE(bench.Found().empty());
    // With no reply to any query, the search goes through the impellers of one series after
    // another, starting at the light one requested, and leaves the request on the heavy series
    // where it ended.
    EXPECT_EQ(service.asked, QStringList({"RDH 00/E0/0", "RDH 00/L/0", "RDH 00/E2/0", "RDH 00/R/0", "RDH 00/E4/0",
                                          "RDH 00/K/0", "RDH 00/E6/0", "RDH 00/K1/0", "RDH 00/K2/0"}));
    EXPECT_EQ(bench.fan.request.serie, fan_series::Heavy);
    EXPECT_EQ(bench.fan.noFanReason, UiText(TextId{934002}));

    // The inch range of the forward-curved fans is asked with two impellers of its own.
    service.asked.clear();
    SetConfigValue("SERIE_AT", 1);
    bench.Want(FanMaker::Gebhardt, val::ForwardFan, fan_series::Standard);
    EXPECT_TRUE(bench.Found().empty());
    EXPECT_EQ(service.asked, QStringList({"ADH 00/E2/0", "AT/S/0", "AT/SC/0"}));
    SetConfigValue("SERIE_AT", 0);

    // A series without impellers of its own has nothing to vary.
    service.asked.clear();
    bench.Want(FanMaker::Gebhardt, val::AirfoilFan, fan_series::Reinforced);
    // Here the single query, with its letters left empty, comes back without a result and the
    // calculation reports failure: it shows a message and returns false, unlike the full searches
    // above.
    messages.Expect("Impossibile calcolare Ventilatori Goebhardt");
    EXPECT_TRUE(bench.Found(false).empty());
    EXPECT_EQ(service.asked, QStringList({"RZR 10//0"}));
    EXPECT_EQ(bench.fan.noFanReason, UiText(TextId{934003}));

    // The form says so.
    FanUnit unit;
    unit.Fan().SetValAccessorio(acc::FanType, val::PlugFan);
    EXPECT_FALSE(unit.Select(kGebhardtRanges[3]));
    EXPECT_EQ(unit.Fan().GetMessage(), UiText(TextId{934004}) + ' ' + UiText(TextId{917001}));
}

TEST_F(GebhardtEdition, AnAirfoilFanChosenInAHeavierSeriesIsAskedInTheStandardOne)
{
    // Gebhardt builds its airfoil range in the light and standard series only: asked in another, it answers nothing.
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    fan.request.marca = FanMaker::Gebhardt;
    unit.Selection().OnSelchangeMaker();
    unit.Selection().ChooseAccessory(acc::FanType, val::AirfoilFan);
    for (const int series : {fan_series::Reinforced, fan_series::Heavy}) {
        // Written directly into the request, so the series is one that the airfoil type does not
        // have; OnSelchangeSeries has to correct it and still find a fan.
        fan.request.serie = series;
        unit.Selection().OnSelchangeSeries();
        EXPECT_EQ(fan.request.serie, fan_series::Standard) << series;
        EXPECT_TRUE(fan.IsInitialized()) << "a fan is chosen in series " << series;
    }
    fan.request.serie = fan_series::Light;
    unit.Selection().OnSelchangeSeries();
    EXPECT_EQ(fan.request.serie, fan_series::Light);
}

TEST_F(GebhardtEdition, PlugFansAskTheLargestSizesApartAndOnlyOnce)
{
    // Each case pairs the replies, in the order of the queries, with the queries that must be
    // made. In the second, the reply to 2020 carries -9010- and leads to 1011, whose -1011- leads
    // to 1112; no fourth query follows.
    const struct {
        QStringList replies;
        QStringList asked;
    } kCases[] = {
        {{}, {"RLM E0-IE2//2020", "RLM E0-IE2//1011", "RLM 50-EFF1//1112"}},
        {{"-9010-", "-1011-", "-1112-"}, {"RLM E0-IE2//2020", "RLM E0-IE2//1011", "RLM 50-EFF1//1112"}},
        {{"-5056-"}, {"RLM E0-IE2//2020"}},
        // Replies without the mark that the size asked for, or with an earlier one, end the search.
        {{"-9010-", "-5056-"}, {"RLM E0-IE2//2020", "RLM E0-IE2//1011"}},
        {{"-9010-", "-1011-", "-9010-"}, {"RLM E0-IE2//2020", "RLM E0-IE2//1011", "RLM 50-EFF1//1112"}},
    };
    for (const auto& [replies, asked] : kCases) {
        SCOPED_TRACE(replies.join(' ').toStdString());
        RecordingService service;
        service.replies = replies;
        GebhardtBench bench(val::PlugFan);
        bench.Found();
        EXPECT_EQ(service.asked, asked);
    }
}

TEST_F(GebhardtEdition, AServiceThatDoesNotRunIsStartedFromTheInstallation)
{
    RecordingService service;
    service.running = 0;
    GebhardtBench bench(val::BackwardFan);
    messages.Expect("GEBHARDT selection software is not running");
    // Without a program to start, the calculation fails before it asks anything.
    bench.Found(false);
    EXPECT_TRUE(service.asked.isEmpty());

    const QString folder = QDir::tempPath() + "/zelnor-gebhardt";
    QDir().mkpath(folder);
    // An empty file under the program's name is enough, because the recorder notes the path and
    // runs nothing.
    QFile program(folder + '/' + GebhardtServiceProgram());
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // The installation folder is read from the profile at the next calculation, so the same bench
    // now succeeds.
    WriteProfileString("Path", "PATHNICOTRA", folder);
    bench.Found();
    EXPECT_TRUE(service.started.endsWith(GebhardtServiceProgram()));
    EXPECT_FALSE(service.asked.isEmpty());
    QDir(folder).removeRecursively();
}

TEST_F(GebhardtEdition, RepliesAreReadByThePlaceOfTheirFields)
{
    for (const int motorKind : {val::StandardMotor, val::AtexMotor}) {
        GebhardtBench bench(val::PlugFan);
        bench.fan.SetValAccessorio(acc::FanMotorKind, motorKind);
        bench.fan.duty.portata = 9000;
        const std::vector<RISVENT> found = bench.Found();
        ASSERT_FALSE(found.empty());
        for (const RISVENT& fan : found) {
            SCOPED_TRACE(fan.fanCode.toStdString());
            EXPECT_EQ(fan.fanCode.endsWith("-2G"), motorKind == val::AtexMotor);
            // Total less dynamic pressure is the static pressure, which has to meet the bench's
            // 600 Pa.
            EXPECT_NEAR(fan.totalPressure - fan.dynamicPressure, 600, 2);
            EXPECT_NEAR(fan.maxFrequency / fan.operatingFrequency, 1.0 * fan.speed / fan.maxSpeed, 0.01);
            EXPECT_EQ(fan.minTemperature, -20);
            EXPECT_EQ(fan.maxTemperature, 60);
            EXPECT_GT(fan.auxValue5, 0) << "completed from the catalogue";
            EXPECT_GT(fan.inputPower, fan.absorbedPower);
        }
    }

    // A fan in a scroll has fields of its own; an explosion-proof one lacks those of the accessories, and one near its
    // top speed has a warning more: the last fields are read in their places all the same.
    for (const int motorKind : {val::StandardMotor, val::AtexMotor}) {
        GebhardtBench bench(val::BackwardFan);
        bench.fan.SetValAccessorio(acc::FanMotorKind, motorKind);
        bench.fan.duty.portata = 9000;
        bool warned = false;
        // Takes the pressure through 21 values so that some fans are driven above 95 percent of
        // their top speed, for instance over 2850 at a limit of 3000, where the reply holds the
        // extra warning.
        for (int pressure = 500; pressure <= 2500; pressure += 100) {
            bench.fan.duty.designPressure = pressure;
            for (const RISVENT& fan : bench.Found()) {
                SCOPED_TRACE(fan.fanCode.toStdString());
                EXPECT_EQ(fan.fanCode.endsWith("-Z"), motorKind == val::AtexMotor);
                EXPECT_EQ(fan.operatingFrequency, 50);
                EXPECT_EQ(fan.maxTemperature, 80);
                EXPECT_GT(fan.motorPowerSingle, fan.absorbedPower) << "the motor that the service recommends";
                warned = warned || fan.speed > 0.95 * fan.maxSpeed;
            }
        }
        EXPECT_TRUE(warned);
    }

    // Only the catalogue's fans, and at most thirty of a reply.
    GebhardtBench bench(val::BackwardFan);
    // A filled table admits only the models it names, and an empty one sets no such limit; it is
    // cleared below, before the reply of 40 fans is read.
    bench.fan.limits.ventTabella = {{.code = "RDH E2-0500", .count = 1}};
    for (const RISVENT& fan : bench.Found())
        EXPECT_EQ(fan.modelName, "RDH E2-0500");
    QString reply;
    for (int fan = 0; fan < 40; ++fan)
        reply += "A = RDH;B = 500;C = R;D = RDH R-0500;\r\n\r\n";
    bench.fan.limits.ventTabella.clear();
    std::vector<RISVENT> read;
    LeggiRisultatiGebhardt(bench.fan, reply, read);
    EXPECT_EQ(read.size(), 30);
}

TEST_F(GebhardtEdition, AReopenedFanKeepsItsMotorAndPrice)
{
    for (const Range& range : kGebhardtRanges) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        ASSERT_TRUE(unit.Select(range));
        unit.Selection().ChooseRow(unit.Selection().Rows().size() > 1 ? 1 : 0);
        const QString fanCode = unit.Fan().m_RisVent.fanCode;
        const int motorId = unit.Fan().infoMotore.motorId;
        const Money price = unit.offer.GetPrice();
        ASSERT_GT(price, Money());
        unit.SaveAndReopen();
        EXPECT_EQ(unit.Fan().m_RisVent.fanCode, fanCode);
        EXPECT_EQ(unit.Fan().infoMotore.motorId, motorId);
        EXPECT_EQ(unit.offer.GetPrice(), price);
    }
}

TEST_F(SampleTest, GebhardtAndTheBuiltInRangeExcludeEachOther)
{
    // The flag is written before the unit is built, so that its list of makers follows it. A value
    // of 1 lists Gebhardt without Ferrari, and 10 the other way round.
    for (const int flag : {1, 10}) {
        Edit(CDBMacchine(), Format("UPDATE COSTRUTTORI SET GEBHARDT = %d", flag));
        const FanUnit unit;
        const ChoiceList& makers = unit.Selection().makers;
        EXPECT_EQ(makers.IndexOf(static_cast<int>(FanMaker::Gebhardt)) >= 0, flag == 1);
        EXPECT_EQ(makers.IndexOf(static_cast<int>(FanMaker::Ferrari)) >= 0, flag == 10);
    }
}

TEST_F(GebhardtEdition, TheCurvePageShowsTheWorkingPointOnTheFansSpeed)
{
    for (const Range& range : kGebhardtRanges) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        unit.Fan().SetValAccessorio(acc::FanType, range.type);
        ASSERT_TRUE(unit.Select(range, 500));
        const CGXFanGraphControl chart = BuildFanChart(unit.Fan());
        ASSERT_FALSE(chart.Lines().empty());
        // The last line of the chart holds the working point, and its first point gives the flow
        // and pressure to compare with.
        const QPointF duty = chart.Lines().back().points.front();
        const auto own = std::ranges::find_if(chart.Lines(), [&](const linea& line) {
            return line.kind == linea::Kind::Working && qRound(line.labelValue) == unit.Fan().m_RisVent.speed;
        });
        ASSERT_NE(own, chart.Lines().end());
        // The first point at or beyond the duty's flow. It may not be the first of the curve,
        // since the interpolation needs the point before it.
        const auto right = std::ranges::find_if(own->points, [&](QPointF point) { return point.x() >= duty.x(); });
        ASSERT_TRUE(right != own->points.begin() && right != own->points.end());
        const QLineF stretch(*(right - 1), *right);
        // Interpolates the curve at the duty's flow. Between 4000 at 800 Pa and 5000 at 760 Pa, a
        // duty of 4250 lies at 0.25 of the stretch, which gives 790 Pa; the working point must
        // agree within 3 percent.
        EXPECT_NEAR(stretch.pointAt((duty.x() - stretch.x1()) / stretch.dx()).y(), duty.y(), 0.03 * duty.y());

        const auto pages = OfferPrinter(unit.document).PrintUnit();
        ASSERT_TRUE(pages);
        EXPECT_TRUE(unit.Fan().paginaCurva);
        EXPECT_TRUE(WritePdf(*pages, ArtifactPath(QString("fan-gebhardt-%1.pdf").arg(range.name)), range.name));
    }
}

TEST_F(GebhardtEdition, AnExplosionProofScrollFanIsBuiltAsATwinAndCountedOnce)
{
    struct Case {
        const char* name;
        int type;
        int motor;
        bool doubleFan;
        bool twin;
    };
    // The second case is both twin and double and still has to count 2, not 2 * 2; the plug fan
    // shows that the explosion-proof motor alone does not make a twin.
    const Case cases[] = {
        {"ATEX backward", val::BackwardFan, val::AtexMotor, false, true},
        {"ATEX forward, two drives", val::ForwardFan, val::AtexMotor, true, true},
        {"standard backward", val::BackwardFan, val::StandardMotor, false, false},
        {"ATEX plug", val::PlugFan, val::AtexMotor, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FanUnit unit;
        // Two drives are requested before the selection, the motor kind after it; ChooseRow then
        // settles the fan for the final combination.
        unit.Fan().request.doppio = c.doubleFan;
        ASSERT_TRUE(unit.Select({c.name, FanMaker::Gebhardt, c.type}));
        unit.Selection().ChooseAccessory(acc::FanMotorKind, c.motor);
        ASSERT_FALSE(unit.Selection().Rows().empty());
        unit.Selection().ChooseRow(0);
        CVentMandata& fan = unit.Fan();
        ASSERT_TRUE(fan.Has(acc::FanMotorKind, c.motor));
        EXPECT_EQ(fan.IsTwinFan(), c.twin);
        // A twin is two impellers in one casing: two fans and two doors, never four.
        const int fans = c.twin || c.doubleFan ? 2 : 1;
        EXPECT_EQ(fan.GetVariable("NVENT"), fans);
        EXPECT_EQ(fan.GetVariable("NPORTEVENT"), fans);
    }
}
