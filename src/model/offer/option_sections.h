#pragma once

class CZELDoc;

// Some options of a packaged unit are sections. These turn the options that the user has switched on or off, since the
// last time, into sections added to or removed from the unit.

/// For the compact series.
void ApplyAccessori(CZELDoc& document);
/// For the other series. The unit is then priced, without the price dialog.
void ApplyAccessoriQuilmar(CZELDoc& document);
/// After the unit wizard: whichever of the two the unit's series needs, or nothing.
void ApplyAccessories(CZELDoc& document);
