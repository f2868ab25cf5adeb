#pragma once

#include <QString>

class COffer;

// A calculation that meets a row missing from the catalogue or the price list cannot price what needs the row. It tells
// the user, in the window's language, once while the unit is open, rather than once for each part that needs the row.

/// Shows the text unless the open unit's calculations have shown it before.
void TellCatalogueGapOnce(const COffer& offer, const QString& text);
/// The same for a price code that the price list lacks.
void TellMissingPriceCode(const COffer& offer, const QString& code);
/// Whether the open unit's calculations have told a missing row already: what failed for want of it says no more.
bool CatalogueGapTold(const COffer& offer);
