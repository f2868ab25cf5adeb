#include "core/config.h"
#include "core/format.h"
#include "model/pricing/ui/price_dialog.h"
#include "model/ratings/ecodesign.h"
#include "model/ratings/two_deck_unit.h"
#include "output/printing/print_fields.h"
#include "support/ui/driver.h"
#include "ui/frame/properties_bar.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace {

class ErpViews : public TwoDeckUnit {
protected:
    ErpViews()
    {
        offer.unit.ECODESIGN = true;
        offer.unit.ECO_TIPOUTA = 1;
    }

    /// The value of the pane's Ecodesign row whose name starts so.
    QString Pane(const QString& name)
    {
        CWorkspacePropsBar pane(unit.document);
        pane.FillProperties();
        const QList<QTreeWidgetItem*> rows =
            ui::Find<QTreeWidget>(pane, "properties").findItems(name, Qt::MatchStartsWith | Qt::MatchRecursive);
        return rows.isEmpty() ? QString() : rows.first()->text(1);
    }

    QString Field(int field)
    {
        PrintContext context{.offer = &offer};
        return GetPrintFieldValue(context, field);
    }
};

} // namespace

TEST_F(ErpViews, ThePaneTheDialogAndThePageGiveOneVerdict)
{
    InterfaceLanguage().SetLanguage(kEnglish);
    PrintLanguage().SetLanguage(kEnglish);
    SetConfigValue("UM_SFP", -1); // as when it is absent: kW/(m³/s)
    const std::tuple<double, int, const char*, const char*> cases[] = {
        {85, val::InverterIp21, "ErP 2018", "Complies with ErP 2018"},
        {72, val::InverterIp21, "ErP 2016", "Complies with ErP 2016, not with ErP 2018"},
        // Short of both, the verdict says which rule of the tier in force the unit misses.
        {60, val::InverterIp21, "Not compliant",
         "Does not comply with ErP 2018: the heat recovery's efficiency is 60.0 %, below the 73 % required"},
        // The figures count the inverter that a fan for the mains is offered without; the verdict counts the offer.
        {85, val::NoInverter, "Not compliant",
         "Does not comply with ErP 2018: the offer does not give every fan the variable speed drive that the "
         "regulation requires"}};
    for (const auto& [efficiency, inverter, pane, verdict] : cases) {
        SetEfficiency(efficiency);
        unit.Find<CVentMandata>(1).Selection().ChooseAccessory(acc::FanInverter, inverter);
        ASSERT_GT(offer.GetPrice(), Money());
        EXPECT_EQ(Pane("ErP"), pane) << efficiency;
        EXPECT_EQ(Field(911113), verdict) << efficiency;

        CDlgPrezziSheet dialog(unit.document, nullptr);
        ui::Open(dialog);
        EXPECT_EQ(ui::TextOf(dialog, "ecodesign"), verdict) << efficiency;
        const QString sfp = ui::TextOf(dialog, "sfp");
        EXPECT_TRUE(sfp.startsWith("SFP: ") && sfp.endsWith("kW/(m³/s)") && !sfp.contains('-')) << qPrintable(sfp);
    }

    // The same internal fan power against the same limit, wherever it is shown.
    SetEfficiency(85);
    const double sfp = CalcolaSFPint(offer).value;
    EXPECT_EQ(Pane("Internal SFP"), Format("%.2f W/(m³/s)", sfp));
    EXPECT_EQ(Field(9104), Format("%.0f / %.0f", sfp, VerificaEcodesign2016(offer).limit));
}

// An internal SFP above a thousand reads as the table writes it, grouped in the language's way, on the page and in
// the dialog alike: "1.260" in Italian, never "1,260", which an Italian reads as about one watt.
TEST_F(ErpViews, AShortfallsFiguresAreInTheLanguageOfWhereTheyAreShown)
{
    SetEfficiency(74);
    SRecuResult& recovery = unit.Find<CRecuperatoreSect>().m_risultato;
    recovery.ecoReference1 = recovery.ecoReference2 = 300; // Pa: the wheel's drop at the regulation's reference flow
    for (CVentMandata* fan : FansOf(offer))
        fan->Selection().OnCalcola();
    ASSERT_GT(offer.GetPrice(), Money());
    ASSERT_GT(CalcolaSFPint(offer).value, 1000);

    // Grouped with a point, as an Italian writes thousands: 1254 W/(m³/s) reads "1.254".
    const int watts = qRound(CalcolaSFPint(offer).value);
    const std::string grouped = Format("%d.%03d", watts / 1000, watts % 1000).toStdString();
    const QString italian = WithDecimalSignOf(CLanguage(kItalian).Locale(), Field(911113));
    EXPECT_THAT(Printed(),
                testing::HasSubstr("la SFP interna di " + grouped + " W/(m³/s) supera il limite di 755 W/(m³/s)"));
    CDlgPrezziSheet dialog(unit.document, nullptr);
    ui::Open(dialog);
    EXPECT_THAT(ui::TextOf(dialog, "ecodesign").toStdString(),
                testing::HasSubstr("SFP interna di " + grouped + " W/(m³/s)"));
    EXPECT_EQ(italian, ui::TextOf(dialog, "ecodesign"));
}

// The names' column fits the names in sight: a group closed when the pane was filled, opened later, takes it to its
// own longest name, and closed again gives the room back to the values.
TEST_F(ErpViews, TheNamesColumnFollowsTheGroupsThatAreOpen)
{
    InterfaceLanguage().SetLanguage(kEnglish);
    SetEfficiency(85);
    ASSERT_GT(offer.GetPrice(), Money());
    CWorkspacePropsBar pane(unit.document);
    auto& list = ui::Find<QTreeWidget>(pane, "properties");
    pane.FillProperties();
    // The project's fan powers have the longest names, longer than any of the Ecodesign group.
    const QList<QTreeWidgetItem*> found = list.findItems(UiText(TextId{190120}), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTreeWidgetItem& project = *found.first();
    ASSERT_TRUE(list.findItems(UiText(TextId{911115}), Qt::MatchExactly).first()->childCount() > 0);

    // Whether the column has the width that fitting it to the rows in sight gives.
    const auto fitted = [&list] {
        const int width = list.columnWidth(0);
        list.resizeColumnToContents(0);
        return list.columnWidth(0) == width;
    };
    project.setExpanded(false);
    pane.FillProperties();
    QCoreApplication::processEvents(); // the pane sizes its columns once the refresh is over
    EXPECT_TRUE(fitted());
    const int closed = list.columnWidth(0);
    project.setExpanded(true);
    EXPECT_TRUE(fitted());
    EXPECT_GT(list.columnWidth(0), closed);
    project.setExpanded(false);
    EXPECT_EQ(list.columnWidth(0), closed);
}
