/*
 * Blankness is judged on a trimmed copy; a usable text keeps its outer spaces.
 */
#include "production/panel/panel_texts.h"

namespace panel {

QString UiTextOr(TextId id, const QString& fallback)
{
    const QString text = UiText(id);
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace panel
