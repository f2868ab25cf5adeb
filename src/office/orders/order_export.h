#pragma once

#include "office/orders/order_lines.h"

class COffer;
class OrderDatabase;

/// The statements of a job-order transfer against the management database: the next number, the check of an
/// existing job order, its deletion, the header, the lines with their material rows and the articles they need,
/// and the database's own procedures. The callers hold the transaction.
namespace orders {

inline constexpr int kNoJobOrder = -1;
inline constexpr int kRefused = 0;

/// The next job-order number of the current year; -1 when the database does not answer.
int GetNuovoNumeroCommessa(OrderDatabase& database);

/// `kNoJobOrder` when the year has no job order of that number; `kRefused` when it may not be replaced or the user
/// declines; else the id of the job order that the user agreed to replace.
int CheckCommessa(OrderDatabase& database, int number, int year);

/// Deletes the job order's material rows, lines and header; false when any of them fails.
bool DeleteCommessa(OrderDatabase& database, int jobOrder);

/// The new header's id, or -1.
int InsertTestataCommessa(OrderDatabase& database, const COffer& offer, int year, int number);

/// The lines of the offer's `OrderState`, their material rows and the articles that the register lacks.
bool InsertRigheCommessa(OrderDatabase& database, COffer& offer, int jobOrder);

/// Runs the database's two procedures for the job order; false, with the database's words, when either fails.
bool AggiornaDbaseCommessa(OrderDatabase& database, int jobOrder);

/// The article of a bill-of-materials line or a structure line, made when the register lacks it; its category goes
/// to `category`. Below 1 when it fails.
int GetArticoloElemento(OrderDatabase& database, OrderState& state, const elemdistbase& line, int& category);
int GetArticoloComponente(OrderDatabase& database, OrderState& state, const infoCompStrut& component, int& category);

/// With the profile's Options "KEY002", shows each step of a transfer as it is reached.
void TraceStep(const QString& step);

/// 1 kg, 2 pieces, 3 m², 4 m, 0 anything else; the text is compared whole, letter case included.
int GetCodiceUnitaPrezzo(const QString& unit);

/// The article text and the note of a bill-of-materials description "article;note;more".
std::pair<QString, QString> SplitDescription(const QString& description);

} // namespace orders
