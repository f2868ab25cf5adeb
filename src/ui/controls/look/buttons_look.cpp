/*
 * Draws and measures push buttons, group boxes, raising tool buttons, progress bars and tool tips
 * as one part of the program's style. Polishing sets a widget's palette, font and margins ahead of
 * time, and the drawing functions then read its state at each paint. A method that answers false
 * or an empty optional leaves the question to the next part and at last to the base style. Labels
 * and focus frames are drawn through the style's proxy, so they pass through the parts again. The
 * sizes and the drawing share the same paddings, which must change together.
 */
#include "ui/controls/look/buttons_look.h"

#include "ui/controls/look.h"
#include "ui/controls/look/look_part.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>

namespace {

// darker(118) divides the brightness by 1.18: the border's 224 comes to about 190.
const QColor kOutline = look::kBorder.darker(118);

/// A box's background and its border of one pixel, drawn as the program's boxes are: the background filled within
/// the border's middle line, smoothed, then each side and each rounded corner.
struct Box {
    // A default QBrush has no style, and FillBackground then paints nothing.
    QBrush background;
    QColor border; // none when invalid
    int radius = 0;
};

/// The path within the border's middle line, empty when the box has square corners.
QPainterPath RoundedPath(const QRect& box, int borderWidth, int radius)
{
    // A radius that does not fit twice into the box gives square corners: a radius of 3 needs 6
    // pixels each way. DrawBorder makes the same test, so background and border stay alike.
    if (radius <= 0 || 2 * radius > box.width() || 2 * radius > box.height())
        return {};
    // In a QRectF, right() and bottom() are the far edges, x + width and y + height; in a QRect
    // they lie one pixel before them. The sums below rely on the former.
    const QRectF rect(box);
    const qreal b = borderWidth;
    const qreal r = radius;
    QPainterPath path;
    // Half the border's width inwards: with a border of 1, a box that starts at 10 has its path at
    // 10.5. Without a border the path follows the box's edge.
    qreal y = rect.y() + b / 2;
    path.moveTo(rect.x() + r, y);
    path.lineTo(rect.right() - r, y);
    qreal x = rect.right() - b / 2;
    // Angles count anticlockwise from three o'clock, so 90 and then -90 runs clockwise from the
    // top to the right. The circle is 2r - b across, 5 for a radius of 3 and a border of 1. The
    // other corners follow clockwise in the same way.
    path.arcTo(x - 2 * r + b, y, r * 2 - b, r * 2 - b, 90, -90);
    path.lineTo(x, rect.bottom() - r);
    y = rect.bottom() - b / 2;
    path.arcTo(x - 2 * r + b, y - 2 * r + b, r * 2 - b, r * 2 - b, 0, -90);
    path.lineTo(rect.x() + r, y);
    x = rect.left() + b / 2;
    path.arcTo(x, rect.bottom() - 2 * r + b / 2, r * 2 - b, r * 2 - b, 270, -90);
    path.lineTo(x, rect.top() + r);
    path.arcTo(x, rect.top() + b / 2, r * 2 - b, r * 2 - b, 180, -90);
    path.closeSubpath();
    return path;
}

void FillBackground(QPainter* painter, const QRect& rect, const QBrush& brush, int borderWidth, int radius)
{
    if (brush.style() == Qt::NoBrush)
        return;
    const QPainterPath path = RoundedPath(rect, borderWidth, radius);
    if (path.isEmpty()) {
        painter->fillRect(rect, brush);
        return;
    }
    // The painter goes on to draw other things, so its smoothing is put back as it was found.
    const bool smooth = painter->renderHints() & QPainter::Antialiasing;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, brush);
    painter->setRenderHint(QPainter::Antialiasing, smooth);
}

enum class Side { Top, Right, Bottom, Left };

/// The quarter arcs at the two ends of one side, drawn with a pen as wide as the border.
void DrawCorners(QPainter* painter, qreal x1, qreal y1, qreal x2, qreal y2, qreal r, Side side, const QColor& colour)
{
    // A side is a thin strip: its thickness is its height at the top and bottom, and its width at
    // the left and right.
    const qreal pw = (side == Side::Top || side == Side::Bottom) ? y2 - y1 : x2 - x1;
    const qreal half = pw / 2;
    // The arc is the middle line of the pen's stroke. With r = 3 and a pen of 1 it is 5 across,
    // and the stroke's outer edge then has the full radius of 3.
    const qreal d = 2 * r - pw;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    // Square caps carry each arc half a pen's width past its ends, so that it joins the straight
    // side and the neighbour's arc.
    QPen pen(colour, pw, Qt::SolidLine, Qt::SquareCap);
    painter->setPen(pen);
    switch (side) {
    case Side::Top:
        // drawArc counts in sixteenths of a degree. Each side draws 45 degrees of a corner and its
        // neighbour the other 45: at the top left this side covers 135 to 90, and the left side
        // 135 to 180.
        painter->drawArc(QRectF(x1 - r + half, y1 + half, d, d), 135 * 16, -45 * 16);
        painter->drawArc(QRectF(x2 - r + half, y1 + half, d, d), 45 * 16, 45 * 16);
        break;
    case Side::Bottom:
        painter->drawArc(QRectF(x1 - r + half, y2 - 2 * r + half, d, d), -90 * 16, -45 * 16);
        painter->drawArc(QRectF(x2 - r + half, y2 - 2 * r + half, d, d), -90 * 16, 45 * 16);
        break;
    case Side::Left:
        painter->drawArc(QRectF(x1 + half, y1 - r + half, d, d), 135 * 16, 45 * 16);
        painter->drawArc(QRectF(x1 + half, y2 - r + half, d, d), 180 * 16, 45 * 16);
        break;
    case Side::Right:
        painter->drawArc(QRectF(x2 - 2 * r + half, y1 - r + half, d, d), 45 * 16, -45 * 16);
        painter->drawArc(QRectF(x2 - 2 * r + half, y2 - r + half, d, d), 315 * 16, 45 * 16);
        break;
    }
    painter->restore();
}

// The four coordinates bound the straight part of the side. With a radius it stops short of the
// corners, which the arcs then fill.
void DrawSide(QPainter* painter, qreal x1, qreal y1, qreal x2, qreal y2, qreal r, Side side, const QColor& colour)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
    painter->restore();
    if (r > 0)
        DrawCorners(painter, x1, y1, x2, y2, r, side, colour);
}

void DrawBorder(QPainter* painter, const QRect& box, const QColor& colour, int radius)
{
    if (!colour.isValid() || colour.alpha() == 0)
        return;
    // A negative radius counts as none.
    const int r = (2 * radius > box.width() || 2 * radius > box.height()) ? 0 : std::max(radius, 0);
    const QRectF rect(box);
    const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const bool smooth = painter->renderHints() & QPainter::Antialiasing;
    painter->setRenderHint(QPainter::Antialiasing);
    // Each side is a strip one pixel thick inside the box's edge, shortened by r at both ends: in
    // a box 20 pixels wide with r = 3, the top runs from 3 to 17.
    DrawSide(painter, x + r, y + h - 1, x + w - r, y + h, r, Side::Bottom, colour);
    DrawSide(painter, x + w - 1, y + r, x + w, y + h - r, r, Side::Right, colour);
    DrawSide(painter, x, y + r, x + 1, y + h - r, r, Side::Left, colour);
    DrawSide(painter, x + r, y, x + w - r, y + 1, r, Side::Top, colour);
    painter->setRenderHint(QPainter::Antialiasing, smooth);
}

void DrawBox(QPainter* painter, const QRect& rect, const Box& box)
{
    // A transparent border is a valid colour, so it still insets the background by half a pixel
    // though DrawBorder paints nothing. Only an invalid colour lets the background reach the edge.
    const int borderWidth = box.border.isValid() ? 1 : 0;
    FillBackground(painter, rect, box.background, borderWidth, box.radius);
    DrawBorder(painter, rect, box.border, box.radius);
}

// Push buttons: a white box with a grey outline, the accent's outline under the mouse or with the focus, pale
// when pressed or checked; the main button of a page is the accent's colour with white, bold words.

constexpr QMargins kButtonPadding(12, 4, 12, 4);
// The least width of the contents, without padding and border: a button in a dialog's button box
// is at least 56 + 24 + 2 = 82 pixels wide.
constexpr int kDialogButtonMinWidth = 56;

bool IsPushButton(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) != nullptr;
}

// A widget without the property gives an invalid variant, which reads as false. Polish reads the
// property for the font and palette, drawing reads it at each paint: set it before the button is
// polished, or the two differ until it is polished again.
bool IsMain(const QWidget* widget)
{
    return widget && widget->property(look::kMainButtonProperty).toBool();
}

// Looks through all the ancestors, so a button deeper within the box counts as well.
bool InButtonBox(const QWidget* widget)
{
    for (const QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (qobject_cast<const QDialogButtonBox*>(parent))
            return true;
    return false;
}

// The order of the tests decides which state wins. Disabled comes first, so a disabled main button
// looks like any other disabled one.
Box ButtonBox(const QStyleOption& option, bool main)
{
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    if (!enabled)
        return {look::kWindow, look::kBorder, 3};
    const bool hover = state & QStyle::State_MouseOver;
    const bool focus = state & QStyle::State_HasFocus;
    if (main) {
        // A main button shows the mouse and the focus by a darker background; being pressed
        // changes nothing in its box.
        if (hover || focus)
            return {look::kAccent.darker(125), look::kText, 3};
        return {look::kAccent, look::kAccent, 3};
    }
    const QColor background = state & (QStyle::State_Sunken | QStyle::State_On) ? look::kAccentPale : QColor(Qt::white);
    return {background, hover || focus ? look::kAccent : kOutline, 3};
}

// Takes off the padding and the border of one pixel: a button of 100 by 30 leaves 74 by 20,
// starting 13 pixels in and 5 down. SizeFromContents adds the same margins.
QRect ButtonContents(const QRect& rect)
{
    return rect.marginsRemoved(kButtonPadding + QMargins(1, 1, 1, 1));
}

/// A button's palette holds its colours at rest, for what is drawn behind and on it.
void PolishButtonPalette(QWidget* button, bool main)
{
    // Starts from the button's own palette, so the roles not named here keep their colours.
    QPalette palette = button->palette();
    const auto paint = [&](QPalette::ColorGroup group, const QColor& background, const QColor& text) {
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(group, role, background);
        // An invalid colour means that the text roles stay as they are, which is what an ordinary
        // enabled button asks for.
        if (!text.isValid())
            return;
        for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, text);
        QColor placeholder = text;
        // Half of the text's opacity: 255 gives 128.
        placeholder.setAlpha((text.alpha() + 1) / 2);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
    };
    // Both groups get the same colours, so that a button does not change when its window loses the
    // focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        paint(group, main ? look::kAccent : QColor(Qt::white), main ? QColor(Qt::white) : QColor());
    paint(QPalette::Disabled, look::kWindow, look::kDisabledText);
    button->setPalette(palette);
}

// Paints from back to front: the box, the label, then the focus frame. The label's changes go into
// a copy of the option, so the caller's stays as it was.
void DrawPushButton(const QStyle& style, const QStyleOptionButton& button, QPainter* painter, const QWidget* widget)
{
    const bool main = IsMain(widget);
    DrawBox(painter, button.rect, ButtonBox(button, main));

    QStyleOptionButton label(button);
    label.rect = ButtonContents(button.rect);
    // Tested before the main button's white, which would be hard to read on the pale disabled box.
    if (!(button.state & QStyle::State_Enabled))
        label.palette.setColor(QPalette::ButtonText, look::kDisabledText);
    else if (main)
        label.palette.setColor(QPalette::ButtonText, Qt::white);
    style.proxy()->drawControl(QStyle::CE_PushButtonLabel, &label, painter, widget);

    if (button.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies the part that the two kinds of option share, such as the state and the palette.
        // It brings the button's rectangle along, so the focus rectangle is set after it.
        focus.QStyleOption::operator=(button);
        focus.rect = label.rect;
        style.proxy()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

// Group boxes: a white box with rounded corners and its title in bold, in the accent's colour, at its top left;
// a flat one is only a place for its rows.

constexpr int kGroupTitleSpace = 24;
// The title's distance from the inner corner of the border, taken from the right-hand corner when
// the text runs from right to left.
constexpr QPoint kGroupTitlePlace(10, 6);

bool IsGroupBox(const QWidget* widget)
{
    return qobject_cast<const QGroupBox*>(widget) != nullptr;
}

// The option is asked first, as it describes the box being drawn. A null option or one of another
// kind leaves the answer to the widget.
bool IsFlat(const QStyleOption* option, const QWidget* widget)
{
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return box->features & QStyleOptionFrame::Flat;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    return box && box->isFlat();
}

// The border takes a pixel on each side, and the title's room is added at the top, 25 in all.
// PolishGroupBox, SubControlRect and SizeFromContents all take their margins from here, so the
// rows lie where the frame expects them.
QMargins GroupMargins(bool flat)
{
    return flat ? QMargins() : QMargins(1, 1 + kGroupTitleSpace, 1, 1);
}

/// The title's font: the box's own, bold; the rows within keep theirs.
QFont TitleFont(const QWidget* widget)
{
    // The widget must not be null; the callers have checked that it is a group box.
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

QRect GroupTitleRect(const QStyleOptionGroupBox& box, const QWidget* widget)
{
    const QFontMetrics metrics(TitleFont(widget));
    // The first width counts an ampersand as a letter; the second reads it as the shortcut's mark
    // and has a space added. The wider one is taken, so the title fits either way.
    const QSize size(
        std::max(metrics.horizontalAdvance(box.text), metrics.size(Qt::TextShowMnemonic, box.text + u' ').width()),
        metrics.height());
    const int border = IsFlat(&box, widget) ? 0 : 1;
    const QRect place = box.rect.adjusted(border, border, -border, -border);
    // alignedRect puts the title at the right for a right-to-left box, so the shift must change
    // its sign as well. From left to right, a box at 0, 0 with a border has its title at 11, 7.
    return QStyle::alignedRect(box.direction, Qt::AlignLeft | Qt::AlignTop, size, place)
        .translated(box.direction == Qt::LeftToRight ? kGroupTitlePlace.x() : -kGroupTitlePlace.x(),
                    kGroupTitlePlace.y());
}

/// A box's own colour for its title holds in each of its states.
QColor GroupTitleColour(const QStyleOption& option, const QWidget* widget)
{
    if (const QVariant colour = widget ? widget->property(look::kTitleColourProperty) : QVariant(); colour.isValid())
        return colour.value<QColor>();
    return option.state & QStyle::State_Enabled ? look::kAccent : look::kDisabledText;
}

// A titled box has its border clipped round the title, and the title is drawn last, over the
// white. A flat box gets neither background nor border.
void DrawGroupBox(const QStyle& style, const QStyleOptionGroupBox& box, QPainter* painter, const QWidget* widget)
{
    const bool flat = IsFlat(&box, widget);
    if (!flat)
        FillBackground(painter, box.rect, Qt::white, 1, 4);
    const bool titled = !box.text.isEmpty();
    const QRect title = titled ? GroupTitleRect(box, widget) : QRect();
    if (!flat) {
        // setClipRegion replaces the painter's clip; save and restore bring the former one back
        // before the title, which lies outside the new clip, is drawn.
        painter->save();
        if (titled)
            painter->setClipRegion(QRegion(box.rect) - title);
        DrawBorder(painter, box.rect, look::kBorder, 4);
        painter->restore();
    }
    if (!titled)
        return;
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    // Hiding the mnemonic still takes the ampersand out of the text and leaves out just the
    // underline.
    if (!style.proxy()->styleHint(QStyle::SH_UnderlineShortcut, &box, widget))
        alignment |= Qt::TextHideMnemonic;
    QPalette palette = box.palette;
    // drawItemText takes its colour from a palette's role, so the title's colour goes into a copy
    // of the box's palette.
    palette.setColor(QPalette::WindowText, GroupTitleColour(box, widget));
    // Kept to be put back below, as the painter is the caller's.
    const QFont font = painter->font();
    painter->setFont(TitleFont(widget));
    style.proxy()->drawItemText(painter, title, alignment, palette, box.state & QStyle::State_Enabled, box.text,
                                QPalette::WindowText);
    painter->setFont(font);
    if (box.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(box);
        focus.rect = title;
        style.proxy()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

// Explicit margins make the box's layout start its rows below the title: 25 pixels down in a
// framed box, at the edge in a flat one.
void PolishGroupBox(QGroupBox* box)
{
    // A box measures its margins when it is made, before it may be made flat.
    box->setContentsMargins(GroupMargins(box->isFlat()));
    // Its white is drawn, not put in its palette, which its rows would take up: they keep the window's colours.
}

// Tool buttons that rise under the mouse: pale under the mouse or when checked, the accent's outline when pressed
// or with the focus.

constexpr int kToolPadding = 3;

// A null widget gives false. Tool buttons without autoRaise are left to the other parts and the
// base style.
bool IsRaisingToolButton(const QWidget* widget)
{
    const auto* button = qobject_cast<const QToolButton*>(widget);
    return button && button->autoRaise();
}

// A button with a menu needs an arrow, which DrawToolButton does not draw, so the drawing of such
// a button is declined.
bool PlainToolButton(const QStyleOptionToolButton& button)
{
    return !(button.features & (QStyleOptionToolButton::Menu | QStyleOptionToolButton::HasMenu |
                                QStyleOptionToolButton::MenuButtonPopup));
}

void DrawToolButton(const QStyle& style, const QStyleOptionToolButton& button, QPainter* painter, const QWidget* widget)
{
    const QStyle::State state = button.state;
    const bool enabled = state & QStyle::State_Enabled;
    // The mouse counts only on an enabled button, while a checked one stays pale when disabled.
    const bool pale = (enabled && (state & QStyle::State_MouseOver)) || (state & QStyle::State_On);
    const bool outlined = state & (QStyle::State_Sunken | QStyle::State_HasFocus);
    // Without an outline the border is transparent rather than invalid, so the pale background
    // keeps its size when the outline appears. At rest the brush is empty and what lies behind
    // shows through.
    DrawBox(painter, button.rect,
            {pale ? QBrush(look::kAccentPale) : QBrush(), outlined ? look::kAccent : QColor(Qt::transparent), 3});
    QStyleOptionToolButton label(button);
    // The border and the padding take 1 + 3 = 4 pixels from each side; SizeFromContents adds them.
    label.rect = button.rect.adjusted(1 + kToolPadding, 1 + kToolPadding, -1 - kToolPadding, -1 - kToolPadding);
    style.proxy()->drawControl(QStyle::CE_ToolButtonLabel, &label, painter, widget);
}

// Progress bars: a thin grey groove with the accent's share of it, both rounded.

constexpr int kProgressHeight = 8;
const QColor kGroove(0xe4, 0xe9, 0xef);

bool IsProgressBar(const QWidget* widget)
{
    return qobject_cast<const QProgressBar*>(widget) != nullptr;
}

// Passes left to right whatever the bar's direction, so the text's alignment is taken literally.
// DrawProgressBar and SubElementRect share this place.
QRect ProgressLabelRect(const QStyleOptionProgressBar& bar)
{
    return QStyle::alignedRect(Qt::LeftToRight, bar.textAlignment, bar.fontMetrics.size(0, bar.text), bar.rect);
}

/// A busy bar's sweep: the accent's half of the groove moves by 8 pixels 30 times a second, coming back in at the
/// start as it leaves at the end, while the bar is shown.
class BusySweep : public QObject {
public:
    static constexpr int kStepsPerSecond = 30;
    static constexpr int kStep = 8;

    // The bar is the parent and deletes the sweep with itself, so m_bar stays valid as long as the
    // timer runs.
    explicit BusySweep(QWidget* bar) : QObject(bar), m_bar(bar)
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &BusySweep::Tick);
        // 1000 / 60 is 16 milliseconds in whole numbers, about two ticks to a step, so a step is
        // shown soon after it is due.
        m_timer.start(1000 / (2 * kStepsPerSecond));
    }

    /// The bar's sweep, started when it is first drawn busy.
    static BusySweep& Of(const QWidget* bar)
    {
        // Drawing code is given a const widget, but the sweep becomes its child and asks it to
        // repaint.
        auto* widget = const_cast<QWidget*>(bar);
        if (auto* sweep = widget->findChild<BusySweep*>(QString(), Qt::FindDirectChildrenOnly))
            return *sweep;
        return *new BusySweep(widget);
    }
    static void Stop(const QWidget* bar) { delete bar->findChild<BusySweep*>(QString(), Qt::FindDirectChildrenOnly); }

    // The width must not be 0. DrawProgressChunk asks only when half of the groove is at least one
    // pixel. Step 15 gives 120, which in a groove of 100 is an offset of 20.
    int Offset(int width) const { return Step() * kStep % width; }

private:
    // Read from the clock, not counted in ticks, so late ticks skip steps and do not slow the
    // sweep: after 510 ms it is step 15.
    int Step() const { return int(m_clock.elapsed() / (1000.0 / kStepsPerSecond)); }
    void Tick()
    {
        if (!m_bar->isVisible() || m_bar->window()->isMinimized()) {
            // This runs inside a signal of m_timer, a member. Deleting at once would destroy the
            // timer while it is still sending; deleteLater waits for the event loop.
            deleteLater();
            return;
        }
        // Ticks come more often than steps, and those that find the same step ask for no repaint.
        if (const int step = Step(); step != m_drawnStep) {
            m_drawnStep = step;
            m_bar->update();
        }
    }

    QWidget* m_bar;
    QElapsedTimer m_clock;
    QTimer m_timer;
    int m_drawnStep = 0;
};

/// The accent's share of the groove, from the start of the bar's direction; a busy bar's half sweeps along it.
void DrawProgressChunk(const QStyleOptionProgressBar& bar, QPainter* painter, const QWidget* widget)
{
    painter->save();
    // A sweeping half may be drawn partly beyond the groove; the clip cuts it off at the bar's
    // edges.
    painter->setClipRect(bar.rect);
    const bool vertical = !(bar.state & QStyle::State_Horizontal);
    QTransform turn;
    QRect rect = bar.rect;
    // A vertical bar is reckoned as if it lay on its side, with x along the groove, and the
    // transform turns each piece back. For a bar 8 wide and 100 high at 0, 0 the rectangle is 100
    // by 8, and a point x, y lands at 8 - y, x.
    if (vertical) {
        rect = QRect(rect.y(), rect.x(), rect.height(), rect.width());
        turn.rotate(90);
        turn.translate(0, -(rect.height() + rect.y() * 2));
    }
    // After the turn, x grows downwards in a vertical bar, so it is reversed to fill from the
    // bottom up. An inverted appearance flips either case.
    bool reverse = (!vertical && bar.direction == Qt::RightToLeft) || vertical;
    if (bar.invertedAppearance)
        reverse = !reverse;
    // Equal ends leave no range to divide by, so half of the groove is filled. Only when both are
    // 0 does that half move.
    const bool unknown = bar.minimum == bar.maximum;
    // The differences are taken in 64 bits, as the ends may lie further apart than an int holds. A
    // progress of 30 from 0 to 120 is 0.25, or 50 pixels of a groove of 200. A progress below the
    // minimum gives a negative share, and nothing is drawn.
    const double share =
        unknown ? 0.5 : double(qint64(bar.progress) - bar.minimum) / (qint64(bar.maximum) - bar.minimum);
    const int width = static_cast<int>(rect.width() * share);
    // Takes a position along the groove. A chunk narrower than 6 pixels gets square corners, as
    // RoundedPath cannot fit its radius of 3.
    const auto draw = [&](int x) {
        const QRect chunk(x, rect.y(), width, rect.height());
        FillBackground(painter, turn.mapRect(QRectF(chunk)).toRect(), look::kAccent, 0, 3);
    };
    const bool busy = bar.minimum == 0 && bar.maximum == 0;
    if (busy && width > 0) {
        const int offset = widget ? BusySweep::Of(widget).Offset(rect.width()) : 0;
        int x = reverse ? rect.left() + rect.width() - offset - width : rect.x() + offset;
        draw(x);
        // x moves on to the half's leading end. In a groove of 100 from 0, at offset 80, the half
        // covers 80 to 129 and x becomes 130. That is past 99, so it is drawn again from -19, of
        // which the clip shows 0 to 30.
        x += reverse ? -width : width;
        // What passed the end comes back in at the start.
        if (reverse ? x < rect.left() : x > rect.right())
            draw(reverse ? rect.right() - (rect.left() - x - width) : rect.left() + (x - rect.right() - width));
    } else {
        if (widget)
            BusySweep::Stop(widget);
        // In reverse the chunk ends at the groove's far edge and grows back from there.
        if (width > 0)
            draw(reverse ? rect.left() + rect.width() - width : rect.x());
    }
    painter->restore();
}

void DrawProgressLabel(const QStyle& style, const QStyleOptionProgressBar& bar, QPainter* painter)
{
    style.proxy()->drawItemText(painter, bar.rect, bar.textAlignment | Qt::TextSingleLine, bar.palette,
                                bar.state & QStyle::State_Enabled, bar.text, QPalette::Text);
}

// The pieces are sent through the proxy as controls of their own and come back to
// ButtonsLook::DrawControl. The label goes last, over the groove and the chunk, and it alone gets
// a smaller rectangle.
void DrawProgressBar(const QStyle& style, const QStyleOptionProgressBar& bar, QPainter* painter, const QWidget* widget)
{
    QStyleOptionProgressBar part(bar);
    style.proxy()->drawControl(QStyle::CE_ProgressBarGroove, &part, painter, widget);
    style.proxy()->drawControl(QStyle::CE_ProgressBarContents, &part, painter, widget);
    if (bar.textVisible) {
        part.rect = ProgressLabelRect(bar);
        style.proxy()->drawControl(QStyle::CE_ProgressBarLabel, &part, painter, widget);
    }
}

void PolishProgressBar(QProgressBar* bar)
{
    // Keeps a layout from stretching the bar beyond the height that SizeFromContents allows.
    bar->setMaximumHeight(kProgressHeight);
    QPalette palette = bar->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, kGroove);
    bar->setPalette(palette);
}

// Tool tips: white, with a grey outline and 3 pixels within it.

constexpr QMargins kTipFrame(4, 4, 4, 4);

bool IsToolTip(const QWidget* widget)
{
    // Qt's class for tool tips is private, so it can be recognised by its name but not by a cast.
    return widget && widget->inherits("QTipLabel");
}

void PolishToolTip(QWidget* tip)
{
    // Colours set without a group hold for all groups, so a tip looks the same whether or not its
    // window counts as active.
    QPalette palette = tip->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window, QPalette::ToolTipBase})
        palette.setColor(role, Qt::white);
    for (const QPalette::ColorRole role :
         {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, QPalette::ToolTipText})
        palette.setColor(role, look::kText);
    QColor placeholder = look::kText;
    placeholder.setAlpha((placeholder.alpha() + 1) / 2);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    tip->setPalette(palette);
}

// Holds no data: what a method needs comes with the call or from the widget. Each method looks at
// the kind of widget before it answers, so a null widget is declined.
class ButtonsLook : public LookPart {
public:
    void Polish(QWidget* widget) const override
    {
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // With this attribute the button is repainted as the mouse enters and leaves, which
            // the hover outline depends on.
            button->setAttribute(Qt::WA_Hover);
            PolishButtonPalette(button, IsMain(button));
            // The button must already be in its box when it is polished. The sum, 82, is what
            // SizeFromContents gives for the narrowest such button.
            if (InButtonBox(button))
                button->setMinimumWidth(kDialogButtonMinWidth + kButtonPadding.left() + kButtonPadding.right() + 2);
            if (IsMain(button)) {
                // Set on the widget itself, so the button also measures its text in bold and the
                // words fit.
                QFont font = button->font();
                font.setBold(true);
                button->setFont(font);
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // A checkable box is left to the base style here, and in the methods below by its
            // check box sub-control: its margins, size and drawing must come from one place.
            if (!box->isCheckable())
                PolishGroupBox(box);
        } else if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
            PolishProgressBar(bar);
        } else if (IsRaisingToolButton(widget)) {
            widget->setAttribute(Qt::WA_Hover);
        } else if (IsToolTip(widget)) {
            PolishToolTip(widget);
        }
    }

    bool DrawControl(const QProxyStyle& style, QStyle::ControlElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget) const override
    {
        if (element == QStyle::CE_PushButton && IsPushButton(widget))
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // A button with a menu is drawn by the base style, which also gives its size, as
                // SizeFromContents declines it too.
                if (button->features & QStyleOptionButton::HasMenu)
                    return false;
                DrawPushButton(style, *button, painter, widget);
                return true;
            }
        if ((element == QStyle::CE_ProgressBar || element == QStyle::CE_ProgressBarGroove ||
             element == QStyle::CE_ProgressBarContents || element == QStyle::CE_ProgressBarLabel) &&
            IsProgressBar(widget))
            if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
                switch (element) {
                case QStyle::CE_ProgressBar: DrawProgressBar(style, *bar, painter, widget); break;
                case QStyle::CE_ProgressBarGroove: FillBackground(painter, bar->rect, kGroove, 0, 3); break;
                case QStyle::CE_ProgressBarContents: DrawProgressChunk(*bar, painter, widget); break;
                // The condition above lets four elements in, so the label is the one left.
                default: DrawProgressLabel(style, *bar, painter); break;
                }
                return true;
            }
        return false;
    }

    bool DrawPrimitive(const QProxyStyle&, QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override
    {
        if (element != QStyle::PE_PanelTipLabel || !IsToolTip(widget))
            return false;
        // A radius of 0 keeps the tip's corners square, so the box fills its window.
        DrawBox(painter, option->rect, {Qt::white, kOutline, 0});
        return true;
    }

    bool DrawComplexControl(const QProxyStyle& style, QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        if (control == QStyle::CC_GroupBox && IsGroupBox(widget))
            if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                if (box->subControls & QStyle::SC_GroupBoxCheckBox)
                    return false;
                DrawGroupBox(style, *box, painter, widget);
                return true;
            }
        // A raising button with a menu ends at the false below, which hands it on.
        if (control == QStyle::CC_ToolButton && IsRaisingToolButton(widget))
            if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
                button && PlainToolButton(*button)) {
                DrawToolButton(style, *button, painter, widget);
                return true;
            }
        return false;
    }

    std::optional<QRect> SubElementRect(const QProxyStyle&, QStyle::SubElement element, const QStyleOption* option,
                                        const QWidget* widget) const override
    {
        // The answers below are worked out from the option's rectangle.
        if (!option)
            return {};
        if (IsPushButton(widget)) {
            switch (element) {
            // The same rectangle in which DrawPushButton puts the label and the focus frame.
            case QStyle::SE_PushButtonContents:
            case QStyle::SE_PushButtonFocusRect: return ButtonContents(option->rect);
            case QStyle::SE_PushButtonBevel:
            case QStyle::SE_PushButtonLayoutItem: return option->rect;
            default: break;
            }
        }
        // A layout item is the part that a layout aligns and spaces. The whole rectangle is given,
        // so distances count from the edge that is drawn.
        if ((element == QStyle::SE_GroupBoxLayoutItem && IsGroupBox(widget)) ||
            (element == QStyle::SE_ToolButtonLayoutItem && IsRaisingToolButton(widget)) ||
            (element == QStyle::SE_ProgressBarLayoutItem && IsProgressBar(widget)))
            return option->rect;
        // The tip's text keeps clear of the outline's pixel and the 3 pixels within it.
        if (element == QStyle::SE_ShapedFrameContents && IsToolTip(widget))
            return option->rect.marginsRemoved(kTipFrame);
        if (IsProgressBar(widget) &&
            (element == QStyle::SE_ProgressBarGroove || element == QStyle::SE_ProgressBarContents))
            return option->rect;
        if (element == QStyle::SE_ProgressBarLabel && IsProgressBar(widget))
            if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option))
                return ProgressLabelRect(*bar);
        return {};
    }

    std::optional<QRect> SubControlRect(const QProxyStyle&, QStyle::ComplexControl control,
                                        const QStyleOptionComplex* option, QStyle::SubControl sub,
                                        const QWidget* widget) const override
    {
        // The button's own area is its whole rectangle, with nothing set aside for a menu's arrow.
        if (control == QStyle::CC_ToolButton && sub == QStyle::SC_ToolButton && IsRaisingToolButton(widget))
            return option->rect;
        if (control != QStyle::CC_GroupBox || !IsGroupBox(widget))
            return {};
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // The cast gives null for a null option or one of another kind.
        if (!box || (box->subControls & QStyle::SC_GroupBoxCheckBox))
            return {};
        switch (sub) {
        // The frame is the full box, title included, as DrawGroupBox draws its border round both.
        case QStyle::SC_GroupBoxFrame: return box->rect;
        case QStyle::SC_GroupBoxContents: return box->rect.marginsRemoved(GroupMargins(IsFlat(box, widget)));
        case QStyle::SC_GroupBoxLabel: return GroupTitleRect(*box, widget);
        default: return {};
        }
    }

    std::optional<int> PixelMetric(const QProxyStyle&, QStyle::PixelMetric metric, const QStyleOption*,
                                   const QWidget* widget) const override
    {
        // Widgets ask for their metrics at every layout: the kind of widget is looked at only for those answered here.
        switch (metric) {
        case QStyle::PM_ToolTipLabelFrameWidth:
        case QStyle::PM_ButtonShiftHorizontal:
        case QStyle::PM_ButtonShiftVertical:
        case QStyle::PM_ButtonMargin:
        case QStyle::PM_ButtonDefaultIndicator:
        case QStyle::PM_MenuButtonIndicator:
        case QStyle::PM_DefaultFrameWidth: break;
        default: return {};
        }
        if (metric == QStyle::PM_ToolTipLabelFrameWidth && IsToolTip(widget))
            return kTipFrame.left();
        if (IsRaisingToolButton(widget)) {
            switch (metric) {
            // With no shift the label stays in place while the button is pressed; the pressed look
            // comes from the box alone.
            case QStyle::PM_ButtonShiftHorizontal:
            case QStyle::PM_ButtonShiftVertical:
            case QStyle::PM_ButtonMargin:
            case QStyle::PM_ButtonDefaultIndicator:
            case QStyle::PM_MenuButtonIndicator: return 0;
            case QStyle::PM_DefaultFrameWidth: return 1;
            default: return {};
            }
        }
        if (!IsPushButton(widget))
            return {};
        switch (metric) {
        case QStyle::PM_ButtonShiftHorizontal:
        case QStyle::PM_ButtonShiftVertical:
        case QStyle::PM_ButtonMargin:
        case QStyle::PM_ButtonDefaultIndicator: return 0;
        // Matches the border of one pixel that DrawBox draws.
        case QStyle::PM_DefaultFrameWidth: return 1;
        default: return {};
        }
    }

    std::optional<QSize> SizeFromContents(const QProxyStyle&, QStyle::ContentsType type, const QStyleOption* option,
                                          const QSize& size, const QWidget* widget) const override
    {
        if (type == QStyle::CT_PushButton && IsPushButton(widget)) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
                button && (button->features & QStyleOptionButton::HasMenu))
                return {};
            QSize contents = size;
            // The -1 leaves the height alone. A label of 30 by 16 becomes 56 by 16, and with
            // padding and border the button is 82 by 26.
            if (InButtonBox(widget))
                contents = contents.expandedTo(QSize(kDialogButtonMinWidth, -1));
            return contents.grownBy(kButtonPadding + QMargins(1, 1, 1, 1));
        }
        // Adds 3 + 2 * 4 = 11 pixels each way: contents of 20 by 20 give a button of 31 by 31.
        if (type == QStyle::CT_ToolButton && IsRaisingToolButton(widget))
            return size + QSize(3 + 2 * (1 + kToolPadding), 3 + 2 * (1 + kToolPadding));
        // Caps the height at 8 pixels but lets a lower bar stay as it is.
        if (type == QStyle::CT_ProgressBar && IsProgressBar(widget))
            return QSize(size.width(), std::min(size.height(), kProgressHeight));
        if (type == QStyle::CT_GroupBox && IsGroupBox(widget)) {
            if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
                box && (box->subControls & QStyle::SC_GroupBoxCheckBox))
                return {};
            // The box measured its title in its own font; the title is bold.
            const QFontMetrics metrics(TitleFont(widget));
            // The cast needs no check, as IsGroupBox has just made it.
            const QString title = static_cast<const QGroupBox*>(widget)->title();
            const QSize contents(metrics.horizontalAdvance(title) + metrics.horizontalAdvance(u' '), metrics.height());
            // A title 84 wide with its space and 16 high makes a framed box at least 86 by 42: 2
            // for the side borders, and 25 + 1 for the top and bottom.
            return contents.grownBy(GroupMargins(IsFlat(option, widget)));
        }
        return {};
    }
};

} // namespace

// The class stays hidden in the unnamed namespace, and the caller owns the part it gets.
// ProgramStyle keeps it for as long as the style lives and asks its parts in the order they were
// added.
std::unique_ptr<LookPart> MakeButtonsLook()
{
    return std::make_unique<ButtonsLook>();
}
