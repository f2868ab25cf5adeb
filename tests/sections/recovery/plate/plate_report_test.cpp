/*
 * Exercises what a plate exchanger section puts on paper: the printed unit pages, the lines of the
 * offer, and the numbered report fields from which texts are read. Each test builds a unit through
 * the shared fixture, changes accessories or stored results, and compares the text that comes out.
 * Where a whole unit is printed after choices were changed, Settle runs first and a positive price
 * is asserted. Field tests skip that step and write straight into the section's result, so they
 * show which inputs a field depends on.
 */
#include "sections/recovery/plate/plate_test.h"

#include "core/config.h"
#include "core/format.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"
#include "model/sections/section_report.h"
#include "output/printing/offer_printer.h"
#include "output/printing/print_settings.h"
#include "sections/filters/value_table.h"
#include "sections/recovery/standard_unit_heaters.h"
#include "support/printers.h"

using PlateReport = PlateTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(PlateReport, PrintsBothAirsTheFilterAndTheDampers)
{
    TestUnit unit(8, 12000);
    CRecupStaticoSect& plates = Build(unit);
    Choose(plates.FirstDamper(), acc::RecoveryDamperServo, 631);
    Choose(plates.ThirdDamper(), acc::RecoveryDamperMesh, val::RecoveryDamperMesh);
    Choose(plates.RecirculationDamper(), acc::Recirculation, val::WithRecirculation);
    Choose(plates, acc::PlateEliminator, val::WithPlateEliminator);
    Settle(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());

    // Saves each variant as a PDF under its own file name, then returns the same pages as plain
    // text for the caller to search. The check for "(V" runs on every variant printed through it.
    const auto print = [&](const char* file) {
        const auto pages = OfferPrinter(unit.document).PrintUnit();
        WritePdf(pages.value(), ArtifactPath(file), "Plates");
        const std::string text = pages->grid.ToPlainText().toStdString();
        EXPECT_THAT(text, Not(HasSubstr("(V")));
        return text;
    };
    const std::string winter = print("plates.pdf");
    // The section's own texts carry their own decimal sign, whereas the page follows the print
    // language, so each text is converted before it is searched for.
    for (const QString& text :
         {QString("BI AL 10"), plates.GetReportField(5), plates.FirstDamper().Damper().transposedText,
          plates.m_filtroRec.Gruppi[cell_group::Whole].Dimensioni()})
        EXPECT_THAT(winter, HasSubstr(WithDecimalSignOf(PrintLanguage().Locale(), text).toStdString()));
    // The exchanger names its screen height by width.
    const infoSerranda& exhaust = plates.ThirdDamper().Damper();
    EXPECT_EQ(exhaust.meshText, QString("Rete antivolatile %1x%2").arg(exhaust.height).arg(exhaust.width));
    EXPECT_NE(exhaust.height, exhaust.width);

    // The summer result is a copy of the winter one with only the power changed. The odd value
    // 13.37 makes a match on the page attributable to the summer figures.
    plates.m_stampaVerifica = true;
    plates.m_risultatoEstivo = plates.m_risultato;
    plates.m_risultatoEstivo.power = -13.37;
    EXPECT_THAT(print("plates_summer.pdf"), HasSubstr("13,37"));
    unit.offer.OfferState<PrintSettings>().commercial = true;
    EXPECT_THAT(print("plates_commercial.pdf"), HasSubstr("12000,00"));

    // Offer lines go to a grid of their own, apart from the printed pages, and must show the
    // exhaust drop as a whole number of pascals.
    GridDocument grid;
    OfferLines lines(grid, "€");
    plates.WriteOfferLines(lines);
    EXPECT_THAT(grid.ToPlainText().toStdString(),
                HasSubstr(Format("%d Pa", plates.m_risultato.exhaustPressureDrop).toStdString()));
}

TEST_F(PlateReport, WithoutFilterAndDampersTheirHeadingIsLeftOut)
{
    TestUnit unit(8, 12000);
    CRecupStaticoSect& plates = Build(unit);
    const std::string heading = PrintText(TextId{918521}).toStdString();
    const auto printed = [&] {
        return OfferPrinter(unit.document).PrintUnit().value().grid.ToPlainText().toStdString();
    };
    // Finding the heading while filter and dampers are present gives meaning to its absence at the
    // end: a wrong text number would fail here first.
    ASSERT_THAT(printed(), HasSubstr(heading));

    Choose(plates, acc::PlateFilter, val::NoPlateFilter);
    for (CSerrandeSect* damper : {&plates.FirstDamper(), &plates.ThirdDamper()})
        Choose(*damper, acc::RecoveryDamperKind, val::NoRecoveryDamper);
    Settle(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    EXPECT_THAT(printed(), Not(HasSubstr(heading)));
}

TEST_F(PlateReport, FieldsFollowTheMakerTheBypassAndTheFilterClass)
{
    TestUnit unit(8);
    CRecupStaticoSect& plates = Build(unit);
    // The count of three shows up in field 17 only once the maker is Heatex; under the fixture's
    // maker the same field gives the bare name.
    plates.m_risultato.exchangerCount = 3;
    EXPECT_EQ(plates.GetReportField(17), "BI AL 10");
    plates.m_marca = PlateMaker::Heatex;
    EXPECT_EQ(plates.GetReportField(17), "N°3 BI AL 10");

    // Field 783 needs three things at once: a bypass flow, a reported bypass state and the bypass
    // accessory. Field 779 still gives the state after the bypass is deselected.
    plates.m_risultato.bypassFlow = 2500;
    EXPECT_EQ(plates.GetReportField(783), " ") << "no frost is reported";
    plates.m_risultato.bypassState = -8.5;
    EXPECT_EQ(plates.GetReportField(783), "2500");
    Choose(plates, acc::PlateBypass, val::NoBypass);
    EXPECT_EQ(plates.GetReportField(783), " ");
    EXPECT_EQ(plates.GetReportField(779), "-8.5");

    Choose(plates, acc::PlateFilterClass, 855);
    plates.Recalculate();
    EXPECT_EQ(plates.GetReportField(221),
              Format("N° %d %s", plates.m_filtroRec.Gruppi[cell_group::Whole].NCelle, ClassWithEfficiency("F8")));
    Choose(plates, acc::PlateFilter, val::NoPlateFilter);
    EXPECT_EQ(plates.GetReportField(221), " ");
}

TEST_F(PlateReport, AStandardUnitPrintsItsHeatersAroundTheExchanger)
{
    TestUnit unit(8, 12000);
    CRecupStaticoSect& plates = Build(unit);
    unit.offer.modes.m_isTemplateUnit = true;
    // Each heater has two ratings and a flag for each. The pre-heater has its second fitted, hence
    // 12.0 in field 5005, and the post-heater its first, hence 3.0 in field 5305. The flow of
    // 12000 is twice the reference 6000, so with exponent 2 the pre-heater's 20 becomes 20 × 2² =
    // 80 in field 5238.
    unit.offer.UnitState<StandardUnitHeaters>() = {.electric = true,
                                                   .pre = {{false, true}, {6, 12}, 20},
                                                   .post = {{true, false}, {3, 9}, 10},
                                                   .referenceFlow = 6000,
                                                   .flowExponent = 2};
    ASSERT_TRUE(plates.SelectReportTemplate());
    EXPECT_EQ(plates.Report().pages,
              (QStringList{"Coloritrat.ogl", "BattEletPre.ogl", "RecStatico.ogl", "BattEletPost.ogl"}));
    EXPECT_EQ(plates.GetReportField(5005), "12.0");
    EXPECT_EQ(plates.GetReportField(5238), "80");
    EXPECT_EQ(plates.GetReportField(5305), "3.0");
}
