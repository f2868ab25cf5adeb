#pragma once

#include <QString>

// The user's own settings, kept in an INI file of the installation. Sections ("Options", "Path", "Settings", ...) and
// names have no letter case.

int GetProfileInt(const QString& section, const QString& name, int fallback = 0);
double GetProfileDouble(const QString& section, const QString& name, double fallback = 0);
QString GetProfileString(const QString& section, const QString& name, const QString& fallback = {});
bool HasProfileValue(const QString& section, const QString& name);

void WriteProfileInt(const QString& section, const QString& name, int value);
void WriteProfileDouble(const QString& section, const QString& name, double value);
void WriteProfileString(const QString& section, const QString& name, const QString& value);

/// Writes what is pending and lets go of the file; the next access opens it again.
void CloseProfile();
