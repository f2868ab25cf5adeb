#include "core/config.h"

#include "core/cipher.h"
#include "core/config_file.h"
#include "core/numbers.h"
#include "core/text_tools.h"

#include <QFile>
#include <QHash>
#include <QLocale>

namespace {

constexpr double kAbsent = -1;

// All by upper-case name.
QHash<QString, double> ConfigValueMap;
QHash<QString, QString> ConfigStringMap;
QHash<QString, QList<int>> ConfigListMap;

QString ReportFieldKey(const QString& block, int field)
{
    return kReportFieldPrefix + block.toUpper() + '_' + QString::number(field);
}

/// A setting as written, and as a number where it reads as one.
void StoreString(const QString& upperName, const QString& value, const std::optional<double>& number)
{
    ConfigValueMap.insert(upperName, number.value_or(kAbsent));
    ConfigStringMap.insert(upperName, value);
}

} // namespace

double GetConfigValue(const QString& name)
{
    return ConfigValueMap.value(InCapitals(name), kAbsent);
}

int GetConfigInt(const QString& name)
{
    return WholePart(GetConfigValue(name));
}

QString GetConfigString(const QString& name)
{
    return ConfigStringMap.value(InCapitals(name));
}

QList<int> GetConfigList(const QString& name)
{
    return ConfigListMap.value(InCapitals(name));
}

std::optional<int> ReportFieldMap(const QString& block, int field)
{
    const auto found = ConfigValueMap.constFind(ReportFieldKey(block, field));
    if (found == ConfigValueMap.constEnd())
        return std::nullopt;
    return WholePart(*found);
}

void SetConfigValue(const QString& name, double value)
{
    ConfigValueMap.insert(name.toUpper(), value);
    ConfigStringMap.insert(name.toUpper(), QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void SetConfigString(const QString& name, const QString& value)
{
    StoreString(name.toUpper(), value, ParseNumber(value));
}

void RemoveConfigValue(const QString& name)
{
    ConfigValueMap.remove(name.toUpper());
    ConfigStringMap.remove(name.toUpper());
    ConfigListMap.remove(name.toUpper());
}

void SetConfigList(const QString& name, const QList<int>& values)
{
    ConfigListMap.insert(name.toUpper(), values);
}

void SetReportField(const QString& block, int field, int replacement)
{
    SetConfigValue(ReportFieldKey(block, field), replacement);
}

ConfigStatus LoadBrandConfiguration(const QString& path)
{
    ConfigValueMap.clear();
    ConfigStringMap.clear();
    ConfigListMap.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ConfigStatus::NotFound;
    const std::optional<QByteArray> plain = Decipher(file.readAll());
    if (!plain)
        return ConfigStatus::NotValid;
    const ConfigFile config = ConfigFile::Parse(QString::fromUtf8(*plain));
    if (!config.badLines.empty() || config.entries.empty())
        return ConfigStatus::NotValid;

    // Some four hundred settings at every start, each read as a number once; the file gives their names upper case.
    for (const ConfigEntry& entry : config.entries) {
        const std::optional<double> number = ParseNumber(entry.value);
        StoreString(entry.key, entry.value, number);
        if (number)
            ConfigListMap[entry.key].append(WholePart(*number));
    }
    return ConfigStatus::Loaded;
}
