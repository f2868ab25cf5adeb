#pragma once

#include "model/casing/module.h"

#include <QString>

#include <array>
#include <vector>

// What the 3-D export knows of each module: the library parts of its profile series and the casing records it
// builds from. Lengths in mm.

/// A named numeric parameter that a component builder sets on its part.
struct infoPar {
    QString testo;
    std::array<qint64, 4> riservati{};
    QString nome;
    double valore = 0;
};

/// A profile that replaces the series' own for omegas of one kind.
struct profili3DInfo {
    double valore1 = 0;
    double lunghezza = 0;
    int valore2 = 0;
    int tipoOmega = 0;
    QString nome;
    QString nomeFile;               ///< filled by the export
    std::array<double, 5> valori{}; ///< [1] a height when positive; [3] and [4] two placement offsets
};

/// The module's library parts and their sizes.
struct CModuleInfo {
    QString profilo = "P140-2500";
    QString omega = "P240-2500";
    QString angolo = "AC430-2500";
    QString modulo = "modulo";
    QString pannello = "PANN40";
    QString porta2 = "DOOR240"; ///< doors of kind 2
    QString porta1 = "DOOR140"; ///< doors of kind 1
    std::array<double, 3> dimAngolo{60, 60, 60};
    std::array<double, 4> dimProfilo{0, 0, 0, 40};
    double offsetTelaio = 0; ///< with dimProfilo[3] it names the library subfolder; panels stand that far in
    double offsetOmega = 0;  ///< the height value given to the omegas
    double serie = 0;        ///< the unit's series value
    int valore = 0;
    std::vector<profili3DInfo> profili;
    std::array<std::array<double, 3>, 8> angoli{};

    /// "modulo40-0"
    QString LibrarySubfolder() const;
};

/// One module of the export.
struct MyModule {
    double L = 0, H = 0, P = 0; ///< outer sizes
    double x = 0, y = 0, z = 0; ///< its corner in the unit
    std::array<double, 3> profili{};
    std::vector<infoLavProfili> lavProfili; ///< left empty by this export
    std::vector<CQuotaLamiera> lamiere;     ///< left empty by this export
    bool vano = false;                      ///< a technical compartment: omegas and panels are placed otherwise
    double riserva = -1;
    CModuleInfo info;

    struct Omega : infoOmega {
        int parete = 0;
        double altezza = 0; ///< the height value v
        int numero = 0;     ///< the part number of a numbered omega
    };
    std::vector<Omega> omega;

    struct Panel : svilPann {
        int parete = 0;
        double spessoreExport = 0; ///< d
    };
    std::vector<Panel> pannelli;

    // What the casing priced, so that the model weighs as much.
    double pesoPannelli = 0;
    double pesoStruttura = 0;
};
