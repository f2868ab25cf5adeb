#pragma once

// How the printed pages describe a damper. All texts are in the print language.

#include "core/texts.h"

class CBaseSect;

/// Fills in a description: (V1) the material, (V2) the size, (V7) the number of dampers, (V4) each one's share of
/// `airFlow` (m³/h) in the unit's measure, (V5) that measure and (V6) the face.
QString DescribeDamper(const CBaseSect& holder, QString text, double airFlow);
/// "n°2x" ahead of a damper's size: how many there are.
QString DamperCountText(int count);
/// The hand lever or the actuator; empty when it has neither.
QString DescribeDamperDrive(const CBaseSect& holder);
