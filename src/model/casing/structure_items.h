#pragma once

#include "core/money.h"

#include <QString>

#include <array>
#include <vector>

/// Minutes of labour in each of the seven production phases.
using PhaseTimes = std::array<double, 7>;

/// Places in a list of structure components.
namespace component {
inline constexpr int FrameProfiles = 0;
inline constexpr int OmegaProfiles = 1;
inline constexpr int Corners = 2;
inline constexpr int OmegaJoints = 3;
inline constexpr int Panels = 4;
inline constexpr int BaseFrame = 5;
inline constexpr int BaseCorners = 6;
inline constexpr int BaseBrackets = 7;
inline constexpr int Gaskets = 8;
inline constexpr int Roof = 9;
inline constexpr int Packing = 11;
inline constexpr int PanelScrews = 12;
inline constexpr int OmegaGaskets = 13;
inline constexpr int FirstMaterial = 14; ///< a module's `voci` are listed from here on
inline constexpr int UnitCount = 16;
inline constexpr int ModuleCount = 20;
} // namespace component

/// A component of the structure: its catalogue data, and how much of it a module or the unit takes.
struct infoCompStrut {
    QString codice;
    QString codice2;
    QString nome;
    QString unita; ///< of measure
    QString descrizione;
    QString gruppo;
    int tipo = 0;
    double pesoUnitario = 0; ///< kg per metre, piece or m²
    Money prezzo;            ///< per unit of measure
    Money prezzo2;
    int idRiepilogo = 0; ///< line of the cost summary
    int esclusione = 0;  ///< 1: not charged on a unit that the dealer assembles

    double quantita = 0;
    double misura = 0; ///< the length or area behind the quantity
    double peso = 0;
    Money importo;
    PhaseTimes tempi{};
};

/// A quantity of one material, as sections and modules hand it to the structure costs.
struct infoEl {
    int tipo = 0;          ///< sheet material below 20, insulation from 20, panels from 35
    double dimensione = 0; ///< thickness, mm
    double quantita = 0;
    Money prezzo; ///< per unit of the quantity
    QString codice;
    QString descrizione;
    QString unita;
};

/// A line of a module in the price detail.
struct compModuli {
    double quantita = 0;
    QString testo;
};

/// The share of one module in a row of a unit-wide list.
struct profModulo {
    int modulo = 0;
    int quantita = 0;
    int indice = -1; ///< the element or wall within the module
    int tipo = -1;
};

/// Adds the share to the entry of its module, or else as a new one.
void BookToModule(std::vector<profModulo>& shares, const profModulo& share);

/// Values of `ProfiliDim::tipo`. An omega profile is 10 times its `tipoProfilo` plus `Omega`.
namespace summary_kind {
inline constexpr int FrameProfile = 1;
inline constexpr int Omega = 3;
inline constexpr int Corner = 4;
inline constexpr int Panel = 5;
inline constexpr int Gasket = 6;
} // namespace summary_kind

/// A row of the profile list or of a code summary.
struct ProfiliDim {
    double lunghezza = 0; ///< cut length in mm; in a summary, the total length or area
    int quantita = 0;
    int tipo = -1;
    QString codice;
    double valore = 0;
    Money prezzo;
    Money costo;
    std::vector<profModulo> moduli;
};

/// The row of a summary for that kind and code, appended when there is none.
ProfiliDim& SummaryRow(std::vector<ProfiliDim>& summary, int kind, const QString& code);

/// The unit's profile list.
class CSortingProfiliArray : public std::vector<ProfiliDim> {
public:
    /// By kind and code, the longest cut first.
    void Sort();
};
