#pragma once

#include "core/texts.h"

#include <QStringList>

#include <optional>
#include <vector>

/// A row of the burner catalogue: a gas burner with its combustion chamber. Lengths in mm.
struct Burner {
    enum Stage { Single = 1, Two = 2, Modulating = 3 };

    QString MODELLO;
    double POTENZA = 0; ///< kW
    double BASE = 0;
    double ALTEZZA = 0;
    double LUNGHEZZA = 0;
    double SCARICOFUMI = 0; ///< the flue's diameter, and its place
    double XSCARICOFUMI = 0;
    double YSCARICOFUMI = 0;
    bool MONOSTADIO = false;
    bool BISTADIO = false;
    bool MODULANTE = false;
    int TAGLIABRUCIATORE = 0;
    int PORTNOM = 0; ///< m³/h at which the air loses PDNOM Pa
    int PDNOM = 0;
    double PESO = 0; ///< kg

    /// Where the production drawing places the burner's blocks, mm.
    struct Drawing {
        double BASX1 = 0; ///< the first base profile, from the block's start
        double BASX2 = 0; ///< the second, back from its end
        double LENCADBLOCK = 0;
        double BASECADBLOCK = 0;
        double SPESSPIASTRA = 0; ///< the plate and head that stand out of the side wall
        double POSXFUMICAD = 0;  ///< the flue, from the block's start and from the plate's face
        double POSYFUMICAD = 0;
        double DIAMFUMICAD = 0;
    } drawing;

    bool Offers(int stage) const;
    /// Pa, at an air flow in m³/h.
    double PressureDrop(double airFlow) const;
};

/// The bought parts that make a burner of one size and stage.
struct BurnerModules {
    QStringList m_codiciModuli; ///< price codes; an empty one stands for no part
    QString m_descrModulo;
    TextId m_idTestoModulo{};
};

/// In the catalogue's order.
const std::vector<Burner>& Burners();

/// With `withFlue`, the flue's two parts too.
std::optional<BurnerModules> LoadBurnerModules(int size, int stage, bool withFlue);
