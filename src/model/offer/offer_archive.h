#pragma once

#include "core/texts.h"
#include "model/offer/offer_header.h"

#include <optional>
#include <vector>

class CDBCmdBase;

// Stored offers, whether open or not.

/// In the order of their positions; nothing when they cannot be read.
std::optional<std::vector<RigheOffertaS>> ReadUnitList(CDBCmdBase& archive, int offerId);

/// One more than the highest offer number of the year.
int NextOfferNumber(CDBCmdBase& archive, int year);

/// Asks the user for the number of a new offer until it is a valid one; nothing when they cancel.
std::optional<int> AskOfferNumber(CDBCmdBase& archive, int year);

/// Whether the brand wants each number once in a year, and this one is already given.
bool IsOfferNumberRefused(CDBCmdBase& archive, int year, int number);
inline constexpr TextId kOfferNumberTaken{156985};

/// The column by which a table's rows belong to a unit; empty for a table that holds no rows of units.
QString UnitKeyColumn(CDBCmdBase& archive, const QString& table);

/// Deletes a unit's rows from every table. Belongs within a transaction.
[[nodiscard]] bool DeleteUnitRows(CDBCmdBase& archive, int unitId);

/// Deletes a unit and closes the gap in the positions; the last unit takes its offer with it. All or nothing.
[[nodiscard]] bool DeleteStoredUnit(CDBCmdBase& archive, int offerId, int unitId);
[[nodiscard]] bool DeleteStoredOffer(CDBCmdBase& archive, int offerId);
