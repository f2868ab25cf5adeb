#pragma once

/// Loads the SQLite driver, ready for the first database to be opened. Safe on any thread, but on one at a time.
void LoadDatabaseDriver();
