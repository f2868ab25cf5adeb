// The DXF module: dxflib and our reader and writer over it, which the program loads at its first drawing file.

#include "formats/cad/dxf_file.h"
#include "formats/cad/dxf_module_entry.h"

extern "C" Q_DECL_EXPORT cad::Drawing* zelnor_read_dxf(const QString* path, QString* error)
{
    return cad::ReadDxf(*path, error).release();
}

extern "C" Q_DECL_EXPORT bool zelnor_write_dxf(const cad::Drawing* drawing, const QString* path, QString* error)
{
    return cad::WriteDxf(*drawing, *path, error);
}
