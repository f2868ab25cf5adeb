#include "core/product.h"

#include "build_settings.h"

QString ProgramVersion()
{
    return QString::fromLatin1(kProgramVersion);
}
