#include "ui/controls/look.h"

#include "core/data_faults.h"
#include "core/paths.h"
#include "ui/controls/look/look_part.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QPalette Palette()
{
    QPalette palette(look::kWindow, look::kWindow);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfb));
    palette.setColor(QPalette::Highlight, look::kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, look::kAccent);
    palette.setColor(QPalette::PlaceholderText, look::kDisabledText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, look::kText);
        palette.setColor(QPalette::Disabled, role, look::kDisabledText);
    }
    return palette;
}

/// Reading a picture is most of what making a button costs, and the icons of closed menus, of the hidden rows of a
/// list and of the buttons that a style gives a menu bar, a tool bar or a pane in case they are needed are seldom
/// drawn: an icon is read when it is first drawn or measured, once.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> load) : m_load(std::move(load)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Loaded().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().availableSizes(mode, state);
    }
    /// Its picture is there; a button asks before it is drawn, and would read it at once.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Loaded()
    {
        if (m_load)
            m_icon = std::exchange(m_load, {})();
        return m_icon;
    }

    std::function<QIcon()> m_load;
    QIcon m_icon;
};

/// The buttons that a menu bar, a tool bar and a pane make, in case they are too narrow or float.
constexpr QStyle::StandardPixmap kSpareButtonIcons[] = {
    QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
    QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarCloseButton, QStyle::SP_DockWidgetCloseButton};

/// Fusion, with the program's look drawn by its parts, and the icons of its spare buttons read when they are drawn.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create("Fusion"))
    {
        m_parts.push_back(MakeInputsLook());
        m_parts.push_back(MakeButtonsLook());
        m_parts.push_back(MakePanesLook());
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (std::ranges::find(kSpareButtonIcons, icon) == std::end(kSpareButtonIcons))
            return QProxyStyle::standardIcon(icon, option, widget);
        // Of the option, these icons depend on the direction alone; the widget may be gone when they are drawn.
        QStyleOption drawn;
        drawn.direction = option ? option->direction : QGuiApplication::layoutDirection();
        return QIcon(new DeferredIconEngine(
            [base = QPointer(baseStyle()), icon, drawn] { return base ? base->standardIcon(icon, &drawn) : QIcon(); }));
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        for (const auto& part : m_parts)
            part->Polish(widget);
    }
    void unpolish(QWidget* widget) override
    {
        for (const auto& part : m_parts)
            part->Unpolish(widget);
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (!Taken([&](const LookPart& part) { return part.DrawPrimitive(*this, element, option, painter, widget); }))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (!Taken([&](const LookPart& part) { return part.DrawControl(*this, element, option, painter, widget); }))
            QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (!Taken(
                [&](const LookPart& part) { return part.DrawComplexControl(*this, control, option, painter, widget); }))
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (auto rect =
                First([&](const LookPart& part) { return part.SubElementRect(*this, element, option, widget); }))
            return *rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        if (auto rect =
                First([&](const LookPart& part) { return part.SubControlRect(*this, control, option, sub, widget); }))
            return *rect;
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        if (auto sub = First([&](const LookPart& part) {
                return part.HitTestComplexControl(*this, control, option, point, widget);
            }))
            return *sub;
        return QProxyStyle::hitTestComplexControl(control, option, point, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (auto value = First([&](const LookPart& part) { return part.PixelMetric(*this, metric, option, widget); }))
            return *value;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (auto value =
                First([&](const LookPart& part) { return part.SizeFromContents(*this, type, option, size, widget); }))
            return *value;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (auto value =
                First([&](const LookPart& part) { return part.StyleHint(*this, hint, option, widget, returned); }))
            return *value;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    bool Taken(const std::function<bool(const LookPart&)>& draw) const
    {
        return std::ranges::any_of(m_parts, [&](const auto& part) { return draw(*part); });
    }
    /// The first part's answer, if a part gives one.
    template <typename Ask>
    auto First(const Ask& ask) const -> decltype(ask(std::declval<const LookPart&>()))
    {
        for (const auto& part : m_parts)
            if (auto answer = ask(*part))
                return answer;
        return {};
    }

    std::vector<std::unique_ptr<LookPart>> m_parts;
};

} // namespace

void ApplyLook()
{
    QApplication::setStyle(new ProgramStyle);
    QApplication::setPalette(Palette());
    QApplication::setWindowIcon(Icon("application"));
}

QIcon Icon(const QString& name)
{
    const QString file = IconFile(name);
    return file.isEmpty() ? QIcon() : QIcon(new DeferredIconEngine([file] { return QIcon(file); }));
}

QString IconFile(const QString& name)
{
    const QString file = SuppliedDataFolder() + "pictures/icons/" + name + ".svg";
    if (QFile::exists(file))
        return file;
    ReportDataFault(DataFault::Picture, "icon " + name);
    return {};
}
