#pragma once

#include "ui/controls/base_grid.h"

class CFiltri;

/// The form of a filter section: its accessories, and the cells and pressure drops that come of them.
class CFiltriView : public CBaseGrid {
public:
    explicit CFiltriView(CFiltri& section);
};
