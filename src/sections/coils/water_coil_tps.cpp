// The water coil with the maker TPS.

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/tps_coil.h"
#include "sections/coils/water_coil_selection.h"

namespace {

// The duty is read from the coil at each call, so an adapter should not be kept across a change
// between heating and cooling.
TpsCoil AdapterOf(CBatteriaSect& coil)
{
    return {coil, coil.IsCooling() ? tps::Duty::WaterCooling : tps::Duty::WaterHeating};
}

} // namespace

void WaterCoilSelection::ImpostaListeTps()
{
    geometries = ListOfTpsGeometries();
    frames = ListOfTpsFrames();
    glycols = ListOfTpsGlycols();
    humidityKinds = ListOfTexts({47130});
    liquidInputs = ListOfTexts({18050, 18090, 18095});
    KeepTpsConstruction(m_coil);
    // Automatic selection is offered for DBM alone, so a switch left on by that maker is cleared
    // here.
    m_coil.AUTOCOIL = m_coil.TIPOSELEZIONE = 0;
}

WaterCoilSelection::Outcome WaterCoilSelection::CalcolaTPS()
{
    if (!ControllaDati())
        return Outcome::BadInput;
    TpsCoil adapter = AdapterOf(m_coil);
    const TpsCoil::Answer answer = adapter.Select(adapter.DesignInput(m_coil.TipoPotenza));
    if (!answer.coil)
        return Outcome::NoCoil;
    ApplyWaterResult(*answer.coil);
    return Outcome::Calculated;
}

void WaterCoilSelection::ApplyResult(int number)
{
    // Results are numbered from 1: number 1 takes the candidate at place 0.
    ApplyWaterResult(m_coil.candidates.at(number - 1));
    AcceptCoil();
    verification.Repeat();
    Offer().SendHint(Hint::CoilOptionsChanged);
}

// A fresh calculation and a user's pick from the candidates both end here, so the warning code
// always belongs to the coil stored last.
void WaterCoilSelection::ApplyWaterResult(const COILMULTIRESULT& result)
{
    AdapterOf(m_coil).Store(result, construction);
    m_warningCode = WholePart(result.Number(tps::out::Warning));
}
