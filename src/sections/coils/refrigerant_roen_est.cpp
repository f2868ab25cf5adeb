// The direct-expansion coil with the maker ROEN EST.

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/coil_request.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/roen_est_coil.h"

using namespace roen_est;

namespace {

/// Of the form's fluid list.
int FluidCode(int fluid)
{
    // The six cases match the refrigerants that the form offers for this maker's evaporators, so
    // the default is met only by a fluid from outside that list.
    switch (fluid) {
    case 4: return fluid::R134a;
    case 5: return fluid::R22;
    case 12: return fluid::R407C;
    case 13: return fluid::R404A;
    case 15: return fluid::R507A;
    case 16: return fluid::R410A;
    default: return fluid::Water;
    }
}

constexpr double kWarmestBeforeFan = 60;
constexpr double kLiquidDropLimit = 30000; // Pa

// Sets the request field that fits the kind of target and leaves the others as they are.
// Capacities go in watts: 50 kW is sent as 50000.
void PutRequirement(CBatteriaSect& coil, const CoilRequest* asked, Request& request)
{
    switch (coil.TargetKind()) {
    case coil_target::Kcal: request.POTENZA = coil.target / kKcalPerKw * 1000; break;
    case coil_target::Kilowatt: request.POTENZA = coil.target * 1000; break;
    case coil_target::OutletTemperature:
        // The limit is written into the coil's own target, so a heating coil before the fan asked
        // for 65 keeps 60 afterwards. Cooling coils and coils behind the fan are not limited.
        if (coil.target > kWarmestBeforeFan && coil.IsHeating() && coil.IsUpstreamOfFan())
            coil.target = kWarmestBeforeFan;
        request.T2OUT = coil.target;
        break;
    case coil_target::Rows:
        request.RANGHI = coil.target;
        // Only an outlet temperature is one: a capacity or a number of rows is not.
        if (asked && asked->kind - coil.FirstTargetKind() == coil_target::OutletTemperature)
            request.T2OUT = asked->target;
        break;
    default: break;
    }
}

} // namespace

// `candidate` may be null and then gives no weight; `asked` is the wish behind a rating by rows
// and may be null too.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalcolaRoenEst(const Row* candidate,
                                                                           const CoilRequest* asked)
{
    using namespace roen_est_coil;
    RefrigerantCoilSect& coil = m_section;
    // Cleared first, so that a failed call does not leave the warning of an earlier coil.
    m_makersWarning = false;
    Request request;
    request.HCEC = kind::DirectExpansion;
    request.GEOMETRIA__RE = coil.TipoBatt;
    // The form counts tubes from 0 and the request from 1.
    request.TUBI__RE = coil.TipoTubo + 1;
    request.PASSO__RE = FinPitchCode(coil.PassoAlette);
    request.ALETTE__RE = FinCode(coil.TipoAletta);
    request.FLUIDO__RE = FluidCode(coil.TipoLiq);
    request.COLLETTORE__RE = request.COLLETTORE_dd__RE = 10;
    // A count of 0 or less hands the choice to the library; the count itself then goes as 0.
    request.CIRCUITI__RE = coil.NCircuiti > 0 ? circuits::Given : circuits::ByPressureDrop;
    request.CIRCUITI = std::max(coil.NCircuiti, 0);
    request.MAX_dp1_UNO__RE = kLiquidDropLimit;
    request.VELOCITA2 = 0;
    coil.NCGAS = 1;
    coil.QUOTAD = 130;
    PutSize(coil, request);
    request.T2IN = coil.Tgin;
    request.UMIDITA2IN = InletRelativeHumidity(coil) / 100;
    request.TSURR = coil.Surrisc - coil.Tlin;
    request.TSOTT = coil.Tlout - coil.Sottoraff;
    request.TEVAP = coil.Tlin;
    request.TCOND = coil.Tlout;
    PutRequirement(coil, asked, request);
    request.AUX_3 = GetConfigValue("BATTERIAED_AUX3");

    Answer answer;
    answer._SHF = GetConfigValue("BATTERIAED_SHF");
    int result = 0;
    // Nothing of an unusable answer reaches the coil, but the target, gas circuits and `QUOTAD`
    // may have changed by now.
    if (!Call(request, answer, result) || !IsUsable(result, answer, false))
        return Outcome::Failed;
    m_makersWarning = answer.warning;
    Store(answer, coil);
    coil.dryDpAir = 0;
    // Both hold kg/h here, so no conversion is needed.
    coil.PORTATALIQKG = coil.PortataLiq;
    // A positive weight from the candidate's row takes the place of the calculated one.
    if (candidate && candidate->Double("PESO") > 0)
        coil.coilWeight = candidate->Double("PESO");
    // A coil without a price ends the search instead of passing on to the next candidate, and its
    // size is not stored.
    if (Price(coil) == PriceOutcome::NoPrice)
        return Outcome::EndOfCandidates;
    StoreSize(answer, coil);
    return coil.Ranghi > 0 ? Outcome::Calculated : Outcome::Failed;
}
