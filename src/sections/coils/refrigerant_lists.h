#pragma once

#include "sections/coils/coil_lists.h"

class RefrigerantCoilSect;

// What the form of a direct-expansion, condenser or steam coil offers, by the coil's maker, geometry and fluid.
namespace refrigerant_list {

ChoiceList Makers(const RefrigerantCoilSect& coil);
/// The first is the one for a fluid that the list lacks.
ChoiceList Fluids(const RefrigerantCoilSect& coil);
ChoiceList Geometries(const RefrigerantCoilSect& coil);
CoilConstruction Construction(const RefrigerantCoilSect& coil);
ChoiceList Frames(const RefrigerantCoilSect& coil);
ChoiceList HumidityKinds(const RefrigerantCoilSect& coil);
ChoiceList GasCircuits(const RefrigerantCoilSect& coil);
ChoiceList Requirements();
ChoiceList CalculationModes(const RefrigerantCoilSect& coil);
/// HCCOILS's connections, when the rows are given: steel for steam, copper for a refrigerant.
ChoiceList ConnectionSizes(const RefrigerantCoilSect& coil);
/// The calculation modes of FACO, with `MODOCALCOLO` by the setting "MODALITAFACO".
bool HasFacoModes(const RefrigerantCoilSect& coil);

// The choices of a maker whose list holds them elsewhere than first, for a value that its list lacks.
int DefaultGeometry(const RefrigerantCoilSect& coil);
int DefaultFluid(const RefrigerantCoilSect& coil);

} // namespace refrigerant_list
