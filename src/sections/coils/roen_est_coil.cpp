/*
 * Turns a coil section into a request to the ROEN EST library, makes the call and writes the
 * answer back in the section's own units. PutSize comes first because it sets NBatt, by which the
 * air flow is divided on the way in and the liquid flow, capacity and condensate are multiplied on
 * the way out. Call then fills the answer and its result code, and IsUsable decides whether they
 * may be kept. Price and StoreSize follow Store, since they read the code and the rows that it
 * leaves in the section. The functions share no state but that section.
 */
#include "sections/coils/roen_est_coil.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/held_coil_messages.h"

#include <exception>

using roen_est::kFinPitches;
using roen_est::kNoPrice;
using roen_est::Request;

namespace roen_est_coil {
namespace {

constexpr TextId kNoPriceForCoil{147397};
constexpr TextId kPriceRefused{147398};
constexpr const char* kCaption = "Quilmar DOV";

/// Depth of a row, mm.
double RowDepth(int geometry)
{
    // Geometry 3 has the deeper row; any other geometry gets the smaller figure.
    return geometry == 3 ? 30.31 : 21.65;
}

void LogRequest(const Request& r)
{
    const auto number = [](const char* name, double value) { WriteLog("%s = %.2f\n", name, value); };
    const auto whole = [](const char* name, int value) { WriteLog("%s = %d\n", name, value); };
    whole("HCEC", r.HCEC);
    WriteLog("GEOMETRIA__RE =%d\n", r.GEOMETRIA__RE);
    whole("TUBI__RE", r.TUBI__RE);
    whole("PASSO__RE", r.PASSO__RE);
    number("PASSO_LIBERO__RE", 0);
    whole("ALETTE__RE", r.ALETTE__RE);
    whole("ALETTE_Xoption__RE", 0);
    whole("FLUIDO__RE", r.FLUIDO__RE);
    number("FLUIDO_bis__RE", r.FLUIDO_bis__RE);
    whole("COLLETTORE__RE", r.COLLETTORE__RE);
    whole("COLLETTORE_dd__RE", r.COLLETTORE_dd__RE);
    whole("CIRCUITI__RE", r.CIRCUITI__RE);
    number("TUBI_SALTATI__RE", r.TUBI_SALTATI__RE);
    whole("null15", 0);
    // Only the first element is spelled as a pair: it gives the list its element type, which the
    // bare braces after it could not. Keep a spelled pair in front when reordering.
    for (const auto& [name, value] : {std::pair{"MAX_dp1_UNO__RE", r.MAX_dp1_UNO__RE},
                                      {"ALTEZZA_slm__RE", 0.0},
                                      {"FATTORE_SPORCAMENTO__RE", 0.0},
                                      {"FATTORE_SICUREZZA__RE", 0.0},
                                      {"PORTATA2", r.PORTATA2},
                                      {"VELOCITA2", r.VELOCITA2},
                                      {"T2IN", r.T2IN},
                                      {"UMIDITA2IN", r.UMIDITA2IN},
                                      {"T2OUT", r.T2OUT},
                                      {"T1IN", r.T1IN},
                                      {"T1OU", r.T1OU},
                                      {"PORTATA1", r.PORTATA1},
                                      {"POTENZA", r.POTENZA},
                                      {"LUNGHEZZA", r.LUNGHEZZA},
                                      {"SALTEZZA1", r.SALTEZZA1},
                                      {"RANGHI", r.RANGHI},
                                      {"CIRCUITI", r.CIRCUITI}})
        number(name, value);
    whole("COLLETTORE_LT3", 0);
}

void LogAnswer(const Request& r, const roen_est::Answer& a)
{
    const auto number = [](const char* name, double value) { WriteLog("%s = %.2f\n", name, value); };
    for (const auto& [name, value] : {std::pair{"PORTATA2", a._PORTATA2},
                                      {"_VELOCITA2", a._VELOCITA2},
                                      {"_T2IN", a._T2IN},
                                      {"_UMIDITA2IN", a._UMIDITA2IN},
                                      {"_T2OUT", a._T2OUT},
                                      {"_UMIDITA2OUT", a._UMIDITA2OUT},
                                      {"_CADUTA_PRESS2", a._CADUTA_PRESS2},
                                      {"_SHF", a._SHF},
                                      {"_CONT_H2O", a._CONT_H2O},
                                      {"_T1IN", a._T1IN},
                                      {"_T1OUT", a._T1OUT},
                                      {"_PORTATA1", a._PORTATA1},
                                      {"_VELOCITA1", a._VELOCITA1},
                                      {"_CADUTA_PRESS1", a._CADUTA_PRESS1},
                                      {"_RESA_NOM", a._RESA_NOM},
                                      {"_RESA_MAX", a._RESA_MAX},
                                      {"_LUNGHEZZA", a._LUNGHEZZA},
                                      {"_ALTEZZA", a._ALTEZZA},
                                      {"_RANGHI", a._RANGHI},
                                      {"_CIRCUITI", a._CIRCUITI},
                                      {"_SUPERFICIE1", a._SUPERFICIE1},
                                      {"_SUPERFICIE2", a._SUPERFICIE2},
                                      {"_VOLUME", a._VOLUME},
                                      {"_PESO", a._PESO},
                                      {"_PRESSIONE_ATM", a._PRESSIONE_ATM},
                                      {"_CADUTA_PRESS1_COL", a._CADUTA_PRESS1_COL},
                                      {"_PORTATA2_kg_s", a._PORTATA2_kg_s},
                                      {"_PORTATA1_kg_s", a._PORTATA1_kg_s},
                                      {"_CONT_H2O_IN", a._CONT_H2O_IN},
                                      {"_CONT_H2O_OUT", a._CONT_H2O_OUT},
                                      {"_TITOLO1", a._TITOLO1},
                                      {"PRESSIONE1_Tec", a.PRESSIONE1_Tec},
                                      {"AUX_1", 0.0},
                                      {"AUX_3", 0.0},
                                      {"AUX_5", 0.0},
                                      {"AUX_6", 0.0},
                                      {"AUX_7", 0.0},
                                      {"AUX_8", 0.0}})
        number(name, value);
    WriteLog("inverse = %d\n", r.inverse);
    WriteLog("timeOutMilliSeconds = %d\n", 0);
}

/// The connection that the code names after ".R", less its last two letters.
QString ConnectionOf(const QString& code)
{
    // The length leaves out what precedes the mark, its two characters and the last two letters:
    // in "P3.R28TT" the mark is at 2, so 8 - 2 - 4 = 2 characters are taken from place 4, giving
    // "28". A code without the mark gives an empty text.
    const qsizetype at = code.indexOf(".R");
    return at < 0 ? QString() : code.mid(at + 2, code.size() - at - 4).trimmed();
}

} // namespace

int FinPitchCode(double pitch)
{
    // The code is the place in the table counted from one. The pitch is rounded to one decimal
    // first because the comparison is exact, so a stored 2.1000001 still finds an entry of 2.1.
    for (int index = 0; index < std::ssize(kFinPitches); ++index)
        if (RoundDecimals(pitch, 1) == kFinPitches[index])
            return index + 1;
    return 6;
}

int FinCode(int fin)
{
    // 0 gives 1 and 1 gives 2, but 2 skips to 4, so code 3 is never returned; 3 gives 4 as well.
    return fin == 2 ? 4 : fin + 1;
}

void PutSize(CBatteriaSect& coil, Request& request)
{
    // A section higher than the configured limit is split into two coils. Store and StoreSize rely
    // on this count, so it must not change between the request and the answer.
    coil.NBatt = coil.ALT > GetConfigInt("MAXALTBATTERIA") ? 2 : 1;
    const COffer& offer = coil.Offer();
    if (coil.DIMFT) {
        const int position = coil.GetPosition();
        const double room = offer.GetBaseEsterna(position) - offer.GetRiduzioneBaseBatteria(&coil);
        const double height = offer.GetAltEsterna(position) - offer.GetRiduzioneAltBatteria(&coil);
        // The room is rounded down to whole tens before the side plates and the manifold space
        // come off, so the coil never outgrows it: 1237 counts as 1230. The height below goes down
        // to a multiple of 5 in the same way, 843 to 840.
        request.LUNGHEZZA = 10 * std::floor(room / 10) - coil.GetSpalla(1) - coil.GetSpalla(2) - coil.GetQuotaDMax();
        request.SALTEZZA1 = 5 * std::floor(height / 5) - 2 * coil.GetSpalla(3);
    } else {
        request.LUNGHEZZA = coil.BASE;
        request.SALTEZZA1 = coil.ALT / coil.NBatt;
    }
    // From an hourly flow to one per second for a single coil: 7200 with two coils gives 1.
    request.PORTATA2 = offer.GetPortata(coil.GetPosition()) / 3600.0 / coil.NBatt;
}

bool Call(const Request& request, roen_est::Answer& answer, int& result)
{
    try {
        // An exception leaves the result code unset by this call, so callers may read it and the
        // answer only when true is returned.
        result = roen_est::Calculate(request, answer);
    } catch (const std::exception&) {
        ShowWarning("Unable to compute ROEN EST coils performance.\n\nOperation canceled");
        return false;
    }
    LogRequest(request);
    LogAnswer(request, answer);
    return true;
}

bool IsUsable(int result, const roen_est::Answer& answer, bool water)
{
    // Humidity is answered as a fraction, so more than 1 is more than saturated air and the answer
    // is dropped even with a result code of 0.
    if (result != 0 || answer._UMIDITA2OUT > 1)
        return false;
    // Circuits and liquid velocity are demanded of water coils only; a refrigerant coil passes
    // without them.
    return !water || (answer._CIRCUITI > 0 && answer._VELOCITA1 > 0);
}

void Store(const roen_est::Answer& a, CBatteriaSect& coil)
{
    const int coils = coil.NBatt;
    coil.Ranghi = WholePart(a._RANGHI);
    coil.NCircuiti = WholePart(a._CIRCUITI);
    coil.Superficie = a._SUPERFICIE1 + a._SUPERFICIE2;
    coil.DpAir = coil.dryDpAir = a._CADUTA_PRESS2;
    coil.shownDpAir = 0;
    coil.Tgout = a._T2OUT;
    coil.Umgout = a._UMIDITA2OUT * 100;
    // Per second to per hour, then for all the coils: 0.5 kg/s in each of two coils is 3600 kg/h.
    coil.PortataLiq = coil.PORTATALIQKG = a._PORTATA1_kg_s * 3600 * coils;
    coil.DpLiq = a._CADUTA_PRESS1 / 1000;
    coil.Velliq = a._VELOCITA1;
    // The capacity is answered in W for one coil, while the section keeps kcal/h for all of them.
    coil.Potenza = a._RESA_NOM / 1000 * kKcalPerKw * coils;
    coil.coilCode = a.code;
    coil.Condensa = a._CONT_H2O * 3600 * coils;
    coil.RappST = a._SHF;
    coil.UMGIN1 = InletRelativeHumidity(coil);
    coil.TLOUT1 = a._T1OUT;
    coil.coilWeight = a._PESO;

    const double rows = std::floor(coil.Ranghi * RowDepth(coil.TipoBatt));
    // Brings the depth up to the next ten and adds 40. Four rows of geometry 3 are 121.24, cut to
    // 121; 12.1 + 0.5 rounds to 13, so the depth is 130 + 40 = 170.
    coil.Spessore = WholePart(RoundDecimals(rows / 10 + 0.5, 0) * 10 + 40);
    coil.Collin = coil.Collout = ConnectionOf(coil.coilCode);
}

PriceOutcome Price(CBatteriaSect& coil)
{
    QString description;
    // Stays negative when the library throws, so that case also ends in a dropped coil below.
    double price = -1;
    try {
        price = roen_est::PriceOf(coil.coilCode, description);
    } catch (const std::exception&) {
        ShowWarning("Unable to compute ROEN EST coil price.");
    }
    coil.coilPrice = price;
    if (price >= 0)
        return PriceOutcome::Priced;
    // Dropping the coil overwrites its rows. StoreSize computes with them, so it has no valid
    // input after an outcome other than Priced.
    coil.coilPrice = coil.Ranghi = -1;
    if (price == kNoPrice) {
        ShowOrHold(coil, UiText(kNoPriceForCoil), kCaption);
        return PriceOutcome::NoPrice;
    }
    ShowOrHold(coil, Format("%s. Descr: %s", UiText(kPriceRefused), description), kCaption);
    return PriceOutcome::Refused;
}

void StoreSize(const roen_est::Answer& a, CBatteriaSect& coil)
{
    coil.QUOTAD = coil.QUOTADMAX = coil.GetDiametroCollettore(!coil.IsEvaporator()) + 40;
    coil.liquidVolume = a._VOLUME;
    // The request was for one of the section's coils.
    coil.ALTBATT = a._ALTEZZA * 1000;
    // The answer is in metres, the section in millimetres.
    coil.BASEBATT = a._LUNGHEZZA * 1000;
    // With DIMFT the finned size was worked out from the room, so the section takes it over, the
    // height for all its coils: 600 with two coils gives 1200. Otherwise BASE and ALT were the
    // request itself and stay.
    if (coil.DIMFT) {
        coil.ALT = WholePart(coil.ALTBATT * coil.NBatt);
        coil.BASE = WholePart(coil.BASEBATT);
    }
    coil.ALTFUORITUTTO = coil.ALTBATT + 2 * coil.GetSpalla(3);
    coil.COILLENTOT = coil.QUOTAD + coil.GetSpalla(1) + coil.BASEBATT + coil.GetSpalla(2);
    // From square millimetres to square metres: 2000 by 1000 is 2. An hourly flow of 7200 through
    // one such coil then gives 1 m/s, and an empty face gives 0 instead of a division by zero.
    const double face = coil.BASEBATT * coil.ALTBATT / 1e6;
    coil.Velgas = face > 0 ? coil.Offer().GetPortata(coil.GetPosition()) / 3600.0 / coil.NBatt / face : 0;
    // One spacing fewer than there are rows: four rows give 78 for geometry 2 and 90 for the
    // others, a single row 0.
    coil.manifoldSpacingDepth = coil.TipoBatt == 2 ? 26.0 * coil.Ranghi - 26 : 30.0 * coil.Ranghi - 30;
    coil.manifoldSpacingHeight = 0;
    coil.frameThickness = 1.5;
}

} // namespace roen_est_coil
