#include "production/model3d/integrator.h"

#include "formats/solids/working_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int C3DIntegrator::PrepareSession(bool, bool)
{
    return 0;
}

// Without overwrite an existing part is kept and reused. A destination that cannot be written for another reason
// than its absence fails with 18, so that no caller fills in a copy that was never made.
int C3DIntegrator::CopyPartFile(const QString& source, const QString& destination, bool overwrite)
{
    if (source.isEmpty() || destination.isEmpty())
        return copy_code::NoName;
    const QFileInfo target(destination);
    if (!overwrite) {
        if (target.exists())
            return target.isFile() && target.isWritable() ? copy_code::Existing : copy_code::Failed;
        if (!target.dir().exists())
            return copy_code::Failed;
    }
    if (target.exists() && !QFile::remove(destination))
        return copy_code::Failed;
    QFile from(source);
    return from.open(QIODevice::ReadOnly) && ReplaceWorkingFile(destination, from.readAll()) ? copy_code::Copied
                                                                                             : copy_code::Failed;
}
