#include "core/profile.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/texts.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>

#include <memory>

namespace {

constexpr TextId kProfileNotWritten{931002};

std::unique_ptr<QSettings> g_profile;
bool g_toldNotWritten = false; ///< once, until a write succeeds again: a full disk refuses every one

QSettings& Profile()
{
    if (!g_profile)
        g_profile = std::make_unique<QSettings>(InstallationFolder() + "tolvena.ini", QSettings::IniFormat);
    return *g_profile;
}

/// The key as the file spells it, since people edit the file by hand.
QString Key(const QString& section, const QString& name)
{
    const QString key = section + '/' + name;
    if (Profile().contains(key))
        return key;
    for (const QString& stored : Profile().allKeys()) {
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return key;
}

/// Whether the file holds the value now. A write that the disk refused may be reported as done, and every QSettings of
/// the program shares what it believes the file holds: only a copy of the file, read afresh, shows what is there.
bool IsWritten(const QString& key, const QString& value)
{
    Profile().sync();
    QTemporaryFile copy;
    QFile file(Profile().fileName());
    if (Profile().status() != QSettings::NoError || !copy.open() || !file.open(QIODevice::ReadOnly) ||
        copy.write(file.readAll()) != file.size() || !copy.flush())
        return false;
    return QSettings(copy.fileName(), QSettings::IniFormat).value(key).toStringList().join(',') == value;
}

} // namespace

QString GetProfileString(const QString& section, const QString& name, const QString& fallback)
{
    const QVariant value = Profile().value(Key(section, name));
    // An unquoted text with commas comes back as a list.
    return value.isValid() ? value.toStringList().join(',') : fallback;
}

double GetProfileDouble(const QString& section, const QString& name, double fallback)
{
    return ParseNumber(GetProfileString(section, name)).value_or(fallback);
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
