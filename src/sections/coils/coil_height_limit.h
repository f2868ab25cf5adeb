#pragma once

/// The brand's limit on a coil's finned height, the setting "MAXHALETTATO" in mm: a coil higher than a positive
/// limit is made of two coils of half its height; a negative limit caps the height at its size. Without the
/// setting (read as -1) or with 0, a coil keeps its height.
struct CoilHeightLimit {
    int coils = 1;  ///< `NBatt`
    int height = 0; ///< finned, of one coil
};

CoilHeightLimit LimitCoilHeight(int height);
