#pragma once

class CZELDoc;

/// Makes the casing as wide and as high as the chosen fans and filter banks need, recalculates the unit for it and
/// tells the user. A casing of fixed size stays as it is. None ever shrinks: choosing a size starts afresh.
void EnlargeCasingForSections(CZELDoc& document);
