#pragma once

#include "makers/coils/hccoils.h"

class CBatteriaSect;

/// What the water, refrigerant and steam coils of the maker HCCOILS share: the size and the air of the request, the
/// call with its log, the message of a refusal, and what the section keeps of an answer.
namespace hccoils_coil {

/// Sets `NBatt` by the rule of the split coils, and the finned size of one coil at these places of the input (none
/// with the overall size imposed, which the caller then sends). The air flow is that of one coil, at its inlet.
void PutSizeAndAir(CBatteriaSect& coil, CoilExchangeInput& input);
/// m³/s at the inlet of a flow of standard air in m³/h, as the library takes it.
double InletAirFlow(double flow, double temperature, double relHumidity);
/// The same of one coil of the section, at its humidity.
double InletAirFlow(const CBatteriaSect& coil, double temperature);
/// The fins per inch that the maker offers in the geometry, "4 by inch" and so on.
std::vector<int> FinsPerInch(int geometry);

/// Calls the library and logs its answer; else the message that names the input out of range, or empty.
bool Call(const CoilExchangeInput& input, COILMULTIRESULT& result, QString& refusal, bool nameOnlyForSize);
/// "Name (least - largest)" of an input out of range, in the program's words for the connection's size; only those
/// words with `nameOnlyForSize`. Empty without a name.
QString RefusalOf(const QString& name, double least, double largest, bool nameOnlyForSize);
/// Keeps the air side, the rows and circuits, the sizes, the code, the connection and the price in euros.
void Store(const COILMULTIRESULT& result, CBatteriaSect& coil);
/// The place, from 1, of the longest of `sizes` that the text holds after its first character; else `none`.
int ConnectionIndex(const QString& connection, std::span<const char* const> sizes, int none);

} // namespace hccoils_coil
