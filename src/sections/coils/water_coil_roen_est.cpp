// The water coil with the maker ROEN EST.

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/coil_request.h"
#include "sections/coils/roen_est_coil.h"
#include "sections/coils/water_coil_selection.h"

using namespace roen_est;

namespace {

constexpr TextId kGlycolOutOfRange{47532};
// Both limits are themselves accepted, and they apply only when there is glycol at all.
constexpr double kLeastGlycol = 10; // %
constexpr double kMostGlycol = 60;
constexpr double kWarmestBeforeFan = 60;
/// The catalogue's candidate fixes the rows, and the library is told what the user asked for besides.
constexpr int kRowsOfCandidate = 4;

// Fills the field that matches the kind of target; the capacity goes out in watts whichever unit
// the user chose. It can also change the coil, because a target that is too warm is lowered.
void PutRequirement(CBatteriaSect& coil, const CoilRequest* asked, Request& request)
{
    switch (coil.TipoPotenza) {
    case coil_target::Kcal: request.POTENZA = coil.target / kKcalPerKw * 1000; break;
    case coil_target::Kilowatt: request.POTENZA = coil.target * 1000; break;
    case coil_target::OutletTemperature:
        // Air that a heating coil sends on to the fan is limited to 60 degrees: a target of 70
        // becomes 60 in the coil itself, not only in the request.
        if (coil.IsHeating() && coil.IsUpstreamOfFan() && coil.target > kWarmestBeforeFan)
            coil.target = kWarmestBeforeFan;
        request.T2OUT = coil.target;
        break;
    case coil_target::Rows:
        request.RANGHI = coil.target;
        // Only an outlet temperature is one: a capacity or a number of rows is not.
        if (asked && asked->kind == coil_target::OutletTemperature) {
            // Here the coil's target is the candidate's number of rows, so the temperature that
            // the user wanted has to come from the original request.
            request.T2OUT = asked->target;
            request.inverse = kRowsOfCandidate;
        }
        break;
    default: break;
    }
}

} // namespace

void WaterCoilSelection::ImpostaListeRoenEst()
{
    geometries = {{coil_geometry::P3012, "S22-10"}, {coil_geometry::G3, "S30.12"}};
    if (!IsOneOf(m_coil.TipoBatt, coil_geometry::P3012, coil_geometry::G3))
        m_coil.TipoBatt = coil_geometry::P3012;
    // CalcolaRoenEst sends the tube as its index plus one, so the indices 0 to 3 become 1 to 4.
    if (m_coil.TipoTubo > 3)
        m_coil.TipoTubo = 0;
    if (m_coil.TipoAletta > 2)
        m_coil.TipoAletta = 0;
    glycols = {{1, TextId{47310}}, {3, TextId{47330}}};
    if (!IsOneOf(m_coil.TipoGlic, 1, 3))
        m_coil.TipoGlic = 1;
    // The library is given a flow in kg/h only.
    liquidInputs = ListOfTexts({18050, 18060});
    if (m_coil.TipoPortLiq > 1)
        m_coil.TipoPortLiq = 0;
}

// With a candidate the coil is one from the catalogue, and the result code tells the caller why it
// was dropped. Without one, the user's own choice is calculated.
int WaterCoilSelection::CalcolaRoenEst(const Row* candidate, const CoilRequest* asked)
{
    using namespace roen_est_coil;
    CBatteriaSect& coil = m_coil;
    // Cleared first, so that a calculation that ends early does not keep the warning of the one
    // before.
    m_makersWarning = false;
    Request request;
    request.HCEC = coil.Is(SectionType::ColdWaterCoil) ? kind::Cooling : kind::Heating;
    request.GEOMETRIA__RE = coil.TipoBatt;
    request.TUBI__RE = coil.TipoTubo + 1;
    request.PASSO__RE = FinPitchCode(coil.PassoAlette);
    request.ALETTE__RE = FinCode(coil.TipoAletta);
    const bool glycol = coil.PercGlicole > 0;
    request.FLUIDO__RE = !glycol ? fluid::Water : coil.TipoGlic > 2 ? fluid::PropyleneGlycol : fluid::EthyleneGlycol;
    request.FLUIDO_bis__RE = glycol ? coil.PercGlicole : 0;
    if (candidate) {
        // The request's own defaults are passed as fallbacks, so a candidate without these figures
        // changes nothing.
        request.COLLETTORE__RE = candidate->Int("MATCOLLETTORI", request.COLLETTORE__RE);
        request.COLLETTORE_dd__RE = candidate->Int("HEADERDIAM", request.COLLETTORE_dd__RE);
        request.TUBI_SALTATI__RE = candidate->Int("TUBISALTATI", 0);
    }
    coil.QUOTAD = 130;
    PutSize(coil, request);
    PutRequirement(coil, asked, request);

    // For a candidate only the code is returned; the message to the user is kept for a direct
    // calculation, so going through many candidates does not repeat it.
    if (glycol && (coil.PercGlicole < kLeastGlycol || coil.PercGlicole > kMostGlycol)) {
        if (candidate)
            return kRoenEstGlycolOutOfRange;
        coil.coilPrice = 0;
        Refuse(UiText(kGlycolOutOfRange));
        return kRoenEstNotCalculated;
    }
    // CIRCUITIDPMAX is either the highest drop, sent multiplied by 1000, or the number of
    // circuits, depending on TipoCircuiti.
    const bool byDrop = coil.TipoCircuiti == 0;
    request.CIRCUITI__RE = byDrop ? circuits::ByPressureDrop : circuits::Given;
    request.MAX_dp1_UNO__RE = byDrop ? coil.CIRCUITIDPMAX * 1000 : 0;
    request.CIRCUITI = byDrop ? 0 : coil.CIRCUITIDPMAX;
    request.T2IN = coil.Tgin;
    // The library takes the humidity as a fraction: 50 % is sent as 0.5.
    request.UMIDITA2IN = InletRelativeHumidity(coil) / 100;
    request.T1IN = coil.Tlin;
    (coil.TipoPortLiq == 0 ? request.T1OU : request.PORTATA1) = coil.Tlout;

    Answer answer;
    int result = 0;
    if (!Call(request, answer, result))
        return kRoenEstNotCalculated;
    // The rows are set to 0 so that the coil does not pass for a calculated one.
    if (!IsUsable(result, answer, true)) {
        coil.Ranghi = 0;
        return kRoenEstNotCalculated;
    }
    m_makersWarning = answer.warning;
    Store(answer, coil);
    // The catalogue's weight replaces the calculated one, so this must follow Store.
    if (candidate && candidate->Double("PESO") > 0)
        coil.coilWeight = candidate->Double("PESO");
    // A coil without a price ends here: the results from Store are already in the coil, but
    // StoreSize has not run.
    if (Price(coil) == PriceOutcome::NoPrice)
        return kRoenEstNoPrice;
    StoreSize(answer, coil);
    return coil.Ranghi <= 0 ? kRoenEstNotCalculated : kRoenEstCalculated;
}
