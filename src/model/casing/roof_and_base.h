#pragma once

#include "model/casing/panel.h"
#include "model/casing/structure_items.h"

#include <array>
#include <vector>

/// One roof sheet of a module. Millimetres.
struct infoCopertura {
    int quantita = 1;
    double lunghezza = 0;
    double larghezza = 0;
    int tipoTetto = -1; ///< also the sheet material
    double fattore = 0; ///< sheet thickness of the roof type
    double area = 0;    ///< m² of all the sheets
    double pos1 = 0;    ///< nominal size across the module
    double pos2 = 0;    ///< nominal size along it
    double pos3 = 0;    ///< x and y on the roof-sheet wall
    double pos4 = 0;
    double valore = 0;
    int tipoLamiera = 0;
    int indice = -1; ///< running number through the unit
    int idParte = -1;
    std::array<double, 4> sporgenze{}; ///< overhangs: front, back, left, right
    QString codice;
    QString testo1;
    QString testo2;
    QString testo3;
    QString testo4;
    std::vector<lavPann> lavorazioni;
};

/// One row of the unit's roof list: all the equal sheets.
struct CoperturaInfo {
    double lunghezza = 0; ///< the larger size
    double larghezza = 0;
    int quantita = 0;
    int id = -1;
    QString codice;
    Money prezzo;
    Money costo;
    double peso = 0;
    infoCopertura lamiera; ///< the first of the sheets
    std::vector<profModulo> moduli;
};

/// The unit's roof list.
class CSortingCoperturaArray : public std::vector<CoperturaInfo> {
public:
    /// The largest sheet first.
    void Sort();
};

/// As a material or a thickness: that of the unit's base-frame type.
inline constexpr int kFromBaseFrameType = -3;

/// One piece of a module's base frame. Millimetres.
struct infoBasamento {
    double spess = kFromBaseFrameType;
    int mat = kFromBaseFrameType;
    double area = 0;    ///< the priced quantity: m² or metres, by the base-frame type
    double valore = 0;  ///< weight, kg
    double atelaio = 0; ///< height
    double btelaio = 0; ///< length
    int ntelaio = 0;
    bool brinforzo = false;
    bool subase = false;  ///< runs across the unit
    double lunghezza = 0; ///< the flat sheet
    double larghezza = 0;
    int tipo = 0;
    int poslamierato = -1; ///< index of the defining part in `CasingState::m_lamierati`
    double xrinforzo = -1;
    double yrinforzo = -1;
    int lato = -1;
    double quantita = 1;
    std::vector<double> posizioni; ///< supports under the drip trays
    QString codice;
    QString testo1;
    QString testo2;
    QString testo3;
    QString testo4;

    /// The same piece to make, wherever it lies and however many there are.
    bool operator==(const infoBasamento& other) const;
};

/// One row of the unit's base-frame list: all the equal pieces.
struct BasamentoInfo {
    double lunghezza = 0;
    int quantita = 0;
    int id = 0;
    double atelaio = 0;
    Money prezzo;
    Money costo;
    int mat = 0;
    double spess = 0;
    std::vector<profModulo> moduli;
    bool brinforzo = false;
    bool subase = false;
    double lunghezzaSvil = 0;
    double larghezzaSvil = 0;
    int poslamierato = -1;
    double xrinforzo = -1;
    double yrinforzo = -1;
    int lato = -1;
    std::vector<double> posizioni;
    std::vector<int> rinforzi; ///< indexes of the module's reinforcements that meet this piece
    QString codice;
    QString testo1;
    QString testo2;
    QString testo3;
    QString testo4;

    /// The row of one piece, as yet without modules and reinforcements.
    static BasamentoInfo FromElement(const infoBasamento& element);

    /// The same piece to make: size, sheet, supports and reinforcements, the last two in any order.
    bool operator==(const BasamentoInfo& other) const;
};

/// The unit's base-frame list.
class CSortingBasamentoArray : public std::vector<BasamentoInfo> {
public:
    /// Frame before reinforcements, the longest piece first.
    void Sort();
};
