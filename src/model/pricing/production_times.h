#pragma once

#include "model/casing/structure_items.h"
#include "model/sections/price_lines.h"

#include <vector>

class CBaseSect;
class COffer;

/// Labour, in minutes, from the time tables of the catalogue.
namespace pricing {

/// A row of [FASI LAVORAZIONI].
struct ProductionPhase {
    int costCentre = 0; ///< from 1
    double hourlyRate = 0;
    QString name;
};

/// Phase n is at index n - 1. There are seven at most.
const std::vector<ProductionPhase>& ProductionPhases();

/// One row of a section's time summary.
struct RiepTempi {
    double cost = 0;
    double minutes = 0;
    int phase = 0;
    int costCentre = 0;
};
using CSortingTempiRiepilogoArray = std::vector<RiepTempi>;

/// The time of `quantity` items of a time code and a size, over all cost centres; 0 for an unknown code. Each cost
/// centre's share is added to `phases`.
double CalcolaTempoCodice(COffer& offer, const QString& code, double size, double quantity,
                          PhaseTimes* phases = nullptr);

/// The time of an operation in one cost centre. The table's formulas speak of `section`, or else of the unit.
double GetTempoLavorazione(COffer& offer, const QString& code, double size, int costCentre,
                           CBaseSect* section = nullptr);

/// Replaces each "TMTABLE(code; size; cost centre)" of a formula, whose variables have their values already, by that
/// time. One that is malformed stays, and fails with the formula.
QString ExpandTimeTable(COffer& offer, QString formula);

/// The sum of the labour lines of a section id whose condition holds for the unit. They are listed in `lines` and
/// added to `phases`.
double CalcolaTempiSezione(COffer& offer, int sectionId, PhaseTimes* phases = nullptr,
                           std::vector<tempi>* lines = nullptr);

/// The times of a section and its sub-sections, as last computed: one row a phase, or one a cost centre.
CSortingTempiRiepilogoArray CalcolaRiepilogoTempiSezione(CBaseSect& section, bool byPhase);

/// Adds the sections' times to the modules that hold them, and gives their sum by cost centre.
PhaseTimes CalcolaTempiPerModulo(COffer& offer);

void AddTimes(PhaseTimes& sum, const PhaseTimes& times, double factor = 1);

} // namespace pricing
