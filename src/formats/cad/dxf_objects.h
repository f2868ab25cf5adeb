#pragma once

class DL_WriterA;

namespace cad::dxf {

/// The OBJECTS section of a DXF 2000 file: the named dictionaries, the model and paper layouts, the standard
/// multiline style and the plot-style placeholder, each with the handle of its owner, so that another program opens
/// the file with nothing to mend. The layouts name the block records that dxflib writes for the model and paper spaces.
void WriteObjects(DL_WriterA& out);

} // namespace cad::dxf
