// The coils of the two standard series as a new user builds the units: rated on the air that reaches them and on the
// water entered in the wizard.

#include "core/profile.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/sections/air_state.h"
#include "model/sections/section_symbol.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/unit_accessories.h"
#include "sections/coils/coil_section.h"
#include "sections/recovery/recovery_section.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QScopedValueRollback>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <cmath>

namespace {

// Moist air and water by the textbook, to check the coils' figures by hand: Magnus' saturation pressure over water,
// and the enthalpy of moist air from 0 °C.
constexpr double kAtmosphere = 101325;     // Pa
constexpr double kStandardDensity = 1.204; // kg/m³ of the air flow, at 20 °C
constexpr double kAirHeat = 1.006;         // kJ/(kg K), dry air
constexpr double kVapourHeat = 1.86;
constexpr double kLatentHeat = 2501; // kJ/kg at 0 °C
constexpr double kWaterHeat = 4.186; // kJ/(kg K)
constexpr double kKcalPerKw = 860;

double MoistureOf(double temperature, double humidity)
{
    const double saturation = 610.94 * std::exp(17.625 * temperature / (temperature + 243.04));
    const double vapour = saturation * humidity / 100;
    return 0.622 * vapour / (kAtmosphere - vapour);
}

double Enthalpy(double temperature, double moisture)
{
    return kAirHeat * temperature + moisture * (kLatentHeat + kVapourHeat * temperature);
}

/// The duty of a coil by the air that crosses it, kW: its total, and the share of it that is sensible.
struct AirSideDuty {
    double total = 0;
    double sensible = 0;
};

AirSideDuty DutyOnAir(const CBatteriaSect& coil, double airFlow)
{
    const double mass = airFlow * kStandardDensity / 3600;
    const double moistureIn = MoistureOf(coil.Tgin, coil.Umgin);
    const double moistureOut = MoistureOf(coil.Tgout, coil.Umgout);
    const double total = mass * (Enthalpy(coil.Tgin, moistureIn) - Enthalpy(coil.Tgout, moistureOut));
    const double sensible = mass * (kAirHeat + kVapourHeat * moistureIn) * (coil.Tgin - coil.Tgout);
    return {std::abs(total), std::abs(sensible)};
}

/// dm³/h of water that carry that duty, kW, across the water's temperature change, at its mean density.
double WaterFlowFor(double kilowatts, double waterIn, double waterOut)
{
    const double mean = (waterIn + waterOut) / 2;
    const double density = 1000.3 - 0.0035 * mean * mean; // kg/m³, within 0.2 % from 5 to 80 °C
    return kilowatts / (kWaterHeat * std::abs(waterIn - waterOut)) / density * 3.6e6;
}

class StandardSeriesCoils : public FlowTest {
protected:
    /// Through the wizard in English, with the conditions page's air and water as given.
    void StartWithConditions(const char* series, int airFlow, const std::function<void(QWidget&)>& accessories)
    {
        WriteProfileInt("Options", "GUIDA", 1);
        const ui::WhenDialogOpens start("startDialog", [series](QWidget& dialog) { ui::Click(dialog, series); });
        const ui::WhenDialogOpens wizard("unitWizard", [&](QWidget& wizard) {
            if (std::string(series) == "series9")
                ui::Choose(wizard, "coilType", plant::kFourPipes);
            ui::Enter(wizard, "supplyFlow", QString::number(airFlow));
            ui::Click(wizard, "select");
            ui::ClickRow(wizard, "sizes", 0);
            ui::Click(wizard, "ok");
            for (const auto& [field, value] : kConditions)
                ui::Enter(wizard, field, value);
            ui::Click(wizard, "ok");
            accessories(wizard);
            ui::Click(wizard, "ok");
        });
        StartAsUser(kEnglish);
    }

    /// The ducted ZD18 for 2,500 m³/h with four pipes, its table of standard units confirmed.
    void BuildDuctedUnit()
    {
        StartWithConditions("series9", 2500, [](QWidget&) {});
        ASSERT_EQ(Offer().unit.sigla, "ZD18");
        const ui::WhenDialogOpens table("standardUnits", [](QWidget& dialog) {
            const auto found = ui::Find<QTableWidget>(dialog, "standardUnitTable").findItems("ZD18", Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty());
            ui::ClickRow(dialog, "standardUnitTable", found.front()->row());
            ui::Click(dialog, "ok");
        });
        ui::Click(Frame(), "results");
    }

    CBatteriaSect& Coil(SectionType type)
    {
        auto* coil = dynamic_cast<CBatteriaSect*>(Offer().FindSection(type));
        if (!coil)
            throw std::runtime_error("the unit has no such coil");
        return *coil;
    }

    /// The page's summer and winter recirculated air and winter water; the summer water stays 7/12 °C.
    static constexpr std::pair<const char*, const char*> kConditions[] = {
        {"summerRoomTemperature", "25"}, {"summerRoomHumidity", "55"}, {"winterRoomTemperature", "21"},
        {"winterRoomHumidity", "45"},    {"winterWaterIn", "70"},      {"winterWaterOut", "60"},
    };
};

// The ducted unit's coils are drawn in the sketch with the pictures of coils, as in the modular series, not as empty
// boxes.
TEST_F(StandardSeriesCoils, TheDuctedUnitsCoilsAreDrawnAsCoilsInTheSketch)
{
    BuildDuctedUnit();
    ui::Screenshot(Frame(), "ducted_unit_sketch");
    for (const SectionType type : {SectionType::ColdWaterCoil, SectionType::HotWaterCoil}) {
        const CBatteriaSect& coil = Coil(type);
        EXPECT_GT(coil.Symbol().box.width(), 0) << Code(type);
        EXPECT_TRUE(coil.Symbol().picture.IsLoaded()) << Code(type);
    }
}

TEST_F(StandardSeriesCoils, TheDuctedUnitsCoilsAreRatedOnTheRecirculatedAirOfTheWizard)
{
    BuildDuctedUnit();
    const CBatteriaSect& cooling = Coil(SectionType::ColdWaterCoil);
    const CBatteriaSect& heating = Coil(SectionType::HotWaterCoil);
    EXPECT_EQ(std::pair(cooling.Tgin, cooling.Umgin), std::pair(25.0, 55.0)) << "not the outdoor 32 °C / 50 %";
    EXPECT_EQ(std::pair(heating.Tgin, heating.Umgin), std::pair(21.0, 45.0)) << "not the outdoor -5 °C / 80 %";
    EXPECT_EQ(std::pair(cooling.Tlin, cooling.Tlout), std::pair(7.0, 12.0));
    EXPECT_EQ(std::pair(heating.Tlin, heating.Tlout), std::pair(70.0, 60.0));
    const auto& kept = Offer().air.CondizioniBatterie;
    EXPECT_EQ(kept.summer.air.temperature, 25);
    EXPECT_EQ(kept.winter.air.temperature, 21);

    // The duties hold on the air and on the water.
    const double flow = Offer().GetPortata(kWholeUnit);
    const AirSideDuty cooled = DutyOnAir(cooling, flow);
    const double coolingKw = cooling.Potenza / kKcalPerKw;
    ASSERT_GT(coolingKw, 3);
    EXPECT_NEAR(coolingKw, cooled.total, 0.02 * coolingKw);
    EXPECT_NEAR(cooling.RappST, cooled.sensible / cooled.total, 0.02);
    EXPECT_LT(cooling.RappST, 1) << "air at 25 °C / 55 % on 7 °C water is dehumidified";
    EXPECT_NEAR(cooling.PortataLiq, WaterFlowFor(coolingKw, 7, 12), 0.02 * cooling.PortataLiq);

    const double heatingKw = heating.Potenza / kKcalPerKw;
    ASSERT_GT(heatingKw, 3);
    EXPECT_NEAR(heatingKw, DutyOnAir(heating, flow).total, 0.02 * heatingKw);
    EXPECT_NEAR(heating.RappST, 1, 1e-9);
    EXPECT_NEAR(heating.PortataLiq, WaterFlowFor(heatingKw, 70, 60), 0.02 * heating.PortataLiq);
}

TEST_F(StandardSeriesCoils, TheCompactUnitsChangeOverCoilIsDrawnInTheSketch)
{
    StartWithConditions("series8", 3000, [](QWidget& wizard) {
        ui::Click(wizard, QString("option%1").arg(unit_option::kChangeOverCoil));
    });
    ASSERT_EQ(Offer().unit.sigla.trimmed(), "ZC20-P");
    CBatteriaSect& coil = Coil(SectionType::ColdWaterCoil);
    EXPECT_EQ(coil.Ranghi, 4);
    ui::Screenshot(Frame(), "compact_change_over_coil");
    EXPECT_GT(coil.Symbol().box.width(), 0) << "printed and priced, and drawn too";
}

/// Where the user ticks the compact unit's hot-water reheating coil: on the wizard's last page, or in the options
/// dialog of the unit that the wizard made.
struct ReheaterTicked {
    const char* where;
    bool inWizard;
};

class CompactUnitCoils : public StandardSeriesCoils, public testing::WithParamInterface<ReheaterTicked> {
protected:
    /// The compact ZC20-P for 3,000 m³/h, with the hot-water reheating coil.
    void BuildCompactUnit()
    {
        const bool inWizard = GetParam().inWizard;
        StartWithConditions("series8", 3000, [inWizard](QWidget& wizard) {
            if (inWizard)
                ui::Click(wizard, QString("option%1").arg(unit_option::kWaterReheater));
        });
        ASSERT_EQ(Offer().unit.sigla.trimmed(), "ZC20-P");
        ui::Click(Frame(), "results");
        if (!inWizard) {
            const ui::WhenDialogOpens options("unitOptions", [](QWidget& dialog) {
                ui::Click(dialog, QString("option%1").arg(unit_option::kWaterReheater));
                ui::Click(dialog, "ok");
            });
            ui::Click(Frame(), "accessories");
        }
        ASSERT_EQ(Offer().m_accessori[unit_option::kWaterReheater].value, 1);
    }
};

TEST_P(CompactUnitCoils, TheCoilsTakeTheAirThatLeavesThePlatesAndTheWaterEntered)
{
    BuildCompactUnit();
    auto& plates = dynamic_cast<CRecuperatoreSect&>(*Offer().FindSection(SectionType::PlateExchanger));
    const AirState outlet = plates.GetRecoveryOutletConditions();
    // The plates' own summer line: 32 °C outdoor air cooled towards the 25 °C return air.
    ASSERT_LT(outlet.summerTemperature, 31);
    ASSERT_GT(outlet.summerTemperature, 25);
    ASSERT_GT(outlet.winterTemperature, -5);

    const auto& [summer, winter] = Offer().air.CondizioniBatterie;
    EXPECT_NEAR(summer.air.temperature, outlet.summerTemperature, 0.01) << "not 32 °C";
    EXPECT_NEAR(summer.air.humidity, outlet.summerHumidity, 0.01);
    EXPECT_NEAR(winter.air.temperature, outlet.winterTemperature, 0.01) << "not 11 °C";
    EXPECT_NEAR(winter.air.humidity, outlet.winterHumidity, 0.01);
    EXPECT_EQ(std::pair(summer.liquidIn, summer.liquidOut), std::pair(7.0, 12.0));
    EXPECT_EQ(std::pair(winter.liquidIn, winter.liquidOut), std::pair(70.0, 60.0)) << "not 45/40 °C";
}

TEST_P(CompactUnitCoils, TheHotWaterReheatingCoilIsASectionRatedOnTheWinterAirAfterThePlates)
{
    BuildCompactUnit();
    const auto& plates = dynamic_cast<CRecuperatoreSect&>(*Offer().FindSection(SectionType::PlateExchanger));
    const AirState outlet = plates.GetRecoveryOutletConditions();
    EXPECT_FALSE(Offer().FindSection(SectionType::ColdWaterCoil)) << "a reheater, not a cooling coil";
    CBatteriaSect& reheater = Coil(SectionType::HotWaterCoil);
    EXPECT_EQ(Offer().LineAt(reheater.GetPosition()), AirLine::Supply);
    EXPECT_NEAR(reheater.Tgin, outlet.winterTemperature, 0.01);
    EXPECT_NEAR(reheater.Umgin, outlet.winterHumidity, 0.01);
    EXPECT_EQ(std::pair(reheater.Tlin, reheater.Tlout), std::pair(70.0, 60.0));

    // The model's one-row coil, rated as built: the heat that the air and the water carry holds.
    EXPECT_EQ(reheater.Ranghi, 1);
    const double flow = Offer().GetPortata(kWholeUnit);
    const double kilowatts = reheater.Potenza / kKcalPerKw;
    EXPECT_GT(reheater.Tgout, reheater.Tgin + 5);
    EXPECT_EQ(reheater.TLOUT1, 60);
    EXPECT_NEAR(kilowatts, DutyOnAir(reheater, flow).total, 0.02 * kilowatts);
    EXPECT_NEAR(reheater.PortataLiq, WaterFlowFor(kilowatts, 70, 60), 0.02 * reheater.PortataLiq);

    // The options dialog shows its winter duty at the water entered, and no summer one.
    const ui::WhenDialogOpens options("unitOptions", [&](QWidget& dialog) {
        const auto shown = [&dialog](const char* field) { return ui::TextOf(dialog, field).remove(',').toDouble(); };
        EXPECT_NEAR(shown("winterLiquidInResult"), 70, 0.005) << "not 45 °C";
        EXPECT_NEAR(shown("winterCapacity"), kilowatts, 0.01);
        EXPECT_NEAR(shown("winterOutletTemperature"), reheater.Tgout, 0.05);
        EXPECT_EQ(shown("summerCapacity"), 0);
        EXPECT_TRUE(ui::IsEnabled(dialog, "winterAirTemperature"));
        EXPECT_FALSE(ui::IsEnabled(dialog, "summerAirTemperature")) << "it has no summer duty";
        ui::Click(dialog, "ok");
    });
    ui::Click(Frame(), "accessories");

    // The sketch draws it at the end of the supply deck.
    ui::Screenshot(Frame(), QString("compact_reheater_") + GetParam().where);
    EXPECT_GT(reheater.Symbol().box.width(), 0);
    EXPECT_EQ(Offer().m_accessori[unit_option::kWaterReheater].value, 1);
    ASSERT_EQ(Offer().GetSection(Offer().GetSectionCount() - 1), &reheater);

    // Saved and opened again, it is the same coil at the same duty.
    const auto duty = [](const CBatteriaSect& coil) {
        return std::tuple(coil.Ranghi, std::round(coil.Tgin * 100), coil.Tlin, coil.TLOUT1);
    };
    const auto saved = duty(reheater);
    const double savedPower = reheater.Potenza;
    const Money price = Offer().GetPrice();
    ASSERT_GT(price, Money());
    CZELDoc& document = *Offer().Document();
    {
        const QScopedValueRollback noQuestions(Offer().session.unattended, true);
        ASSERT_TRUE(document.SaveOffer(Offer().DefaultSaveTarget()));
    }
    const int offerId = Offer().header.IDOffer;
    const int unitId = Offer().unit.IDOfferRighe;
    document.Editor().NewOffer();
    ASSERT_TRUE(Offer().LoadOfferta(offerId, unitId) && document.Editor().LoadRigaOfferta());
    EXPECT_EQ(duty(Coil(SectionType::HotWaterCoil)), saved);
    // From the inlet air as stored, to its hundredth of a degree.
    EXPECT_NEAR(Coil(SectionType::HotWaterCoil).Potenza, savedPower, 1e-3 * savedPower);
    EXPECT_EQ(Offer().air.CondizioniBatterie.winter.liquidIn, 70);
    EXPECT_EQ(Offer().GetPrice(), price);
}

INSTANTIATE_TEST_SUITE_P(Ticked, CompactUnitCoils,
                         testing::Values(ReheaterTicked{"InTheWizard", true}, ReheaterTicked{"InTheOptions", false}),
                         [](const auto& info) { return std::string(info.param.where); });

} // namespace
