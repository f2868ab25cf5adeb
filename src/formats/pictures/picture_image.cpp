/*
 * Finds picture files, holds a picture as a size and a function that paints it, and writes it out
 * as BMP or SVG. Load and both Record methods reduce SVG files, bitmaps and recordings to this
 * pair, so Render needs no knowledge of the source. Render does all scaling, mirroring and
 * clipping, and the bitmap and SVG output go through it as well.
 */
#include "formats/pictures/picture_image.h"

#include "core/format.h"
#include "core/messages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>
#include <QSvgRenderer>

QString FindPicture(Folder folder, const QString& name)
{
    const QString path = QString(name).replace('\\', '/');
    const bool standsIn = path.endsWith(".emf", Qt::CaseInsensitive) || path.endsWith(".bmp", Qt::CaseInsensitive);
    const QString stem = standsIn ? path.chopped(4) : path;
    // For custom.emf this tries custom.svg, custom.png and then the file itself, so a converted
    // picture wins over the original. Names with other extensions are in effect looked up as they
    // are.
    for (const QString& candidate : {QString(stem + ".svg"), QString(stem + ".png"), path}) {
        const QString file = QDir::isAbsolutePath(path) ? ResolvePath(candidate) : FindFile(folder, candidate);
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

bool CPictureImage::Load(const QString& path)
{
    *this = {};
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;

    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        const auto drawing = std::make_shared<QSvgRenderer>(file.readAll());
        // Render divides by the size, so a drawing without one is not accepted.
        if (drawing->isValid() && !drawing->defaultSize().isEmpty()) {
            m_size = drawing->defaultSize();
            // The function holds the renderer and the size itself, not this object, so copies of
            // the picture stay valid on their own and share the renderer.
            m_paint = [drawing, size = m_size](QPainter& painter) { drawing->render(&painter, QRectF({}, size)); };
        }
    } else if (const QImage bitmap = QImage::fromData(file.readAll()); !bitmap.isNull()) {
        m_size = bitmap.size();
        m_paint = [bitmap](QPainter& painter) { painter.drawImage(bitmap.rect(), bitmap); };
    }
    // True means that the file could be opened; whether it held a picture is for HasPicture to
    // tell.
    return true;
}

void CPictureImage::Record(const std::function<void(QPainter&)>& draw)
{
    QPicture recording;
    {
        // The painter has to end before the recording is complete and can be measured.
        QPainter painter(&recording);
        draw(painter);
    }
    Record(recording);
}

void CPictureImage::Record(const QPicture& recording)
{
    *this = {};
    if (const QRect bounds = recording.boundingRect(); !bounds.isEmpty()) {
        m_size = bounds.size();
        m_paint = [recording, bounds](QPainter& painter) {
            // Moves the recording's top left corner to the origin, where Render expects each
            // picture to begin.
            painter.translate(-bounds.topLeft());
            // A recording is played back scaled by the resolution of the device, which is not wanted here.
            painter.scale(1.0 * recording.logicalDpiX() / painter.device()->logicalDpiX(),
                          1.0 * recording.logicalDpiY() / painter.device()->logicalDpiY());
            painter.drawPicture(0, 0, recording);
        };
    }
}

bool CPictureImage::Render(QPainter& painter, QRectF target, QPointF sourceOffset) const
{
    // Made from two corners: the part of the picture from the offset to its bottom right. With a
    // picture of 100 by 50 and an offset of (25, 0) it is 75 wide, and a target 150 wide shows it
    // at scale 2. An offset beyond the picture leaves it empty.
    const QRectF source(sourceOffset, QPointF(m_size.width(), m_size.height()));
    if (!m_paint || source.isEmpty())
        return false;
    if (target == QRectF())
        target.setSize(m_size);
    // Compared with 0 because negative sizes are valid and mirror the picture.
    if (target.width() == 0 || target.height() == 0)
        return true;

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-sourceOffset);
    // Without the clip, the part of the picture before the offset would show outside the target.
    if (!sourceOffset.isNull())
        painter.setClipRect(source, Qt::IntersectClip);
    m_paint(painter);
    painter.restore();
    return true;
}

QImage CPictureImage::CreateBitmap() const
{
    QImage bitmap(GetWidth(), GetHeight(), QImage::Format_RGB32);
    if (!bitmap.isNull()) {
        bitmap.fill(Qt::white);
        QPainter painter(&bitmap);
        Render(painter, bitmap.rect());
    }
    return bitmap;
}

bool CPictureImage::SaveBitmapFile(const QImage& bitmap, const QString& path)
{
    // Encoded in memory first, so a bitmap that cannot be encoded leaves an existing file
    // untouched.
    QBuffer content;
    if (!content.open(QIODevice::WriteOnly) || !bitmap.save(&content, "BMP")) {
        ShowError("Invalid bitmap");
        return false;
    }
    if (!WriteFileAtomically(path, content.data())) {
        ShowError(Format("Unable to open bmp %s", path));
        return false;
    }
    return true;
}

bool CPictureImage::SaveSvgFile(const QString& path, QString* error) const
{
    if (!HasPicture()) {
        if (error)
            *error = "No picture to write";
        return false;
    }
    QBuffer content;
    QSvgGenerator generator;
    generator.setOutputDevice(&content);
    // The size is written in millimetres, which the reader takes at 90 dots an inch.
    constexpr int kSvgDotsPerInch = 90;
    generator.setResolution(kSvgDotsPerInch);
    generator.setSize(QSize(GetWidth(), GetHeight()));
    generator.setViewBox(QRectF({}, m_size));
    {
        // The SVG is complete only when the painter ends, so the block closes before the content
        // is written. The empty target stands for the picture's own size.
        QPainter painter(&generator);
        Render(painter, {});
    }
    return WriteFileAtomically(path, content.data(), error);
}

bool CDib::Load(const QString& file, Folder folder)
{
    // Both tests are needed, as a file that opens but cannot be decoded passes the first.
    return m_picture.Load(FindPicture(folder, file)) && IsLoaded();
}
