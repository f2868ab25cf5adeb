// The water coils of the makers that answer through a library of their own, over one table of cases.

#include "core/config.h"
#include "core/database.h"
#include "core/paths.h"
#include "model/offer/offer.h"
#include "physics/air.h"
#include "physics/gas.h"
#include "physics/liquid.h"
#include "sections/coils/hccoils_coil.h"
#include "sections/coils/kfl_coil.h"
#include "sections/coils/three_s_coil.h"
#include "sections/coils/water_coil_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QFile>
#include <QRegularExpression>

#include <limits>

using enum SectionType;

namespace {

// How the maker's library counts the glycol percentage. The same 30 % means a different mixture by
// weight and by volume, so the heat balance must use the right one. `None` leaves the maker out of
// the glycol step.
enum class GlycolKind { None, ByWeight, ByVolume };

// The rows of the table below fill these members by position and leave the last ones at their
// defaults. A new member therefore belongs at the end, or the rows have to be changed with it.
struct Maker {
    int code;
    const char* name;
    /// What a code text of the sample unit's heating and cooling coil looks like, in the maker's pattern nearest the
    /// 30 x 26 mm one that a new coil starts from.
    const char* heatingCode;
    const char* coolingCode;
    GlycolKind glycol = GlycolKind::ByWeight;
    bool quotes = true;               ///< A price of its own; else the price structure prices the coil.
    bool massFlow = false;            ///< `PortataLiq` is in kg/h.
    double coolingPitch = 0;          ///< A finer one than the maker's first, as a cooling coil takes.
    const char* splitAbove = nullptr; ///< The setting of the height above which the maker's coils are split in two.
};

// The patterns are anchored at both ends, so extra text around a code fails too. Heating and
// cooling patterns differ only where the code itself does, as with AC and AR or with 6FPI and
// 10FPI. TPS is not listed, because it serves as the maker switched away from.
const Maker kMakers[] = {
    {coil_maker::Intersam, "INTERSAM", R"(^5/8 AC \d+R-\d+T-\d+A-2\.5pa \d+C \S.*"$)",
     R"(^5/8 AR \d+R-\d+T-\d+A-2\.5pa \d+C \S.*"$)", GlycolKind::None, false},
    {coil_maker::RoenEst, "ROEN EST", R"(^S22-10 \d+R \d+T \d+x\d+ P2\.5 \d+C\.R .+"AL$)",
     R"(^S22-10 \d+R \d+T \d+x\d+ P2\.5 \d+C\.R .+"AL$)", GlycolKind::ByVolume, true, true, 0, "MAXALTBATTERIA"},
    {coil_maker::ThreeS, "3S", R"(^P[46]0 \d+R \d+T L\d+ P\d\.\d AL NC \d+$)",
     R"(^P[46]0 \d+R \d+T L\d+ P\d\.\d AL NC \d+$)", GlycolKind::ByVolume},
    {coil_maker::HcCoils, "HCCOILS", R"(^HC1/2-\d+R-\d+T-\d+x\d+-6FPI$)", R"(^HC1/2-\d+R-\d+T-\d+x\d+-10FPI$)",
     GlycolKind::ByVolume, true, false, 10, "MAXHALETTATO"},
    {coil_maker::Kfl, "KFL", R"(^KFL 25-08S \d+R \d+T \d+x\d+ \d\.\d \.R .+"$)",
     R"(^KFL 25-08S \d+R \d+T \d+x\d+ \d\.\d \.R .+"$)", GlycolKind::ByVolume, false, false, 0, "MAXHALETTATO"},
    {coil_maker::Hidria, "HIDRIA", R"(^H12I-\d+R-\d+T-\d+x\d+-\d\.\d - \d+$)",
     R"(^H12I-\d+R-\d+T-\d+x\d+-\d\.\d - \d+$)", GlycolKind::ByWeight, true, false, 0, "MAXHALETTATO"},
    {coil_maker::Faco, "FACO", R"(^FC3012-\d+R-\d+T-\d+x\d+-\d\.\d - .+"$)",
     R"(^FC3012-\d+R-\d+T-\d+x\d+-\d\.\d - .+"$)", GlycolKind::ByVolume, false, false, 0, "MAXHALETTATO"},
};

// The handler also calculates the coil with the new maker, so tests can look at the result
// directly after this call. Anything that should influence that first calculation has to be set
// before it.
WaterCoilSelection& Switch(CBatteriaSect& coil, int maker)
{
    auto& selection = dynamic_cast<WaterCoilSelection&>(coil.Selection());
    coil.COSTRUTTORE = maker;
    selection.OnSelchangeCostruttore();
    return selection;
}

/// With the construction that the maker's coils of that kind take.
void SwitchTo(CBatteriaSect& coil, const Maker& maker)
{
    WaterCoilSelection& selection = Switch(coil, maker.code);
    // Only rows with a pitch of their own need this second calculation; for the others the maker's
    // first pitch stays.
    if (maker.coolingPitch > 0 && coil.IsCooling()) {
        selection.construction.pitches.SelectNumber(maker.coolingPitch);
        selection.OnConstructionChanged();
        selection.OnCalcola();
    }
}

/// kW that the air takes up, at the outlet humidity that its absolute humidity gives.
double AirHeat(const CBatteriaSect& coil)
{
    using namespace physics;
    // The outlet air is given the inlet's absolute humidity, so only the change of temperature
    // counts. For a cooling coil the result is negative and leaves out the heat of the condensed
    // water.
    const Air in = Air::FromRelHumidity(coil.Tgin, coil.Umgin);
    const AirStream stream = AirStream::FromStandardVolume(in, coil.PORT / 3600);
    const Air out{coil.Tgout, in.x, in.pressure};
    return stream.massFlow * (out.Enthalpy() - in.Enthalpy()) / 1000;
}

double LiquidHeat(const CBatteriaSect& coil, const Maker& maker)
{
    using namespace physics;
    // The percentage becomes a fraction. A maker without glycol takes the by-weight branch with
    // whatever percentage the coil carries.
    const double share = coil.PercGlicole / 100;
    const Liquid liquid = maker.glycol == GlycolKind::ByVolume ? Liquid::ByVolume(Glycol::Ethylene, share)
                                                               : Liquid{Glycol::Ethylene, share};
    // Density and specific heat are taken at the mean of inlet and outlet temperature.
    const LiquidProperties properties = liquid.At((coil.Tlin + coil.TLOUT1) / 2);
    // Litres an hour need the density to become kg/s, and kilograms an hour do not. For water,
    // 3600 l/h are about 1 kg/s, and cooling that by 5 K gives about 21 kW.
    const double kgPerSecond = coil.PortataLiq / 3600 * (maker.massFlow ? 1 : properties.density / 1000);
    return kgPerSecond * properties.specificHeat * std::abs(coil.Tlin - coil.TLOUT1) / 1000;
}

// `unit` has to be declared before the two references, since members are initialized in that
// order. The aliases further down use this fixture with TEST_F for a single maker, where no
// parameter is set and `GetParam` must not be called.
class MakerCoilTest : public SampleTest, public testing::WithParamInterface<Maker> {
protected:
    TestUnit unit{6, 0, {HotWaterCoil, ColdWaterCoil}};
    CBatteriaSect& heater = unit.Find<CBatteriaSect>(0);
    CBatteriaSect& cooler = unit.Find<CBatteriaSect>(1);
};

// GoogleTest allows only letters, digits and underscores in these names, so "ROEN EST" becomes
// "ROENEST".
std::string NameOf(const testing::TestParamInfo<Maker>& info)
{
    return QString(info.param.name).remove(' ').toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Makers, MakerCoilTest, testing::ValuesIn(kMakers), NameOf);

TEST_P(MakerCoilTest, HeatsAndCoolsWithTheHeatOfTheWater)
{
    const Maker& maker = GetParam();
    for (CBatteriaSect* coil : {&heater, &cooler}) {
        SwitchTo(*coil, maker);
        // The glycol case is tried on the cooler only. The heater keeps its liquid, so each maker
        // that takes glycol is checked in both ways.
        if (maker.glycol != GlycolKind::None && coil->IsCooling()) {
            coil->PercGlicole = 30;
            coil->TipoGlic = 1;
            coil->target = 18; // glycol carries less heat
            coil->Selection().OnCalcola();
        }
        // On failure this prints the rows and the maker's message, which say more than the bare
        // flag.
        ASSERT_TRUE(coil->IsInitialized()) << coil->Ranghi << coil->Selection().MessageText().toStdString();
        SCOPED_TRACE(coil->coilCode.toStdString());
        const double capacity = coil->Potenza / kKcalPerKw;
        EXPECT_NEAR(LiquidHeat(*coil, maker) / capacity, 1, 0.01);
        // A heater's whole capacity goes into warmer air, so the two sides must agree within 1 %.
        // For a cooler they may not be equal.
        if (coil->IsHeating())
            EXPECT_NEAR(AirHeat(*coil) / capacity, 1, 0.01);
        else
            EXPECT_LT(-AirHeat(*coil), capacity) << "the rest of the capacity dries the air";
        // The pattern also shows that the cooler kept the construction chosen for it, where the
        // code contains the pitch.
        const QRegularExpression form(coil->IsHeating() ? maker.heatingCode : maker.coolingCode);
        EXPECT_TRUE(form.match(coil->coilCode).hasMatch());
        EXPECT_EQ(coil->HasMakersPrice(), maker.quotes) << coil->coilPrice;
        EXPECT_GT(coil->DpLiq, 0);
        // The circuits have to be chosen so that the water's pressure drop stays within the coil's
        // own limit.
        EXPECT_LE(coil->DpLiq, coil->CIRCUITIDPMAX);
    }
}

TEST_P(MakerCoilTest, MoreRowsGiveMoreCapacityAndMoreDrop)
{
    Switch(heater, GetParam().code);
    heater.TipoPotenza = coil_target::OutletTemperature;
    std::vector<CoilData> found;
    // The targets rise, so the results are collected in order of demand. An outlet that a maker
    // cannot reach is skipped, and at least two results must remain to be compared.
    for (const double outlet : {12.0, 20.0, 28.0, 35.0}) {
        heater.target = outlet;
        if (heater.Selection().OnCalcola())
            found.push_back(heater);
    }
    ASSERT_GE(found.size(), 2u);
    for (size_t n = 1; n < found.size(); ++n) {
        SCOPED_TRACE(found[n].coilCode.toStdString());
        EXPECT_GE(found[n].Ranghi, found[n - 1].Ranghi);
        EXPECT_GE(found[n].Potenza, found[n - 1].Potenza);
        // Two targets may be met by the same number of rows, and then equal capacities are
        // allowed. Only a deeper coil has to give strictly more.
        if (found[n].Ranghi > found[n - 1].Ranghi) {
            EXPECT_GT(found[n].Potenza, found[n - 1].Potenza);
            EXPECT_GT(found[n].DpAir, found[n - 1].DpAir);
        }
    }
    // Makes sure that the rows grew at least once; otherwise the strict comparison above would not
    // have been reached.
    EXPECT_GT(found.back().Ranghi, found.front().Ranghi);
}

TEST_P(MakerCoilTest, ReopensWithTheSameCoil)
{
    // Leaves a real quote in the coil before the switch. Makers without prices of their own would
    // show it again if it were not cleared.
    Switch(heater, coil_maker::Tps);
    ASSERT_GT(heater.coilPrice, 100) << "a maker's quote, which the next maker must not keep";
    SwitchTo(heater, GetParam());
    SwitchTo(cooler, GetParam());
    ASSERT_TRUE(heater.IsInitialized() && cooler.IsInitialized());
    const CoilData saved[] = {heater, cooler};
    unit.SaveAndReopen();
    for (const int n : {0, 1}) {
        // The fixture's `heater` and `cooler` refer to the sections from before the reopening, so
        // both are looked up again.
        CBatteriaSect& loaded = unit.Find<CBatteriaSect>(n);
        EXPECT_TRUE(loaded.IsInitialized());
        EXPECT_EQ(loaded.Ranghi, saved[n].Ranghi);
        EXPECT_EQ(loaded.coilCode, saved[n].coilCode);
        EXPECT_EQ(loaded.coilPrice, saved[n].coilPrice);
    }
}

TEST_P(MakerCoilTest, WithoutAHeightLimitACoilKeepsItsHeight)
{
    // A maker without a setting gives a null string here, which differs from the name and is
    // skipped as well.
    if (QString(GetParam().splitAbove) != "MAXHALETTATO")
        GTEST_SKIP() << "the maker's coils follow another setting";
    // The setting goes before the switch, because the switch already calculates. A missing limit
    // must mean no limit and not a limit of zero.
    RemoveConfigValue("MAXHALETTATO");
    SwitchTo(cooler, GetParam());
    ASSERT_TRUE(cooler.IsInitialized()) << cooler.Selection().MessageText().toStdString();
    EXPECT_EQ(cooler.NBatt, 1);
    EXPECT_NEAR(cooler.ALTBATT, cooler.ALT, 40) << "the finned height that the maker was asked for";
}

using RoenEstCoilTest = MakerCoilTest;

TEST_P(MakerCoilTest, SplitCoilIsHalvedOnce)
{
    if (!GetParam().splitAbove)
        GTEST_SKIP() << "the maker does not split coils";
    // The first calculation is made under the sample's own limit and serves as the reference for
    // the stack.
    SwitchTo(cooler, GetParam());
    ASSERT_TRUE(cooler.IsInitialized());
    const CoilData whole = cooler;
    // One millimetre less than the coil's height is enough to force two coils.
    SetConfigValue(GetParam().splitAbove, cooler.ALT - 1);
    ASSERT_TRUE(cooler.Selection().OnCalcola());
    EXPECT_EQ(cooler.NBatt, 2);
    EXPECT_NEAR(cooler.ALTBATT, cooler.ALT / 2.0, 40) << "the height of one of the two coils";
    // The results are for the stack as a whole. If only one of the two coils were counted, the
    // ratio would be near 0.5, and if they were counted twice, near 2.
    EXPECT_NEAR(cooler.Potenza / whole.Potenza, 1, 0.12) << "the two coils together";
    EXPECT_NEAR(cooler.PortataLiq / whole.PortataLiq, 1, 0.12);
}

TEST_F(RoenEstCoilTest, GlycolOutOfRangeAndCoilsWithoutPrice)
{
    Switch(cooler, coil_maker::RoenEst);
    cooler.PercGlicole = 5;
    EXPECT_FALSE(cooler.Selection().OnCalcola()) << "among the catalogue's coils, without a message";

    // A second unit of the largest size, whose width is beyond 2500. Its coil hides the fixture's
    // `heater` in the rest of this test.
    TestUnit wide(16, 0, {HotWaterCoil});
    CBatteriaSect& heater = wide.Find<CBatteriaSect>(0);
    ASSERT_GT(heater.BASE, 2500);
    // Announced before the switch, since the message already comes up during the calculation that
    // the switch starts.
    messages.Expect(UiText(TextId{147397}));
    Switch(heater, coil_maker::RoenEst);
    EXPECT_FALSE(heater.IsInitialized());
    EXPECT_LE(heater.coilPrice, 0);
}

using ThreeSCoilTest = MakerCoilTest;

TEST_F(ThreeSCoilTest, RequestAndAnswerAreLaidOutAsTheLibraryReadsThem)
{
    using namespace three_s;
    Switch(cooler, coil_maker::ThreeS);
    // An inlet of exactly 0 °C is sent as 0.01, as the first check on the request shows.
    cooler.Tgin = 0;
    cooler.TipoUmgin = kWetBulb;
    cooler.Umgin = -2;
    const Request request = three_s_coil::DesignRequest(cooler, kind::Water);
    EXPECT_FLOAT_EQ(request.Float(in::AirTemperature), 0.01f);
    // With a wet bulb given, the relative humidity goes out as 0 and the -2 °C takes its place.
    EXPECT_EQ(std::pair(request.Float(in::AirHumidity), request.Float(in::WetBulb)), std::pair(0.0, -2.0));
    EXPECT_EQ(request.Float(in::AirDensity), 0) << "at sea level";

    // The answer is put together by hand, so that reading it can be checked field by field without
    // the library.
    three_s::Answer answer;
    answer.PutText(out::Code, 80, "ABCDEF");
    answer.PutShort(out::Circuits, 6);
    answer.PutShort(out::Rows, 4);
    const CoilData before = cooler;
    EXPECT_FALSE(three_s_coil::Read(answer, cooler, true)) << "no price, no coil";
    // A refused answer leaves the old code but sets the rows to 0, so the coil does not pass for a
    // calculated one.
    EXPECT_EQ(std::pair(cooler.Ranghi, cooler.coilCode), std::pair(0, before.coilCode));

    answer.PutText(out::Code, 80, "ABCDEF        ");
    answer.PutFloat(out::Price, 500);
    answer.PutFloat(out::AirDrop, 120);
    answer.PutFloat(out::SensibleRatio, 0.3);
    ASSERT_TRUE(three_s_coil::Read(answer, cooler, true));
    // The code's trailing blanks are cut off, and the 6 circuits are added after NC.
    EXPECT_EQ(cooler.coilCode, "ABCDEF NC 6");
    // The full drop of 120 is kept beside a second value for display, which is half of it for this
    // answer.
    EXPECT_EQ(std::pair(cooler.DpAir, cooler.shownDpAir), std::pair(120.0, 60.0));
}

TEST_F(ThreeSCoilTest, AFailedCallVerifiesNothing)
{
    auto& selection = Switch(cooler, coil_maker::ThreeS);
    // Each test with a verification needs a calculated coil first, because that is what gets
    // verified.
    ASSERT_TRUE(cooler.IsInitialized());
    cooler.RESAMAX = 0;
    cooler.TEMPUSCITAFREDDAVER = 20;
    selection.verification.OnCalcola();
    ASSERT_TRUE(cooler.VERIFICA);
    // A first verification that succeeds leaves a capacity behind. Only then does the zero below
    // prove that a failed call clears it.
    EXPECT_GT(cooler.POTENZAVER, 0);

    cooler.PORT = std::numeric_limits<double>::quiet_NaN(); // the library gives up on it
    selection.verification.OnCalcola();
    EXPECT_FALSE(cooler.VERIFICA);
    EXPECT_EQ(cooler.POTENZAVER, 0) << "nothing was calculated";
}

TEST_F(ThreeSCoilTest, TheLibrarysRefusalOfAVerificationIsShownOnThePage)
{
    auto& selection = Switch(cooler, coil_maker::ThreeS);
    ASSERT_TRUE(cooler.IsInitialized());
    cooler.RESAMAX = 0;
    cooler.TEMPUSCITAFREDDAVER = 5;
    cooler.TGINVER = -10;
    cooler.TLINVER = -2; // water below its freezing point
    selection.verification.OnCalcola();
    EXPECT_FALSE(cooler.VERIFICA);
    EXPECT_EQ(cooler.POTENZAVER, 0);
    // The library's own error text appears on the verification page, not among the program's
    // messages.
    EXPECT_TRUE(selection.verification.MessageText().startsWith("ERR 6"))
        << selection.verification.MessageText().toStdString();

    // Only the water is changed, so the second call shows that the refusal was due to it and that
    // a success clears the text.
    cooler.TLINVER = 45;
    selection.verification.OnCalcola();
    EXPECT_TRUE(cooler.VERIFICA);
    EXPECT_TRUE(selection.verification.MessageText().isEmpty()) << "a calculation that counts empties it";
}

TEST_F(ThreeSCoilTest, TheLibrarysRefusalIsShownAsItSaysIt)
{
    Switch(heater, coil_maker::ThreeS);
    // Zero rows are a request that the library itself turns down, so its text must reach the user
    // unchanged.
    heater.TipoPotenza = coil_target::Rows;
    heater.target = 0;
    EXPECT_FALSE(heater.Selection().OnCalcola());
    EXPECT_TRUE(heater.Selection().MessageText().startsWith("ERR 2")) << heater.Selection().MessageText().toStdString();
}

using HcCoilsCoilTest = MakerCoilTest;

TEST_F(HcCoilsCoilTest, QuotesInItsCurrencyAndNamesWhatIsOutOfRange)
{
    Switch(heater, coil_maker::HcCoils);
    ASSERT_TRUE(heater.IsInitialized());
    EXPECT_GT(heater.Velliq, 0.2) << "the water's velocity, not its flow";
    EXPECT_LT(heater.Velliq, 2.5);
    const double price = heater.coilPrice;
    Edit(CDBOfferte(), "INSERT INTO [VALUTE] (IDVALUTA, SIGLA, CAMBIO, NOME) VALUES (14, 'kr', 0.134, 'DKK')");
    ASSERT_TRUE(heater.Selection().OnCalcola());
    // Until the currency is in the archive, the quote is taken as it is. With the rate, a quote of
    // 5000 becomes 670.
    EXPECT_NEAR(heater.coilPrice, 0.134 * price, 0.01) << "a quote in the maker's currency, at the archive's rate";

    heater.TipoPotenza = coil_target::Rows;
    heater.target = 3;
    heater.COLLDIMENSIONE = 12;
    EXPECT_FALSE(heater.Selection().OnCalcola());
    EXPECT_EQ(heater.Selection().MessageText(), UiText(TextId{49160}) + " (1.00 - 9.00)");

    using hccoils_coil::ConnectionIndex;
    constexpr const char* kSizes[] = {"1/2", "3/4", "1", "1¼", "1½", "2", "2½", "3", "4"};
    // The index counts from 1, so 1½ in fifth place gives 5. A size that is not in the list, such
    // as DN50, gives the fallback passed as the last argument.
    for (const auto& [text, index] : {std::pair{"1½\"", 5}, {"3/4\"", 2}, {"DN50", 1}})
        EXPECT_EQ(ConnectionIndex(QString::fromUtf8(text), kSizes, 1), index) << text;
}

using KflCoilTest = MakerCoilTest;

TEST_F(KflCoilTest, LeavesItsTwoExchangeFilesAsTheLibraryReadsAndWritesThem)
{
    // Removed so that the switch has to start without a request file from an earlier run.
    QFile::remove(OutputPath(Folder::CoilExchange, "KFLCOILin.cfg"));
    Switch(cooler, coil_maker::Kfl);
    ASSERT_TRUE(cooler.IsInitialized()) << "a request file that is not there yet counts as deleted";

    QFile request(OutputPath(Folder::CoilExchange, "KFLCOILin.cfg"));
    ASSERT_TRUE(request.open(QIODevice::ReadOnly));
    const QString line = QString::fromLatin1(request.readAll());
    // The whole request is one line without a line end, with its fields separated by semicolons.
    // The tests count on fixed positions in it.
    EXPECT_FALSE(line.contains('\n'));
    const QStringList fields = line.split(';');
    ASSERT_EQ(fields.size(), 33);
    EXPECT_EQ(fields[0], "2") << "a cooling coil";
    EXPECT_EQ(fields[20], QString::number(cooler.Tgin, 'f', 3).replace('.', ',')) << "with a decimal comma";
    // This field is written with seven decimals, while the inlet temperature above has three.
    EXPECT_TRUE(fields[25].contains(',') && fields[25].section(',', 1).size() == 7);

    QFile answer(OutputPath(Folder::CoilExchange, "KFLCOILout.cfg"));
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    const QStringList answered = QString::fromLatin1(answer.readLine()).split(';');
    ASSERT_EQ(answered.size(), 34);
    EXPECT_EQ(answered[31], cooler.coilCode);
    // The connection size in the code has to agree with the one stored in the coil, which carries
    // no inch mark of its own.
    EXPECT_TRUE(cooler.coilCode.contains(".R " + cooler.Collin + '"'));

    // This calls the exchange directly, past the selection's own checks. All fields that are not
    // set are zero, and the refusal comes back as the return value of -98.
    CoilExchangeInput refused{};
    refused[0] = 2;
    refused[7] = 3;
    refused[8] = 5; // % of glycol: 10 to 100 are allowed
    COILMULTIRESULT result;
    EXPECT_EQ(CallKFLCoils(refused, result), -98);
}

using FacoCoilTest = MakerCoilTest;

TEST_F(FacoCoilTest, TheOutletHumidityIsNotTheWatersVelocity)
{
    Switch(cooler, coil_maker::Faco);
    ASSERT_TRUE(cooler.IsInitialized());
    // The two bounds keep the values apart: a humidity above 70 cannot be a velocity below 3, so
    // results read from each other's place would fail here.
    EXPECT_GT(cooler.Umgout, 70) << "air that leaves a wet coil is nearly saturated";
    EXPECT_LT(cooler.Velliq, 3);
    Switch(heater, coil_maker::Faco);
    ASSERT_TRUE(heater.IsInitialized());
    EXPECT_LT(heater.Umgout, heater.Umgin) << "warmed air holds the same water";
}

TEST_F(HcCoilsCoilTest, IsSentItsAirAsItFlowsAtItsInlet)
{
    // The same mass of air flows faster through the coil where it comes in warmer and thinner.
    Switch(heater, coil_maker::HcCoils);
    // Holds velocity times density for each inlet, which is the mass flow through a square metre
    // of face and should not depend on the temperature.
    std::vector<double> perDensity;
    for (const double inlet : {-15.0, 15.0}) {
        heater.Tgin = inlet;
        ASSERT_TRUE(heater.Selection().OnCalcola()) << inlet;
        const double density = CGas::GetDensity(inlet, heater.Umgin, 1.013);
        perDensity.push_back(heater.Velgas * density);
    }
    // Air at 15 °C is about 11 % thinner than at -15 °C. A velocity that ignored the inlet
    // temperature would miss the 1 % by far.
    EXPECT_NEAR(perDensity[1] / perDensity[0], 1, 0.01);
}
