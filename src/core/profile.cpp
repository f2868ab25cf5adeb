#include "core/profile.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/texts.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>

#include <memory>
#include <optional>

namespace {

constexpr TextId kProfileNotWritten{931002};

std::unique_ptr<QSettings> g_profile;
bool g_toldNotWritten = false; ///< once, until a write succeeds again: a full disk refuses every one

/// A value as the profile gave it, and as a number where it reads as one.
struct ReadValue {
    std::optional<QString> text;
    std::optional<double> number;
};

/// What each name asked for read, by the section and name as the caller spelt them. QSettings keeps what it read of the
/// file until a write or a sync, so the same name gives the same value until then; a repricing asks for the user's
/// level some hundred times, and each read through QSettings looks the name up twice.
QHash<QString, ReadValue> g_read;
/// The file's keys under their names folded to one case, the first of each as QSettings lists them; listed once until
/// a write or a sync, as `g_read` is kept.
std::optional<QHash<QString, QString>> g_keys;

void ForgetWhatWasRead()
{
    g_read.clear();
    g_keys.reset();
}

QSettings& Profile()
{
    if (!g_profile) {
        ForgetWhatWasRead();
        g_profile = std::make_unique<QSettings>(InstallationFolder() + "tolvena.ini", QSettings::IniFormat);
    }
    return *g_profile;
}

/// The key as the file spells it, since people edit the file by hand.
QString Key(const QString& section, const QString& name)
{
    const QString key = section + '/' + name;
    if (Profile().contains(key))
        return key;
    if (!g_keys) {
        g_keys.emplace();
        for (const QString& stored : Profile().allKeys()) {
            if (const QString folded = stored.toCaseFolded(); !g_keys->contains(folded))
                g_keys->insert(folded, stored);
        }
    }
    return g_keys->value(key.toCaseFolded(), key);
}

/// Whether the file holds the value now. A write that the disk refused may be reported as done, and every QSettings of
/// the program shares what it believes the file holds: only a copy of the file, read afresh, shows what is there.
bool IsWritten(const QString& key, const QString& value)
{
    Profile().sync();
    ForgetWhatWasRead(); // a sync reads again what the file holds
    QTemporaryFile copy;
    QFile file(Profile().fileName());
    if (Profile().status() != QSettings::NoError || !copy.open() || !file.open(QIODevice::ReadOnly) ||
        copy.write(file.readAll()) != file.size() || !copy.flush())
        return false;
    return QSettings(copy.fileName(), QSettings::IniFormat).value(key).toStringList().join(',') == value;
}

const ReadValue& Read(const QString& section, const QString& name)
{
    QSettings& profile = Profile();
    const QString asked = section + '/' + name;
    if (const auto found = g_read.constFind(asked); found != g_read.constEnd())
        return *found;
    const QVariant value = profile.value(Key(section, name));
    ReadValue read;
    if (value.isValid()) {
        // An unquoted text with commas comes back as a list.
        read.text = value.toStringList().join(',');
        read.number = ParseNumber(*read.text);
    }
    return *g_read.insert(asked, read);
}

} // namespace

QString GetProfileString(const QString& section, const QString& name, const QString& fallback)
{
    return Read(section, name).text.value_or(fallback);
}

double GetProfileDouble(const QString& section, const QString& name, double fallback)
{
    return Read(section, name).number.value_or(fallback);
}

int GetProfileInt(const QString& section, const QString& name, int fallback)
{
    return WholePart(GetProfileDouble(section, name, fallback));
}

bool HasProfileValue(const QString& section, const QString& name)
{
    return Profile().contains(Key(section, name));
}

void WriteProfileString(const QString& section, const QString& name, const QString& value)
{
    // Every start writes its version again: the same value leaves the file alone, which would otherwise be written
    // anew and flushed to the disk.
    const QString key = Key(section, name);
    const QVariant stored = Profile().value(key);
    if (stored.typeId() == QMetaType::QString && stored.toString() == value)
        return;
    const QString text = value.isNull() ? QString("") : value;
    Profile().setValue(key, text);
    if (IsWritten(key, text))
        g_toldNotWritten = false;
    else if (!std::exchange(g_toldNotWritten, true))
        ShowError(Format(UiText(kProfileNotWritten), QDir::toNativeSeparators(Profile().fileName())));
}

void WriteProfileInt(const QString& section, const QString& name, int value)
{
    WriteProfileString(section, name, QString::number(value));
}

void WriteProfileDouble(const QString& section, const QString& name, double value)
{
    WriteProfileString(section, name, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void CloseProfile()
{
    g_profile.reset();
}
