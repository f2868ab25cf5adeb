#pragma once

class COffer;

/// The technical compartment: a corridor along one side of the unit, or one on each, that shelters the pipework.
/// Its modules are the last of the module list. Lengths are in mm, between the frame profiles.
namespace casing {

int GetLunghezzaVano(const COffer& offer);

/// The side of compartment 0 or 1: that of the connections, and for the second of two the inspection side.
int GetLatoModuloVano(const COffer& offer, int compartment);

void AddModuloVano(COffer& offer, double length, double width, int compartment);

/// Counts the compartments. A double one gets its two modules here; true means that the single one is still to add.
bool PreparaVanoTecnico(COffer& offer);

} // namespace casing
