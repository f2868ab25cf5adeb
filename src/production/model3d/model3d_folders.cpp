/*
 * Finds two folders: the template parts' can be moved by a setting, the output's is fixed.
 */
#include "production/model3d/model3d_folders.h"

#include "core/paths.h"
#include "core/profile.h"

#include <QDir>

QString Model3dLibraryFolder()
{
    return ResolvePath(GetProfileString("Path", "Path3DLibrary", QDir(SuppliedDataFolder()).filePath("model3d")));
}

QString Model3dOutputFolder()
{
    return QDir(InstallationFolder()).filePath("MODELLO3D");
}
