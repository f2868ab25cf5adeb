#pragma once

#include <QString>

#include <optional>

class CRecupStaticoSect;

/// The numbered fields of a plate exchanger's pages, by topic. Each gives nothing for a number that is not its own.
namespace plate_fields {

using Field = std::optional<QString>;

Field PerformanceField(CRecupStaticoSect& section, int field);
Field SummerField(CRecupStaticoSect& section, int field);
Field BypassField(CRecupStaticoSect& section, int field);
Field ConstructionField(CRecupStaticoSect& section, int field);
Field DamperField(CRecupStaticoSect& section, int field);
Field FilterField(CRecupStaticoSect& section, int field);

/// An air flow, m³/h, in the unit that the offer shows flows in, and the name of that unit.
QString FlowText(const CRecupStaticoSect& section, double flow);
QString FlowUnit(const CRecupStaticoSect& section);

} // namespace plate_fields
