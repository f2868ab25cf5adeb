/*
 * Checks the choice of Nicotra fans at two levels. Some tests drive a whole FanUnit: they set the
 * fan type, select a range, choose a row and then read the fan, its price, its chart or its
 * printed pages. The series test calls CalcolaNicotra on a FanBench while a ScriptedLibrary
 * answers, so that both the questions sent to the library and the filtering of its results can be
 * compared exactly. The library is a shared setting, which the scripted one takes over for as long
 * as it lives.
 */
#include "core/database.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "makers/fans/nicotra.h"
#include "output/printing/offer_printer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_editions.h"
#include "sections/fans/fan_unit.h"
#include "sections/fans/report/fan_curves.h"
#include "sections/fans/supply/fan_bench.h"
#include "support/sample_test.h"

namespace {

using NicotraEdition = FanMakersEdition;

// Adds the size parameter in a fixture of its own, so the TEST_F cases on NicotraEdition stay free
// of it and run once.
class NicotraAtEverySize : public NicotraEdition, public testing::WithParamInterface<int> {};

constexpr Range kNicotraRanges[] = {{"RDH", FanMaker::Nicotra, val::BackwardFan},
                                    {"RDA", FanMaker::Nicotra, val::AirfoilFan},
                                    {"AT", FanMaker::Nicotra, val::ForwardFan}};

/// Answers each series with the results it is given, and keeps what it was asked.
struct ScriptedLibrary : NicotraLibrary {
    // Registers itself on construction, so a test must declare it before the first call that is to
    // be answered by script.
    ScriptedLibrary() { SetNicotraLibrary(this); }
    // Clears the registration, as the library would otherwise keep a pointer to a destroyed local
    // of the test.
    ~ScriptedLibrary() override { SetNicotraLibrary(nullptr); }

    void Select(const NicotraRequest& request, const QByteArray& series, NicotraResults& results) override
    {
        asked << QString::fromLatin1(series);
        temperature = request.temperature;
        // Fills the results from the front and leaves later slots as the caller passed them. The
        // same answers are given whatever series is asked, so a test may script names that do not
        // belong to it.
        for (size_t n = 0; n < answers.size(); ++n)
            results[n] = answers[n];
    }
    void GetCurve(Curve, const QByteArray&, std::vector<FanCurve>&) override {}

    static NicotraResult Fan(const char* name, float size = 500, const char* remark = "")
    {
        return {.name = name, .remark = remark, .valid = 1, .speed = 1200, .maxSpeed = 2000, .size = size};
    }

    std::vector<NicotraResult> answers;
    QStringList asked;
    double temperature = 0;
};

} // namespace

TEST_P(NicotraAtEverySize, SeveralCompleteFansAreOfferedAtEveryPressure)
{
    // Counts over all three ranges together: one range may offer nothing at a pressure if the
    // others make up for it.
    std::map<int, int> offered;
    for (const Range& range : kNicotraRanges) {
        FanUnit unit(GetParam());
        CVentMandata& fan = unit.Fan();
        fan.SetValAccessorio(acc::FanType, range.type);
        // The inch range ends at 457 mm, which the largest units outgrow.
        if (!unit.Select(range) && range.type == val::ForwardFan)
            continue;
        // Read after a first selection and subtracted below, so that 300, 800 and 1400 Pa stand
        // for internal and external pressure together. With internal losses of 120 Pa, the 300 Pa
        // step asks for 180.
        const int internal = fan.duty.perditeInterne;
        for (const int pressure : {300, 800, 1400}) {
            SCOPED_TRACE(testing::Message() << range.name << " at " << pressure << " Pa");
            unit.Select(range, pressure - internal);
            // The count rises in the loop header, once for each row that was chosen and checked. A
            // pressure without rows is never entered in the map, and reads as 0 in the final
            // check.
            for (int row = 0; row < std::ssize(unit.Selection().Rows()); ++row, ++offered[pressure]) {
                unit.Selection().ChooseRow(row);
                ExpectARealFan(fan);
                EXPECT_GT(fan.frame.hProfilo, 0);
            }
        }
    }
    for (const int pressure : {300, 800, 1400})
        EXPECT_GE(offered[pressure], 3) << pressure << " Pa";
}

// The end of testing::Range is excluded, so this runs sizes 1 to 16.
INSTANTIATE_TEST_SUITE_P(Sizes, NicotraAtEverySize, testing::Range(1, 17));

TEST_F(NicotraEdition, EachSeriesAsksItsVariantsAndDropsWhatTheUnitsCannotTake)
{
    ScriptedLibrary library;
    FanBench bench(8, 9000, FanMaker::Nicotra, val::BackwardFan);
    // Above what the selection accepts: the checks after the loop find 60 both in the library's
    // request and in the duty itself, so the lowered value is written back.
    bench.fan.duty.tempAria = 70;
    const struct {
        int type, series;
        QStringList asked;
    } kCases[] = {
        {val::BackwardFan, 1, {"RDH-K1", "RDH-K2"}}, {val::BackwardFan, 0, {"RDH-R"}}, {val::AirfoilFan, 2, {"RDA-K"}},
        {val::ForwardFan, 0, {"AT-S", "AT-G2L"}},    {val::ForwardFan, 1, {"AT-TIC"}}, {val::BackwardFan, 4, {}}};
    for (const auto& [type, series, asked] : kCases) {
        // The library outlives the cases and appends to this list, so without clearing it a case
        // would also see the series of those before it.
        library.asked.clear();
        bench.Want(FanMaker::Nicotra, type, series);
        std::vector<RISVENT> found;
        // True even for series 4, which sends no question at all: having no variant to ask is not
        // a failure.
        EXPECT_TRUE(CalcolaNicotra(bench.fan, found));
        EXPECT_EQ(library.asked, asked);
    }
    EXPECT_EQ(library.temperature, 60);
    EXPECT_EQ(bench.fan.duty.tempAria, 60);

    // Six valid results, of which two survive. The AT fan is of another type than the one wanted,
    // the fan of 1250 is too large where 1000 still passes, and a remark of "Z" rules a fan out
    // while one of blanks does not.
    library.answers = {ScriptedLibrary::Fan("AT 22-15 TIC"),         ScriptedLibrary::Fan("RDH-1250 R", 1250),
                       ScriptedLibrary::Fan("RDH-0500-1 X1"),        ScriptedLibrary::Fan("RDH-1000-0 X1", 1000),
                       ScriptedLibrary::Fan("RDH-0500 R", 500, "Z"), ScriptedLibrary::Fan("RDH-0560 R", 560, "  ")};
    bench.Want(FanMaker::Nicotra, val::BackwardFan, 0);
    std::vector<RISVENT> found;
    CalcolaNicotra(bench.fan, found);
    QStringList names;
    for (const RISVENT& fan : found)
        names << fan.fanCode;
    EXPECT_EQ(names, QStringList({"RDH-1000-0 X1", "RDH-0560 R"}));
    // The last fan found is "RDH-0560 R", whose code ends in this series.
    EXPECT_EQ(found.back().seriesCode, "R");
}

TEST_F(NicotraEdition, APlugFanAskedOfNicotraBecomesAForwardCurvedFan)
{
    FanUnit unit;
    CVentMandata& fan = unit.Fan();
    // The maker is written to the request first and the handler run after it, since the handler
    // takes no argument and has to find the new maker there.
    fan.request.marca = FanMaker::Gebhardt;
    unit.Selection().OnSelchangeMaker();
    unit.Selection().ChooseAccessory(acc::FanType, val::PlugFan);
    // Proves the starting point: without a plug fan in place, the change of maker below would have
    // nothing to replace.
    ASSERT_TRUE(fan.WantsPlugFan());
    fan.request.marca = FanMaker::Nicotra;
    unit.Selection().OnSelchangeMaker();
    EXPECT_EQ(fan.GetValAccessorio(acc::FanType), val::ForwardFan) << "on a change of maker";
    // The second way to the same conflict: the maker is already Nicotra and the type changes, so
    // another handler has to put the forward-curved fan back.
    unit.Selection().ChooseAccessory(acc::FanType, val::PlugFan);
    EXPECT_EQ(fan.GetValAccessorio(acc::FanType), val::ForwardFan) << "on a change of fan type";
    EXPECT_TRUE(fan.IsInitialized()) << "a fan is chosen";
}

TEST_F(NicotraEdition, AFanReopensWithItsMotorAndPriceAndDrawsItsCurve)
{
    for (const Range& range : kNicotraRanges) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        unit.Fan().SetValAccessorio(acc::FanType, range.type);
        ASSERT_TRUE(unit.Select(range, 500));
        // Takes the second row where there is one, so a reopened unit that merely fell back on the
        // first row would show a different fan.
        unit.Selection().ChooseRow(unit.Selection().Rows().size() > 1 ? 1 : 0);
        const QString fanCode = unit.Fan().m_RisVent.fanCode;
        const int motorId = unit.Fan().infoMotore.motorId;
        const Money price = unit.offer.GetPrice();
        ASSERT_GT(price, Money());
        const CGXFanGraphControl chart = BuildFanChart(unit.Fan());
        // The chart must hold a working line labelled with the speed of the chosen fan; the label
        // is rounded because the speed is compared as a whole number.
        EXPECT_TRUE(std::ranges::any_of(chart.Lines(), [&](const linea& line) {
            return line.kind == linea::Kind::Working && qRound(line.labelValue) == unit.Fan().m_RisVent.speed;
        }));
        const auto pages = OfferPrinter(unit.document).PrintUnit();
        ASSERT_TRUE(pages);
        EXPECT_TRUE(unit.Fan().paginaCurva);
        EXPECT_TRUE(WritePdf(*pages, ArtifactPath(QString("fan-nicotra-%1.pdf").arg(range.name)), range.name));
        // Code, motor and price were copied beforehand, because the unit is replaced by what was
        // saved and the old values can no longer be read from it.
        unit.SaveAndReopen();
        EXPECT_EQ(unit.Fan().m_RisVent.fanCode, fanCode);
        EXPECT_EQ(unit.Fan().infoMotore.motorId, motorId);
        EXPECT_EQ(unit.offer.GetPrice(), price);
    }
}
