/*
 * Runs the real plate selection on sample units and checks the packs it offers, their physics,
 * prices and limits, and how the choice follows the layout of the unit. Input goes into the
 * section's fields or through accessory choices; a selection run then fills the list of candidates
 * and copies the chosen one into the section's winter result, with a summer result beside it.
 * Several tests save and reopen the unit and demand the same pack and price. The last group
 * corrects pressure drops for standard and template units from stored reference data, without a
 * new selection.
 */
#include "core/config.h"
#include "core/database.h"
#include "model/pricing/price_command.h"
#include "model/sections/accessory_list.h"
#include "output/printing/offer_printer.h"
#include "physics/air.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "sections/recovery/plate/selection/standard_unit_recovery.h"
#include "sections/recovery/rotary/rotary_accessories.h"
#include "sections/recovery/standard_unit_heaters.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;
using enum PlateMaker;

namespace {

/// An exchanger with a section of each row ahead of it.
class TwoDecks : public TestUnit {
public:
    // The exchanger is added last, with the upper and lower rows already in place, so its
    // selection sees both of them.
    explicit TwoDecks(int size = 8) : TestUnit(size)
    {
        Add(EmptySection, true);
        Add(CellFilter);
        Add(PlateExchanger);
    }

    CRecupStaticoSect& Plate() const { return Find<CRecupStaticoSect>(); }
    PlateSelection& Selection() const { return dynamic_cast<PlateSelection&>(Plate().Selection()); }
    // This refers to the section's live result, which the next run overwrites. Tests that compare
    // before and after therefore keep a copy.
    const SRecuResult& Result() const { return Plate().m_risultato; }
    // Setting the field alone would leave the old maker's candidates in place; the handler called
    // after it brings the selection into line with the new maker.
    void Use(PlateMaker maker)
    {
        Plate().m_marca = maker;
        Selection().OnSelchangeMarca();
    }
};

constexpr int kOnOffServo = 631;

/// Calculates the sections that are not yet, lays out the modules and prices the unit.
Money CalculatedPrice(TestUnit& unit)
{
    // Sections that already have a result are passed over, so the packs chosen earlier in a test
    // stay as they are.
    for (CBaseSect* section : unit.offer.Sections()) {
        if (!section->IsInitialized()) {
            EXPECT_TRUE(section->Selection().OnCalcola()) << Code(section->GetSectType());
        }
    }
    unit.editor.RicomponiModuli();
    return unit.offer.GetPrice();
}

// Converts J/kg to kJ/kg, so that multiplying by a mass flow in kg/s gives the kW in which the
// results state their power.
double Enthalpy(double temperature, double humidity)
{
    return physics::Air::FromRelHumidity(temperature, humidity).Enthalpy() / 1000;
}

} // namespace

using PlateSelectionTest = SampleTest;

TEST_F(PlateSelectionTest, EverySizeGetsSeveralPacksThatMeetEcodesignAndFitTheUnit)
{
    for (int size = 1; size <= 16; ++size) {
        SCOPED_TRACE(size);
        TwoDecks unit(size);
        CRecupStaticoSect& plate = unit.Plate();
        EXPECT_TRUE(plate.IsInitialized()) << qPrintable(unit.Selection().Warnings().join(' '));
        EXPECT_GE(unit.Selection().Candidates().size(), 3u);
        EXPECT_GE(plate.GetEfficienza(), 73);
        EXPECT_LE(unit.Result().packSide, unit.offer.GetBase(kWholeUnit));
        // The range is 100 to 250 Pa for both airs: enough drop to show that the pack is not
        // oversized, and not so much that the fans pay for it.
        for (RecoveryDrop side : {RecoveryDrop::OutdoorReference, RecoveryDrop::ExhaustReference})
            EXPECT_NEAR(plate.GetPerditaCarico(side), 175, 75);
    }
}

TEST_F(PlateSelectionTest, EverySupplierBalancesTheHeatAndVerifiesThePackItOffered)
{
    TwoDecks unit;
    CRecupStaticoSect& plate = unit.Plate();
    // Mass flow in kg/s from the volume flow in m³/h, with 1.204 kg/m³ as the density of standard
    // air at 20 °C.
    const double massFlow = plate.m_portEsterna / 3600 * 1.204;
    for (PlateMaker maker : {Recuperator, Heatex, Klingenburg, KlingenburgSecond, Recutech, Hoval, Greenbox}) {
        unit.Use(maker);
        for (const bool counterFlow : {false, true}) {
            // Only the second Klingenburg maker is tried with the upright pack as well; the others
            // run once.
            if (counterFlow && maker != KlingenburgSecond)
                continue;
            if (counterFlow)
                unit.Selection().ChooseAccessory(acc::PlateFlow, val::UprightPack);
            // Both names are references into the section, so they show the run just made for this
            // maker and flow.
            const SRecuResult& winter = unit.Result();
            const SRecuResult& summer = plate.m_risultatoEstivo;
            SCOPED_TRACE(qPrintable(winter.modelName));
            ASSERT_TRUE(plate.IsInitialized());

            // Heat is compared as enthalpy, not as temperature, because the exhaust may give off
            // condensate and its latent heat then counts too. What one air loses the other must
            // gain, to within one per cent.
            const double gained = Enthalpy(winter.supplyOutletTemp, winter.supplyOutletRH) -
                                  Enthalpy(plate.m_tempEsterna, plate.m_urEsterna);
            const double lost = Enthalpy(plate.m_tempEspulsa, plate.m_urEspulsa) -
                                Enthalpy(winter.exhaustOutletTemp, winter.exhaustOutletRH);
            EXPECT_NEAR(lost / gained, 1, 0.01);
            EXPECT_NEAR(winter.power / (massFlow * gained), 1, 0.01);
            // Plates pass heat but no moisture, so the outdoor air must leave with the water
            // content it came with, although its relative humidity falls.
            EXPECT_NEAR(physics::Air::FromRelHumidity(winter.supplyOutletTemp, winter.supplyOutletRH).x,
                        physics::Air::FromRelHumidity(plate.m_tempEsterna, plate.m_urEsterna).x, 1e-5);

            EXPECT_GE(plate.GetEfficienza(), 72.5);
            EXPECT_NEAR(summer.efficiency, plate.GetEfficienza(), 1);
            // In summer the outdoor air enters at 32 °C, 6 K above the exhaust. With an efficiency
            // of 75 % it would leave at 32 - 6 × 0.75 = 27.5 °C.
            EXPECT_NEAR(summer.supplyOutletTemp, 32 - 6 * summer.efficiency / 100, 0.02);
            EXPECT_NEAR(summer.supplyPressureDrop, winter.supplyPressureDrop, 8);
            EXPECT_GT(plate.GetPrice(), Money());
        }
    }
}

TEST_F(PlateSelectionTest, OnePackRatesAlikeAtTwoSuppliersAndWorseWithMoreAir)
{
    TwoDecks unit;
    CRecupStaticoSect& plate = unit.Plate();
    // Side and height are both fixed to the catalogue values, and the pitch is chosen too, so the
    // second supplier has to rate the same geometry and not pick a pack of its own.
    plate.m_latoEff = plate.m_altEff = true;
    plate.m_datiCatalogo = {1500, 1500, 1};
    unit.Selection().ChooseAccessory(acc::PlatePitch, 3019);
    const SRecuResult first = unit.Result();
    unit.Use(Greenbox);
    EXPECT_EQ(unit.Result().packSide, 1500);
    EXPECT_NEAR(unit.Result().efficiency, first.efficiency, 0.2);
    EXPECT_NEAR(unit.Result().supplyPressureDrop, first.supplyPressureDrop, 2);

    // The exhaust flow is raised first and its new value assigned to the outdoor flow, so the two
    // stay equal and only the amount of air changes.
    plate.m_portEsterna = plate.m_portEspulsa *= 1.2;
    ASSERT_TRUE(unit.Selection().OnCalcola());
    EXPECT_LT(unit.Result().efficiency, first.efficiency);
    // With 20 % more air a drop proportional to the flow would grow 1.2 times and a quadratic one
    // 1.44 times; the bound of 1.3 demands more than proportional growth.
    EXPECT_GT(unit.Result().supplyPressureDrop, 1.3 * first.supplyPressureDrop);
}

TEST_F(PlateSelectionTest, LimitsAndOptionsChangeTheList)
{
    TwoDecks unit;
    CRecupStaticoSect& plate = unit.Plate();
    const SRecuResult usual = unit.Result();
    // The order matters: Recuperator comes last and is put back to one pack, so the checks after
    // the loop start from that maker.
    for (PlateMaker maker : {Hoval, Recuperator}) {
        unit.Use(maker);
        unit.Selection().ChooseAccessory(acc::PlatePacks, val::PacksInSeries);
        EXPECT_GE(plate.GetEfficienza(), maker == Hoval ? 73 : 84);
        if (maker == Recuperator) {
            // Each air crosses both packs, one after the other, so its reference drop is about
            // twice that of a single pack.
            EXPECT_NEAR(plate.GetPerditaCarico(RecoveryDrop::OutdoorReference) / usual.ecoReference1, 2, 0.1);
        }
        unit.Selection().ChooseAccessory(acc::PlatePacks, val::OnePack);
    }
    unit.Selection().ChooseAccessory(acc::PlateStrength, val::ReinforcedPlates);
    // Extra sealing was not chosen here: it comes along with the reinforced plates.
    EXPECT_EQ(plate.GetValAccessorio(acc::PlateSealing), val::ExtraSealing);
    EXPECT_GT(unit.Result().unitPrice, usual.unitPrice);

    // Half the permitted drop forces a deeper pack, whose wider total passage slows the air down.
    plate.m_dpMax /= 2;
    ASSERT_TRUE(unit.Selection().OnCalcola());
    EXPECT_GT(unit.Result().packDepth, usual.packDepth);
    EXPECT_LE(unit.Result().exhaustPressureDrop, plate.m_dpMax);

    plate.m_tempEsterna = -25;
    unit.Selection().ChooseAccessory(acc::PlateStrength, val::StandardPlates);
    // At -25 °C part of the outdoor air goes round the pack. The reported state lies above the
    // outdoor temperature, and the air behind the bypass is colder than the air that leaves the
    // plates, because the two are mixed.
    EXPECT_GT(unit.Result().bypassState, -25);
    EXPECT_GT(unit.Result().bypassFlow, 0);
    EXPECT_LT(unit.Result().bypassTemperature, unit.Result().supplyOutletTemp);
}

// A supplier that quotes its own packs.
TEST_F(PlateSelectionTest, ExtraSealingMakesTheSamePackDearer)
{
    TwoDecks unit;
    unit.Use(Heatex);
    const SRecuResult plain = unit.Result();
    ASSERT_GT(plain.unitPrice, 0);
    unit.Selection().ChooseAccessory(acc::PlateSealing, val::ExtraSealing);
    // The model must stay the same, or the higher price could come from another pack and not from
    // the sealing.
    EXPECT_EQ(unit.Result().modelName, plain.modelName);
    EXPECT_GT(unit.Result().unitPrice, plain.unitPrice);
    unit.Selection().ChooseAccessory(acc::PlateSealing, val::StandardSealing);
    EXPECT_EQ(unit.Result().unitPrice, plain.unitPrice);
}

TEST_F(PlateSelectionTest, ARefusedRunLeavesNoResultBehind)
{
    using S = CRecupStaticoSect;
    // Each row spoils one input of an otherwise valid unit. A pointer to member lets a single
    // table address different fields, and a null message means that none is announced to the
    // message check.
    const struct {
        PlateMaker maker;
        double S::*input;
        double value;
        const char* message;
    } cases[]{{Recuperator, &S::m_dpMax, 450.5, "450 Pa"},
              {Recutech, &S::m_dpMax, 400.5, "400 Pa"},
              {Recuperator, &S::m_dpMax, 5, ""},
              {Recutech, &S::m_minRend, 99, ""},
              {Heatex, &S::m_minRend, 99, ""},
              {Recuperator, &S::m_tempEspulsa, -5, ""},
              {Recuperator, &S::m_portEspulsa, 0, nullptr},
              {Recuperator, &S::m_tempEsterna, -60, nullptr}};
    for (const auto& [maker, input, value, message] : cases) {
        // A new unit for each case keeps one refusal from influencing the next.
        TwoDecks unit;
        unit.Use(maker);
        unit.Plate().*input = value;
        if (message)
            messages.Expect(message);
        EXPECT_FALSE(unit.Selection().OnCalcola());
        // Nothing of the earlier run may remain: an old pack shown beside refused inputs could be
        // taken for their result.
        EXPECT_TRUE(unit.Plate().HasError() && !unit.Plate().IsInitialized() && unit.Selection().Rows().empty());
    }
}

TEST_F(PlateSelectionTest, APackWithoutAPriceSortsLastAndTheStoredIndexFindsItsRow)
{
    TwoDecks unit;
    unit.Use(Greenbox);
    unit.Selection().ChooseAccessory(acc::PlateSeries, val::PlateSeriesV);
    // The third candidate is the one given a price, so it can reach the first row only by sorting
    // and not by its original position.
    const QString priced = unit.Selection().Candidates().at(2).modelName;
    Edit(CDBPrezzi(), "INSERT INTO PREZZI (CODINTERNO, PREZZO) VALUES ('" + priced + "', 2000)");
    SetConfigValue("PRICEFROMTABLERECUPSTAT", 1);
    SetConfigValue("MOLTPRICE_RECSTAT", 1.1);
    ASSERT_TRUE(unit.Selection().OnCalcola());
    EXPECT_EQ(unit.Result().modelName, priced);
    // The table price passes through both factors: 2000 × 0.95 × 1.1 = 2090.
    EXPECT_NEAR(unit.Result().unitPrice, 2000 * 0.95 * 1.1, 0.01);
    // The candidates keep their own order, with an unpriced pack in front, while the shown rows
    // are sorted by price. An index into one list is therefore not valid in the other.
    EXPECT_EQ(unit.Selection().Candidates().front().unitPrice, -1);

    unit.SaveAndReopen();
    EXPECT_EQ(unit.Result().modelName, priced);
    // What is stored refers to the candidates, so on reopening it has to be translated to row 0,
    // where the only priced pack stands.
    EXPECT_EQ(unit.Selection().ChosenRow(), 0);
}

TEST_F(PlateSelectionTest, TheFormShowsAPacksPriceInThePriceListsCurrency)
{
    constexpr int kDollar = 1, kPound = 2;
    constexpr double kDollarInEuros = 0.92, kPoundInEuros = 1.17;
    TwoDecks unit;
    ASSERT_TRUE(unit.Selection().OnCalcola());
    const SRecuResult& pack = unit.Selection().Candidates().front();
    const double inEuros = unit.Selection().ShownPrice(pack).value();

    // The makers quote in euros, whatever the offer's own currency.
    unit.offer.unit.IDValuta = kPound;
    unit.offer.unit.cambio = kPoundInEuros;
    EXPECT_DOUBLE_EQ(unit.Selection().ShownPrice(pack).value(), inEuros);
    SetConfigValue("VALUTAPREZZI", kDollar);
    // Euros are divided by the dollar's value in euros: 100 euros are shown as 100 / 0.92 =
    // 108.70.
    EXPECT_NEAR(unit.Selection().ShownPrice(pack).value(), inEuros / kDollarInEuros, 0.01);
}

TEST_F(PlateSelectionTest, TheChoiceFollowsTheLayoutAndSurvivesReopening)
{
    TestUnit unit(8, 0, {CellFilter, PlateExchanger, HotWaterCoil});
    // Looks the section up anew at each call, so that after reopening it gives the section of the
    // reopened unit and not a reference to the former one.
    const auto plate = [&]() -> CRecupStaticoSect& { return unit.Find<CRecupStaticoSect>(); };
    auto& selection = dynamic_cast<PlateSelection&>(plate().Selection());
    // Stacking the unit narrows the room for the pack.
    selection.OnAddSections();
    // Once the unit is stacked the first damper is gone, and it has to be missing again after
    // reopening.
    EXPECT_FALSE(plate().FirstDamper().Exists());
    // A row other than the first is picked, so a reopened unit that simply fell back to the top of
    // the list would be found out.
    selection.OnSelectResult(2);
    SectionSelection& exhaust = plate().ThirdDamper().Selection();
    exhaust.ChooseAccessory(acc::RecoveryDamperControl, val::NoRecoveryManual);
    exhaust.ChooseAccessory(acc::RecoveryDamperServo, kOnOffServo);
    exhaust.ChooseAccessory(acc::RecoveryDamperMesh, val::RecoveryDamperMesh);
    ASSERT_TRUE(unit.Find<CBatteriaSect>().Selection().OnCalcola());
    unit.editor.RicomponiModuli();
    unit.Save();
    // Model, price and printed text are kept as copies here, since the document they come from is
    // about to be replaced.
    const QString model = plate().m_risultato.modelName;
    const Money price = unit.offer.GetPrice();
    ASSERT_GT(price, Money());
    const auto print = [&] { return OfferPrinter(unit.document).PrintUnit().value().grid.ToPlainText(); };
    const QString printed = print();
    EXPECT_TRUE(printed.contains(model));
    EXPECT_FALSE(printed.contains("(V"));

    unit.SaveAndReopen();
    EXPECT_EQ(plate().m_risultato.modelName, model);
    EXPECT_GT(plate().m_risultatoEstivo.power, 0);
    EXPECT_FALSE(plate().FirstDamper().Exists());
    EXPECT_EQ(plate().ThirdDamper().GetValAccessorio(acc::RecoveryDamperServo), kOnOffServo);
    EXPECT_EQ(unit.offer.GetPrice(), price);
    // Comparing the whole page catches losses that the single checks above do not look at.
    EXPECT_EQ(print(), printed);

    // The smaller size brings its own flow, and the pack is chosen again without an explicit run.
    // It must fit the narrower unit, while the outdoor temperature stays a winter one.
    unit.SetSize(4);
    EXPECT_EQ(plate().m_portEsterna, unit.offer.unit.Portata);
    EXPECT_LT(plate().m_tempEsterna, 0);
    EXPECT_TRUE(plate().IsInitialized());
    EXPECT_LE(plate().m_risultato.packSide, unit.offer.GetBase(kWholeUnit));
}

TEST_F(PlateSelectionTest, TooMuchPressureBetweenTheStreamsAsksForReinforcedPlates)
{
    TwoDecks unit;
    auto& fan = dynamic_cast<CVentMandata&>(unit.Add(Fan));
    // The fan is asked for 3000 Pa, which puts more pressure between the two airs than the chosen
    // pack can bear.
    fan.request.inv = true;
    fan.request.staUtile = 3000;
    EXPECT_FALSE(unit.Selection().CheckPressioneDifferenziale());
    // The failed check does more than return false: it also makes the section incomplete and
    // leaves exactly one warning.
    EXPECT_FALSE(unit.Plate().IsInitialized());
    EXPECT_EQ(unit.Selection().Warnings(), QStringList{UiText(TextId{19530})});

    // Raising the pack's limit to exactly the pressure found is sufficient, so the comparison
    // accepts equality.
    unit.Plate().m_risultato.maxDifferentialPressure = unit.Plate().m_maxDifferentialPressure;
    EXPECT_TRUE(unit.Selection().CheckPressioneDifferenziale());
}

TEST_F(PlateSelectionTest, ASideBySideUnitCannotBeStackedAndAFixedSeriesKeepsItsTestedDrop)
{
    TwoDecks unit;
    unit.offer.unit.FIANCO = true;
    // The request for a vertical mounting is turned down: the unit stays side by side and the
    // exchanger flat.
    unit.Selection().ChooseAccessory(acc::PlateMounting, val::PlateVertical);
    EXPECT_TRUE(unit.offer.unit.FIANCO && !unit.Plate().IsMountedVertically());

    const double flow = unit.offer.unit.Portata;
    unit.offer.unit.SERIEMAC = 8;
    // Half the current flow is the reference, so the ratio is 2. The tested 30 Pa follow the
    // exponent 2 and the 10 Pa the exponent 1, which gives 4 × 30 + 2 × 10 = 140 Pa. The 80 comes
    // back as the Ecodesign efficiency.
    unit.offer.UnitState<StandardUnitRecovery>() = {flow / 2, 2, 1, 30, 10, false, 80, flow};
    // The correction works on a copy, so the section keeps the drops that its selection found.
    SRecuResult result = unit.Result();
    CorrectPressureDrops(unit.offer, result);
    EXPECT_EQ(result.exhaustPressureDrop, 4 * 30 + 2 * 10);
    EXPECT_EQ(result.ecodesignEfficiency, 80);
}

TEST_F(PlateSelectionTest, TheLowDropVariantOfATestedSizeLosesLess)
{
    // Relief is granted only for a matching series and machine with the variant set: 3 Pa for 8
    // and 5, 4 Pa for 9 and 6. The remaining rows break one condition at a time and must get none.
    const struct {
        int series;
        int machine;
        bool variant;
        double relief; // Pa
    } cases[] = {{8, 5, true, 3}, {9, 6, true, 4}, {8, 5, false, 0}, {8, 6, true, 0}, {9, 5, true, 0}};
    for (const auto& [series, machine, variant, relief] : cases) {
        SCOPED_TRACE(testing::Message() << "series " << series << ", machine " << machine);
        TwoDecks unit;
        const double flow = unit.offer.unit.Portata;
        unit.offer.unit.SERIEMAC = series;
        unit.offer.unit.IDMacchina = machine;
        unit.offer.UnitState<StandardUnitRecovery>() = {flow / 2, 2, 1, 30, 10, variant, 80, flow};
        SRecuResult result = unit.Result();
        CorrectPressureDrops(unit.offer, result);
        // At twice the reference flow, 4 × 30 + 2 × 10 Pa as tested.
        EXPECT_DOUBLE_EQ(result.supplyPressureDropActual, 140 - relief);
        EXPECT_EQ(result.exhaustPressureDrop, 140 - relief);
    }
}

TEST_F(PlateSelectionTest, ATemplateUnitsExchangerCountsOnlyTheDropsOfItsOptions)
{
    TwoDecks unit;
    const double flow = unit.offer.unit.Portata;
    unit.offer.modes.m_isTemplateUnit = true;
    auto& known = unit.offer.UnitState<StandardUnitRecovery>() = {.referenceFlow = flow / 2, .secondExponent = 1};
    // The term is multiplied by the flow, so dividing 7.4 by the current flow makes it contribute
    // exactly 7.4 Pa here.
    known.linearTerm = 7.4 / flow;
    known.quadraticOption = true;
    auto& heaters = unit.offer.UnitState<StandardUnitHeaters>();
    // The flags pick the rating that counts, the second for the pre-heater and the first for the
    // post-heater, and the two are rounded differently. Factors ending in .3 double to .6, where
    // cutting and rounding give different results.
    heaters.pre = {.fitted = {false, true}, .dropFactor = 10.3};
    heaters.post = {.fitted = {true, false}, .dropFactor = 4.3};
    SRecuResult result = unit.Result();
    CorrectPressureDrops(unit.offer, result);
    // At twice the reference flow: the pre-heater's second rating 20.6 Pa, kept whole; the quadratic's 7.4 Pa and the
    // post-heater's first rating 8.6 Pa, each rounded. The exhaust side has none.
    EXPECT_EQ(result.supplyPressureDrop, 20 + 7 + 9);
    EXPECT_EQ(result.exhaustPressureDrop, 0);
}

TEST_F(PlateSelectionTest, StandsUprightWithTheUnitThatAThreeWayBoxMakesVertical)
{
    TestUnit unit(8);
    unit.Add(CellFilter);
    unit.Add(Fan, true);
    CBaseSect& plates = unit.Add(PlateExchanger);
    ASSERT_TRUE(plates.Selection().OnCalcola());
    // The exchanger takes the whole flow, so the box's default room air is not recirculated, and the user hears so.
    messages.Expect("non ricircola più");
    // The box turns a unit that already has a calculated exchanger, so this tests the change of an
    // existing choice and not a first selection. From here on the exchanger is looked up again
    // with Find.
    unit.Add(ThreeWayMixingBox);
    unit.Add(BagFilter);
    unit.Add(Fan);
    ASSERT_TRUE(unit.offer.unit.Verticale && unit.offer.HasDisplacedMixingBox());
    EXPECT_TRUE(unit.Find<CRecupStaticoSect>().IsMountedVertically());
    // The change of layout may leave sections without a result, and those are calculated before
    // the price is taken.
    const Money price = CalculatedPrice(unit);
    ASSERT_GT(price, Money());

    // Opened again without a word on the mounting, and at the price it was saved with.
    unit.SaveAndReopen();
    EXPECT_TRUE(unit.Find<CRecupStaticoSect>().IsMountedVertically());
    EXPECT_EQ(unit.offer.GetPrice(), price);
}

TEST_F(PlateSelectionTest, LiesFlatWithTheUnitThatAWheelLaysInLine)
{
    TestUnit unit(8);
    unit.Add(CellFilter);
    unit.Add(Fan, true);
    CBaseSect& plates = unit.Add(PlateExchanger);
    // Mounting the exchanger vertically turns the whole unit, which the next assertion confirms;
    // the wheel then has something to undo.
    plates.Selection().ChooseAccessory(acc::PlateMounting, val::PlateVertical);
    ASSERT_TRUE(unit.offer.unit.Verticale);
    CBaseSect& wheel = unit.Add(RotaryExchanger);
    wheel.Selection().ChooseAccessory(acc::WheelArrangement, val::WheelInLine);
    unit.Add(BagFilter);
    unit.Add(Fan);
    ASSERT_FALSE(unit.offer.unit.Verticale);
    EXPECT_FALSE(unit.Find<CRecupStaticoSect>().IsMountedVertically());
    const Money price = CalculatedPrice(unit);
    // The model is compared along with the price, because a pack chosen anew for the other layout
    // could go unnoticed if only the mounting were checked.
    const std::string saved = unit.Find<CRecupStaticoSect>().m_risultato.modelName.toStdString();
    ASSERT_GT(price, Money());

    // Opened again flat, so with the pack that was chosen for a flat unit.
    unit.SaveAndReopen();
    EXPECT_FALSE(unit.Find<CRecupStaticoSect>().IsMountedVertically());
    EXPECT_EQ(unit.Find<CRecupStaticoSect>().m_risultato.modelName.toStdString(), saved);
    EXPECT_EQ(unit.offer.GetPrice(), price);
}

TEST_F(PlateSelectionTest, AFlatTwoDeckUnitReopensAtItsPriceAfterAnotherSize)
{
    const auto priced = [](TestUnit& unit) {
        // Two passes, with the fans last: the pressure a fan must deliver includes the drops of
        // the other sections, which have to be known by then.
        for (const bool fans : {false, true})
            for (CBaseSect* section : unit.offer.Sections())
                if (section->Is(Fan) == fans && !section->IsInitialized())
                    section->Selection().OnCalcola();
        pricing::OnCalcoloPrezzo(unit.document);
        // Returns the total that the price command stored, which is also the figure compared after
        // reopening, where no new calculation is made.
        return unit.offer.totals.m_price;
    };
    // A section too long for one module is shipped in two parts, and its end dampers then do not stand at its top;
    // while the unit was being opened the exchanger seemed to have no length yet.
    const std::vector<std::pair<int, int>> sizeChanges = {{7, 6},  {8, 6},  {8, 7},  {9, 6}, {9, 7},
                                                          {10, 6}, {10, 7}, {10, 9}, {6, 7}, {6, 9}};
    // The size is changed after a first full pricing, both downwards and upwards, so that results
    // and module divisions left from the old size would show.
    for (const auto& [from, to] : sizeChanges) {
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
        TestUnit unit(from);
        unit.Add(CellFilter);
        unit.Add(Fan, true);
        unit.Add(PlateExchanger).Selection().ChooseAccessory(acc::PlateMounting, val::PlateHorizontal);
        unit.Add(BagFilter);
        unit.Add(Fan);
        priced(unit);
        unit.SetSize(to);
        const Money price = priced(unit);
        messages.Take(); // the unit grows to hold its components
        ASSERT_GT(price, Money());
        const infoSerranda& exhaust = unit.Find<CRecupStaticoSect>().ThirdDamper().Damper();
        // Computed before reopening because the damper is held by reference. The top edge is
        // compared, as it depends on both the position and the height of the damper.
        const double exhaustTop = exhaust.posY.front() + exhaust.height;

        unit.SaveAndReopen();
        EXPECT_EQ(unit.offer.totals.m_price, price);
        const infoSerranda& reopened = unit.Find<CRecupStaticoSect>().ThirdDamper().Damper();
        EXPECT_EQ(reopened.posY.front() + reopened.height, exhaustTop);
    }
}
