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

using NumbersTest = SampleTest;

TEST(Numbers, HalvesRoundAwayFromZeroAsWritten)
{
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

TEST(Numbers, MoneyKeepsFourDecimalsExceptWhereCutToCents)
{
    EXPECT_EQ(ConvertCurrency(Money::FromUnits(10), 0.12345), Money::FromScaled(12345));
    EXPECT_EQ(DoubleToCurrency(19.99), Money::FromScaled(199900));
    EXPECT_EQ(DoubleToCurrency(-1.239), Money::FromScaled(-12300));
    EXPECT_TRUE(DoubleToCurrency(HUGE_VAL).IsZero());
    EXPECT_TRUE((Money::FromUnits(5) / 0).IsZero());
}

TEST_F(NumbersTest, FormatFollowsPrintfAndSurvivesAWrongFormat)
{
    EXPECT_EQ(Format("%.*f m", 2, 1.5), "1.50 m");
    EXPECT_EQ(Format("%03d|%-4s|%6.2f|%ld%%|%c|%.2s", 7, "àb", 3.14159, 12LL, 'x', QString("long")),
              "007|àb  |  3.14|12%|x|lo");
    EXPECT_EQ(Format("%d %.1f %s %.1f %.0f", 2.9, 3, 1.5, -0.04, std::nan("")), "2 3.0 1.5 0.0 0");
    EXPECT_EQ(Format("30% glycol %n %s %", "%d"), "30% glycol %n %d %");
    EXPECT_TRUE(TakeDataFaults().isEmpty());

    EXPECT_EQ(Format("%d and %s.", "text"), "text and .");
    EXPECT_EQ(TakeDataFaults().size(), 2);
}

TEST_F(NumbersTest, OnlyMoneyForPeopleFollowsTheLocale)
{
    for (const auto& [locale, price] : {std::pair{"it_IT", "€ -12.345,68"}, {"en_GB", "€ -12,345.68"}}) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(FormatPrice("€", Money::FromDouble(-12345.675)), price);
        EXPECT_EQ(FormatPrice("€", {}), "");

        EXPECT_EQ(Format("%.2f %d", 12345.5, 12345), "12345.50 12345");
        EXPECT_EQ(FormatNumber(12345.5, 2), "12345.5");
        EXPECT_EQ(LeadingNumber(" 12345.5 kW"), 12345.5);
        EXPECT_EQ(CDBOfferte().QueryRow("SELECT CAST(? AS TEXT)", {12345.5}).Text(1), "12345.5");
        WriteProfileDouble("Options", "Probe", 12345.5);
        CloseProfile();
        EXPECT_TRUE(ReadFile(InstallationFolder() + "tolvena.ini").contains("Probe=12345.5\n"));
    }
}

TEST(TextTools, TokensAndFlatJson)
{
    const QString reply = "a=1;;c=x=3;rest";
    int position = 0;
    EXPECT_EQ(GetNextToken(reply, position, ";", "="), "1");
    EXPECT_EQ(GetNextField(reply, position), "");
    EXPECT_EQ(GetNextToken(reply, position, ";", "="), "x=3");
    EXPECT_EQ(GetNextField(reply, position), "rest");
    EXPECT_EQ(GetNextField(reply, position), "");

    const QString list = R"([{"TYPE_ID": "a, b", "type":"ID", "ID": 12.5 }, {)";
    position = 0;
    const QString object = GetNextJsonObject(list, position);
    EXPECT_EQ(GetJsonValue(object, "id"), "12.5");
    EXPECT_EQ(GetJsonValue(object, "TYPE_ID"), "a, b");
    EXPECT_EQ(GetJsonValue(object, "none", "-"), "-");
    EXPECT_EQ(GetNextJsonObject(list, position), "");
    EXPECT_EQ(position, -1);
}
