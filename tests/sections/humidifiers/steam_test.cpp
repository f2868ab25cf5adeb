/*
 * Checks the steam humidifier in its four kinds, from the inlet air through the selection to the
 * price, the bill of materials, the drawing and the printed pages. The fixture holds one unit with
 * a calculated coil in front of the humidifier, and its helpers look the section up anew on each
 * call, so they keep working after the unit is rebuilt or reopened. Tests set fields directly and
 * then call the handler that the form would call, since a field alone changes no result.
 * Quantities and offer lines are read after GetPrice().
 */
#include "core/config.h"
#include "core/format.h"
#include "core/prices.h"
#include "formats/pages/grid_document.h"
#include "model/casing/module.h"
#include "model/offer/document.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/tray_and_separator.h"
#include "output/printing/offer_printer.h"
#include "physics/gas.h"
#include "sections/coils/coil_options.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/water_coil_selection.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

// Grams of water per kg of dry air at 1.013 bar, from °C and per cent of relative humidity.
double Moisture(double temperature, double humidity)
{
    return CGas::GetHumidityRatio(temperature, humidity, 1.013);
}

/// A heating coil and a steam humidifier, in a unit for 30,000 m³/h unless a test says otherwise.
class SteamHumidifierTest : public SampleTest {
protected:
    SteamHumidifierTest() { Build(12, 30000); }

    // Replaces the whole unit, so references to its sections taken earlier are no longer valid.
    // The coil is calculated here, the humidifier is not.
    void Build(int size, int flow)
    {
        unit = std::make_unique<TestUnit>(size, flow, std::initializer_list{HotWaterCoil, SteamHumidifier});
        EXPECT_TRUE(unit->Find<CBatteriaSect>().Selection().OnCalcola());
    }
    CUmidifVapore& Steam() const { return unit->Find<CUmidifVapore>(); }
    SteamSelection& Selection() const { return static_cast<SteamSelection&>(Steam().Selection()); }
    // Goes through the selection, as a choice in the form does, so the section is also calculated
    // for the new kind.
    void Choose(SteamKind kind) const { Selection().ChooseAccessory(acc::SteamKind, static_cast<int>(kind)); }
    // Takes the steam flow in kg/h and returns false where the selection refuses it; the reason is
    // then in GetMessageId().
    bool Calculate(double flow) const
    {
        Steam().portataVapore = flow;
        return Selection().OnCalcola();
    }
    // Adds up all rows with the code, since an article may be listed more than once, and gives 0
    // if there is none. Call GetPrice() first, so that the list belongs to the current selection.
    double Quantity(const QString& code) const
    {
        double quantity = 0;
        for (const elemdistbase& item : Steam().Prices().bom)
            quantity += item.code == code ? item.quantity : 0;
        return quantity;
    }
    // Gives an empty text if the unit cannot be printed.
    QString Pages() const
    {
        const auto pages = OfferPrinter(unit->document).PrintUnit();
        return pages ? pages->grid.ToPlainText() : QString();
    }
    QString Detail() const
    {
        GridDocument grid;
        OfferLines lines(grid, "€");
        // The prices are worked out first, as the lines written next show them.
        Steam().GetPrice();
        Steam().WriteOfferLines(lines);
        return grid.ToPlainText();
    }

    std::unique_ptr<TestUnit> unit;
};

TEST_F(SteamHumidifierTest, EveryKindGivesAResultAndAPriceAtEverySize)
{
    for (int size = 1; size <= 16; ++size) {
        Build(size, 0);
        ASSERT_TRUE(Selection().OnCalcola()) << size;
        EXPECT_NEAR(Steam().DeltaX, 5, 0.35);
        // Warm, dry air can take up the water of every kind, including the fog, which cools the
        // air as it evaporates.
        Steam().TempIn = 32;
        Steam().UmRel = 8;
        Selection().OnInletTyped();
        for (const SteamKind kind : {SteamKind::Network, SteamKind::Fog, SteamKind::Prepared, SteamKind::Producers}) {
            Choose(kind);
            EXPECT_GT(Steam().GetPrice(), Money()) << size << " " << static_cast<int>(kind);
            // A distributor lies across the duct and cannot be longer than the unit is wide.
            EXPECT_LE(Steam().circuits[0].length, unit->offer.GetBase(kWholeUnit));
        }
    }
}

TEST_F(SteamHumidifierTest, SteamKeepsTheTemperatureOfTheCoilAndBalancesTheWater)
{
    auto& coil = unit->Find<CBatteriaSect>();
    ASSERT_TRUE(Calculate(144));
    const double firstInlet = Steam().TempIn;
    EXPECT_NEAR(firstInlet, coil.Tgout, 0.01);
    // Steam brings its own heat of evaporation, so the section counts it as adding moisture
    // without changing the temperature.
    EXPECT_EQ(Steam().TempOut, Steam().TempIn);
    const double added = Moisture(Steam().TempOut, Steam().UmOut) - Moisture(Steam().TempIn, Steam().UmRel);
    // At 1.2 kg/m³ the unit moves 36,000 kg/h of air, so 144 kg/h of steam adds 4 g to each kg.
    EXPECT_NEAR(added * 30000 * 1.2 / 1000, 144, 0.5);

    coil.target = 35;
    ASSERT_TRUE(coil.Selection().OnCalcola());
    // Showing the section takes over the coil's new outlet.
    Selection().OnShown();
    EXPECT_GT(Steam().TempIn, firstInlet + 5);

    Steam().TempIn = 18;
    // Marks the inlet as typed and drops the result. From then on a calculation keeps the 18 °C,
    // until OnInletAir() goes back to the air from the coil.
    Selection().OnInletTyped();
    EXPECT_FALSE(Steam().IsInitialized());
    ASSERT_TRUE(Selection().OnCalcola());
    EXPECT_EQ(Steam().TempIn, 18) << "a typed inlet stays";
    Selection().OnInletAir();
    EXPECT_NEAR(Steam().TempIn, coil.Tgout, 0.01);
}

TEST_F(SteamHumidifierTest, ACoilThatChangesItsAirHasTheFansChooseOnceForBoth)
{
    /// How often the fans were told that the air of a line changed.
    struct AirChanges : DocumentView {
        // The view is registered for exactly its own lifetime, so the document never holds one
        // that is gone. It must be destroyed before the document.
        explicit AirChanges(CZELDoc& document) : document(document) { document.AddView(*this); }
        ~AirChanges() { document.RemoveView(*this); }
        void OnUpdate(const HintMessage& message) override { told += message.hint == Hint::AirDataChanged; }
        CZELDoc& document;
        int told = 0;
    };
    // With this set, the humidifier takes the new air during the coil's own calculation, without
    // being shown or calculated itself.
    unit->offer.unit.CALCOLATRATTAMENTI = true;
    ASSERT_TRUE(Calculate(144));
    auto& coil = unit->Find<CBatteriaSect>();
    const double firstInlet = Steam().TempIn;
    coil.target = 35;
    // Attached only now, so the calculations that prepare the test are not counted.
    const AirChanges changes(unit->document);
    ASSERT_TRUE(coil.Selection().OnCalcola());
    EXPECT_GT(Steam().TempIn, firstInlet + 5) << "the humidifier follows the coil";
    // Coil and humidifier both change their air, yet the fans are told once and not once for each
    // section.
    EXPECT_EQ(changes.told, 1);
}

TEST_F(SteamHumidifierTest, TheInletAirComesFromItsOwnLine)
{
    TestUnit lines(6, 8000, {HotWaterCoil, PlateExchanger, SteamHumidifier});
    auto& steam = lines.Find<CUmidifVapore>();
    ASSERT_TRUE(lines.Find<CBatteriaSect>().Selection().OnCalcola());
    // The plate exchanger stands between the coil and this humidifier, which therefore starts from
    // the unit's winter inlet and not from the heated air.
    steam.FindInletAir();
    EXPECT_EQ(steam.TempIn, lines.offer.air.winterInlet.temperature) << "the coil is in the return air";

    // The second argument puts the section on the return line, where the inlet is the unit's
    // return temperature.
    auto& above = dynamic_cast<CUmidifVapore&>(lines.Add(SteamHumidifier, true));
    ASSERT_TRUE(above.m_returnLine);
    above.FindInletAir();
    EXPECT_EQ(above.TempIn, lines.offer.unit.TEMPESTRICIR);
}

TEST_F(SteamHumidifierTest, RefusesWhatCannotBeDoneAndSaysWhy)
{
    // Every refusal leaves the same state: no result, a price below zero that cannot be taken for
    // a real one, and still a length, so that the section keeps its place in the unit.
    const auto refusal = [&](double flow) {
        EXPECT_FALSE(Calculate(flow));
        EXPECT_FALSE(Steam().IsInitialized());
        EXPECT_LT(Steam().GetPrice(), Money());
        EXPECT_GT(Steam().GetLength(), 0);
        return static_cast<int>(Steam().GetMessageId());
    };
    Steam().TempIn = 12;
    Steam().UmRel = 30;
    Selection().OnInletTyped();
    // In 36,000 kg/h of air, 400 kg/h of steam is 11 g/kg, while air of 12 °C holds less than 9
    // g/kg.
    EXPECT_EQ(refusal(400), 400008);
    EXPECT_EQ(Steam().UmOut, 0);
    EXPECT_EQ(refusal(0), 923002);
    messages.Expect("CAREL");
    // This flow is also more than the air can hold, but the answer differs from the one for 400
    // kg/h: the limit of the producers is reported first.
    EXPECT_EQ(refusal(481), 103360);

    Steam().TipoProduttore = CUmidifVapore::SinglePhase;
    // The limit of a single-phase producer lies between 5 and 6 kg/h, so both sides of it are
    // tried.
    EXPECT_EQ(refusal(6), 30176);
    EXPECT_TRUE(Calculate(5));
    EXPECT_GT(Steam().GetPrice(), Money());
    Steam().costruttore = CUmidifVapore::Elsteam;
    EXPECT_EQ(refusal(4), 30177);
    // Without any producers in the table even a small flow finds none. This stays last, as no
    // later selection in the test could succeed.
    Edit(CDBMacchine(), "DELETE FROM PRODUTTORI");
    EXPECT_EQ(refusal(3), 30175);
}

TEST_F(SteamHumidifierTest, ThePagesAndTheWeightFollowTheSplitIntoProducers)
{
    // Read before any producer is selected, so that later differences are the weight of the
    // producers alone.
    const double bare = Steam().GetWeight();
    // A flow too large for one producer of the range is split: 300 kg/h becomes 240 and 60. At 170
    // kg/h a single larger model is enough, though 125 kg/h takes two. A blank stands for no
    // second producer.
    const std::tuple<double, QString, QString> cases[] = {
        {50, "VE065", " "}, {125, "VE120", "VE005"}, {170, "VE180", " "}, {300, "VE240", "VE065"}};
    for (const auto& [flow, first, second] : cases) {
        ASSERT_TRUE(Calculate(flow));
        EXPECT_EQ(Steam().GetReportField(41), first);
        EXPECT_EQ(Steam().GetReportField(51), second);
        // These fields belong to the second producer and must be blank exactly when there is none.
        for (const int field : {7, 9, 71, 91, 9003})
            EXPECT_EQ(Steam().GetReportField(field) == " ", second == " ") << flow << " " << field;
        unit->offer.GetPrice();
        EXPECT_EQ(Pages().count("×"), second == " " ? 1 : 2);
        // With a single producer the second name is a blank that matches no model, so the sum
        // holds the first one only.
        const Row weight =
            CDBMacchine().QueryRow("SELECT SUM(PESO) AS KG FROM PRODUTTORI WHERE MODELLO IN (?, ?)", {first, second});
        EXPECT_NEAR(Steam().GetWeight() - bare, weight.Double("KG"), 0.01);
    }

    // Six distributors for 240 kg/h and two for 60, each with two metres of either hose.
    Steam().GetPrice();
    EXPECT_EQ(Quantity("DISTRIBUTOREVAPORE-1250-40"), 8);
    EXPECT_EQ(Quantity("TUBOVAPORE-40-0"), 16);
    EXPECT_EQ(Quantity("TUBOCONDENSA-7-0"), 16);
    EXPECT_EQ(Quantity("PRODUTTORE-VE240-T"), 1);
    EXPECT_TRUE(Detail().contains("VE065"));

    // The flow is still the 300 kg/h of the last case; the other range must bring its own
    // articles.
    Selection().ChooseAccessory(acc::ProducerRange, val::ResistanceProducer);
    Steam().GetPrice();
    EXPECT_EQ(Quantity("PRODUTTORE-VR240"), 1);
}

TEST_F(SteamHumidifierTest, TheSecondMakerIsNamedAndCutsItsDistributorsToSize)
{
    Steam().costruttore = CUmidifVapore::Elsteam;
    ASSERT_TRUE(Calculate(150));
    EXPECT_EQ(Steam().GetReportField(9002), "ELSTEAM");
    EXPECT_EQ(Steam().GetReportField(9003), "ELSTEAM");
    const Money without = Steam().GetPrice();
    // Four distributors with two metres of steam hose each.
    EXPECT_EQ(Quantity("TUBOVAPORE-40-1"), 8);

    SetConfigValue("DISTRIBUTOREVAPOREELSTEAM", 1);
    // The setting raises the price by exactly four distributors at twice the price of this
    // article, and by nothing else.
    EXPECT_EQ(Steam().GetPrice() - without, CPrezzi::Find("DISTRIBUTOREVAPORE-2305-40")->price * 2 * 4);
    EXPECT_EQ(Quantity("DISTVAP2305D40ELST"), 4);
}

TEST_F(SteamHumidifierTest, ANetworkDistributorThatIsTooLongGivesWayToTheLongestThatFits)
{
    Choose(SteamKind::Network);
    ASSERT_TRUE(Calculate(150));
    EXPECT_EQ(Steam().circuits[0].name, "DRV1-200-1050");
    EXPECT_EQ(Steam().GetVariable("NDISTR"), 2);

    // Every distributor above 850 mm becomes too long for the duct, which leaves 850 as the
    // longest that fits.
    Edit(CDBMacchine(), "UPDATE DISTRIBUTORIRETE SET LEN = 3000 WHERE LEN > 850");
    ASSERT_TRUE(Calculate(150));
    EXPECT_EQ(Steam().circuits[0].length, 850);
    // The shorter distributors must still carry the whole flow together, so their number has to
    // follow from the new capacity.
    EXPECT_GT(Steam().circuits[0].distributors * Steam().circuits[0].capacity, 150);
}

TEST_F(SteamHumidifierTest, TheNetworkTakesAsManyDistributorsAsItsSteamFillsAndNoSpareOne)
{
    Choose(SteamKind::Network);
    struct Case {
        double flow;
        int distributors;
    };
    // Each distributor of the rows chosen carries 125 kg/h: 250 kg/h fill two to the full, and 251 need a third.
    for (const Case& each : {Case{100, 1}, Case{250, 2}, Case{251, 3}}) {
        ASSERT_TRUE(Calculate(each.flow));
        // The expected numbers hold for this capacity only, so a change in the table stops the
        // test here and not at a confusing count.
        ASSERT_EQ(Steam().circuits[0].capacity, 125) << each.flow;
        EXPECT_EQ(Steam().circuits[0].distributors, each.distributors) << each.flow << " kg/h";
    }
}

TEST_F(SteamHumidifierTest, TheBrandsFixedDistributorLengthIsTheFormulasAsWellAsTheDrawings)
{
    Choose(SteamKind::Network);
    ASSERT_TRUE(Calculate(150));
    EXPECT_EQ(Steam().GetVariable("LENDISTR"), Steam().circuits[0].length);
    // A fixed length in the settings goes before the selected one, and takes effect without a new
    // calculation.
    SetConfigValue("LENDISTR", 1500);
    EXPECT_EQ(Steam().GetVariable("LENDISTR"), 1500);
}

TEST_F(SteamHumidifierTest, TheNetworkDistributorsAreDrawnEvenlyUpTheDuct)
{
    Choose(SteamKind::Network);
    for (const double flow : {150.0, 250.0, 400.0}) {
        ASSERT_TRUE(Calculate(flow));
        const int count = Steam().circuits[0].distributors;
        SCOPED_TRACE(Format("%g kg/h, %d distributors", flow, count).toStdString());
        // A fresh module for each flow, so that it holds only the objects of this drawing.
        infoPannelliSezione module;
        Steam().DrawProduction(module);
        std::vector<double> heights;
        // In the view of the far side each distributor appears as one circle, and y1 is its
        // height.
        for (const infoOggettiCad& object : module.oggettiCad)
            if (object.tipo == cad_kind::Circle && object.vista == cad_view::FarSide)
                heights.push_back(object.y1);
        ASSERT_EQ(std::ssize(heights), std::max(count, 1));
        // Each one a share of the height between the profiles above the last.
        const double P = unit->offer.GetDimProfilo(), H = unit->offer.GetAltOmega(Steam().GetPosition());
        // Two distributors in a height of 900 mm lie 300 and 600 mm above the profile. The
        // rounding to whole millimetres may add up from one to the next, so the tolerance grows
        // with their number.
        for (int i = 0; i < std::ssize(heights); ++i)
            EXPECT_NEAR(heights[i], P + (i + 1) * H / (heights.size() + 1), heights.size()) << i; // whole mm
    }
}

TEST_F(SteamHumidifierTest, PressurisedWaterKeepsTheEnthalpyAndDoublesInAWideUnit)
{
    Build(15, 50000);
    Steam().TempIn = 32;
    Steam().UmRel = 8;
    Selection().OnInletTyped();
    Choose(SteamKind::Fog);
    ASSERT_TRUE(Steam().IsInitialized());
    EXPECT_NEAR(CGas::GetEnthalpyFromRH(Steam().TempOut, Steam().UmOut, 1.013), CGas::GetEnthalpyFromRH(32, 8, 1.013),
                100);
    EXPECT_NEAR(Moisture(Steam().TempOut, Steam().UmOut) - Moisture(32, 8), 5, 0.02);
    const fog::Result result = Steam().fogResult;
    // At 60,000 kg/h of air, 5 g/kg is 300 kg/h of absorbed water. The result describes one of two
    // equal systems, and only the absorbed share of what it sprays counts.
    EXPECT_NEAR(2 * result.sprayedWater * result.absorption, 300, 0.1);
    EXPECT_EQ(result.pumpModel, "HFP200B");
    // Each nozzle is good for 4 kg/h, so there must be enough of them for the sprayed water and
    // not just for the absorbed part.
    EXPECT_GE(result.nozzles * 4, result.sprayedWater);

    const Money included = Steam().GetPrice();
    EXPECT_EQ(Quantity("HFP200B"), 2);
    EXPECT_EQ(Quantity("ASDH100000"), 4);
    // Included in the price, the system's articles are not listed again as additional prices.
    for (const char* row : {"Prezzi aggiuntivi", "Prezzo telaio", "Prezzo pompa", "Codice telaio"})
        EXPECT_FALSE(Detail().contains(row)) << row;
    // Moves the system's articles out of the section's price into rows of their own, so the price
    // falls by at least most of the two pumps.
    Steam().fogOptions.pricesAsAdditional = true;
    EXPECT_GT(included - Steam().GetPrice(), CPrezzi::Find("HFP200B")->price * 2 * 0.9);
    for (const char* row : {"Prezzi aggiuntivi", "Prezzo telaio", "Prezzo pompa HFP200B", "Codice telaio"})
        EXPECT_TRUE(Detail().contains(row)) << row;

    // The choice alone calculates again, and the refusal of this length shows without a call of
    // OnCalcola().
    Selection().ChooseAccessory(acc::SteamLength, 9230);
    EXPECT_EQ(Steam().GetMessageId(), TextId{507383});
    EXPECT_FALSE(Steam().IsInitialized());
}

TEST_F(SteamHumidifierTest, ASeparatorAddsLengthPressureDropWeightPriceAndATray)
{
    ASSERT_TRUE(Calculate(100));
    const int length = Steam().GetLength();
    const double drop = Steam().GetPressureDrop();
    const double weight = Steam().GetWeight();
    const Money price = Steam().GetPrice();
    EXPECT_EQ(Steam().GetDrainTraySection(), nullptr);

    Selection().ChooseAccessory(acc::SteamSeparator, 216);
    // The separator lengthens the section by 180 mm in all.
    EXPECT_EQ(Steam().GetLength(), length + 50 + 130);
    EXPECT_NEAR(Steam().GetPressureDrop(), drop + Steam().GetTablePressureDrop(97), 0.01);
    EXPECT_GT(Steam().GetWeight(), weight + 10);
    EXPECT_GT(Steam().GetPrice(), price);
    // The separator drains into a tray, and the section names itself as its owner; without a
    // separator there was none.
    EXPECT_EQ(Steam().GetDrainTraySection(), &Steam());
    // Two modules across, at 60 each.
    EXPECT_EQ(Steam().GetVariable("INFOSEPGOCCE"), 120);
    EXPECT_GT(Steam().GetVariable("ALETTESEPROSSO"), 0);

    // Two modules of 1,600 mm reach only 3,200 mm, so a third is needed.
    EXPECT_EQ(ModuleRow::Filling(3300, 1600).count, 3);
    EXPECT_EQ(ModuleRow::Filling(2950, 1600).size, 1400);
    EXPECT_EQ(ModuleRow::Filling(1550, 1600).size, 1550);
}

TEST_F(SteamHumidifierTest, ANewAirFlowKeepsTheMoistureAndSelectsAgain)
{
    ASSERT_TRUE(Calculate(144));
    unit->SetSize(8, 12000);
    // What is kept is the 4 g/kg that 144 kg/h gave to the first air flow. For 12,000 m³/h that
    // makes 57.6 kg/h, rounded to 58, which one smaller producer covers.
    EXPECT_EQ(Steam().portataVapore, 58);
    EXPECT_EQ(Steam().circuits[0].name, "VE065");
    EXPECT_FALSE(Steam().HasTwoProducers());
    EXPECT_EQ(Steam().GetMessageId(), TextId{10520});
}

TEST_F(SteamHumidifierTest, ATemplateUnitOffersItsStandardProducers)
{
    unit->offer.modes.m_isTemplateUnit = true;
    // In a template unit the steam flow follows from the chosen entry of the standard producers,
    // not from a typed value.
    Steam().posComboProduttori = 7;
    ASSERT_TRUE(Selection().OnCalcola());
    EXPECT_EQ(Steam().portataVapore, 120);
    Selection().standardProducers.SelectIndex(1);
    // Selecting the entry only moves the list; this handler applies it to the section.
    Selection().OnSelchangeProducer();
    EXPECT_EQ(Steam().circuits[0].name, "VE180");
}

TEST_F(SteamHumidifierTest, ReopenedItPricesAndPrintsTheSame)
{
    Selection().ChooseAccessory(acc::SteamSeparator, 713);
    // Set once before the loop, so these options also have to survive the reopening at the end of
    // each pass.
    Steam().fogOptions = {.ncircuiti = 2, .portataind = 0, .matpompa = 1, .tipoSonda = 1, .sovrCurve = 20};
    for (const SteamKind kind : {SteamKind::Producers, SteamKind::Network, SteamKind::Fog, SteamKind::Prepared}) {
        Choose(kind);
        Steam().DeltaX = 3.5;
        ASSERT_TRUE(Calculate(125));
        unit->Save();
        // The modules are composed anew before the first reading, so that the price and pages to
        // compare come from a freshly composed unit on both sides.
        unit->editor.RicomponiModuli();
        const Money price = unit->offer.GetPrice();
        const QString pages = Pages();
        ASSERT_GT(price, Money());
        unit->SaveAndReopen();
        EXPECT_EQ(unit->offer.GetPrice(), price);
        EXPECT_EQ(Pages(), pages);
    }
}

TEST_F(SteamHumidifierTest, TwoProducersAndAPackReopenTheSame)
{
    Choose(SteamKind::Producers);
    // At 125 kg/h the steam is split between two producers, which is the case wanted here together
    // with a further humidifier.
    ASSERT_TRUE(Calculate(125));
    ASSERT_TRUE(unit->Add(SectionType::PackHumidifier).IsInitialized());
    unit->Save();
    unit->editor.RicomponiModuli();
    const Money price = unit->offer.GetPrice();
    const QString pages = Pages();
    ASSERT_GT(price, Money());
    unit->SaveAndReopen();
    EXPECT_EQ(unit->offer.GetPrice(), price);
    EXPECT_EQ(Pages(), pages);
}

TEST_F(SteamHumidifierTest, AnInvalidSectionKeepsItsInputsWhenSaved)
{
    Steam().TipoProduttore = CUmidifVapore::SinglePhase;
    // Far above what a single-phase producer gives, so the section is saved without a result. The
    // flow and the reason for the refusal must both come back.
    ASSERT_FALSE(Calculate(77));
    unit->SaveAndReopen();
    EXPECT_EQ(Steam().portataVapore, 77);
    EXPECT_EQ(Steam().GetMessageId(), TextId{30176});
}

} // namespace

TEST_F(SteamHumidifierTest, ASeparatorBehindACoilWiderThanThePassageTakesModulesAcrossTheCoil)
{
    Build(6, 0);
    CBatteriaSect& coil = unit->Find<CBatteriaSect>();
    coil.COSTRUTTORE = coil_maker::Tps;
    auto& selection = dynamic_cast<WaterCoilSelection&>(coil.Selection());
    // Writing the maker into the field is not enough: this handler makes the selection take it
    // over.
    selection.OnSelchangeCostruttore();
    Selection().ChooseAccessory(acc::SteamSeparator, 216);
    // The 1,130 mm below are this width and 80 mm of frame.
    ASSERT_EQ(unit->offer.unit.Base1, 1050);
    // The passage and its frame, 1,130 mm, take one module of the separator (up to 1,400 mm); 60 mm of sheet each.
    EXPECT_EQ(Steam().GetVariable("INFOSEPGOCCE"), 60);

    // A coil of 1,400 mm of fins and its frame, 1,480 mm, take two.
    CoilAdvancedOptions options(selection);
    coil.customFinnedSize = true;
    // The form's handlers are called after each field, in the order in which a user would switch
    // on the custom size and then enter it.
    options.OnFinnedSizeToggled();
    coil.customFinnedLength = 1400;
    options.OnOptionChanged();
    ASSERT_TRUE(selection.OnCalcola());
    // Makes sure that the coil kept the typed length; otherwise the module count below would test
    // nothing.
    ASSERT_EQ(coil.BASEBATT, 1400);
    // The separator is not chosen again: its modules follow the coil in front as it is now.
    EXPECT_EQ(Steam().GetVariable("INFOSEPGOCCE"), 120);
}
