// The sales road in the main window: the reference unit is built from an empty offer, priced, saved, found again
// after a restart and printed, once in Italian and once in English. Each form and each printed page is kept among the
// artifacts, to be looked at.

#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/offer/document.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "support/ui/opened_files.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

using enum SectionType;

namespace {

/// The pages are looked at, so they are drawn fine enough to read their small print.
constexpr int kPageDpi = 100;

class ReferenceUnitFlow : public FlowTest {
protected:
    /// The outdoor air comes in on the upper deck through the mixing box and its filter, crosses the plate exchanger
    /// and is treated and blown out on the lower deck; the return air is filtered and drawn by its fan on the upper
    /// deck after the exchanger, and leaves on the lower one.
    void Build()
    {
        NewUnit(10000);
        const std::vector<SectionType> strip{TwoWayMixingBox, BagFilter,    PlateExchanger,  Fan, CellFilter,
                                             ColdWaterCoil,   HotWaterCoil, SteamHumidifier, Fan, Silencer};
        // Until the box goes up, the exchanger after it makes it a return section, and the user is told; told too that
        // the exchanger, through which the whole flow now passes as outdoor air, ends the box's recirculation.
        messages.Expect(UiText(TextId{914018}).section("%s", 1, 1).trimmed());
        messages.Expect(UiText(TextId{914019}).section("%s", 1, 1).trimmed());
        for (const SectionType type : strip)
            sections.push_back(&AddSection(type));
        for (const int upper : {0, 1, 3, 4})
            UseContextMenu(*sections[upper], "changeDeck");
        Shot("built");
    }

    /// As a user calculates: along the air, the fans last, when the pressure drops are known.
    void Calculate()
    {
        for (const bool fans : {false, true}) {
            for (CBaseSect* section : sections) {
                if (section->Is(Fan) != fans)
                    continue;
                QWidget& view = OpenView(*section);
                if (fans) { // the one moved to the return air is titled as the return fan
                    EXPECT_EQ(ui::Find<QTabWidget>(view, "tabs").tabText(0), section->GetSectionName());
                }
                if (section->Is(ColdWaterCoil) || section->Is(HotWaterCoil))
                    ui::Click(view, "inletFromUnit");
                if (view.findChild<QWidget*>("calculate") && ui::IsShown(view, "calculate"))
                    ui::Click(view, "calculate");
                Shot(QString("%1_%2").arg(section->GetPosition(), 2, 10, QChar('0')).arg(Code(section->GetSectType())));
            }
        }
    }

    /// After a restart, as at the program's next start, the saved offer is chosen among those of the archive.
    void Reopen(const char* language, int offerId)
    {
        StartAsUser(language);
        Shot("restarted");
        const ui::WhenDialogOpens user("offerChooser", [&](QWidget& chooser) {
            ui::Enter(chooser, "customer", kCustomer);
            ui::Screenshot(chooser, Name("chooser"));
            ui::ClickRow(chooser, "offers", 0);
            ui::Click(chooser, "ok");
        });
        ui::Trigger(Frame(), "openOffer");
        EXPECT_EQ(Offer().header.IDOffer, offerId);
        Shot("reopened");
    }

    /// Prints the whole offer to PDF, keeps it among the artifacts with a picture of each page, and answers its text.
    QString Print(const char* language)
    {
        OpenedFiles opened;
        ui::WhenDialogOpens user("printAllDialog", [&](QWidget& dialog) {
            ui::Choose(dialog, "language", language);
            if (!ui::Find<QAbstractButton>(dialog, "exportPdf").isChecked())
                ui::Click(dialog, "exportPdf");
            ExpectNoChoiceClipped(dialog);
            ui::Screenshot(dialog, Name("print_dialog"));
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "printOffer");
        const QString kept = ArtifactPath(Name("offer") + ".pdf");
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(opened.paths.value(0), kept));
        Run("pdftoppm", {"-png", "-r", QString::number(kPageDpi), kept, ArtifactPath(Name("page"))});
        return Run("pdftotext", {"-layout", kept, "-"});
    }

    /// A choice narrower than its entries shows them cut.
    static void ExpectNoChoiceClipped(const QWidget& dialog)
    {
        for (const QComboBox* choice : dialog.findChildren<QComboBox*>()) {
            if (choice->isVisible()) {
                EXPECT_GE(choice->width(), choice->sizeHint().width()) << choice->objectName().toStdString();
            }
        }
    }

    void Shot(const QString& stage) { ui::Screenshot(Frame(), Name(stage)); }
    QString Name(const QString& stage) const { return "reference_" + m_language + '_' + stage; }

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return process.readAllStandardOutput();
    }

    /// The whole road in the language of the program and of the printed offer. `topDeck` is what the offer's
    /// composition lists there: the plenum that the return fan has behind it has no length and is not named.
    void Road(const char* language, const char* topDeck)
    {
        m_language = language == QLatin1String(kItalian) ? "it" : "en";
        StartAsUser(language);
        Build();
        Calculate();
        Price(Name("price_dialog"));
        ASSERT_TRUE(Offer().HasPrice());
        Shot("priced");
        const Money price = Offer().totals.m_price;
        Save(kCustomer, "UTA 1", Name("offer_sheet"));
        ASSERT_TRUE(Offer().IsSaved());
        const int offerId = Offer().header.IDOffer;

        Reopen(language, offerId);
        EXPECT_EQ(Offer().totals.m_price, price);
        // The summary of the opened unit gives the water of the cooling coil in summer, of the heating coil in winter.
        // In the window's own language: a decimal comma in Italian.
        const bool italian = m_language == QLatin1String("it");
        EXPECT_EQ(ui::TextOf(View(), "summerLiquid"), italian ? "7,0 °C - 12,0 °C" : "7.0 °C - 12.0 °C");
        EXPECT_EQ(ui::TextOf(View(), "winterLiquid"), italian ? "70,0 °C - 60,0 °C" : "70.0 °C - 60.0 °C");
        const QString printed = Print(language);
        EXPECT_FALSE(printed.isEmpty());
        // The junction on the upper deck past the plate exchanger ships too: the modules weigh what the unit does.
        double modules = 0;
        for (const infoPannelliSezione& module : Offer().Casing().m_moduli)
            modules += module.peso;
        EXPECT_NEAR(modules, Offer().totals.m_peso, 1e-6);
        EXPECT_EQ(QRegularExpression(R"(\b(nan|inf)\b)").match(printed).captured(), "");
        EXPECT_TRUE(printed.contains(kCustomer));
        EXPECT_TRUE(printed.contains(topDeck));
    }

    static constexpr char kCustomer[] = "Ospedale San Marco";
    std::vector<CBaseSect*> sections;

private:
    QString m_language;
};

} // namespace

TEST_F(ReferenceUnitFlow, InItalian)
{
    Road(kItalian, "Camera di miscela a due serrande – Filtro a tasche – Ventilatore di ripresa – Filtro a celle");
}

TEST_F(ReferenceUnitFlow, InEnglish)
{
    Road(kEnglish, "Two-damper mixing box – Bag filter – Return fan – Panel filter\n");
}
