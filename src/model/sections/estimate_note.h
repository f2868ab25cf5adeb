#pragma once

#include "core/texts.h"

/// Says that figures come from one of the program's own models and not from the maker. Every result view and every
/// page that shows such figures carries it: "/d920000" in a layout.
inline constexpr TextId kEstimateNote{920000};
