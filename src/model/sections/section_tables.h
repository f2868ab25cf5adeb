#pragma once

#include "core/section_type.h"
#include "model/sections/price_lines.h"

#include <optional>
#include <vector>

// The catalogue tables that hold for every kind of section. Each is read once.

/// A row of [FORMULE LUNGHEZZE].
struct LengthFormula {
    QString condition; ///< Empty holds.
    QString formula;
};

/// The length in mm that [LUNGHEZZE] gives a section type in a unit size; 0 when it gives none.
int CatalogueLength(int machineId, SectionType type);
/// In the order in which they are tried.
const std::vector<LengthFormula>& LengthFormulas(SectionType type);

/// The pressure drop in Pa on a curve of [PERDITE DI CARICO VAR]; nothing when there is no such curve. Beyond the
/// curve's ends it follows the square of the velocity.
std::optional<double> CurvePressureDrop(int curveId, double velocity);
inline constexpr double kLowestCurveVelocity = 1.5;

/// The rows of [TEMPI MANODOPERA] for a section type, or for one of the other ids that the table uses.
const std::vector<tempi>& LabourLines(int sectionId);
inline constexpr int kLabourOfEverySection = 99;
