/*
 * Drives the options sheet and the text archive sheet through their widgets, then reads the
 * settings back through the functions the program itself uses. Each test works on one sheet at a
 * time: open it, fill fields by object name, click OK. The checks cover both what must be stored
 * and what must stay unchanged.
 */
#include "core/currencies.h"
#include "core/user.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"
#include "ui/options/archives_sheet.h"
#include "ui/options/config_sheet.h"

#include <QTabWidget>
#include <QTableWidget>

namespace {

using OptionsTest = SampleTest;

// The values are tab indexes, 0 for General to 4 for Dealer, so their order must follow the order
// of the tabs in the sheet.
enum Page { General, Folders, Printing, Currencies, Dealer };

void Turn(QWidget& sheet, Page page)
{
    ui::Find<QTabWidget>(sheet, "pages").setCurrentIndex(page);
}

} // namespace

TEST_F(OptionsTest, StoresEveryPage)
{
    // Set before the sheet is built, since the test goes on to fill in the Dealer page.
    SetConfigValue("DEALER", 1);
    CConfigSheet sheet(TextId{29590}, nullptr);
    ui::Open(sheet);
    ui::Choose(sheet, "printLanguage", "English");
    ui::Choose(sheet, "airFlowUnit", "l/s");
    ui::Screenshot(sheet, "options-general");

    Turn(sheet, Folders);
    ui::Enter(sheet, "pdfFolder", "stampe\\2025");
    ui::Screenshot(sheet, "options-folders");

    Turn(sheet, Currencies);
    ui::ClickRow(sheet, "currencies", 1);
    // The decimal comma here and the decimal point in the hourly rate below must both be
    // understood: the checks expect 0.9 and 42.5.
    ui::Enter(sheet, "currencyRate", "0,9");
    ui::Click(sheet, "newCurrency");
    ui::Enter(sheet, "currencyName", "SEK");
    ui::Enter(sheet, "currencySymbol", "kr");
    ui::Screenshot(sheet, "options-currencies");

    Turn(sheet, Dealer);
    ui::Type(sheet, "hourlyRate", "42.5");
    ui::Click(sheet, "ok");

    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(PrintLanguage().IsEnglish());
    EXPECT_FALSE(InterfaceLanguage().IsEnglish());
    EXPECT_EQ(DefaultAirFlowUnit(), 10);
    // The relative entry is resolved against the installation folder, its backslash becomes a
    // slash and a closing slash is added.
    EXPECT_EQ(FolderPath(Folder::Pdf), InstallationFolder() + "stampe/2025/");
    EXPECT_EQ(FindCurrency(2).value().rate, 0.9);
    EXPECT_EQ(LoadCurrencies().back().symbol, "kr");
    EXPECT_EQ(DealerHourlyRate(), 42.5);
}

TEST_F(OptionsTest, RefusesWhatWouldBreakTheProgramAndStoresNothing)
{
    // Each case is a page, a field, a bad entry and part of the expected complaint. A lone space
    // counts as no user name, and a rate of 0 fails because it must be greater than zero.
    const std::tuple<Page, QString, QString, QString> cases[] = {
        {General, "userName", " ", "nome utente"},
        {Folders, "offersFolder", "documents", "offerte.db"},
        {Currencies, "currencyRate", "0", "maggiore di zero"},
    };
    for (const auto& [page, field, entry, complaint] : cases) {
        CConfigSheet sheet("", nullptr);
        ui::Open(sheet);
        // A valid change on another field goes with each bad entry, so a sheet that stored its
        // good fields before finding the bad one would be caught below.
        ui::Choose(sheet, "language", "English");
        Turn(sheet, page);
        ui::Enter(sheet, field, entry);
        messages.Expect(complaint);
        ui::Click(sheet, "ok");
        EXPECT_TRUE(sheet.isVisible()) << field;
    }
    // The languages are loaded again before the check, so that it does not rest on what was in
    // memory.
    LoadLanguages();
    EXPECT_FALSE(InterfaceLanguage().IsEnglish());
}

TEST_F(OptionsTest, OwnWordingReplacesTheSuppliedOneUntilItIsEmptied)
{
    constexpr TextId kFan{10400};
    const QString supplied = UiText(kFan);
    // The first round stores an own wording, where ¶ stands for a line break and comes back as \n.
    // The second empties the cell, which must bring the supplied text back.
    for (const QString wording : {"Sezione¶ventilante", ""}) {
        CArchiviSheet sheet(nullptr);
        ui::Open(sheet);
        ui::Type(sheet, "search", "1040");
        auto& table = ui::Find<QTableWidget>(sheet, "texts");
        const int row = table.findItems("10400", Qt::MatchExactly).at(0)->row();
        EXPECT_FALSE(table.isRowHidden(row));
        EXPECT_TRUE(table.isRowHidden(table.rowCount() - 1));
        if (wording.isEmpty())
            ui::Screenshot(sheet, "translation-archive");
        table.item(row, 1)->setText(wording);
        ui::Click(sheet, "ok");

        EXPECT_EQ(UiText(kFan), wording.isEmpty() ? supplied : "Sezione\nventilante");
        // The own wording belongs to the interface language, so the English text of the same id
        // stays "Fan" in both rounds.
        EXPECT_EQ(CLanguage(kEnglish).GetText(kFan), "Fan");
    }
}
