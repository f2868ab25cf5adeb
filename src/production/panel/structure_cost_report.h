#pragma once

#include "formats/pages/paginator.h"

class COffer;

namespace panel {

/// The pages of the structure's cost breakdown that the production panel shows: a title, the detailed breakdown of
/// the unit's code summary with the skins and insulation of each panel, and the shorter one of its profile, joint,
/// gasket, corner and panel components. Changes no price.
PagedDocument StructureCostReport(COffer& offer);

} // namespace panel
