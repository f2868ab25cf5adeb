// The one place that spells out the long argument lists of the maker ROEN EST.

#include "makers/coils/roen_est.h"

namespace roen_est {
namespace {

/// What the library answers in a text pointer, which it may leave null.
QString TextOf(const char* text)
{
    return text ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

int Calculate(const Request& r, Answer& a)
{
    char codeBuffer[kTextSize] = {};
    char secondBuffer[kTextSize] = {};
    char* code = codeBuffer;
    char* second = secondBuffer;
    const char caller[kTextSize] = "ZELNOR";
    char spare[kTextSize] = {};
    double unused[9] = {};
    int warning = 0;
    const int result = DLLv5(
        r.HCEC, r.GEOMETRIA__RE, r.TUBI__RE, r.PASSO__RE, 0, r.ALETTE__RE, 0, r.FLUIDO__RE, r.FLUIDO_bis__RE,
        r.COLLETTORE__RE, r.COLLETTORE_dd__RE, r.CIRCUITI__RE, r.TUBI_SALTATI__RE, r.MAX_dp1_UNO__RE, 0, 0, 0,
        r.PORTATA2, r.VELOCITA2, r.T2IN, r.UMIDITA2IN, r.T2OUT, r.T1IN, r.T1OU, r.TSURR, r.TSOTT, r.TEVAP, r.PORTATA1,
        r.TCOND, r.POTENZA, r.LUNGHEZZA, r.SALTEZZA1, r.RANGHI, r.CIRCUITI, 0, 1.0, &a._PORTATA2, &a._VELOCITA2,
        &a._T2IN, &a._UMIDITA2IN, &a._T2OUT, &a._UMIDITA2OUT, &a._CADUTA_PRESS2, &a._SHF, &a._CONT_H2O, &a._T1IN,
        &a._T1OUT, &unused[0], &unused[1], &unused[2], &a._PORTATA1, &a._VELOCITA1, &a._CADUTA_PRESS1, &a._RESA_NOM,
        &a._RESA_MAX, &a._LUNGHEZZA, &a._ALTEZZA, &a._RANGHI, &a._CIRCUITI, &a._SUPERFICIE1, &a._SUPERFICIE2,
        &a._VOLUME, &a._PESO, &a._PRESSIONE_ATM, &a._CADUTA_PRESS1_COL, &a._PORTATA2_kg_s, &a._PORTATA1_kg_s,
        &a._CONT_H2O_IN, &a._CONT_H2O_OUT, &a._TITOLO1, &code, &second, &a.PRESSIONE1_Tec, caller, r.AUX_3, spare, 0, 0,
        0, 0, r.inverse, 0, &unused[3], &warning, &unused[4], &unused[5], &unused[6], &unused[7], 0);
    a.code = TextOf(code);
    a.warning = warning == 1;
    return result;
}

double PriceOf(const QString& code, QString& description)
{
    char buffer[kTextSize] = {};
    char* why = buffer;
    double net = 0;
    const char customer[kTextSize] = "ZELNOR";
    const double price = Price(0, code.toLocal8Bit().constData(), 1, "ALMG150", 1, -1, -1, customer, &why, &net);
    description = TextOf(why);
    return price;
}

} // namespace roen_est
