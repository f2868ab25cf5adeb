#pragma once

#include "core/texts.h"

#include <QString>

namespace panel {

/// A language text, or the program's own words where the language has none: the production windows replace a
/// missing text (empty, or one blank) by their built-in default.
QString UiTextOr(TextId id, const QString& fallback);
QString PrintTextOr(TextId id, const QString& fallback);

} // namespace panel
