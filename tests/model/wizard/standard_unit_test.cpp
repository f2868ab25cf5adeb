#include "wizard_test.h"

#include "core/format.h"
#include "core/numbers.h"
#include "formats/pages/page_files.h"
#include "model/casing/casing_state.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/option_sections.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include "model/pricing/price_steps.h"
#include "model/ratings/energy_class.h"
#include "model/sections/air_state.h"
#include "model/sections/section_report.h"
#include "model/sections/section_selection.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/standard_unit_options.h"
#include "model/wizard/standard_units.h"
#include "model/wizard/template_units.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "sections/filters/cell_filter.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/recovery_section.h"

#include <QScopedValueRollback>

using namespace unit_option;
using pricing::RoundUpPrice;
using WizardPage = UnitWizard::Page;

namespace {

/// A new unit of the ducted series, as a user starts it: the series, a flow, a size, the plant.
class StandardUnit : public WizardTest {
protected:
    StandardUnit()
    {
        offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kDuctedSeries;
        unit.TIPOBATTERIA = plant::kFourPipes;
    }

    /// For 2,500 m³/h the ducted sizes are ZD18 (1,500 to 3,200 m³/h) and ZD30 (2,800 to 5,000).
    int RunWizard(int flow = 2500, int row = 0)
    {
        UnitWizard wizard(offer);
        Choose(wizard.size, flow, row);
        while (!wizard.OnOK())
            if (wizard.CurrentPage() == WizardPage::Accessories)
                wizard.accessories.SetChecked(kSilencer, true);
        return wizard.Machine();
    }

    double ListFactor() const { return pricing::GetMoltiplicatore(offer, pricing::Multiplier::List); }

    std::vector<SectionType> Types() const
    {
        std::vector<SectionType> types;
        for (const CBaseSect* section : offer.Sections())
            types.push_back(section->GetSectType());
        return types;
    }
};

TEST_F(StandardUnit, TheSizesOfADuctedSeriesAreThoseWhoseFlowsHoldTheFlow)
{
    UnitWizard wizard(offer);
    Choose(wizard.size, 3000);
    std::vector<QString> names;
    for (const ProposedSize& size : wizard.size.Sizes())
        names.push_back(size.description);
    EXPECT_THAT(names, testing::ElementsAre("ZD18", "ZD30"));
    // 3,000 m³/h through the square of 560 mm
    EXPECT_NEAR(wizard.size.Sizes()[0].faceVelocity, 3000 / 0.3136 / 3600, 0.005);
}

TEST_F(StandardUnit, ANewDuctedUnitTakesTheSectionsOfItsTemplateAndIsPricedFromItsParts)
{
    using enum SectionType;
    ASSERT_EQ(RunWizard(), 82);
    document.Editor().ApplySize(82);
    EXPECT_THAT(Types(), testing::ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Fan));
    EXPECT_TRUE(offer.modes.m_isTemplateUnit);
    EXPECT_EQ(unit.Alt1, 560) << "the square air passage of ZD18";
    EXPECT_EQ(unit.Base1, 560);
    EXPECT_EQ(offer.session.m_idOfferRighePrev, 2) << "the four-pipe template";
    ApplyAccessories(document);
    EXPECT_THAT(Types(), testing::ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Silencer, Fan));

    const Money price = offer.GetPrice();
    ASSERT_GT(price, Money());
    const PriceRun& run = offer.UnitState<PriceRun>();
    QStringList codes;
    for (const elemdistbase& line : run.m_bomLines)
        codes << line.code;
    EXPECT_EQ(codes.join(' '), "SXS-ZD ZD18 ZDRC18 ZDRH18");
    // No model price: the silencer (592), the body (2,637) and 106 a row of each coil, at the list price.
    const int rows = dynamic_cast<CBatteriaSect&>(*offer.GetSection(1)).Ranghi +
                     dynamic_cast<CBatteriaSect&>(*offer.GetSection(2)).Ranghi;
    EXPECT_GE(rows, 4);
    EXPECT_EQ(price, RoundUpPrice(Money::FromDouble((592 + 2637 + 106 * rows) * ListFactor())));
    // The silencer adds 900 mm to the catalogue's 1,300.
    EXPECT_EQ(offer.layout.length, 1300 + 900);
    EXPECT_EQ(offer.unit.AltezzaMacchina, 660 + 2 * 50);
    // The catalogue's 124 kg and the silencer's 43.1
    EXPECT_NEAR(offer.totals.m_peso, 124 + 43.1, 0.01);
    EXPECT_NEAR(offer.unit.Velgas, 2500 / 0.3136 / 3600, 0.005);

    // The filter's drop follows its size's curve: 70 Pa at the nominal 2,350 m³/h, with the flow to the power 1.6.
    auto& filter = dynamic_cast<CFiltriACella&>(*offer.GetSection(0));
    EXPECT_NEAR(filter.DpInizialeFiltro, 70 * std::pow(2500 / 2350.0, 1.6), 0.01);

    // Pricing again lists nothing twice and gives the same sizes.
    const size_t lines = run.m_bomLines.size();
    EXPECT_EQ(offer.GetPrice(), price);
    EXPECT_EQ(run.m_bomLines.size(), lines);
    EXPECT_EQ(offer.layout.length, 2200);
}

} // namespace

namespace {

/// The table of standard units for a ducted unit of 3,000 m³/h, four pipes: ZD18 and ZD30 hold that flow.
class StandardUnitTable : public StandardUnit {
protected:
    StandardUnitTable()
    {
        const int machine = RunWizard(3000);
        document.Editor().ApplySize(machine);
    }

    static std::vector<std::tuple<QString, int, int>> Candidates(const StandardUnitSelection& table)
    {
        std::vector<std::tuple<QString, int, int>> rows;
        for (const StandardUnitRow& row : table.Rows())
            rows.emplace_back(row.name, row.cooling ? row.cooling->rows : 0, row.heating ? row.heating->rows : 0);
        return rows;
    }

    int Rows(SectionType type) const { return dynamic_cast<CBatteriaSect&>(*offer.FindSection(type)).Ranghi; }
};

TEST_F(StandardUnitTable, TheOptionsDialogShowsTheCoolingCoilsResultsOfTheSeasonsItWasCalculatedFor)
{
    using Season = StandardUnitOptions::Season;
    const auto& coil = dynamic_cast<const CBatteriaSect&>(*offer.FindSection(SectionType::ColdWaterCoil));
    const StandardUnitOptions options(offer);
    const auto summer = options.Result(Season::Summer);
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->capacity, RoundDecimals(coil.Potenza / 860, 2)) << "kcal/h as kW";
    EXPECT_GT(summer->capacity, 0);
    EXPECT_EQ(summer->liquidFlow, coil.PortataLiq) << "not rounded";
    // A four-pipe unit heats with its own coil, so the cooling coil has no winter check: the inlet liquid that one
    // would take is no result.
    ASSERT_EQ(coil.POTENZAVER, 0);
    ASSERT_GT(coil.TLINVER, 0);
    EXPECT_FALSE(options.Result(Season::Winter));
}

TEST_F(StandardUnitTable, AFourPipeUnitsCoolingCoilKeepsTheWinterCheckItsUserGives)
{
    // Its heating water is its heater's, not conditions at which the cooling coil heats, as a two-pipe unit's are.
    auto& coil = dynamic_cast<CBatteriaSect&>(*offer.FindSection(SectionType::ColdWaterCoil));
    ASSERT_GT(offer.air.CondizioniBatterie.winter.liquidIn, 0);
    coil.TGINVER = 10;
    coil.TLINVER = 50;
    document.Editor().RecalcUnit();
    EXPECT_EQ(std::pair(coil.TGINVER, coil.TLINVER), std::pair(10.0, 50.0));
}

TEST_F(StandardUnitTable, EverySizeThatHoldsTheFlowIsCalculatedWithEachRowCountOfItsCoils)
{
    StandardUnitSelection table(document);
    table.OnInitDialog();
    using Row = std::tuple<QString, int, int>;
    EXPECT_THAT(Candidates(table),
                testing::ElementsAre(Row("ZD18", 3, 1), Row("ZD18", 3, 2), Row("ZD18", 4, 1), Row("ZD18", 4, 2),
                                     Row("ZD18", 6, 1), Row("ZD18", 6, 2), Row("ZD30", 3, 1), Row("ZD30", 3, 2),
                                     Row("ZD30", 4, 1), Row("ZD30", 4, 2), Row("ZD30", 6, 1), Row("ZD30", 6, 2)));
    const std::vector<StandardUnitRow>& rows = table.Rows();
    for (const StandardUnitRow& row : rows) {
        EXPECT_GT(row.price, Money()) << row.name;
        EXPECT_GT(row.fanPower, 0) << row.name;
    }
    // ZD18 is its body, 2,637, the silencer, 592, and 106 a row of each coil, with 2 % for financial expenses and a
    // fixed profit of 30 %: (2,637 + 592 + 4 x 106) x 1.02 x 1.30 = 4,843.88, rounded up from 0.05 on.
    EXPECT_EQ(rows[0].price, Money::FromUnits(4844));
    EXPECT_EQ(rows[1].price, Money::FromUnits(4985)) << "(2,637 + 592 + 5 x 106) x 1.326 = 4,984.43";
    // More rows cool more and cost more; the bigger size is dearer.
    EXPECT_GT(rows[4].cooling->capacity, rows[0].cooling->capacity);
    EXPECT_LT(rows[4].cooling->outletTemperature, rows[0].cooling->outletTemperature);
    EXPECT_GT(rows[4].price, rows[0].price);
    EXPECT_GT(rows[6].price, rows[0].price);

    ASSERT_TRUE(table.OnOK(8)) << "ZD30 with 4 and 1 rows";
    EXPECT_EQ(offer.unit.NumeroMacchina, 83);
    EXPECT_EQ(offer.unit.sigla, "ZD30");
    EXPECT_EQ(Rows(SectionType::ColdWaterCoil), 4);
    EXPECT_EQ(Rows(SectionType::HotWaterCoil), 1);
    EXPECT_EQ(offer.totals.m_price, rows[8].price);
}

TEST_F(StandardUnitTable, CancelPutsBackTheSizeAndTheRows)
{
    const int cooling = Rows(SectionType::ColdWaterCoil);
    const int heating = Rows(SectionType::HotWaterCoil);
    const Money price = offer.GetPrice();
    StandardUnitSelection table(document);
    table.OnInitDialog();
    EXPECT_EQ(offer.unit.NumeroMacchina, 83) << "the last candidate";
    messages.Expect("Scegliere prima un modello");
    EXPECT_FALSE(table.OnOK(-1));
    table.OnCancel();
    EXPECT_EQ(offer.unit.NumeroMacchina, 82);
    EXPECT_EQ(Rows(SectionType::ColdWaterCoil), cooling);
    EXPECT_EQ(Rows(SectionType::HotWaterCoil), heating);
    EXPECT_EQ(offer.totals.m_price, price);
}

TEST_F(StandardUnitTable, ASizeWhoseFanCannotGiveThePressureIsLeftOut)
{
    // At 3,000 m³/h the fan of ZD18 gives 259 Pa and that of ZD30 393 Pa.
    offer.air.requiredPressure = 300;
    StandardUnitSelection table(document);
    table.OnInitDialog();
    EXPECT_EQ(table.Rows().size(), 6);
    EXPECT_EQ(table.Rows().front().name, "ZD30");
    EXPECT_TRUE(VerificaLimitePressione(offer, 259, 3000, 82));
    EXPECT_FALSE(VerificaLimitePressione(offer, 260, 3000, 82));
}

TEST_F(StandardUnitTable, AUnitWithoutCoilsHasOneCandidateASize)
{
    for (SectionType type : {SectionType::HotWaterCoil, SectionType::ColdWaterCoil})
        for (int index = 0; index < offer.GetSectionCount(); ++index)
            if (offer.GetSection(index)->GetSectType() == type)
                document.Editor().OnDeleteSection(index);
    StandardUnitSelection table(document);
    table.OnInitDialog();
    ASSERT_EQ(table.Rows().size(), 2);
    EXPECT_FALSE(table.Rows()[0].cooling);
    EXPECT_FALSE(table.Rows()[0].heating);
}

} // namespace

namespace {

using TemplateUnits = WizardTest;

TEST_F(TemplateUnits, TheSizesAroundTheFirstSlowEnoughAreProposed)
{
    TemplateUnitSelection selection(document);
    selection.FillSizes();
    EXPECT_TRUE(selection.Sizes().empty()) << "no flow";
    selection.supplyFlow = 10000;
    selection.FillSizes();
    const auto& sizes = selection.Sizes();
    ASSERT_EQ(sizes.size(), 5);
    // Two sizes too fast, the first below 2.5 m/s, and two larger ones.
    EXPECT_GE(sizes[1].faceVelocity, 2.5);
    EXPECT_LT(sizes[2].faceVelocity, 2.5);
    EXPECT_EQ(sizes[2].description, "ZM131");
    EXPECT_EQ(sizes[4].machine.NumeroMacchina, sizes[2].machine.NumeroMacchina + 2);

    selection.supplyFlow = 500;
    selection.FillSizes();
    EXPECT_EQ(selection.Sizes().front().machine.NumeroMacchina, 1) << "the first five sizes";
    EXPECT_EQ(selection.Sizes().size(), 5);
}

TEST_F(TemplateUnits, ANewUnitTakesTheTemplatesSectionsInTheChosenSize)
{
    using enum SectionType;
    TemplateUnitSelection selection(document);
    selection.supplyFlow = 10000;
    selection.FillSizes();
    messages.Expect("Scegliere prima una grandezza");
    EXPECT_FALSE(selection.ApplyTemplate());
    selection.OnRowClicked(2);
    messages.Expect("Nuova unità da modello");
    EXPECT_FALSE(selection.ApplyTemplate());

    selection.ChooseTemplate(TemplateUnitSelection::Template{3, 4, false});
    const std::optional<int> machine = selection.ApplyTemplate();
    ASSERT_TRUE(machine);
    document.Editor().ApplySize(*machine);
    std::vector<SectionType> types;
    for (const CBaseSect* section : offer.Sections())
        types.push_back(section->GetSectType());
    EXPECT_THAT(types, testing::ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Fan));
    EXPECT_EQ(unit.sigla, "ZM131");
    EXPECT_EQ(unit.Portata, 10000);
    const double passage = unit.Alt1 / 1000.0 * (unit.Base1 / 1000.0);
    // The sections are rated at the flow over the passage as it is, not rounded to two decimals.
    EXPECT_NEAR(offer.GetVelAria(kWholeUnit), 10000 / 3600.0 / passage, 1e-9);
    EXPECT_EQ(offer.session.m_idOfferRighePrev, 4);
}

} // namespace

namespace {

/// The options dialog of a unit that has its model: a compact unit with its change-over coil, checked in winter.
class StandardOptions : public WizardTest {
protected:
    StandardOptions()
    {
        unit.SERIEMAC = catalogue::kCompactSeries;
        offer.m_accessori[kChangeOverCoil].value = offer.m_accessori[kWinterCheck].value = 1;
        offer.air.CondizioniBatterie.winter = {{13, 80}, 45, 40};
    }
};

TEST_F(StandardOptions, AWinterCheckKeepsItsInletAirWithinElevenToFifteenDegrees)
{
    {
        const StandardUnitOptions options(offer);
        EXPECT_TRUE(options.CanChooseSeason());
        EXPECT_TRUE(options.IsEnabled(StandardUnitOptions::Season::Winter, StandardUnitOptions::Box::AirTemperature));
        EXPECT_FALSE(options.IsEnabled(StandardUnitOptions::Season::Summer, StandardUnitOptions::Box::AirTemperature));
    }
    // The ducted series' dialog does not show these options, but keeps the limits while the unit has them.
    for (const int series : {catalogue::kCompactSeries, catalogue::kDuctedSeries})
        for (const auto& [entered, stored, message] :
             {std::tuple(9.0, 11.0, "non scende sotto 11"), std::tuple(15.0, 15.0, ""),
              std::tuple(18.0, 15.0, "non supera 15")}) {
            unit.SERIEMAC = series;
            StandardUnitOptions options(offer);
            options.Conditions(StandardUnitOptions::Season::Winter).air.temperature = entered;
            if (*message)
                messages.Expect(message);
            options.OnOK();
            EXPECT_EQ(offer.air.CondizioniBatterie.winter.air.temperature, stored) << series << ": " << entered;
            EXPECT_EQ(offer.m_accessori[kSummerCheck].value, 0) << "the season stays as chosen";
        }
}

TEST_F(StandardOptions, TheModulatingAntifrostHeaterForcesTheSummerCheckAndNothingChangesBeforeOk)
{
    StandardUnitOptions options(offer);
    options.options.SetChecked(kModulatingAntifrostHeater, true);
    options.ChooseSeason(StandardUnitOptions::Season::Winter);
    EXPECT_EQ(options.CheckedSeason(), StandardUnitOptions::Season::Summer);
    EXPECT_FALSE(options.IsEnabled(StandardUnitOptions::Season::Winter, StandardUnitOptions::Box::LiquidIn));
    options.Conditions(StandardUnitOptions::Season::Summer).liquidIn = 9;
    EXPECT_EQ(offer.m_accessori[kModulatingAntifrostHeater].value, 0) << "a dialog that is cancelled changes nothing";
    EXPECT_EQ(offer.air.CondizioniBatterie.winter.air.temperature, 13);
    options.OnOK();
    EXPECT_EQ(offer.m_accessori[kModulatingAntifrostHeater].value, 1);
    EXPECT_EQ(offer.m_accessori[kWinterCheck].value, 0);
    EXPECT_EQ(offer.air.CondizioniBatterie.summer.liquidIn, 9);
}

TEST_F(StandardOptions, ADuctedUnitListsTheFurtherOptionsThatItsSeriesOffers)
{
    unit.SERIEMAC = catalogue::kDuctedSeries;
    offer.m_accessori[53].value = 1;
    StandardUnitOptions options(offer);
    std::vector<int> listed;
    for (const StandardUnitOptions::GridOption& row : options.GridOptions())
        listed.push_back(row.option);
    EXPECT_THAT(listed, testing::ElementsAre(50, 51, 52)) << "the roof is not offered";
    options.SetGridChecked(51, true);
    options.OnOK();
    EXPECT_EQ(offer.m_accessori[51].value, 1);
    EXPECT_EQ(offer.m_accessori[53].value, 1) << "an option that is not listed keeps its value";
    EXPECT_TRUE(options.FrostWarning().isEmpty());
}

TEST_F(StandardOptions, ADuctedUnitKeepsItsOptionsButTheHotCoilSectionWhereItIsNotOffered)
{
    unit.SERIEMAC = catalogue::kDuctedSeries;
    unit.TIPOBATTERIA = plant::kTwoPipes;
    unit.TEMPINVESTERNA = -7;
    unit.UMINVESTERNA = 85;
    offer.m_accessori = {};
    for (const int option : {kHotCoilSection, kHumidifierWithReheater, kElectricHeater})
        offer.m_accessori[option].value = 1;
    StandardUnitOptions options(offer);
    EXPECT_EQ(std::pair(options.heater.inlet.temperature, options.heater.inlet.humidity), std::pair(-7.0, 85.0))
        << "the electric heater takes the outdoor air";
    EXPECT_FALSE(options.options.IsChecked(kHotCoilSection)) << "offered only to a modular unit of four pipes";
    options.OnOK();
    EXPECT_EQ(offer.m_accessori[kHotCoilSection].value, 0);
    // Unlike the wizard's page, the dialog leaves the humidifier with reheater and the coils' switch as they were.
    EXPECT_EQ(offer.m_accessori[kHumidifierWithReheater].value, 1);
    EXPECT_EQ(offer.m_accessori[kWaterReheater].value, 0);
}

} // namespace

namespace {

TEST_F(StandardUnit, ACompactUnitTakesTheSectionsAndTheFansOfItsModel)
{
    using enum SectionType;
    offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kCompactSeries;
    unit.TIPOBATTERIA = plant::kTwoPipes;
    const int machine = RunWizard(1500);
    ASSERT_EQ(machine, 801);
    document.Editor().ApplySize(machine);
    // The outdoor air is filtered above and leaves below through the supply fan; the return air, the other way up.
    EXPECT_THAT(Types(), testing::ElementsAre(CellFilter, CellFilter, PlateExchanger, Fan, Fan));
    std::vector<bool> upper;
    for (const CBaseSect* section : offer.Sections())
        upper.push_back(section->IsOnTop());
    EXPECT_THAT(upper, testing::ElementsAre(true, false, false, false, true));
    EXPECT_TRUE(offer.HasReturnLine());
    EXPECT_EQ(unit.Portatarip, 1500) << "as much air leaves as comes in";
    ASSERT_TRUE(CurrentCatalogueModel(offer));
    EXPECT_EQ(CurrentCatalogueModel(offer)->price, Money::FromUnits(6900));
    const auto& plates = dynamic_cast<const CRecuperatoreSect&>(*offer.FindSection(PlateExchanger));
    // A candidate keeps the template's least efficiency, 50 %, and no pack of plates gives back all the heat.
    EXPECT_GE(plates.GetEfficienza(), 50);
    EXPECT_LT(plates.GetEfficienza(), 95);
    EXPECT_GE(offer.GetPrice(), Money::FromUnits(6900)) << "the model and its options";

    // With the anti-frost heater the plates may still frost below -3 °C outside, or where the air leaves them
    // below 4 °C: as it does from return air of 2 °C.
    offer.m_accessori[kAntifrostHeater].value = 1;
    unit.TEMPINVESTERNA = -2;
    EXPECT_TRUE(StandardUnitOptions(offer).FrostWarning().isEmpty())
        << plates.GetRecoveryOutletConditions().winterTemperature;
    auto& design = dynamic_cast<CRecuperatoreSect&>(*offer.FindSection(PlateExchanger));
    design.m_tempEsterna = -2;
    design.m_tempEspulsa = 2;
    ASSERT_TRUE(design.Selection().OnCalcola());
    EXPECT_LT(plates.GetRecoveryOutletConditions().winterTemperature, 4);
    EXPECT_TRUE(StandardUnitOptions(offer).FrostWarning().contains("brina"));
}

// ZC20 is 1,300 mm high and 1,200 wide inside: room for two decks of 650 mm with 630 mm square passages, through which
// its 2,800 m³/h pass at 2 m/s. With 50 mm walls it is 1,400 mm high, and 1,900 long with 350 more for the reheater.
TEST_F(StandardUnit, ACompactUnitHasTheHeightOfOneCasingForBothDecksAndShipsInBlocksOfItsSizeAndWeight)
{
    offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kCompactSeries;
    unit.TIPOBATTERIA = plant::kTwoPipes;
    document.Editor().ApplySize(RunWizard(2800));
    ASSERT_EQ(unit.NumeroMacchina, 802);
    offer.m_accessori[kElectricReheater].value = 1;
    ApplyAccessories(document);
    ASSERT_GT(offer.GetPrice(), Money());
    // As the window and the drawing work them out again, after any change, and as the page prints them.
    EXPECT_EQ(offer.CalcolaAltezzaMacchina(), 1400);
    EXPECT_EQ(offer.CalcolaLunghezzaMacchina(), 1900 + 350);
    EXPECT_EQ(offer.GetBaseEsternaTot(), 1300);
    // Each deck is a row of half the casing's 1,300 mm, which its own air passes: the 2,800 m³/h at about 1 m/s
    // through 1.2 x 0.65 m. The plates stand in both decks.
    EXPECT_EQ(offer.GetAltInt(kWholeUnit), 650);
    EXPECT_EQ(offer.GetAltInt(kReturnSide), 650);
    const EnergyInputs& ecodesign = CalcoloClasseEnergetica(offer).inputs;
    const double deckVelocity = 2800 / 3600.0 / (1.2 * 0.65);
    EXPECT_NEAR(ecodesign.supply.faceVelocity, deckVelocity, 0.005);
    EXPECT_NEAR(ecodesign.exhaust.faceVelocity, deckVelocity, 0.005);
    CBaseSect& supplyFan = *offer.GetSection(3);
    CBaseSect& returnFan = *offer.GetSection(4);
    ASSERT_TRUE(returnFan.Is(SectionType::Fan) && supplyFan.Is(SectionType::Fan));
    EXPECT_EQ(offer.FindSection(SectionType::PlateExchanger)->GetHeight(),
              returnFan.GetHeight() + supplyFan.GetHeight());
    EXPECT_LT(supplyFan.GetHeight(), 1300) << "a deck, not the whole casing";

    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    ASSERT_EQ(modules.size(), 1) << "well within the lorry's 3,600 mm and the block's 2,600";
    const infoPannelliSezione& block = modules.front();
    const int frame = 2 * offer.GetProf();
    EXPECT_DOUBLE_EQ(block.lunghezza + frame, 2250);
    EXPECT_DOUBLE_EQ(block.larghezza + frame, 1300);
    EXPECT_DOUBLE_EQ(block.altezza, 1400);
    EXPECT_NEAR(block.peso, offer.totals.m_peso, 1e-9);
    EXPECT_NEAR(offer.totals.m_peso, 420 + 17.4, 0.01) << "the model and its reheater";

    EXPECT_EQ(offer.GetPrice(), offer.totals.m_price);
    EXPECT_EQ(modules.size(), 1) << "pricing again splits afresh";

    // Too long for the lorry, it is cut at the exchanger; the blocks still make up the unit's length and weight.
    SetConfigValue("MAXLENMODULO2", 2000);
    ASSERT_GT(offer.GetPrice(), Money());
    ASSERT_EQ(modules.size(), 2);
    EXPECT_EQ(modules[1].sezioni.front(), offer.FindSection(SectionType::PlateExchanger));
    EXPECT_NEAR(modules[0].lunghezza + modules[1].lunghezza + 2 * frame, 2250, 1e-9);
    EXPECT_LT(modules[0].lunghezza, modules[1].lunghezza) << "the two filters ahead of the plates";
    EXPECT_NEAR(modules[0].peso + modules[1].peso, offer.totals.m_peso, 1e-9);
    EXPECT_EQ(offer.layout.length, 2250);
    for (const infoPannelliSezione& part : modules)
        EXPECT_DOUBLE_EQ(part.altezza, 1400);
}

// A compact size is built with the largest backward-curved fan that one deck takes on its base frame, which needs 1.8
// impeller diameters and 130 mm: THLZ 200 in the 500 mm deck of ZC10, THLZ 280 in the 650 mm of ZC20 (634 mm, where a
// THLZ 315 would need 697) and THLZ 355 in the 800 mm of ZC35. At 2,800 m³/h the supply fan of ZC20 is that THLZ 280
// at 1,898 rpm, 367 Pa total at 74.9 %: 0.778 m³/s x 367 Pa / 0.749 = 381 W at its shaft, on a 0.55 kW motor.
TEST_F(StandardUnit, EachFanOfACompactUnitFitsItsDeckAndMeetsItsDutyOverTheFlowsOfItsSize)
{
    const struct {
        int machine;
        std::array<int, 3> flows; ///< m³/h; the middle one is the size's nominal flow
    } kSizes[] = {{801, {800, 1400, 1750}}, {802, {2100, 2800, 3300}}, {803, {3900, 4700, 6000}}};
    for (const auto& [machine, flows] : kSizes) {
        for (const int flow : flows) {
            SCOPED_TRACE(testing::Message() << machine << " at " << flow << " m³/h");
            CZELDoc compact;
            COffer& unit = compact.Offer();
            unit.session.m_nSeriePreset = unit.unit.SERIEMAC = catalogue::kCompactSeries;
            unit.unit.TIPOBATTERIA = plant::kTwoPipes;
            UnitWizard wizard(unit);
            Choose(wizard.size, flow, 0);
            while (!wizard.OnOK()) {
            }
            ASSERT_EQ(wizard.Machine(), machine);
            compact.Editor().ApplySize(machine);

            int fans = 0;
            for (CBaseSect* section : unit.Sections()) {
                auto* fan = dynamic_cast<CVentMandata*>(section);
                if (!fan)
                    continue;
                ++fans;
                ASSERT_TRUE(fan->IsInitialized()) << fan->GetMessage().toStdString();
                const RISVENT& chosen = fan->m_RisVent;
                const int largest = fan->AllowedImpellers().largest;
                for (const FanRow& row : static_cast<FanSelection&>(fan->Selection()).Rows())
                    EXPECT_LE(row.fan.fanSize, largest) << row.name.toStdString();
                EXPECT_LE(fan->GetAltezzaNecessaria(), unit.GetAltInt(section->GetPosition())) << "within its deck";
                ASSERT_EQ(fan->limits.ventTabella.size(), 1);
                const QString built = fan->limits.ventTabella.front().code;
                EXPECT_EQ(built, QString("THLZ %1").arg(largest)) << "the catalogue's fan is the largest it allows";
                // Each fan moves its air through the plates too, so a smaller wheel at a higher speed may serve.
                if (flow == flows[1]) {
                    EXPECT_TRUE(chosen.modelName.startsWith("THLZ "))
                        << "at the nominal flow, of the catalogue's range";
                }

                EXPECT_NEAR(chosen.staticPressure, fan->duty.designPressure, 1);
                EXPECT_EQ(fan->duty.designPressure,
                          fan->duty.perditeInterne + fan->request.staUtile + fan->request.pressAgg);
                const double shaftPower = flow / 3600.0 * chosen.totalPressure / (chosen.totalEfficiency / 100);
                EXPECT_NEAR(chosen.absorbedPower * 1000, shaftPower, 0.005 * shaftPower);
                EXPECT_GE(fan->infoMotore.kw, chosen.absorbedPower);
                EXPECT_LT(chosen.speed, chosen.maxSpeed);
            }
            EXPECT_EQ(fans, 2) << "a supply and an exhaust fan";
        }
    }
}

} // namespace

namespace {

TEST_F(StandardUnit, ACompactUnitIsChargedForItsAntifrostHeaterOnlyWhenItHasOne)
{
    offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kCompactSeries;
    unit.TIPOBATTERIA = plant::kTwoPipes;
    document.Editor().ApplySize(RunWizard(1500));
    const auto priced = [&](bool heater) {
        offer.m_accessori[kAntifrostHeater].value = heater;
        ApplyAccessories(document);
        const Money price = offer.GetPrice();
        QStringList codes;
        for (const elemdistbase& line : offer.UnitState<PriceRun>().m_bomLines)
            codes << line.code;
        return std::pair(price, codes);
    };
    const auto [without, plainCodes] = priced(false);
    const auto [with, heaterCodes] = priced(true);
    EXPECT_FALSE(plainCodes.contains("PRERISC-ZC"));
    EXPECT_EQ(heaterCodes.count("PRERISC-ZC"), 1) << heaterCodes.join(' ').toStdString();
    // The heater's 536 at the list price, less what rounding the price up takes of either.
    const double heater = 536 * ListFactor();
    EXPECT_GE((with - without).ToDouble(), heater - 1);
    EXPECT_LE((with - without).ToDouble(), heater + 1);
    EXPECT_EQ(priced(false).first, without) << "clearing it takes the charge off again";
}

} // namespace

namespace {

/// The options dialog of a compact unit of 1,500 m³/h with its plates, calculated for -5 °C outside.
class CompactOptions : public StandardUnit {
protected:
    using Season = StandardUnitOptions::Season;

    CompactOptions()
    {
        offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kCompactSeries;
        unit.TIPOBATTERIA = plant::kTwoPipes;
        document.Editor().ApplySize(RunWizard(1500));
        unit.TEMPINVESTERNA = -5;
        unit.UMINVESTERNA = 80;
    }

    AirState PlatesOutlet() const
    {
        return dynamic_cast<const CRecuperatoreSect&>(*offer.FindSection(SectionType::PlateExchanger))
            .GetRecoveryOutletConditions();
    }

    static std::pair<double, double> Pair(AirCondition air) { return {air.temperature, air.humidity}; }
};

TEST_F(CompactOptions, ACoilOptionTakesTheCoilsInletAirFromTheExchanger)
{
    const AirState outlet = PlatesOutlet();
    // The plates warm the outdoor air towards the return air, and it leaves them less humid.
    EXPECT_GT(outlet.winterTemperature, unit.TEMPINVESTERNA);
    EXPECT_LT(outlet.winterTemperature, 22);
    EXPECT_LT(outlet.winterHumidity, 80);
    for (const int option : {kWaterReheater, kChangeOverCoil}) {
        StandardUnitOptions options(offer);
        options.Conditions(Season::Summer).air = options.Conditions(Season::Winter).air = {99, 99};
        options.options.SetChecked(option, true);
        options.OnOptionClicked(option, true);
        EXPECT_EQ(Pair(options.Conditions(Season::Summer).air),
                  std::pair(outlet.summerTemperature, outlet.summerHumidity))
            << option;
        EXPECT_EQ(Pair(options.Conditions(Season::Winter).air),
                  std::pair(outlet.winterTemperature, outlet.winterHumidity));
        EXPECT_EQ(offer.air.CondizioniBatterie.winter.air.temperature, unit.TEMPINVRICIR) << "the wizard's, until OK";
        options.OnOK();
        EXPECT_EQ(offer.air.CondizioniBatterie.winter.air.temperature, outlet.winterTemperature);
        EXPECT_EQ(offer.m_accessori[kSummerCheck].value, 1) << "as the wizard left it";
        offer.m_accessori[option].value = 0;
        offer.air.CondizioniBatterie.winter.air.temperature = unit.TEMPINVRICIR;
    }
}

TEST_F(CompactOptions, TheAntifrostHeatersTakeTheAirThatReachesThem)
{
    offer.m_accessori[kAntifrostHeater].value = offer.m_accessori[kModulatingAntifrostHeater].value = 1;
    offer.air.afterAntifrost = {12.345, 30.004};
    const StandardUnitOptions options(offer);
    const AirState outlet = PlatesOutlet();
    // The modulating heater after the plates, as the dialog shows it, to two decimals.
    EXPECT_EQ(Pair(options.heater.inlet),
              std::pair(RoundDecimals(outlet.winterTemperature, 2), RoundDecimals(outlet.winterHumidity, 2)));
    EXPECT_EQ(Pair(options.heater.outlet), std::pair(12.35, 30.0));
    // The step heater ahead of them takes the outdoor air and hands the plates what they take in.
    EXPECT_EQ(Pair(options.stepHeater.inlet), std::pair(-5.0, 80.0));
    const auto& plates = dynamic_cast<const CRecuperatoreSect&>(*offer.FindSection(SectionType::PlateExchanger));
    EXPECT_EQ(options.stepHeater.outlet.temperature, RoundDecimals(plates.m_tempEsterna, 2));

    offer.m_accessori[kAntifrostHeater].value = offer.m_accessori[kModulatingAntifrostHeater].value = 0;
    StandardUnitOptions cleared(offer);
    EXPECT_EQ(Pair(cleared.heater.inlet), std::pair(0.0, 0.0)) << "neither heater chosen";
    unit.TEMPINVESTERNA = -8;
    cleared.options.SetChecked(kAntifrostHeater, true);
    cleared.OnOptionClicked(kAntifrostHeater, true);
    EXPECT_EQ(cleared.stepHeater.inlet.temperature, -8);
}

TEST_F(CompactOptions, ItsHeatersCountInThePlatesAndPrintWithTheirFiguresAlsoWhenReopened)
{
    auto& plates = dynamic_cast<CRecupStaticoSect&>(*offer.FindSection(SectionType::PlateExchanger));
    const SRecuResult& result = plates.m_risultato;
    const auto choose = [&](std::initializer_list<int> options) {
        for (const int option : {kAntifrostHeater, kModulatingAntifrostHeater, kElectricReheater})
            offer.m_accessori[option].value = std::ranges::count(options, option);
        ApplyAccessories(document);
        EXPECT_TRUE(plates.SelectReportTemplate());
        return plates.Report().pages;
    };
    // ZC10's tests: 19.7 Pa laminar and 62.4 Pa with the square of the flow at 1,400 m³/h; its heaters lose 13.3 Pa
    // ahead of the plates and 8.9 Pa after them at that flow, and give 4.5 kW, then 2.5 kW or as a reheater 7 kW.
    const double load = 1500.0 / 1400;
    EXPECT_EQ(choose({}), (QStringList{"Coloritrat.ogl", "RecStatico.ogl"}));
    EXPECT_EQ(plates.m_tempEsterna, offer.unit.TEMPINVESTERNA) << "the outdoor air as it is";
    EXPECT_EQ(result.supplyPressureDrop, 0) << "the fan's curve holds the plates' own drop";
    EXPECT_NEAR(result.supplyPressureDropActual, 19.7 * load + 62.4 * load * load, 1e-9);

    EXPECT_EQ(choose({kAntifrostHeater, kModulatingAntifrostHeater}),
              (QStringList{"Coloritrat.ogl", "BattEletPre.ogl", "RecStatico.ogl", "BattEletPost.ogl"}));
    EXPECT_EQ(result.supplyPressureDrop, 15 + 10);
    EXPECT_EQ(result.exhaustPressureDrop, 0);
    // 2.5 kW × 860 / (1,500 m³/h × 1.2 kg/m³ × 0.24 kcal/(kg K)) = 4.98 K over the air that leaves the plates.
    const AirCondition heated = offer.air.afterAntifrost;
    EXPECT_NEAR(heated.temperature, result.supplyOutletTemp + 4.98, 1e-9);
    EXPECT_LT(heated.humidity, result.supplyOutletRH);
    const StandardUnitOptions dialog(offer);
    EXPECT_EQ(Pair(dialog.heater.outlet),
              std::pair(RoundDecimals(heated.temperature, 2), RoundDecimals(heated.humidity, 2)));
    // The plates take in the air that the step heater has warmed: 4.5 kW give 8.96 K to 1,500 m³/h at -5 °C.
    EXPECT_NEAR(plates.m_tempEsterna, offer.unit.TEMPINVESTERNA + 8.96, 1e-9);
    EXPECT_LT(plates.m_urEsterna, offer.unit.UMINVESTERNA);
    const std::pair<int, QString> printed[]{{5003, "-5.0"},
                                            {5006, "4.0"},
                                            {5005, "4.5"},
                                            {5238, "15"},
                                            {5305, "2.5"},
                                            {5338, "10"},
                                            {5008, "400V 50Hz 3Ph + Pe"},
                                            {5017, Format("%.0f", heated.temperature)}};
    for (const auto& [field, text] : printed)
        EXPECT_EQ(plates.GetReportField(field), text) << field;

    // The reheater is the post-heater's larger rating: its drop counts too, unrounded, and its heat alone.
    choose({kAntifrostHeater, kModulatingAntifrostHeater, kElectricReheater});
    EXPECT_EQ(result.supplyPressureDrop, 15 + 10 + 10);
    EXPECT_NEAR(offer.air.afterAntifrost.temperature, result.supplyOutletTemp + 13.94, 1e-9);
    EXPECT_EQ(plates.GetReportField(5305), "7.0");
    const auto pages = OfferPrinter(document).PrintUnit();
    ASSERT_TRUE(pages);
    WritePdf(*pages, ArtifactPath("compact_heaters.pdf"), "Compact unit heaters");

    const QScopedValueRollback noQuestions(offer.session.unattended, true);
    ASSERT_TRUE(document.SaveOffer(offer.DefaultSaveTarget()));
    const int offerId = offer.header.IDOffer;
    const int unitId = offer.unit.IDOfferRighe;
    document.Editor().NewOffer();
    ASSERT_TRUE(offer.LoadOfferta(offerId, unitId) && document.Editor().LoadRigaOfferta());
    auto& reopened = dynamic_cast<CRecupStaticoSect&>(*offer.FindSection(SectionType::PlateExchanger));
    EXPECT_EQ(reopened.m_risultato.supplyPressureDrop, 35);
    EXPECT_EQ(reopened.GetReportField(5005), "4.5");
}

TEST_F(CompactOptions, TickingTheModulatingHeaterDuringAWinterCheckTurnsItIntoASummerOne)
{
    offer.m_accessori[kChangeOverCoil].value = 1;
    StandardUnitOptions options(offer);
    options.ChooseSeason(Season::Winter);
    ASSERT_TRUE(options.IsEnabled(Season::Winter, StandardUnitOptions::Box::LiquidIn));
    options.options.SetChecked(kModulatingAntifrostHeater, true);
    options.OnOptionClicked(kModulatingAntifrostHeater, true);
    EXPECT_EQ(options.CheckedSeason(), Season::Summer);
    EXPECT_TRUE(options.IsEnabled(Season::Summer, StandardUnitOptions::Box::LiquidIn));
    EXPECT_FALSE(options.IsEnabled(Season::Winter, StandardUnitOptions::Box::AirTemperature));
    EXPECT_EQ(options.heater.inlet.temperature, PlatesOutlet().winterTemperature);
    options.OnOK();
    EXPECT_EQ(offer.m_accessori[kWinterCheck].value, 0);
    EXPECT_EQ(offer.m_accessori[kSummerCheck].value, 1);
}

} // namespace

namespace {

/// The option of a compact unit that brings its own heating coil.
constexpr int kOwnHeatingCoil = 40;

TEST_F(CompactOptions, AUnitWithItsOwnHeatingCoilShowsItsDutyAsTheWinterRow)
{
    offer.m_accessori[kOwnHeatingCoil].value = 1;
    auto* coil = dynamic_cast<CBatteriaSect*>(
        document.Editor().OnAddSection(SectionType::HotWaterCoil, {.accessoryCode = kOwnHeatingCoil}));
    ASSERT_TRUE(coil);
    // It heats with the winter water that the wizard was given, 70/60 °C, the air that leaves the plates.
    EXPECT_EQ(std::pair(coil->Tlin, coil->Tlout), std::pair(70.0, 60.0));
    ASSERT_TRUE(coil->Selection().OnCalcola());
    coil->Potenza = 8600;
    coil->Tgout = 24.5;
    const StandardUnitOptions options(offer);
    EXPECT_FALSE(options.options.IsEnabled(kModulatingAntifrostHeater));
    EXPECT_TRUE(options.IsEnabled(Season::Winter, StandardUnitOptions::Box::AirTemperature));
    EXPECT_FALSE(options.IsEnabled(Season::Winter, StandardUnitOptions::Box::LiquidIn));
    const auto winter = options.Result(Season::Winter);
    ASSERT_TRUE(winter);
    EXPECT_EQ(winter->capacity, 10) << "8,600 kcal/h";
    EXPECT_EQ(winter->outletTemperature, 24.5);
    EXPECT_FALSE(options.Result(Season::Summer)) << "no coil option chosen";
}

} // namespace
