#pragma once

#include "core/texts.h"
#include "makers/coils/coil_exchange.h"

#include <QString>

#include <array>
#include <vector>

/// Capacities are kept in kcal/h, as the makers' libraries give them.
inline constexpr double kKcalPerKw = 860;

/// The least room beside an electric heater, for its terminal box; mm.
inline constexpr double kLeastHeaterSideRoom = 100;

enum class CoilKind { Heating = 1, Cooling = 2 };

/// Values of `COSTRUTTORE`.
namespace coil_maker {
inline constexpr int Dbm = 1; ///< The built-in calculation.
inline constexpr int ThreeS = 2;
inline constexpr int Intersam = 3;
inline constexpr int RoenEst = 4;
inline constexpr int Hidria = 5;
inline constexpr int Tps = 6;
inline constexpr int Faco = 7;
inline constexpr int Kfl = 8;
inline constexpr int HcCoils = 9;
} // namespace coil_maker

/// Values of `TipoBatt`.
namespace coil_geometry {
inline constexpr int P60 = 1;
inline constexpr int P3012 = 2;
inline constexpr int P30 = 13;
inline constexpr int P40 = 94;
inline constexpr int G3 = 3; ///< The second geometry of ROEN EST (S30.12), 3S (P40), FACO (P4016) and HCCOILS (5/8").
} // namespace coil_geometry

/// Values of a water coil's `TipoPotenza`. Refrigerant and steam coils count the same four from 1.
namespace coil_target {
inline constexpr int Kcal = 0;
inline constexpr int Kilowatt = 1;
inline constexpr int OutletTemperature = 2;
inline constexpr int Rows = 3;
} // namespace coil_target

inline constexpr int kRelativeHumidity = 1; ///< As `TipoUmgin`.
inline constexpr int kWetBulb = 2;
inline constexpr int kHumidityRatio = 3; ///< g/kg
inline constexpr int kSteam = 9;         ///< As `TipoLiq`.

/// The values of a coil section, which its selection and the makers' adapters read and write directly. Those named
/// like a column are stored. Temperatures are in °C, humidities in %, lengths in mm.
struct CoilData {
    CoilKind kind = CoilKind::Cooling;
    bool reheater = false; ///< By `CheckPostRiscaldamento`.

    // The duty
    double PORT = 0; ///< m³/h
    double Tgin = 0;
    double Umgin = 0;
    int TipoUmgin = kRelativeHumidity;
    double Tlin = 0;
    double Tlout = 0; ///< Or the liquid flow, as `TipoPortLiq` says.
    int TipoPortLiq = 0;
    int TipoLiq = 1;
    int TipoGlic = 0;
    double PercGlicole = 0;
    int TipoPotenza = coil_target::Rows;
    double target = 0; ///< What the next calculation must reach, as `TipoPotenza` says; 0 for not given.
    double safety = 0;
    int TRATINVERNO = 0; ///< The duty is the winter one.

    // The construction asked for
    int COSTRUTTORE = coil_maker::Dbm;
    int MODOCALCOLO = 0;
    int TIPOSELEZIONE = 0;
    int TipoBatt = coil_geometry::P60;
    double PassoAlette = 2.5;
    int AUTOPASSOALETTA = 0;
    int TipoTubo = 1;   ///< Place in the maker's list, from 1.
    int TipoAletta = 0; ///< The same, from 0.
    int SELTUBO = -1;   ///< The ids of those entries: material << 16 | thickness in µm.
    int SELALETTA = -1;
    int TELAIO = 0;
    int TipoCircuiti = 0;
    double CIRCUITIDPMAX = 20; ///< kPa, or the number of circuits, as `TipoCircuiti` says.
    int BASE = 0;
    int ALT = 0;
    int DIMFT = 0; ///< Chosen by its overall size.
    double FUORITUTTOL = -1;
    double FUORITUTTOH = -1;
    bool customOverallSize = false; ///< The two above were given by hand.
    bool customFinnedSize = false;  ///< So were the two below.
    double customFinnedLength = 0;
    double customFinnedHeight = 0;
    int DIMCOLL = 1;
    int COLLMATERIALE = -1;
    int COLLDIREZIONE = 0;
    int COLLDIMENSIONE = 0;
    bool customManifoldSize = false;
    int PREDISP = 0; ///< Only its place is prepared; no coil is supplied.
    int TERMOSTATO = 0;
    int MATBAC = 0;
    int AUTOCOIL = 0;

    // The droplet separator, by `SetSeparator`
    int Separatore = 0; ///< 0 for none.
    double separatorDepth = 100;
    TextId separatorTextId{};
    int separatorCurve = 0;           ///< Of its pressure drop; 0 by its type, -1 when the maker gives the value.
    double separatorPressureDrop = 0; ///< Pa

    // The coil chosen
    int Ranghi = 0; ///< Not above 0: none is.
    int NBatt = 1;
    int NCircuiti = 0;
    QString coilCode;
    QString Collin; ///< Connections, such as `1 1/4"`, "DN25" or "2x54 mm".
    QString Collout;
    double coilPrice = 0;  ///< Of one coil, in the price list's currency; above 0 for a chosen coil.
    double coilWeight = 0; ///< Of one coil, kg.
    double BASEBATT = 0;   ///< The finned face of one coil.
    double ALTBATT = 0;
    double COILLENTOT = 0; ///< Overall.
    double ALTFUORITUTTO = 0;
    int Spessore = 0;        ///< Depth along the air flow.
    double QUOTAD = 0;       ///< Room that the manifolds take beside the fins.
    double QUOTADMAX = 0;    ///< The largest of the unit.
    double Superficie = 0;   ///< m²
    double liquidVolume = 0; ///< m³
    double tubeThickness = 0;
    double finThickness = 0;
    double frameThickness = 1.5;
    double manifoldSpacingDepth = 0; ///< Between inlet and outlet.
    double manifoldSpacingHeight = 0;
    double manifoldHeight = 0; ///< Of the lower connection; 0 centres the two.
    double spallaCurve = 0;    ///< Side plates, where the maker gives them.
    double spallaB = 0;
    double spallaTop = 0;

    // Its performance; capacity and flows are those of all `NBatt` coils
    double Potenza = 0; ///< kcal/h
    double RappST = 0;  ///< Sensible share of it.
    double UMGIN1 = 0;  ///< The inlet humidity as a relative one.
    double Tgout = 0;
    double Umgout = 0;
    double Velgas = 0;       ///< m/s
    double DpAir = 0;        ///< Pa
    double shownDpAir = 0;   ///< The maker's figure, where the unit counts another.
    double dryDpAir = 0;     ///< With dry fins.
    double Condensa = 0;     ///< kg/h
    double TLOUT1 = 0;       ///< The liquid outlet temperature found.
    double PortataLiq = 0;   ///< dm³/h
    double PORTATALIQKG = 0; ///< kg/h
    double Velliq = 0;       ///< m/s
    double DpLiq = 0;        ///< kPa
    int skippedTubes = 0;
    int tubesPerRow = 0;                ///< As a maker that counts them has answered.
    std::array<QString, 3> resultTexts; ///< Remarks of the maker's library.
    std::vector<COILMULTIRESULT> candidates;
    int SELPOS = -1;         ///< The candidate that the user chose, from 1.
    int candidateCount = 0;  ///< As the maker answered; a single one is not always listed.
    int chosenCandidate = 0; ///< From 1.
    int coilHand = 0;        ///< For which the coil was chosen: 1 right, 2 left.

    // The verification: the same coil in the other season
    int STAMPAVERIFICA = 0;
    int VERIFICA = 0; ///< It has been calculated.
    int TIPOPOTENZAVER = 0;
    int RESAMAX = 0;
    int liquidInputKind = 1; ///< 0 the outlet temperature is given, 1 and 2 the flow.
    double TGINVER = 0;
    double UMGINVER = 0;
    double TLINVER = 45;
    double TLOUTVER = 40;
    double PORTATALIQVER = -1;
    double TEMPUSCITAFREDDAVER = 0; ///< The outlet air temperature asked for.
    double TGOUTVER = 0;
    double UMGOUTVER = 0;
    double POTENZAVER = 0; ///< kcal/h
    struct {
        double liquidFlow = 0;         ///< dm³/h; of a refrigerant kg/h
        double liquidVelocity = 0;     ///< m/s
        double liquidPressureDrop = 0; ///< kPa
        double airPressureDrop = 0;    ///< Pa
        double refrigerantResult = 0;
        QString refusal;            ///< The maker's own words, when it would not rate the coil.
        bool shortOfTarget = false; ///< Rated, but short of what was asked: the air leaves as rated.
        bool heldBack = false;      ///< Its valve holds the water back to give no more than was asked.
    } verification;
};
