// The program's icons are drawn from their files by its own engine: each must be the picture that Qt's engine for SVG
// files draws from the same file, in every size, look and state, painted or taken as a pixmap, and placed where it was.
#include "ui/controls/look.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// Qt's engine for the file, held by an icon inside an engine that hands it every question, as the program's icons held
/// it before they had an engine of their own.
class QtsEngineWithin : public QIconEngine {
public:
    explicit QtsEngineWithin(const QString& file) : m_icon(file) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.pixmap(size, mode, state);
    }
    // The size arrives already multiplied by the scale, while the icon multiplies it itself. It is
    // divided back first: 32 by 32 at scale 2 is asked for as 16 by 16, or it would be scaled
    // twice.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return m_icon.pixmap(size / scale, scale, mode, state);
    }
    // The caller owns the copy. QIcon shares its data, so the file is not read again for it.
    QIconEngine* clone() const override { return new QtsEngineWithin(*this); }

private:
    QIcon m_icon;
};

/// The icon painted into a rectangle of a white picture, as a splash or a delegate paints one.
QImage Painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode, QIcon::State state, qreal ratio)
{
    // At ratio 2 the picture has 240 by 200 pixels but still measures 120 by 100 for the painter,
    // so the same rectangle serves for both ratios.
    QImage picture(QSize(120, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds whatever was in its memory, so without the fill two equal drawings could
    // compare as different.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    icon.paint(&painter, rect, Qt::AlignCenter, mode, state);
    return picture;
}

TEST(Icons, EachIsDrawnAsQtsOwnEngineDrawsItsFile)
{
    const QFileInfoList files = QFileInfo(IconFile("application")).dir().entryInfoList({"*.svg"});
    // With an empty folder the loop below would check nothing and pass, so the files must be there
    // first.
    ASSERT_GT(files.size(), 50);
    // The last two are not square, one wide and one high, to show that an icon keeps its
    // proportions in either.
    const QSize sizes[] = {{16, 16}, {24, 24}, {36, 36}, {96, 96}, {40, 20}, {13, 57}};
    // Two of these begin away from the corner and are not square, so an icon put at the origin
    // instead of in the middle would be seen.
    const QRect rects[] = {{0, 0, 96, 96}, {7, 3, 100, 60}, {2, 5, 17, 90}};
    for (const QFileInfo& file : files) {
        const QIcon ours = Icon(file.baseName());
        // The icon takes over the engine and deletes it.
        const QIcon qts(new QtsEngineWithin(file.filePath()));
        ASSERT_FALSE(ours.isNull()) << file.fileName().toStdString();
        EXPECT_EQ(ours.availableSizes(), qts.availableSizes()) << file.fileName().toStdString();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                // Names the file, size, mode and state of a failure, since two differing images
                // would not tell which of the nested cases they came from.
                const auto what = [&](auto size) {
                    return QStringLiteral("%1 %2x%3 mode %4 state %5")
                        .arg(file.fileName())
                        .arg(size.width())
                        .arg(size.height())
                        .arg(mode)
                        .arg(state)
                        .toStdString();
                };
                for (const QSize& size : sizes) {
                    EXPECT_EQ(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state)) << what(size);
                    EXPECT_EQ(ours.pixmap(size, mode, state).toImage(), qts.pixmap(size, mode, state).toImage())
                        << what(size);
                    // Twice the pixels for the same size, as on a dense screen: 16 by 16 is asked
                    // for and up to 32 by 32 is drawn. The ratio is checked as well as the pixels,
                    // because it decides how large the pixmap appears.
                    const QPixmap sharp = ours.pixmap(size, 2.0, mode, state);
                    EXPECT_EQ(sharp.toImage(), qts.pixmap(size, 2.0, mode, state).toImage()) << what(size);
                    EXPECT_EQ(sharp.devicePixelRatio(), qts.pixmap(size, 2.0, mode, state).devicePixelRatio())
                        << what(size);
                }
                for (const QRect& rect : rects)
                    for (const qreal ratio : {1.0, 2.0})
                        EXPECT_EQ(Painted(ours, rect, mode, state, ratio), Painted(qts, rect, mode, state, ratio))
                            << what(rect.size()) << " ratio " << ratio;
            }
    }
}

TEST(Icons, AreDrawnAgainOnceTheirPicturesAreDroppedFromTheCache)
{
    const QIcon icon = Icon("application");
    // Both pictures are copied out as images before the cache is cleared, so they stay to be
    // compared with the new drawings.
    const QImage first = icon.pixmap(32).toImage();
    const QImage disabled = QIcon(icon).pixmap(32, QIcon::Disabled).toImage();
    // From here the pixmaps must be drawn anew, the normal one and the disabled one; an engine
    // that trusted the cache to still hold them would return nothing.
    QPixmapCache::clear();
    EXPECT_EQ(icon.pixmap(32).toImage(), first);
    EXPECT_EQ(icon.pixmap(32, QIcon::Disabled).toImage(), disabled);
    // If the two looks were equal, the checks above could not tell whether the right one had been
    // drawn again.
    EXPECT_NE(first, disabled);
}

TEST(Icons, AFileThatIsNoPictureDrawsNothing)
{
    QTemporaryDir data;
    // The same folders as under the program's own data, where an icon is looked for by its name.
    ASSERT_TRUE(QDir(data.path()).mkpath("pictures/icons"));
    QFile broken(data.filePath("pictures/icons/broken.svg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Ends in the middle of a tag, so the file exists but cannot be read as a picture.
    broken.write("<svg xmlns='http://www.w3.org/2000/svg'><rect width='10'");
    // Closing writes out what is still buffered, and must come before the icon reads the file.
    broken.close();
    const QByteArray supplied = qgetenv("ZELNOR_DATA");
    // Points the program to the temporary folder just while the icon is made. The former value is
    // put back at once, so that later tests in this process find the real icons.
    qputenv("ZELNOR_DATA", QFile::encodeName(data.path()));
    const QIcon ours = Icon("broken");
    qputenv("ZELNOR_DATA", supplied);
    const QIcon qts(broken.fileName());
    EXPECT_TRUE(ours.pixmap(16).isNull());
    EXPECT_EQ(ours.actualSize({16, 16}), qts.actualSize({16, 16}));
    // Painting must leave the white picture as Qt's engine leaves it, so a broken file is compared
    // there too and not just as a pixmap.
    EXPECT_EQ(Painted(ours, {0, 0, 20, 20}, QIcon::Normal, QIcon::Off, 1),
              Painted(qts, {0, 0, 20, 20}, QIcon::Normal, QIcon::Off, 1));
}

} // namespace
