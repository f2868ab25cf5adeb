#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_section.h"
#include "support/ui/flow_test.h"

#include <QRegularExpression>
#include <QTabWidget>

#include <cmath>

using enum SectionType;

namespace {

// Humid air worked by hand: the Magnus formula for saturation (over ice below 0 °C), ideal gases, kJ/kg of dry air.
double HumidityRatio(double t, double percent)
{
    const double saturation =
        t < 0 ? 0.61121 * std::exp(22.587 * t / (273.86 + t)) : 0.61094 * std::exp(17.625 * t / (t + 243.04));
    const double vapour = percent / 100 * saturation;
    return 0.622 * vapour / (101.325 - vapour);
}

/// kW to heat 10,000 m³/h of standard air of this humidity ratio from one temperature to another.
double Heating(double ratio, double from, double to)
{
    return 10000 * 1.204 / 3600 * (1.006 + 1.86 * ratio) * (to - from);
}

/// The kW that the page prints after its label in the block that starts with the title.
double PrintedAfter(const QString& page, const QString& title, const QString& label)
{
    const qsizetype block = page.indexOf(title);
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(\t([-\d,]+)\tkW)");
    const QRegularExpressionMatch match = pattern.match(page, block);
    return block < 0 || !match.hasMatch() ? -1 : match.captured(1).replace(',', '.').toDouble();
}

} // namespace

using ReheaterFlow = FlowTest;

// A heating coil after the cooler re-heats in summer and heats the unit's air in winter. Calculated with one press,
// it is sized for the summer's 22 °C and rated on the winter mix for the 20 °C of the unit's heating, each at the
// water that reaches its target; the page prints both, and the chart's winter line goes on from the mix.
TEST_F(ReheaterFlow, ReheaterIsRatedInBothSeasonsAtTheWaterThatReachesEachTarget)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    AddSection(ThreeWayMixingBox);
    std::vector<CBatteriaSect*> coils;
    for (const SectionType type : {ColdWaterCoil, HotWaterCoil}) {
        coils.push_back(&dynamic_cast<CBatteriaSect&>(AddSection(type)));
        ui::Click(View(), "calculate");
    }
    AddSection(Fan);
    ui::Click(View(), "calculate");
    const CBatteriaSect& cooler = *coils[0];
    const CBatteriaSect& heater = *coils[1];
    ASSERT_TRUE(heater.reheater);
    const UnitRow& unit = Offer().unit;

    // Summer: from the cooler's outlet to the 22 °C of the re-heat, its valve holding the 70 °C water back to that: the
    // water leaves the coil below the circuit's 60 °C, and carries the duty.
    EXPECT_NEAR(heater.Tgin, cooler.Tgout, 0.01);
    EXPECT_GE(heater.Tgout, unit.TEMPPOST);
    EXPECT_LT(heater.Tgout, unit.TEMPPOST + 0.1);
    EXPECT_LT(heater.TLOUT1, heater.Tlout);
    const double summer = Heating(HumidityRatio(cooler.Tgout, cooler.Umgout), heater.Tgin, heater.Tgout);
    EXPECT_NEAR(heater.Potenza / kKcalPerKw / summer, 1, 0.01);
    const double summerWater = heater.PortataLiq / 3600 * 0.978 * 4.19 * (heater.Tlin - heater.TLOUT1);
    EXPECT_NEAR(summerWater / summer, 1, 0.03);

    // Winter: 30 % of -5 °C 80 % outdoor air in 20 °C 50 % room air mix to 12.5 °C, 5.67 g/kg, which the coil heats
    // to the unit's 20 °C; the valve holds the water back to that, and the water carries that duty.
    const double ratio = 0.3 * HumidityRatio(-5, 80) + 0.7 * HumidityRatio(20, 50);
    ASSERT_TRUE(heater.VERIFICA && heater.STAMPAVERIFICA);
    EXPECT_NEAR(heater.TGINVER, 12.55, 0.05);
    EXPECT_NEAR(heater.TGOUTVER, Offer().air.heating.temperature, 0.05);
    const double winter = Heating(ratio, heater.TGINVER, heater.TGOUTVER);
    EXPECT_NEAR(heater.POTENZAVER / kKcalPerKw / winter, 1, 0.01);
    EXPECT_GT(heater.verification.liquidFlow, heater.PortataLiq) << "the winter's larger duty takes more water";
    EXPECT_TRUE(heater.verification.heldBack);
    const double water = heater.verification.liquidFlow / 3600 * 0.978 * 4.19 * (heater.TLINVER - heater.TLOUTVER);
    EXPECT_NEAR(water / winter, 1, 0.03);

    Price();
    const auto pages = OfferPrinter(*Offer().Document()).PrintUnit();
    ASSERT_TRUE(pages.has_value());
    EXPECT_TRUE(WritePdf(*pages, ArtifactPath("reheater.pdf"), "Re-heater"));
    const QString page = pages->grid.ToPlainText();
    EXPECT_NEAR(PrintedAfter(page, "Batteria di riscaldamento", "Potenza termica"), summer, 0.01 * summer);
    EXPECT_NEAR(PrintedAfter(page, "Verifica in riscaldamento invernale", "Potenza"), winter, 0.01 * winter);
    EXPECT_TRUE(page.contains("Portata regolata dalla valvola per la resa richiesta")) << "beside the check's flow";
    auto& tabs = ui::Find<QTabWidget>(OpenView(heater), "tabs");
    ui::ClickTab(View(), "tabs", tabs.indexOf(&ui::Find(tabs, "verification")));
    EXPECT_EQ(ui::TextOf(View(), "winterFlowHeldBack"), QString("Flow held back by the valve to what is asked"));
    ui::Screenshot(Frame(), "reheater-winter-check");

    // The winter line leaves the mix through the heater.
    const std::vector<infoPuntoAria>& chart = Offer().air.chartPoints;
    const auto at = [&](double t, bool inWinter) {
        return std::ranges::any_of(
            chart, [&](const infoPuntoAria& p) { return p.winter == inWinter && std::abs(p.temperature - t) < 0.06; });
    };
    EXPECT_TRUE(at(12.55, true));
    EXPECT_TRUE(at(Offer().air.heating.temperature, true));

    // New design air reaches the winter rating through the re-heat pass; the summer one stays.
    const double summerDuty = heater.Potenza;
    Offer().unit.TEMPINVESTERNA = -15;
    Offer().Document()->Editor().ApplyDesignConditions();
    EXPECT_LT(heater.TGINVER, 12.55 - 2);
    EXPECT_TRUE(heater.VERIFICA);
    EXPECT_NEAR(heater.TGOUTVER, Offer().air.heating.temperature, 0.05);
    EXPECT_NEAR(heater.Potenza, summerDuty, 0.001 * summerDuty);
}

// A unit that sizes its re-heater for the winter and checks it in summer: the heater takes the winter mix to the 22 °C
// of the re-heat, and its check re-heats the cooler's outlet to the same 22 °C at the water that reaches it.
TEST_F(ReheaterFlow, AReheaterSizedForTheWinterIsCheckedOnTheSummerAir)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    Offer().unit.CALCOLOPOST = Offer().unit.VERIFICAPOST = true;
    AddSection(ThreeWayMixingBox);
    std::vector<CBatteriaSect*> coils;
    for (const SectionType type : {ColdWaterCoil, HotWaterCoil}) {
        coils.push_back(&dynamic_cast<CBatteriaSect&>(AddSection(type)));
        ui::Click(View(), "calculate");
    }
    const CBatteriaSect& cooler = *coils[0];
    const CBatteriaSect& heater = *coils[1];
    ASSERT_TRUE(heater.reheater);
    const double reheat = Offer().unit.TEMPPOST;

    const double mixed = 0.3 * HumidityRatio(-5, 80) + 0.7 * HumidityRatio(20, 50);
    EXPECT_NEAR(heater.Tgin, 12.55, 0.05);
    EXPECT_GE(heater.Tgout, reheat);
    EXPECT_LT(heater.Tgout, reheat + 0.1);
    EXPECT_NEAR(heater.Potenza / kKcalPerKw / Heating(mixed, heater.Tgin, heater.Tgout), 1, 0.01);

    ASSERT_TRUE(heater.VERIFICA && heater.STAMPAVERIFICA);
    EXPECT_NEAR(heater.TGINVER, cooler.Tgout, 0.01);
    EXPECT_NEAR(heater.TGOUTVER, reheat, 0.05);
    const double summer = Heating(HumidityRatio(cooler.Tgout, cooler.Umgout), heater.TGINVER, heater.TGOUTVER);
    EXPECT_NEAR(heater.POTENZAVER / kKcalPerKw / summer, 1, 0.01);
    EXPECT_LT(heater.verification.liquidFlow, heater.PortataLiq) << "the valve closes in summer";

    Price();
    const QString page = OfferPrinter(*Offer().Document()).PrintUnit().value().grid.ToPlainText();
    EXPECT_NEAR(PrintedAfter(page, "Verifica in post-riscaldamento estivo", "Potenza"), summer, 0.01 * summer);
}
