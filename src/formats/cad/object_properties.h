#pragma once

#include "formats/cad/graphic.h"

/// The properties that a CAD program reports of every graphic beside those written on it: what kind of object it is,
/// and where an arc starts and ends. Library drawings are checked and mended through them when their blocks are
/// imported.
namespace cad {

/// "M_ObjectType": the object's kind in the CAD program's words ("Block insertion", "Elliptical arc", "Line"...).
inline constexpr char kObjectType[] = "M_ObjectType";
/// Of an arc: the angles of its start and of its end about its centre, radians counter-clockwise from +x.
inline constexpr char kStartAngle[] = "M_StartAngle";
inline constexpr char kFinishAngle[] = "M_FinishAngle";

/// The property's value: one written on the graphic, else one of those above that it has; an invalid value when it
/// has neither.
QVariant ObjectProperty(const Graphic& graphic, const QString& name);
/// Writes a property. An arc's angle moves that end along the arc's circle; any other name is written on the graphic.
/// False when the graphic cannot take the value (an angle that is no number, or of a graphic that is no arc).
bool SetObjectProperty(Graphic& graphic, const QString& name, const QVariant& value);

} // namespace cad
