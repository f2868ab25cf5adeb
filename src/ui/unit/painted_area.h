/*
 * Calls the function it was given at each paint event, with an antialiased painter and the
 * widget's whole rectangle. Whatever the function refers to must live as long as the widget.
 */
#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

/// A widget that a function paints.
class PaintedArea : public QWidget {
public:
    using Paint = std::function<void(QPainter& painter, const QRectF& area)>;

    PaintedArea(const QString& name, QSize minimumSize, Paint paint) : m_paint(std::move(paint))
    {
        setObjectName(name);
        setMinimumSize(minimumSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_paint(painter, rect());
    }

private:
    Paint m_paint;
};
