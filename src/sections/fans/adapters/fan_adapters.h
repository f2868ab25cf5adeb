#pragma once

#include "makers/fans/fan_record.h"

#include <vector>

class CVentMandata;

/// kg/m³ of dry air at that temperature on the unit's site, as the makers are told it.
double FanAirDensity(const CVentMandata& fan, double temperature);

// Each adapter asks one maker for the section's duty, and appends the fans that may be offered to the candidates.
// It may raise the section's motor margin to the maker's least.

/// False when the library reports an error, which the user is then shown. The price test keeps every class of a size.
bool CalcolaComefri(CVentMandata& fan, std::vector<RISVENT>& candidates, bool priceTest = false);

/// False when the maker is another, or does not build the chosen motor class.
bool CalcolaZiehlJson(CVentMandata& fan, std::vector<RISVENT>& candidates, const QString& articleFilter = {});

/// False when the service does not run, or a request finds nothing and there is nothing left to vary. The price test
/// lifts the limits of the casing. May move the section to another series.
bool CalcolaGebhardt(CVentMandata& fan, std::vector<RISVENT>& candidates, bool priceTest = false);
/// Appends the fans of one reply that may be offered, at most 30.
void LeggiRisultatiGebhardt(CVentMandata& fan, const QString& reply, std::vector<RISVENT>& candidates);
/// Asks the service once more for the chosen fan with its map, which goes into the section's curves. False when the
/// service does not run or gives nothing.
bool RefreshGebhardtCurves(CVentMandata& fan);

/// False when the library finds no fan. Keeps only the fans of the program's list that may be offered, when the list
/// has any. A negative tolerance becomes the brand's.
bool CalcolaEbmPapst(CVentMandata& fan, std::vector<RISVENT>& candidates);

/// Asks each of Nicotra's series that the fan type and series stand for. The air is taken at 60 °C at most.
bool CalcolaNicotra(CVentMandata& fan, std::vector<RISVENT>& candidates);
/// The map of the chosen fan, into the section's curves.
bool RefreshNicotraCurves(CVentMandata& fan);

/// False when the catalogue cannot be opened. Each fan gets the smallest motor that the program lists for it above
/// its power with the margin; a fan without one is not offered.
bool CalcolaPunker(CVentMandata& fan, std::vector<RISVENT>& candidates);

/// With the older library of Ziehl-Abegg. False for a series that it does not have; the price test keeps fans beyond
/// their speed and size limits.
bool CalcolaZiehl(CVentMandata& fan, std::vector<RISVENT>& candidates, bool priceTest = false);
