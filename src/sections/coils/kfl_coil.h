#pragma once

#include "makers/coils/coil_exchange.h"
#include "sections/coils/coil_lists.h"

#include <QString>

#include <utility>
#include <vector>

/// The exchange with the maker KFL through its two files, on the arrays of the other makers: checks the input, writes
/// the request, calls the library and reads its answer into `result`. 0 on success; -98 for an input out of range,
/// -1 for a request file that cannot be replaced, -99 for a file that cannot be written or read, -n when the library
/// answered n. `reserved` is the request's last field, the library's own.
int CallKFLCoils(const CoilExchangeInput& input, COILMULTIRESULT& result, const QString& reserved = {});

/// KFL's codes of what its water and direct-expansion coils are made of; -1 for what it does not build.
namespace kfl_coil {

int PitchCode(double pitch); ///< mm
int TubeCode(CoilMaterial tube);
int FinCode(CoilMaterial fin);
/// Of the refrigerant's item in the form's list; -1 for one that KFL does not know.
int FluidCode(int fluid);
/// The pitches, mm, that it builds.
std::vector<double> FinPitches();

/// The connections that end the model code: what follows ".R " less the closing character, or the code less its
/// first two characters where it has none.
QString ConnectionText(const QString& code);
/// The same split at its first "/" into the inlet and the outlet; without one, all of it is the outlet.
std::pair<QString, QString> SplitConnections(const QString& code);

} // namespace kfl_coil
