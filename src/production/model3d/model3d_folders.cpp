#include "production/model3d/model3d_folders.h"

#include "core/paths.h"
#include "core/profile.h"

QString Model3dLibraryFolder()
{
    return ResolvePath(GetProfileString("Path", "Path3DLibrary", SuppliedDataFolder() + "/model3d"));
}

QString Model3dOutputFolder()
{
    return InstallationFolder() + "/MODELLO3D";
}
