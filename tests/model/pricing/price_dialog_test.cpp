/*
 * Works the price dialog through its widgets and checks both what it shows and what reaches the
 * offer. Calculating stores the terms in the offer; cancelling takes them back but leaves the
 * extra lines. The price command calculates a price with or without the dialog, and the SYSTABLE
 * option decides whether the dialog appears.
 */
#include "model/pricing/small_unit.h"
#include "model/pricing/ui/price_command.h"
#include "model/pricing/ui/price_dialog.h"
#include "support/ui/driver.h"

#include <QTableWidget>

namespace {

using PriceDialog = SmallUnit;

QString Shown(const char* symbol, double amount)
{
    return FormatPrice(symbol, Money::FromDouble(amount));
}

void AddLine(QWidget& dialog, const QString& description, const QString& price)
{
    ui::Click(dialog, "addLine");
    auto& grid = ui::Find<QTableWidget>(dialog, "extraLines");
    // The new line is the last row, with the description in column 0 and the price in column 1.
    // Its cells must exist already, because item() returns null for a cell without an item.
    grid.item(grid.rowCount() - 1, 0)->setText(description);
    grid.item(grid.rowCount() - 1, 1)->setText(price);
}

TEST_F(PriceDialog, TheTermsActOnThePrice)
{
    for (const char* language : {"Italiano", "English"}) {
        InterfaceLanguage().SetLanguage(language);
        // The pass for the previous language left its discount, margin, currency and extra line in
        // the offer, so all of them are set back.
        offer.extraPrices.clear();
        offer.unit.Sconto = 0;
        offer.unit.MOLTSELL = 30;
        offer.unit.IDValuta = 11;
        offer.unit.cambio = 1;
        CDlgPrezziSheet dialog(unit.document, nullptr);
        ui::Open(dialog);
        // The exact amount is 542.32, rounded up to a whole unit.
        EXPECT_EQ(ui::TextOf(dialog, "price"), Shown("€", 543));
        EXPECT_EQ(ui::TextOf(dialog, "listPrice"), Shown("€", 543)) << "without a discount it is the price";

        ui::Enter(dialog, "discount", "100");
        EXPECT_FALSE(ui::IsEnabled(dialog, "price")) << "it is the price of other terms";
        ui::Click(dialog, "calculate");
        EXPECT_EQ(ui::TextOf(dialog, "listPrice"), Shown("€", 542.32)) << "the discount leaves the list price";
        EXPECT_EQ(offer.unit.Sconto, 100);

        // With a discount the list price keeps its cents, so that the price is seen to be the discount taken off it,
        // rounded up: 542.32 × 0.9 = 488.09.
        ui::Enter(dialog, "discount", "10");
        ui::Click(dialog, "calculate");
        EXPECT_EQ(ui::TextOf(dialog, "listPrice"), Shown("€", 542.32));
        EXPECT_EQ(ui::TextOf(dialog, "price"), Shown("€", 489));

        ui::Enter(dialog, "discount", "50");
        // Without the 30 % margin 542.32 becomes 417.17. The extra line of 82.83 is added with no
        // margin on it, and the discount then halves the whole 500.
        ui::Enter(dialog, "margin", "0");
        ui::Choose(dialog, "currency", 2);
        // The comma is read as the decimal mark under both languages.
        AddLine(dialog, "Start-up", "82,83");
        ui::Click(dialog, "calculate");
        EXPECT_EQ(ui::TextOf(dialog, "listPrice"), Shown("€", 500)); // 542.32 / 1.3 + 82.83
        EXPECT_EQ(ui::TextOf(dialog, "price"), Shown("£", 214));     // 250 / 1.17
        ui::Screenshot(dialog, QString("price-dialog-") + language);
    }
}

TEST_F(PriceDialog, CancelKeepsTheExtraLinesButNotTheTerms)
{
    CDlgPrezziSheet dialog(unit.document, nullptr);
    ui::Open(dialog);
    ui::Enter(dialog, "discount", "20");
    AddLine(dialog, "Wrong", "999");
    // The question names the line to be deleted, and its answer has to be ready before the click
    // that raises it.
    messages.Expect("Wrong", Answer::Yes);
    ui::Click(dialog, "deleteLine");
    AddLine(dialog, "Transport", "100");
    ui::Click(dialog, "cancel");
    EXPECT_EQ(offer.unit.Sconto, 0);
    // 543 and the 100 for transport. With the 20 % still in force it would be 642.32 × 0.8,
    // rounded up to 514.
    EXPECT_EQ(offer.totals.m_price, Money::FromUnits(643));
}

TEST_F(PriceDialog, ADiscountOrAMarginBeyondItsRangeIsRefusedInWords)
{
    // A discount beyond nought to a hundred per cent, a margin beyond ten times the cost: no file could carry them.
    offer.unit.Sconto = 10;
    offer.unit.MOLTSELL = 30;
    CDlgPrezziSheet dialog(unit.document, nullptr);
    ui::Open(dialog);
    // The third value is what the field shows after the refusal, which is the value it had before.
    // 1000,5 lies just above the upper limit for a margin.
    for (const auto& [field, typed, kept] : {std::tuple{"discount", "150", "10,00"},
                                             {"discount", "-20", "10,00"},
                                             {"margin", "1000,5", "30,00"},
                                             {"margin", "-1", "30,00"}}) {
        messages.Expect("0,00"); // the Italian window's decimal comma
        ui::Enter(dialog, field, typed);
        EXPECT_EQ(ui::TextOf(dialog, field), kept) << typed;
    }
    // OK stores what the fields show, so a refused entry must not have reached the offer by
    // another way.
    ui::Click(dialog, "ok");
    EXPECT_EQ(std::pair(offer.unit.Sconto, offer.unit.MOLTSELL), std::pair(10.0, 30.0));
}

using PriceCommand = SampleTest;

TEST_F(PriceCommand, OnlyUsersWhoMaySeePricesGetTheDialog)
{
    const StandInSections standIns;
    TestUnit unit(4, 0, {SectionType::CellFilter});
    WriteProfileInt("Options", "SYSTABLE", 0);
    unit.document.SetModifiedFlag(false);
    // No dialog is expected at 0, yet the price is calculated and the document counts as modified.
    EXPECT_TRUE(RunPriceCommand(unit.document, nullptr));
    const Money list = unit.offer.totals.m_price;
    EXPECT_GT(list, Money());
    EXPECT_TRUE(unit.document.IsModified());

    WriteProfileInt("Options", "SYSTABLE", 1);
    // Set up before the command runs, because the command returns after the dialog has closed.
    const ui::WhenDialogOpens user("priceDialog", [](QWidget& dialog) {
        ui::Type(dialog, "discount", "50");
        ui::Click(dialog, "ok");
    });
    EXPECT_TRUE(RunPriceCommand(unit.document, nullptr));
    // The price is rounded up to whole units, so half of it is met to within 1.
    EXPECT_NEAR(unit.offer.totals.m_price.ToDouble(), list.ToDouble() / 2, 1);
}

} // namespace
