#pragma once

#include "core/rows.h"
#include "core/section_type.h"

#include <vector>

/// A value as the maker's catalogue has it, with this installation's row for it (false when there is none).
struct CatalogueValue {
    Row catalogue;
    Row local;
};

/// An accessory of a section type. Only what has a local row is offered.
struct CatalogueAccessory {
    int id = -1;
    Row local;
    std::vector<CatalogueValue> values; ///< Never empty.
};

/// The accessories of a section type, in the order in which they are listed.
const std::vector<CatalogueAccessory>& AccessoriesOf(SectionType type);
