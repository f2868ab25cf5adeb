/*
 * Gives the version, title and maker as text; an empty title setting falls back to kProductName,
 * while an empty maker is returned as it is.
 */
#include "core/product.h"

#include "build_settings.h"
#include "core/config.h"

QString ProgramVersion()
{
    return QString::fromLatin1(kProgramVersion);
}

QString ProductTitle()
{
    const QString title = GetConfigString("PRODUCT_TITLE");
    return title.isEmpty() ? QString(kProductName) : title;
}

QString ProductManufacturer()
{
    return GetConfigString("PRODUCT_MANUFACTURER");
}
