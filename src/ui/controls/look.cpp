#include "ui/controls/look.h"

#include "core/data_faults.h"
#include "core/paths.h"
#include "ui/controls/look/look_part.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStringBuilder>
#include <QStyleFactory>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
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

/// An icon of the program's set, drawn from its file as Qt's engine for SVG files draws it. That engine is a plug-in,
/// looked for in the plug-in folders and loaded at the first icon, and it reads the file again to check it, to answer
/// a size and to draw each size: here the file is read once, when the icon is first measured or drawn.
class SvgFileIconEngine : public QIconEngine {
public:
    explicit SvgFileIconEngine(QString file) : m_picture(std::make_shared<Picture>(std::move(file))) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize pixels = rect.size();
        if (painter->device())
            pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize fitted = Fitted(size);
        return fitted.isEmpty() ? QSize() : fitted;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = QStringLiteral("icon %1 %2x%3 %4 %5")
                                .arg(m_picture->number)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(mode)
                                .arg(state);
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn))
            return drawn;
        const QSize fitted = Fitted(size);
        if (fitted.isEmpty())
            return {};
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        m_picture->Renderer().render(&painter);
        painter.end();
        drawn = QPixmap::fromImage(image);
        // The set has a file for the normal look alone: the style makes the others from it.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (QPixmap made = QApplication::style()->generatedIconPixmap(mode, drawn, &option); !made.isNull())
                drawn = made;
        }
        QPixmapCache::insert(key, drawn);
        return drawn;
    }
    /// Its file is there; whether it is a picture is known once it is read.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("svg"); }
    QIconEngine* clone() const override { return new SvgFileIconEngine(*this); }

private:
    /// The file and its drawing, read at the first question and shared by the icon's copies.
    struct Picture {
        explicit Picture(QString file) : file(std::move(file)) {}
        QSvgRenderer& Renderer()
        {
            if (!renderer)
                renderer = std::make_unique<QSvgRenderer>(file);
            return *renderer;
        }
        inline static int count = 0;
        const int number = ++count;
        const QString file;
        std::unique_ptr<QSvgRenderer> renderer;
    };

    /// The picture's own size, scaled to fit the one asked for.
    QSize Fitted(const QSize& size) const
    {
        QSvgRenderer& renderer = m_picture->Renderer();
        if (!renderer.isValid())
            return {};
        QSize fitted = renderer.defaultSize();
        if (!fitted.isNull())
            fitted.scale(size, Qt::KeepAspectRatio);
        return fitted;
    }

    std::shared_ptr<Picture> m_picture;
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
        // Of the option, these icons depend on the direction alone; the widget may be gone when they are drawn. Each
        // pane asks for its buttons' icons again whenever its features or its style change, and measures them: one
        // icon for each direction is read once for all of them.
        QStyleOption drawn;
        drawn.direction = option ? option->direction : QGuiApplication::layoutDirection();
        QIcon& given = m_spareIcons[{icon, drawn.direction}];
        if (given.isNull())
            given = QIcon(new DeferredIconEngine([base = QPointer(baseStyle()), icon, drawn] {
                return base ? base->standardIcon(icon, &drawn) : QIcon();
            }));
        return given;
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
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> m_spareIcons;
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
    // The engine is held by an icon of its own, which places and scales its pictures as the icons always were.
    return file.isEmpty() ? QIcon()
                          : QIcon(new DeferredIconEngine([file] { return QIcon(new SvgFileIconEngine(file)); }));
}

QString IconFile(const QString& name)
{
    // Asked for each button and menu entry as the window is made: the path is put together in one piece.
    const QString file = SuppliedDataFolder() % u"pictures/icons/" % name % u".svg";
    if (QFile::exists(file))
        return file;
    ReportDataFault(DataFault::Picture, "icon " + name);
    return {};
}
