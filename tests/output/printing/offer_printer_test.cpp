/*
 * Prints sample offers through OfferPrinter and checks the resulting grids, page footers,
 * pictures, PDF word positions and file names. Most tests share a fixture with two saved units,
 * whose prices are noted while it is built and later looked up in the printed text. A test changes
 * the open unit, the print settings or a configuration value, or drops in a layout of its own, and
 * then prints again. Field values are also asked for directly through a PrintContext where a whole
 * printout would hide which field gave what.
 */
#include "output/printing/offer_printer.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/texts.h"
#include "model/pricing/price_steps.h"
#include "model/ratings/unit_sound.h"
#include "output/printing/print_fields.h"
#include "output/printing/report_templates.h"
#include "sections/fans/fan_unit.h"
#include "support/pdf_text.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr int kDollar = 1;

/// The names of the pictures that a grid shows, each of them checked to be there.
QStringList Pictures(const GridDocument& grid)
{
    QStringList pictures;
    for (int row = 1; row <= grid.RowCount(); ++row)
        for (int column = 1; column <= GridDocument::kColumns; ++column)
            if (const GridCell* cell = grid.Find(row, column);
                cell && cell->kind == CellKind::Picture && !cell->text.isEmpty()) {
                // A missing file is reported here, but its name still goes into the list, so the
                // caller's comparison of names goes on. baseName cuts the name at its first dot.
                EXPECT_TRUE(QFileInfo(cell->text).isFile()) << cell->text.toStdString();
                pictures << QFileInfo(cell->text).baseName();
            }
    return pictures;
}

/// An offer of two saved units, the second of them open.
class OfferPrinting : public SampleTest {
protected:
    // The order matters: the list price is read from the offer's totals right after the first unit
    // is priced, because pricing the second unit replaces them. prices holds the price of one
    // machine, so the tests multiply prices[0] by the 3 machines themselves. The customer's name
    // contains "/t" and "/b" to show that data is not expanded as layout tokens.
    OfferPrinting()
    {
        offer.header.Cliente = "Rossi /t /b Impianti";
        offer.unit.RIFERIMENTO = "UTA 1/2";
        offer.unit.NMACCHINE = 3;
        offer.unit.Sconto = 20;
        offer.extraPrices = {{"Quadro elettrico", Money::FromUnits(500), 2}};
        prices.push_back(offer.GetPrice());
        listPrice = pricing::AsOffered(offer, offer.totals.m_listPrice);
        unit.Save();

        unit.NewUnit(9, 0, {SectionType::Inspection});
        offer.unit.RIFERIMENTO = "Palestra";
        prices.push_back(offer.GetPrice());
        unit.Save();
    }

    PrintSettings& Settings() { return offer.OfferState<PrintSettings>(); }
    // If nothing is printed, value() throws and the test fails there instead of comparing an empty
    // text.
    std::string OfferText() { return printer.PrintOffer().value().grid.ToPlainText().toStdString(); }
    static std::string Euro(Money amount) { return ("€ " + FormatCurrency(amount)).toStdString(); }

    // Puts a layout in the EXTRARPT folder, where it takes the place of the supplied one with the
    // same name. A second call with that name replaces the first layout. A failed ASSERT leaves
    // only this function, and the calling test runs on.
    static void Drop(const QString& name, const QByteArray& layout)
    {
        QDir().mkpath(FolderPath(Folder::Reports) + "EXTRARPT");
        ASSERT_TRUE(WriteFileAtomically(FolderPath(Folder::Reports) + "EXTRARPT/" + name, layout));
    }

    TestUnit unit{4, 0, {SectionType::Inspection, SectionType::Plenum}};
    // A reference into unit, so unit has to be declared before it; the same holds for printer,
    // which is built from the unit's document.
    COffer& offer = unit.offer;
    OfferPrinter printer{unit.document};
    std::vector<Money> prices;
    Money listPrice; ///< of the first unit
};

TEST_F(OfferPrinting, EachUnitHasItsOwnPagesAndTheSummaryAddsThemUp)
{
    // This change is not saved. The second unit's pages must show it, and printing, which also
    // goes through the first unit, must leave it in place.
    offer.unit.RIFERIMENTO = "Palestra, non salvata";
    Settings().firstPageNumber = 3;
    const PagedDocument document = printer.PrintOffer().value();
    EXPECT_EQ(offer.unit.RIFERIMENTO, "Palestra, non salvata");

    QString numbers;
    for (const Page& page : document.pages) {
        const QString text = document.BodyGrid(page).ToPlainText();
        const QString number = page.footer[0][2];
        // Reduces each page to one character: the last digit of a unit page's number, or '-' for a
        // page outside the units. A front page, two pages for unit 1, one for unit 2 and the
        // summary would give "-112-".
        numbers += number.contains('/') ? number.back() : '-';
        EXPECT_TRUE(!number.endsWith("/1") || (text.contains("UTA 1/2") && !text.contains("Palestra")));
        EXPECT_TRUE(!number.endsWith("/2") || (text.contains("Palestra, non salvata") && !text.contains("UTA 1/2")));
    }
    EXPECT_THAT(numbers.toStdString(), testing::MatchesRegex("-1+2+-"));
    // Numbering starts at 3, so the last number is the page count plus 2: ten pages run from 3 to
    // 12.
    const auto last = std::to_string(document.pages.size() + 2);
    EXPECT_EQ(document.pages.front().footer[2][0].toStdString(), "Pagina 3 di " + last);

    const std::string summary = document.BodyGrid(document.pages.back()).ToPlainText().toStdString();
    EXPECT_THAT(summary, HasSubstr("Rossi /t /b Impianti"));
    EXPECT_THAT(summary, HasSubstr(Euro(prices[0] * 3) + '\n'));
    // The total row counts 3 machines of the first unit and 1 of the second, hence the 4.
    EXPECT_THAT(summary, HasSubstr("4\t" + Euro(prices[0] * 3 + prices[1])));
}

TEST_F(OfferPrinting, SummaryRowsAddUpWithExtraLinesDiscountsAndCurrencies)
{
    Settings().onlySummary = true;
    RemoveConfigValue("STAMPAEXTRAPREZZI");
    EXPECT_THAT(OfferText(), HasSubstr(Euro(prices[0] * 3) + '\n'));

    SetConfigValue("STAMPAEXTRAPREZZI", 1);
    // 3 machines with 2 switchboards each, at 500 less the unit's 20 % discount, which is 400:
    // 2,400 in all. That amount leaves the unit's own row and gets a row with the quantity 6.
    const Money extras = Money::FromUnits(3 * 2 * 400);
    EXPECT_THAT(OfferText(), HasSubstr(Euro(prices[0] * 3 - extras) + "\nQuadro elettrico\t6\t" + Euro(extras)));

    Drop("riepprezzi.ogl", "row | 20: /v512 | 20: /v5155");
    // The list price as the pricing gave it, not worked back from the discounted one.
    EXPECT_THAT(OfferText(), HasSubstr("UTA 1/2\t" + Euro(listPrice)));
    // The second unit has no discount, so its list price equals its price.
    EXPECT_THAT(OfferText(), HasSubstr("Palestra\t" + Euro(prices[1])));

    // At a discount of 100 the list price field is left blank, so the row ends right after the
    // name, whereas the price field prints an amount of zero.
    Settings().discount = 100;
    EXPECT_THAT(OfferText(), HasSubstr("Palestra\n"));
    Drop("riepprezzi.ogl", "row | 20: /v512 | 20: /v515");
    EXPECT_THAT(OfferText(), HasSubstr("UTA 1/2\t" + Euro(Money()))) << "also on a unit that its load has priced";
    Drop("riepprezzi.ogl", "row | 20: /v512 | 20: /v5155");
    EXPECT_EQ(offer.totals.m_price, prices[1]) << "the printout's discount is not the unit's";

    Settings().discount = 0;
    offer.unit.IDValuta = kDollar;
    offer.MarkEdited(); // as the price dialog does
    // Amounts in different currencies are not added up but joined with " + ", so the first unit's
    // euros stand apart from the open unit's dollars.
    EXPECT_THAT(OfferText(), HasSubstr(" + " + Euro(prices[0] * 3)));
}

TEST_F(OfferPrinting, WithoutThePriceRightNoFieldGivesAnAmount)
{
    Settings().agreedPrice = 12345;
    WriteProfileInt("Options", "SYSTABLE", 0);
    EXPECT_THAT(OfferText(), Not(HasSubstr("€")));

    // The context holds a real price, and the settings an agreed one, so an empty answer comes
    // from the missing right and not from missing data.
    PrintContext context{
        .offer = &offer, .settings = Settings(), .summaries = {{.price = prices[0]}}, .summaryIndex = 0};
    for (const int field : {29, 515, 516, 518, 519, 530, 537, 5155, 5360, 5513, 5515, 5518, 5557})
        EXPECT_EQ(GetPrintFieldValue(context, field), "") << field;
}

TEST_F(OfferPrinting, ThePartFieldsSpeakOfTheUnitsOwnPartsInItsCurrency)
{
    offer.unit.Sconto = 50;
    offer.unit.IDValuta = kDollar;
    offer.unit.cambio = 0.7;
    // Prices the unit again after the discount and the currency have changed, before the part
    // fields are read. 14 euros less 50 % are 7, and 7 / 0.7 gives 10 dollars: the rate is euros
    // per dollar, so it divides.
    offer.GetPrice();
    PrintContext context{.offer = &offer, .sheetPartIndex = 0}; // the name plates, at 14 euros
    EXPECT_EQ(GetPrintFieldValue(context, 5514), "1");
    EXPECT_EQ(GetPrintFieldValue(context, 5513), "$ " + FormatCurrency(Money::FromUnits(10)));
}

TEST_F(OfferPrinting, ThePicturesThatALayoutMayNameExist)
{
    SetConfigValue("CFGBRAND", 0);
    Drop("Prezzo.ogl", "row 90 fit | 12: /bLOGOSTAMPA1 | 12: /binst | 12: /bprofilo");
    // The logo, the unit with or without its base frame, and the section of its frame profile and panel.
    for (const auto& [baseFrame, unitPicture, other] :
         {std::tuple{-1, "unita", "unitabas"}, {1, "unitabas", "unita"}}) {
        offer.unit.Basamento = baseFrame;
        const std::optional<PagedDocument> pages = printer.PrintUnit();
        ASSERT_TRUE(pages);
        // 50 mm panels on 50 mm profiles.
        EXPECT_THAT(Pictures(pages->grid),
                    AllOf(IsSupersetOf({"logoPrn", unitPicture, "PROF50-50"}), Not(Contains(other))));
    }
}

/// Where pdftotext finds each word of a page, in points from the sheet's top.
struct PlacedWord {
    QString text;
    double top = 0, bottom = 0;
};

std::vector<std::vector<PlacedWord>> PlacedWords(const QString& pdf)
{
    std::vector<std::vector<PlacedWord>> pages;
    static const QRegularExpression word(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<)re");
    // The text before the first "<page " is no page and is skipped. A page without words still
    // adds an empty list, so positions in the result match the page numbers.
    for (const QString& page : PdfText(pdf, {"-bbox"}).split("<page ").mid(1)) {
        pages.emplace_back();
        for (auto match = word.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // The groups are captured as top, bottom and text, while PlacedWord takes the text
            // first, hence the order 3, 1, 2.
            pages.back().push_back({found.captured(3), found.captured(1).toDouble(), found.captured(2).toDouble()});
        }
    }
    return pages;
}

// A page holds rows 1,020 high, as the layouts are drawn for, and its footer below them and within what a printer
// reaches.
TEST_F(OfferPrinting, APageHoldsItsRowsAndBelowThemItsFooter)
{
    // 51 rows of 20 make the 1,020 that a page must hold.
    constexpr int kRows = 51;
    constexpr double kSheetHeight = 841.89;             // A4, in points
    // 14 units of 1/96 inch are 10.5 points, so footer words must end above 831.39 points.
    constexpr double kUnprintableEdge = 14 * 72 / 96.0; // points
    SetConfigValue("PRINTHEADEALLPAGES", 0);            // no heading above the rows
    QByteArray layout = "use house.ogs\n";
    for (int row = 1; row <= kRows; ++row)
        layout += "row 20 | 48: Riga" + QByteArray::number(row) + "\n";
    Drop("Prezzo.ogl", layout);
    const PagedDocument pages = printer.PrintUnit().value();
    const std::vector<std::vector<PlacedWord>> placed = PlacedWords(printer.WriteFile(pages));
    // Matches whole words, so "Riga5" does not find "Riga51". The pointer refers into the given
    // page and is null when the word is not there.
    const auto find = [](const std::vector<PlacedWord>& page, const QString& text) {
        const auto word = std::ranges::find(page, text, &PlacedWord::text);
        return word == page.end() ? nullptr : &*word;
    };
    const auto page = std::ranges::find_if(placed, [&](const auto& words) { return find(words, "Riga1"); });
    ASSERT_NE(page, placed.end());
    const PlacedWord* last = find(*page, "Riga" + QString::number(kRows));
    ASSERT_TRUE(last) << "the rows run over onto the next page";
    ASSERT_TRUE(find(*page, "Pagina"));
    for (const PlacedWord& word : *page) {
        // With the heading switched off, a word that is not one of the rows must belong to the
        // footer.
        if (!word.text.startsWith("Riga")) { // the footer's
            EXPECT_GT(word.top, last->bottom) << word.text;
            EXPECT_LT(word.bottom, kSheetHeight - kUnprintableEdge) << word.text;
        }
    }
}

// The pages of a unit after its first repeat the logo, and a certified unit's mark beside it.
TEST_F(OfferPrinting, TheContinuationHeaderCarriesTheMarkOfACertifiedUnit)
{
    SetConfigValue("PRINTHEADEALLPAGES", 1);
    for (const bool certified : {false, true}) {
        offer.unit.EUROVENT = certified;
        const std::optional<PagedDocument> pages = printer.PrintUnit();
        ASSERT_TRUE(pages);
        // Without a second page the loop below would check nothing and the test would pass.
        ASSERT_GT(pages->pages.size(), 1u);
        EXPECT_TRUE(pages->pages.front().heading.IsEmpty());
        for (size_t page = 1; page < pages->pages.size(); ++page) {
            const QStringList pictures = Pictures(pages->pages[page].heading);
            // The mark's check compares with the flag, so it also fails when an uncertified unit
            // shows the mark.
            EXPECT_TRUE(pictures.contains("logobrand")) << page; // the sample's brand has a logo of its own
            EXPECT_EQ(pictures.contains("logoPrnT1"), certified) << page;
        }
    }
}

TEST_F(OfferPrinting, EveryFieldHasItsTextsInBothLanguages)
{
    PrintContext context{.offer = &offer, .moduleIndex = 0};
    offer.unit.VanoTecnico = 1;
    for (const char* language : {kItalian, kEnglish}) {
        PrintLanguage().SetLanguage(language);
        for (const int code : {0, 1, 2, 3, 4, 5, 6, 16}) {
            UnitRow& row = offer.unit;
            row.MatInterno = row.MatEsterno = row.Viteria = row.Costruzione = row.ESECUZIONE = row.latoattacchi = code;
            // One ASSERT for each field stops at the first text that is not found, instead of
            // reporting it again for the many fields and codes that follow.
            for (int field = 0; field < 120000; ++field)
                ASSERT_FALSE(GetPrintFieldValue(context, field).contains("(V")) << field;
        }
    }
}

TEST_F(OfferPrinting, AUnitWithoutFansStatesNoSoundPowerAndNoInverter)
{
    SetConfigValue("ECODESIGN", 1);
    offer.unit.ECODESIGN = offer.unit.EUROVENT = true;
    ASSERT_GT(offer.GetPrice(), Money());
    const std::string page = printer.PrintUnit().value().grid.ToPlainText().toStdString();
    // Proves that the page was printed at all; otherwise the texts below would be absent for the
    // wrong reason.
    EXPECT_THAT(page, HasSubstr(PrintText(TextId{911082}).toStdString())) << "the Ecodesign page is there";
    for (const int text : {920501, 920507, 30320})
        EXPECT_THAT(page, Not(HasSubstr(PrintText(TextId{text}).toStdString()))) << text;
}

// The sound is worked out once for each unit's pages: a unit without fans states none, though one before it has.
class OfferSound : public SampleTest {};

TEST_F(OfferSound, EachUnitStatesTheSoundOfItsOwnFans)
{
    FanUnit fans;
    ASSERT_TRUE(fans.Select(kBackward));
    ASSERT_GT(fans.offer.GetPrice(), Money());
    const double level = AWeightedTotal(CalcolaRumore(fans.offer).supply.inlet);
    ASSERT_GT(level, 0);
    // The unit with the fan is saved first, so it is printed before the one without, which is the
    // order in which a sound left over from the earlier unit would show.
    fans.Save();
    fans.NewUnit(9, 0, {SectionType::Inspection});
    ASSERT_GT(fans.offer.GetPrice(), Money());
    fans.Save();

    QDir().mkpath(FolderPath(Folder::Reports) + "EXTRARPT");
    ASSERT_TRUE(
        WriteFileAtomically(FolderPath(Folder::Reports) + "EXTRARPT/Prezzo.ogl", "row | 10: suono | 38: /v671"));
    const std::string text = OfferPrinter(fans.document).PrintOffer().value().grid.ToPlainText().toStdString();
    const QString figure = WithDecimalSignOf(PrintLanguage().Locale(), FormatNumber(RoundDecimals(level, 1), 1));
    // The closing line break makes the whole figure match, so 71.5 is not found in 71.53.
    const std::string stated = "suono\t" + figure.toStdString() + "\n";
    const auto first = text.find(stated);
    ASSERT_NE(first, std::string::npos) << text;
    // Searching on from just after the first hit finds a second statement of the same sound, if
    // there is one.
    EXPECT_EQ(text.find(stated, first + 1), std::string::npos) << "only the unit with the fan has a sound";
    EXPECT_THAT(text, HasSubstr("suono\n"));
}

TEST_F(OfferPrinting, LayoutsAreReplacedByFamilyAndVariant)
{
    // The part before the hyphen, "ABC", is the family in the layout's name; variant 2 adds "_2"
    // after it.
    offer.unit.sigla = "ABC-12";
    EXPECT_EQ(GetReportTemplate(offer, "Prezzo.ogl", true), "Prezzo.ogl");
    EXPECT_EQ(GetReportTemplate(offer, "None.ogl", true), "");
    Drop("Prezzo.ogl", "use house.ogs\nrow band | 48: nostro");
    EXPECT_THAT(OfferText(), HasSubstr("nostro"));
    Drop("Prezzo_ABC.ogl", "row");
    Settings().variant = 2;
    EXPECT_EQ(GetReportTemplate(offer, "Prezzo.ogl"), "EXTRARPT/Prezzo_ABC_2.ogl");
}

TEST_F(OfferPrinting, ADamagedLayoutAMissingPriceOrCancelPrintsNothing)
{
    EXPECT_FALSE(OfferPrinter(unit.document, [](const QString&, int percent) { return percent == 0; }).PrintOffer());

    Drop("Prezzo.ogl", "row | 99: too wide");
    // The message has to be announced before the call that raises it. It names the layout and the
    // row at fault, here its first.
    messages.Expect("Prezzo.ogl:1");
    EXPECT_FALSE(printer.PrintOffer());

    Edit(CDBPrezzi(), "DELETE FROM PREZZI");
    EXPECT_FALSE(printer.PrintOffer());
    EXPECT_TRUE(messages.Take().last().contains("0001-"));
    TakeDataFaults();
}

TEST_F(OfferPrinting, FileNamesStayInTheirFolder)
{
    // Both the user's name and the unit's reference try to lead out of the folder through "../"
    // and slashes.
    WriteProfileString("Options", "UserName", "../desk");
    offer.unit.RIFERIMENTO = "../../AHU 1/2";
    const PagedDocument pages = printer.PrintUnit().value();
    const QFileInfo file(printer.WriteFile(pages));
    EXPECT_TRUE(file.isFile());
    EXPECT_EQ(file.dir(), QDir(FolderPath(Folder::Pdf)));

    WriteProfileString("Options", "UserName", "desk");
    Settings().destination = PrintDestination::Rtf;
    printer.PrintOffer();
    const QString path = QString("%1desk %2-1 TEC.RTF").arg(FolderPath(Folder::Rtf)).arg(offer.header.ANNO);
    EXPECT_EQ(printer.OutputFilePath(), path);

    // A folder that already has the output file's name makes the writing fail: WriteFile then
    // gives an empty name and a message with the path.
    QDir().mkpath(path);
    messages.Expect(path);
    EXPECT_EQ(printer.WriteFile(pages), "");
}

} // namespace
