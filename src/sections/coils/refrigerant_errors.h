#pragma once

#include <QString>

/// What the user is told about the built-in maker's error code; empty for one that needs no message.
QString DbmCondenserError(int code);
QString DbmEvaporatorError(int code);
/// The same for the maker TPS, whatever the coil.
QString TpsErrorText(int code);
/// Of the direct-expansion form, by the kind of failure that the makers other than HIDRIA, TPS and KFL give.
QString EvaporatorErrorOfKind(int kind);
/// Of the maker HIDRIA, whatever the coil.
QString HidriaErrorText(int code);
/// KFL says nothing of its failures but that the calculation failed.
QString KflErrorText();
