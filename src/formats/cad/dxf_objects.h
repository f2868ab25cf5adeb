#pragma once

#include <string>
#include <vector>

class DL_WriterA;

namespace cad::dxf {

/// A named group of the model space, by the handles its members were written with.
struct GroupRecord {
    std::string name;
    std::vector<unsigned long> members;
};

/// The OBJECTS section of a DXF 2000 file: the named dictionaries, the model and paper layouts, the standard
/// multiline style and the plot-style placeholder, each with the handle of its owner, so that another program opens
/// the file with nothing to mend. The layouts name the block records that dxflib writes for the model and paper spaces.
/// The groups are listed in the group dictionary, so that another program selects their members together.
void WriteObjects(DL_WriterA& out, const std::vector<GroupRecord>& groups);

} // namespace cad::dxf
