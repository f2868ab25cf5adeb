#pragma once

#include "formats/cad/graphic.h"

namespace cad {

/// What a dimension or a leader shows, as plain lines and one text: the extension lines, the dimension line with an
/// arrow at each end and the measured text above its middle; or a leader's two strokes, its arrow and its text. The
/// painter paints these, and a DXF file keeps them as the dimension's picture block. Empty for any other graphic.
std::vector<Graphic> DimensionGeometry(const Graphic& dimension);

} // namespace cad
