#pragma once

// Program-wide switches. Clear one for a stretch of code with `QScopedValueRollback pause(g_bRecalcEnabled, false);`.

/// Sections may recalculate and views may update their air data. Cleared around bulk changes of the unit.
inline bool g_bRecalcEnabled = true;

/// Cleared while a unit is being loaded.
inline bool g_bUnitLoaded = true;

/// Exporting and opening offers may show dialogs. Cleared around unattended work.
inline bool g_bInteractiveExport = true;
