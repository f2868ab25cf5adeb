/*
 * Draws and measures tab bars, item views and their headers, menu and tool bars, docked panes'
 * titles, dock separators and the status bar. Each override first checks the widget's type and
 * answers false or an empty optional for what it leaves to others. Sizes, inner rectangles and
 * painting share the constants at the top, so a padding or line changed in one place must still
 * agree with the other two. Compound pieces go back through `style.proxy()`, while a piece this
 * part only adjusts goes to `style.baseStyle()`, since the proxy would lead straight back here.
 * The part holds no state of its own.
 */
#include "ui/controls/look.h"
#include "ui/controls/look/look_part.h"

#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

namespace {

constexpr QColor kGrid{0xe6, 0xea, 0xee};
// Shared by the header's palette in `Polish` and the sections' fill in `DrawControl`, so the empty
// space after the last section matches the sections.
constexpr QColor kHeader{0xea, 0xee, 0xf3};
constexpr QColor kPaneTitle{0xe4, 0xe9, 0xef};

/// The tool bars' padding, the space between their items and the margin around their separators' line.
constexpr int kBarPadding = 4;
constexpr int kBarSpacing = 2;
constexpr int kBarSeparatorMargin = 5;
/// The padding of a docked pane's title and of a header's sections.
constexpr QMargins kTitlePadding{8, 4, 8, 4};
// Added to a section's size in `SizeFromContents` and taken off again for its label in
// `SubElementRect`.
constexpr QMargins kSectionPadding{6, 3, 6, 3};
/// The line on the right of each of a header's sections, and at its bottom.
constexpr int kSectionLine = 1;
/// A tab's padding, and its bottom border (its line when it is selected).
constexpr QMargins kTabPadding{12, 5, 12, 5};
// Added to the tab's height, kept clear of the label and filled when the tab is selected, so the
// text stays in place as the selection changes.
constexpr int kTabLine = 2;

// Gives null for a null widget as well as for one of another type, so callers can pass on the
// widget of a style call unchecked. Subclasses of T match too.
template <typename T>
const T* As(const QWidget* widget)
{
    return qobject_cast<const T*>(widget);
}

/// The lists, tables and trees framed by a line, which the combo boxes' lists and the properties' tree are not.
bool IsFramedView(const QWidget* widget)
{
    // A null widget ends here, which makes the uses of `widget` below valid.
    if (!As<QTableView>(widget) && !As<QTreeView>(widget) && !As<QListView>(widget))
        return false;
    // Every ancestor is searched, not just the parent, because a combo box's list lies inside a
    // popup container of its own.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (As<QComboBox>(up))
            return false;
    return widget->objectName() != QLatin1String("properties");
}

/// The properties' tree, which lies in its pane without a frame.
bool IsPropertiesTree(const QWidget* widget)
{
    return As<QTreeView>(widget) && widget->objectName() == QLatin1String("properties");
}

// Paints a line one pixel thick just inside `rect`. The sides leave out the first and last rows,
// so no corner is painted twice: for 10 by 6 pixels at the origin, rows 0 and 5 are filled whole,
// and columns 0 and 9 from row 1 to row 4.
void DrawFrame(QPainter* painter, const QRect& rect, const QColor& colour)
{
    painter->fillRect(rect.x(), rect.y(), rect.width(), 1, colour);
    painter->fillRect(rect.x(), rect.bottom(), rect.width(), 1, colour);
    painter->fillRect(rect.x(), rect.y() + 1, 1, rect.height() - 2, colour);
    painter->fillRect(rect.right(), rect.y() + 1, 1, rect.height() - 2, colour);
}

class PanesLook : public LookPart {
public:
    void Polish(QWidget* widget) const override
    {
        // Tab bars learn which tab is under the mouse from hover events, which Qt sends only with
        // this attribute; `DrawTabShape` relies on the resulting state.
        if (As<QTabBar>(widget))
            widget->setAttribute(Qt::WA_Hover);
        if (As<QHeaderView>(widget)) {
            // The space beyond the last section is the header's, too.
            QPalette palette = widget->palette();
            for (const auto group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
                for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
                    palette.setBrush(group, role, kHeader);
            widget->setPalette(palette);
        }
    }

    bool DrawPrimitive(const QProxyStyle&, QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget) const override
    {
        switch (element) {
        case QStyle::PE_IndicatorDockWidgetResizeHandle:
            if (!As<QMainWindow>(widget))
                return false;
            painter->fillRect(option->rect, look::kBorder);
            return true;
        case QStyle::PE_PanelStatusBar:
        case QStyle::PE_FrameTabWidget:
            // A line along the top of the status bar, and of a tab widget's pane.
            if (element == QStyle::PE_PanelStatusBar ? !As<QStatusBar>(widget) : !As<QTabWidget>(widget))
                return false;
            painter->fillRect(option->rect.x(), option->rect.y(), option->rect.width(), 1, look::kBorder);
            return true;
        // Answering true without painting is what removes the frame; false would let Fusion draw
        // it.
        case QStyle::PE_FrameStatusBarItem:
            // The status bar's items have no frame.
            return widget && As<QStatusBar>(widget->parentWidget());
        case QStyle::PE_IndicatorToolBarSeparator:
            if (!As<QToolBar>(widget))
                return false;
            painter->fillRect(option->rect.adjusted(kBarSeparatorMargin, kBarSeparatorMargin, -kBarSeparatorMargin,
                                                    -kBarSeparatorMargin),
                              look::kBorder);
            return true;
        default: return false;
        }
    }

    bool DrawControl(const QProxyStyle& style, QStyle::ControlElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget) const override
    {
        // `Draws` and the switch below must list the same elements: one accepted there but absent
        // here would reach the default and count as drawn with nothing painted. The casts below
        // are not checked for null, so each element must come with its own type of option.
        if (!Draws(element, widget))
            return false;
        switch (element) {
        // The shape goes first, as its hover fill would otherwise cover the label. Both return
        // through the proxy to the two cases below.
        case QStyle::CE_TabBarTab:
            style.proxy()->drawControl(QStyle::CE_TabBarTabShape, option, painter, widget);
            style.proxy()->drawControl(QStyle::CE_TabBarTabLabel, option, painter, widget);
            break;
        case QStyle::CE_TabBarTabShape:
            DrawTabShape(*qstyleoption_cast<const QStyleOptionTab*>(option), painter);
            break;
        case QStyle::CE_TabBarTabLabel:
            DrawTabLabel(style, *qstyleoption_cast<const QStyleOptionTab*>(option), painter, widget);
            break;
        case QStyle::CE_ToolBar:
            painter->fillRect(option->rect, Qt::white);
            painter->fillRect(option->rect.x(), option->rect.bottom(), option->rect.width(), 1, look::kBorder);
            break;
        case QStyle::CE_MenuBarEmptyArea: painter->fillRect(option->rect, Qt::white); break;
        case QStyle::CE_MenuBarItem:
            DrawMenuBarItem(style, *qstyleoption_cast<const QStyleOptionMenuItem*>(option), painter, widget);
            break;
        case QStyle::CE_DockWidgetTitle:
            DrawPaneTitle(style, *qstyleoption_cast<const QStyleOptionDockWidget*>(option), painter, widget);
            break;
        // The properties' tree is taken but left unpainted, which keeps Fusion from framing it.
        case QStyle::CE_ShapedFrame:
            if (!IsPropertiesTree(widget))
                DrawViewFrame(style, *option, painter, widget);
            break;
        case QStyle::CE_Header:
            DrawHeader(style, *qstyleoption_cast<const QStyleOptionHeader*>(option), painter, widget);
            break;
        // Both lines start on the section's last column and last row, so they stay within it only
        // while `kSectionLine` is 1.
        case QStyle::CE_HeaderSection:
            painter->fillRect(option->rect, kHeader);
            painter->fillRect(option->rect.right(), option->rect.y(), kSectionLine, option->rect.height(),
                              look::kBorder);
            painter->fillRect(option->rect.x(), option->rect.bottom(), option->rect.width(), kSectionLine,
                              look::kBorder);
            break;
        default: break;
        }
        return true;
    }

    std::optional<QRect> SubElementRect(const QProxyStyle& style, QStyle::SubElement element,
                                        const QStyleOption* option, const QWidget* widget) const override
    {
        switch (element) {
        case QStyle::SE_HeaderLabel:
            if (!As<QHeaderView>(widget))
                return {};
            // The reverse of the growth in `SizeFromContents`: a section of 91 by 31 pixels loses
            // the lines (90 by 30), then the padding, leaving 78 by 24 for the label.
            return option->rect.adjusted(0, 0, -kSectionLine, -kSectionLine) - kSectionPadding;
        case QStyle::SE_TabWidgetTabPane:
        case QStyle::SE_TabWidgetTabContents: {
            if (!As<QTabWidget>(widget))
                return {};
            // The pane's line runs under the tabs' own, a pixel up, and its pages are under that line.
            const QRect pane = style.baseStyle()->subElementRect(QStyle::SE_TabWidgetTabPane, option, widget);
            // With Fusion's pane at y = 30, the frame starts at 29, where `DrawPrimitive` paints
            // its line, and the pages start at 30.
            return element == QStyle::SE_TabWidgetTabPane ? pane.adjusted(0, -1, 0, 0) : pane;
        }
        // These insets must match `PM_DefaultFrameWidth` below and the line `DrawFrame` paints:
        // nothing for the properties' tree, one pixel on each side for the framed views.
        case QStyle::SE_FrameContents:
        case QStyle::SE_ShapedFrameContents:
            if (IsPropertiesTree(widget))
                return option->rect;
            if (IsFramedView(widget))
                return option->rect.adjusted(1, 1, -1, -1);
            return {};
        default: return {};
        }
    }

    std::optional<int> PixelMetric(const QProxyStyle&, QStyle::PixelMetric metric, const QStyleOption*,
                                   const QWidget* widget) const override
    {
        switch (metric) {
        // Qt's tab bar adds the two spaces to the size it passes to `SizeFromContents`, which adds
        // `kTabPadding` itself; other values here would pad the tabs twice. The zero shifts keep a
        // selected tab level with the rest.
        case QStyle::PM_TabBarTabHSpace:
        case QStyle::PM_TabBarTabVSpace:
        case QStyle::PM_TabBarTabShiftHorizontal:
        case QStyle::PM_TabBarTabShiftVertical: return As<QTabBar>(widget) ? std::optional(0) : std::nullopt;
        // The metric may be asked for with the tab widget or with the tab bar inside it, so both
        // are recognised.
        case QStyle::PM_TabBarBaseOverlap:
            // A tab widget's pane meets its tabs.
            if (As<QTabWidget>(widget) || (widget && As<QTabWidget>(widget->parentWidget())))
                return 0;
            return {};
        case QStyle::PM_DockWidgetSeparatorExtent: return As<QMainWindow>(widget) ? std::optional(3) : std::nullopt;
        // Qt uses this one margin both above and below the title, so the top and bottom of
        // `kTitlePadding` need to stay equal.
        case QStyle::PM_DockWidgetTitleMargin:
            return As<QDockWidget>(widget) ? std::optional(kTitlePadding.top()) : std::nullopt;
        case QStyle::PM_ToolBarFrameWidth: return As<QToolBar>(widget) ? std::optional(kBarPadding) : std::nullopt;
        case QStyle::PM_ToolBarItemMargin: return As<QToolBar>(widget) ? std::optional(0) : std::nullopt;
        case QStyle::PM_ToolBarItemSpacing: return As<QToolBar>(widget) ? std::optional(kBarSpacing) : std::nullopt;
        case QStyle::PM_ToolBarSeparatorExtent:
            return As<QToolBar>(widget) ? std::optional(1 + 2 * kBarSeparatorMargin) : std::nullopt;
        case QStyle::PM_DefaultFrameWidth:
            if (IsPropertiesTree(widget))
                return 0;
            return IsFramedView(widget) ? std::optional(1) : std::nullopt;
        default: return {};
        }
    }

    std::optional<QSize> SizeFromContents(const QProxyStyle& style, QStyle::ContentsType type,
                                          const QStyleOption* option, const QSize& size,
                                          const QWidget* widget) const override
    {
        // The icon's space goes along the tab's length, so to the height of a vertical tab. A
        // horizontal tab with contents of 60 by 16 becomes 84 by 28 without an icon (12 + 12
        // across, 5 + 5 + 2 down) and 96 by 28 with one.
        if (type == QStyle::CT_TabBarTab && As<QTabBar>(widget)) {
            const auto& tab = *qstyleoption_cast<const QStyleOptionTab*>(option);
            // The space Qt's tab bars leave between a tab's icon and its text.
            const int icon = tab.icon.isNull() ? 0 : 6 + 4 + 2;
            const bool vertical = tab.shape == QTabBar::RoundedWest || tab.shape == QTabBar::RoundedEast ||
                                  tab.shape == QTabBar::TriangularWest || tab.shape == QTabBar::TriangularEast;
            return size + QSize(vertical ? 0 : icon, vertical ? icon : 0) +
                   QSize(kTabPadding.left() + kTabPadding.right(), kTabPadding.top() + kTabPadding.bottom() + kTabLine);
        }
        if (type != QStyle::CT_HeaderSection || !As<QHeaderView>(widget))
            return {};
        // At least Fusion's section, and room for the icon and the text with the header's margins, then the padding
        // and the lines on the right and at the bottom.
        const auto& header = *qstyleoption_cast<const QStyleOptionHeader*>(option);
        QSize contents = style.baseStyle()->sizeFromContents(type, option, size, widget);
        const int margin = style.proxy()->pixelMetric(QStyle::PM_HeaderMargin, option, widget);
        const int icon =
            header.icon.isNull() ? 0 : style.proxy()->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
        // Without the single-line flag, line breaks in the text count, so a title of several lines
        // gets its full height.
        const QSize text = header.fontMetrics.size(0, header.text);
        // Width and height are each raised separately to the larger value. With a margin of 4, an
        // icon of 16 and a text of 50 by 14, the contents need 4 + 16 + 4 + 50 + 4 = 78 by 4 + 16
        // + 4 = 24; if Fusion asks for no more, padding and lines make that 91 by 31.
        contents = contents.expandedTo(
            {(header.icon.isNull() ? 0 : margin) + icon + (header.text.isNull() ? 0 : margin) + text.width() + margin,
             margin + std::max(icon, text.height()) + margin});
        return contents.grownBy(kSectionPadding) + QSize(kSectionLine, kSectionLine);
    }

    std::optional<int> StyleHint(const QProxyStyle&, QStyle::StyleHint hint, const QStyleOption*, const QWidget* widget,
                                 QStyleHintReturn*) const override
    {
        // A style hint is an int, so the colour travels as its ARGB bits; the opaque alpha makes
        // the number negative without changing them.
        if (hint == QStyle::SH_Table_GridLineColor && IsFramedView(widget))
            return static_cast<int>(kGrid.rgba());
        return {};
    }

private:
    /// Whether the family draws this element of this widget.
    static bool Draws(QStyle::ControlElement element, const QWidget* widget)
    {
        switch (element) {
        case QStyle::CE_TabBarTab:
        case QStyle::CE_TabBarTabShape:
        case QStyle::CE_TabBarTabLabel: return As<QTabBar>(widget);
        case QStyle::CE_ToolBar: return As<QToolBar>(widget);
        case QStyle::CE_MenuBarEmptyArea:
        case QStyle::CE_MenuBarItem: return As<QMenuBar>(widget);
        case QStyle::CE_DockWidgetTitle: return As<QDockWidget>(widget);
        case QStyle::CE_ShapedFrame: return IsFramedView(widget) || IsPropertiesTree(widget);
        // `CE_HeaderLabel` is not listed, so the label that `DrawHeader` asks for is left to the
        // other parts or Fusion.
        case QStyle::CE_Header:
        case QStyle::CE_HeaderSection: return As<QHeaderView>(widget);
        default: return false;
        }
    }

    /// The line around a view, under the outline of the corner between its scroll bars, which reaches onto it.
    static void DrawViewFrame(const QProxyStyle& style, const QStyleOption& frame, QPainter* painter,
                              const QWidget* widget)
    {
        DrawFrame(painter, frame.rect, look::kBorder);
        // Valid because `Draws` and `DrawControl` let only table, tree and list views get here,
        // and all of them are scroll areas.
        const auto* view = static_cast<const QAbstractScrollArea*>(widget);
        const QWidget* across = view->horizontalScrollBar()->parentWidget();
        const QWidget* down = view->verticalScrollBar()->parentWidget();
        // There is a plain corner only when both bars show and no widget fills it. The bars must
        // also lie in containers of their own, whose positions give the corner's place; a bar
        // directly in the view has none.
        if (view->cornerWidget() || !view->horizontalScrollBar()->isVisible() ||
            !view->verticalScrollBar()->isVisible() || across == view || down == view)
            return;
        QStyleOption corner;
        // `initFrom` sets the rectangle to the whole view, so the corner's own must be assigned
        // after it.
        corner.initFrom(view);
        corner.rect = QRect(QPoint(down->x(), across->y()), QSize(down->width(), across->height()));
        painter->save();
        // Limits the corner's painting to the one-pixel ring of the frame, so nothing inside the
        // view is touched. Intersecting keeps whatever clip the painter already has.
        painter->setClipRegion(QRegion(frame.rect) - QRegion(frame.rect.adjusted(1, 1, -1, -1)), Qt::IntersectClip);
        style.proxy()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &corner, painter, widget);
        painter->restore();
    }

    // The selection's line is painted after the hover fill so that it stays visible. In a tab 28
    // pixels high starting at row 0, it takes rows 26 and 27. A tab neither hovered nor selected
    // paints nothing, and what lies behind shows through.
    static void DrawTabShape(const QStyleOptionTab& tab, QPainter* painter)
    {
        if (tab.state & QStyle::State_MouseOver)
            painter->fillRect(tab.rect, look::kAccentPale);
        if (tab.state & QStyle::State_Selected)
            painter->fillRect(tab.rect.x(), tab.rect.bottom() - kTabLine + 1, tab.rect.width(), kTabLine,
                              look::kAccent);
    }

    /// Fusion's label, inside the tab's padding, in the tab's own colour.
    static void DrawTabLabel(const QProxyStyle& style, const QStyleOptionTab& tab, QPainter* painter,
                             const QWidget* widget)
    {
        QStyleOptionTab label(tab);
        // Undoes the growth in `SizeFromContents`: 84 by 28 loses the line (84 by 26), then the
        // padding, which leaves 60 by 16.
        label.rect = tab.rect.adjusted(0, 0, 0, -kTabLine) - kTabPadding;
        // Disabled is tested first, so a tab both selected and disabled gets the disabled colour.
        const QColor colour = !(tab.state & QStyle::State_Enabled) ? look::kDisabledText
                              : tab.state & QStyle::State_Selected ? look::kAccent
                                                                   : look::kMutedText;
        for (const auto role : {QPalette::WindowText, QPalette::Text})
            label.palette.setColor(role, colour);
        style.baseStyle()->drawControl(QStyle::CE_TabBarTabLabel, &label, painter, widget);
    }

    static void DrawMenuBarItem(const QProxyStyle& style, const QStyleOptionMenuItem& item, QPainter* painter,
                                const QWidget* widget)
    {
        if (!(item.state & QStyle::State_Selected)) {
            // Fusion's item, over the bar's white.
            painter->fillRect(item.rect, Qt::white);
            QStyleOptionMenuItem clear(item);
            // The copy's background roles are made transparent so that Fusion's own fill does not
            // cover the white just painted.
            clear.palette.setColor(QPalette::Window, Qt::transparent);
            clear.palette.setColor(QPalette::Button, Qt::transparent);
            style.baseStyle()->drawControl(QStyle::CE_MenuBarItem, &clear, painter, widget);
            return;
        }
        painter->fillRect(item.rect, look::kAccentPale);
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        // Hides the underline of the shortcut's letter while still keeping its ampersand out of
        // the text.
        if (!style.proxy()->styleHint(QStyle::SH_UnderlineShortcut, &item, widget))
            alignment |= Qt::TextHideMnemonic;
        style.proxy()->drawItemText(painter, item.rect, alignment, item.palette, item.state & QStyle::State_Enabled,
                                    item.text, QPalette::ButtonText);
    }

    static void DrawPaneTitle(const QProxyStyle& style, const QStyleOptionDockWidget& title, QPainter* painter,
                              const QWidget* widget)
    {
        painter->fillRect(title.rect, kPaneTitle);
        if (title.title.isEmpty())
            return;
        const QRect rect =
            style.proxy()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &title, widget) - kTitlePadding;
        // Shortened to the padded width, so a long title ends in an ellipsis before the padding
        // instead of running over it.
        const QString text = painter->fontMetrics().elidedText(title.title, Qt::ElideRight, rect.width());
        style.proxy()->drawItemText(painter, rect, Qt::AlignLeft | Qt::TextHideMnemonic, title.palette,
                                    title.state & QStyle::State_Enabled, text, QPalette::WindowText);
    }

    static void DrawHeader(const QProxyStyle& style, const QStyleOptionHeader& header, QPainter* painter,
                           const QWidget* widget)
    {
        painter->save();
        // Keeps a label or arrow too large for a narrow section from spilling over its neighbours;
        // the save and restore around it confine the clip to this section.
        painter->setClipRect(header.rect);
        style.proxy()->drawControl(QStyle::CE_HeaderSection, &header, painter, widget);
        QStyleOptionHeader part = header;
        part.rect = style.proxy()->subElementRect(QStyle::SE_HeaderLabel, &header, widget);
        // A section up to 13 pixels wide has no room left after its line (1) and side padding (6 +
        // 6), so its label is skipped.
        if (part.rect.isValid())
            style.proxy()->drawControl(QStyle::CE_HeaderLabel, &part, painter, widget);
        if (header.sortIndicator != QStyleOptionHeader::None) {
            // `part` is used again with the arrow's rectangle, which must therefore be set after
            // the label is drawn.
            part.rect = style.proxy()->subElementRect(QStyle::SE_HeaderArrow, &header, widget);
            style.proxy()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &part, painter, widget);
        }
        painter->restore();
    }
};

} // namespace

std::unique_ptr<LookPart> MakePanesLook()
{
    return std::make_unique<PanesLook>();
}
