#include "core/currencies.h"
#include "core/format.h"
#include "model/pricing/small_unit.h"
#include "model/pricing/structure_prices.h"
#include "support/sample_offers.h"

namespace {

Money Euros(double amount)
{
    return Money::FromDouble(amount);
}

TEST_F(SmallUnit, ItsPriceAgreesWithTheHandCalculation)
{
    EXPECT_EQ(offer.GetPrice(), Euros(543));
    const std::pair<CostKind, double> costs[] = {
        {CostKind::FrameProfiles, 64.82}, // 10.4 m x 1.05 kg/m x 5.60 x 1.06
        {CostKind::OmegaProfiles, 6.85},  // 1.4 m x 0.84 kg/m x 5.60 x 1.04
        {CostKind::FrameFittings, 29.88}, // 8 corners x 2.50 + 4 end pieces x 0.70 + 23.6 m of gasket x 0.30
        // 3.511 m² x 4.71 kg/m² x 1.1 x 1.35 + 3.52 m² x 4.74 x 1.1 x 1.80 + 5.434 kg of foam x 3.60
        {CostKind::Panels, 77.15},
        {CostKind::PanelScrews, 2.40},
        {CostKind::Packing, 21}, // 0.88 m³
        // Profiles 17.4 + 3.4, fittings 15.9, panels 33.3, unit 45, module 15, packing 10.8 minutes: 2.35 h x 36
        {CostKind::Labour, 84.60},
    };
    EXPECT_EQ(Run().m_riepilogo.size(), std::size(costs));
    for (const auto& [kind, amount] : costs)
        EXPECT_NEAR(Run().Amount(kind).ToDouble(), amount, 0.005) << static_cast<int>(kind);
    // (181.104 x 1.03 + 21 + 84.60) x 1.40 x 1.02 x 1.30
    EXPECT_EQ(offer.totals.m_priceNet, Euros(542.32));
    // The section 10, profiles 12.10, fittings 2.27, skins 33.22, foam 5.43
    EXPECT_NEAR(offer.totals.m_peso, 63.02, 0.01);
}

TEST_F(SmallUnit, AnOmegasPriceMovesOnlyItsOwnLine)
{
    offer.GetPrice();
    const PriceRun before = Run();
    Edit(CDBPrezzi(), "UPDATE [COMPONENTI STRUTTURA] SET PREZZO = 2 * PREZZO WHERE CODICE = 'OMEGA50'");
    offer.GetPrice();
    for (const riepilogo& line : before.m_riepilogo)
        EXPECT_EQ(Run().Amount(line.id), line.amount * (line.id == CostKind::OmegaProfiles ? 2 : 1));
    EXPECT_NEAR(offer.totals.m_priceNet.ToDouble(), 542.32 + 6.849 * 1.03 * 1.40 * 1.326, 0.01);
}

TEST_F(SmallUnit, DiscountCurrencyAndExtraLines)
{
    offer.extraPrices = {{"Start-up", Euros(100), 2}, {"Rebate", Euros(-142.32), 1}};
    offer.unit.Sconto = 10;
    EXPECT_EQ(offer.GetPrice(), Euros(540));
    EXPECT_EQ(offer.GetPrice({.discountOverride = 50}), Euros(300));
    EXPECT_EQ(offer.GetPrice({.discountOverride = 49.995}), Euros(300)) << "300.03 is not rounded up";

    offer.unit.Sconto = 150;
    offer.unit.IDValuta = 1;
    offer.unit.cambio = 0.92;
    EXPECT_EQ(offer.GetPrice(), Euros(653)); // 600 / 0.92 = 652.17
    EXPECT_EQ(offer.totals.m_priceNet, Euros(600));
    EXPECT_EQ(offer.unit.Sconto, 0);
}

// A pricing reads the price lists' currency once, for the run and its sections alike; the next pricing, and any ask
// outside one, read it as the archive has it then.
TEST_F(SmallUnit, EachPricingReadsThePriceListsCurrencyAsTheArchiveHasItThen)
{
    constexpr int kFranc = 2;
    SetConfigValue("VALUTAPREZZI", kFranc);
    ASSERT_TRUE(SaveCurrencies({{kFranc, "FRANCO", "CHF", 1.05}}));
    offer.GetPrice();
    EXPECT_EQ(Run().currencySymbol, "CHF");
    {
        const PriceListCurrencyOnce once(offer);
        EXPECT_EQ(offer.GetSiglaValutaPrezzi(), "CHF");
        ASSERT_TRUE(SaveCurrencies({{kFranc, "FRANCO", "FR", 1.1}}));
        EXPECT_EQ(offer.GetCambioListino(), 1.05) << "the answer to the first ask";
    }
    EXPECT_EQ(offer.GetSiglaValutaPrezzi(), "FR");
    EXPECT_EQ(offer.GetCambioListino(), 1.1);
    offer.GetPrice();
    EXPECT_EQ(Run().currencySymbol, "FR");
}

// A unit given away is priced at 0, which is a price: it is saved as any other.
TEST_F(SmallUnit, AFullDiscountIsAPriceOfNothing)
{
    offer.unit.Sconto = 100;
    EXPECT_EQ(offer.GetPrice(), Money());
    EXPECT_TRUE(offer.HasPrice());
    unit.SaveAndReopen();
    EXPECT_TRUE(unit.offer.IsSaved());
    EXPECT_EQ(unit.offer.unit.Sconto, 100);
    unit.offer.GetPrice();
    EXPECT_TRUE(unit.offer.HasPrice());
    unit.offer.ResetPrice();
    EXPECT_FALSE(unit.offer.HasPrice()) << "not yet calculated";
}

TEST_F(SmallUnit, ADealersKitGoesAtCostWithoutWhatHeSupplies)
{
    Edit(CDBPrezzi(), "UPDATE [COMPONENTI STRUTTURA] SET ESCLUSIONE = 1 WHERE CODICE = 'ANG50'");
    offer.unit.ASSEMBLEDUNIT = true;
    offer.unit.TIPODEALER = 2;
    offer.unit.MDPDEALER = 20;
    offer.unit.COSTOCOMMESSA = 0.1;
    offer.GetPrice();
    EXPECT_NEAR(offer.totals.m_priceNet.ToDouble(), (181.104 - 20) * 1.03 + 21 + 2.35 * (20 + 3.6), 0.01);
    EXPECT_EQ(Run().Amount(CostKind::Corners), Euros(20));
    EXPECT_EQ(Run().structure.full - Run().structure.charged, Euros(20));
}

// A unit to be assembled whose dealer has no labour rate of his own is worked at the house rate: 2.35 h x 36.
TEST_F(SmallUnit, AnAssembledUnitWithoutADealersRateIsWorkedAtTheHouseRate)
{
    offer.unit.ASSEMBLEDUNIT = true;
    offer.unit.TIPODEALER = 2;
    offer.unit.MDPDEALER = 0;
    offer.GetPrice();
    EXPECT_EQ(Run().Amount(CostKind::Labour), Euros(84.60));
}

// The lines of a section that the dealer supplies himself are left out of a kit's price; the others stay.
TEST_F(SmallUnit, ADealersKitLeavesOutOnlyTheSectionLinesHeSupplies)
{
    auto& section = dynamic_cast<StandInSection&>(*offer.Sections().front());
    section.ownLines = {priceInfo(Euros(50)), priceInfo(Euros(30))};
    section.ownLines[0].inclusion = 1;
    section.ownLines[1].quantity = 2;
    offer.GetPrice();
    EXPECT_EQ(Run().sectionsTotal, Euros(110));

    offer.unit.ASSEMBLEDUNIT = true;
    offer.unit.TIPODEALER = 2;
    offer.unit.MDPDEALER = 20;
    offer.GetPrice();
    EXPECT_EQ(Run().sectionsTotal, Euros(60));
    EXPECT_NEAR(offer.totals.m_priceNet.ToDouble(), (181.104 + 60) * 1.03 + 21 + 2.35 * 20, 0.01);
}

// Three sections of 40, 25.50 and 120 (3 x 40): the unit's materials are their sum with the casing's.
TEST_F(SmallUnit, TheSectionsOfAUnitAllCountInItsPrice)
{
    auto& first = dynamic_cast<StandInSection&>(*offer.Sections().front());
    first.ownLines = {priceInfo(Euros(40))};
    auto& second = dynamic_cast<StandInSection&>(unit.Add(SectionType::CellFilter));
    second.ownLines = {priceInfo(Euros(25.5))};
    auto& third = dynamic_cast<StandInSection&>(unit.Add(SectionType::CellFilter));
    third.ownLines = {priceInfo(Euros(40))};
    third.ownLines[0].quantity = 3;
    offer.modes.m_keepCasing = true;

    offer.GetPrice();
    EXPECT_EQ(Run().sectionsTotal, Euros(185.5));
    // (185.50 + 181.104) x 1.03 + 21 + 84.60, times 1.40 x 1.02 x 1.30
    EXPECT_NEAR(offer.totals.m_priceNet.ToDouble(), ((185.5 + 181.104) * 1.03 + 21 + 84.60) * 1.40 * 1.02 * 1.30, 0.01);
}

TEST_F(SmallUnit, AKeptCasingDoesNotGrowWithEachPricing)
{
    offer.unit.Basamento = 3; // rolled profile: 13.4 kg/m at 1.90
    infoPannelliSezione& module = offer.Casing().m_moduli[0];
    module.basamento.assign(2, {});
    module.basamento[0].btelaio = module.basamento[1].btelaio = 1000;
    module.basamento[0].ntelaio = module.basamento[1].ntelaio = 1;
    module.basamento[1].brinforzo = true;

    const Money price = offer.GetPrice();
    EXPECT_EQ(Run().Amount(CostKind::BaseFrame), Euros(26.8 * 1.9 + 4 * 5.5 + 2 * 1.4));
    const PhaseTimes times = module.valori2;
    EXPECT_EQ(offer.GetPrice(), price);
    EXPECT_NEAR(module.peso, 26.8 + 4 * 1.1 + 2 * 0.3, 1e-9);
    EXPECT_NEAR(module.pesoBasamento, module.peso, 1e-9);
    EXPECT_EQ(module.valori2, times);
}

// Priced by the piece, a base frame asks its sheet only whether the dealer supplies it: without the sheet's entry the
// price of its pieces holds, and the missing entry is told.
TEST_F(SmallUnit, ABaseFrameByThePieceWithoutItsSheetIsStillPriced)
{
    Edit(CDBMacchine(), "UPDATE BASAMENTO SET UM = 2, PREZZO = 12, SPESSORE = 9 WHERE IDBASAMENTO = 1");
    offer.unit.Basamento = 1;
    infoPannelliSezione& module = offer.Casing().m_moduli[0];
    module.basamento.assign(2, {});
    module.basamento[0].area = 2;
    module.basamento[1].area = 3;
    module.basamento[0].btelaio = module.basamento[1].btelaio = 1000;
    module.basamento[0].ntelaio = module.basamento[1].ntelaio = 1;
    module.basamento[1].brinforzo = true;
    messages.Expect("Il catalogo non ha la lamiera di materiale");
    EXPECT_GT(offer.GetPrice(), Money());
    EXPECT_EQ(Run().Amount(CostKind::BaseFrame), Euros(5 * 12 + 4 * 5.5 + 2 * 1.4)); // pieces, corners, brackets
}

// A unit saved before the catalogue dropped its skin's sheet: each pricing finds it missing, the user is told once.
TEST_F(SmallUnit, ASheetThatTheCatalogueLacksIsToldOnceAndLeavesTheUnitUnpriced)
{
    ASSERT_GT(offer.GetPrice(), Money());
    offer.unit.MatEsterno = 77;
    messages.Expect("Il catalogo non ha la lamiera di materiale 77");
    for (int run = 0; run < 3; ++run) {
        offer.GetPrice();
        EXPECT_FALSE(offer.HasPrice()) << run;
    }
}

using InnerParts = SampleTest;

// The sections of a unit whose inner parts are of a material that the catalogue lacks: every pricing fails, and the
// user is told once of each sheet missing, in the window's language, and of nothing else.
TEST_F(InnerParts, OfASheetThatTheCatalogueLacksAreToldOnceAndLeaveTheUnitUnpriced)
{
    for (const char* language : {kItalian, kEnglish}) {
        SCOPED_TRACE(language);
        InterfaceLanguage().SetLanguage(language);
        ReferenceUnit unit;
        unit.editor.RecalcUnit();
        ASSERT_GT(unit.offer.GetPrice(), Money());
        unit.offer.unit.Viteria = 77;
        const QString missing = language == kItalian ? "Il catalogo non ha la lamiera di materiale 77"
                                                     : "The catalogue has no sheet of material 77";
        for (int run = 0; run < 3; ++run) {
            unit.offer.GetPrice();
            EXPECT_FALSE(unit.offer.HasPrice()) << run;
            const QStringList told = messages.Take();
            if (run > 0) {
                EXPECT_TRUE(told.isEmpty()) << run << told.join('\n').toStdString();
                continue;
            }
            ASSERT_FALSE(told.isEmpty());
            EXPECT_EQ(QSet<QString>(told.begin(), told.end()).size(), told.size());
            for (const QString& text : told)
                EXPECT_TRUE(text.startsWith(missing)) << text.toStdString();
        }
    }
}

TEST_F(SmallUnit, ARoofInOneSheetOrOnlyFitted)
{
    SetConfigValue("COPERTURACONLAMIERA", 0);
    offer.unit.Costruzione = 1;
    offer.GetPrice();
    const double area = (offer.layout.length + 140) * (offer.unit.Base + 100 + 140) / 1e6;
    EXPECT_NEAR(Run().Amount(CostKind::Roof).ToDouble(), area * 6.28 * 1.1 * 1.35, 0.001);

    offer.unit.Costruzione = 20;
    offer.GetPrice();
    EXPECT_EQ(Run().Amount(CostKind::Roof), Money());
    EXPECT_NEAR(Run().roofMinutes, 5 * area, 1e-9);
}

TEST_F(SmallUnit, ABoughtRoofIsItsPartsWhoseConditionHolds)
{
    SetConfigValue("CALCOLO_COSTO_COPERTURA", 1);
    offer.unit.Costruzione = 1;
    Edit(CDBMacchine(), "INSERT INTO LAMIERATI (IDSEZIONE, TIPO, CODICE, [ORDER], Q15, MATERIALE, SPESSORE, COND) "
                        "VALUES (20000, 1, 'CERNIERA', 1, 1, -1, -1, '@BASEINT@>0'), "
                        "(20000, 1, 'MAN50', 2, 1, -1, -1, '@BASEINT@>0'), (20000, 1, 'MAN50', 3, 1, -1, -1, '0')");
    offer.GetPrice();
    EXPECT_EQ(Run().Amount(CostKind::Roof), Euros(3.4 + 7));
}

TEST_F(SmallUnit, BoughtPartsOfTheModulesAndTheUnit)
{
    // The brackets name a labour row that does not exist; the second unit part is listed but not charged.
    Edit(CDBMacchine(),
         "INSERT INTO LAMIERATI (IDSEZIONE, TIPO, CODICE, [ORDER], Q15, MATERIALE, SPESSORE, TESTO11, "
         "VARIANTE) VALUES (13000, 1, 'KITGIUNZIONE', 1, 8, -1, -1, '40', NULL), "
         "(11000, 1, 'TARGHE', 1, 1, -1, -1, NULL, NULL), (11000, 1, 'TARGHE', 2, 3, -1, -1, NULL, '-1')");
    Edit(CDBMacchine(), "INSERT INTO [TEMPI COMPONENTI] VALUES ('KITGIUNZIONE', 6, 0, 2, 1, 2, 2, 2, NULL, NULL)");
    offer.GetPrice();
    EXPECT_EQ(Run().modulePartsTotal, Euros(8 * 1.6));
    EXPECT_EQ(Run().m_unitPartsPrice, Euros(14));
    EXPECT_EQ(Run().m_bomLines.size(), 3u);
    EXPECT_NEAR(offer.totals.m_peso, 63.02 + 8 * 0.15 + 4 * 0.2, 0.01);
    EXPECT_NEAR(Run().productionMinutes, 140.93 - 15 + 16, 0.01);
    EXPECT_EQ(Run().moduleTimes[0][5], 16);
}

// A module is packed by its volume over the frame, 50 mm of profile on each side of its width and length, at the
// price of the smallest volume of the table that holds it: 1 m³ 21, 2 m³ 27.
TEST_F(SmallUnit, EachModuleIsPackedByTheSmallestVolumeThatHoldsIt)
{
    const struct {
        int width, length, height;
        double price;
    } cases[] = {
        {900, 900, 1000, 21}, // 1.000 x 1.000 x 1.000 = 1 m³, the bracket itself
        {900, 1000, 950, 27}, // 1.000 x 1.100 x 0.950 = 1.045 m³; inside the frame it would be 0.9 m³
    };
    for (const auto& [width, length, height, price] : cases) {
        infoPannelliSezione& module = offer.Casing().m_moduli[0];
        module.larghezza = width;
        module.lunghezza = length;
        module.altezza = height;
        offer.GetPrice();
        EXPECT_EQ(Run().Amount(CostKind::Packing), Euros(price)) << width << " x " << length << " x " << height;
    }
}

TEST_F(SmallUnit, ABoughtPartWithoutAPriceLeavesNoPrice)
{
    SetConfigValue("CALCOLO_COSTO_COPERTURA", 1);
    offer.unit.Costruzione = 1;
    Edit(CDBMacchine(), "INSERT INTO LAMIERATI (IDSEZIONE, TIPO, CODICE, [ORDER], Q15, MATERIALE, SPESSORE) "
                        "VALUES (0, 1, 'UNLISTED', 1, 1, -1, -1)");
    // Told once while the unit is open, however many parts and pricings need the code.
    messages.Expect("Il listino non ha il codice di prezzo UNLISTED");
    for (const int family : {11000, 13000, 20000}) {
        Edit(CDBMacchine(), QString("UPDATE LAMIERATI SET IDSEZIONE = %1").arg(family));
        EXPECT_EQ(offer.GetPrice(), Euros(-1)) << family;
    }
    TakeDataFaults();
}

struct Gap {
    const char* name;
    CDBCmdBase& (*database)();
    const char* sql;
    const char* message;
    double result;
};

class MissingData : public SmallUnit, public testing::WithParamInterface<Gap> {};

TEST_P(MissingData, GivesItsMessageAndNoPrice)
{
    // A second make-up of panel, which only the panel step comes across.
    PannelliDim other = offer.Casing().m_pannelli[0];
    other.matInterno = 3;
    other.Isolamento = 2;
    offer.Casing().m_pannelli.push_back(other);
    ASSERT_GT(offer.GetPrice(), Money());
    const UnitRow before = offer.unit;

    Edit(GetParam().database(), GetParam().sql);
    messages.Expect(GetParam().message);
    EXPECT_EQ(offer.GetPrice(), Euros(GetParam().result));
    EXPECT_EQ(offer.totals.m_price, Euros(GetParam().result));
    EXPECT_TRUE(offer.unit == before);
    EXPECT_EQ(offer.build.insulationKind, 1);
    messages.Take();
    TakeDataFaults();
}

INSTANTIATE_TEST_SUITE_P(
    Price, MissingData,
    testing::Values(
        Gap{"Labour", CDBPrezzi, "DELETE FROM PREZZI WHERE CODINTERNO = 'MDP'", "Price info not found: MDP", -1},
        Gap{"Profile", CDBPrezzi, "DELETE FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 1", "NO Profile price", -1.0001},
        Gap{"Omega", CDBPrezzi, "DELETE FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 2", "NO Omega price", -1.0001},
        Gap{"Corner", CDBPrezzi, "DELETE FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 3", "ANG50", -1.0001},
        Gap{"Components", CDBPrezzi, "DROP TABLE [COMPONENTI STRUTTURA]", "struttura non caricati", -1.0001},
        Gap{"Insulation", CDBPrezzi, "DELETE FROM PREZZI WHERE CODINTERNO = 'LANA50'", ": LANA50", -1},
        Gap{"Sheet", CDBMacchine, "DELETE FROM [INFO LAMIERE] WHERE IDMAT = 3", "di materiale 3 e spessore 0.60 mm",
            -1},
        Gap{"Packing", CDBPrezzi, "DELETE FROM [PREZZI IMBALLO] WHERE VAL > 0.5", "0.88 m³", -1},
        Gap{"Multipliers", CDBPrezzi, "DROP TABLE MOLTIPLICATORI", "MOLTIPLICATORI", -1},
        Gap{"MultiplierRow", CDBPrezzi, "DELETE FROM MOLTIPLICATORI", "oltiplicatore", -1}),
    [](const auto& gap) { return gap.param.name; });

TEST_F(SmallUnit, ANegativeWeightAreaOrCompartmentLeavesNoPrice)
{
    auto& section = unit.Find<StandInSection>();
    section.weight = -1;
    EXPECT_EQ(offer.GetPrice(), Euros(-1));
    section.weight = 10;

    offer.unit.VanoTecnico = 1;
    offer.UnitState<pricing::StructurePrices>().compartmentPrice = Euros(-1);
    EXPECT_EQ(offer.GetPrice(), Euros(-1));
    EXPECT_FALSE(offer.HasPrice());
    offer.unit.VanoTecnico = 0;
    ASSERT_GT(offer.GetPrice(), Money());

    struct BadCarpentry : StandInSection {
        using StandInSection::StandInSection;
        double GetPanelArea() override { return -100; }
    };
    offer.InsertSection(std::make_unique<BadCarpentry>(offer, SectionType::BagFilter))
        .InitMachine(offer.unit.IDMacchina);
    EXPECT_EQ(offer.GetPrice(), Euros(-1));
}

class CatalogueUnit : public SampleTest {
protected:
    StandInSections standIns;
};

TEST_F(CatalogueUnit, EverySizeHasAPriceThatGrowsWithItAndRepeats)
{
    Money smaller;
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size, 0, {SectionType::CellFilter, SectionType::Plenum, SectionType::Silencer});
        COffer& offer = unit.offer;
        unit.Find<StandInSection>(1).length = 1800;
        offer.unit.Basamento = -1;
        const Money bare = offer.GetPrice();
        const double bareWeight = offer.totals.m_peso;
        EXPECT_GT(bare, smaller) << size;
        smaller = bare;

        offer.unit.Costruzione = 5;
        offer.unit.Basamento = 1 + size % 3;
        offer.unit.IMBALLAGGIO = true;
        const Money complete = offer.GetPrice();
        const double weight = offer.totals.m_peso;
        const PriceRun first = offer.UnitState<PriceRun>();
        EXPECT_GT(first.Amount(CostKind::Roof), Money()) << size;
        EXPECT_GT(first.Amount(CostKind::BaseFrame), Money()) << size;
        EXPECT_GT(complete, bare) << size;
        EXPECT_GT(weight, bareWeight) << size;

        EXPECT_EQ(offer.GetPrice(), complete) << size;
        EXPECT_DOUBLE_EQ(offer.totals.m_peso, weight) << size;
        EXPECT_TRUE(std::ranges::equal(offer.UnitState<PriceRun>().m_bomLines, first.m_bomLines, {},
                                       &elemdistbase::quantity, &elemdistbase::quantity));
    }
}

TEST_F(CatalogueUnit, ARoofIsCutIntoSheetsUnlessThePanelsCoverTheFrame)
{
    ASSERT_EQ(GetConfigValue("COPERTURACONLAMIERA"), 1);
    // Sheets of galvanised 0.8 mm (6.28 kg/m², 1.35 EUR/kg, 10 % scrap), aluminium 1 mm (2.7, 4.60, 10 %) and
    // stainless 0.8 mm (6.32, 4.20, 8 %). The unit is 1680 mm long over its frame, in one module of 1580 mm, and
    // 1270 mm wide inside; walls and profiles are 50 mm.
    const struct {
        int profileKind;
        int roof;
        double area; ///< m²
        double price;
        double weight; ///< kg
    } cases[] = {
        // One cut sheet, 1270 + 2 x 50 + 60 mm and two folds of 20 mm less 1.4 mm each, by 1580 mm and the same.
        {0, 1, 1.4672 * 1.7772, 1.4672 * 1.7772 * 6.28 * 1.35, 1.4672 * 1.7772 * 6.28},
        // Panels over the frame leave no room for cut sheets: one sheet over the unit and its walls, 70 mm beyond them
        // all round, bought with its scrap.
        {1, 1, 1.820 * 1.510, 1.820 * 1.510 * 1.10 * 6.28 * 1.35, 1.820 * 1.510 * 6.28},
        {1, 2, 1.820 * 1.510, 1.820 * 1.510 * 1.10 * 2.70 * 4.60, 1.820 * 1.510 * 2.70},
        {1, 3, 1.820 * 1.510, 1.820 * 1.510 * 1.08 * 6.32 * 4.20, 1.820 * 1.510 * 6.32},
    };
    for (const auto& [profileKind, roof, area, price, weight] : cases) {
        SCOPED_TRACE(testing::Message() << "profile kind " << profileKind << ", roof " << roof);
        Edit(CDBMacchine(), Format("UPDATE PROFILI SET TIPOSERIE = %d", profileKind));
        TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Silencer});
        COffer& offer = unit.offer;
        unit.Find<StandInSection>(1).length = 1080;
        ASSERT_EQ(offer.build.TIPOST, profileKind);
        const Money bare = offer.GetPrice();
        const double bareWeight = offer.totals.m_peso;

        offer.unit.Costruzione = roof;
        const Money roofed = offer.GetPrice();
        const PriceRun& run = offer.UnitState<PriceRun>();
        ASSERT_EQ(offer.layout.length, 1680);
        EXPECT_NEAR(run.roofArea, area, 1e-6);
        EXPECT_NEAR(run.Amount(CostKind::Roof).ToDouble(), price, 0.005);
        EXPECT_GT(roofed, bare);
        EXPECT_NEAR(offer.totals.m_peso - bareWeight, weight, 0.01);
    }
}

} // namespace
