// The three sample offers as a customer reads them: imported and printed through the window in English, their pages
// speak one language and give one verdict.

#include "core/texts.h"
#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QLocale>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

using OneLanguage = FlowTest;

/// Marks of the Italian pages that an English page must not carry, with what they stand for.
struct ItalianMark {
    const char* pattern;
    const char* what;
};
constexpr ItalianMark kItalianMarks[] = {
    {R"(\b[Nn]°)", "a count or number written N°"},     {R"(\bOff\.)", "the footer's offer number"},
    {R"(\bTBS\b)", "the chart's dry-bulb axis"},        {R"(\bmt \d)", "metres of hose"},
    {R"(Kcal|/Kg\b)", "the units of the chart's axes"}, {R"(Qx1000|\bm3/h)", "the fan curve's flow axis"},
};

/// The lines of the text that match.
QStringList LinesMatching(const QString& text, const QRegularExpression& pattern)
{
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (pattern.match(line).hasMatch())
            lines << line.simplified();
    return lines;
}

/// The figures of a page's text, each as a plain number where it stands as a word: "1.234,5" in Italian and "1,234.5"
/// in English both give "1234.5", and one written in another language's way is marked, "?27.3" on an Italian page.
/// A figure within a code, "1350A" or "2.5pa", is written alike in every language and is taken as it stands.
QStringList FiguresOf(const QString& text, const QLocale& locale)
{
    static const QRegularExpression kFigure(R"((?<![\d.,])\d(?:[\d.,]*\d)?(?!\d))");
    static const QRegularExpression kVersion(R"(^\d+\.\d+\.\d+$)");
    const QString group = QRegularExpression::escape(locale.groupSeparator());
    const QString sign = QRegularExpression::escape(locale.decimalPoint());
    const QRegularExpression number(QRegularExpression::anchoredPattern(
        QString(R"(\d{1,3}(?:%1\d{3})+(?:%2\d+)?|\d+(?:%2\d+)?)").arg(group, sign)));
    const auto letterAt = [&](qsizetype at) { return at >= 0 && at < text.size() && text[at].isLetter(); };
    QStringList figures;
    for (const QRegularExpressionMatch& match : kFigure.globalMatch(text)) {
        QString figure = match.captured();
        const bool inCode = letterAt(match.capturedStart() - 1) || letterAt(match.capturedEnd());
        if (inCode || kVersion.match(figure).hasMatch())
            figures << figure;
        else if (number.match(figure).hasMatch())
            figures << figure.remove(locale.groupSeparator()).replace(locale.decimalPoint(), ".");
        else
            figures << "?" + figure;
    }
    figures.sort();
    return figures;
}

/// What one list holds more than the other, each figure as many times as it is more.
QStringList MoreIn(QStringList figures, const QStringList& others)
{
    for (const QString& figure : others)
        figures.removeOne(figure);
    return figures;
}

} // namespace

// A customer who gets the offer in Italian and a colleague who reads it in English read the same figures, written in
// each language's own way: the three sample offers, imported and printed through the window in both languages.
TEST_F(OneLanguage, BothLanguagesPrintsOfTheSampleOffersSayTheSameFigures)
{
    StartAsUser(kEnglish);
    // The second language's print replaces the first's file.
    messages.Allow("PDF", Answer::Yes);
    for (const char* sample : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        SCOPED_TRACE(sample);
        ImportThroughWindow(sample);
        const QString name = QString(sample).remove(".txp");
        const QStringList italian = FiguresOf(PrintOfferToPdf("both_it_" + name, kItalian), QLocale(QLocale::Italian));
        const QStringList english = FiguresOf(PrintOfferToPdf("both_en_" + name, kEnglish), QLocale(QLocale::English));
        EXPECT_GT(italian.size(), 100);
        EXPECT_EQ(MoreIn(italian, english), QStringList()) << "only in Italian";
        EXPECT_EQ(MoreIn(english, italian), QStringList()) << "only in English";
    }
}

// The English pages speak English in their marks and units as in their words, and the Ecodesign block gives one
// verdict: a unit that lacks the speed drive that the regulation asks for does not comply, whatever its figures.
TEST_F(OneLanguage, EnglishPrintsOfTheSampleOffersHoldNoItalianMarkAndOneVerdict)
{
    StartAsUser(kEnglish);
    for (const char* sample : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        SCOPED_TRACE(sample);
        ImportThroughWindow(sample);
        const QString text = PrintOfferToPdf(QString("english_%1").arg(sample).remove(".txp"), kEnglish, true);
        ASSERT_TRUE(text.contains("Page 1 of"));
        for (const auto& [pattern, what] : kItalianMarks) {
            EXPECT_EQ(LinesMatching(text, QRegularExpression(pattern)).join('\n').toStdString(), "") << what;
        }
        const QString flat = text.simplified();
        const QString lacksDrive = PrintText(TextId{932015}).left(40);
        EXPECT_FALSE(flat.contains(lacksDrive) && flat.contains("Complies with ErP"))
            << "a unit without the drive that the regulation asks for is said to comply";
    }
}

// A unit offered twice gives the line's total beside its unit price, and a supply-only unit's return column shows
// that it has none, as the Ecodesign block does, rather than a mark of its own.
TEST_F(OneLanguage, ASecondUnitOfTheSameIsTotalledAndAMissingReturnFigureIsADash)
{
    StartAsUser(kEnglish);
    ImportThroughWindow(kWheelUnitsOffer);
    const QString text = PrintOfferToPdf("english_wheel_units", kEnglish);
    // UTA 2 e 3: two of 4,884.00 EUR.
    EXPECT_THAT(LinesMatching(text, QRegularExpression("Total for 2 units")).join('\n').toStdString(),
                testing::HasSubstr("€ 9,768.00 + VAT"));
    EXPECT_EQ(LinesMatching(text, QRegularExpression("//")).join('\n').toStdString(), "");
    EXPECT_THAT(LinesMatching(text, QRegularExpression(R"(^\s*Air flow\s+3,000\s)")).join('\n').toStdString(),
                testing::HasSubstr(" - m³/h"));
}
