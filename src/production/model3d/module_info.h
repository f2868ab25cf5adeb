#pragma once

#include <QByteArray>

#include <optional>

class COffer;
struct CModuleInfo;
struct infoProfili3D;
struct MyModule;

class QString;

/// The library parts of the module at that index, by its profile size (its own, else the unit's) and the unit's wall
/// thickness: the library's series.tsv names them, else the built-in table; an unknown size leaves `parts` as it was.
void GetProfili3D(const COffer& offer, infoProfili3D& parts, int module, const QString& libraryFolder);
/// The same from the text of the library's series.tsv, read once for all the modules (nothing when it cannot be read).
void GetProfili3D(const COffer& offer, infoProfili3D& parts, int module, const std::optional<QByteArray>& series);

/// The module's names and sizes from its `GetProfili3D` parts; without any the record stays as it was.
void GetModuleInfo3D(const COffer& offer, CModuleInfo& info, int module, const QString& libraryFolder);
void GetModuleInfo3D(const COffer& offer, CModuleInfo& info, int module, const std::optional<QByteArray>& series);
/// The text of the library's series.tsv; nothing when it cannot be read.
std::optional<QByteArray> ReadSeriesFile(const QString& libraryFolder);

/// Whether the module is a technical compartment, whose omegas and panels are placed from its other end.
void SetModuleVanoFlag(const COffer& offer, MyModule& record, int module);

/// Where the module at that index stands in the unit, mm, in the 3-D model and in the unit's XML alike: its corner
/// along the unit from the inlet end (where the production drawing stands it in a vertical unit, otherwise where the
/// casing puts it), across and up.
struct ModulePlace {
    double along = 0, across = 0, up = 0;
};
ModulePlace ModulePlaceInUnit(const COffer& offer, int module);
