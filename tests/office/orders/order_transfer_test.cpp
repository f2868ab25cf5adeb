/*
 * Transfers offers into a real PostgreSQL job-order database and reads the tables back with SQL.
 * TransferOrder calls back with the offer and a proposed number; the callback ticks the units and
 * returns the year and number to write under. The tests go through completed, replaced, refused
 * and failed transfers, then compare the materials written for the sample offers with their bills.
 * The last ones need no server: a missing setting and the small code and text conversions.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "office/orders/order_export.h"
#include "office/orders/order_lines.h"
#include "office/orders/order_transfer.h"
#include "order_server.h"
#include "output/printing/offer_numbers.h"
#include "output/reports/bill_of_materials.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QDate>
#include <QScopeGuard>

#include <map>

namespace {

using orders::TransferResult;

/// The offer of three units with a heat wheel, and a job-order database of its own.
class OrderTransfer : public SampleTest {
protected:
    // The import runs before the body, so the offer is in the program's own database before the
    // order database is set. The user name written here is the one the job order's header must
    // carry.
    OrderTransfer() : offerId(ImportSampleOffer(document, kWheelUnitsOffer))
    {
        SetConfigString("ORDERDATABASE", server.Connection());
        WriteProfileString("Options", "UserName", "Rossi");
        messages.Allow("Articoli nuovi inseriti: "); // the counts that follow the box of a completed entry
    }

    /// Ticks the first two units and takes the proposed number.
    TransferResult Transfer(int* proposed = nullptr)
    {
        // The callback stands in for the user's choice. Its captures are references, which is
        // enough because the test only needs them while TransferOrder runs.
        return orders::TransferOrder(document, [&](COffer& offer, int number) {
            if (proposed)
                *proposed = number;
            // The flag is set for each unit, not only for the first two, so a tick left by an
            // earlier transfer cannot add a line.
            for (int n = 0; n < std::ssize(offer.units); ++n)
                offer.units[n].selectedForOrder = n < 2;
            return std::optional(orders::OrderRequest{QDate::currentDate().year(), number});
        });
    }

    // The text is put straight after FROM, so a caller may add a condition to the table name, as
    // in "dbo_COMRIGHE WHERE costomateriali > 0".
    int Count(const QString& table) const { return server.Sql("SELECT count(*) FROM " + table).toInt(); }

    // The order of these members matters: offer and offerId are made from document, so it has to
    // come before them. Destruction runs backwards, so the document goes before the server is
    // stopped.
    OrderServer server;
    CZELDoc document;
    COffer& offer = document.Offer();
    const int offerId;
};

TEST_F(OrderTransfer, TwoPricedUnitsBecomeAJobOrderWithTheirMaterialsAndTheProceduresRun)
{
    ASSERT_EQ(offer.units.size(), 2u);
    messages.Expect("Inserimento completato");
    messages.Expect("Articoli non codificati inseriti: ");
    int proposed = 0;
    ASSERT_EQ(Transfer(&proposed), TransferResult::Written);
    EXPECT_EQ(proposed, 1); // the year had no job order

    // The transfer leaves the lines it made in the offer's state. They serve as the expected
    // values for the rows in the database.
    const orders::OrderState& state = offer.OfferState<orders::OrderState>();
    ASSERT_EQ(state.lines.size(), 2u);
    EXPECT_EQ(server.Sql("SELECT anno || ' ' || commessa || ' ' || cliente || ' ' || compilatoda || ' ' || lavora "
                         "FROM dbo_COMTESTA"),
              QString("%1 1 %2 Rossi true").arg(QDate::currentDate().year()).arg(offer.header.Cliente.left(50)));
    EXPECT_EQ(Count("dbo_COMRIGHE"), 2);
    int materials = 0;
    for (const orders::ord& line : state.lines) {
        // A row is found by the line's reference, and the price is rounded to two decimals to
        // compare with the stored value.
        EXPECT_EQ(
            server.Sql(QString("SELECT qta || ' ' || modello || ' ' || val FROM dbo_COMRIGHE "
                               "WHERE riferimento = '%1'")
                           .arg(line.reference)),
            QString("%1 %2 %3").arg(line.quantity).arg(line.model).arg(RoundDecimals(CurrencyToDouble(line.price), 2)));
        // The two lists are counted by different rules: a component needs a quantity above zero,
        // while a bill line is written for any quantity but zero, a negative one included.
        for (const auto& component : line.components)
            materials += component.quantity > 0;
        for (const auto& bom : line.bomLines)
            materials += bom.quantity != 0;
    }
    EXPECT_GT(materials, 10);
    EXPECT_EQ(Count("dbo_DBASE"), materials);
    // Rows with inseritogest = 0 are the articles that the transfer had to add to the register,
    // and their number must agree with the count it keeps.
    EXPECT_EQ(state.newArticles, Count("dbo_ARTICOLO WHERE inseritogest = 0"));
    // The procedures have priced the rows and added up what is needed.
    EXPECT_EQ(Count("dbo_COMRIGHE WHERE costomateriali > 0"), 2);
    EXPECT_GT(Count("dbo_FABBISOGNO"), 5);
    // Adding up by article must lose nothing: the total needed equals the total of the material
    // rows, with both sums rounded so that the order of adding floating-point numbers does not
    // matter.
    EXPECT_EQ(server.Sql("SELECT round((SELECT sum(qtatotale) FROM dbo_FABBISOGNO)::numeric, 2) = "
                         "round((SELECT sum(qtarichiesta) FROM dbo_DBASE)::numeric, 2)"),
              "t");

    // The same number again: asked, replaced, one job order.
    const QString firstLines = server.Sql("SELECT string_agg(idcomm23::text, ',') FROM dbo_COMRIGHE");
    messages.Expect("Commessa già presente. Si desidera sostituire l'ordine esistente?", Answer::Yes);
    messages.Expect("Inserimento completato");
    EXPECT_EQ(orders::TransferOrder(document,
                                    [](COffer& offer, int) {
                                        for (int n = 0; n < std::ssize(offer.units); ++n)
                                            offer.units[n].selectedForOrder = n < 2;
                                        // The number is given as 1 instead of taking the proposed
                                        // one, which would make a second job order and never raise
                                        // the question.
                                        return std::optional(orders::OrderRequest{QDate::currentDate().year(), 1});
                                    }),
              TransferResult::Written);
    EXPECT_EQ(Count("dbo_COMTESTA"), 1);
    EXPECT_EQ(Count("dbo_COMRIGHE"), 2);
    // New line ids show that the old rows were removed and written afresh, not updated in place.
    EXPECT_NE(server.Sql("SELECT string_agg(idcomm23::text, ',') FROM dbo_COMRIGHE"), firstLines);
    EXPECT_EQ(Count("dbo_DBASE"), materials);

    // Declining leaves it.
    messages.Expect("Commessa già presente", Answer::No);
    EXPECT_EQ(orders::TransferOrder(document,
                                    [](COffer&, int) {
                                        return std::optional(orders::OrderRequest{QDate::currentDate().year(), 1});
                                    }),
              TransferResult::Refused);
    EXPECT_EQ(Count("dbo_COMTESTA"), 1);
}

TEST_F(OrderTransfer, EachStepIsToldWhereTheProfileAsksForIt)
{
    // This profile entry makes the transfer show a message at each step, which lets the test
    // follow their order.
    WriteProfileInt("Options", "KEY002", 1);
    for (const char* step : {"query1", "prezzo", "prezzo", "INSERT INTO dbo_COMTESTA", "testa", "riga",
                             "AGGIORNARIGADBASE", "SOMMAQTAMATERIALI", "udl", "Inserimento completato"})
        messages.Expect(step);
    EXPECT_EQ(Transfer(), TransferResult::Written);
    QStringList steps;
    for (const Message& message : messages.All())
        steps << message.text.left(12);
    // indexOf compares whole entries, so the shortened text must be exactly the step's name. The
    // prices are worked out before the header is written, and the lines are in before the last
    // step.
    EXPECT_EQ(steps.indexOf("prezzo") < steps.indexOf("testa"), true);
    EXPECT_EQ(steps.indexOf("riga") < steps.indexOf("udl"), true);
}

TEST_F(OrderTransfer, AFailingProcedureLeavesTheCommittedJobOrderAndSaysSo)
{
    // The procedure is replaced after the schema was loaded, so the transfer itself meets nothing
    // unusual until it runs the procedures. By then the job order is committed, and the failure
    // can no longer take it back.
    server.Sql("CREATE OR REPLACE PROCEDURE SOMMAQTAMATERIALI(job INTEGER) LANGUAGE plpgsql AS "
               "$$ BEGIN RAISE EXCEPTION 'warehouse closed'; END $$");
    messages.Expect("La commessa è stata inserita, ma le procedure del database ordini non sono riuscite");
    EXPECT_EQ(Transfer(), TransferResult::WrittenWithoutProcedures);
    // The server's own error text is passed on in the message, so the user can see which reason it
    // gave.
    EXPECT_TRUE(messages.All().back().text.contains("warehouse closed"));
    EXPECT_EQ(Count("dbo_COMTESTA"), 1);
    EXPECT_EQ(Count("dbo_COMRIGHE"), 2);
    EXPECT_EQ(Count("dbo_FABBISOGNO"), 0);
}

TEST_F(OrderTransfer, AFailedWriteLeavesNothing)
{
    // The check accepts negative quantities only, so the first ordinary material row fails.
    // PostgreSQL tests existing rows when a check is added, which works here because the table is
    // still empty.
    server.Sql("ALTER TABLE dbo_DBASE ADD CHECK (qtarichiesta < 0)");
    messages.Expect("Errore nell'inserimento");
    EXPECT_EQ(Transfer(), TransferResult::NotWritten);
    EXPECT_EQ(Count("dbo_COMTESTA"), 0);
    EXPECT_EQ(Count("dbo_ARTICOLO"), 2); // the articles made on the way are gone too

    // Job orders are numbered from 1, so this check already stops the header. It can be added only
    // because the failed attempt left no header behind.
    server.Sql("ALTER TABLE dbo_COMTESTA ADD CHECK (commessa < 0)");
    messages.Expect("Errore nell'inserimento"); // a header that cannot be written is told too
    EXPECT_EQ(Transfer(), TransferResult::NotWritten);
}

TEST_F(OrderTransfer, AJobOrderAtWorkIsNotReplaced)
{
    messages.Expect("Inserimento completato");
    ASSERT_EQ(Transfer(), TransferResult::Written);
    // One active line is enough to be refused, and here all are active. Unlike an ordinary
    // duplicate, this one is refused outright, with no question to answer.
    server.Sql("UPDATE dbo_COMRIGHE SET attivaf = TRUE");
    messages.Expect("Commessa già attiva, impossibile sovrascrivere");
    EXPECT_EQ(orders::TransferOrder(document,
                                    [](COffer&, int) {
                                        return std::optional(orders::OrderRequest{QDate::currentDate().year(), 1});
                                    }),
              TransferResult::Refused);
}

TEST_F(OrderTransfer, AUnitThatCannotBeLoadedIsNamedAndNothingIsWritten)
{
    // No unit has this id, so the second one cannot be opened. The first could be, yet nothing of
    // it may reach the database.
    offer.units[1].IDOFFERRIGHE = 999999;
    messages.Expect("Can't open selected offer");
    messages.Expect("Impossibile caricare la macchina 0");
    EXPECT_EQ(Transfer(), TransferResult::Stopped);
    EXPECT_EQ(Count("dbo_COMTESTA"), 0);
}

TEST_F(OrderTransfer, NoTickedUnitWritesNothingAndSaysNothing)
{
    EXPECT_EQ(orders::TransferOrder(document,
                                    [](COffer& offer, int number) {
                                        for (RigheOffertaS& unit : offer.units)
                                            unit.selectedForOrder = false;
                                        // A request is returned as usual, so the missing ticks
                                        // alone stop the transfer. The year can be a fixed one
                                        // because nothing is written under it.
                                        return std::optional(orders::OrderRequest{2026, number});
                                    }),
              TransferResult::NothingToWrite);
    EXPECT_EQ(Count("dbo_COMTESTA"), 0);
}

TEST_F(OrderTransfer, TheOverheadOfAnAssembledUnitIsAnArticleCountedByThePiece)
{
    // The edit goes to the stored offer, not to the one in memory. It takes effect because the
    // transfer loads the units from the database.
    Edit(CDBOfferte(), "UPDATE OFFERTE_RIGHE SET ASSEMBLEDUNIT = 1");
    messages.Expect("Inserimento completato");
    ASSERT_EQ(Transfer(), TransferResult::Written);
    // Code 2 is the unit of measure "NR", as the last test of this file shows for
    // GetCodiceUnitaPrezzo.
    EXPECT_EQ(server.Sql("SELECT string_agg(DISTINCT codiceint || ' ' || unitaprezzo, ', ') FROM dbo_ARTICOLO "
                         "WHERE codiceint = 'COSTOGESTIONE'"),
              "COSTOGESTIONE 2");
}

/// What a job order asks of an article, or what a bill lists of it.
struct Ordered {
    // Both start at zero, so that a map entry made on first use can be added to at once.
    double quantity = 0;
    double amount = 0;
};
using Articles = std::map<QString, Ordered>;

/// The bill of the unit that is open, by article.
Articles BilledArticles(COffer& offer)
{
    Articles articles;
    for (const BillRow& row : MakeBillOfMaterials(offer)) {
        // A bill may list one article in several rows. They are added up under its code: rows of 2
        // and 3 pieces become 5.
        Ordered& article = articles[row.orderCode];
        article.quantity += row.quantity;
        article.amount += CurrencyToDouble(row.total);
    }
    return articles;
}

/// Every unit of the offer ticked, under the proposed number or the one given.
TransferResult TransferAll(CZELDoc& document, int number = 0)
{
    return orders::TransferOrder(document, [number](COffer& offer, int proposed) {
        for (RigheOffertaS& unit : offer.units)
            unit.selectedForOrder = true;
        return std::optional(orders::OrderRequest{QDate::currentDate().year(), number > 0 ? number : proposed});
    });
}

// Brings the written job order and the bills into the same shape, one map of articles for each
// unit, so that the two can be compared by position.
class SampleJobOrders : public OrderTransfer {
protected:
    /// The job order's lines as psql reads them back: each line's articles by their code, in the order of the units.
    std::vector<Articles> OrderedArticles() const
    {
        // The key is the id of the order line. A map runs through its keys in rising order, so the
        // result follows the units as long as ids rise in the order in which lines are written.
        std::map<int, Articles> lines;
        const QString rows = server.Sql("SELECT d.idcomm23, a.codiceint, d.qtarichiesta, d.importo FROM dbo_DBASE d "
                                        "JOIN dbo_ARTICOLO a ON a.idarticolo = d.idarticolo ORDER BY d.indice");
        for (const QString& row : rows.split('\n', Qt::SkipEmptyParts)) {
            // Unaligned psql output separates columns with a bar. A row such as
            // 7|LAM-ZN-06|64.88|1660.81 gives line, code, quantity and amount.
            const QStringList values = row.split('|');
            Ordered& article = lines[values[0].toInt()][values[1]];
            article.quantity += values[2].toDouble();
            article.amount += values[3].toDouble();
        }
        std::vector<Articles> ordered;
        // The binding is a plain reference, not const, or the maps would be copied instead of
        // moved.
        for (auto& [line, articles] : lines)
            ordered.push_back(std::move(articles));
        return ordered;
    }

    /// Each unit's bill, in the order of the units.
    std::vector<Articles> Bills()
    {
        std::vector<Articles> bills;
        // The loop runs over a copy of the list, because opening a unit works on the same offer
        // and could change the list under it.
        for (const RigheOffertaS& unit : std::vector(offer.units)) {
            // The unit already open is not opened again: the second half runs only when the ids
            // differ. Each unit is then priced before its bill is made.
            EXPECT_TRUE(unit.IDOFFERRIGHE == offer.unit.IDOfferRighe || document.Editor().OpenUnit(unit.IDOFFERRIGHE));
            EXPECT_GT(offer.GetPrice(), Money());
            bills.push_back(BilledArticles(offer));
        }
        return bills;
    }
};

// The job order is what the bill of materials lists, article by article: the casing's panels as the unit's panel
// article in square metres, the screws as theirs, the profiles with their offcuts.
TEST_F(SampleJobOrders, EachArticleOfEverySampleOfferIsOrderedAsItsBillListsIt)
{
    for (const char* sample : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        SCOPED_TRACE(sample);
        // OrderedArticles reads the whole table, so rows of the sample before would be mixed in.
        // Rows that refer to a job order go before its header, and the articles stay in the
        // register.
        server.Sql("DELETE FROM dbo_FABBISOGNO; DELETE FROM dbo_DBASE; DELETE FROM dbo_COMRIGHE; "
                   "DELETE FROM dbo_COMTESTA");
        ASSERT_TRUE(document.Editor().OpenOffer(ImportSampleOffer(document, sample)));
        messages.Expect("Inserimento completato");
        ASSERT_EQ(TransferAll(document), TransferResult::Written);
        const std::vector<Articles> ordered = OrderedArticles();
        const std::vector<Articles> bills = Bills();
        ASSERT_EQ(ordered.size(), bills.size());
        for (size_t n = 0; n < bills.size(); ++n) {
            double billTotal = 0, orderTotal = 0;
            for (const auto& [code, billed] : bills[n]) {
                billTotal += billed.amount;
                ASSERT_TRUE(ordered[n].contains(code)) << code.toStdString();
                const Ordered& article = ordered[n].at(code);
                // Half a percent plus a fixed 0.05 is allowed: for 64.88 m² that is 0.32 + 0.05 =
                // 0.37. The fixed part is for small quantities, where half a percent would be less
                // than the rounding.
                EXPECT_NEAR(article.quantity, billed.quantity, 0.005 * billed.quantity + 0.05) << code.toStdString();
                EXPECT_NEAR(article.amount, billed.amount, 0.005 * billed.amount + 0.05) << code.toStdString();
            }
            // The loop above finds billed articles that were not ordered; this one finds the
            // reverse, which the first would pass over.
            for (const auto& [code, article] : ordered[n]) {
                EXPECT_TRUE(bills[n].contains(code)) << "ordered beyond the bill: " << code.toStdString();
                orderTotal += article.amount;
            }
            EXPECT_NEAR(orderTotal, billTotal, 0.005 * billTotal) << "unit " << n + 1;
        }
        // The reference unit's panels: 64.88 m² of its one panel article, at 25.60 EUR a square metre, in all
        // 13,220.95 EUR of materials.
        if (sample == std::string_view(kReferenceUnitOffer)) {
            ASSERT_TRUE(ordered.front().contains("LAM-ZN-06"));
            EXPECT_NEAR(ordered.front().at("LAM-ZN-06").quantity, 64.88, 0.01);
            // 64.88 x 25.60 is 1660.93, twelve cents more than the figure here and well within the
            // 8.30 allowed.
            EXPECT_NEAR(ordered.front().at("LAM-ZN-06").amount, 1660.81, 0.005 * 1660.81);
            EXPECT_NEAR(server.Sql("SELECT sum(importo) FROM dbo_DBASE").toDouble(), 13220.95, 0.005 * 13220.95);
        }
    }
}

// The register knows an article by its code: a job order written again from an English window finds the articles of
// the Italian one, and the job order has the same lines.
TEST_F(SampleJobOrders, WritingAgainInAnotherLanguageLeavesTheSameArticlesAndLines)
{
    ASSERT_TRUE(document.Editor().OpenOffer(ImportSampleOffer(document, kReferenceUnitOffer)));
    messages.Expect("Inserimento completato");
    ASSERT_EQ(TransferAll(document, 1), TransferResult::Written);
    // The same query runs before and after. It names articles by code and leaves out line ids,
    // which change when a job order is replaced.
    const QString lines = "SELECT string_agg(a.codiceint || ' ' || round(d.qtarichiesta::numeric, 2), ', ' "
                          "ORDER BY d.indice) FROM dbo_DBASE d JOIN dbo_ARTICOLO a ON a.idarticolo = d.idarticolo";
    const QString italian = server.Sql(lines);
    const int articles = Count("dbo_ARTICOLO");

    InterfaceLanguage().SetLanguage(kEnglish);
    // The language is shared by the whole program, and a failed ASSERT leaves the test at once.
    // The guard sets Italian again on either way out, so later tests find the messages they
    // expect.
    const auto backToItalian = qScopeGuard([] { InterfaceLanguage().SetLanguage(kItalian); });
    messages.Expect("Job order already present. Do you want to replace the existing order?", Answer::Yes);
    messages.Expect("Entry completed");
    ASSERT_EQ(TransferAll(document, 1), TransferResult::Written);
    // A count of new articles would follow the completion message, so finding that message last
    // shows that none was added.
    EXPECT_EQ(messages.All().back().text, "Entry completed") << "no new article";
    EXPECT_EQ(Count("dbo_ARTICOLO"), articles);
    EXPECT_EQ(server.Sql(lines), italian);
    EXPECT_EQ(Count("dbo_COMTESTA"), 1);
}

// Built on SampleTest directly, so no server is started and ORDERDATABASE is not set by a fixture.
class OrderSetting : public SampleTest {};

TEST_F(OrderSetting, WithoutTheSettingTheTransferSaysThatNoOrderSystemIsSetUp)
{
    CZELDoc document;
    messages.Expect("Nessun sistema di gestione ordini è configurato");
    EXPECT_EQ(orders::TransferOrder(document, [](COffer&, int) { return std::optional(orders::OrderRequest{}); }),
              TransferResult::NotSetUp);
}

TEST(OrderCodes, PositionLettersAndUnitsOfMeasure)
{
    // The letters do not count like spreadsheet columns: each full 26 puts one more A in front.
    // Position 52 is AZ, and 53 = 2 x 26 + 1 gives two As and then A, not BA.
    const std::pair<int, const char*> letters[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "AAA"}};
    for (const auto& [position, text] : letters)
        EXPECT_EQ(UnitLetters(position), text) << position;

    // Case matters for the kilogram: "Kg." gives 1 but "KG." gives 0, the same code as an empty
    // text.
    const std::pair<const char*, int> units[] = {{"Kg.", 1}, {"KG.", 0}, {"NR", 2}, {"mq", 3}, {"ML", 4}, {"", 0}};
    for (const auto& [text, code] : units)
        EXPECT_EQ(orders::GetCodiceUnitaPrezzo(text), code) << text;

    using Split = std::pair<QString, QString>;
    // The second part is the text between the first two semicolons, and what follows is dropped.
    // Without a second semicolon the note is lost, and a text that begins with one is returned
    // whole.
    EXPECT_EQ(orders::SplitDescription("Filtro;nota;altro"), Split("Filtro", "nota"));
    EXPECT_EQ(orders::SplitDescription("Filtro;nota"), Split("Filtro", ""));
    EXPECT_EQ(orders::SplitDescription(";Filtro;nota"), Split(";Filtro;nota", ""));
}

} // namespace
