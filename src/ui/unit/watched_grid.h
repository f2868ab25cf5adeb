#pragma once

#include "ui/controls/grid_window.h"

/// A grid that notes what the user has done in it, for a dialog that asks afterwards. A click chooses nothing, and a
/// double click edits only in the first column.
class CMyGridLavWnd : public CGenGridWnd {
public:
    struct Marks {
        bool cellChanged = false;
        bool clicked = false;
        bool firstColumnUsed = false;
    };

    explicit CMyGridLavWnd(QWidget* parent = nullptr);

    Marks marks;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
