#pragma once

#include <QString>

inline constexpr const char* kProductName = "ZELNOR";

/// "1.0.0"
QString ProgramVersion();
