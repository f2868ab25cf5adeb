#pragma once

#include <QString>

class COffer;
class CZELDoc;

// Copies within the archive. Each says why when it fails, and has then changed nothing.

/// Where the open offer's transfer file goes: in the export folder, named after the user and the offer's number.
QString ExportFilePath(const COffer& offer);

/// Copies the offer, as it is stored, under the same number in the current year, and opens the copy.
bool MakeRevision(CZELDoc& document, const QString& revision);

/// Saves the open unit alone as a new offer under the same number, and opens that.
bool MakeUnitRevision(CZELDoc& document, const QString& revision);

/// Adds a copy of a stored unit, of any offer, after the last unit of the open offer.
bool CopyUnitIntoOffer(CZELDoc& document, int offerId, int unitId);
