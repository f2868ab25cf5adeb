#pragma once

#include <QString>

// The calling contract of the coil maker KFL: its library reads a request of one line from "KFLCOILin.cfg" and writes
// its answer as one line to "KFLCOILout.cfg", both in the program's exchange folder for coil makers. Fields are
// separated by ";" and numbers have a decimal comma. SI units: m, m³/s, Pa, W.
namespace kfl {

inline constexpr const char* kInputFile = "KFLCOILin.cfg";
inline constexpr const char* kOutputFile = "KFLCOILout.cfg";
inline constexpr int kInputFields = 33;
inline constexpr int kOutputFields = 34;

/// 1 once it has written its answer, which may say that there is no coil: then its weight is 0.
int KFLCoils();

} // namespace kfl
