// The standard series as a new user meets them: the compact units' compliance, and the words and ways of their
// windows and pages.

#include "core/format.h"
#include "core/profile.h"
#include "core/user.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/unit_summary.h"
#include "model/ratings/ecodesign.h"
#include "model/ratings/rated_sections.h"
#include "model/wizard/unit_accessories.h"
#include "output/printing/offer_printer.h"
#include "output/printing/print_settings.h"
#include "sections/fans/fan_section.h"
#include "sections/recovery/plate/plate_section.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "support/ui/opened_files.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class StandardSeriesWords : public FlowTest {
protected:
    /// A unit of the series (8 compact, 9 ducted) for the air flow, of the first size that the wizard proposes.
    void BuildUnit(int series, int airFlow)
    {
        WriteProfileInt("Options", "GUIDA", 1);
        const ui::WhenDialogOpens start("startDialog",
                                        [&](QWidget& dialog) { ui::Click(dialog, QString("series%1").arg(series)); });
        const ui::WhenDialogOpens size("unitWizard", [&](QWidget& wizard) {
            ui::Enter(wizard, "supplyFlow", QString::number(airFlow));
            ui::Click(wizard, "select");
            ui::ClickRow(wizard, "sizes", 0);
            for (int page = 0; page < 3 && wizard.isVisible(); ++page)
                ui::Click(wizard, "ok");
        });
        StartAsUser(kEnglish);
    }

    /// A ducted unit for 2,500 m³/h with the option, which brings its sections, ticked.
    void BuildDuctedWith(int option)
    {
        BuildUnit(9, 2500);
        const ui::WhenDialogOpens options("unitOptions", [&](QWidget& dialog) {
            ui::Click(dialog, QString("option%1").arg(option));
            ui::Click(dialog, "ok");
        });
        ui::Click(Frame(), "accessories");
    }

    /// The unit's page in the language, as its text; its PDF goes among the artifacts.
    std::string PageIn(const char* language, const QString& name)
    {
        Offer().OfferState<PrintSettings>().language = language;
        const auto pages = OfferPrinter(*Offer().Document()).PrintUnit();
        if (!pages)
            return {};
        WritePdf(*pages, ArtifactPath(name + '_' + language + ".pdf"), name);
        return pages->grid.ToPlainText().toStdString();
    }

    CRecupStaticoSect& Plates() const
    {
        return dynamic_cast<CRecupStaticoSect&>(*Offer().FindSection(SectionType::PlateExchanger));
    }
};

// A compact model is built with one counter-flow pack, which keeps it within the tier in force over the whole range
// that its size is sold for.
TEST_F(StandardSeriesWords, EveryCompactSizeMeetsTheTierInForceOverItsRange)
{
    struct Case {
        const char* size;
        int flow;
    };
    const Case cases[] = {{"ZC10-P", 800},  {"ZC10-P", 1400}, {"ZC10-P", 2000}, {"ZC20-P", 2800},
                          {"ZC20-P", 3800}, {"ZC35-P", 4950}, {"ZC35-P", 6000}};
    std::map<QString, QString> packOfSize;
    for (const auto& [size, flow] : cases) {
        BuildUnit(8, flow);
        ASSERT_EQ(Offer().unit.sigla.trimmed(), size) << flow;
        const QString pack = Plates().m_risultato.modelName;
        EXPECT_THAT(pack.toStdString(), testing::StartsWith("RC")) << "a counter-flow pack, at " << flow;
        // One pack for each model, that of its tests, whatever the flow.
        const auto [known, first] = packOfSize.try_emplace(size, pack);
        EXPECT_EQ(known->second, pack) << size << " at " << flow;

        const TierCheck tier = VerificaEcodesign2018(Offer());
        EXPECT_GE(tier.recoveryEfficiency, 73) << size << " at " << flow;
        EXPECT_LE(tier.recoveryEfficiency, 85) << size << " at " << flow;
        EXPECT_TRUE(tier.passed) << size << " at " << flow << ": SFPint " << CalcolaSFPint(Offer()).value << " against "
                                 << tier.limit;
    }
}

// The ZC20-P's pack, 1200 mm long, 640 mm of plates between its walls and bypass, plates 3.4 mm apart, by hand at the
// Ecodesign conditions (dry, 5 and 25 °C, 1.0 kg/s each way): Re = 1460 in channels of 6.8 mm, Nu = 19, h = 71
// W/(m² K) on either side of 124 m², so NTU = 4.4; pure counter flow gives 81 %, cross flow 73 %, and a pack whose
// ends are in cross flow (a fifth of it) 79.8 %.
TEST_F(StandardSeriesWords, TheCompactPackGivesTheEfficiencyOfAHandCalculation)
{
    BuildUnit(8, 3000);
    ASSERT_EQ(Offer().unit.sigla.trimmed(), "ZC20-P");
    EXPECT_EQ(Plates().m_risultato.modelName, "RC1200-830");
    EXPECT_NEAR(Plates().GetEfficienza(), 79.8, 0.5);
    EXPECT_NEAR(Plates().PackDrop(AirLine::Supply), 136, 3) << "the tested drop, Pa";
}

// The file of a print names who printed it, the offer, the unit and the kind apart, and the main window says where it
// went.
TEST_F(StandardSeriesWords, APrintSaysWhereItsFileWent)
{
    BuildUnit(9, 2500);
    Offer().unit.RIFERIMENTO = "AHU-1 ducted";
    OpenedFiles opened;
    messages.Allow("already exists", Answer::Yes);
    const ui::WhenDialogOpens settings("offerSheet", [](QWidget& sheet) {
        if (!ui::Find<QAbstractButton>(sheet, "exportPdf").isChecked())
            ui::Click(sheet, "exportPdf");
        ui::Click(sheet, "ok");
    });
    ui::Trigger(Frame(), "print");
    ASSERT_EQ(opened.paths.size(), 1);
    const QString file = QFileInfo(opened.paths.front()).fileName();
    EXPECT_EQ(file, Format("%s %d-%d AHU-1 ducted.PDF", UserName(), Offer().header.ANNO, Offer().header.PROGR));
    const QString said = Frame().statusBar()->currentMessage();
    EXPECT_THAT(said.toStdString(), HasSubstr("The print is saved as"));
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(opened.paths.front()))) << said.toStdString();
}

// The options of a standard unit, which the wizard offers, are at hand in the gallery as soon as the unit has its
// size, and again once the unit is reopened.
TEST_F(StandardSeriesWords, TheGalleryOffersTheOptionsOfAStandardUnit)
{
    const auto reachable = [this](const char* when) {
        const auto& options = ui::Find<QAbstractButton>(Frame(), "accessories");
        EXPECT_TRUE(options.isVisible() && options.isEnabled()) << when;
        bool opened = false;
        {
            const ui::WhenDialogOpens dialog("unitOptions", [&](QWidget& window) {
                opened = true;
                ui::Click(window, "cancel");
            });
            ui::Click(Frame(), "accessories");
        }
        EXPECT_TRUE(opened) << when;
    };
    BuildUnit(8, 3000);
    reachable("a new compact unit");
    BuildUnit(9, 2500);
    reachable("a new ducted unit");
    Save();
    const int offerId = Offer().header.IDOffer;
    WriteProfileInt("Options", "GUIDA", 0);
    StartAsUser();
    ASSERT_TRUE(Offer().Document()->Editor().OpenOffer(offerId));
    reachable("a ducted unit reopened");
}

// The gallery does not add a section to a compact unit, which is its catalogue model, and says why.
TEST_F(StandardSeriesWords, TheGallerySaysWhyACompactUnitTakesNoFurtherSection)
{
    BuildUnit(8, 3000);
    const int sections = Offer().GetSectionCount();
    messages.Expect("takes no further sections");
    ui::Click(Frame(), QString("addSection%1").arg(Code(SectionType::Silencer)));
    EXPECT_EQ(Offer().GetSectionCount(), sections);

    // A ducted unit takes them.
    BuildUnit(9, 2500);
    const int ducted = Offer().GetSectionCount();
    AddSection(SectionType::Silencer);
    EXPECT_EQ(Offer().GetSectionCount(), ducted + 1);
}

// The compact wizard proposes its sizes for the return air that the model takes back, against its return fan's
// pressure, and shows both; a ducted unit has no return line.
TEST_F(StandardSeriesWords, TheCompactWizardShowsTheReturnSideItSizesFor)
{
    for (const auto& [series, flow, returned, pressure] : {std::tuple{8, 3000, 3000, 200}, {9, 2500, 0, 0}}) {
        WriteProfileInt("Options", "GUIDA", 1);
        QString shownFlow;
        QString shownPressure;
        const ui::WhenDialogOpens start("startDialog",
                                        [&](QWidget& dialog) { ui::Click(dialog, QString("series%1").arg(series)); });
        const ui::WhenDialogOpens size("unitWizard", [&](QWidget& wizard) {
            ui::Enter(wizard, "supplyFlow", QString::number(flow));
            ui::Click(wizard, "select");
            shownFlow = ui::Find<QLineEdit>(wizard, "returnFlow").text();
            shownPressure = ui::Find<QLineEdit>(wizard, "returnPressure").text();
            if (series == 8)
                ui::Screenshot(wizard, "compact_wizard_sizes");
            ui::ClickRow(wizard, "sizes", 0);
            for (int page = 0; page < 3 && wizard.isVisible(); ++page)
                ui::Click(wizard, "ok");
        });
        StartAsUser(kEnglish);
        EXPECT_EQ(shownFlow.remove(',').toInt(), returned) << "series " << series;
        EXPECT_EQ(shownPressure.toInt(), pressure) << "series " << series;
        if (series == 8) {
            EXPECT_EQ(Offer().GetPortata(kReturnSide), returned);
            for (const CVentMandata* fan : FansOf(Offer())) {
                if (fan->duty.ripresa) {
                    EXPECT_EQ(fan->request.staUtile, pressure) << "the unit is given what the wizard showed";
                }
            }
        }
    }
}

// The results panel names whose power it gives where a unit has two fans.
TEST_F(StandardSeriesWords, TheResultsPanelSaysWhichFansPowerItGives)
{
    BuildUnit(8, 3000);
    const UnitSummary summary = SummariseUnit(Offer());
    ASSERT_GT(summary.returnFanPower, 0);
    const auto caption = [this](const char* field) {
        auto& value = ui::Find<QWidget>(Frame(), field);
        for (const QLabel* label : value.parentWidget()->findChildren<QLabel*>())
            if (label->buddy() == &value)
                return label->text().toStdString();
        return std::string();
    };
    ui::Screenshot(Frame(), "compact_results_panel");
    EXPECT_EQ(caption("fanPower"), "Absorbed power - Supply");
    EXPECT_EQ(caption("fanReturnPower"), "Absorbed power - Return");
    EXPECT_EQ(ui::Find<QLineEdit>(Frame(), "fanReturnPower").text().toStdString(),
              Format("%.2f", summary.returnFanPower).toStdString());

    // A unit of one fan gives its power as it is.
    BuildUnit(9, 2500);
    EXPECT_EQ(caption("fanPower"), "Absorbed power");
    EXPECT_FALSE(ui::Find<QWidget>(Frame(), "fanReturnPower").isVisible());
}

// The flanges on both ends of a ducted unit are an intake section ahead of its filter and an outlet section after its
// fan, as the unit's composition and each section's page name them.
TEST_F(StandardSeriesWords, TheDuctedUnitsEndsAreItsIntakeAndItsOutlet)
{
    BuildDuctedWith(unit_option::kFlatFlanges);
    const int count = Offer().GetSectionCount();
    ASSERT_GE(count, 4);
    EXPECT_EQ(Offer().GetSection(0)->GetSectionName(), "Intake section");
    EXPECT_EQ(Offer().GetSection(count - 1)->GetSectionName(), "Outlet section");
    ui::Screenshot(Frame(), "ducted_unit_ends");
    for (const auto& [language, composition] :
         {std::pair{kEnglish, "Intake section – Panel filter – Cooling coil – Supply fan – Outlet section"},
          {kItalian, "Sezione di aspirazione – Filtro a celle – Batteria di raffreddamento – Ventilatore di mandata – "
                     "Sezione di mandata"}})
        EXPECT_THAT(PageIn(language, "ducted_unit_ends"), HasSubstr(composition)) << language;
}

} // namespace
