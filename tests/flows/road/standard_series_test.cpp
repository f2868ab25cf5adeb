// The units of the two standard series as a new user builds them, in English, priced and printed in both languages.

#include "core/format.h"
#include "core/money.h"
#include "core/texts.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "model/offer/offer.h"
#include "model/offer/unit_summary.h"
#include "model/ratings/ecodesign.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/unit_accessories.h"
#include "output/printing/offer_printer.h"
#include "output/printing/print_settings.h"
#include "sections/fans/fan_ids.h"
#include "sections/fans/fan_section.h"
#include "sections/filters/filter_section.h"
#include "sections/recovery/plate/plate_section.h"
#include "support/page_figures.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "ui/controls/result_table.h"

#include <QRegularExpression>
#include <QTableWidget>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// The amounts of the parts' lines of an English page: the last figure of each line between the parts' heading and
/// the unit's price.
double PartsTotal(const std::string& page)
{
    const QString text = QString::fromStdString(page);
    const qsizetype from = text.indexOf("Options of the unit");
    const qsizetype to = text.indexOf("List price, EURO", from);
    double total = 0;
    const QRegularExpression amount(R"(€ ([\d,]+\.\d\d)\s*$)");
    for (const QString& line : text.mid(from, to - from).split('\n'))
        if (const auto match = amount.match(line); match.hasMatch())
            total += match.captured(1).remove(',').toDouble();
    return total;
}

class StandardSeriesAsSold : public FlowTest {
protected:
    /// The unit's page in the language, as its text; its PDF goes among the artifacts.
    std::string PrintIn(const char* language, const QString& name)
    {
        Offer().OfferState<PrintSettings>().language = language;
        const auto pages = OfferPrinter(*Offer().Document()).PrintUnit();
        if (!pages) {
            ADD_FAILURE() << "not printed";
            return {};
        }
        WritePdf(*pages, ArtifactPath(name + '_' + language + ".pdf"), name);
        return pages->grid.ToPlainText().toStdString();
    }

    /// A ducted ZD18 for 2,500 m³/h with four pipes, its filter, the valve kit and a silencer.
    void BuildDuctedUnit()
    {
        StartAsUserOnGuidedUnit("series9", 2500, kEnglish,
                                [](QWidget& wizard) { ui::Choose(wizard, "coilType", plant::kFourPipes); });
        ASSERT_EQ(Offer().unit.sigla, "ZD18");
        const ui::WhenDialogOpens options("unitOptions", [](QWidget& dialog) {
            ui::Click(dialog, QString("option%1").arg(unit_option::kSilencer));
            ui::Click(dialog, QString("option%1").arg(unit_option::kValves230V));
            ui::Click(dialog, "ok");
        });
        {
            // The results of a ducted unit are the table of its series, the chosen size in it.
            const ui::WhenDialogOpens table("standardUnits", [](QWidget& dialog) {
                auto& rows = ui::Find<QTableWidget>(dialog, "standardUnitTable");
                const auto found = rows.findItems("ZD18", Qt::MatchExactly);
                ASSERT_FALSE(found.isEmpty());
                ui::ClickRow(dialog, "standardUnitTable", found.front()->row());
                ui::Click(dialog, "ok");
            });
            ui::Click(Frame(), "results");
        }
        EXPECT_EQ(Offer().unit.sigla, "ZD18");
        OpenView(*Offer().FindSection(SectionType::Fan));
        ui::Click(Frame(), "accessories");
        Price();
    }

    /// A compact ZC20-P for 3,000 m³/h with its plate exchanger and the hot-water re-heating module.
    void BuildCompactUnit()
    {
        StartAsUserOnGuidedUnit("series8", 3000);
        ASSERT_EQ(Offer().unit.sigla.trimmed(), "ZC20-P");
        ui::Click(Frame(), "results");
        const ui::WhenDialogOpens options("unitOptions", [](QWidget& dialog) {
            ui::Click(dialog, QString("option%1").arg(unit_option::kWaterReheater));
            ui::Click(dialog, "ok");
        });
        ui::Click(Frame(), "accessories");
        Price();
    }
};

TEST_F(StandardSeriesAsSold, TheCompactUnitsFansCountEveryComponentOfTheirLine)
{
    BuildCompactUnit();
    // Each line's fan counts its own filter and the plates, which both airs cross.
    auto& plates = dynamic_cast<CRecupStaticoSect&>(*Offer().FindSection(SectionType::PlateExchanger));
    const double exhaustDrop = plates.GetPressureDrop(AirLine::Return);
    EXPECT_GT(plates.PackDrop(AirLine::Return), 100) << "the plates' tested drop, some 136 Pa at 3,000 m³/h";
    std::vector<double> filters;
    std::vector<const CVentMandata*> fans;
    for (CBaseSect* section : Offer().Sections()) {
        if (section->Is(SectionType::CellFilter))
            filters.push_back(section->GetPressureDrop());
        if (const auto* fan = dynamic_cast<const CVentMandata*>(section))
            fans.push_back(fan);
    }
    ASSERT_EQ(filters.size(), 2U);
    ASSERT_EQ(fans.size(), 2U);
    const CVentMandata& returnFan = fans[0]->duty.ripresa ? *fans[0] : *fans[1];
    const CVentMandata& supplyFan = fans[0]->duty.ripresa ? *fans[1] : *fans[0];
    EXPECT_NEAR(returnFan.GetPerditeInterne(), filters[1] + exhaustDrop, 1);
    EXPECT_GE(supplyFan.GetPerditeInterne(), filters[0] + plates.GetPressureDrop(AirLine::Supply) - 1);

    // Its internal SFP, which the regulation asks of a unit with recovery, from the two fans' parts.
    const InternalSfp sfp = CalcolaSFPint(Offer());
    EXPECT_GT(sfp.value, 0);
    EXPECT_DOUBLE_EQ(sfp.value, sfp.supply.part + sfp.exhaust.part);

    for (const char* language : {kEnglish, kItalian}) {
        const std::string page = PrintIn(language, "compact_unit");
        EXPECT_THAT(page, HasSubstr(language == std::string(kEnglish) ? "Internal SFP" : "SFP interna"));
        // One drop for each air through the plates, as its fan counts it.
        EXPECT_THAT(
            page, HasSubstr(Format("\tPa\t%d\t%d\n", plates.PackDrop(AirLine::Supply), plates.PackDrop(AirLine::Return))
                                .toStdString()));
        EXPECT_THAT(
            page,
            HasSubstr(Format("%.0f+%d\tPa", returnFan.request.staUtile, returnFan.GetPerditeInterne()).toStdString()));
        // The catalogue unit meets the tier in force, and the page says which.
        const bool english = language == std::string(kEnglish);
        EXPECT_THAT(page, HasSubstr(english ? "Complies with ErP 2018" : "Conforme a ErP 2018"));
    }
}

TEST_F(StandardSeriesAsSold, TheDuctedUnitsPageGivesItsPriceAndTotalBelowItsParts)
{
    BuildDuctedUnit();
    const Money price = Offer().totals.m_price;
    ASSERT_GT(price, Money());
    for (const char* language : {kEnglish, kItalian}) {
        const std::string page = PrintIn(language, "ducted_unit");
        const bool english = language == std::string(kEnglish);
        const QString amount = FormatCurrency(price, QLocale(english ? QLocale::English : QLocale::Italian));
        EXPECT_THAT(page, HasSubstr(english ? "Options of the unit" : "Accessori dell'unità"));
        EXPECT_THAT(page, HasSubstr(english ? "List price, EURO" : "Prezzo di listino, EURO")) << page;
        EXPECT_THAT(page, HasSubstr(english ? "Unit list price" : "Prezzo unitario di listino"));
        EXPECT_THAT(page, HasSubstr(english ? "List prices, VAT excluded." : "Prezzi di listino, IVA esclusa."));
        EXPECT_THAT(page, HasSubstr(amount.toStdString())) << language;
        if (english) {
            EXPECT_NEAR(PartsTotal(page), price.ToDouble(), 1) << "the parts add up to the price\n" << page;
        }
    }
}

TEST_F(StandardSeriesAsSold, TheDuctedUnitsMotorDriveAndSoundAreThoseOfItsForm)
{
    BuildDuctedUnit();
    auto& fan = dynamic_cast<CVentMandata&>(*Offer().FindSection(SectionType::Fan));
    ASSERT_TRUE(fan.Has(acc::FanMotorClass, val::MotorIe2)) << "the form's class";
    ASSERT_TRUE(fan.Has(acc::FanInverter, val::NoInverter));
    ASSERT_TRUE(fan.Has(acc::FanDrive, val::FixedPulleys));

    // The fan's table shows the panel's figures for the chosen fan: its voltage and its sound pressure.
    const UnitSummary summary = SummariseUnit(Offer());
    ASSERT_TRUE(summary.fan);
    EXPECT_EQ(summary.fan->voltage, 400);
    EXPECT_NEAR(summary.soundPressure, summary.fan->soundPressure, 0.05) << "the properties and the panel";
    const auto& table = ui::Find<ResultTable>(Frame(), "fans");
    ASSERT_GT(table.rowCount(), 0);
    const auto cell = [&](int row, int column) { return table.item(row, column)->text().remove(',').toDouble(); };
    bool chosenShown = false;
    for (int row = 0; row < table.rowCount(); ++row) {
        EXPECT_EQ(cell(row, 3), 400) << "row " << row;
        if (std::abs(cell(row, 0) - summary.fan->absorbedPower) < 0.005) {
            chosenShown = true;
            EXPECT_NEAR(cell(row, 2), summary.fan->soundPressure, 0.05);
        }
    }
    EXPECT_TRUE(chosenShown);

    for (const char* language : {kEnglish, kItalian}) {
        const std::string page = PrintIn(language, "ducted_unit_motor");
        const bool english = language == std::string(kEnglish);
        EXPECT_THAT(page, HasSubstr(english ? "Efficiency class\tIE2" : "Classe di efficienza\tIE2")) << page;
        EXPECT_THAT(page, testing::Not(HasSubstr("IE1")));
        EXPECT_THAT(page, HasSubstr(english ? "Inverter not included in the offer" : "Inverter non compreso"));
        EXPECT_THAT(page, testing::Not(HasSubstr(english ? "Variable speed by inverter" : "Velocità variabile")));
        // The page's sound pressure at 1 m is the panel's.
        EXPECT_THAT(page, HasSubstr(Format("\t%.0f\n", summary.fan->soundPressure).toStdString()));
    }
}

TEST_F(StandardSeriesAsSold, TheDuctedUnitsFilterPrintsItsFaceAndItsThreeDrops)
{
    BuildDuctedUnit();
    auto& filter = dynamic_cast<CFiltri&>(*Offer().FindSection(SectionType::CellFilter));
    const double design = filter.GetPressureDrop();
    ASSERT_GT(filter.DpInizialeFiltro, 0);
    EXPECT_EQ(filter.DpFinaleFiltro, CFiltri::kPanelFinalDrop) << "changed at the panels' final drop";
    EXPECT_LT(filter.DpInizialeFiltro, filter.DpFinaleFiltro);
    // The casing's cross-section, as the unit's face velocity gives it: 2,500 m³/h at 2.2 m/s.
    const double face = Offer().GetPortata(kWholeUnit) / (3600 * Offer().unit.Velgas);
    EXPECT_NEAR(face, 0.32, 0.01);
    for (const char* language : {kEnglish, kItalian}) {
        const std::string page = PrintIn(language, "ducted_unit_filter");
        const bool english = language == std::string(kEnglish);
        const QString area = Format("%.2f", face).replace('.', english ? '.' : ',');
        EXPECT_THAT(page,
                    HasSubstr(Format("%s\t%s\tm²", english ? "Face area" : "Superficie frontale", area).toStdString()));
        EXPECT_THAT(page, HasSubstr(Format("%s\t%.0f\tPa", english ? "Clean pressure drop" : "Perdita iniziale",
                                           filter.DpInizialeFiltro)
                                        .toStdString()));
        EXPECT_THAT(page,
                    HasSubstr(Format("%s\t%.0f\tPa", english ? "Design pressure drop" : "Perdita di progetto", design)
                                  .toStdString()));
        EXPECT_THAT(page,
                    HasSubstr(Format("%s\t150\tPa", english ? "Final pressure drop" : "Perdita finale").toStdString()));
    }
}

// The fan overcomes what the air loses in each section, as their blocks print it: the filter's design drop, each coil's
// own and the cooler's separator, the silencer's.
TEST_F(StandardSeriesAsSold, TheDuctedUnitsSectionsDropsAreTheFansInternalPressure)
{
    BuildDuctedUnit();
    const QString page = QString::fromStdString(PrintIn(kEnglish, "ducted_unit_drops"));
    double drops = 0;
    for (const char* label : {"Design pressure drop", "Pressure drop", "Separator pressure drop:"})
        for (const double drop : Figures(page, label, "Pa"))
            drops += drop;
    const std::vector<double> fan = Figures(page, "External + internal pressure", "Pa");
    ASSERT_EQ(fan.size(), 2u) << page.toStdString();
    EXPECT_NEAR(fan[1], drops, 1) << page.toStdString();
}

} // namespace
