#pragma once

#include "formats/pictures/picture_image.h"

/// One part of a unit's drawing, such as a section's symbol, loaded by name: `picture.Load("custom.emf")`.
///
/// The part "custom.emf" of a unit of model "ZK-12" is looked for as "custom_ZK" and then as "custom" in the folder of
/// extra drawings, and last as "custom" in the drawings folder. Parts are read once, so loading at each paint is cheap.
class CEMF {
public:
    /// Where the model code of the open unit comes from. An empty function stands for no open unit.
    static void SetModelCodeSource(std::function<QString()> source);

    /// A part that does not exist is a data fault and leaves no picture. A full path is loaded as it is, and may be
    /// missing.
    bool Load(const QString& name);
    void Record(const std::function<void(QPainter&)>& draw);
    bool IsLoaded() const { return m_picture.HasPicture(); }
    /// The name last asked for, and the file that answered.
    const QString& Name() const { return m_name; }
    const QString& LoadedPath() const { return m_path; }

    /// Stretches the picture over the rectangle. With its left edge right of its right edge the picture is mirrored,
    /// with its top below its bottom it is upside down. False when there is no picture.
    bool Draw(QPainter& painter, const QRectF& target, QPointF sourceOffset = {}) const;
    bool Draw(QPainter& painter, double left, double top, double right, double bottom) const;

    /// In screen pixels; 0 without a picture.
    int GetWidth() const { return m_picture.GetWidth(); }
    int GetHeight() const { return m_picture.GetHeight(); }
    /// Height over width; 0 without a picture.
    double GetAspectRatio() const;

    /// The parts of the picture's width, 0 to 1, at its left and right ends where it leaves everything as it was: a
    /// neighbour drawn over them covers nothing of it. None for a recorded picture.
    struct BlankEnds {
        double left = 0;
        double right = 0;
    };
    BlankEnds GetBlankEnds() const { return m_blankEnds; }

private:
    CPictureImage m_picture;
    BlankEnds m_blankEnds;
    QString m_name;
    QString m_path;
};
