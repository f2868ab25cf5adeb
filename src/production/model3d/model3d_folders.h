#pragma once

#include <QString>

/// The library of template parts: the setting Path/Path3DLibrary, else the sample installation's model3d folder.
QString Model3dLibraryFolder();
/// Where the export writes the unit's parts, assemblies and STEP file: MODELLO3D in the installation folder.
QString Model3dOutputFolder();
