// The refrigerant coils of the makers that answer through a library of their own, over one table of cases.

#include "core/config.h"
#include "core/database.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/profile.h"
#include "physics/refrigerant_coil.h"
#include "sections/coils/refrigerant/air_heat.h"
#include "sections/coils/refrigerant_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QFile>
#include <QRegularExpression>

using enum SectionType;

namespace {

// The number that SetFluid takes for this refrigerant. The heat balances look up "R410A" by name,
// so the two must mean the same fluid.
constexpr int kR410A = 16;

// One row of the table that each parameterised test runs over. The rows are filled by position, so
// a new field belongs at the end, with a default that suits the makers already listed.
struct Maker {
    int code;
    const char* name;
    const char* evaporatorCode; ///< What the code text of the sample unit's evaporator looks like.
    bool steam = false;         ///< The maker also builds steam coils.
    bool condensing = false;    ///< And condensers.
    bool quotesPrice = true;    ///< Otherwise the price structure prices the coil.
    bool splits = false;        ///< A coil higher than "MAXHALETTATO" is split in two.
};

// The patterns are anchored at both ends, so the code must match as a whole. The flags follow in
// the order steam, condensing, quotesPrice, splits: KFL's three times false and then true mean
// neither steam coils nor condensers, no price of its own, but a split by height.
const Maker kMakers[] = {
    {coil_maker::RoenEst, "ROEN EST", R"(^S22-10 \d+R \d+T \d+x\d+ P2\.5 \d+C\.R \d+ mmAL$)"},
    {coil_maker::ThreeS, "3S", R"(^P[46]0 \d+R \d+T L\d+ P\d\.\d AL NC \d+$)", true},
    {coil_maker::HcCoils, "HCCOILS", R"(^HC(1/2|5/8)-\d+R-\d+T-\d+x\d+-\d+FPI$)", true, true},
    {coil_maker::Hidria, "HIDRIA", R"(^H(12I|16I)DX-\d+R-\d+T-\d+x\d+-\d\.\d$)", true, true, true, true},
    {coil_maker::Faco, "FACO", R"(^FC(3012|4016)E-\d+R-\d+T-\d+x\d+-\d\.\d - \d+ mm$)", true, true, false, true},
    {coil_maker::Kfl, "KFL", R"(^KFL 25-(08|10)S DX \d+R \d+T \d+x\d+ \d+\.\d \(\.R \d+/\d+\)$)", false, false, false,
     true},
};

/// Above the marks with which a coil that the price structure prices counts as chosen.
void ExpectPriceOf(const Maker& maker, const RefrigerantCoilSect& coil)
{
    // A coil without a price of the maker's own must carry the mark 1 exactly. The limit of 100
    // keeps such a mark from passing as a quoted price.
    if (maker.quotesPrice)
        EXPECT_GT(coil.coilPrice, 100);
    else
        EXPECT_EQ(coil.coilPrice, 1);
}

// The unnamed namespace keeps this function apart from the one with the same signature in
// maker_refrigerant_rules_test.cpp when both are linked into one program.
RefrigerantCoilSelection& Switch(RefrigerantCoilSect& coil, int maker)
{
    auto& selection = dynamic_cast<RefrigerantCoilSelection&>(coil.Selection());
    coil.COSTRUTTORE = maker;
    selection.OnSelchangeCostruttore();
    return selection;
}

// The kind counts from the coil's first target kind, so callers pass the same constant for
// evaporators and condensers. The result stays in the coil and the next call overwrites it, so a
// caller that wants to compare two results must copy the first.
bool Ask(RefrigerantCoilSect& coil, int kind, double target)
{
    coil.TipoPotenza = kind + coil.FirstTargetKind();
    coil.target = target;
    return coil.Selection().OnCalcola();
}

/// kW that the refrigerant takes up between the liquid that enters and the superheated vapour that leaves.
double RefrigerantHeat(const RefrigerantCoilSect& coil)
{
    // In an evaporator Tlin holds the evaporating and Tlout the condensing temperature; the supply
    // takes both from the finished coil, not from the request.
    const physics::RefrigerantSupply supply{.fluid = physics::FindRefrigerant("R410A"),
                                            .evaporating = coil.Tlin,
                                            .condensing = coil.Tlout,
                                            .superheat = coil.Surrisc,
                                            .subcooling = coil.Sottoraff};
    // The flow is in kg/h and the heat in J/kg: the divisions by 3600 and 1000 give kW.
    return coil.PortataLiq / 3600 * supply.HeatPerKg() / 1000;
}

class MakerEvaporatorTest : public SampleTest, public testing::WithParamInterface<Maker> {
protected:
    // The members are built before this body runs, so the unit exists already when the table is
    // edited. That is early enough, because the tests choose the maker only afterwards, in Switch.
    MakerEvaporatorTest()
    {
        // The sample installation offers KFL from a later series on.
        if (GetParam().code == coil_maker::Kfl)
            Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET KFL = 1");
    }

    TestUnit unit{6, 0, {DirectExpansionCoil}};
    // A reference into unit, which must therefore be declared before it.
    CBatteriaEvapSect& cooler = unit.Find<CBatteriaEvapSect>();
};

std::string NameOf(const testing::TestParamInfo<Maker>& info)
{
    // GoogleTest allows no blanks in the name of a parameterised test, so "ROEN EST" becomes
    // "ROENEST".
    return QString(info.param.name).remove(' ').toStdString();
}

} // namespace

// Runs each TEST_P of this fixture once for every row of kMakers; a maker that lacks a feature
// skips the test itself.
INSTANTIATE_TEST_SUITE_P(Makers, MakerEvaporatorTest, testing::ValuesIn(kMakers), NameOf);

TEST_P(MakerEvaporatorTest, CoolsWithTheHeatOfTheRefrigerant)
{
    Switch(cooler, GetParam().code).SetFluid(kR410A);
    // Without a coil the checks below would judge leftover values, so a failure ends the test here
    // and shows the selection's message.
    ASSERT_TRUE(Ask(cooler, coil_target::Kilowatt, 40)) << cooler.Selection().MessageText().toStdString();
    SCOPED_TRACE(cooler.coilCode.toStdString());
    const double capacity = cooler.Potenza / kKcalPerKw;
    // The coil is chosen to reach the target, so it may exceed 40 kW but not fall short of it.
    EXPECT_GE(capacity, 40);
    // Air side and refrigerant side are worked out separately from the coil's results. Both must
    // agree with the stated capacity within 1 %, so a wrong unit in one of the values shows up.
    EXPECT_NEAR(AirHeat(cooler) / capacity, 1, 0.01);
    EXPECT_NEAR(RefrigerantHeat(cooler) / capacity, 1, 0.01);
    EXPECT_TRUE(QRegularExpression(GetParam().evaporatorCode).match(cooler.coilCode).hasMatch());
    ExpectPriceOf(GetParam(), cooler);
}

TEST_P(MakerEvaporatorTest, HeatsWithSteam)
{
    if (!GetParam().steam)
        GTEST_SKIP() << "the maker builds no steam coils";
    // The fixture's unit holds an evaporator, so a second unit with a condenser coil is needed.
    TestUnit heating(6, 0, {CondenserCoil});
    auto& heater = heating.Find<CBatteriaCondSect>();
    Switch(heater, GetParam().code).SetFluid(kSteam);
    ASSERT_TRUE(Ask(heater, coil_target::Kilowatt, 60)) << heater.Selection().MessageText().toStdString();
    SCOPED_TRACE(heater.coilCode.toStdString());
    const double capacity = heater.Potenza / kKcalPerKw;
    EXPECT_GE(capacity, 60);
    EXPECT_NEAR(AirHeat(heater) / capacity, 1, 0.01);
    // Saturated steam gives up its heat of condensation, some 2200 kJ/kg.
    const double latent = physics::Steam().LatentHeat(heater.TempCond);
    // Only the latent heat at the condensing temperature is counted: kg/h times J/kg, brought to
    // kW.
    EXPECT_NEAR(heater.PortataLiq / 3600 * latent / 1000 / capacity, 1, 0.01);
}

TEST_P(MakerEvaporatorTest, CondensesARefrigerant)
{
    if (!GetParam().condensing)
        GTEST_SKIP() << "the maker builds no condensers";
    TestUnit heating(6, 0, {CondenserCoil});
    auto& heater = heating.Find<CBatteriaCondSect>();
    Switch(heater, GetParam().code).SetFluid(kR410A);
    ASSERT_TRUE(Ask(heater, coil_target::Kilowatt, 60)) << heater.Selection().MessageText().toStdString();
    SCOPED_TRACE(heater.coilCode.toStdString());
    // A capacity left in kW would become about 60 / 860 = 0.07 here and fail the next check.
    const double capacity = heater.Potenza / kKcalPerKw;
    EXPECT_GE(capacity, 60) << "in kcal/h whatever the tube";
    EXPECT_NEAR(AirHeat(heater) / capacity, 1, 0.01);
    const physics::RefrigerantSupply supply{.fluid = physics::FindRefrigerant("R410A"),
                                            .change = physics::RefrigerantSupply::Change::Condensing,
                                            .condensing = heater.TempCond,
                                            .superheat = heater.Surrisc,
                                            .subcooling = heater.Sottoraff};
    // Of the superheat and subcooling printed, which must be those of the rating.
    EXPECT_NEAR(heater.PortataLiq / 3600 * supply.HeatPerKg() / 1000 / capacity, 1, 0.01)
        << "the refrigerant's heat, " << heater.Surrisc << " K superheated, " << heater.Sottoraff << " K subcooled";
    ExpectPriceOf(GetParam(), heater);
}

TEST_P(MakerEvaporatorTest, MoreRowsGiveMoreCapacityAndMoreDrop)
{
    Switch(cooler, GetParam().code).SetFluid(kR410A);
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 2));
    // This copies the coil's data by value. A reference would show the four-row result after the
    // second call, and the comparisons would set the coil against itself.
    const CoilData two = cooler;
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    EXPECT_EQ(std::pair(two.Ranghi, cooler.Ranghi), std::pair(2, 4));
    EXPECT_GT(cooler.Potenza, two.Potenza);
    EXPECT_GT(cooler.DpAir, two.DpAir);
}

TEST_P(MakerEvaporatorTest, SplitCoilIsHalvedOnce)
{
    if (!GetParam().splits)
        GTEST_SKIP() << "the maker does not split coils by the setting";
    Switch(cooler, GetParam().code).SetFluid(kR410A);
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    const CoilData whole = cooler;
    // The limit is taken from the coil's own height, one less than it, so the coil is just too
    // high whatever the sample unit measures.
    SetConfigValue("MAXHALETTATO", cooler.ALT - 1);
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4)) << cooler.Selection().MessageText().toStdString();
    EXPECT_EQ(cooler.NBatt, 2);
    EXPECT_NEAR(cooler.ALTBATT, cooler.ALT / 2.0, 40) << "the height of one of the two coils";
    // The ratio tells whether the halves are added up exactly once: the capacity of one half alone
    // would give about 0.5, and doubling it twice about 2.
    EXPECT_NEAR(cooler.Potenza / whole.Potenza, 1, 0.12) << "the two coils together";
    EXPECT_NEAR(cooler.PortataLiq / whole.PortataLiq, 1, 0.12);
}

TEST_P(MakerEvaporatorTest, ReopensWithTheSameCoil)
{
    Switch(cooler, GetParam().code).SetFluid(kR410A);
    ASSERT_TRUE(Ask(cooler, coil_target::Kilowatt, 40));
    // Reopening reads the unit again, so the values to compare are copied beforehand.
    const CoilData saved = cooler;
    unit.SaveAndReopen();
    // The section is looked up anew, because the fixture's reference was taken before the unit was
    // reopened.
    CBatteriaEvapSect& loaded = unit.Find<CBatteriaEvapSect>();
    EXPECT_TRUE(loaded.IsInitialized());
    EXPECT_EQ(loaded.Ranghi, saved.Ranghi);
    EXPECT_EQ(loaded.coilCode, saved.coilCode);
    EXPECT_EQ(loaded.coilPrice, saved.coilPrice);
}

namespace {

// Reads from the log what was sent to the maker's library, since the coil itself shows only the
// results.
class RoenEstEvaporatorTest : public SampleTest {
protected:
    RoenEstEvaporatorTest()
    {
        // The option is written before OpenLog, so that it is in force when the log opens.
        WriteProfileInt("Options", "KEYLOGFILE", 1);
        OpenLog();
        Switch(cooler, coil_maker::RoenEst).SetFluid(kR410A);
    }
    // The destructor also runs after a failed ASSERT, so the log does not stay open for the next
    // test.
    ~RoenEstEvaporatorTest() override { CloseLog(); }

    /// The value of the last line of the call's log that names it.
    double Logged(const QString& name) const
    {
        QFile file(OutputPath(Folder::Work, "logZELNOR.log"));
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // The search runs from the end, since one calculation may log several calls and the last
        // one counts. In a line with "T2OUT = 18" after its first tab, the name is matched from
        // the start of that text and 18 is returned.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->section('\t', 1).startsWith(name + " = "))
                return line->section(" = ", 1).toDouble();
        // A missing name fails the test without ending it, and the -1 returned matches none of the
        // values expected below.
        ADD_FAILURE() << name.toStdString() << " is not in the log";
        return -1;
    }

    // Replaces the catalogue's evaporators for all machines, not just for the test unit's. The
    // argument is the SQL text of the value groups, in the column order named in the INSERT.
    void ListEvaporators(const QString& rows)
    {
        Edit(CDBMacchine(), "DELETE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = 1");
        Edit(CDBMacchine(), "INSERT INTO [SEZIONE BATTERIA] (IDMACCHINA, SECTTYPE, RANGHI, SIGLA) VALUES " + rows);
    }

    TestUnit unit{6, 0, {DirectExpansionCoil}};
    CBatteriaEvapSect& cooler = unit.Find<CBatteriaEvapSect>();
};

} // namespace

TEST_F(RoenEstEvaporatorTest, CatalogueRowsAreRatedForWhatWasAsked)
{
    // Machine 6 gets one evaporator with 3 rows and one with 5, both with an empty SIGLA.
    ListEvaporators("(6, 1, 3, ''), (6, 1, 5, '')");
    ASSERT_TRUE(Ask(cooler, coil_target::Kilowatt, 20));
    EXPECT_EQ(Logged("T2OUT"), 0) << "a capacity is no outlet temperature";
    // The last call logged is the one for 3 rows, which is also the coil taken: it already meets
    // the 20 kW.
    EXPECT_EQ(Logged("RANGHI"), 3);
    EXPECT_EQ(cooler.Ranghi, 3);

    ASSERT_TRUE(Ask(cooler, coil_target::OutletTemperature, 18));
    EXPECT_EQ(Logged("T2OUT"), 18);
    // Rows come in whole steps, so the air may leave colder than the 18 °C asked for.
    EXPECT_LE(cooler.Tgout, 18);
}

TEST_F(RoenEstEvaporatorTest, AWetBulbInletIsSentAsItsRelativeHumidity)
{
    // Air at 27 °C with a wet bulb of 19.5 °C has a relative humidity of about 50 %. The library
    // is sent the fraction 0.50, while the coil keeps the percentage 50.
    cooler.Tgin = 27;
    cooler.TipoUmgin = kWetBulb;
    cooler.Umgin = 19.5;
    ASSERT_TRUE(Ask(cooler, coil_target::Rows, 4));
    EXPECT_NEAR(Logged("UMIDITA2IN"), 0.50, 0.01);
    EXPECT_NEAR(cooler.UMGIN1, 50, 1);
}

using HcCoilsCondenserTest = SampleTest;

TEST_F(HcCoilsCondenserTest, WithTheThickTubeCountsInKcal)
{
    TestUnit heating(6, 0, {CondenserCoil});
    auto& heater = heating.Find<CBatteriaCondSect>();
    RefrigerantCoilSelection& selection = Switch(heater, coil_maker::HcCoils);
    selection.SetFluid(kR410A);
    heater.TipoBatt = coil_geometry::G3;
    selection.OnGeometryChanged();
    // The test means nothing without the 410 micron tube, so it stops here if the geometry no
    // longer brings that tube with it.
    ASSERT_EQ(CoilMaterial::FromId(heater.SELTUBO).microns, 410);
    ASSERT_TRUE(Ask(heater, coil_target::Kilowatt, 60)) << heater.Selection().MessageText().toStdString();
    EXPECT_GE(heater.Potenza / kKcalPerKw, 60);
    // The air's heat does not depend on the unit in which the capacity is stated, so it confirms
    // that Potenza is in kcal/h.
    EXPECT_NEAR(AirHeat(heater) / (heater.Potenza / kKcalPerKw), 1, 0.01);
}
