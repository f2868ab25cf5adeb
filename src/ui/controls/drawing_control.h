#pragma once

#include "formats/pictures/emf.h"

#include <QFrame>

/// Previews a drawing, such as a unit's or a template's, centred and as large as it fits.
class CDisegnoCtl : public QFrame {
public:
    explicit CDisegnoCtl(QWidget* parent = nullptr);

    /// By name or full path, as CEMF::Load(). A missing picture leaves the preview empty.
    bool Load(const QString& name);
    /// Shows what `drawUnit` paints. The drawing is kept in memory.
    void CreateDisegno(const std::function<void(QPainter&)>& drawUnit);
    /// The picture's height is divided by `stretch`. A zoom outside 1 to 100 percent counts as 100.
    void SetScale(double stretch, int zoomPercent);
    QRectF PictureRect() const;

    QSize sizeHint() const override { return {360, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CEMF m_picture;
    double m_stretch = 1;
    int m_zoomPercent = 100;
};
