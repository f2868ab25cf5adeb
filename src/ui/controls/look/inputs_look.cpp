#include "ui/controls/look/inputs_look.h"

#include "ui/controls/look.h"
#include "ui/controls/look/look_part.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCommonStyle>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOption>

namespace {

/// A field's frame: a rounded outline around its background, and the room it leaves around its contents.
struct Box {
    QColor background;
    int border = 1;
    QColor outline;
    int radius = 3;
    QMargins padding;
};

const QColor kOutline = look::kBorder.darker(118);
/// A field's own background, which its states do not change.
const char* const kBackgroundProperty = "fieldBackground";
constexpr int kDropDownWidth = 18;
constexpr int kArrowSize = 12;
constexpr int kComboTextMargin = 2; // what a combo box asks beyond its text, its frame and its arrow

bool Within(const QWidget* widget, const QMetaObject& kind)
{
    for (const QWidget* ancestor = widget ? widget->parentWidget() : nullptr; ancestor;
         ancestor = ancestor->parentWidget())
        if (ancestor->metaObject()->inherits(&kind))
            return true;
    return false;
}

/// The line edit that a spin box or a combo box holds: the box around it draws its frame.
bool IsInnerEdit(const QWidget* widget)
{
    return Within(widget, QAbstractSpinBox::staticMetaObject) || Within(widget, QComboBox::staticMetaObject);
}

/// The list that a combo box opens.
bool IsComboList(const QWidget* widget)
{
    return qobject_cast<const QAbstractItemView*>(widget) && Within(widget, QComboBox::staticMetaObject);
}

bool InItemView(const QWidget* widget)
{
    return Within(widget, QAbstractItemView::staticMetaObject);
}

/// The width of a field's border: a spin box's or a combo box's line edit has none of its own.
int BorderOf(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) && IsInnerEdit(widget) ? 0 : 1;
}

/// The frame of a field in the given state, drawn as its look's rules give it.
Box BoxOf(const QWidget* widget, QStyle::State state)
{
    Box box{Qt::white, BorderOf(widget), kOutline, 3, {}};
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    const bool combo = qobject_cast<const QComboBox*>(widget);
    if (edit)
        box.padding = {3, 2, 3, 2};
    if (combo)
        box.padding = {5, 3, 2, 3};
    if (state & (QStyle::State_HasFocus | (combo ? QStyle::State_MouseOver : QStyle::State_None)))
        box.outline = look::kAccent;
    if ((edit && edit->isReadOnly()) || !(state & QStyle::State_Enabled)) {
        box.background = look::kWindow;
        box.outline = look::kBorder;
    }
    if (InItemView(widget))
        box.radius = 0;
    if (const QVariant own = widget ? widget->property(kBackgroundProperty) : QVariant(); own.isValid())
        box.background = own.value<QColor>();
    if (box.border == 0)
        box.padding = {};
    return box;
}

/// The radii of a box's corners, none where two of them would not fit a side.
QSize Radius(const QRect& rect, const Box& box)
{
    const QSize radius(box.radius, box.radius);
    if (2 * radius.width() > rect.width() || 2 * radius.height() > rect.height())
        return {};
    return radius;
}

/// The outline of the box's background, through the middle of its border.
QPainterPath BackgroundPath(const QRect& area, const Box& box)
{
    const QSize r = Radius(area, box);
    if (r.isNull())
        return {};
    const QRectF rect(area);
    const qreal half = box.border / 2.0;
    const qreal b = box.border;
    QPainterPath path;
    qreal y = rect.y() + half;
    path.moveTo(rect.x() + r.width(), y);
    path.lineTo(rect.right() - r.width(), y);
    qreal x = rect.right() - half;
    path.arcTo(x - 2 * r.width() + b, y, r.width() * 2 - b, r.height() * 2 - b, 90, -90);
    path.lineTo(x, rect.bottom() - r.height());
    y = rect.bottom() - half;
    path.arcTo(x - 2 * r.width() + b, y - 2 * r.height() + b, r.width() * 2 - b, r.height() * 2 - b, 0, -90);
    path.lineTo(rect.x() + r.width(), y);
    x = rect.left() + half;
    path.arcTo(x, rect.bottom() - 2 * r.height() + half, r.width() * 2 - b, r.height() * 2 - b, 270, -90);
    path.lineTo(x, rect.top() + r.height());
    path.arcTo(x, rect.top() + half, r.width() * 2 - b, r.height() * 2 - b, 180, -90);
    path.closeSubpath();
    return path;
}

enum class Side { Top, Right, Bottom, Left };

/// A side's rounded ends, each a half of its corner's quarter.
void DrawCorners(QPainter& painter, const QRectF& side, const QSizeF& first, const QSizeF& second, Side which,
                 const QColor& colour)
{
    const qreal x1 = side.left(), y1 = side.top(), x2 = side.right(), y2 = side.bottom();
    const qreal width = (which == Side::Top || which == Side::Bottom) ? y2 - y1 : x2 - x1;
    const qreal half = width / 2;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const auto arc = [&](qreal x, qreal y, const QSizeF& r, int start, int span) {
        if (!r.isEmpty())
            painter.drawArc(QRectF(x + half, y + half, 2 * r.width() - width, 2 * r.height() - width), start * 16,
                            span * 16);
    };
    switch (which) {
    case Side::Top:
        arc(x1, y1, first, 135, -45);
        arc(x2 - 2 * second.width(), y1, second, 45, 45);
        break;
    case Side::Bottom:
        arc(x1, y2 - 2 * first.height(), first, -90, -45);
        arc(x2 - 2 * second.width(), y2 - 2 * second.height(), second, -90, 45);
        break;
    case Side::Left:
        arc(x1, y1, first, 135, 45);
        arc(x1, y2 - 2 * second.height(), second, 180, 45);
        break;
    case Side::Right:
        arc(x2 - 2 * first.width(), y1, first, 45, -45);
        arc(x2 - 2 * second.width(), y2 - 2 * second.height(), second, 315, 45);
        break;
    }
    painter.restore();
}

void DrawBorder(QPainter& painter, const QRect& area, const Box& box)
{
    const QRectF rect(area);
    const QSizeF r = Radius(area, box);
    const qreal b = box.border;
    const bool round = !r.isNull();
    const auto edge = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(box.outline);
        painter.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        painter.restore();
    };
    // Bottom, right, left and top, each over the one before.
    {
        const qreal x1 = rect.x() + r.width(), y1 = rect.y() + rect.height() - b;
        const qreal x2 = rect.x() + rect.width() - r.width(), y2 = rect.y() + rect.height();
        edge(x1, y1, x2, y2);
        if (round)
            DrawCorners(painter, QRectF(QPointF(x1 - r.width(), y1), QPointF(x2 + r.width(), y2)), r, r, Side::Bottom,
                        box.outline);
    }
    {
        const qreal x1 = rect.x() + rect.width() - b, y1 = rect.y() + r.height();
        const qreal x2 = rect.x() + rect.width(), y2 = rect.y() + rect.height() - r.height();
        edge(x1, y1, x2, y2);
        if (round)
            DrawCorners(painter, QRectF(QPointF(x1, y1 - r.height()), QPointF(x2, y2 + r.height())), r, r, Side::Right,
                        box.outline);
    }
    {
        const qreal x1 = rect.x(), y1 = rect.y() + r.height();
        const qreal x2 = rect.x() + b, y2 = rect.y() + rect.height() - r.height();
        edge(x1, y1, x2, y2);
        if (round)
            DrawCorners(painter, QRectF(QPointF(x1, y1 - r.height()), QPointF(x2, y2 + r.height())), r, r, Side::Left,
                        box.outline);
    }
    {
        const qreal x1 = rect.x() + r.width(), y1 = rect.y();
        const qreal x2 = rect.left() + rect.width() - r.width(), y2 = rect.y() + b;
        edge(x1, y1, x2, y2);
        if (round)
            DrawCorners(painter, QRectF(QPointF(x1 - r.width(), y1), QPointF(x2 + r.width(), y2)), r, r, Side::Top,
                        box.outline);
    }
}

void DrawBox(QPainter& painter, const QRect& rect, const Box& box)
{
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    if (const QPainterPath path = BackgroundPath(rect, box); !path.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, box.background);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
    } else {
        painter.fillRect(rect, box.background);
    }
    if (box.border > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        DrawBorder(painter, rect, box);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
    }
}

QRect Inside(const QRect& rect, const Box& box)
{
    return rect.adjusted(box.border, box.border, -box.border, -box.border) - box.padding;
}

QSize Around(const QSize& contents, const Box& box)
{
    return contents + QSize(2 * box.border + box.padding.left() + box.padding.right(),
                            2 * box.border + box.padding.top() + box.padding.bottom());
}

class InputsLook : public LookPart {
public:
    void Polish(QWidget* widget) const override;

    bool DrawPrimitive(const QProxyStyle& style, QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override;
    bool DrawControl(const QProxyStyle& style, QStyle::ControlElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget) const override;
    bool DrawComplexControl(const QProxyStyle& style, QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    std::optional<QRect> SubControlRect(const QProxyStyle& style, QStyle::ComplexControl control,
                                        const QStyleOptionComplex* option, QStyle::SubControl sub,
                                        const QWidget* widget) const override;
    std::optional<int> StyleHint(const QProxyStyle& style, QStyle::StyleHint hint, const QStyleOption* option,
                                 const QWidget* widget, QStyleHintReturn* returned) const override;
    std::optional<QRect> SubElementRect(const QProxyStyle& style, QStyle::SubElement element,
                                        const QStyleOption* option, const QWidget* widget) const override;
    std::optional<int> PixelMetric(const QProxyStyle& style, QStyle::PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const override;
    std::optional<QSize> SizeFromContents(const QProxyStyle& style, QStyle::ContentsType type,
                                          const QStyleOption* option, const QSize& size,
                                          const QWidget* widget) const override;
};

bool IsField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

void InputsLook::Polish(QWidget* widget) const
{
    // A spin box's text is drawn over the spin box, in its colours.
    if (!IsField(widget) || qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
        return;
    // The background colours the field's palette, which its parts and the texts in it take up.
    const QWidget* inner = widget;
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
        inner = area->viewport();
    QPalette palette = widget->palette();
    const auto paint = [&](QPalette::ColorGroup group, QStyle::State state) {
        const QColor background = BoxOf(widget, state).background;
        for (const QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, inner->backgroundRole(), QPalette::Window})
            palette.setColor(group, role, background);
    };
    paint(QPalette::Active, QStyle::State_Enabled | QStyle::State_Active);
    paint(QPalette::Disabled, QStyle::State_None);
    paint(QPalette::Inactive, QStyle::State_Enabled);
    widget->setPalette(palette);
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
        area->viewport()->setPalette(palette);
        area->viewport()->setAutoFillBackground(false);
        // Its scroll bars keep the program's colours, as the other scroll bars have them.
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            bar->setPalette(QApplication::palette(bar));
    }
}

bool InputsLook::DrawPrimitive(const QProxyStyle&, QStyle::PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_PanelLineEdit || !qobject_cast<const QLineEdit*>(widget) ||
        Within(widget, QAbstractSpinBox::staticMetaObject))
        return false;
    DrawBox(*painter, option->rect, BoxOf(widget, option->state));
    return true;
}

bool InputsLook::DrawControl(const QProxyStyle& style, QStyle::ControlElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const
{
    if (element == QStyle::CE_ShapedFrame && qobject_cast<const QPlainTextEdit*>(widget)) {
        DrawBox(*painter, option->rect, BoxOf(widget, option->state));
        return true;
    }
    // The list that a combo box opens has the box's outline, square.
    if (element == QStyle::CE_ShapedFrame && IsComboList(widget)) {
        const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing);
        DrawBorder(*painter, option->rect, Box{Qt::white, 1, kOutline, 0, {}});
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
        return true;
    }
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element != QStyle::CE_ComboBoxLabel || !combo || !qobject_cast<const QComboBox*>(widget))
        return false;
    QRect field = style.proxy()->subControlRect(QStyle::CC_ComboBox, combo, QStyle::SC_ComboBoxEditField, widget);
    painter->save();
    painter->setClipRect(field);
    if (!combo->currentIcon.isNull()) {
        constexpr int kIconSpacing = 6;
        const QIcon::Mode mode = combo->state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap = combo->currentIcon.pixmap(combo->iconSize, painter->device()->devicePixelRatio(), mode);
        QRect icon = field;
        icon.setWidth(combo->iconSize.width());
        icon = QStyle::alignedRect(combo->direction, Qt::AlignLeft | Qt::AlignVCenter, icon.size(), field);
        style.drawItemPixmap(painter, icon, Qt::AlignCenter, pixmap);
        field.translate((combo->direction == Qt::RightToLeft ? -1 : 1) * (kIconSpacing + combo->iconSize.width()), 0);
    }
    if (!combo->currentText.isEmpty() && !combo->editable)
        style.drawItemText(painter, field, int(combo->textAlignment), combo->palette,
                           combo->state & QStyle::State_Enabled, combo->currentText, QPalette::Text);
    painter->restore();
    return true;
}

QRect DropDown(const QRect& rect, const Box& box, Qt::LayoutDirection direction)
{
    const QRect inside = rect.adjusted(box.border, box.border, -box.border, -box.border);
    return QStyle::alignedRect(direction, Qt::AlignTop | Qt::AlignRight, QSize(kDropDownWidth, inside.height()),
                               inside);
}

const QIcon& Arrow()
{
    static const QIcon arrow(IconFile("down"));
    return arrow;
}

bool InputsLook::DrawComplexControl(const QProxyStyle&, QStyle::ComplexControl control,
                                    const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control != QStyle::CC_ComboBox || !qobject_cast<const QComboBox*>(widget))
        return false;
    const Box box = BoxOf(widget, option->state);
    DrawBox(*painter, option->rect, box);
    if ((option->subControls & QStyle::SC_ComboBoxArrow) && (option->state & QStyle::State_Enabled)) {
        const QRect arrow = QStyle::alignedRect(option->direction, Qt::AlignCenter, QSize(kArrowSize, kArrowSize),
                                                DropDown(option->rect, box, option->direction));
        Arrow().paint(painter, arrow, Qt::AlignCenter);
    }
    return true;
}

std::optional<QRect> InputsLook::SubControlRect(const QProxyStyle&, QStyle::ComplexControl control,
                                                const QStyleOptionComplex* option, QStyle::SubControl sub,
                                                const QWidget* widget) const
{
    if (control != QStyle::CC_ComboBox || !qobject_cast<const QComboBox*>(widget))
        return {};
    const Box box = BoxOf(widget, option->state);
    switch (sub) {
    case QStyle::SC_ComboBoxFrame: return option->rect;
    case QStyle::SC_ComboBoxEditField: {
        const QRect inside = Inside(option->rect, box);
        return QStyle::visualRect(option->direction, inside, inside.adjusted(0, 0, -kDropDownWidth, 0));
    }
    case QStyle::SC_ComboBoxArrow: return DropDown(option->rect, box, option->direction);
    default: return {};
    }
}

std::optional<int> InputsLook::StyleHint(const QProxyStyle&, QStyle::StyleHint hint, const QStyleOption*,
                                         const QWidget* widget, QStyleHintReturn*) const
{
    if (!qobject_cast<const QComboBox*>(widget))
        return {};
    if (hint == QStyle::SH_ComboBox_Popup)
        return 0; // the list opens under the box, not as a menu
    if (hint == QStyle::SH_ComboBox_PopupFrameStyle)
        return QFrame::NoFrame; // the list draws the outline
    return {};
}

std::optional<QRect> InputsLook::SubElementRect(const QProxyStyle&, QStyle::SubElement element,
                                                const QStyleOption* option, const QWidget* widget) const
{
    if (element == QStyle::SE_ShapedFrameContents && IsComboList(widget))
        return option->rect.adjusted(1, 1, -1, -1);
    if (element != QStyle::SE_LineEditContents || !qobject_cast<const QLineEdit*>(widget))
        return {};
    return QStyle::visualRect(option->direction, option->rect, Inside(option->rect, BoxOf(widget, option->state)));
}

std::optional<int> InputsLook::PixelMetric(const QProxyStyle&, QStyle::PixelMetric metric, const QStyleOption*,
                                           const QWidget* widget) const
{
    if (metric != QStyle::PM_DefaultFrameWidth || !IsField(widget))
        return {};
    return BorderOf(widget);
}

std::optional<QSize> InputsLook::SizeFromContents(const QProxyStyle& style, QStyle::ContentsType type,
                                                  const QStyleOption* option, const QSize& size,
                                                  const QWidget* widget) const
{
    // A spin box keeps the height that the common style gives it, three pixels more than Fusion's.
    if (type == QStyle::CT_SpinBox && qobject_cast<const QAbstractSpinBox*>(widget))
        if (auto* common = qobject_cast<QCommonStyle*>(style.baseStyle()))
            return common->QCommonStyle::sizeFromContents(type, option, size, widget);
    if (type == QStyle::CT_ComboBox && qobject_cast<const QComboBox*>(widget))
        return Around(size, BoxOf(widget, option->state)) + QSize(kDropDownWidth + kComboTextMargin, 0);
    if (type != QStyle::CT_LineEdit || !qobject_cast<const QLineEdit*>(widget))
        return {};
    if (Within(widget, QAbstractSpinBox::staticMetaObject))
        return size;
    return Around(size, BoxOf(widget, option->state));
}

} // namespace

void SetFieldBackground(QWidget& field, const QColor& colour)
{
    field.setProperty(kBackgroundProperty, colour);
    field.style()->polish(&field);
    field.update();
}

std::unique_ptr<LookPart> MakeInputsLook()
{
    return std::make_unique<InputsLook>();
}
