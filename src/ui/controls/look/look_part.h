#pragma once

#include <QProxyStyle>

#include <memory>
#include <optional>

/// One family of widgets' share of the program's look, drawn and measured by the program's style (Fusion beneath it):
/// each call answers whether the part took it, and Fusion answers what no part takes. `style` is the program's style;
/// a part draws the pieces it leaves to others through `style.proxy()` and Fusion's own through `style.baseStyle()`.
class LookPart {
public:
    virtual ~LookPart() = default;

    virtual void Polish(QWidget*) const {}
    virtual void Unpolish(QWidget*) const {}

    virtual bool DrawPrimitive(const QProxyStyle& /*style*/, QStyle::PrimitiveElement, const QStyleOption*, QPainter*,
                               const QWidget*) const
    {
        return false;
    }
    virtual bool DrawControl(const QProxyStyle& /*style*/, QStyle::ControlElement, const QStyleOption*, QPainter*,
                             const QWidget*) const
    {
        return false;
    }
    virtual bool DrawComplexControl(const QProxyStyle& /*style*/, QStyle::ComplexControl, const QStyleOptionComplex*,
                                    QPainter*, const QWidget*) const
    {
        return false;
    }
    virtual std::optional<QRect> SubElementRect(const QProxyStyle& /*style*/, QStyle::SubElement, const QStyleOption*,
                                                const QWidget*) const
    {
        return {};
    }
    virtual std::optional<QRect> SubControlRect(const QProxyStyle& /*style*/, QStyle::ComplexControl,
                                                const QStyleOptionComplex*, QStyle::SubControl, const QWidget*) const
    {
        return {};
    }
    virtual std::optional<QStyle::SubControl> HitTestComplexControl(const QProxyStyle& /*style*/,
                                                                    QStyle::ComplexControl, const QStyleOptionComplex*,
                                                                    const QPoint&, const QWidget*) const
    {
        return {};
    }
    virtual std::optional<int> PixelMetric(const QProxyStyle& /*style*/, QStyle::PixelMetric, const QStyleOption*,
                                           const QWidget*) const
    {
        return {};
    }
    virtual std::optional<QSize> SizeFromContents(const QProxyStyle& /*style*/, QStyle::ContentsType,
                                                  const QStyleOption*, const QSize&, const QWidget*) const
    {
        return {};
    }
    virtual std::optional<int> StyleHint(const QProxyStyle& /*style*/, QStyle::StyleHint, const QStyleOption*,
                                         const QWidget*, QStyleHintReturn*) const
    {
        return {};
    }
};

/// Line edits, text boxes, combo boxes and the editors of lists and tables.
std::unique_ptr<LookPart> MakeInputsLook();
/// Push buttons, tool buttons, group boxes, progress bars and tool tips.
std::unique_ptr<LookPart> MakeButtonsLook();
/// Tabs, lists, tables and trees with their headers, menu and tool bars, docked panes' titles, the main window's
/// separators and its status bar.
std::unique_ptr<LookPart> MakePanesLook();
