#pragma once

#include <QList>
#include <QString>

#include <optional>

// The brand configuration: what the manufacturer has set for this edition of the program. Names have no letter case.

/// -1 when the setting is absent or is not a number.
double GetConfigValue(const QString& name);
/// The whole part of GetConfigValue(), for settings that are codes, switches or millimetres.
int GetConfigInt(const QString& name);
/// Empty when the setting is absent.
QString GetConfigString(const QString& name);

// The same for a name written in the code, in UTF-8: one in ASCII is found as it stands, without a text made of it.
double GetConfigValue(const char* name);
int GetConfigInt(const char* name);
QString GetConfigString(const char* name);

/// Every value of a key that may be repeated: MENUITEMTODELETE, SETAHU_CTRLSTOHIDE.
QList<int> GetConfigList(const QString& name);

/// The entry "<block>_<field>" of the section PRINTOFFER: the field to print in its place, -1 for a blank.
std::optional<int> ReportFieldMap(const QString& block, int field);

/// Change a setting until the configuration is read again.
void SetConfigValue(const QString& name, double value);
void SetConfigString(const QString& name, const QString& value);
void RemoveConfigValue(const QString& name);
void SetConfigList(const QString& name, const QList<int>& values);
void SetReportField(const QString& block, int field, int replacement);

enum class ConfigStatus { Loaded, NotFound, NotValid };

/// Replaces all settings by those of the enciphered file; a failure leaves none.
ConfigStatus LoadBrandConfiguration(const QString& path);
