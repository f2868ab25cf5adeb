#include "ui/controls/label.h"

#include "ui/controls/look.h"

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

template <class Change>
CLabel& CLabel::ChangeFont(Change change)
{
    QFont changed = font();
    change(changed);
    setFont(changed);
    return *this;
}

CLabel& CLabel::SetColour(QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Active, role, colour);
    colours.setColor(QPalette::Inactive, role, colour);
    setPalette(colours);
    return *this;
}

CLabel& CLabel::SetText(const QString& text)
{
    setText(text);
    return *this;
}

CLabel& CLabel::SetTextColor(const QColor& colour)
{
    return SetColour(QPalette::WindowText, colour);
}

CLabel& CLabel::SetBkColor(const QColor& colour)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    return SetColour(QPalette::Window, colour);
}

CLabel& CLabel::SetFontBold(bool bold)
{
    return ChangeFont([&](QFont& font) { font.setBold(bold); });
}

CLabel& CLabel::SetFontItalic(bool italic)
{
    return ChangeFont([&](QFont& font) { font.setItalic(italic); });
}

CLabel& CLabel::SetFontName(const QString& family)
{
    return ChangeFont([&](QFont& font) { font.setFamily(family); });
}

CLabel& CLabel::SetFontSize(int pixels)
{
    return ChangeFont([&](QFont& font) { font.setPixelSize(pixels); });
}

CTrackLookButton::CTrackLookButton(const QString& text, QWidget* parent) : QToolButton(parent)
{
    setText(text);
    setAutoRaise(true);
    setIconSize({20, 20});
    SetImagePosition(ImagePosition::Left);
}

bool CTrackLookButton::LoadBitmaps(const QString& normal, const QString& hover, const QString& disabled)
{
    QIcon pictures;
    bool complete = true;
    const auto add = [&](const QString& name, QIcon::Mode mode) {
        const QString file = IconFile(name);
        complete = complete && !file.isEmpty();
        pictures.addFile(file, {}, mode);
    };
    add(normal, QIcon::Normal);
    if (!hover.isEmpty())
        add(hover, QIcon::Active);
    if (!disabled.isEmpty())
        add(disabled, QIcon::Disabled);
    setIcon(pictures);
    return complete;
}

void CTrackLookButton::SetImagePosition(ImagePosition position)
{
    setToolButtonStyle(position == ImagePosition::Above ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    setLayoutDirection(position == ImagePosition::Right ? Qt::RightToLeft : Qt::LeftToRight);
}
