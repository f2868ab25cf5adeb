/*
 * Drives the offer dialogs as a user would, by typing, choosing and clicking on widgets found by
 * name, and checks what reaches the offer, the settings and the databases. Settings, profile
 * values and rows are written before a dialog is built, because the dialog starts from them.
 * Messages are announced to the fixture before the action that raises them. The last test opens
 * the dialogs in both languages and compares their captions.
 */
#include "core/database.h"
#include "core/paths.h"
#include "core/profile.h"
#include "support/sample_test.h"
#include "support/test_unit.h"
#include "support/ui/driver.h"
#include "ui/frame/glossary_dialog.h"
#include "ui/frame/import_offer_dialog.h"
#include "ui/frame/info_offer_sheet.h"
#include "ui/frame/offer_number_dialog.h"
#include "ui/frame/revision_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableWidget>

#include <map>

namespace {

using Mode = CInfoOfferSheet::Mode;

bool IsChecked(const QWidget& root, const QString& name)
{
    return ui::Find<QAbstractButton>(root, name).isChecked();
}

void ShowTerms(QWidget& sheet)
{
    ui::Find<QTabWidget>(sheet, "pages").setCurrentIndex(1);
}

// The offer is a reference into the unit, so the unit must stay declared before it: members are
// initialised in the order of their declaration.
class OfferSheet : public SampleTest {
protected:
    TestUnit unit{6, 8000};
    COffer& offer = unit.offer;
};

TEST_F(OfferSheet, NewOfferTakesTheHeaderOnlyOnOk)
{
    {
        // Registered before the call, because that call does not return until its dialog is
        // closed. The surrounding block ends this user's life before the next one is set up for
        // the same dialog.
        const ui::WhenDialogOpens user("offerSheet", [](QWidget& sheet) { ui::Enter(sheet, "customer", "Nobody"); });
        // The customer is typed but OK is not clicked, so no target comes back and the header
        // stays empty.
        EXPECT_FALSE(CInfoOfferSheet::AskSaveTarget(offer, nullptr));
        EXPECT_EQ(offer.header.Cliente, "");
    }
    // The price is there before the sheet opens, so that the last check can tell whether a new
    // quantity and OK leave the offer priced.
    offer.totals.m_price = Money::FromUnits(9000);
    const ui::WhenDialogOpens user("offerSheet", [](QWidget& sheet) {
        EXPECT_FALSE(ui::IsEnabled(sheet, "currentUnit") || ui::IsEnabled(sheet, "newUnit"));
        ui::Enter(sheet, "customer", "Impianti D'Amico");
        // The date is typed day first, as bare digits: 03 02 2027 is 3 February.
        ui::Enter(sheet, "date", "03022027");
        ui::Type(sheet, "quantity", "3");
        ShowTerms(sheet);
        // Longer than the header keeps: of the 300 characters, 255 arrive.
        ui::Type(sheet, "notes", QString(300, 'n'));
        // The comma is the decimal sign, so this is 350.50 and not 3505.
        ui::Type(sheet, "transportCost", "350,5");
        ui::Click(sheet, "ok");
    });
    EXPECT_EQ(CInfoOfferSheet::AskSaveTarget(offer, nullptr), SaveTarget::NewOffer);
    EXPECT_EQ(offer.header.Cliente, "Impianti D'Amico");
    EXPECT_EQ(offer.header.DataOfferta, QDate(2027, 2, 3));
    EXPECT_EQ(offer.header.TRASPORTOC, Money::FromDouble(350.5));
    EXPECT_EQ(offer.header.Note.size(), 255);
    EXPECT_EQ(offer.unit.NMACCHINE, 3);
    EXPECT_TRUE(offer.HasPrice());
}

TEST_F(OfferSheet, LaterUnitCannotChangeTheOfferWideFields)
{
    unit.Save();
    EXPECT_EQ(CInfoOfferSheet(offer, Mode::Save).Target(), SaveTarget::CurrentUnit);
    // The offer now has a saved first unit and a second one in the making. The fields that belong
    // to the whole offer are locked, and saving as a new unit is what the sheet proposes.
    unit.NewUnit(4);
    offer.unit.POSMACCHINA = 2;

    CInfoOfferSheet sheet(offer, Mode::Save);
    EXPECT_TRUE(IsChecked(sheet, "newUnit"));
    for (const char* name : {"currentUnit", "customer", "fax", "warranty", "transportCost"})
        EXPECT_FALSE(ui::IsEnabled(sheet, name)) << name;
    // A new offer gets its own customer, so that field opens up again; the fax stays locked.
    ui::Click(sheet, "newOffer");
    EXPECT_TRUE(ui::IsEnabled(sheet, "customer"));
    EXPECT_FALSE(ui::IsEnabled(sheet, "fax"));
}

TEST_F(OfferSheet, BlankMandatoryFieldKeepsTheSheetOpen)
{
    // The sheet is asked to insist on its fields through this setting, which has to be in place
    // before it is built.
    SetConfigValue("ALLFIELDS_PRINT", 1);
    CInfoOfferSheet sheet(offer, Mode::Print);
    ui::Open(sheet);
    for (const char* name : {"customerReference", "attention", "place", "fax", "unitReference"})
        ui::Enter(sheet, name, "x");
    // Two spaces count as blank, so OK is refused and the sheet stays open with what was typed.
    ui::Enter(sheet, "customer", "  ");
    messages.Expect("Compilare");
    ui::Click(sheet, "ok");
    EXPECT_TRUE(sheet.isVisible());
    ui::Enter(sheet, "customer", "Rossi");
    ui::Click(sheet, "ok");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(OfferSheet, PrintChoicesReachTheSettingsAndTheTermsFollowTheLanguage)
{
    SetConfigValue("ABILITA_TIPOSTAMPA", 1);
    Edit(CDBMacchine(), "INSERT INTO TIPOSTAMPA VALUES (2, 'Short', 27060)");
    // A text that comes from no language table: the sheet has to show it as it stands on opening,
    // and replaces terms with standard ones when a language is chosen.
    offer.header.Pagamento = "Agreed by telephone";
    CInfoOfferSheet sheet(offer, Mode::Print);
    EXPECT_EQ(ui::TextOf(sheet, "payment"), "Agreed by telephone");

    ui::Choose(sheet, "language", kEnglish);
    ui::Choose(sheet, "printType", 2);
    // The export formats exclude one another, so choosing RTF clears PDF.
    ui::Click(sheet, "exportRtf");
    EXPECT_FALSE(IsChecked(sheet, "exportPdf"));
    // The prices start out ticked, so one click turns them off.
    ui::Click(sheet, "printPrices");
    ui::Click(sheet, "ok");

    const PrintSettings& settings = offer.OfferState<PrintSettings>();
    EXPECT_EQ(settings.language, kEnglish);
    EXPECT_EQ(settings.destination, PrintDestination::Rtf);
    EXPECT_EQ(settings.variant, 2);
    EXPECT_FALSE(settings.prices);
    // The warranty was not typed by anyone: choosing English put the standard English text there,
    // and OK carried it to the header.
    EXPECT_EQ(offer.header.Garanzia, CLanguage(kEnglish).GetText(TextId{25070}));
    EXPECT_FALSE(CInfoOfferSheet(offer, Mode::Preview).findChild<QWidget*>("exportPdf"));
}

TEST_F(OfferSheet, UserWithoutThePriceOptionPrintsNoPrices)
{
    // The option is read from the profile, so it is written before the sheet exists.
    WriteProfileInt("Options", "SYSTABLE", 0);
    CInfoOfferSheet sheet(offer, Mode::Print);
    for (const char* name : {"printPrices", "serialNumber", "jobOrder"})
        EXPECT_FALSE(ui::IsShown(sheet, name)) << name;
    ui::Click(sheet, "ok");
    // The user never saw the box for prices, yet the settings must come out without them.
    EXPECT_FALSE(offer.OfferState<PrintSettings>().prices);
}

using OfferDialogs = SampleTest;

TEST_F(OfferDialogs, ImportRecognisesTheAgencyFromTheFile)
{
    // Each row is an export file in brief: the version in its header, whether it is written in
    // UTF-16 with a company line, the values of its one offer, and the code and agency expected.
    // The first row hides a comma, an ampersand and a doubled quote inside the customer's name, so
    // splitting at every comma would take the wrong value for the code. Version 399 and the
    // three-digit code both give an empty code and agency 1.
    const struct {
        const char* version;
        bool wide;
        const char* values;
        const char* code;
        int agency;
    } cases[] = {
        {"400", true, "'Rossi, Bianchi & D''Amico, snc',#01-02-2026#,'0020',1", "0020", 3},
        {"320", false, "'Rossi',#01-02-2026#,'0010',1", "0010", 2},
        {"399", true, "'Rossi',#01-02-2026#,'0020',1", "", 1},
        {"400", true, "'Rossi',#01-02-2026#,'002',1", "", 1},
        {"400", true, "'Rossi',#01-02-2026#,'7777',1", "7777", 5},
    };
    messages.Expect("non è in elenco");
    for (const auto& test : cases) {
        // The agency's code is the third of the four columns. The three arguments go in with one
        // call, so a percent sign in one of them would not be taken for a placeholder.
        const QString text = QString("[ID = %1]\n[VERSION = 1]\n[USER = a]\n%2[TABLE = OFFERTE]\n1\n"
                                     "[CLIENTE],[DATA],[CODAGENZIA],[ANNO]\n[IDVALUE = 1]\n%3\n")
                                 .arg(test.version, test.wide ? "[COMPANY = 1]\n" : "", test.values);
        const QString path = OutputPath(Folder::Export, "offer.txp");
        WriteFileAtomically(path,
                            test.wide ? QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text)) : text.toLatin1());
        CDlgImportOfferta dialog;
        // Entering the path is enough to have the file read; no button is clicked before the code
        // and agency are checked.
        ui::Enter(dialog, "path", path);
        EXPECT_EQ(dialog.FileAgencyCode(), test.code) << test.values;
        EXPECT_EQ(dialog.AgencyId(), test.agency) << test.values;
    }
}

TEST_F(OfferDialogs, ImportProposesTheNextNumberOfTheYear)
{
    const int year = QDate::currentDate().year();
    // Numbers run within a year: 41 this year gives 42, and the higher 99 of last year must not
    // lead to 100.
    Edit(CDBOfferte(), QString("INSERT INTO OFFERTE (ANNO, PROGR) VALUES (%1, 41), (%2, 99)").arg(year).arg(year - 1));
    EXPECT_EQ(CDlgImportOfferta().Number(), 42);
}

TEST_F(OfferDialogs, GlossaryIsEditedInPlace)
{
    // One known entry is left, so that deleting the first row empties the glossary.
    Edit(CDBGlossario(), "DELETE FROM GLOSSARIO WHERE DESCRIZIONE <> 'Imballo marittimo'");
    CDlgSelGlossario dialog(CDlgSelGlossario::Mode::Edit);
    ui::Open(dialog);
    auto& grid = ui::Find<QTableWidget>(dialog, "entries");
    messages.Expect("Imballo marittimo", Answer::Yes);
    ui::Click(dialog, "deleteRow");
    // The deletion has reached the database already, before OK.
    EXPECT_TRUE(LoadGlossary()->empty());

    // The grid still offers a row to write in after its last entry is gone.
    grid.item(0, 0)->setText("Tettuccio");
    ui::Click(dialog, "showText");
    ui::Type(dialog, "text", "In alluminio");
    grid.setFocus();
    grid.setCurrentCell(0, 1);
    // F2 opens the cell's editor, which takes the focus; the keys that follow therefore go to the
    // focused widget and not to the grid. OK is then clicked with the editor still open, so its
    // text must be taken over first.
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "120,75");
    ui::Click(dialog, "ok");

    const std::vector<GlossaryEntry> stored = *LoadGlossary();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].price, Money::FromDouble(120.75));
    EXPECT_EQ(stored[0].text, "In alluminio");
    EXPECT_EQ(dialog.Confirmed().description, "Tettuccio");
    // The database keeps 120.75 while the confirmed entry carries 120: the decimals are dropped,
    // not rounded to 121.
    EXPECT_EQ(dialog.Confirmed().price, Money::FromUnits(120));
}

TEST_F(OfferDialogs, MissingGlossaryCancelsAtOnce)
{
    // With no table to read, the dialog must end by itself; nobody is there to close it, and exec
    // would wait for ever.
    Edit(CDBGlossario(), "DROP TABLE GLOSSARIO");
    messages.Expect("GLOSSARIO");
    EXPECT_EQ(CDlgSelGlossario(CDlgSelGlossario::Mode::Edit).exec(), QDialog::Rejected);
    TakeDataFaults();
}

/// The title and the captions of the labels, buttons and boxes that a dialog shows.
QStringList Captions(QWidget& dialog)
{
    // The title goes in first even when it is empty, so the first caption can be checked as the
    // title.
    QStringList captions{dialog.windowTitle()};
    // Visibility is asked relative to the dialog, which leaves out widgets hidden within it, such
    // as those on a tab page that is not in front.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisibleTo(&dialog) && !label->text().isEmpty())
            captions << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&dialog) && !button->text().isEmpty())
            captions << button->text();
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (box->isVisibleTo(&dialog) && !box->title().isEmpty())
            captions << box->title();
    return captions;
}

TEST_F(OfferSheet, DialogsOpenInBothLanguages)
{
    std::map<QString, std::map<QString, QStringList>> captions; // by dialog, then language
    for (const QString language : {kItalian, kEnglish}) {
        // The language is switched before the dialogs are built, since each is made in the call
        // that shows it and words itself then.
        InterfaceLanguage().SetLanguage(language);
        // The dialog is a temporary that lives until the call ends, so the picture and the
        // captions are taken inside. The captions are read before the terms page is brought
        // forward and so cover the first page.
        const auto show = [&](QWidget&& dialog, const QString& name) {
            ui::Open(dialog);
            ui::Screenshot(dialog, name + '_' + language);
            captions[name][language] = Captions(dialog);
            if (name == "offer_print") {
                ShowTerms(dialog);
                ui::Screenshot(dialog, "offer_terms_" + language);
            }
        };
        show(CInfoOfferSheet(offer, Mode::Save), "offer_save");
        show(CInfoOfferSheet(offer, Mode::Print), "offer_print");
        show(CInfoOfferSheet(offer, Mode::FromTemplate), "offer_template");
        show(CDlgImportOfferta(), "offer_import");
        show(CDlgNumeroOfferta(UiText(TextId{28010}), 42), "offer_number");
        show(CDlgNumeroRevisione("B"), "offer_revision");
        show(CDlgSelGlossario(CDlgSelGlossario::Mode::Edit), "offer_glossary");
    }
    // Each has a title, and speaks the language of the window: its words change with it.
    for (const auto& [name, byLanguage] : captions) {
        SCOPED_TRACE(name.toStdString());
        const QStringList& italian = byLanguage.at(kItalian);
        const QStringList& english = byLanguage.at(kEnglish);
        EXPECT_FALSE(italian.first().isEmpty() || english.first().isEmpty());
        EXPECT_NE(italian.first(), english.first());
        // Empty captions were left out, so a text missing in one language shows up here as a
        // different count.
        EXPECT_EQ(italian.size(), english.size()) << "the same captions, worded twice";
        EXPECT_NE(italian, english);
    }
}

} // namespace
