#pragma once

#include "ui/controls/base_grid.h"

/// The form of a filter section: its accessories, and the pressure drop that comes of them.
class CFiltriView : public CBaseGrid {
public:
    explicit CFiltriView(CBaseSect& section);
};
