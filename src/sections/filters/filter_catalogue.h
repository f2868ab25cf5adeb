#pragma once

#include "core/section_type.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The catalogue of filter cells and of their holding frames. It is read once, in key order; sizes are in mm.

/// The nominal sizes of a cell, bare and in its frame.
namespace cell_size {
inline constexpr int Whole = 592, Large = 490, Half = 287;
inline constexpr int WholeFramed = 610, LargeFramed = 508, HalfFramed = 305;
} // namespace cell_size

/// The TIPO of a cell. The accessories of a section may name further ones.
namespace filter_kind {
inline constexpr int Panel48 = 1, Bag = 3, RigidBag = 4, Absolute = 5, Roll = 6, Carbon = 7, Panel98 = 12;
}

/// The EFFICIENZA of a cell.
namespace filter_grade {
inline constexpr int M6 = 1, F7 = 2, F8 = 3, F9 = 4, G4 = 6, H10 = 8, M5 = 10, Carbon = 14, G3 = 16;
}

/// A row of [TELAI PER FILTRI].
struct FilterFrame {
    int IDTELAIO = 0;
    int DIMATEL = 0; ///< height
    int DIMBTEL = 0; ///< width
    int DIMCTEL = 0; ///< depth
    int IDMATERIALE = 0;
    QString CODICE;
    double PESO = 0;
};

/// A row of INFOFILTRI, with its frame.
struct FilterCell {
    static constexpr int kNoFrame = 0;       ///< Slides in rails, which take room between the rows.
    static constexpr int kSelfHolding = -99; ///< Needs neither frame nor rails.

    int IDFILTRO = 0;
    int TIPO = 0;
    int EFFICIENZA = 0;
    int DIMA = 0; ///< height
    int DIMB = 0; ///< width
    int DIMC = 0; ///< depth
    int IDDIMTELAIO = kNoFrame;
    int LIMITE = 0; ///< The most that the cell may take, m³/h.
    double PESOFILTRO = 0;
    QString CODICEPREZZO;
    QString NOMEBLOCCO;
    double DPINIZIALE = 0; ///< Pa, clean, at PORTATANOM.
    double PORTATANOM = 0;
    double AREAFILTRAZIONE = 0; ///< Of the medium, m².
    FilterFrame frame;
};

/// The bank that [SEZIONI_FILTRANTI] prescribes for one type of filter in one unit size.
struct PrescribedBank {
    /// Whole and half cell of the coarse classes, the same of the others, then the extra cell of each.
    std::array<int, 6> IdFiltriMacchina{};
    int NCelleMacchinaIntere = 0;
    int NCelleMacchinaMezze = 0;
    int NCelleMacchinaExtra = 0;
};

/// The active cells of a kind and class.
std::vector<const FilterCell*> FindInfoFiltri(int kind, int efficiency);
const FilterCell* FindFilterCell(int id);
/// The first active cell of that face; of any depth unless one is given.
const FilterCell* FindFilterCell(int kind, int efficiency, int height, int width, std::optional<int> depth = {});

const FilterFrame* FindTelaio(int id);
/// The first frame of that size; of any material unless one is given.
const FilterFrame* FindTelaio(int height, int width, int depth, std::optional<int> material = {});

/// Nothing when the size has no row, and its cells are chosen automatically.
std::optional<PrescribedBank> FindPrescribedBank(int machineId, SectionType type);
