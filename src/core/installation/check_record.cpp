#include "core/installation/check_record.h"

#include "core/installation/source_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QSettings Record()
{
    return {InstallationFolder() + "checked.ini", QSettings::IniFormat};
}

} // namespace

bool CheckRecord::Holds(const QString& finding, const QByteArray& stamp) const
{
    return !stamp.isEmpty() && Record().value(m_info.fileName + '/' + finding).toByteArray() == stamp;
}

void CheckRecord::Remember(const QString& finding, const QByteArray& stamp) const
{
    if (!stamp.isEmpty())
        Record().setValue(m_info.fileName + '/' + finding, QString(stamp));
}

QByteArray CheckRecord::FileStamp() const
{
    const QFileInfo file(m_info.holder().Path());
    if (!file.exists() || !IsSettled(file))
        return {};
    return QString("%1\t%2\t%3")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .toUtf8();
}
