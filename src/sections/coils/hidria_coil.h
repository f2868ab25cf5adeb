#pragma once

/// What the water and the refrigerant coils of the maker HIDRIA share.
namespace hidria_coil {

/// mm between the first and the last row's connections, by HIDRIA's table of its geometries (`TipoBatt`), outlet
/// headers and rows; where the table has none, the larger of the inlet header and the rows' pitches.
double BundleDepth(int geometry, double outletHeader, double inletHeader, int rows);

} // namespace hidria_coil
