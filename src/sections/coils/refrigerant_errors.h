#pragma once

#include <QString>

/// What the user is told about the built-in maker's error code; empty for one that needs no message.
QString DbmCondenserError(int code);
QString DbmEvaporatorError(int code);
/// The same for the maker TPS, whatever the coil.
QString TpsErrorText(int code);
