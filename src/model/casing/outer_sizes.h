#pragma once

class COffer;

/// The production office types a unit's outside sizes, in mm; the unit keeps those inside the panels.
namespace casing {

void SetAltEsterna(COffer& offer, double height);
void SetBaseEsterna(COffer& offer, double width);

/// The same for the return side.
void SetAltEsternaRip(COffer& offer, double height);
void SetBaseEsternaRip(COffer& offer, double width);

} // namespace casing
