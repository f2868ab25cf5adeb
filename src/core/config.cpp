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
#include <utility>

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

/// A setting, in one entry for each name: a start reads some four hundred, and an entry in each of three tables for
/// every one of them was half of storing them.
struct Setting {
    /// Whether it has a value, which a name that is only a list has not.
    bool valued = false;
    double number = kAbsent;
    QString text;
    /// GetConfigList(): the whole part of each value that reads as a number, where the name came more than once or
    /// was set as a list; of one that came once, its `only` value, made a list where it is asked for as one.
    QList<int> list;
    std::optional<int> only;

    void AddToList(int value)
    {
        if (only)
            list.append(*std::exchange(only, std::nullopt));
        if (list.isEmpty())
            only = value;
        else
            list.append(value);
    }
    QList<int> List() const { return only ? QList<int>{*only} : list; }
};

std::unordered_map<QString, Setting, NameHash, NameEqual> Settings;

/// The setting of that name, or null. The name is a text, upper case, or an ASCII name written in the code.
template <class Name>
const Setting* Find(const Name& name)
{
    const auto found = Settings.find(name);
    return found == Settings.end() ? nullptr : &found->second;
}

/// A name written in the code, looked up in place where it is ASCII.
const Setting* FindSpelt(const char* name)
{
    if (const std::optional<SpeltName> spelt = Spelt(name))
        return Find(*spelt);
    return Find(InCapitals(QString::fromUtf8(name)));
}

double NumberOf(const Setting* setting)
{
    return setting && setting->valued ? setting->number : kAbsent;
}

QString TextOf(const Setting* setting)
{
    return setting && setting->valued ? setting->text : QString();
}

QString ReportFieldKey(const QString& block, int field)
{
    return kReportFieldPrefix + block.toUpper() + '_' + QString::number(field);
}

/// A setting as written, and as a number where it reads as one.
Setting& StoreString(const QString& upperName, const QString& value, const std::optional<double>& number)
{
    Setting& setting = Settings[upperName];
    setting.valued = true;
    setting.number = number.value_or(kAbsent);
    setting.text = value;
    return setting;
}

} // namespace

double GetConfigValue(const QString& name)
{
    return NumberOf(Find(InCapitals(name)));
}

double GetConfigValue(const char* name)
{
    return NumberOf(FindSpelt(name));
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
    return TextOf(Find(InCapitals(name)));
}

QString GetConfigString(const char* name)
{
    return TextOf(FindSpelt(name));
}

QList<int> GetConfigList(const QString& name)
{
    const Setting* setting = Find(InCapitals(name));
    return setting ? setting->List() : QList<int>();
}

std::optional<int> ReportFieldMap(const QString& block, int field)
{
    const Setting* setting = Find(ReportFieldKey(block, field));
    if (!setting || !setting->valued)
        return std::nullopt;
    return WholePart(setting->number);
}

void SetConfigValue(const QString& name, double value)
{
    Setting& setting = Settings[name.toUpper()];
    setting.valued = true;
    setting.number = value;
    setting.text = QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void SetConfigString(const QString& name, const QString& value)
{
    StoreString(name.toUpper(), value, ParseNumber(value));
}

void RemoveConfigValue(const QString& name)
{
    Settings.erase(name.toUpper());
}

void SetConfigList(const QString& name, const QList<int>& values)
{
    Setting& setting = Settings[name.toUpper()];
    setting.list = values;
    setting.only.reset();
}

void SetReportField(const QString& block, int field, int replacement)
{
    SetConfigValue(ReportFieldKey(block, field), replacement);
}

ConfigStatus LoadBrandConfiguration(const QString& path)
{
    Settings.clear();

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
    Settings.reserve(config.entries.size());
    for (const ConfigEntry& entry : config.entries) {
        const std::optional<double> number = ParseNumber(entry.value);
        Setting& setting = StoreString(entry.key, entry.value, number);
        if (number)
            setting.AddToList(WholePart(*number));
    }
    return ConfigStatus::Loaded;
}
