// The wizard's list of sizes as the user works it: a size once ticked is the size that stays ticked.

#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QTableWidget>

namespace {

using WizardSizes = FlowTest;

/// The model names of the rows that are ticked.
QStringList Ticked(QWidget& wizard)
{
    QStringList ticked;
    const auto& sizes = ui::Find<QTableWidget>(wizard, "sizes");
    for (int row = 0; row < sizes.rowCount(); ++row)
        if (sizes.item(row, 0)->checkState() == Qt::Checked)
            ticked << sizes.item(row, 0)->text();
    return ticked;
}

QStringList Proposed(QWidget& wizard)
{
    QStringList proposed;
    const auto& sizes = ui::Find<QTableWidget>(wizard, "sizes");
    for (int row = 0; row < sizes.rowCount(); ++row)
        proposed << sizes.item(row, 0)->text();
    return proposed;
}

} // namespace

// At 10,000 m³/h the first row is one size; at 6,000 and at 30,000 the rows hold others. The ticked size stays ticked
// where it is proposed again, and no other size is ticked in its row where it is not.
TEST_F(WizardSizes, ASizeTickedStaysTheSizeTickedAfterAnotherSelect)
{
    StartAsUser(kEnglish);
    NewUnit(10000, "newOffer", [](QWidget& wizard) {
        ui::ClickRow(wizard, "sizes", 0);
        const QStringList ticked = Ticked(wizard);
        ASSERT_EQ(ticked.size(), 1);
        for (const int flow : {6000, 30000}) {
            ui::Enter(wizard, "supplyFlow", QString::number(flow));
            ui::Click(wizard, "select");
            const QStringList proposed = Proposed(wizard);
            ASSERT_NE(proposed.value(0), ticked.front()) << flow;
            EXPECT_EQ(Ticked(wizard), proposed.contains(ticked.front()) ? ticked : QStringList()) << flow;
            ui::Screenshot(wizard, QString("wizard_sizes_%1").arg(flow));
        }
        ui::ClickRow(wizard, "sizes", 2);
    });
}
