#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "output/reports/price_detail_report.h"
#include "sections/recovery/recovery_section.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "ui/controls/tab_form_view.h"

namespace {

constexpr int kOnOffServo = 631;

/// The section's price lines of an article, in their order.
std::vector<priceInfo> LinesOf(const CBaseSect& section, const QString& code)
{
    std::vector<priceInfo> lines;
    std::ranges::copy_if(section.Prices().own, std::back_inserter(lines),
                         [&](const priceInfo& line) { return line.code == code; });
    return lines;
}

/// The amount cells of the price detail's rows whose text starts so, in their order.
QStringList DetailAmounts(COffer& offer, const QString& text)
{
    constexpr int kText = 2;
    constexpr int kAmount = 23;
    const GridDocument grid = MakePriceDetail(offer, DetailKind::Preview).value().grid;
    QStringList amounts;
    for (int row = 1; row <= grid.RowCount(); ++row)
        if (grid.Text(row, kText).startsWith(text))
            amounts << grid.Text(row, kAmount);
    return amounts;
}

} // namespace

class RecoveryDampersFlow : public FlowTest {
protected:
    /// A plate recovery for 50,000 m³/h, calculated and open on its dampers' tab. Dampers taller than 1200 mm are
    /// built of two pieces.
    CRecuperatoreSect& OpenTallDampers()
    {
        StartAsUser(kItalian);
        SetConfigValue("MAXALTSERR", 1200);
        NewUnit(50000);
        auto& recovery = dynamic_cast<CRecuperatoreSect&>(AddSection(SectionType::PlateExchanger));
        auto& tabs = dynamic_cast<CTabFormView&>(OpenView(recovery));
        ui::Click(*tabs.GetTabView(0), "calculate");
        tabs.SetActiveTab(1);
        m_dampersTab = tabs.GetTabView(1);
        return recovery;
    }
    QWidget& DamperGrid(const char* name) { return *m_dampersTab->findChild<QWidget*>(name); }

private:
    QWidget* m_dampersTab = nullptr;
};

TEST_F(RecoveryDampersFlow, TheDampersAreChosenOnTheSecondTab)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    auto& recovery = dynamic_cast<CRecuperatoreSect&>(AddSection(SectionType::PlateExchanger));
    auto& tabs = dynamic_cast<CTabFormView&>(OpenView(recovery));
    tabs.SetActiveTab(1);
    QWidget& tab = *tabs.GetTabView(1);
    QWidget& outdoor = *tab.findChild<QWidget*>("damper1");

    ui::Choose(*tab.findChild<QWidget*>("damper2"), "accessory121", val::WithRecirculation);
    EXPECT_TRUE(recovery.RecirculationDamper().Exists());

    // A louvre wants slower air, so its damper grows.
    const QString velocity = ui::TextOf(outdoor, "damperVelocity");
    ui::Choose(outdoor, "accessory91", val::RecoveryDamperGrille);
    EXPECT_LT(ui::TextOf(outdoor, "damperVelocity"), velocity);
    EXPECT_FALSE(ui::IsEnabled(outdoor, "accessory219"));
    ui::Screenshot(Frame(), "recovery_dampers");

    for (const int offered : {1, 2}) {
        SetConfigValue("NOSERRANDEREC", offered);
        recovery.Selection().NotifyChanged();
        EXPECT_EQ(ui::IsShown(tab, "damper2"), offered == 1);
        EXPECT_EQ(ui::IsShown(tab, "damper3"), offered == 2);
    }
}

// A damper taller than the brand's limit is built of two pieces, each turned by an actuator of its own. A hand lever is
// charged once on the recirculation and on the third damper, and never on its own for the first one.
TEST_F(RecoveryDampersFlow, AHandLeverIsChargedOnceOnTheRecirculationAndTheThirdDamperAndNotOnTheFirst)
{
    CRecuperatoreSect& recovery = OpenTallDampers();
    ui::Choose(DamperGrid("damper2"), "accessory121", val::WithRecirculation);
    ui::Choose(DamperGrid("damper2"), "accessory158", val::RecirculationManual);
    for (const char* outer : {"damper1", "damper3"})
        ui::Choose(DamperGrid(outer), "accessory157", val::RecoveryDamperManual);
    Price();
    Save();
    // Each print takes the place of the one before.
    messages.Allow(UiText(TextId{932021}).section("%s", 0, 0), Answer::Yes);

    // By hand: 2000 mm wide dampers are priced at 1950 mm in the list for bearings (wider than 1400 mm), in the
    // column of 1950 to 2000 mm; 1310 mm and 1210 mm are taller than 1200 mm, so two pieces of 655 and 605 mm, in
    // the rows of 710 and 610 mm: 237.70 and 213.32 each. Aluminium's discount class is empty.
    const double heights[] = {1310, 1210, 1310};
    const double piecePrices[] = {237.70, 213.32, 237.70};
    for (int index = 0; const CSerrandeSect* each : recovery.m_serrande.All()) {
        ASSERT_EQ(each->Damper().width, 2000);
        ASSERT_EQ(each->Damper().height, heights[index]);
        const priceInfo& line = recovery.Prices().own[CRecuperatoreSect::kFirstDamperLine + index];
        EXPECT_NEAR(line.price.ToDouble(), piecePrices[index++], 0.005) << line.code;
        EXPECT_EQ(line.quantity, 2) << line.code;
    }
    // 2.62 and 2.42 m² take actuators and levers of the third size: ACC05C at 13.
    const std::vector<priceInfo> levers = LinesOf(recovery, "ACC05C");
    EXPECT_EQ(levers.size(), 2);
    for (const priceInfo& lever : levers) {
        EXPECT_EQ(lever.quantity, 1);
        EXPECT_NEAR(lever.Total().ToDouble(), 13, 0.005);
    }
    std::vector<elemdistbase> bill;
    recovery.AddBomItems(bill);
    const auto onBill = std::ranges::find(bill, QStringLiteral("ACC05C"), &elemdistbase::code);
    ASSERT_NE(onBill, bill.end());
    EXPECT_EQ(onBill->quantity, 2);

    // Taking off the first damper's lever saves its fitting alone; the third one's saves the same fitting and the
    // article, marked up.
    const auto printedPrice = [&] {
        const QString text = PrintedUnitPrice(PrintOfferToPdf("recovery_levers"));
        return QLocale(QLocale::Italian).toDouble(text.mid(2));
    };
    const double allLevers = printedPrice();
    const Money sectionPrice = recovery.Prices().total;
    ui::Choose(DamperGrid("damper1"), "accessory157", val::NoRecoveryManual);
    Price();
    EXPECT_EQ(recovery.Prices().total, sectionPrice);
    const double firstOff = printedPrice();
    ui::Choose(DamperGrid("damper3"), "accessory157", val::NoRecoveryManual);
    Price();
    EXPECT_EQ(LinesOf(recovery, "ACC05C").size(), 1);
    EXPECT_NEAR((sectionPrice - recovery.Prices().total).ToDouble(), 13, 0.005);
    const double thirdOff = printedPrice();
    EXPECT_GT(firstOff - thirdOff, allLevers - firstOff + 13);

    // An actuator turns each piece's spindle.
    ui::Choose(DamperGrid("damper1"), "accessory222", kOnOffServo);
    Price();
    const std::vector<priceInfo> actuators = LinesOf(recovery, "SRVONOFF3");
    ASSERT_EQ(actuators.size(), 1);
    EXPECT_EQ(actuators.front().quantity, 2);
    EXPECT_TRUE(messages.Complaints().isEmpty()) << messages.Complaints().join('\n').toStdString();
}

// The rows of a damper's hand lever and actuator give the price of one; the damper's own row gives what its pieces
// cost together.
TEST_F(RecoveryDampersFlow, ThePriceDetailShowsTheActuatorsOfATwoPieceDamperAtThePriceOfOne)
{
    CRecuperatoreSect& recovery = OpenTallDampers();
    ui::Choose(DamperGrid("damper1"), "accessory222", kOnOffServo);
    Price();
    ASSERT_EQ(recovery.FirstDamper().Damper().height, 1310) << "two pieces, each turned by its own actuator";

    // By hand: the first damper's 2.62 m² take the on/off actuator of the third size, at 96 in the price list; two
    // are charged, 192.
    const std::vector<priceInfo> actuators = LinesOf(recovery, "SRVONOFF3");
    ASSERT_EQ(actuators.size(), 1);
    EXPECT_EQ(actuators.front().quantity, 2);
    EXPECT_EQ(DetailAmounts(Offer(), UiText(TextId{12245})), QStringList{"€ 96,00"});
    EXPECT_EQ(DetailAmounts(Offer(), UiText(TextId{15010})).value(0), "€ 475,40") << "the damper's two pieces";
}
