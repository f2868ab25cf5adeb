/*
 * Works the regression test dialog and the next-size command through the main frame's actions.
 * Both flows write KEYTEST to the profile before they start the program. A handler for a dialog is
 * set up before the action that opens it, and the details sheet's handler is set up inside the one
 * of the test dialog.
 */
#include "core/profile.h"
#include "model/offer/offer.h"
#include "support/ui/flow_test.h"

#include <QAction>
#include <QTableWidget>

namespace {

class RegressionFlow : public FlowTest {
protected:
    // The action must exist even while it is hidden, since the lookup's result is used without a
    // null check.
    bool IsCommandVisible(const char* name) const { return Frame().findChild<QAction*>(name)->isVisible(); }
};

} // namespace

TEST_F(RegressionFlow, TheStaffRunTheTestAndLookAtAUnitsDetails)
{
    StartAsUser(kItalian);
    EXPECT_FALSE(IsCommandVisible("regressionTest")) << "only with KEYTEST";
    WriteProfileInt("Options", "KEYTEST", 1);
    StartAsUser(kItalian);
    ASSERT_TRUE(IsCommandVisible("regressionTest"));

    ui::WhenDialogOpens regression("autoTestDialog", [](QWidget& dialog) {
        EXPECT_EQ(ui::TextOf(dialog, "validTest"), "1");
        EXPECT_FALSE(ui::IsEnabled(dialog, "addOffer")) << "no saved offer is open";
        ui::Click(dialog, "verify");
        ui::Click(dialog, "save");
        ui::Click(dialog, "run");
        EXPECT_EQ(ui::TextOf(dialog, "verdict"), "Non sono state riscontrate differenze. Risultato test: POSITIVO");
        EXPECT_TRUE(ui::TextOf(dialog, "elapsed").endsWith("sec"));
        auto& list = ui::Find<QTableWidget>(dialog, "testList");
        ASSERT_EQ(list.rowCount(), 4);
        EXPECT_TRUE(list.isColumnHidden(8) && list.isColumnHidden(9));
        EXPECT_EQ(ui::Find<QTableWidget>(dialog, "previousTests").rowCount(), 2);
        ui::Screenshot(dialog, "regression_test");

        ui::WhenDialogOpens details("testDetailsDialog", [](QWidget& sheet) {
            EXPECT_EQ(ui::TextOf(sheet, "deviation0"), "OK");
            EXPECT_GT(ui::Find<QTableWidget>(sheet, "detailGrid0").rowCount(), 3);
            ui::Screenshot(sheet, "regression_details");
        });
        // Rows count from 0, so row 3 is the last of the four, and its unit is number 4.
        emit list.cellDoubleClicked(3, 0);
        EXPECT_EQ(ui::TextOf(dialog, "unitId"), "4");
    });
    ui::Trigger(Frame(), "regressionTest");
}

TEST_F(RegressionFlow, TheNextSizeCommandGivesTheUnitTheNextSizeOfItsSeries)
{
    WriteProfileInt("Options", "KEYTEST", 1);
    StartAsUser(kEnglish);
    NewUnit(4500);
    AddSection(SectionType::Fan);
    // The size is kept as a plain number before the command changes the unit, so that the two can
    // be compared.
    const int size = Offer().GetIdMacchina(kWholeUnit);
    ui::Trigger(Frame(), "nextMachine");
    EXPECT_NE(Offer().GetIdMacchina(kWholeUnit), size);
    // 4500 m³/h at 2.5 m/s cross 4500 / 3600 / 2.5 = 0.5 m²; a larger face at the same speed
    // passes more.
    EXPECT_GT(Offer().GetPortata(kWholeUnit), 4500) << "2.5 m/s through a larger size";
}
