#pragma once

#include "core/database.h"
#include "model/offer/unit_row.h"

// Between the offer's records and the rows of OFFERTE and OFFERTE_RIGHE. NULL reads as the record's default, and the
// keys are read but never written.

OfferHeader ReadHeader(const Row& row);
SqlFields HeaderFields(const OfferHeader& header);

UnitRow ReadUnit(const Row& row);
SqlFields UnitFields(const UnitRow& unit);

/// Cuts each text to the width that the table declares for its column.
void CutToColumnWidths(SqlFields& fields, const std::vector<ColumnInfo>& columns);
