#pragma once

// Opening and closing the installation, which is all that calculating, pricing and printing need. Each step tells the
// user why it failed.

/// Reads the brand configuration, creates the work folders, completes the profile and starts the log.
bool OpenConfiguration();

/// Opens the databases. Nothing is created or changed.
bool OpenDatabases();

/// Refuses a damaged database or one from a newer program, and offers to upgrade one from an older program.
bool CheckDatabases();

/// Loads the texts and the catalogue tables that every section reads.
void LoadSharedTables();

/// Keeps what the start has asked of the databases that the program only reads, for the next start to find without
/// reading their structure, for as long as their pages stay the same.
void KeepStartResults();

/// Undoes the steps above, however far they got.
void CloseInstallation();
