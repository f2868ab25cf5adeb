#pragma once

/// Has the SQLite driver loaded on the read-ahead thread, where one runs, else loads it now.
void LoadDatabaseDriverAhead();

/// Returns with the SQLite driver loaded, ready for the first database to be opened: taken from the read-ahead
/// thread where it was loaded there, else loaded now.
void LoadDatabaseDriver();
