// The main window's dialogs as a keyboard user meets them: Return does what the dialog is for, and a question that
// destroys work keeps it unless the user says otherwise.

#include "core/database.h"
#include "core/paths.h"
#include "core/texts.h"
#include "model/catalogue/series.h"
#include "model/offer/glossary.h"
#include "model/offer/offer.h"
#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr TextId kDeleteOfferQuestion{25131};
constexpr TextId kDeleteUnitQuestion{25130};

class WindowWays : public FlowTest {
protected:
    /// A saved offer of one small unit; answers its key.
    int SavedOffer()
    {
        StartAsUser();
        NewUnit(10000);
        AddSection(SectionType::Inspection);
        Price();
        Save();
        return Offer().header.IDOffer;
    }

    static int OffersInArchive() { return CDBOfferte().QueryRow("SELECT COUNT(*) FROM OFFERTE").Int(1); }

    /// In the import dialog: browses to the file, and answers the folder where the file dialog started.
    static QString BrowseTo(QWidget& import, const QString& path)
    {
        QString started;
        const ui::WhenDialogOpens files("importFileDialog", [&](QWidget& dialog) {
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            started = chooser.directory().absolutePath();
            chooser.selectFile(path);
            static_cast<QDialog&>(chooser).accept(); // as the Open button does
        });
        ui::Click(import, "browse");
        return started;
    }

    /// The question that came last was asked with No as its default.
    void ExpectAskedWithNoAsDefault(const char* what)
    {
        ASSERT_FALSE(messages.All().empty()) << what;
        EXPECT_EQ(messages.All().back().defaultAnswer, Answer::No) << what;
    }
};

} // namespace

// Return in the list of offers opens the chosen one, however often it is pressed; it never walks on to "Delete offer".
TEST_F(WindowWays, ReturnInTheOfferChooserOpensTheOffer)
{
    const int saved = SavedOffer();
    {
        const ui::WhenDialogOpens chooser("offerChooser", [](QWidget& dialog) {
            for (int press = 0; press < 4 && dialog.isVisible(); ++press)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible()) << "Return opens";
            if (dialog.isVisible())
                ui::Click(dialog, "cancel");
        });
        ui::Trigger(Frame(), "openOffer");
    }
    EXPECT_EQ(Offer().header.IDOffer, saved);
    EXPECT_EQ(OffersInArchive(), 1);
}

// Every command that deletes work asks first, with No as the default so that Return keeps the work, and No keeps it.
TEST_F(WindowWays, EveryDeleteAsksWithNoAsItsDefault)
{
    SavedOffer();
    Offer().extraPrices = {{"Trasporto", Money::FromUnits(250), 1}};
    ASSERT_TRUE(LoadGlossary() && !LoadGlossary()->empty());
    // The window's command opens the dialog, whose button deletes; the dialog is then cancelled.
    const auto inDialog = [this](const char* opening, const char* dialogName, const char* button,
                                 std::function<void(QWidget&)> choose = {}) {
        return [=, this] {
            const ui::WhenDialogOpens user(dialogName, [&](QWidget& dialog) {
                if (choose)
                    choose(dialog);
                ui::Click(dialog, button);
                ui::Click(dialog, "cancel");
            });
            ui::Trigger(Frame(), opening);
        };
    };
    struct Case {
        const char* what;
        QString question;
        std::function<void()> command;
    };
    const CBaseSect& inspection = *Offer().FindSection(SectionType::Inspection);
    const Case cases[] = {
        {"the chooser's Delete offer", UiText(kDeleteOfferQuestion), inDialog("openOffer", "offerChooser", "delete")},
        {"Delete unit", UiText(kDeleteUnitQuestion).left(20), [this] { ui::Trigger(Frame(), "deleteUnit"); }},
        {"Delete offer", UiText(kDeleteOfferQuestion), [this] { ui::Trigger(Frame(), "deleteOffer"); }},
        {"the sketch's Delete section", inspection.GetSectionName(),
         [&, this] { UseContextMenu(inspection, "deleteSection"); }},
        {"the glossary's Delete row", LoadGlossary()->front().description,
         inDialog("glossary", "glossaryDialog", "deleteRow")},
        {"the price's Delete line", "Trasporto",
         inDialog("price", "priceDialog", "deleteLine",
                  [](QWidget& dialog) { ui::ClickRow(dialog, "extraLines", 0); })},
    };
    const auto kept = [this] {
        return std::tuple(OffersInArchive(), Offer().GetSectionCount(), LoadGlossary()->size(), Offer().extraPrices);
    };
    const auto before = kept();
    for (const Case& one : cases) {
        messages.Expect(one.question, Answer::No);
        one.command();
        ExpectAskedWithNoAsDefault(one.what);
        EXPECT_EQ(kept(), before) << one.what;
    }
}

// Browse starts among the offers that come with the program, then where the last file was chosen; the agency that
// sent a file is named whether its path was browsed to or typed.
TEST_F(WindowWays, ImportBrowsesFromTheSampleOffersAndNamesTheAgencyOfATypedPath)
{
    StartAsUser();
    const QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(kSupplyUnitOffer);
    ASSERT_TRUE(QFile::copy(SampleOfferPath(kSupplyUnitOffer), copy));
    QString started, browsed, typed;
    {
        const ui::WhenDialogOpens import("importOffer", [&](QWidget& dialog) {
            started = BrowseTo(dialog, copy);
            browsed = ui::TextOf(dialog, "agency");
            ui::Click(dialog, "cancel");
        });
        ui::Trigger(Frame(), "importOffer");
    }
    EXPECT_EQ(QDir(started), QDir(SuppliedDataFolder() + "offers"));
    EXPECT_FALSE(browsed.trimmed().isEmpty());
    {
        const ui::WhenDialogOpens import("importOffer", [&](QWidget& dialog) {
            ui::Type(dialog, "path", copy);
            typed = ui::TextOf(dialog, "agency");
            ui::Screenshot(dialog, "import_typed_path");
            ui::Enter(dialog, "path", "");
            started = BrowseTo(dialog, copy);
            ui::Click(dialog, "cancel");
        });
        ui::Trigger(Frame(), "importOffer");
    }
    EXPECT_EQ(typed, browsed);
    EXPECT_EQ(QDir(started), QDir(elsewhere.path())) << "the folder last used";
}

// The English window names two things by two names, those of the printed scope of supply, and writes its captions as
// English does.
TEST_F(WindowWays, TheEnglishSizePageNamesEachThingOnceAndAsThePageDoes)
{
    StartAsUser(kEnglish);
    QStringList captions;
    {
        const ui::WhenDialogOpens wizard("unitWizard", [&](QWidget& dialog) {
            ui::Enter(dialog, "supplyFlow", "10000");
            ui::Click(dialog, "select");
            ui::ClickRow(dialog, "sizes", 0);
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->isVisible() && label->buddy())
                    captions << label->text().remove('&');
            ui::Screenshot(dialog, "size_page_English");
            ui::Click(dialog, "cancel");
        });
        const ui::WhenDialogOpens start("startDialog", [](QWidget& dialog) {
            ui::Click(dialog, "series" + QString::number(catalogue::kModularSeries));
        });
        ui::Click(Frame(), "start");
    }
    ASSERT_FALSE(captions.isEmpty());
    QStringList twice;
    for (const QString& caption : captions)
        if (captions.count(caption) > 1 && !twice.contains(caption))
            twice << caption;
    EXPECT_EQ(twice.join(", ").toStdString(), "");
    PrintLanguage().SetLanguage(kEnglish);
    const QString scopeOfSupply = PrintText(TextId{105150});
    for (const char* skinOrParts : {"Inner skin", "Inner parts"}) {
        EXPECT_TRUE(captions.contains(skinOrParts)) << skinOrParts;
        EXPECT_TRUE(scopeOfSupply.contains(skinOrParts, Qt::CaseInsensitive)) << skinOrParts;
    }
    NewUnit(10000);
    EXPECT_FALSE(ui::TextOf(Frame(), "infoDimensions").contains(" :"));
}

// The Italian window on an English desktop writes its figures and amounts as Italian does, as its pages do.
TEST_F(WindowWays, TheWindowsNumbersAreThoseOfItsLanguageNotTheDesktops)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    StartAsUser(kItalian);
    NewUnit(10000);
    AddSection(SectionType::ColdWaterCoil);
    ui::Click(View(), "calculate");
    for (const char* figure : {"faceVelocity", "capacity"})
        EXPECT_TRUE(ui::TextOf(View(), figure).contains(','))
            << figure << ": " << ui::TextOf(View(), figure).toStdString();
    ui::Screenshot(Frame(), "italian_window_cooling_coil");
    QString price;
    {
        const ui::WhenDialogOpens user("priceDialog", [&](QWidget& dialog) {
            price = ui::TextOf(dialog, "price");
            ui::Screenshot(dialog, "italian_window_price");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "price");
    }
    EXPECT_TRUE(price.contains(FormatCurrency(Offer().totals.m_price, QLocale(QLocale::Italian))))
        << price.toStdString();
}
