#pragma once

#include <QString>

inline constexpr const char* kProductName = "ZELNOR";
/// The product line, which titles windows and messages.
inline constexpr const char* kProductTitle = "Quilmar DOV";

/// "1.0.0"
QString ProgramVersion();
