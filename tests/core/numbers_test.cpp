/*
 * Checks how numbers are rounded, read and written: as plain text, through printf-like formats, as
 * money, and in the form of a page's language. Most tests are tables of input and expected text,
 * and several take their expectation from Qt or the C library, so that the program's own shorter
 * ways cannot drift from them. The fixture is used where a test needs the installation's database
 * or profile, or collects the faults that Format() records. The last test covers the splitting of
 * delimited replies and simple JSON.
 */
#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/text_tools.h"
#include "support/files.h"
#include "support/sample_test.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using NumbersTest = SampleTest;

TEST(Numbers, HalvesRoundAwayFromZeroAsWritten)
{
    // The decimal digits as written decide, not the binary value: 2.675 is stored slightly below
    // itself, yet gives 2.68. Trailing zeros go only after the decimal point, so 1200 stays 1200.
    // NaN and infinity become 0, and -0.004 loses its sign with its digits.
    const std::tuple<double, int, double, const char*> cases[] = {
        {2.5, 0, 3, "3"},        {-2.5, 0, -3, "-3"},       {2.675, 2, 2.68, "2.68"}, {1.005, 2, 1.01, "1.01"},
        {1.0049, 2, 1, "1"},     {-0.004, 2, 0, "0"},       {1200, 3, 1200, "1200"},  {100, 0, 100, "100"},
        {12.5, 4, 12.5, "12.5"}, {std::nan(""), 1, 0, "0"}, {HUGE_VAL, 1, 0, "0"},
    };
    for (const auto& [value, decimals, rounded, text] : cases) {
        EXPECT_EQ(RoundDecimals(value, decimals), rounded) << value;
        EXPECT_EQ(FormatNumber(value, decimals), text);
    }
}

// Settings and profile values are read as numbers by a short way where they are plain decimals: it must give Qt's
// value to the bit, and every other shape goes to Qt as before.
TEST(Numbers, ATextReadsAsTheNumberThatQtReadsWithEitherSeparator)
{
    // 9007199254740993 is 2^53 + 1, which no double can hold, and the 24-digit number does not fit
    // a 64-bit integer; both show where a short way through whole numbers would go wrong.
    const char* const numbers[] = {"0",
                                   "-0",
                                   "7",
                                   "007",
                                   "-1",
                                   "2.5",
                                   "3,75",
                                   "0.1",
                                   "0.3",
                                   "-12.5",
                                   "1e3",
                                   " 4 ",
                                   "+5",
                                   "1.7976931348623157e308",
                                   "123456789012345678901234",
                                   "9007199254740993",
                                   "0.000000000000000000001",
                                   "5.",
                                   ".5",
                                   "-.5"};
    for (const char* text : numbers) {
        bool ok = false;
        const double qt = QString(text).replace(',', '.').toDouble(&ok);
        ASSERT_TRUE(ok) << text;
        const std::optional<double> read = ParseNumber(text);
        ASSERT_TRUE(read) << text;
        // Compared as bytes, because == takes -0 and 0 for equal.
        EXPECT_EQ(std::memcmp(&*read, &qt, sizeof qt), 0) << text << ' ' << *read << ' ' << qt;
    }
    // Qt would read inf and nan as numbers; here they are refused, like 1e999, which overflows.
    for (const char* text :
         {"", "-", ".", "1.2.3", "1,2,3", "1-2", "--1", "Bench", "1 kW", "inf", "nan", "1e999", "0x10"})
        EXPECT_FALSE(ParseNumber(text)) << text;
}

TEST(Numbers, MoneyKeepsFourDecimalsExceptWhereCutToCents)
{
    // Amounts count ten-thousandths: 10 × 0.12345 = 1.2345 is 12345.
    EXPECT_EQ(ConvertCurrency(Money::FromUnits(10), 0.12345), Money::FromScaled(12345));
    // 19.99 is stored slightly below itself and must not be cut to 19.98, while -1.239 is cut
    // towards zero, to -1.23.
    EXPECT_EQ(DoubleToCurrency(19.99), Money::FromScaled(199900));
    EXPECT_EQ(DoubleToCurrency(-1.239), Money::FromScaled(-12300));
    EXPECT_TRUE(DoubleToCurrency(HUGE_VAL).IsZero());
    EXPECT_TRUE((Money::FromUnits(5) / 0).IsZero());
}

TEST_F(NumbersTest, FormatFollowsPrintfAndSurvivesAWrongFormat)
{
    EXPECT_EQ(Format("%.*f m", 2, 1.5), "1.50 m");
    // Each asterisk takes its precision from the arguments before the value: 1 goes with 2.26, and
    // 3 with 7.
    EXPECT_EQ(Format("%-7.*f|%+.*d|%#x|%5.1e", 1, 2.26, 3, 7, 255, 12345.0), "2.3    |+007|0xff|1.2e+04");
    EXPECT_EQ(Format("%03d|%-4s|%6.2f|%ld%%|%c|%.2s", 7, "àb", 3.14159, 12LL, 'x', QString("long")),
              "007|àb  |  3.14|12%|x|lo");
    // Values are converted to what the field asks for: 2.9 is cut to 2 and the whole number 3 gets
    // its decimal.
    EXPECT_EQ(Format("%d %.1f %s %.1f %.0f", 2.9, 3, 1.5, -0.04, std::nan("")), "2 3.0 1.5 0.0 0");
    // C's printf would take "% g" for a conversion; here it stays as text, as does %n. An inserted
    // "%d" is not read as a format again.
    EXPECT_EQ(Format("30% glycol %n %s %", "%d"), "30% glycol %n %d %");
    EXPECT_TRUE(TakeDataFaults().isEmpty());

    // The text is written although %d wants a number, and %s finds no argument left and writes
    // nothing. Each counts as a fault.
    EXPECT_EQ(Format("%d and %s.", "text"), "text and .");
    EXPECT_EQ(TakeDataFaults().size(), 2);
}

TEST_F(NumbersTest, AWholeNumberFieldIsWrittenAsPrintfWritesIt)
{
    for (const char* field : {"%d", "%i", "%.3d", "%.1d", "%3d", "%-4d", "%+d", "%05d", "%.3x"})
        for (const long long number : {0LL, 7LL, -7LL, 1234LL, -1234LL, 123456789012LL}) {
            char expected[64];
            // The C library needs ll before the conversion letter for a long long: "%.3d" becomes
            // "%.3lld".
            std::snprintf(expected, sizeof expected, (std::string(field).insert(std::strlen(field) - 1, "ll")).c_str(),
                          number);
            EXPECT_EQ(Format(QString("<") + field + '>', number), QString("<%1>").arg(expected)) << field << number;
        }
}

TEST_F(NumbersTest, AFieldOfFixedDecimalsIsWrittenAsQtsPrintfWritesIt)
{
    for (const int decimals : {0, 1, 2, 3, 6})
        for (const double number : {0.5, 2.5, -2.5, 1.005, -1.005, 1234.5678, 1e-7, 0.125, 1e20, 123456789.987654321}) {
            const QString field = QString("%.%1f").arg(decimals);
            // Unlike FormatNumber, this rounds the stored binary value: 1.005 to two decimals is
            // 1.00 here and 1.01 there.
            EXPECT_EQ(Format(field, number), QString::asprintf(field.toLatin1().constData(), number))
                << decimals << " " << number;
        }
    EXPECT_EQ(Format("%.2f|%f", -0.004, 1.5), "0.00|1.500000");
}

TEST_F(NumbersTest, OnlyMoneyForPeopleFollowsTheLocale)
{
    for (const auto& [locale, price] : {std::pair{"it_IT", "€ -12.345,68"}, {"en_GB", "€ -12,345.68"}}) {
        QLocale::setDefault(QLocale(locale));
        // Money rounds to cents with halves away from zero, so 12345.675 ends in 68 in both
        // languages.
        EXPECT_EQ(FormatPrice("€", Money::FromDouble(-12345.675)), price);
        EXPECT_EQ(FormatPrice("€", {}), "");

        EXPECT_EQ(Format("%.2f %d", 12345.5, 12345), "12345.50 12345");
        EXPECT_EQ(FormatNumber(12345.5, 2), "12345.5");
        EXPECT_EQ(LeadingNumber(" 12345.5 kW"), 12345.5);
        EXPECT_EQ(CDBOfferte().QueryRow("SELECT CAST(? AS TEXT)", {12345.5}).Text(1), "12345.5");
        WriteProfileDouble("Options", "Probe", 12345.5);
        // Closed first, so that the value is in the file when it is read.
        CloseProfile();
        EXPECT_TRUE(ReadFile(InstallationFolder() + "tolvena.ini").contains("Probe=12345.5\n"));
    }
}

// A page's rules write their figures in one form, which its language then takes: decimals, and the air flows grouped
// as amounts are, while codes, versions, years and amounts already in the language's form stay as they are.
TEST(Numbers, APageTakesTheDecimalSignAndTheThousandsSeparatorOfItsLanguage)
{
    EXPECT_EQ(GroupedNumber(10000), "10,000");
    EXPECT_EQ(GroupedNumber(1234.56, 1), "1,234.6");
    EXPECT_EQ(GroupedNumber(950), "950");
    // A point changes even before three digits, so 1.204 becomes 1,204. A comma changes only in
    // proper groups of three: 0,500 and 1234,567 stay. A plain letter, underscore or further point
    // touching the number leaves it alone, as in v1.2, 2.5pa and 1.0.0, but €, µ and ² do not.
    const std::pair<const char*, const char*> cases[] = {
        {"10,000 m³/h", "10.000 m³/h"},
        {"8,000 / 8,000", "8.000 / 8.000"},
        {"1,234.6 kW", "1.234,6 kW"},
        {"1.25 m/s, 1.204 kg/m³", "1,25 m/s, 1,204 kg/m³"},
        {"€ 9.596,00 + IVA", "€ 9.596,00 + IVA"},
        {"ErP 2018, 1253/2014, AMM-M160, 1.0.0, 2.5pa, 0,830", "ErP 2018, 1253/2014, AMM-M160, 1.0.0, 2.5pa, 0,830"},
        {"Rows 4, 6 and 8", "Rows 4, 6 and 8"},
        {"-1.5 °C, +2.75 %, 1.5-2.5", "-1,5 °C, +2,75 %, 1,5-2,5"},
        {"-10,000 / (1,234.5), 12,345,678.9, 0.5", "-10.000 / (1.234,5), 12.345.678,9, 0,5"},
        {"3.5€ 2.5µm 1.5²", "3,5€ 2,5µm 1,5²"},
        {"1.5e3, 2.5E-3 and 1e6", "1.5e3, 2.5E-3 and 1e6"},
        {"1234,567 1,2345 1,000,00 0,500 1,5", "1234,567 1,2345 1,000,00 0,500 1,5"},
        {"v1.2, x/1.5, _1.5, 4.5b, .5, 12.", "v1.2, x/1.5, _1.5, 4.5b, .5, 12."},
        {"Speed 1.5.", "Speed 1.5."},
        {"Filtro, classe F7.", "Filtro, classe F7."},
        {"", ""},
    };
    for (const auto& [written, italian] : cases) {
        EXPECT_EQ(WithDecimalSignOf(QLocale(QLocale::Italian), written), italian) << written;
        EXPECT_EQ(WithDecimalSignOf(QLocale(QLocale::English), written), written);
    }
    // A language that keeps the decimal point and groups by another sign.
    EXPECT_EQ(WithDecimalSignOf(QLocale(QLocale::German, QLocale::Switzerland), "-10,000 / (1,234.5)"),
              "-10’000 / (1’234.5)");
}

TEST(TextTools, TokensAndFlatJson)
{
    const QString reply = "a=1;;c=x=3;rest";
    int position = 0;
    EXPECT_EQ(GetNextToken(reply, position, ";", "="), "1");
    EXPECT_EQ(GetNextField(reply, position), "");
    // Only the first = separates name from value, so c=x=3 gives x=3.
    EXPECT_EQ(GetNextToken(reply, position, ";", "="), "x=3");
    EXPECT_EQ(GetNextField(reply, position), "rest");
    // At the end the answer is the same empty text as for the empty field between the two
    // semicolons above.
    EXPECT_EQ(GetNextField(reply, position), "");

    const QString list = R"([{"TYPE_ID": "a, b", "type":"ID", "ID": 12.5 }, {)";
    position = 0;
    const QString object = GetNextJsonObject(list, position);
    // Names match whole and in any letter case: neither the end of TYPE_ID nor the value "ID" may
    // be taken for the field. The comma inside "a, b" does not end its value.
    EXPECT_EQ(GetJsonValue(object, "id"), "12.5");
    EXPECT_EQ(GetJsonValue(object, "TYPE_ID"), "a, b");
    EXPECT_EQ(GetJsonValue(object, "none", "-"), "-");
    EXPECT_EQ(GetNextJsonObject(list, position), "");
    // The second object is never closed, so nothing is returned and -1 marks the end of the list.
    EXPECT_EQ(position, -1);
}
