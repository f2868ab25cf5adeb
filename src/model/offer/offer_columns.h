#pragma once

#include "core/database.h"
#include "model/offer/unit_row.h"
#include "model/offer/unit_state.h"

// Between the offer's records and the rows of OFFERTE and OFFERTE_RIGHE. NULL reads as the record's default, and the
// keys are read but never written.

OfferHeader ReadHeader(const Row& row);
SqlFields HeaderFields(const OfferHeader& header);

UnitRow ReadUnit(const Row& row);
SqlFields UnitFields(const UnitRow& unit);

/// The water of the unit's coils, which the unit's row keeps beside its own columns. An archive that predates them
/// leaves the water as it was.
SqlFields CoilWaterFields(const UnitAir& air);
void ReadCoilWater(const Row& row, UnitAir& air);

/// Cuts each text to the width that the table declares for its column.
void CutToColumnWidths(SqlFields& fields, const std::vector<ColumnInfo>& columns);
