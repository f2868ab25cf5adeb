#pragma once

class COffer;
struct CModuleInfo;
struct MyModule;

class QString;

/// The module's library parts from its profile series: the library's series.tsv names them for each profile size and
/// wall thickness, else the built-in table; without a known series the record stays as it was.
void GetModuleInfo3D(const COffer& offer, CModuleInfo& info, int module, const QString& libraryFolder);

/// Whether the module is a technical compartment, whose omegas and panels are placed from its other end.
void SetModuleVanoFlag(const COffer& offer, MyModule& record, int module);
