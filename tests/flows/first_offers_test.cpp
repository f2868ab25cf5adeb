/*
 * Builds offers through the window, prints them to PDF and checks the text read back from the
 * pages: one language, its number format, matching module lengths and no caption without a value.
 * CheckPrinted joins these checks and sets the print language that their text look-ups use. The
 * remaining tests cover a repeated export, the limits of typed values and the layout of the open
 * list. Dialogs are answered by watchers that have to be in place before the command that opens
 * the dialog.
 */
#include "core/database.h"
#include "core/money.h"
#include "model/casing/casing_state.h"
#include "output/printing/page_footer.h"
#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "support/ui/opened_files.h"
#include "support/ui/shown_words.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

using enum SectionType;

namespace {

constexpr QSize kLargeScreen{1920, 1017};

/// A page's text as pdftotext gives it.
struct Page {
    QString text;

    QStringList Lines() const { return text.split('\n'); }
};

/// The offers that a newcomer makes first: the README's five sections, and the two-deck sample imported.
class FirstOffers : public FlowTest {
protected:
    void MakeReadmeOffer()
    {
        NewUnit(10000);
        for (const SectionType type : {OneWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil, Fan}) {
            AddSection(type);
            // The click goes to the form in view, so each coil and the fan is calculated right
            // after it is added, before the next section takes its place.
            if (IsOneOf(type, ColdWaterCoil, HotWaterCoil, Fan))
                ui::Click(View(), "calculate");
        }
        Price();
        Save("Impianti D'Amico S.r.l.", "UTA Uffici");
    }

    void OpenTwoDeckSample() { ImportThroughWindow(kReferenceUnitOffer); }

    /// Prints the open offer to PDF, keeps the file among the artifacts and answers its pages.
    std::vector<Page> Print(const QString& language, const QString& name)
    {
        std::vector<Page> pages;
        // pdftotext ends each page with a form feed, so the split gives one entry a page, and
        // skipping empty parts drops the empty piece after the last one.
        for (const QString& text : PrintOfferToPdf(name, qPrintable(language)).split('\f', Qt::SkipEmptyParts))
            pages.push_back({text});
        return pages;
    }

    void TakeScreenshots(const QString& name)
    {
        ui::Screenshot(Frame(), name + "_1366");
        ui::Open(Frame(), kLargeScreen);
        ui::Screenshot(Frame(), name + "_1920");
        // The frame goes back to the small screen, so that the steps after a screenshot run at the
        // same size as those before it.
        UseSmallScreen();
    }

    /// Everything that the checks below read in one language.
    struct Language {
        const char* name;
        // The language whose words must not turn up on pages printed in the language of name.
        const char* other;
        QLocale locale;
    };

    void ExpectOneLanguage(const std::vector<Page>& pages, const Language& language)
    {
        // What the user typed is in no language: the customer's name, the units' references.
        QSet<QString> foreign = ui::WordsOnlyOf(language.other, language.name);
        const auto [company, phones, mail] = BrandLines();
        // Each typed text is cut at everything but letters and put in lower case, so "Impianti
        // D'Amico S.r.l." takes impianti, d, amico, s, r and l out of the foreign words.
        for (const QString& typed : {Offer().header.Cliente, Offer().unit.RIFERIMENTO, company, mail})
            for (const QString& word : typed.toLower().split(QRegularExpression(R"([^[:alpha:]]+)")))
                foreign.remove(word);
        // Only words of four letters or more are looked up, so a stray short word such as "per" is
        // not reported.
        static const QRegularExpression kWord(R"(\b[[:alpha:]]{4,}\b)");
        for (size_t n = 0; n < pages.size(); ++n) {
            QStringList found;
            for (const auto& match : kWord.globalMatch(pages[n].text))
                if (foreign.contains(match.captured().toLower()))
                    found << match.captured();
            EXPECT_TRUE(found.isEmpty()) << "page " << n + 1 << ": " << found.join(", ").toStdString();
        }
    }

    /// Decimals and amounts as the page's language writes them: a point stands for a decimal comma nowhere in Italian,
    /// where it only groups thousands, and the amounts are those of the page's language.
    void ExpectNumbersOf(const std::vector<Page>& pages, const Language& language, Money price)
    {
        // Finds a number with a decimal point: 4.25 matches, and so does 0.500, since a thousands
        // group has to start with 1 to 9. The first lookahead passes over 1.500 as grouped
        // thousands, and 1.234,56 is refused because a comma and a digit follow. The lookbehind
        // keeps the search from starting inside a longer number, and a date such as 12.05.2024
        // fails on its second point.
        static const QRegularExpression kPointDecimal(
            R"((?<![\w.,/])(?![1-9]\d{0,2}(?:\.\d{3})+(?![\w.]|,\d))\d+\.\d+(?![\w.]|,\d))");
        // Finds a decimal comma with one or two digits after it: 4,25 matches, while 10,000 and
        // 1,234.50 do not, because three digits follow their comma.
        static const QRegularExpression kCommaDecimal(R"((?<![\w.,/])\d+,\d{1,2}(?![\w,]|\.\d))");
        const bool comma = language.locale.decimalPoint() == ",";
        QString all;
        for (const Page& page : pages)
            all += page.text;
        // The pages are joined first, so one search covers the whole print and stops at the first
        // number in the wrong notation.
        const QRegularExpressionMatch wrong = (comma ? kPointDecimal : kCommaDecimal).match(all);
        // The message quotes up to 120 characters, starting 60 before the number. For a match at
        // 40 the start would be -20, so it is held at 0.
        EXPECT_FALSE(wrong.hasMatch())
            << wrong.captured().toStdString() << " in "
            << all.mid(std::max<qsizetype>(0, wrong.capturedStart() - 60), 120).toStdString();
        EXPECT_TRUE(all.contains("€ " + FormatCurrency(price, language.locale)))
            << FormatCurrency(price, language.locale).toStdString();
    }

    /// A page that gives the fan's input on the mains beside the Ecodesign block, which counts an inverter, says so.
    static void ExpectFansAndEcodesignAgree(const std::vector<Page>& pages, const COffer& offer)
    {
        QString all;
        for (const Page& page : pages)
            all += page.text;
        // A sentence may be wrapped over several lines of the page. With every run of white space
        // made one blank, it can be found as it stands in the text table.
        all = Simplified(all);
        // Only the first 30 characters are looked for, so the rest of the sentence may differ on
        // the page.
        const bool counted = all.contains(Simplified(PrintText(TextId{932013})).left(30));
        const bool lacksDrive = all.contains(Simplified(PrintText(TextId{932016})).left(20));
        // Both notes are there or neither is: a print with just one of them fails.
        EXPECT_EQ(counted, lacksDrive) << "the block counts an inverter that the fan's options leave out";
        // The verdict expected depends on the note found above: 932015 when the drive is lacking,
        // 932014 otherwise.
        const QString verdict = PrintText(TextId{lacksDrive ? 932015 : 932014});
        // A unit without the ECODESIGN flag passes whatever the pages say.
        EXPECT_TRUE(!offer.unit.ECODESIGN || all.contains(Simplified(verdict).left(30)))
            << "the block says whether the unit as offered meets the drive requirement";
    }

    static QString Simplified(const QString& text) { return text.simplified(); }

    /// The table of transport modules: a line's modules add up to the unit's length.
    static void ExpectModulesAddUp(const Page& first, const COffer& offer)
    {
        // A row such as "M1 2 B 1300 mm" gives B as the line and 1300 as the length. The number in
        // between has to be there but is not used.
        static const QRegularExpression kModule(R"(^\s*\S+ (\d+) ([TB])\s+(\d+) mm)");
        std::map<QString, int> lengths;
        int rows = 0;
        for (const QString& line : first.Lines()) {
            if (const QRegularExpressionMatch module = kModule.match(line); module.hasMatch()) {
                lengths[module.captured(2)] += module.captured(3).toInt();
                ++rows;
            }
        }
        // The count guards the sums below: a row that the pattern missed would otherwise show only
        // as a wrong length.
        EXPECT_EQ(rows, std::ssize(offer.Casing().m_moduli));
        // The lower line has to fill the unit exactly, while the upper one may be shorter. A
        // letter that never occurred reads as 0 from the map, so a unit on one deck passes the
        // upper check.
        EXPECT_EQ(lengths["B"], offer.layout.length) << "the lower line";
        EXPECT_LE(lengths["T"], offer.layout.length) << "the upper line";
    }

    /// No caption of the letterhead stands without its value, and nothing is offered at nothing.
    static void ExpectNoBareLabels(const std::vector<Page>& pages)
    {
        const QStringList captions = {PrintText(TextId{920102}), PrintText(TextId{920103}), PrintText(TextId{920104}),
                                      PrintText(TextId{920105}), PrintText(TextId{90050})};
        // True when what follows a caption is no value: nothing at all, or the next caption of the
        // same line.
        const auto isCaption = [&](const QString& text) {
            return text.isEmpty() ||
                   std::ranges::any_of(captions, [&](const QString& c) { return text.startsWith(c); });
        };
        for (const Page& page : pages) {
            for (const QString& line : page.Lines()) {
                const QString trimmed = line.trimmed();
                // A line that holds caption X alone fails, and so does one where X is followed
                // directly by caption Y. X followed by other text passes.
                for (const QString& caption : captions)
                    EXPECT_FALSE(trimmed.startsWith(caption) && isCaption(trimmed.mid(caption.size()).trimmed()))
                        << line.toStdString();
            }
            // An amount of nothing is looked for at the end of any line, in both notations. "€
            // 10,00" does not match, since the 0 must come right after the blank.
            EXPECT_FALSE(
                page.text.contains(QRegularExpression(R"(€ 0[.,]00\s*$)", QRegularExpression::MultilineOption)))
                << page.text.toStdString();
        }
    }

    void CheckPrinted(const QString& name, const Language& language)
    {
        // Read before the print, so the pages are held to the price that the offer had when the
        // print was asked for.
        const Money price = Offer().totals.m_price;
        const std::vector<Page> pages = Print(language.name, name);
        // The module check takes pages.front(), which needs at least one page. The assertion
        // leaves this method only; the calling test goes on.
        ASSERT_FALSE(pages.empty());
        // Set before the checks, because they look up captions and notes with PrintText and must
        // get them in the language of the pages.
        PrintLanguage().SetLanguage(language.name);
        ExpectOneLanguage(pages, language);
        ExpectNumbersOf(pages, language, price);
        ExpectFansAndEcodesignAgree(pages, Offer());
        ExpectModulesAddUp(pages.front(), Offer());
        ExpectNoBareLabels(pages);
    }
};

TEST_F(FirstOffers, AreBuiltAndPrintedInEitherLanguageAsOneLanguageAndOneSetOfFigures)
{
    // The program is started anew for each language, and each round prints both offers, so there
    // are four prints in all.
    for (const Language& language : {Language{kItalian, kEnglish, QLocale(QLocale::Italian)},
                                     Language{kEnglish, kItalian, QLocale(QLocale::English)}}) {
        SCOPED_TRACE(language.name);
        StartAsUser(language.name);
        MakeReadmeOffer();
        TakeScreenshots(QString("readme_offer_") + language.name);
        // The bag filter's form is brought up only for the second pair of screenshots.
        for (const CBaseSect* section : Offer().Sections())
            if (section->Is(BagFilter))
                OpenView(*section);
        TakeScreenshots(QString("bag_filter_") + language.name);
        CheckPrinted(QString("readme_offer_") + language.name, language);

        OpenTwoDeckSample();
        TakeScreenshots(QString("two_deck_") + language.name);
        CheckPrinted(QString("two_deck_") + language.name, language);
    }
}

TEST_F(FirstOffers, ASecondPrintOfTheSameNameAsksBeforeReplacingTheFirst)
{
    StartAsUser();
    MakeReadmeOffer();
    const QString first = ArtifactPath("first.pdf");
    {
        // The record of opened files ends with this block, so the second print starts with an
        // empty one.
        OpenedFiles opened;
        const ui::WhenDialogOpens user("printAllDialog", [](QWidget& dialog) {
            ui::Click(dialog, "exportPdf");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "printOffer");
        ASSERT_EQ(opened.paths.size(), 1);
        // QFile::copy does not replace an existing file, so a copy left by an earlier run has to
        // go first.
        QFile::remove(first);
        ASSERT_TRUE(QFile::copy(opened.paths.front(), first));
    }
    OpenedFiles opened;
    // The refusal is arranged before the print, and with it no file may be opened afterwards.
    messages.Expect("already exists", Answer::No);
    const ui::WhenDialogOpens again("printAllDialog", [](QWidget& dialog) {
        EXPECT_TRUE(ui::Find<QAbstractButton>(dialog, "exportPdf").isChecked()) << "the choice is kept";
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "printOffer");
    EXPECT_TRUE(opened.paths.isEmpty()) << "nothing was written";
}

TEST_F(FirstOffers, TheirInputsKeepAnEmptiedValueNameTheirLimitsAndAskAboutAnOddSize)
{
    StartAsUser();
    NewUnit(10000);
    CBaseSect& coil = AddSection(HotWaterCoil);
    // Kept as the value to which the field has to return after both the emptied and the refused
    // entry.
    const QString inlet = ui::TextOf(View(), "airInlet");
    ui::Enter(View(), "airInlet", "");
    // The form is opened again before it is read, so that the check does not rest on what was
    // typed into the field.
    EXPECT_EQ(ui::TextOf(OpenView(coil), "airInlet"), inlet) << "an emptied field keeps its value";

    // The heading gives the limits of the modular series, which the field applies.
    messages.Expect("Inlet temp.: enter a value between -30.0 and 65.0.");
    // 70 lies above the upper limit of 65.0, so it brings the message and the former temperature
    // stays.
    ui::Enter(View(), "airInlet", "70");
    EXPECT_EQ(ui::TextOf(OpenView(coil), "airInlet"), inlet);

    // A size far too large for its air is marked red, and taken only when the user says so.
    const int size = Offer().unit.IDMacchina;
    messages.Expect("face velocity", Answer::No);
    {
        const ui::WhenDialogOpens wizard("unitWizard", [](QWidget& dialog) {
            ChooseSize(dialog, 12);
            EXPECT_TRUE(dialog.isVisible()) << "the size is not taken";
            // The refused size leaves the wizard open, so it has to be cancelled, and the unit
            // keeps the size that it had.
            ui::Click(dialog, "cancel");
        });
        ui::Trigger(Frame(), "selectSize");
    }
    EXPECT_EQ(Offer().unit.IDMacchina, size);

    ui::Click(OpenView(coil), "calculate");
    Price();
    const ui::WhenDialogOpens sheet("offerSheet", [](QWidget& dialog) {
        EXPECT_TRUE(ui::Find<QLineEdit>(dialog, "customer").toolTip().contains("255")) << "the cut is told";
    });
    ui::Trigger(Frame(), "save");
}

TEST_F(FirstOffers, ALongCustomersNameLeavesTheOtherColumnsOfTheOpenListInSight)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    AddSection(Inspection);
    Price();
    Save("Consorzio per la Gestione degli Impianti Tecnologici dell'Ospedale Civile Maggiore di San Bonifacio e Valli "
         "Limitrofe",
         "UTA 1");
    const ui::WhenDialogOpens chooser("offerChooser", [](QWidget& dialog) {
        auto& offers = ui::Find<QTableWidget>(dialog, "offers");
        int right = 0;
        // Finds the right edge of the farthest visible column: one at 500 that is 120 wide reaches
        // 620. The maximum is taken since the order on screen need not follow the column numbers.
        // Hidden columns take no room and are left out.
        for (int column = 0; column < offers.columnCount(); ++column)
            if (!offers.isColumnHidden(column))
                right = std::max(right, offers.columnViewportPosition(column) + offers.columnWidth(column));
        EXPECT_LE(right, offers.viewport()->width()) << "every column is in sight";
        ui::Screenshot(dialog, "open_list_long_customer");
    });
    ui::Trigger(Frame(), "openOffer");
}

} // namespace
