#pragma once

#include "model/casing/drawing_data.h"
#include "model/casing/omega.h"
#include "model/casing/panel.h"
#include "model/casing/roof_and_base.h"
#include "model/casing/sheet_part.h"
#include "model/casing/structure_items.h"

#include <array>
#include <vector>

class CBaseSect;

/// Indexes into a module's `pareti` and `pareteAttiva`. A wall's number is its index plus 1, and its letter in a
/// face label runs from A to F.
namespace wall {
enum Index : int { Inlet, SideB, Outlet, SideD, Top, Bottom };
inline constexpr int Count = 6;
/// The walls whose x runs along the unit.
inline constexpr std::array<Index, 4> Lengthwise{SideB, SideD, Top, Bottom};

/// The side wall that an inspection or connection side names, and the one that faces it.
constexpr Index OfSide(int side)
{
    return side == 1 ? SideB : SideD;
}
constexpr Index OppositeSide(int side)
{
    return side == 1 ? SideD : SideB;
}
} // namespace wall

/// A punching on a profile of a wall.
struct infoLavProfili {
    int idProfilo = 0;
    int tipoLavorazione = 0;
    int faccia = 0;
    double y = 0;
    double x = 0;
    double lunghezza = 0;
};

/// One wall of a module: the list of its division profiles, and the panels developed between them.
struct infoPareteSezione : CSortingArray {
    explicit infoPareteSezione(int number = 0) : numero(number) {}

    int numero;
    double dim1 = 0; ///< mm, over the frame profiles; for an added wall, its own sizes
    double dim2 = 0;
    int indice = 0;
    int modulo = -1;
    std::vector<svilPann> pannelli;
    std::vector<infoLavProfili> lavProfili;
    bool copertura = false; ///< covered by roof sheets instead of panels

    /// Where an added wall stands inside the module.
    struct Origin {
        double x = 0;
        double y = 0;
        double z = 0;
    } origine;
};

/// Indexes into a module's `testi`.
namespace series_code {
enum Index : int { Profile, Omega, Corner, Joint, Gasket, Count };
}

/// One transport module: a block of sections with its own frame, walls and panels, shipped in one piece.
/// Millimetres and kilograms. It is a plain value, but does not own its sections.
struct infoPannelliSezione {
    /// In the module's own sizes and materials: the unit's value applies.
    static constexpr double kNotSet = -4;

    infoPannelliSezione();

    /// Back to an empty module with its six walls.
    void Reset();

    /// The module's own frame-profile size, or else the unit's.
    double ProfileSize(double ofUnit) const { return dimProfilo > -1 ? dimProfilo : ofUnit; }
    bool Holds(const CBaseSect* section) const;
    bool IsTechnicalCompartment() const;
    QString GasketCode() const;
    /// Its casing components as they are bought and charged, those of quantity 0 too, each with its place in
    /// `component`: the profiles by weight with their offcuts, the base frame's sheet with its loss, the omegas'
    /// gaskets counted with the frame's, the roof last.
    std::vector<std::pair<int, infoCompStrut>> ChargedComponents() const;

    QString sigla;
    std::array<QString, series_code::Count> testi; ///< an empty code stands for that of the unit's component
    int serieProfilo = -1;                         ///< -1 for the unit's

    std::vector<CBaseSect*> sezioni;
    int primaSezione = -1; ///< positions, from 1
    int ultimaSezione = -1;

    /// Between the end frame profiles. While the sections build their walls it is the running length: where the
    /// section at hand starts. A section shipped in parts writes the length of its part here.
    double lunghezza = 0;
    double altezza = 0;    ///< over the frame profiles
    double larghezza = 0;  ///< between them
    double posX = 0;       ///< start along the unit
    double posY = 0;       ///< 0 on the lower line
    double offsetLato = 0; ///< sideways, for a technical compartment

    double dimProfilo = kNotSet;
    double spessorePannello = kNotSet;
    double larghezzaDivisione = kNotSet;
    double matInterno = kNotSet;
    double matEsterno = kNotSet;
    double isolamento = kNotSet;

    int tipoModulo = 0;         ///< 0 an ordinary module; 1 to 3 the further parts of a section shipped in parts
    bool inUso = true;          ///< cleared by a section that has nothing for a further part
    bool superiore = false;     ///< on the upper line
    bool continuaSotto = false; ///< an upper part whose section goes on in the part under it
    bool conRipresa = false;    ///< begins with the return section
    bool flagLinea = false;     ///< its air runs backwards
    bool flagChiusura = false;  ///< its first section is mirrored
    bool nascosto = false;      ///< left out of the costs

    std::vector<infoPareteSezione> pareti; ///< the six of `wall::Index`, then any added ones
    /// Which walls get panels. The ends are open until a section closes them.
    std::array<bool, wall::Count> pareteAttiva{false, true, false, true, true, true};

    std::vector<double> valori; ///< drain-tray length under each section
    double sommaSezioni = 0;
    double valoreChiusura = 0;
    int numeroChiusura = 0;

    std::vector<infoBasamento> basamento;
    std::vector<infoCopertura> copertura;
    std::vector<CQuotaLamiera> lamierati;
    std::vector<infoDwg> disegno;
    CArrayCad oggettiCad;

    std::vector<infoCompStrut> strutturaVal; ///< see `component`
    std::vector<compModuli> componenti;
    std::vector<infoEl> voci;
    PhaseTimes valori2{};

    /// `voci` and `valori2` are the sums of these two, so that either can be computed again by itself.
    struct Share {
        std::vector<infoEl> voci;
        PhaseTimes tempi{};
    };
    Share structureShare;
    Share panelShare;

    double peso = 0;          ///< the sections after the split; everything once the structure is weighed
    double pesoGiunzione = 0; ///< of the junctions that ship with it, which stand in no module's sections
    double pesoPannelli = 0;
    double pesoStruttura = 0;
    double pesoBasamento = 0;
    double pesoCopertura = 0;

    // Metres of gasket.
    double mlGuarnPannelli = 0; ///< everything but the removable panels
    double mlGuarnPorte = 0;    ///< doors and removable panels
    double mlGuarnPorte2 = 0;   ///< removable panels
};

/// The `sigla` of a technical-compartment module.
inline constexpr char kCompartmentName[] = "Vano Tecnico";
