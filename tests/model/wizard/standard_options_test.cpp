#include "wizard_test.h"

#include "core/format.h"
#include "core/money.h"
#include "formats/pages/paginator.h"
#include "model/catalogue/series.h"
#include "model/offer/option_sections.h"
#include "model/offer/section_roles.h"
#include "model/pricing/price_run.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/standard_unit_options.h"
#include "model/wizard/unit_accessories.h"
#include "output/printing/offer_printer.h"
#include "output/printing/section_pages.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/electric_heater.h"
#include "sections/fans/fan_section.h"
#include "sections/humidifiers/steam/steam_humidifier.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using namespace unit_option;

struct StandardTemplate {
    int series;
    int plant;
    int flow; // m³/h
    const char* name;
};

/// A new unit of a template of the standard series, as the wizard leaves it.
class StandardTemplateUnit : public WizardTest {
protected:
    /// As the command for a new unit does: choosing the size again for the unit that there is would keep its
    /// sections, by which the wizard takes the unit's own return flow as its recirculated air.
    void MakeUnit(const StandardTemplate& kind)
    {
        document.Editor().NewUnit();
        offer.session.m_nSeriePreset = unit.SERIEMAC = kind.series;
        unit.TIPOBATTERIA = kind.plant;
        UnitWizard wizard(offer);
        Choose(wizard.size, kind.flow, 0);
        while (!wizard.OnOK()) {
        }
        document.Editor().ApplySize(wizard.Machine());
    }

    /// The unit's options that the dialog shows, then the further ones of the series.
    std::vector<int> OfferedOptions()
    {
        const StandardUnitOptions options(offer);
        std::vector<int> offered;
        for (const UnitAccessories::Group& group : options.options.Groups())
            std::ranges::copy_if(group.options, std::back_inserter(offered),
                                 [&](int option) { return options.options.IsVisible(option); });
        for (const StandardUnitOptions::GridOption& row : options.GridOptions())
            offered.push_back(row.option);
        return offered;
    }

    /// As the user does it in the dialog, which the palette then applies.
    void Tick(int option, bool checked)
    {
        StandardUnitOptions options(offer);
        const auto& grid = options.GridOptions();
        if (std::ranges::find(grid, option, &StandardUnitOptions::GridOption::option) != grid.end()) {
            options.SetGridChecked(option, checked);
        } else {
            options.options.SetChecked(option, checked);
            options.OnOptionClicked(option, checked);
        }
        options.OnOK();
        ApplyAccessories(document);
    }

    QStringList PartNames() const
    {
        QStringList names;
        for (const elemdistbase& line : offer.UnitState<PriceRun>().m_bomLines)
            names << line.description;
        return names;
    }

    QString PrintedText()
    {
        const auto pages = OfferPrinter(document).PrintUnit();
        return pages ? pages->grid.ToPlainText() : QString();
    }

    inline static const QRegularExpression kNotANumber{"\\b(nan|inf)\\b", QRegularExpression::CaseInsensitiveOption};

    /// Ticking the option raises the unit's price above `plain` by parts that the printed page names, and clearing
    /// it takes them off again.
    void ExpectPricedAndPrinted(int option, Money plain, const QStringList& plainParts)
    {
        Tick(option, true);
        const Money price = offer.GetPrice();
        EXPECT_GT(price, plain) << "every option brings a part";
        EXPECT_TRUE(std::isfinite(offer.totals.m_peso));
        QStringList added = PartNames();
        for (const QString& name : plainParts)
            added.removeOne(name);
        ASSERT_FALSE(added.isEmpty());
        const QString text = PrintedText();
        EXPECT_FALSE(text.contains(kNotANumber));
        for (const QString& name : added)
            EXPECT_TRUE(text.contains(name)) << name.toStdString();
        Tick(option, false);
        EXPECT_EQ(offer.GetPrice(), plain) << "clearing the option takes it off again";
    }
};

/// Each template given each option that its options dialog offers, one at a time: the exclusive groups' members too,
/// as each clears the others.
class EveryStandardOption : public StandardTemplateUnit, public testing::WithParamInterface<StandardTemplate> {
protected:
    EveryStandardOption() { MakeUnit(GetParam()); }
};

TEST_P(EveryStandardOption, IsPricedAndNamedOnThePrintedPage)
{
    const Money plain = offer.GetPrice();
    ASSERT_GT(plain, Money());
    const QStringList plainParts = PartNames();
    EXPECT_FALSE(PrintedText().contains(kNotANumber));

    const std::vector<int> offered = OfferedOptions();
    EXPECT_GE(offered.size(), GetParam().series == catalogue::kCompactSeries ? 6 : 20);
    for (const int option : offered) {
        SCOPED_TRACE(testing::Message() << "option " << option);
        ExpectPricedAndPrinted(option, plain, plainParts);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , EveryStandardOption,
    testing::Values(StandardTemplate{catalogue::kCompactSeries, plant::kTwoPipes, 2800, "Compact"},
                    StandardTemplate{catalogue::kDuctedSeries, plant::kTwoPipes, 2500, "DuctedTwoPipes"},
                    StandardTemplate{catalogue::kDuctedSeries, plant::kFourPipes, 2500, "DuctedFourPipes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandardTemplateUnit, OnlyTheSmallDuctedSizesOfferASinglePhaseHeater)
{
    const struct {
        int flow; // m³/h
        int size;
        bool offered;
    } cases[] = {{2500, 82, true}, {6000, 91, false}};
    for (const auto& [flow, size, offered] : cases) {
        SCOPED_TRACE(testing::Message() << flow << " m³/h");
        MakeUnit({catalogue::kDuctedSeries, plant::kTwoPipes, flow, ""});
        ASSERT_EQ(unit.IDMacchina, size);
        const std::vector<int> options = OfferedOptions();
        EXPECT_EQ(std::ranges::find(options, kSinglePhaseHeater) != options.end(), offered);
        if (!offered)
            continue;
        const Money plain = offer.GetPrice();
        Tick(kSinglePhaseHeater, true);
        EXPECT_GT(offer.GetPrice(), plain);
        const auto& lines = offer.UnitState<PriceRun>().m_bomLines;
        EXPECT_NE(std::ranges::find(lines, QString("BELM-ZD"), &elemdistbase::code), lines.end());
        Tick(kSinglePhaseHeater, false);
    }
}

TEST_F(StandardTemplateUnit, TheSmallestDuctedSizeHasElectricHeatersThatFitItsAirPassage)
{
    MakeUnit({catalogue::kDuctedSeries, plant::kTwoPipes, 1200, ""});
    ASSERT_EQ(unit.IDMacchina, 81);
    const Money plain = offer.GetPrice();
    ASSERT_GT(plain, Money());
    const QStringList plainParts = PartNames();
    for (const int option : {kElectricHeater, kSinglePhaseHeater}) {
        SCOPED_TRACE(testing::Message() << "option " << option);
        Tick(option, true);
        offer.GetPrice();
        const auto& heater =
            dynamic_cast<const CBatteriaElettricaSect&>(*offer.FindSection(SectionType::ElectricHeater));
        ASSERT_FALSE(heater.heaterCode.isEmpty());
        EXPECT_LE(heater.BASE, offer.GetBase1(heater.GetPosition()));
        EXPECT_LE(heater.ALT, offer.GetAlt1(heater.GetPosition()));
        // 1,200 m³/h of air at 1.2 kg/m³ and 1.005 kJ/(kg·K) warmed by the heater's rise.
        EXPECT_NEAR(heater.potenza, 1200 * 1.2 / 3600 * 1.005 * heater.DELTA, 0.02 * heater.potenza);
        EXPECT_TRUE(PrintedText().contains(heater.heaterCode)) << "the page prints the whole code";
        const bool singlePhase = option == kSinglePhaseHeater;
        EXPECT_EQ(heater.supplyOption, singlePhase ? 2 : -1) << "240 V single-phase, or the 400 V three-phase supply";
        EXPECT_EQ(PrintedText().contains("240 V"), singlePhase);
        Tick(option, false);
        ExpectPricedAndPrinted(option, plain, plainParts);
    }
}

TEST_F(StandardTemplateUnit, ATwoPipeDuctedUnitsCoilHeatsTheAirOfItsSteamHumidifierInWinter)
{
    MakeUnit({catalogue::kDuctedSeries, plant::kTwoPipes, 2500, ""});
    Tick(kSteamHumidifier, true);
    ASSERT_GT(offer.GetPrice(), Money());
    const auto& coil = dynamic_cast<const CBatteriaSect&>(*offer.FindSection(SectionType::ColdWaterCoil));
    const auto& steam = dynamic_cast<const CUmidifVapore&>(*offer.FindSection(SectionType::SteamHumidifier));
    ASSERT_TRUE(coil.VERIFICA);
    EXPECT_DOUBLE_EQ(coil.TGINVER, unit.TEMPINVRICIR) << "the recirculated air that the wizard asked for";
    EXPECT_DOUBLE_EQ(coil.TGOUTVER, coil.TEMPUSCITAFREDDAVER);
    EXPECT_NEAR(steam.TempIn, coil.TGOUTVER, 0.01);
    // Sensibly, 2,500 m³/h of air at 1.2 kg/m³ and 1.01 kJ/(kg·K) warmed from the mixed air to the coil's target.
    const double kilowatts = 2500 * 1.2 / 3600 * 1.01 * (coil.TGOUTVER - coil.TGINVER);
    EXPECT_NEAR(coil.POTENZAVER / kKcalPerKw, kilowatts, 0.03 * kilowatts);

    // The winter conditions of the options dialog are those of the check.
    StandardUnitOptions options(offer);
    options.Conditions(StandardUnitOptions::Season::Winter).air.temperature = 12;
    options.OnOK();
    ApplyAccessories(document);
    offer.GetPrice();
    EXPECT_DOUBLE_EQ(coil.TGINVER, 12);
    EXPECT_DOUBLE_EQ(coil.TGOUTVER, coil.TEMPUSCITAFREDDAVER);
}

TEST_F(StandardTemplateUnit, ANewUnitAfterAnotherTakesTheSameWinterMix)
{
    MakeUnit({catalogue::kDuctedSeries, plant::kTwoPipes, 1200, ""});
    Tick(kSteamHumidifier, true);
    offer.GetPrice();
    const AirCondition first = offer.air.winterInlet;
    // Outdoor air of -5 °C and the same flow of room air at 20 °C.
    EXPECT_NEAR(first.temperature, 7.56, 0.01);

    MakeUnit({catalogue::kDuctedSeries, plant::kTwoPipes, 2500, ""});
    Tick(kSteamHumidifier, true);
    offer.GetPrice();
    EXPECT_DOUBLE_EQ(offer.air.winterInlet.temperature, first.temperature);
    const auto& coil = dynamic_cast<const CBatteriaSect&>(*offer.FindSection(SectionType::ColdWaterCoil));
    const auto& steam = dynamic_cast<const CUmidifVapore&>(*offer.FindSection(SectionType::SteamHumidifier));
    EXPECT_DOUBLE_EQ(coil.TGINVER, unit.TEMPINVRICIR);
    EXPECT_NEAR(steam.TempIn, coil.TGOUTVER, 0.01);
}

TEST_F(StandardTemplateUnit, ACompactUnitsChangeOverCoilIsRatedFromItsTableAndPrintsNoConstructionThatItLacks)
{
    MakeUnit({catalogue::kCompactSeries, plant::kTwoPipes, 2800, ""});
    Tick(kChangeOverCoil, true);
    ASSERT_GT(offer.GetPrice(), Money());
    const auto& coil = dynamic_cast<const CBatteriaSect&>(*offer.FindSection(SectionType::ColdWaterCoil));
    EXPECT_EQ(coil.Ranghi, 4) << "the model's coil";
    // Air leaving the plates at about 29 °C, chilled water 7/12 °C: the water carries what the air gives,
    // Q = m·cp·ΔT = (l/h / 3600) · 4.19 kJ/(kg·K) · 5 K, to within the density of water.
    const double kilowatts = coil.Potenza / kKcalPerKw;
    EXPECT_GT(coil.Tgin, 27);
    EXPECT_LT(coil.Tgin, 30);
    EXPECT_NEAR(coil.PortataLiq / 3600 * 4.19 * 5, kilowatts, 0.02 * kilowatts);
    // Sensibly, 2,800 m³/h of air at 1.2 kg/m³ and 1.03 kJ/(kg·K) across the coil.
    EXPECT_NEAR(2800 * 1.2 / 3600 * 1.03 * (coil.Tgin - coil.Tgout), kilowatts * coil.RappST, 0.03 * kilowatts);

    const QString text = PrintedText();
    EXPECT_TRUE(text.contains(UiText(UnitAccessories::Caption(kChangeOverCoil))));
    for (const char* zero : {"\t0.00\tm/s", "\t0.00\tm²", "\t0.0\tdm³"})
        EXPECT_FALSE(text.contains(zero)) << zero;
}

// The standard series are of template units: a unit's fans are those that the catalogue gives its model, unless its
// series is one of copies of templates only; printed by modules, its sections come in their order ahead of them.
TEST_F(StandardTemplateUnit, TakesItsModelsFansAndPrintsItsSectionsInTheirOrder)
{
    MakeUnit({catalogue::kCompactSeries, plant::kTwoPipes, 2800, ""});
    EXPECT_FALSE(offer.session.m_bTemplateEditing || offer.session.templateKind) << "the template is left behind";
    auto& fan = dynamic_cast<CVentMandata&>(*offer.FindSection(SectionType::Fan));
    const auto seriesKind = [](int kind) {
        Edit(CDBMacchine(),
             Format("UPDATE [SERIE MACCHINE] SET TEMPLATE = %d WHERE IDSERIE = %d", kind, catalogue::kCompactSeries));
    };
    for (const auto& [kind, listed] : {std::pair{catalogue::kTemplateUnits, 1}, {catalogue::kTemplateCopiesOnly, 0}}) {
        seriesKind(kind);
        fan.limits.ventTabella.clear();
        fan.LoadVentilatoriCatalogo();
        ASSERT_EQ(std::ssize(fan.limits.ventTabella), listed) << kind;
        if (listed) {
            EXPECT_TRUE(fan.limits.ventTabella.front().code.startsWith("THLZ"));
        }
    }
    seriesKind(catalogue::kTemplateUnits);

    SetConfigValue("ORDINASEZSTAMPA", static_cast<int>(SectionOrder::ByModules));
    const QString text = PrintedText();
    // The module's header gives its length, as the front sheet does the unit's.
    const qsizetype header = text.lastIndexOf(UiText(TextId{920120}));
    ASSERT_GT(header, text.indexOf(UiText(TextId{920120}))) << "a module's header";
    for (const CBaseSect* section : offer.Sections())
        EXPECT_LT(text.indexOf(section->GetSectionName()), header) << section->GetSectionName().toStdString();
}

struct DuctedFlow {
    int flow; // m³/h
    int size;
};

/// At the first flow of each ducted size, the humidifier adds its first producer's water to the air that the coil
/// hands on in winter, also where the coil falls short of its winter target.
class DuctedSteamHumidifier : public StandardTemplateUnit, public testing::WithParamInterface<DuctedFlow> {};

TEST_P(DuctedSteamHumidifier, AddsWaterToTheAirThatTheCoilHandsOn)
{
    const auto [flow, size] = GetParam();
    MakeUnit({catalogue::kDuctedSeries, plant::kTwoPipes, flow, ""});
    ASSERT_EQ(unit.IDMacchina, size);
    const Money plain = offer.GetPrice();
    ASSERT_GT(plain, Money());
    ExpectPricedAndPrinted(kSteamHumidifier, plain, PartNames());

    Tick(kSteamHumidifier, true);
    offer.GetPrice();
    const auto& coil = dynamic_cast<const CBatteriaSect&>(*offer.FindSection(SectionType::ColdWaterCoil));
    const auto& steam = dynamic_cast<const CUmidifVapore&>(*offer.FindSection(SectionType::SteamHumidifier));
    EXPECT_NEAR(steam.TempIn, coil.TGOUTVER, 0.01) << "the air that the coil gives";
    EXPECT_GT(steam.TempIn, offer.air.winterInlet.temperature);
    EXPECT_TRUE(steam.RisultatoValido);
    EXPECT_GT(steam.UmOut, steam.UmRel);
    EXPECT_LT(steam.UmOut, 100);
    if (size == 81) {
        // The coil heats the recirculated air of the wizard, 20 °C and 50 %, to its 25 °C: 1,200 m³/h at 1.2 kg/m³
        // and 1.01 kJ/(kg·K) over 5 K take 0.4 × 1.01 × 5 = 2.02 kW.
        EXPECT_TRUE(coil.VERIFICA);
        EXPECT_NEAR(coil.TGINVER, 20, 0.01);
        EXPECT_NEAR(coil.TGOUTVER, coil.TEMPUSCITAFREDDAVER, 0.05);
        EXPECT_NEAR(coil.POTENZAVER / kKcalPerKw, 0.4 * 1.01 * (coil.TGOUTVER - coil.TGINVER), 0.03 * 2.02);
        // The 2 kg/h producer in 1,440 kg/h of air adds 1.39 g/kg; to the 7.26 g/kg of the room air (1169 Pa of
        // vapour) that makes 8.65 g/kg, a vapour pressure of 8.65 × 101325 / (622 + 8.65) = 1390 Pa, 44 % of the
        // 3169 Pa that saturates air at 25 °C.
        EXPECT_EQ(steam.portataVapore, 2);
        EXPECT_NEAR(steam.DeltaX, 2 * 1000 / (1200 * 1.2), 0.05);
        EXPECT_NEAR(steam.UmOut, 44, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, DuctedSteamHumidifier,
                         testing::Values(DuctedFlow{1200, 81}, DuctedFlow{2700, 82}, DuctedFlow{4400, 83},
                                         DuctedFlow{6500, 91}),
                         [](const auto& info) { return "Machine" + std::to_string(info.param.size); });

/// Where the section stands and which air it handles, in the order of the unit's list.
struct PlacedSection {
    SectionType type;
    bool upperDeck;
    AirLine line;
};

// The outdoor air enters the upper deck, crosses the plates and leaves the lower deck through the supply fan and the
// option's coil: a cooling coil for the change-over one, which the table puts last, or the hot-water reheating coil;
// the return air enters the lower deck and leaves the upper one through the exhaust fan.
constexpr PlacedSection kCompactWithCoil[] = {
    {SectionType::CellFilter, true, AirLine::Supply},
    {SectionType::CellFilter, false, AirLine::Return},
    {SectionType::PlateExchanger, false, AirLine::Supply},
    {SectionType::Fan, false, AirLine::Supply},
    {SectionType::Fan, true, AirLine::Return},
    {SectionType::ColdWaterCoil, false, AirLine::Supply},
};

TEST_F(StandardTemplateUnit, ACompactUnitsOptionCoilFollowsTheSupplyFanAndTakesTheAirThatLeavesThePlates)
{
    MakeUnit({catalogue::kCompactSeries, plant::kTwoPipes, 2800, ""});
    for (const int option : {kWaterReheater, kChangeOverCoil}) {
        SCOPED_TRACE(testing::Message() << "option " << option);
        Tick(option, true);
        ASSERT_GT(offer.GetPrice(), Money());

        ASSERT_EQ(offer.GetSectionCount(), std::ssize(kCompactWithCoil));
        const bool reheater = option == kWaterReheater;
        for (size_t index = 0; index < std::size(kCompactWithCoil); ++index) {
            const CBaseSect* section = offer.GetSection(int(index));
            PlacedSection expected = kCompactWithCoil[index];
            if (reheater && expected.type == SectionType::ColdWaterCoil)
                expected.type = SectionType::HotWaterCoil;
            SCOPED_TRACE(testing::Message() << "section " << section->GetPosition());
            EXPECT_EQ(section->GetSectType(), expected.type);
            EXPECT_EQ(section->IsOnTop(), expected.upperDeck);
            EXPECT_EQ(offer.LineAt(section->GetPosition()), expected.line);
            EXPECT_FALSE(section->m_reversedFlow) << "both streams run from the end where they enter";
        }

        const auto& coil = dynamic_cast<const CBatteriaSect&>(
            *offer.FindSection(reheater ? SectionType::HotWaterCoil : SectionType::ColdWaterCoil));
        const auto* plates = dynamic_cast<const AirOutletRole*>(offer.GetReturnSection());
        ASSERT_TRUE(plates && plates->OutletAir(!reheater));
        // The reheater heats the winter air that leaves the plates; the change-over coil cools the summer air, outdoor
        // air of 32 °C against return air of 26 °C, some four fifths of the difference recovered.
        EXPECT_NEAR(coil.Tgin, plates->OutletAir(!reheater)->temperature, 0.01);
        EXPECT_GT(coil.Tgin, reheater ? -5 : 26.5);
        EXPECT_LT(coil.Tgin, reheater ? 20 : 28);

        const QString text = PrintedText();
        const qsizetype supply = text.indexOf("Sezioni di mandata");
        const qsizetype back = text.indexOf("Sezioni di ripresa");
        ASSERT_TRUE(supply >= 0 && back > supply);
        for (const CBaseSect* section : offer.Sections()) {
            const qsizetype heading = text.indexOf(QString("\n%1\t").arg(section->GetVisibleNumber()), supply);
            EXPECT_EQ(heading > back, offer.LineAt(section->GetPosition()) == AirLine::Return)
                << "section " << section->GetPosition() << " prints with its own line";
        }
        EXPECT_TRUE(text.contains("\n4\tVentilatore di mandata"));
        EXPECT_TRUE(text.contains("\n5\tVentilatore di ripresa"));
        Tick(option, false);
    }
}

} // namespace
