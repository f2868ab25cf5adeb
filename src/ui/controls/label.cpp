#include "ui/controls/label.h"

#include "ui/controls/look.h"

#include <QStyle>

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

// A label works out its hints by measuring its text three times: at its natural width, as one line, and at the least
// width that wrapping allows. A line that never wraps has the same size all three times, and the program's labels are
// nearly all such lines, so they are measured once, as the label itself measures at its natural width.
QSize CLabel::sizeHint() const
{
    return IsSingleMeasure() ? LineSize() : QLabel::sizeHint();
}

QSize CLabel::minimumSizeHint() const
{
    return IsSingleMeasure() ? LineSize() : QLabel::minimumSizeHint();
}

/// A plain text that does not wrap, shows no shortcut's letter and is not selectable; an empty label measures no text.
bool CLabel::IsSingleMeasure() const
{
    constexpr Qt::TextInteractionFlags kControlled =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    return textFormat() == Qt::PlainText && !wordWrap() && !text().isEmpty() && !(buddy() && text().contains(u'&')) &&
           !(textInteractionFlags() & kControlled);
}

QSize CLabel::LineSize() const
{
    ensurePolished();
    LineInputs inputs{text(), font(), alignment(), margin(), indent(), frameWidth(), contentsMargins(), minimumSize()};
    if (m_measured == inputs)
        return m_lineSize;
    const QFontMetrics metrics(inputs.font);
    const Qt::Alignment align =
        QStyle::visualAlignment(inputs.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, inputs.alignment);
    int across = 2 * inputs.margin;
    int down = across;
    // An indent given, or with a frame and none given, the width of an "x" less the margins.
    const int indented =
        inputs.indent < 0 && inputs.frameWidth ? metrics.horizontalAdvance(u'x') - 2 * inputs.margin : inputs.indent;
    if (indented > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            across += indented;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            down += indented;
    }
    const QSize margins(inputs.contents.left() + inputs.contents.right(),
                        inputs.contents.top() + inputs.contents.bottom());
    // Centring is left out of the measure: halving the room would round the size.
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    constexpr int kRoom = 2000;
    const int width = std::max(kRoom, inputs.minimum.width()) - across - margins.width();
    const QRect text = metrics.boundingRect(0, 0, width, kRoom, flags, inputs.text);
    m_lineSize = (QSize(text.width() + across, text.height() + down) + margins).expandedTo(inputs.minimum);
    m_measured = std::move(inputs);
    return m_lineSize;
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
