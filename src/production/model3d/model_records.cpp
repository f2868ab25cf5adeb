/*
 * Builds a folder name from two sizes in whole millimetres.
 */
#include "production/model3d/model_records.h"

#include "core/format.h"

QString CModuleInfo::LibrarySubfolder() const
{
    return Format("modulo%.0f-%.0f", dimProfilo[3], offsetTelaio);
}
