#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "support/hand_air.h"
#include "support/ui/flow_test.h"
#include "ui/controls/caption.h"

#include <QRegularExpression>
#include <QTabWidget>

using enum SectionType;

using namespace hand_air;

using HeaterAsShownFlow = FlowTest;

namespace {

/// The coil's own check, on its tab: the inlet and the water of the design, the flow shown, at the most it gives.
void CheckAtShownFlow(QWidget& view, const CBatteriaSect& coil)
{
    auto& tabs = ui::Find<QTabWidget>(view, "tabs");
    ui::ClickTab(view, "tabs", tabs.indexOf(&ui::Find(tabs, "verification")));
    ui::Enter(view, "winterAir", DisplayNumber(coil.Tgin, 2));
    ui::Enter(view, "winterHumidity", DisplayNumber(coil.Umgin, 2));
    ui::Enter(view, "winterLiquid", DisplayNumber(coil.Tlin, 1));
    ui::Choose(view, "winterLiquidSideKind", 1);
    ui::Enter(view, "winterLiquidSide", DisplayNumber(coil.PortataLiq, 0));
    if (!coil.RESAMAX)
        ui::Click(view, "maximum");
    ui::Click(view, "verify");
}

/// The figure that pdftotext puts after the label, the first after `from`, in the decimal sign of the page's language.
double PrintedFigure(const QString& page, const QString& label, bool italian, qsizetype from = 0)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(\s+([-\d.,]+)\s)");
    const QRegularExpressionMatch match = pattern.match(page, from);
    if (!match.hasMatch())
        return -1;
    QString figure = match.captured(1).remove(italian ? '.' : ',');
    return figure.replace(',', '.').toDouble();
}

} // namespace

// A heater asked for the 20 °C of the unit's heating from the winter mix is oversized by its one row: it shows the
// flow that its valve lets through to reach 20 °C, the water's outlet at that flow, and says so. The coil's own check
// at the shown flow, the printed page and the air's heat balance all give the duty that the form shows.
TEST_F(HeaterAsShownFlow, AnOversizedHeaterShowsTheFlowAndWaterThatGiveItsOutlet)
{
    for (const char* language : {kEnglish, kItalian}) {
        StartAsUser(language);
        SetConfigValue("RESAMASSIMA", 2); // the check offers the most that the coil gives
        NewUnit(10000);
        AddSection(ThreeWayMixingBox);
        AddSection(ColdWaterCoil);
        ui::Click(View(), "calculate");
        auto& heater = dynamic_cast<CBatteriaSect&>(AddSection(HotWaterCoil));
        CBaseSect& humidifier = AddSection(SteamHumidifier);
        OpenView(heater);
        ui::Click(View(), "calculate");
        ASSERT_FALSE(heater.reheater) << "a humidifier follows: it heats the winter air";
        ASSERT_EQ(heater.Ranghi, 1);

        const double shownDuty = ui::NumberIn(View(), "capacity");
        const double shownOutlet = ui::NumberIn(View(), "airOutlet");
        const double shownFlow = ui::NumberIn(View(), "liquidFlow");
        const double shownWaterOut = ui::NumberIn(View(), "liquidOutlet");
        EXPECT_NEAR(shownOutlet, 20, 0.1);
        EXPECT_LT(shownWaterOut, heater.Tlout - 1) << "the held-back water leaves cooler than the circuit's";
        EXPECT_FALSE(ui::TextOf(View(), "flowHeldBack").isEmpty());
        ui::Screenshot(Frame(), QString("heater-held-back-") + language);

        // Q = m·Δh on the air and on the water.
        const HandAir in = HandAir::Of(heater.Tgin, heater.Umgin);
        const double air = kDryAirOf10000 * (1.006 + 1.86 * in.x) * (shownOutlet - heater.Tgin);
        EXPECT_NEAR(shownDuty / air, 1, 0.01);
        const double water = shownFlow / 3600 * 0.978 * 4.19 * (heater.Tlin - shownWaterOut);
        EXPECT_NEAR(water / shownDuty, 1, 0.02);

        // The form's own check at the shown flow gives the same.
        CheckAtShownFlow(View(), heater);
        EXPECT_NEAR(ui::NumberIn(View(), "winterCapacity") / shownDuty, 1, 0.01);
        EXPECT_NEAR(ui::NumberIn(View(), "winterOutlet"), shownOutlet, 0.15);
        EXPECT_NEAR(ui::NumberIn(View(), "winterLiquidOut"), shownWaterOut, 0.3);
        ui::Click(View(), "printVerification");

        ui::Click(OpenView(humidifier), "calculate");
        AddSection(Fan);
        ui::Click(View(), "calculate");
        Price();
        ASSERT_TRUE(Offer().HasPrice());
        Save();
        const QString page = PrintOfferToPdf(QString("heater-held-back-") + language, language);
        const bool italian = language == kItalian;
        const QString duty = italian ? "Potenza termica" : "Heating capacity";
        const qsizetype block = page.indexOf(duty);
        ASSERT_GE(block, 0) << page.toStdString();
        EXPECT_NEAR(PrintedFigure(page, duty, italian, block), shownDuty, 0.01);
        EXPECT_NEAR(PrintedFigure(page, italian ? "Portata" : "Flow", italian, block), shownFlow, 1);
        EXPECT_NEAR(
            PrintedFigure(page, italian ? "Temperatura fluido in uscita" : "Outlet fluid temperature", italian, block),
            shownWaterOut, 0.1);
        EXPECT_TRUE(page.indexOf(UiText(TextId{92330}), block) > block) << "the page says that the valve holds it back";
    }
}
