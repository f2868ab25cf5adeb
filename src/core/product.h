#pragma once

#include <QString>

inline constexpr const char* kProductName = "ZELNOR";

/// The product line, which titles windows and messages: the brand's setting PRODUCT_TITLE, or the product's name
/// before the configuration is read.
QString ProductTitle();
/// Who makes the units, where an edition carries no brand of its own (CFGBRAND 0): PRODUCT_MANUFACTURER.
QString ProductManufacturer();

/// "1.0.0"
QString ProgramVersion();
