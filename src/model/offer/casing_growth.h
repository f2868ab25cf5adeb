#pragma once

class CZELDoc;

/// Makes the casing as wide and as high as the chosen fans and filter banks need, recalculates the unit for it and
/// tells the user. What an earlier run added is given back first, so that a casing grown for a section that has gone
/// is the size's again. A casing of fixed size stays as it is.
void EnlargeCasingForSections(CZELDoc& document);
