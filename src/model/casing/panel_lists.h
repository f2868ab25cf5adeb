#pragma once

#include <QString>

class COffer;
struct CasingState;

/// The unit's two lists of panels: the one for prices and bills, and the one that the production panel shows.
namespace casing {

/// Adds the panels of a wall to `m_pannelli`, equal ones to one row, and gives their m². Indexes count from 0.
double AddPannelliParete(CasingState& state, int moduleIndex, int wallIndex);

/// Rebuilds `m_pannelliVista` from one module, or from all when there is no such index, and names their panels.
void CreaListaPannelliVista(CasingState& state, int moduleIndex = -1);

/// The same for all modules, when `rebuild` is set.
void RiordinaPannelliVista(CasingState& state, bool rebuild);

void SetPannelliStandard(CasingState& state);

/// The time code of a panel: its own code, or "GENPANN" when its panel type has no times of its own.
QString GetCodiceGenerazione(const QString& panelCode);

/// Lists, weighs, costs and times the panels of the modules in scope, and rebuilds the summaries of panel codes.
void GeneraPannelli(COffer& offer);

} // namespace casing
