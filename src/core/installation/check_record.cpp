#include "core/installation/check_record.h"

#include "core/installation/source_files.h"

#include <QCryptographicHash>
#include <QFile>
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

QByteArray CheckRecord::ContentStamp() const
{
    QFile file(m_info.holder().Path());
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

QByteArray CheckRecord::FileStamp() const
{
    const QString path = QFileInfo(m_info.holder().Path()).absoluteFilePath();
    const FileMark file = MarkOf(path);
    if (!file.IsSettled())
        return {};
    return QString("%1\t%2\t%3").arg(path).arg(file.size).arg(file.modified).toUtf8();
}
