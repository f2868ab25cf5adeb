#pragma once

#include "sections/recovery/recovery_fields.h"

class CRecupStaticoSect;

/// The numbered fields of a plate exchanger's pages, by topic. Each gives nothing for a number that is not its own.
namespace plate_fields {

using namespace recovery_fields;

Field PerformanceField(CRecupStaticoSect& section, int field);
Field SummerField(CRecupStaticoSect& section, int field);
Field BypassField(CRecupStaticoSect& section, int field);
Field ConstructionField(CRecupStaticoSect& section, int field);
Field DamperField(CRecupStaticoSect& section, int field);
Field FilterField(CRecupStaticoSect& section, int field);

} // namespace plate_fields
