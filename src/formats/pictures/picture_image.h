#pragma once

#include "core/paths.h"

#include <QImage>
#include <QRectF>

#include <functional>
#include <memory>

class QPainter;
class QPicture;

/// The file that stands for a picture's name in a folder, or for a full path: "fan.emf" and "fan.bmp" are found as
/// "fan.svg" or "fan.png" before they are as they stand. Empty when there is none.
QString FindPicture(Folder folder, const QString& name);

/// A vector drawing or a bitmap that can be drawn at any size. Copies are cheap and share the picture.
class CPictureImage {
public:
    /// False only when the file cannot be read: one that does not decode leaves no picture.
    bool Load(const QString& path);
    /// Keeps what `draw` paints as the picture.
    void Record(const std::function<void(QPainter&)>& draw);
    /// Keeps a recording made elsewhere, as Record() would have made it, as the picture.
    void Record(const QPicture& recording);
    bool HasPicture() const { return m_paint != nullptr; }

    /// In screen pixels; 0 without a picture.
    int GetWidth() const { return qRound(m_size.width()); }
    int GetHeight() const { return qRound(m_size.height()); }
    QSizeF Size() const { return m_size; }

    /// Stretches the picture, less `sourceOffset` pixels at its left and top, over the rectangle. A negative width
    /// mirrors it, a negative height turns it upside down, and a null rectangle gives it its own size.
    bool Render(QPainter& painter, QRectF target, QPointF sourceOffset = {}) const;

    /// The picture at its own size, on white.
    QImage CreateBitmap() const;
    /// Writes a ".bmp" file. A failure is shown to the user.
    static bool SaveBitmapFile(const QImage& bitmap, const QString& path);
    /// Writes the picture at its own size as a vector drawing, which Load() reads back. False, with `error` telling
    /// why, when there is no picture or the file cannot be written.
    bool SaveSvgFile(const QString& path, QString* error = nullptr) const;

private:
    std::function<void(QPainter&)> m_paint; ///< Paints from (0, 0) to m_size.
    QSizeF m_size{0, 0};
};

/// A screen or print picture, such as a logo or a photograph of a series.
class CDib {
public:
    /// By name in the folder, or by full path.
    bool Load(const QString& file, Folder folder = Folder::Pictures);
    bool IsLoaded() const { return m_picture.HasPicture(); }
    void Free() { m_picture = {}; }
    QSizeF Size() const { return m_picture.Size(); }
    /// Stretched over the rectangle; what is transparent in the picture stays so.
    bool Draw(QPainter& painter, const QRectF& target = {}) const { return m_picture.Render(painter, target); }

private:
    CPictureImage m_picture;
};
