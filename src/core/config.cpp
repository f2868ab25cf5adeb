#include "core/config.h"

#include "core/cipher.h"
#include "core/config_file.h"
#include "core/numbers.h"
#include "core/text_tools.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr double kAbsent = -1;

char16_t AsciiCapital(char16_t character)
{
    return character >= u'a' && character <= u'z' ? character - (u'a' - u'A') : character;
}

// FNV-1a over the UTF-16 units of the name in capitals
constexpr std::uint64_t kHashOffset = 14695981039346656037ULL;
constexpr std::uint64_t kHashPrime = 1099511628211ULL;

std::uint64_t HashStep(std::uint64_t hash, char16_t capital)
{
    return (hash ^ capital) * kHashPrime;
}

/// An ASCII name written in the code, with its hash, both from one pass over it.
struct SpeltName {
    QLatin1StringView text;
    std::size_t hash;
};

std::optional<SpeltName> Spelt(const char* name)
{
    std::uint64_t hash = kHashOffset;
    qsizetype length = 0;
    for (; name[length] != 0; ++length) {
        const auto byte = static_cast<unsigned char>(name[length]);
        if (byte >= 0x80)
            return std::nullopt;
        hash = HashStep(hash, AsciiCapital(byte));
    }
    return SpeltName{QLatin1StringView(name, length), static_cast<std::size_t>(hash)};
}

/// Settings by upper-case name. An ASCII name written in the code is found in place, its letters compared as
/// capitals, which is what InCapitals() makes of such a name.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(const QString& name) const
    {
        std::uint64_t hash = kHashOffset;
        for (const QChar character : name)
            hash = HashStep(hash, character.unicode());
        return static_cast<std::size_t>(hash);
    }
    std::size_t operator()(const SpeltName& name) const { return name.hash; }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(const QString& one, const QString& other) const { return one == other; }
    bool operator()(const SpeltName& spelt, const QString& name) const
    {
        if (spelt.text.size() != name.size())
            return false;
        for (qsizetype n = 0; n < name.size(); ++n)
            if (AsciiCapital(static_cast<unsigned char>(spelt.text.data()[n])) != name[n].unicode())
                return false;
        return true;
    }
    bool operator()(const QString& name, const SpeltName& spelt) const { return (*this)(spelt, name); }
};

template <class Value>
using ByName = std::unordered_map<QString, Value, NameHash, NameEqual>;

ByName<double> ConfigValueMap;
ByName<QString> ConfigStringMap;
ByName<QList<int>> ConfigListMap;

/// The setting of that name, or the fallback. The name is a text, upper case, or an ASCII name written in the code.
template <class Value, class Name>
Value Lookup(const ByName<Value>& settings, const Name& name, const Value& fallback = {})
{
    const auto found = settings.find(name);
    return found == settings.end() ? fallback : found->second;
}

/// A name written in the code, looked up in place where it is ASCII.
template <class Value>
Value LookupSpelt(const ByName<Value>& settings, const char* name, const Value& fallback = {})
{
    if (const std::optional<SpeltName> spelt = Spelt(name))
        return Lookup(settings, *spelt, fallback);
    return Lookup(settings, InCapitals(QString::fromUtf8(name)), fallback);
}

QString ReportFieldKey(const QString& block, int field)
{
    return kReportFieldPrefix + block.toUpper() + '_' + QString::number(field);
}

/// A setting as written, and as a number where it reads as one.
void StoreString(const QString& upperName, const QString& value, const std::optional<double>& number)
{
    ConfigValueMap.insert_or_assign(upperName, number.value_or(kAbsent));
    ConfigStringMap.insert_or_assign(upperName, value);
}

} // namespace

double GetConfigValue(const QString& name)
{
    return Lookup(ConfigValueMap, InCapitals(name), kAbsent);
}

double GetConfigValue(const char* name)
{
    return LookupSpelt(ConfigValueMap, name, kAbsent);
}

int GetConfigInt(const QString& name)
{
    return WholePart(GetConfigValue(name));
}

int GetConfigInt(const char* name)
{
    return WholePart(GetConfigValue(name));
}

QString GetConfigString(const QString& name)
{
    return Lookup(ConfigStringMap, InCapitals(name));
}

QString GetConfigString(const char* name)
{
    return LookupSpelt(ConfigStringMap, name);
}

QList<int> GetConfigList(const QString& name)
{
    return Lookup(ConfigListMap, InCapitals(name));
}

std::optional<int> ReportFieldMap(const QString& block, int field)
{
    const auto found = ConfigValueMap.find(ReportFieldKey(block, field));
    if (found == ConfigValueMap.end())
        return std::nullopt;
    return WholePart(found->second);
}

void SetConfigValue(const QString& name, double value)
{
    ConfigValueMap.insert_or_assign(name.toUpper(), value);
    ConfigStringMap.insert_or_assign(name.toUpper(), QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void SetConfigString(const QString& name, const QString& value)
{
    StoreString(name.toUpper(), value, ParseNumber(value));
}

void RemoveConfigValue(const QString& name)
{
    ConfigValueMap.erase(name.toUpper());
    ConfigStringMap.erase(name.toUpper());
    ConfigListMap.erase(name.toUpper());
}

void SetConfigList(const QString& name, const QList<int>& values)
{
    ConfigListMap.insert_or_assign(name.toUpper(), values);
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
    ConfigValueMap.reserve(config.entries.size());
    ConfigStringMap.reserve(config.entries.size());
    for (const ConfigEntry& entry : config.entries) {
        const std::optional<double> number = ParseNumber(entry.value);
        StoreString(entry.key, entry.value, number);
        if (number)
            ConfigListMap[entry.key].append(WholePart(*number));
    }
    return ConfigStatus::Loaded;
}
