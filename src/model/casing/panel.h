#pragma once

#include "core/money.h"

#include <QString>

#include <vector>

/// Values of `bDoor`.
namespace door_kind {
inline constexpr int None = 0;
inline constexpr int Door = 1;
inline constexpr int Removable = 2;
} // namespace door_kind

/// Values of `tipopannello` on the walls of a module (on a roof-sheet wall it holds the sheet kind).
namespace panel_kind {
inline constexpr int Plain = 0;
inline constexpr int PressureZone = 1;
} // namespace panel_kind

/// Values of `lavPann::tipo`.
namespace machining {
inline constexpr int RoundHole = 1;
inline constexpr int CutOut = 2;
} // namespace machining

/// A hole or cut-out in a panel or a roof sheet, in millimetres from its corner.
struct lavPann {
    int tipo = -1;
    int tipoForo = 1;
    double x = 0;
    double y = 0;
    double z = 0;
    int sx = 0;
    int sy = 0;
    bool flag = false;
    int indice = -1;

    /// The same machining in the same place; `flag` and `indice` do not count.
    bool operator==(const lavPann& other) const;
};

/// What a developed panel and its row in a panel list have in common: size, make-up and fittings.
struct PanelMakeUp {
    double x = 0; ///< cut sizes, mm
    double y = 0;
    double lucex = 0; ///< nominal sizes: the clear opening between the profiles, mm
    double lucey = 0;
    double posz = 0;

    double spessore = 0; ///< names the panel type of the catalogue, and so the thickness
    int matInterno = 0;
    int matEsterno = 0;
    int Isolamento = 0;
    double spessoreLamInterno = 0; ///< mm; 0 for the unit's sheet
    double spessoreLamEsterno = 0;
    int tipopannello = panel_kind::Plain;

    int bDoor = door_kind::None;
    int doorType = 0;
    int nManiglie = 0;
    int oblo = 0;  ///< porthole kind
    int micro = 0; ///< micro-switch kind
    int inc = -1;  ///< hinge side

    QString codice;
    QString nome; ///< given by the display panel list
    double peso = 0;
    int gruppo = 0;
    bool marca = false;
    int indiceLista = -1; ///< row in the display panel list
    std::vector<lavPann> lavorazioni;
    std::vector<lavPann> lavorazioni2; ///< not stored, and not carried into the panel lists

    /// The code of a panel that has none of its own: outer and inner material, thickness, insulation.
    QString DefaultCode() const;
};

/// One developed panel, at its place on a wall.
struct svilPann : PanelMakeUp {
    double posx = 0;
    double posy = 0;
    double area = 0;           ///< of the cut sizes, m²
    bool bEmpty = false;       ///< no panel here: an opening, a damper, or another module
    bool bSoloLamiera = false; ///< a single sheet without insulation
    bool tagliox = false;
    bool taglioy = false;

    // Kilograms: either the three layers are weighed, or the whole panel by its area.
    double pesoEsterno = 0;
    double pesoInterno = 0;
    double pesoIsolante = 0;
    double pesoMq = 0;
    double pesoExtra1 = 0;
    double pesoExtra2 = 0;
};

/// Where a developed panel is. The lists keep it as one number.
struct PanelPlace {
    int module = 0; ///< all three count from 0
    int wall = 0;
    int index = 0;

    static PanelPlace FromId(int id) { return {id / 1000, id % 1000 / 100, id % 100}; }
    int Id() const { return module * 1000 + wall * 100 + index; }

    /// The module's number and the wall's letter: "1A", "2E".
    QString FaceLabel() const;
};

/// How many panels of a list row lie on one face of one module.
struct panelFace {
    QString etichetta;
    int quantita = 0;
    QString testo; ///< name of the first of them
};

/// One row of a panel list: all the equal panels of the unit.
struct PannelliDim : PanelMakeUp {
    int quantita = 0;
    bool bStandard = true;
    double taglio1 = 0; ///< cut sizes recomputed for the display list
    double taglio2 = 0;
    double taglio3 = 0;
    Money prezzo; ///< of one panel
    QString descrizione;
    QString testoPannello;
    std::vector<panelFace> facce;
    std::vector<int> idPannelli; ///< see `PanelPlace`

    /// Makes this the row of that one panel.
    void SetFromSvilPann(const svilPann& panel);

    /// Whether the panel is made like those of this row. Machinings are not compared.
    bool IsStessoPannello(const svilPann& panel) const;
};

/// The unit's panel list.
class CSortingPannelliArray : public std::vector<PannelliDim> {
public:
    /// By panel type; within one code, standard panels first and then by length.
    void Sort();
};
