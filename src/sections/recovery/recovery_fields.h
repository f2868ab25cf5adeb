#pragma once

#include "sections/filters/value_table.h"

#include <optional>

class CBaseSect;
class CRecuperatoreSect;
class CSerrandeSect;

/// The pieces of report fields that plate exchangers and wheels share, in the print language.
namespace recovery_fields {

/// Nothing for a field number that is somebody else's.
using Field = std::optional<QString>;

QString Temperature(double value);
QString Humidity(double value, int decimals = 2);
QString Whole(double value);
QString DropOrNone(double drop);
/// An air flow, m³/h, in the unit that the offer shows flows in, and the name of that unit.
QString FlowText(const CRecuperatoreSect& section, double flow);
QString FlowUnit(const CRecuperatoreSect& section);

QString Text(int id);
QString TextOr(const TextNumbers& table, int value, const QString& otherwise);
/// Blank unless the accessory has that value.
QString TextIf(const CBaseSect& section, int accessory, int value, int text);

QString DamperLine(CRecuperatoreSect& section, const CSerrandeSect& holder, int text);
QString ServoText(const CSerrandeSect& damper);
/// The size, the drive and the fittings of the first or the third damper.
Field OuterDamperField(CRecuperatoreSect& section, int field, bool first);
/// The sentence on the dampers in the commercial offer.
QString DampersSentence(CRecuperatoreSect& section, bool three);
QString FilterDropLine(CRecuperatoreSect& section, int field);
QString EnergyClassRatio(CRecuperatoreSect& section);
/// The heaters of a standard unit.
Field HeaterField(CRecuperatoreSect& section, int field);
/// The sheet of a standard unit's pre-heater, whose fields the exchanger answers. An electric heater section's own
/// sheet, BattElet.ogl, numbers its fields as that section does, and would print the exchanger's figures in them.
inline constexpr const char* kPreHeaterSheet = "BattEletPre.ogl";

} // namespace recovery_fields
