/*
 * Checks the dialog that picks units for a job order, and the progress window shown while the
 * order is written. The dialog works directly on the offer: ticking a row sets selectedForOrder on
 * the unit behind it, so the tests change widgets and then read the offer, without closing the
 * dialog.
 */
#include "model/offer/offer.h"
#include "office/orders/ui/order_commands.h"
#include "office/orders/ui/order_dialog.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>

namespace {

class OrderDialog : public SampleTest {
protected:
    // The members are built in declaration order, so document exists and offer already refers to
    // its offer when the import fills it.
    OrderDialog() : offerId(ImportSampleOffer(document, kWheelUnitsOffer)) {}

    CZELDoc document;
    COffer& offer = document.Offer();
    const int offerId;
};

TEST_F(OrderDialog, ListsTheUnitsByTheirOrderCodeAndTicksThem)
{
    offer.header.ANNO = 2024;
    offer.header.PROGR = 7;
    // Set before the dialog is built, so that the check below proves that opening it clears old
    // choices.
    offer.units[1].selectedForOrder = true; // from an earlier transfer
    CDlgCommessa dialog(offer, 58);
    EXPECT_EQ(dialog.Number(), 58);
    EXPECT_FALSE(offer.units[1].selectedForOrder);

    auto* units = dialog.findChild<QTableWidget*>("units");
    ASSERT_EQ(units->rowCount(), 2);
    // PROGR 7 padded to four digits, the last two digits of ANNO 2024, then the letter of the
    // first unit.
    EXPECT_EQ(units->item(0, 1)->text(), "0007-24/A");
    EXPECT_EQ(units->item(1, 2)->text(), offer.units[1].RIFERIMENTO);

    units->item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(offer.units[1].selectedForOrder);
    EXPECT_FALSE(offer.units[0].selectedForOrder);
    EXPECT_EQ(units->item(1, 2)->background().color(), QColor(0, 0, 128));

    dialog.findChild<QPushButton*>("selectAll")->click();
    EXPECT_TRUE(offer.units[0].selectedForOrder && offer.units[1].selectedForOrder);
    dialog.show();
    dialog.grab().save(ArtifactPath("order_request.png"));
    dialog.findChild<QPushButton*>("selectNone")->click();
    EXPECT_FALSE(offer.units[0].selectedForOrder || offer.units[1].selectedForOrder);
    // Unticking must also take the row's colour away, not just the flag.
    EXPECT_EQ(units->item(0, 1)->background().style(), Qt::NoBrush);
}

} // namespace

// While the job order is written its window says so, in the window's language, under its own title.
TEST_F(OrderDialog, TheProgressWindowSaysWhatItDoes)
{
    const std::pair<const char*, const char*> languages[] = {{kItalian, "Inserimento della commessa n. 58 del 2026"},
                                                             {kEnglish, "Entering job order no. 58 of 2026"}};
    for (const auto& [language, text] : languages) {
        InterfaceLanguage().SetLanguage(language);
        const std::unique_ptr<QProgressDialog> progress = MakeOrderProgress({.year = 2026, .number = 58}, nullptr);
        EXPECT_EQ(progress->windowTitle(), UiText(TextId{12697}));
        EXPECT_NE(progress->windowTitle(), QCoreApplication::applicationName());
        EXPECT_TRUE(progress->labelText().startsWith(text)) << progress->labelText().toStdString();
        // Nothing here calls show(), so MakeOrderProgress must have shown the window itself.
        EXPECT_TRUE(progress->isVisible());
        ui::Screenshot(*progress, QString("order_progress_%1").arg(language));
    }
}
