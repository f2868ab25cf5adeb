#pragma once

#include "makers/coils/dbm.h"

class RefrigerantCoilSect;

// The built-in maker's calculation of a direct-expansion, condenser or steam coil. The maker is asked for one coil with
// its share of the air; the section keeps the capacity and the flows of all its coils.

/// Also decides whether the coil is split, and gives stainless tubes a frame of their own steel.
dbm::Input FillDbmInput(RefrigerantCoilSect& coil);
/// For the coil already chosen, as it heats this air with its fluid condensing at `temperature`.
dbm::Input FillDbmCheckInput(RefrigerantCoilSect& coil, double airTemperature, double airHumidity, double temperature);
/// Makes an answer the section's coil.
void StoreDbmResult(const dbm::Output& output, RefrigerantCoilSect& coil);
