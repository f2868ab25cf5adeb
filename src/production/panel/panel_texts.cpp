#include "production/panel/panel_texts.h"

namespace panel {
namespace {

QString Or(const QString& text, const QString& fallback)
{
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace

QString UiTextOr(TextId id, const QString& fallback)
{
    return Or(UiText(id), fallback);
}

QString PrintTextOr(TextId id, const QString& fallback)
{
    return Or(PrintText(id), fallback);
}

} // namespace panel
