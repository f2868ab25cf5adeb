#pragma once

#include "core/texts.h"

#include <QString>

namespace panel {

/// A text of the screen's language, or the program's own words where the language has none: the production windows
/// replace a missing text (empty, or one blank) by their built-in default.
QString UiTextOr(TextId id, const QString& fallback);

} // namespace panel
