#pragma once

#include "ui/controls/base_grid.h"

/// The form of a plenum: its accessories and the length that comes of them. The rules are in PlenumSelection.
class CPlenumView : public CBaseGrid {
public:
    using CBaseGrid::CBaseGrid;
};
