#pragma once

#include <QString>

#include <array>

// The calling contract of the coil maker ROEN EST: one entry that rates a water, glycol or direct-expansion coil from
// a long list of arguments by position, in SI units (m³/s, Pa, W, m), and one that prices the coil by the code that
// the first gave. Texts are narrow, in buffers of `kTextSize` bytes.
namespace roen_est {

inline constexpr int kTextSize = 80;
/// What `Price` gives for a coil that it has no price for.
inline constexpr double kNoPrice = -666;

/// Of `HCEC`.
namespace kind {
enum { Heating = 1, Cooling = 2, DirectExpansion = 4 };
}

/// Of `FLUIDO__RE`.
namespace fluid {
enum {
    Water = 1,
    EthyleneGlycol = 2,
    PropyleneGlycol = 3,
    R22 = 4,
    R134a = 6,
    R404A = 8,
    R407C = 9,
    R410A = 10,
    R507A = 11
};
}

/// Of `CIRCUITI__RE`.
namespace circuits {
enum { ByPressureDrop = 1, Given = 3 };
}

/// Of `PASSO__RE`, mm, from 1; the last says none.
inline constexpr double kFinPitches[] = {1.6, 1.8, 2.0, 2.1, 2.3, 2.5, 2.8, 3.0,
                                         3.2, 3.6, 4.0, 5.2, 5.0, 5.5, 6.0, 0.0};

/// 0 on success. The names are those under which callers log them; the unnamed places have no meaning to a caller.
int DLLv5(int HCEC, int GEOMETRIA__RE, int TUBI__RE, int PASSO__RE, double PASSO_LIBERO__RE, int ALETTE__RE,
          int ALETTE_Xoption__RE, int FLUIDO__RE, double FLUIDO_bis__RE, int COLLETTORE__RE, int COLLETTORE_dd__RE,
          int CIRCUITI__RE, int TUBI_SALTATI__RE, double MAX_dp1_UNO__RE, double ALTEZZA_slm__RE,
          double FATTORE_SPORCAMENTO__RE, double FATTORE_SICUREZZA__RE, double PORTATA2, double VELOCITA2, double T2IN,
          double UMIDITA2IN, double T2OUT, double T1IN, double T1OU, double TSURR, double TSOTT, double TEVAP,
          double PORTATA1, double TCOND, double POTENZA, double LUNGHEZZA, double SALTEZZA1, double RANGHI,
          double CIRCUITI, int COLLETTORE_LT3, double UNO, double* _PORTATA2, double* _VELOCITA2, double* _T2IN,
          double* _UMIDITA2IN, double* _T2OUT, double* _UMIDITA2OUT, double* _CADUTA_PRESS2, double* _SHF,
          double* _CONT_H2O, double* _T1IN, double* _T1OUT, double* aux48, double* aux49, double* aux50,
          double* _PORTATA1, double* _VELOCITA1, double* _CADUTA_PRESS1, double* _RESA_NOM, double* _RESA_MAX,
          double* _LUNGHEZZA, double* _ALTEZZA, double* _RANGHI, double* _CIRCUITI, double* _SUPERFICIE1,
          double* _SUPERFICIE2, double* _VOLUME, double* _PESO, double* _PRESSIONE_ATM, double* _CADUTA_PRESS1_COL,
          double* _PORTATA2_kg_s, double* _PORTATA1_kg_s, double* _CONT_H2O_IN, double* _CONT_H2O_OUT, double* _TITOLO1,
          char** code, char** description, double* PRESSIONE1_Tec, const char* AUX_1, double AUX_3, char* AUX_4,
          double AUX_5, double AUX_6, double AUX_7, double AUX_8, int inverse, int timeOutMilliSeconds, double* aux83,
          int* warning, double* aux85, double* aux86, double* aux87, double* aux88, int aux89);

/// The price of the coil of that code, or `kNoPrice`; another negative price comes with a description of why.
double Price(int list, const char* code, int quantity, const char* frame, int currency, int discount, int option,
             const char* customer, char** description, double* net);

/// The arguments of `DLLv5` that callers set, by name, with the values that callers mostly leave.
struct Request {
    int HCEC = kind::Heating;
    int GEOMETRIA__RE = 2;
    int TUBI__RE = 1;
    int PASSO__RE = 6;
    int ALETTE__RE = 1;
    int FLUIDO__RE = fluid::Water;
    double FLUIDO_bis__RE = 0;
    int COLLETTORE__RE = 2;
    int COLLETTORE_dd__RE = -1;
    int CIRCUITI__RE = circuits::ByPressureDrop;
    int TUBI_SALTATI__RE = 0;
    double MAX_dp1_UNO__RE = 0;
    double PORTATA2 = 0;
    double VELOCITA2 = 2.5;
    double T2IN = 0;
    double UMIDITA2IN = 0;
    double T2OUT = 0;
    double T1IN = 0;
    double T1OU = 0;
    double TSURR = 0; ///< with TEVAP, the superheated vapour's temperature
    double TSOTT = 0; ///< the subcooled liquid's temperature
    double TEVAP = 0;
    double PORTATA1 = 0; ///< kg/h
    double TCOND = 0;
    double POTENZA = 0;
    double LUNGHEZZA = 0;
    double SALTEZZA1 = 0;
    double RANGHI = 0;
    double CIRCUITI = 0;
    double AUX_3 = 2;
    int inverse = 1;
};

/// The results of `DLLv5` that callers use, by name. `_SHF` goes in as a first guess.
struct Answer {
    double _PORTATA2 = 0, _VELOCITA2 = 0, _T2IN = 0, _UMIDITA2IN = 0, _T2OUT = 0, _UMIDITA2OUT = 0, _CADUTA_PRESS2 = 0,
           _SHF = 0, _CONT_H2O = 0, _T1IN = 0, _T1OUT = 0;
    double _PORTATA1 = 0, _VELOCITA1 = 0, _CADUTA_PRESS1 = 0, _RESA_NOM = 0, _RESA_MAX = 0, _LUNGHEZZA = 0,
           _ALTEZZA = 0, _RANGHI = 0, _CIRCUITI = 0, _SUPERFICIE1 = 0, _SUPERFICIE2 = 0, _VOLUME = 0, _PESO = 0,
           _PRESSIONE_ATM = 0, _CADUTA_PRESS1_COL = 0, _PORTATA2_kg_s = 0, _PORTATA1_kg_s = 0, _CONT_H2O_IN = 0,
           _CONT_H2O_OUT = 0, _TITOLO1 = 0;
    double PRESSIONE1_Tec = 0;
    QString code;
    bool warning = false;
};

/// Calls `DLLv5` with every other argument as callers pass it.
int Calculate(const Request& request, Answer& answer);
/// Calls `Price` for the coil of that code, as callers do; `description` says why a negative price is none.
double PriceOf(const QString& code, QString& description);

} // namespace roen_est
