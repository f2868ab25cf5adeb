#pragma once

class CBaseSect;
class COffer;

// The parts that the factory makes for every wet section, coil or humidifier. Sizes are in mm.

/// The fewest equal modules that fill one direction of a face; split ones are made in whole decimetres.
struct ModuleRow {
    static ModuleRow Filling(int room, int largest);

    int count = 0;
    int size = 0;
};

struct SeparatorModules {
    ModuleRow across;
    ModuleRow up;
};

/// The blades and the frame of one module, as quantities of sheet.
struct SeparatorSheets {
    double blades = 0;
    double frame = 0;
};

/// A droplet separator of folded sheet, which covers the unit's coil face.
struct FactorySeparator {
    SeparatorModules Modules(const COffer& offer) const;
    /// Zero when the material is not in stock.
    SeparatorSheets Sheets(const COffer& offer) const;

    int bends = 2; ///< 2 or 3
    int material = 1;
};

/// How many lengths of guide and pieces of tray span the unit.
int TrayGuides(CBaseSect& section);
int TrayPieces(CBaseSect& section);
