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

namespace {

using orders::TransferResult;

/// The offer of three units with a heat wheel, and a job-order database of its own.
class OrderTransfer : public SampleTest {
protected:
    OrderTransfer() : offerId(ImportSampleOffer(document, kWheelUnitsOffer))
    {
        SetConfigString("ORDERDATABASE", server.Connection());
        WriteProfileString("Options", "UserName", "Rossi");
        messages.Allow("Articoli nuovi inseriti: "); // the counts that follow the box of a completed entry
    }

    /// Ticks the first two units and takes the proposed number.
    TransferResult Transfer(int* proposed = nullptr)
    {
        return orders::TransferOrder(document, [&](COffer& offer, int number) {
            if (proposed)
                *proposed = number;
            for (int n = 0; n < std::ssize(offer.units); ++n)
                offer.units[n].selectedForOrder = n < 2;
            return std::optional(orders::OrderRequest{QDate::currentDate().year(), number});
        });
    }

    int Count(const QString& table) const { return server.Sql("SELECT count(*) FROM " + table).toInt(); }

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

    const orders::OrderState& state = offer.OfferState<orders::OrderState>();
    ASSERT_EQ(state.lines.size(), 2u);
    EXPECT_EQ(server.Sql("SELECT anno || ' ' || commessa || ' ' || cliente || ' ' || compilatoda || ' ' || lavora "
                         "FROM dbo_COMTESTA"),
              QString("%1 1 %2 Rossi true").arg(QDate::currentDate().year()).arg(offer.header.Cliente.left(50)));
    EXPECT_EQ(Count("dbo_COMRIGHE"), 2);
    int materials = 0;
    for (const orders::ord& line : state.lines) {
        EXPECT_EQ(
            server.Sql(QString("SELECT qta || ' ' || modello || ' ' || val FROM dbo_COMRIGHE "
                               "WHERE riferimento = '%1'")
                           .arg(line.reference)),
            QString("%1 %2 %3").arg(line.quantity).arg(line.model).arg(RoundDecimals(CurrencyToDouble(line.price), 2)));
        for (const auto& component : line.components)
            materials += component.quantity > 0;
        for (const auto& bom : line.bomLines)
            materials += bom.quantity != 0;
    }
    EXPECT_GT(materials, 10);
    EXPECT_EQ(Count("dbo_DBASE"), materials);
    EXPECT_EQ(state.newArticles, Count("dbo_ARTICOLO WHERE inseritogest = 0"));
    // The procedures have priced the rows and added up what is needed.
    EXPECT_EQ(Count("dbo_COMRIGHE WHERE costomateriali > 0"), 2);
    EXPECT_GT(Count("dbo_FABBISOGNO"), 5);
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
                                        return std::optional(orders::OrderRequest{QDate::currentDate().year(), 1});
                                    }),
              TransferResult::Written);
    EXPECT_EQ(Count("dbo_COMTESTA"), 1);
    EXPECT_EQ(Count("dbo_COMRIGHE"), 2);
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
    WriteProfileInt("Options", "KEY002", 1);
    for (const char* step : {"query1", "prezzo", "prezzo", "INSERT INTO dbo_COMTESTA", "testa", "riga",
                             "AGGIORNARIGADBASE", "SOMMAQTAMATERIALI", "udl", "Inserimento completato"})
        messages.Expect(step);
    EXPECT_EQ(Transfer(), TransferResult::Written);
    QStringList steps;
    for (const Message& message : messages.All())
        steps << message.text.left(12);
    EXPECT_EQ(steps.indexOf("prezzo") < steps.indexOf("testa"), true);
    EXPECT_EQ(steps.indexOf("riga") < steps.indexOf("udl"), true);
}

TEST_F(OrderTransfer, AFailingProcedureLeavesTheCommittedJobOrderAndSaysSo)
{
    server.Sql("CREATE OR REPLACE PROCEDURE SOMMAQTAMATERIALI(job INTEGER) LANGUAGE plpgsql AS "
               "$$ BEGIN RAISE EXCEPTION 'warehouse closed'; END $$");
    messages.Expect("La commessa è stata inserita, ma le procedure del database ordini non sono riuscite");
    EXPECT_EQ(Transfer(), TransferResult::WrittenWithoutProcedures);
    EXPECT_TRUE(messages.All().back().text.contains("warehouse closed"));
    EXPECT_EQ(Count("dbo_COMTESTA"), 1);
    EXPECT_EQ(Count("dbo_COMRIGHE"), 2);
    EXPECT_EQ(Count("dbo_FABBISOGNO"), 0);
}

TEST_F(OrderTransfer, AFailedWriteLeavesNothing)
{
    server.Sql("ALTER TABLE dbo_DBASE ADD CHECK (qtarichiesta < 0)");
    messages.Expect("Errore nell'inserimento");
    EXPECT_EQ(Transfer(), TransferResult::NotWritten);
    EXPECT_EQ(Count("dbo_COMTESTA"), 0);
    EXPECT_EQ(Count("dbo_ARTICOLO"), 2); // the articles made on the way are gone too

    server.Sql("ALTER TABLE dbo_COMTESTA ADD CHECK (commessa < 0)");
    messages.Expect("Errore nell'inserimento"); // a header that cannot be written is told too
    EXPECT_EQ(Transfer(), TransferResult::NotWritten);
}

TEST_F(OrderTransfer, AJobOrderAtWorkIsNotReplaced)
{
    messages.Expect("Inserimento completato");
    ASSERT_EQ(Transfer(), TransferResult::Written);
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
                                        return std::optional(orders::OrderRequest{2026, number});
                                    }),
              TransferResult::NothingToWrite);
    EXPECT_EQ(Count("dbo_COMTESTA"), 0);
}

TEST_F(OrderTransfer, TheOverheadOfAnAssembledUnitIsAnArticleCountedByThePiece)
{
    Edit(CDBOfferte(), "UPDATE OFFERTE_RIGHE SET ASSEMBLEDUNIT = 1");
    messages.Expect("Inserimento completato");
    ASSERT_EQ(Transfer(), TransferResult::Written);
    EXPECT_EQ(server.Sql("SELECT string_agg(DISTINCT codiceint || ' ' || unitaprezzo, ', ') FROM dbo_ARTICOLO "
                         "WHERE codiceint = 'COSTOGESTIONE'"),
              "COSTOGESTIONE 2");
}

/// The reference unit's job order, read back through psql, against the bill of materials that the office prints.
TEST_F(OrderTransfer, TheReferenceUnitsArticlesAreThoseOfItsBillEachWithAUnitOfMeasure)
{
    const int referenceId = ImportSampleOffer(document, kReferenceUnitOffer);
    ASSERT_TRUE(document.Editor().OpenOffer(referenceId));
    messages.Expect("Inserimento completato");
    ASSERT_EQ(orders::TransferOrder(document,
                                    [](COffer& offer, int number) {
                                        for (RigheOffertaS& unit : offer.units)
                                            unit.selectedForOrder = true;
                                        return std::optional(orders::OrderRequest{QDate::currentDate().year(), number});
                                    }),
              TransferResult::Written);
    ASSERT_EQ(offer.units.size(), 1u);

    EXPECT_EQ(server.Sql("SELECT string_agg(descr, ' | ') FROM dbo_ARTICOLO WHERE descr LIKE '%(V%'"), "");
    EXPECT_EQ(server.Sql("SELECT string_agg(DISTINCT a.descr, ' | ') FROM dbo_DBASE d JOIN dbo_ARTICOLO a ON "
                         "a.idarticolo = d.idarticolo WHERE a.unitaprezzo = 0"),
              "");

    // Each of the bill's rows of the sections and the modules' parts is a material row of its article, with the
    // bill's text, quantity and price; the casing's components are rows of their own, and the bill leaves out what
    // costs nothing.
    const QString structure = UiText(TextId{79210});
    const QString otherComponents = UiText(TextId{79220});
    const QString transport = UiText(TextId{79200});
    QStringList ordered = server
                              .Sql("SELECT a.descr || ' / ' || round(d.qtarichiesta::numeric, 2)::float8 || ' / ' || "
                                   "round(d.prezzocompnostd::numeric, 2)::float8 FROM dbo_DBASE d JOIN dbo_ARTICOLO a "
                                   "ON a.idarticolo = d.idarticolo WHERE d.componentestd <> 3")
                              .split('\n');
    QStringList missing;
    int compared = 0;
    for (const BillRow& row : MakeBillOfMaterials(offer)) {
        if (row.group == structure || row.group == otherComponents || row.group == transport)
            continue;
        const QString text = QString("%1 / %2 / %3")
                                 .arg(row.description.front())
                                 .arg(RoundDecimals(row.quantity, 2))
                                 .arg(RoundDecimals(CurrencyToDouble(row.unitPrice), 2));
        ++compared;
        if (!ordered.removeOne(text))
            missing << text;
    }
    EXPECT_GT(compared, 20);
    EXPECT_THAT(missing, testing::IsEmpty()) << "left in the order: " << ordered.join(", ").toStdString();

    // The casing's components are bought as the bill lists them: the profiles with their offcuts, the base frame's
    // sheet with its loss. (The panels go as the unit's panel, which the bill lists module by module without a code.)
    std::map<QString, double> billed;
    for (const BillRow& row : MakeBillOfMaterials(offer))
        if ((row.group == structure || row.group == otherComponents) && !row.articleCode.isEmpty())
            billed[row.articleCode] += row.quantity;
    EXPECT_GE(billed.size(), 5u);
    for (const auto& [code, quantity] : billed)
        EXPECT_EQ(server.Sql(QString("SELECT round(sum(d.qtarichiesta)::numeric, 2)::float8 FROM dbo_DBASE d JOIN "
                                     "dbo_ARTICOLO a ON a.idarticolo = d.idarticolo WHERE d.componentestd = 3 AND "
                                     "a.codiceint = '%1'")
                                 .arg(code)),
                  QString::number(RoundDecimals(quantity, 2)))
            << code.toStdString();
    EXPECT_EQ(server.Sql("SELECT string_agg(descr || ' ' || prezzo::float8, ', ' ORDER BY descr) FROM dbo_ARTICOLO "
                         "WHERE descr LIKE 'Pacco alettato%'"),
              "Pacco alettato, ranghi: 1 148, Pacco alettato, ranghi: 6 157")
        << "two packs, two articles";
}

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
    const std::pair<int, const char*> letters[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "AAA"}};
    for (const auto& [position, text] : letters)
        EXPECT_EQ(UnitLetters(position), text) << position;

    const std::pair<const char*, int> units[] = {{"Kg.", 1}, {"KG.", 0}, {"NR", 2}, {"mq", 3}, {"ML", 4}, {"", 0}};
    for (const auto& [text, code] : units)
        EXPECT_EQ(orders::GetCodiceUnitaPrezzo(text), code) << text;

    using Split = std::pair<QString, QString>;
    EXPECT_EQ(orders::SplitDescription("Filtro;nota;altro"), Split("Filtro", "nota"));
    EXPECT_EQ(orders::SplitDescription("Filtro;nota"), Split("Filtro", ""));
    EXPECT_EQ(orders::SplitDescription(";Filtro;nota"), Split(";Filtro;nota", ""));
}

} // namespace
