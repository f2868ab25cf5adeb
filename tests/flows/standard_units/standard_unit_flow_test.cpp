/*
 * Walks through the making of standard, compact and modular units as a user does, from the start
 * dialog or a template to the price, and for two of them to the printed page. Handlers for the
 * dialogs are set up before the click or start that opens them, because they act while that call
 * is still running. The checks then read the offer behind the window, its totals and the text of
 * the page. Prices are compared with an earlier price of the same unit rather than with fixed
 * amounts, and templates are checked against their own archive.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/profile.h"
#include "formats/pages/page_files.h"
#include "model/offer/unit_summary.h"
#include "model/sections/air_state.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/unit_accessories.h"
#include "output/printing/offer_printer.h"
#include "sections/fans/fan_section.h"
#include "sections/recovery/recovery_section.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "ui/controls/drawing_control.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace {

using enum SectionType;
using testing::ElementsAre;

// Adds two readings to the common flow: the unit as a row of section types, and its printed page
// as text.
class StandardUnitFlow : public FlowTest {
protected:
    // In the order of the unit's sections, so ElementsAre checks their sequence as well as their
    // presence.
    std::vector<SectionType> Types() const
    {
        std::vector<SectionType> types;
        for (const CBaseSect* section : Offer().Sections())
            types.push_back(section->GetSectType());
        return types;
    }

    /// Prints the unit's page to the artifact `name`.pdf, which names the size and gives the flow. Gives its text.
    QString PrintUnit(const QString& name, const QString& size, const QString& flow)
    {
        const auto pages = OfferPrinter(*Offer().Document()).PrintUnit();
        // An empty text goes back to the caller, whose own search in it then fails too, without a
        // missing page being read.
        if (!pages) {
            ADD_FAILURE() << "not printed";
            return {};
        }
        // Written before the text is checked, so the artifact is there to look at when a check
        // fails.
        WritePdf(*pages, ArtifactPath(name + ".pdf"), size);
        const QString text = pages->grid.ToPlainText();
        EXPECT_TRUE(text.contains(size)) << text.toStdString();
        EXPECT_TRUE(text.contains(flow));
        return text;
    }
};

TEST_F(StandardUnitFlow, ANewUserPicksADuctedUnitFromTheTableAddsAnOptionAndPrintsIt)
{
    // The program starts with the dialog of the series.
    WriteProfileInt("Options", "GUIDA", 1);
    {
        const ui::WhenDialogOpens series("startDialog", [](QWidget& dialog) {
            ui::Screenshot(dialog, "standard_start_dialog");
            ui::Click(dialog, "series9");
        });
        // Picking the series in the first dialog leads on to this one, so both handlers have to be
        // in place before the program starts.
        const ui::WhenDialogOpens size("unitWizard", [](QWidget& wizard) {
            ui::Choose(wizard, "coilType", plant::kFourPipes);
            ui::Enter(wizard, "supplyFlow", "3000");
            // The table of sizes is filled for the flow just typed, so the flow comes first and
            // the row after.
            ui::Click(wizard, "select");
            ui::ClickRow(wizard, "sizes", 0);
            ui::Screenshot(wizard, "standard_wizard");
            // A new unit is offered the pressure its fan would be selected for; the user asks for more.
            EXPECT_EQ(ui::Find<QLineEdit>(wizard, "supplyPressure").text(), "150");
            ui::Enter(wizard, "supplyPressure", "300");
            // Through the design conditions and the options, which stay as they are.
            for (int page = 0; page < 3 && wizard.isVisible(); ++page)
                ui::Click(wizard, "ok");
        });
        StartAsUser();
    }
    EXPECT_EQ(Offer().unit.SERIEMAC, 9);
    EXPECT_THAT(Types(), ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Fan));
    // The first size offered for 3000; the choice from the table below replaces it.
    EXPECT_EQ(Offer().unit.sigla, "ZD18");

    {
        const ui::WhenDialogOpens table("standardUnits", [](QWidget& dialog) {
            auto& rows = ui::Find<QTableWidget>(dialog, "standardUnitTable");
            // The row picked below is number 8, the ninth of these twelve.
            EXPECT_EQ(rows.rowCount(), 12);
            // The caption of each group of columns stands over those of its columns that are in sight, and follows
            // them when the table is scrolled.
            const QHeaderView& header = *rows.horizontalHeader();
            // Compares both edges of a group's caption with the outer edges of its first and last
            // columns.
            const auto expectOverColumns = [&](const char* group, int first, int last) {
                const QWidget& columns = *header.viewport();
                const auto x = [&](int column, int offset) {
                    // A header gives positions relative to its visible part, so a scrolled column
                    // can start left of it or beyond its end. With 600 pixels in sight, -40 counts
                    // as 0 and 650 as 600, which is where the caption has to stop.
                    const int inSight = std::clamp(header.sectionViewportPosition(column) + offset, 0, columns.width());
                    // Caption and columns sit in different parents, so both are brought to the
                    // dialog's coordinates before they are compared.
                    return columns.mapTo(&dialog, QPoint(inSight, 0)).x();
                };
                const QWidget& caption = ui::Find<QWidget>(dialog, group);
                EXPECT_EQ(caption.mapTo(&dialog, QPoint()).x(), x(first, 0)) << group;
                // The column's start plus its width is the point just past it, as the caption's
                // width is for the caption.
                EXPECT_EQ(caption.mapTo(&dialog, QPoint(caption.width(), 0)).x(), x(last, header.sectionSize(last)))
                    << group;
            };
            // Factor 0 puts the table at its left end, and factor 1 at the bar's maximum, its
            // right end.
            for (const int scrolled : {0, 1}) {
                rows.horizontalScrollBar()->setValue(scrolled * rows.horizontalScrollBar()->maximum());
                expectOverColumns("coolingGroup", 2, 7);
                expectOverColumns("fanGroup", 8, 11);
            }
            rows.horizontalScrollBar()->setValue(0);
            ui::Screenshot(dialog, "standard_units");
            ui::ClickRow(dialog, "standardUnitTable", 8);
            ui::Click(dialog, "ok");
        });
        ui::Click(Frame(), "results");
    }
    EXPECT_EQ(Offer().unit.sigla, "ZD30");
    const auto& fan = static_cast<const CVentMandata&>(*Offer().FindSection(Fan));
    // The 300 was typed in the wizard for the earlier size and has to outlive the change to
    // another standard unit.
    EXPECT_EQ(fan.request.staUtile, 300) << "the template's own 150 Pa gives way to the pressure asked for";
    EXPECT_EQ(Offer().unit.PRESSMANDATA, 300);
    // Kept as the base for the comparison after the options are added.
    const Money tableChoice = Offer().totals.m_price;
    EXPECT_GT(tableChoice, Money());

    {
        const ui::WhenDialogOpens options("unitOptions", [](QWidget& dialog) {
            ui::Click(dialog, QString("option%1").arg(unit_option::kSilencer));
            ui::Click(dialog, "gridOption50");
            EXPECT_FALSE(dialog.findChild<QWidget*>("heaterInletTemperature")) << "only the compact units show it";
            ui::Screenshot(dialog, "standard_unit_options");
            ui::Click(dialog, "ok");
        });
        // The fan's form is opened first, so the summary found in the window afterwards must have
        // been put there by the options.
        OpenView(*Offer().FindSection(Fan));
        ui::Click(Frame(), "accessories");
    }
    // The silencer goes in just before the fan; the other sections keep their order.
    EXPECT_THAT(Types(), ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Silencer, Fan));
    EXPECT_EQ(View().objectName(), "summary") << "the unit's summary, with the new sections";
    Price();
    const Money price = Offer().totals.m_price;
    EXPECT_GT(price, tableChoice) << "the silencer and the control panel";
    ui::Screenshot(Frame(), "standard_unit");

    // The page writes thousands with a point, so the flow of 3000 is looked for as 3.000.
    const QString printed = PrintUnit("standard_unit", "ZD30", "3.000");
    // The word boundaries keep longer numbers such as 1300 or 3000 from passing for the pressure.
    EXPECT_TRUE(printed.contains(QRegularExpression("\\b300\\b"))) << "the external pressure on the page";
}

TEST_F(StandardUnitFlow, ANewUserPicksACompactUnitWithItsPlatesAddsAnElectricReheaterAndTheAntifrostHeaterAndPrintsIt)
{
    WriteProfileInt("Options", "GUIDA", 1);
    {
        const ui::WhenDialogOpens series("startDialog", [](QWidget& dialog) { ui::Click(dialog, "series8"); });
        const ui::WhenDialogOpens size("unitWizard", [](QWidget& wizard) {
            ui::Enter(wizard, "supplyFlow", "2800");
            ui::Click(wizard, "select");
            ui::ClickRow(wizard, "sizes", 0);
            // Confirms at most three pages and stops as soon as the wizard has closed, so no click
            // goes to a dialog that is gone.
            for (int page = 0; page < 3 && wizard.isVisible(); ++page)
                ui::Click(wizard, "ok");
        });
        StartAsUser();
    }
    EXPECT_EQ(Offer().unit.SERIEMAC, 8);
    // Only the beginning is compared, since the name of a compact unit may go on after its size.
    EXPECT_TRUE(Offer().unit.sigla.startsWith("ZC20")) << Offer().unit.sigla.toStdString();
    EXPECT_THAT(Types(), ElementsAre(CellFilter, CellFilter, PlateExchanger, Fan, Fan));
    EXPECT_EQ(Offer().unit.Portatarip, 2800) << "as much air leaves as comes in";
    // The supply fan takes the pressure that the wizard offered; the return line, given none, keeps its template's.
    std::vector<double> pressures;
    // Both fans of the unit are of this class, so the list has two entries in section order: 150
    // for supply, then 200 for return.
    for (const CBaseSect* section : Offer().Sections())
        if (const auto* fan = dynamic_cast<const CVentMandata*>(section))
            pressures.push_back(fan->request.staUtile);
    EXPECT_THAT(pressures, ElementsAre(150, 200));
    EXPECT_EQ(Offer().unit.PRESSRIPRESA, 200) << "the unit keeps what its return fan is selected for";

    // The results of a compact unit come in pages, one after the other.
    ui::Click(Frame(), "results");
    Price();
    // The price without options, which the reheater and the heater must raise.
    const Money model = Offer().totals.m_price;
    EXPECT_GT(model, Money());

    {
        const ui::WhenDialogOpens options("unitOptions", [this](QWidget& dialog) {
            ui::Click(dialog, QString("option%1").arg(unit_option::kElectricReheater));
            {
                // The anti-frost heater is explained as it is ticked.
                const ui::WhenDialogOpens notice("antifrostNotice", [](QWidget&) {});
                // This click opens the notice while the options dialog is still open, so the inner
                // handler has to exist before it; its block ends before the next option is
                // clicked.
                ui::Click(dialog, QString("option%1").arg(unit_option::kAntifrostHeater));
            }
            EXPECT_TRUE(ui::IsShown(dialog, "heaterOutletHumidity"));
            // The field is in sight from the moment the heater is ticked, but cannot be filled in
            // yet.
            EXPECT_FALSE(ui::IsEnabled(dialog, "heaterOutletHumidity")) << "until the modulating heater is chosen";
            ui::Click(dialog, QString("option%1").arg(unit_option::kModulatingAntifrostHeater));
            // The heater takes in the air that leaves the plates, so its inlet must be the winter
            // temperature calculated for their outlet.
            const double plates = dynamic_cast<const CRecuperatoreSect&>(*Offer().FindSection(PlateExchanger))
                                      .GetRecoveryOutletConditions()
                                      .winterTemperature;
            // Always two decimals with a point: 7.5 is expected as 7.50.
            EXPECT_EQ(ui::TextOf(dialog, "heaterInletTemperature"), QString::number(plates, 'f', 2));
            ui::Screenshot(dialog, "compact_unit_options");
            ui::Click(dialog, QString("option%1").arg(unit_option::kModulatingAntifrostHeater));
            ui::Click(dialog, "ok");
        });
        ui::Click(Frame(), "accessories");
    }
    Price();
    EXPECT_GT(Offer().totals.m_price, model) << "the electric reheater and the anti-frost heater";
    ui::Screenshot(Frame(), "compact_unit");
    const QString sizes = ui::TextOf(Frame(), "infoDimensions");
    EXPECT_EQ(sizes, "2250x1300x1500 mm") << "both decks in one casing, on its base frame";

    // The page gives the sizes of the window, and the one block that the unit ships in, on its base frame.
    const std::string page = PrintUnit("compact_unit", "ZC20", "2.800").toStdString();
    // The leading tab marks the start of a cell, so 2250 is not found inside a longer number.
    for (const char* size : {"\t2250\tmm", "\t1300\tmm", "\t1500\tmm", "\t451\tkg"})
        EXPECT_THAT(page, testing::HasSubstr(size));
    // The block's height is split into casing and base frame: 1400 + 100 gives the 1500 that the
    // window shows.
    EXPECT_THAT(page, testing::HasSubstr("\t2250 mm\t1300 mm\t1400+100 mm\t451,0 kg\n"));
    // Works the dimensions out once more; the text taken from the window earlier must come out
    // unchanged.
    Frame().Document().Editor().RecomputeDimensions();
    EXPECT_EQ(ui::TextOf(Frame(), "infoDimensions"), sizes) << "as after any change";
}

} // namespace

namespace {

TEST_F(StandardUnitFlow, AUnitIsCopiedFromATemplateOfTheModularSeries)
{
    StartAsUser();
    NewUnit(10000); // only sized: it is left without a question
    const ui::WhenDialogOpens dialog("templateDialog", [](QWidget& dialog) {
        auto& tree = ui::Find<QTreeWidget>(dialog, "templates");
        // The templates hang below their groups, so the search has to go down the tree; without a
        // flag for partial matches the whole name must agree.
        const QList<QTreeWidgetItem*> found = tree.findItems("ZM mandata con batterie", Qt::MatchRecursive);
        // Leaves this handler before front() is called on an empty list; it does not end the test
        // itself.
        ASSERT_EQ(found.size(), 1);
        tree.setCurrentItem(found.front());
        EXPECT_FALSE(ui::Find<CDisegnoCtl>(dialog, "templatePicture").PictureRect().isEmpty()) << "its preview";
        ui::Enter(dialog, "supplyFlow", "8000");
        ui::Click(dialog, "select");
        ui::ClickRow(dialog, "sizes", 2);
        ui::Screenshot(dialog, "template_dialog");
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "newUnitFromTemplate");
    EXPECT_THAT(Types(), ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Fan));
    // The flow typed in the dialog replaces the 10000 of the unit that was in the window.
    EXPECT_EQ(Offer().unit.Portata, 8000);
    // The coils of a modular unit are calculated by the user.
    for (const int coil : {1, 2}) {
        // Sections count from 0, so 1 and 2 are the cold and the hot water coil after the filter.
        OpenView(*Offer().GetSection(coil));
        ui::Click(View(), "calculate");
    }
    Price();
    EXPECT_GT(Offer().totals.m_price, Money());
}

} // namespace

namespace {

TEST_F(StandardUnitFlow, ATemplateIsOpenedFromItsBarAndSavedAsANewOne)
{
    StartAsUser();
    // A brand that keeps no templates shows no template bar, which need not even be made.
    EXPECT_TRUE(!Frame().findChild<QWidget*>("templateBar") || !ui::IsShown(Frame(), "templateBar"));
    SetConfigValue("TEMPLATE", 2);
    SetConfigValue("NEWREVISIONE", 0);
    SetConfigList("MENUITEMTODELETE", {32778, 32839, 32835});
    // The settings were changed while the program was running, so the frame has to be made to look
    // at them again.
    ui::Trigger(Frame(), "refresh");
    EXPECT_TRUE(ui::IsShown(Frame(), "templateBar"));
    // The menus are made at the start, with the settings of then.
    EXPECT_FALSE(CMainFrame::OnShowPopupMenu("newRevision"));
    EXPECT_FALSE(CMainFrame::OnShowPopupMenu("price"));
    EXPECT_FALSE(CMainFrame::OnShowPopupMenu("importOffer"));
    EXPECT_FALSE(CMainFrame::OnShowPopupMenu("glossary"));
    // The counterpart to the four refusals above: a function that hid every entry would fail here.
    EXPECT_TRUE(CMainFrame::OnShowPopupMenu("openOffer"));
    EXPECT_FALSE(Frame().findChild<QAction*>("saveTemplate")->isEnabled()) << "no template is open";

    // The template archive already holds templates, so the save is checked as one more than this
    // count.
    const int templates = CDBTemplate().QueryRow("SELECT COUNT(*) AS N FROM OFFERTE").Int("N");
    ui::Trigger(Frame(), "newTemplate");
    EXPECT_TRUE(Offer().session.m_bTemplateEditing);
    // A template has no size.
    EXPECT_FALSE(Frame().findChild<QAction*>("selectSize")->isEnabled());
    AddSection(CellFilter);
    AddSection(Fan);
    {
        const ui::WhenDialogOpens sheet("offerSheet", [](QWidget& dialog) {
            ui::Screenshot(dialog, "template_sheet");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "saveTemplate");
    }
    EXPECT_EQ(CDBTemplate().QueryRow("SELECT COUNT(*) AS N FROM OFFERTE").Int("N"), templates + 1);
    // Both archives have a table of this name, so a template saved to the wrong one would turn up
    // here.
    EXPECT_EQ(CDBOfferte().QueryRow("SELECT COUNT(*) AS N FROM OFFERTE").Int("N"), 0) << "nothing among the offers";

    // Empties the window, so the sections found after opening can only have come from the archive.
    ui::Trigger(Frame(), "newTemplate");
    EXPECT_TRUE(Types().empty());
    {
        // No row is clicked, so the chooser opens what it has selected by itself.
        const ui::WhenDialogOpens chooser("offerChooser", [](QWidget& dialog) { ui::Click(dialog, "ok"); });
        ui::Trigger(Frame(), "openTemplate");
    }
    // With the plenum that the fan's outlet gets
    EXPECT_THAT(Types(), testing::IsSupersetOf({CellFilter, Fan}));
    // Compares addresses: the offer must be using the template archive itself.
    EXPECT_EQ(&Offer().Archive(), &CDBTemplate());
}

} // namespace
