#pragma once

#include <QString>

#include <functional>
#include <optional>

class COffer;
class CZELDoc;
struct RigheOffertaS;

/// Turns the units that the user ticks into a job order of the management database: each is loaded and priced
/// again, and only when all are is the job order written, in one transaction, and the database's procedures run.
namespace orders {

/// What the order request gives: the job order's year and number. The units to transfer are those of the offer's
/// unit list whose `selectedForOrder` is set.
struct OrderRequest {
    int year = 0;
    int number = 0;
};

/// Asks for the year, the number and the units, proposing a number; nothing when the user cancels.
using AskOrder = std::function<std::optional<OrderRequest>(COffer& offer, int proposedNumber)>;
/// Lets waiting work run, as the progress of the transfer; false when the user stops it. It is first called once the
/// job order's number is settled, with every question asked, and before any unit is loaded.
using GoOn = std::function<bool()>;

enum class TransferResult {
    NotSetUp,  ///< no order system
    NoServer,  ///< it does not answer
    Cancelled, ///< by the user, before anything was written
    Refused,   ///< the job order exists and may not be replaced, or the user keeps it
    Stopped,   ///< a unit could not be loaded or priced
    NothingToWrite,
    NotWritten, ///< the transaction was rolled back
    Written,
    WrittenWithoutProcedures, ///< committed, but the procedures failed
};

TransferResult TransferOrder(CZELDoc& document, const AskOrder& ask, const GoOn& goOn = {});

/// "0007-24/A": the offer's number, its year and the unit's position letters.
QString OrderCode(const COffer& offer, const RigheOffertaS& unit);

} // namespace orders
