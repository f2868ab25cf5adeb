/*
 * Turns the ticked units of an offer into a job order in two phases. TransferOrder first settles
 * the number and year with the user, then CollectLines loads and prices the units one by one into
 * the `OrderState` kept on the offer. WriteJobOrder runs only when all the lines are there, and
 * InsertRigheCommessa takes them from that same state. The `goOn` callback can stop the work up to
 * the last collected unit, but not once writing has begun.
 */
#include "office/orders/order_transfer.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "office/orders/order_database.h"
#include "office/orders/order_export.h"
#include "output/printing/offer_numbers.h"

namespace orders {

namespace {

constexpr TextId kEntryCounted{968003};
constexpr TextId kEntryCompleted{968004};

namespace txt {
constexpr TextId NotSetUp{936001};
constexpr TextId UnitNotLoaded{936002};
constexpr TextId ProceduresFailed{936003};
} // namespace txt

/// Loads and prices each ticked unit into its order line. False when one cannot be, or the user stops.
bool CollectLines(CZELDoc& document, const GoOn& goOn)
{
    COffer& offer = document.Offer();
    OrderState& state = offer.OfferState<OrderState>();
    const std::vector<RigheOffertaS> units = offer.units; // loading a unit may read the list again
    for (int n = 0; n < std::ssize(units); ++n) {
        const RigheOffertaS& unit = units[n];
        if (!unit.selectedForOrder)
            continue;
        // The unit that is already open is not loaded again, but it is still priced again below.
        if (unit.IDOFFERRIGHE != offer.unit.IDOfferRighe && !document.Editor().OpenUnit(unit.IDOFFERRIGHE)) {
            ShowError(Format(UiText(txt::UnitNotLoaded), OrderCode(offer, unit) + " " + unit.RIFERIMENTO));
            return false;
        }
        if (goOn && !goOn())
            return false;
        // Pricing comes before MakeOrderLine, which reads the totals and the price run of the unit
        // priced last. A negative price means failure; a price of zero passes.
        const Money price = offer.GetPrice();
        TraceStep("prezzo");
        if (price < Money()) {
            // The number is the place in the whole unit list, unticked units included: if only the
            // third is ticked, n is 2 and the message says 3.
            ShowError(Format("Errore nel calcolo del prezzo macchina n. %d", n + 1));
            return false;
        }
        state.lines.push_back(MakeOrderLine(offer));
        // Asked again after the unit, so that a stop during the last one still counts before
        // anything is written.
        if (goOn && !goOn())
            return false;
    }
    return true;
}

/// Writes the job order in one transaction; its procedures run after the commit.
TransferResult WriteJobOrder(OrderDatabase& database, COffer& offer, const OrderRequest& request, int existing)
{
    OrderState& state = offer.OfferState<OrderState>();
    // Only the counters are reset: the lines in the same state are what is about to be written.
    state.ClearCounters();
    const auto fail = [&] {
        database.Rollback();
        ShowError("Errore nell'inserimento\n\n" + database.LastError());
        return TransferResult::NotWritten;
    };
    if (!database.Begin())
        return fail();
    // `existing` is an id only when the user agreed to a replacement; `kNoJobOrder` (-1) skips
    // this. The deletion shares the transaction with the inserts, so a later failure brings the
    // old job order back.
    if (existing > 0) {
        if (!DeleteCommessa(database, existing))
            return fail();
        TraceStep("elim");
    }
    const int jobOrder = InsertTestataCommessa(database, offer, request.year, request.number);
    TraceStep("testa");
    if (jobOrder < 0)
        return fail();
    const bool lines = InsertRigheCommessa(database, offer, jobOrder);
    TraceStep("riga");
    if (!lines || !database.Commit())
        return fail();

    // The commit has been made, so a failure here can no longer be rolled back and has a result of
    // its own.
    if (!AggiornaDbaseCommessa(database, jobOrder)) {
        ShowError(Format(UiText(txt::ProceduresFailed), database.LastError()));
        return TransferResult::WrittenWithoutProcedures;
    }
    TraceStep("udl");
    ShowInformation(UiText(kEntryCompleted));
    if (state.AnyCounted())
        ShowInformation(
            Format(UiText(kEntryCounted), state.newArticles, state.articlesWithoutCode, state.articlesWithoutCategory));
    return TransferResult::Written;
}

} // namespace

TransferResult TransferOrder(CZELDoc& document, const AskOrder& ask, const GoOn& goOn)
{
    if (OrderDatabase::ConnectionSetting().isEmpty()) {
        ShowWarning(UiText(txt::NotSetUp));
        return TransferResult::NotSetUp;
    }
    OrderDatabase database;
    COffer& offer = document.Offer();
    // A connection that did not open and a query without an answer both end as -1 and share one
    // message.
    const int number = database.IsOpen() ? GetNuovoNumeroCommessa(database) : -1;
    if (number == -1) {
        ShowError("Impossibile comunicare con il server. Verificare connessione al server Sql e connessione ODBC "
                  "'COMMESSEZEL'\n\n" +
                  database.LastError());
        return TransferResult::NoServer;
    }
    const std::optional<OrderRequest> request = ask(offer, number);
    if (!request)
        return TransferResult::Cancelled;
    // Past the refusal, `existing` is either -1 for a new job order or the id of the one to
    // replace; nothing is deleted yet.
    const int existing = CheckCommessa(database, request->number, request->year);
    if (existing == kRefused)
        return TransferResult::Refused;

    // The number is settled: from here on the work may show that it is waiting.
    if (goOn && !goOn())
        return TransferResult::Cancelled;
    OrderState& state = offer.OfferState<OrderState>();
    // The state outlives a transfer, so lines left by an earlier or stopped one would be written
    // again.
    state.lines.clear();
    if (!CollectLines(document, goOn))
        return TransferResult::Stopped;
    // No unit was ticked. Returning here also leaves a job order that was to be replaced
    // untouched.
    if (state.lines.empty())
        return TransferResult::NothingToWrite;
    return WriteJobOrder(database, offer, *request, existing);
}

QString OrderCode(const COffer& offer, const RigheOffertaS& unit)
{
    return ShortOfferNumber(offer.header) + '/' + UnitLetters(unit.POSMACCHINA);
}

} // namespace orders
