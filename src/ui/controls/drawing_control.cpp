/*
 * Paints a picture, either loaded by name or recorded from a drawing function, inside the frame.
 * Both sources fill the same picture, so the later one is shown. PictureRect() works out the place
 * afresh at each paint, so a resize or a new scale needs no stored layout.
 */
#include "ui/controls/drawing_control.h"

#include "ui/controls/look.h"

#include <QPainter>

CDisegnoCtl::CDisegnoCtl(QWidget* parent) : QFrame(parent)
{
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

bool CDisegnoCtl::Load(const QString& name)
{
    // Only queues a repaint, which comes after the picture below has been loaded.
    update();
    return m_picture.Load(name);
}

void CDisegnoCtl::CreateDisegno(const std::function<void(QPainter&)>& drawUnit)
{
    m_picture.Record(drawUnit);
    update();
}

void CDisegnoCtl::SetScale(double stretch, int zoomPercent)
{
    m_stretch = stretch > 0 ? stretch : 1;
    m_zoomPercent = zoomPercent > 0 && zoomPercent <= 100 ? zoomPercent : 100;
    update();
}

QRectF CDisegnoCtl::PictureRect() const
{
    const QRectF box = QRectF(rect()).adjusted(look::kMargin, look::kMargin, -look::kMargin, -look::kMargin);
    const QSizeF natural(m_picture.GetWidth(), m_picture.GetHeight() / m_stretch);
    // In a box of 200 x 100, a 400 x 100 picture with stretch 2 counts as 400 x 50, fits as 200 x
    // 25, and at 50 percent becomes 100 x 12.5.
    QRectF picture({}, natural.scaled(box.size(), Qt::KeepAspectRatio) * m_zoomPercent / 100);
    picture.moveCenter(box.center());
    return picture;
}

void CDisegnoCtl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    m_picture.Draw(painter, PictureRect());
}
