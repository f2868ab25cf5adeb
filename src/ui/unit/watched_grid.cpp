#include "ui/unit/watched_grid.h"

#include <QMouseEvent>

CMyGridLavWnd::CMyGridLavWnd(QWidget* parent) : CGenGridWnd(parent)
{
    // The delegate commits only what the user has edited, not what the program fills in.
    connect(itemDelegate(), &QAbstractItemDelegate::commitData, this,
            [this] { marks.cellChanged = marks.firstColumnUsed = true; });
}

void CMyGridLavWnd::mousePressEvent(QMouseEvent* event)
{
    if (indexAt(event->pos()).isValid())
        marks.clicked = true;
}

void CMyGridLavWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    if (indexAt(event->pos()).column() != 0)
        return;
    marks.firstColumnUsed = true;
    CGenGridWnd::mousePressEvent(event);
    CGenGridWnd::mouseDoubleClickEvent(event);
}
