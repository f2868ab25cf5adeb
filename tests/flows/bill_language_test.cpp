// The bill of materials in the English window: its headings, groups, rows and units are the window's words. (An
// article that the price list describes in its one wording keeps it.)

#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gmock/gmock.h>

namespace {

using BillLanguage = FlowTest;

/// Every text that the bill shows: its headings and the cells of its rows.
QStringList TextsOf(const QTreeWidget& bill)
{
    QStringList texts;
    for (int column = 0; column < bill.columnCount(); ++column)
        if (!bill.isColumnHidden(column))
            texts << bill.headerItem()->text(column);
    for (QTreeWidgetItemIterator rows(const_cast<QTreeWidget*>(&bill)); *rows; ++rows)
        for (int column = 0; column < bill.columnCount(); ++column)
            if (!bill.isColumnHidden(column) && !(*rows)->text(column).isEmpty())
                texts << (*rows)->text(column);
    return texts;
}

} // namespace

TEST_F(BillLanguage, TheEnglishWindowsBillSpeaksEnglish)
{
    StartAsUser(kEnglish);
    ImportThroughWindow(kReferenceUnitOffer);
    for (const char* command : {"billOfMaterials", "reducedCost"}) {
        SCOPED_TRACE(command);
        ui::Trigger(Frame(), command);
        ui::Screenshot(Frame(), QString("english_%1").arg(command));
        const QStringList texts = TextsOf(ui::Find<QTreeWidget>(View(), "bill"));
        EXPECT_GT(texts.size(), 10);
        QStringList italian;
        for (const QString& text : texts)
            for (const char* word : {"Modulo", "Struttura", "Pannelli", "zincato", "ZINCATO", "Distinta", "Riepilogo",
                                     "Descrizione", "Quantità", "Prezzo", "Costo", "Giunzione", "Parti"})
                if (text.contains(word))
                    italian << text;
        EXPECT_THAT(italian, testing::IsEmpty());
    }
}

TEST_F(BillLanguage, TheItalianWindowsBillHeadingsAreItalian)
{
    StartAsUser(kItalian);
    ImportThroughWindow(kReferenceUnitOffer);
    ui::Trigger(Frame(), "billOfMaterials");
    const QTreeWidget& bill = ui::Find<QTreeWidget>(View(), "bill");
    QStringList headings;
    for (int column = 0; column < bill.columnCount(); ++column)
        headings << bill.headerItem()->text(column);
    EXPECT_THAT(headings, testing::IsSupersetOf({"Descrizione", "Gruppo", "N° modulo"}));
    EXPECT_THAT(headings, testing::Not(testing::Contains("Group")));
}
