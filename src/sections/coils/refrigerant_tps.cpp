// The fluid's side of a refrigerant or steam coil that the maker TPS selects.

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/tps_coil.h"

using namespace tps;

namespace {

// Tlin and Tlout change meaning with the duty. For steam they hold temperature and pressure, for
// an evaporator the evaporating and condensing temperatures, and for a condenser Tlin is the
// condensing temperature.
void PutFluid(const RefrigerantCoilSect& coil, CoilExchangeInput& input)
{
    if (coil.IsSteam()) {
        input[in::SteamTemperature] = coil.Tlin;
        input[in::SteamPressure] = coil.Tlout;
        return;
    }
    input[in::Refrigerant] = TpsRefrigerantCode(coil.TipoLiq);
    if (coil.IsEvaporator()) {
        input[in::Condensing] = coil.Tlout;
        input[in::Evaporating] = coil.Tlin;
        // Without a circuit count the place keeps what DesignInput put there.
        if (coil.NCGAS >= 1)
            input[in::GasCircuits] = coil.NCGAS;
    } else {
        input[in::Condensing] = coil.Tlin;
        input[in::GasCircuits] = coil.NCGAS;
        input[in::OutletSize] = coil.COLLDIMENSIONEOUT;
    }
}

void StoreFluid(const COILMULTIRESULT& result, RefrigerantCoilSect& coil)
{
    const auto rounded = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    const double flow = coil.IsSteam() ? result.Number(out::SteamFlow) : result.Number(out::RefrigerantFlow) * 1000;
    // The answer is for one coil and the section's flow for all NBatt of them: a refrigerant flow
    // of 0.25 becomes 250, or 500 with two coils.
    coil.PORTATALIQKG = RoundDecimals(flow * coil.NBatt, 2);
    coil.PortataLiq = coil.IsSteam() ? 0 : coil.PORTATALIQKG;
    coil.DPLIQC = coil.IsSteam() ? 0 : result.Number(out::TemperatureDrop);
    // The maker rates with a superheat and a subcooling of its own, and these are what the data sheet prints.
    if (std::holds_alternative<double>(result.values[out::Superheat])) {
        coil.Surrisc = result.Number(out::Superheat);
        coil.Sottoraff = result.Number(out::Subcooling);
    }
    if (coil.IsEvaporator()) {
        coil.PresEvap = rounded(out::RefrigerantPressure);
        coil.PresCond = rounded(out::CondensingPressure);
        return;
    }
    // Settled before Tlout is overwritten below, because a steam pressure of 0 means that none was
    // entered. A condenser's pressure counts as a result whatever Tlout holds.
    coil.pressureIsResult = coil.Tlout == 0 || !coil.IsSteam();
    coil.TempCond = coil.IsSteam() ? rounded(out::CondensingTemperature) : coil.Tlin;
    coil.Tlout = rounded(coil.IsSteam() ? out::SteamPressure : out::RefrigerantPressure);
    // An entered steam pressure decides the temperature, so Tlin takes the condensing temperature
    // found, to one decimal.
    if (!coil.pressureIsResult)
        coil.Tlin = RoundDecimals(coil.TempCond, 1);
}

TpsCoil AdapterOf(RefrigerantCoilSect& coil)
{
    return {coil, coil.IsEvaporator() ? Duty::Evaporating : coil.IsSteam() ? Duty::Steam : Duty::Condensing};
}

} // namespace

RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalcolaTPS()
{
    TpsCoil maker = AdapterOf(m_section);
    CoilExchangeInput input = maker.DesignInput(m_coil.TargetKind());
    PutFluid(m_section, input);
    const TpsCoil::Answer answer = maker.Select(input);
    if (!answer.coil) {
        // Replaces the rows of an earlier coil, which would otherwise outlive the failed
        // selection.
        m_coil.Ranghi = -1;
        ShowCalcError(answer.error);
        return Outcome::Failed;
    }
    maker.Store(*answer.coil, construction);
    StoreFluid(*answer.coil, m_section);
    return Outcome::Calculated;
}

void RefrigerantCoilSelection::ApplyResult(int number)
{
    // Candidates are numbered from one, the list from zero.
    const COILMULTIRESULT& result = m_coil.candidates.at(number - 1);
    AdapterOf(m_section).Store(result, construction);
    // A steam pressure that the last calculation found has not become an input.
    if (m_section.pressureIsResult && !m_coil.IsEvaporator())
        m_coil.Tlout = 0;
    // StoreFluid takes a nonzero Tlout for an entered steam pressure, so it must run after the
    // reset above; otherwise the previous candidate's pressure would pass as an input and Tlin
    // would be overwritten.
    StoreFluid(result, m_section);
    verification.Repeat();
    Offer().SendHint(Hint::CoilOptionsChanged);
}
