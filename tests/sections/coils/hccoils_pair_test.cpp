// The run-around pairs of the maker HCCOILS, which rates both coils of the loop in one call.

#include "core/database.h"
#include "core/texts.h"
#include "physics/gas.h"
#include "sections/coils/run_around_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;
using Coil = CBatteriaRecuperoSect;

namespace {

RunAroundSelection& SelectionOf(Coil& coil)
{
    // The cast is to a reference, so a selection of another kind throws at once instead of giving
    // a null pointer.
    return dynamic_cast<RunAroundSelection&>(coil.Selection());
}

// The field is set before the handler runs, as the handler works from the maker it finds there. In
// a unit with two coils it also moves the partner to the same maker.
void SwitchToHcCoils(Coil& coil)
{
    coil.COSTRUTTORE = coil_maker::HcCoils;
    SelectionOf(coil).OnSelchangeCostruttore();
}

/// kW of sensible heat that the air takes up or gives off.
double AirHeat(const Coil& coil, double tIn, double rhIn, double tOut)
{
    constexpr double kBar = 1.013;
    // The humidity ratio comes in g/kg and is needed in kg/kg for the water vapour's share of the
    // heat.
    const double x = CGas::GetHumidityRatio(tIn, rhIn, kBar, true) / 1000;
    const double heat = std::abs(tOut - tIn) * (1.006 + 1.86 * x);
    // Air flow in m³/h becomes kg/s at the standard density of 1.204. In dry air, 3600 m³/h warmed
    // by 10 K take up 1.204 x 10.06 = 12.1 kW. The difference is taken without its sign, so the
    // function serves both coils.
    return coil.PORT / 3600 * 1.204 * heat;
}

// The table is changed in the constructor, which runs before a test body builds its unit, so the
// change is in place when the maker lists are filled.
class HcCoilsPairTest : public SampleTest {
protected:
    // The sample installation does not offer HCCOILS's pairs.
    HcCoilsPairTest() { Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET HCCOILS = 9"); }
};

} // namespace

TEST_F(HcCoilsPairTest, EitherCoilCalculatesBothAndBothReopen)
{
    TestUnit unit{6, 0, {RunAroundCoil, RunAroundCoil}};
    Coil& supply = unit.Find<Coil>(0);
    Coil& exhaust = unit.Find<Coil>(1);
    ASSERT_GE(SelectionOf(supply).makers.IndexOf(coil_maker::HcCoils), 0);
    SwitchToHcCoils(supply);
    // Only the supply coil was switched, but a loop has one maker, so the exhaust coil must have
    // followed.
    ASSERT_EQ(exhaust.COSTRUTTORE, coil_maker::HcCoils);
    // The calculation is started once from either side, and the same checks have to hold both
    // times.
    for (Coil* asked : {&supply, &exhaust}) {
        // A warmer exhaust inlet on each pass makes the request a new one, which the results left
        // by the pass before would not fit.
        exhaust.Tgin += 1;
        ASSERT_TRUE(asked->Selection().OnCalcola()) << supply.GetMessage().toStdString();
        ASSERT_TRUE(supply.IsInitialized() && exhaust.IsInitialized());
        const double capacity = supply.Potenza / kKcalPerKw;
        EXPECT_NEAR(AirHeat(supply, supply.Tgin, supply.Umgin, supply.Tgout) / capacity, 1, 0.01);
        // Capacity and liquid flow belong to the loop as a whole, so they are compared exactly and
        // not within a tolerance.
        EXPECT_EQ(std::pair(supply.Potenza, supply.PortataLiq), std::pair(exhaust.Potenza, exhaust.PortataLiq));
        EXPECT_NEAR(supply.Tlin, exhaust.Tlout, 0.05) << "the liquid runs round";
        EXPECT_GT(supply.Tgout, supply.Tgin);
        EXPECT_LT(exhaust.Tgout, exhaust.Tgin);
        EXPECT_TRUE(supply.coilCode.startsWith("HC5/8-") && exhaust.coilCode.startsWith("HC5/8-"));
        EXPECT_EQ(supply.paired.code, exhaust.coilCode);
        EXPECT_GT(std::min(supply.coilPrice, exhaust.coilPrice), 100);
        // The efficiency is the supply air's rise as a share of the largest one possible. From -5
        // to 8 °C against exhaust air of 20 °C it is 100 x 13 / 25 = 52 %.
        EXPECT_NEAR(supply.GetRecoveryEfficiency(), 100 * (supply.Tgout - supply.Tgin) / (exhaust.Tgin - supply.Tgin),
                    0.1);
        EXPECT_EQ(exhaust.GetRecoveryEfficiency(), supply.GetRecoveryEfficiency());
        EXPECT_GT(std::min(supply.Velliq, exhaust.Velliq), 0.3) << "m/s of the glycol in the tubes";
    }

    // Copies of the results only, because reopening replaces the sections from which they were
    // taken.
    const CoilData saved[] = {supply, exhaust};
    unit.SaveAndReopen();
    for (const int n : {0, 1}) {
        Coil& loaded = unit.Find<Coil>(n);
        EXPECT_TRUE(loaded.IsInitialized());
        EXPECT_EQ(std::tie(loaded.Ranghi, loaded.coilCode, loaded.coilPrice),
                  std::tie(saved[n].Ranghi, saved[n].coilCode, saved[n].coilPrice));
    }
}

TEST_F(HcCoilsPairTest, AnEditionOfHcCoilsPairsAloneOffersNoOtherMaker)
{
    Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET DBM = 0, TPS = 0");
    TestUnit unit{6, 0, {RunAroundCoil}};
    Coil& pair = unit.Find<Coil>(0);
    // The list is filled from the table when this is called, so it has to be called again after
    // each change to the table.
    SelectionOf(pair).ImpostaListe();
    ASSERT_EQ(SelectionOf(pair).makers.Count(), 1);
    EXPECT_EQ(SelectionOf(pair).makers[0].id, coil_maker::HcCoils);

    // With no maker enabled at all, the list does not stay empty but falls back on DBM.
    Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET HCCOILS = 0");
    SelectionOf(pair).ImpostaListe();
    ASSERT_EQ(SelectionOf(pair).makers.Count(), 1);
    EXPECT_EQ(SelectionOf(pair).makers[0].id, coil_maker::Dbm);
}

TEST_F(HcCoilsPairTest, MoreRowsRecoverMoreAndLoseMoreAir)
{
    TestUnit unit{6, 0, {RunAroundCoil, RunAroundCoil}};
    Coil& supply = unit.Find<Coil>(0);
    SwitchToHcCoils(supply);
    supply.askedRows = 4;
    ASSERT_TRUE(supply.Selection().OnCalcola());
    // Copied before the second run, which writes its results into the same coil.
    const CoilData four = supply;
    supply.askedRows = 8;
    ASSERT_TRUE(supply.Selection().OnCalcola());
    EXPECT_EQ(std::pair(four.Ranghi, supply.Ranghi), std::pair(4, 8));
    EXPECT_GT(supply.Potenza, four.Potenza);
    EXPECT_GT(supply.DpAir, four.DpAir);
}

TEST_F(HcCoilsPairTest, AnExhaustCoilOnItsOwnTakesTheResultsOfItsBlock)
{
    TestUnit unit{6, 0, {RunAroundCoil}};
    Coil& coil = unit.Find<Coil>();
    SwitchToHcCoils(coil);
    // As with the maker, the field comes first and the handler second. The coil then stands in the
    // exhaust air and is rated as a cooling coil.
    coil.TipoRecupero = pair_role::Exhaust;
    SelectionOf(coil).OnSelchangeRole();
    ASSERT_TRUE(coil.WorksInCooling());
    // The missing supply coil exists only as the values in `paired`. Its inlet is an input and
    // must survive the calculation, while its outlet is a result.
    const double outdoor = coil.paired.TGIN1;
    ASSERT_LT(outdoor, coil.Tgin);
    ASSERT_TRUE(coil.Selection().OnCalcola()) << coil.GetMessage().toStdString();
    EXPECT_LT(coil.Tgout, coil.Tgin) << "the exhaust air gives off its heat";
    EXPECT_EQ(coil.paired.TGIN1, outdoor) << "the supply coil keeps its inlet";
    EXPECT_GT(coil.paired.outletTemperature, outdoor);
    EXPECT_GT(coil.RappST, 0);
    EXPECT_LE(coil.RappST, 1);
    // Exhaust air may also condense water, which does not cool it further. With a sensible ratio
    // of 0.8 and 50 kW, the temperature drop accounts for 40 kW.
    EXPECT_NEAR(AirHeat(coil, coil.Tgin, coil.Umgin, coil.Tgout) / (coil.RappST * coil.Potenza / kKcalPerKw), 1, 0.01)
        << "the exhaust air gives off the sensible share";
}

TEST_F(HcCoilsPairTest, AManifoldOutOfRangeIsRefusedInTheProgramsWords)
{
    TestUnit unit{6, 0, {RunAroundCoil}};
    Coil& coil = unit.Find<Coil>();
    SwitchToHcCoils(coil);
    coil.DIMCOLLMAN = 12;
    EXPECT_FALSE(coil.Selection().OnCalcola());
    // The size is out of range for this maker, and the message gives the allowed limits after the
    // program's own text. The comparison is with the start only, so more may follow.
    EXPECT_TRUE(coil.GetMessage().startsWith(UiText(TextId{49160}) + " (1.00 - 9.00)"))
        << coil.GetMessage().toStdString();
    EXPECT_FALSE(coil.calculated);
}

TEST_F(HcCoilsPairTest, TheFormNamesEachCodeTheHeatingOrTheCoolingCoil)
{
    using Side = RunAroundSelection::Side;
    TestUnit unit{6, 0, {RunAroundCoil, RunAroundCoil}};
    Coil& supply = unit.Find<Coil>(0);
    Coil& exhaust = unit.Find<Coil>(1);
    SwitchToHcCoils(supply);
    // Calculating one coil gives both their codes, so the exhaust coil needs no call of its own.
    ASSERT_TRUE(supply.Selection().OnCalcola());
    // The supply coil heats its air, the exhaust coil cools its own.
    EXPECT_EQ(SelectionOf(supply).ShownCode(Side::Own), "H: " + supply.coilCode);
    // The letter goes with the coil that the code belongs to, not with the side on which it is
    // shown. Seen from the exhaust coil, the two therefore change places.
    EXPECT_EQ(SelectionOf(supply).ShownCode(Side::Paired), "C: " + exhaust.coilCode);
    EXPECT_EQ(SelectionOf(exhaust).ShownCode(Side::Own), "C: " + exhaust.coilCode);
    EXPECT_EQ(SelectionOf(exhaust).ShownCode(Side::Paired), "H: " + supply.coilCode);

    // Only the field is changed, without the handler, so the code of the last calculation stays
    // and just its presentation differs.
    supply.COSTRUTTORE = coil_maker::Tps;
    EXPECT_EQ(SelectionOf(supply).ShownCode(Side::Own), supply.coilCode) << "TPS-IMP's codes go as they are";
}
