// The water coil with the maker 3S, which sizes the coil to the unit's passage itself.

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/three_s_coil.h"
#include "sections/coils/tps_coil.h"
#include "sections/coils/water_coil_selection.h"

using namespace three_s;

namespace {

/// dm³/s, from the value of the form's water side; 0 when that is an outlet temperature.
double WaterFlow(const CBatteriaSect& coil)
{
    // The order follows the values of TipoPortLiq, so it must not be changed: 0 is an outlet
    // temperature, 1 to 4 are flows.
    enum { OutletTemperature, KgPerHour, KgPerSecond, LitresPerSecond, LitresPerHour };
    switch (coil.TipoPortLiq) {
    // A kilogram counts as a litre here, so 1800 kg/h and 1800 l/h both give 0.5.
    case KgPerHour:
    case LitresPerHour: return coil.Tlout / 3600;
    case KgPerSecond:
    case LitresPerSecond: return coil.Tlout;
    default: return 0;
    }
}

} // namespace

void WaterCoilSelection::ImpostaListe3S()
{
    geometries = {{coil_geometry::P60, "P60"}, {coil_geometry::G3, "P40"}};
    if (!IsOneOf(m_coil.TipoBatt, coil_geometry::P60, coil_geometry::G3))
        m_coil.TipoBatt = coil_geometry::G3;
    frames = ListOfTpsFrames();
    if (m_coil.TELAIO > 24)
        m_coil.TELAIO = kDefaultTpsFrame;
    if (m_coil.TipoGlic > 3)
        m_coil.TipoGlic = 0;
}

bool WaterCoilSelection::Calcola3S()
{
    namespace coil = three_s_coil;
    Request request = coil::DesignRequest(m_coil, m_coil.PercGlicole > 0 ? kind::Glycol : kind::Water);
    request.PutFloat(in::GlycolShare, m_coil.PercGlicole);
    if (m_coil.TipoPortLiq == 0) {
        request.PutFloat(in::FluidOut, m_coil.Tlout);
    } else {
        // With a flow given, Tlout holds that flow and no temperature, so an outlet 3 K above the
        // inlet goes along as a guess: 7 °C in gives 10.
        request.PutFloat(in::FlowGuess, m_coil.Tlin + 3);
        request.PutFloat(in::WaterFlow, WaterFlow(m_coil));
    }
    // CIRCUITIDPMAX has two meanings: the highest pressure drop when TipoCircuiti is 0, otherwise
    // the number of circuits.
    if (m_coil.TipoCircuiti == 0)
        request.PutFloat(in::MaxFluidDrop, m_coil.CIRCUITIDPMAX);
    else
        request.PutInt(in::Circuits, WholePart(m_coil.CIRCUITIDPMAX));
    request.PutInt(in::Options, 1);
    request.PutFloat(in::TubeFactor, m_coil.TipoTubo == 2 ? 1 : 0);

    Answer answer;
    if (!coil::Call(request, answer))
        return false;
    // The maker's own words go to the user. The false return becomes Outcome::Refused in
    // CalculateWithMaker, which keeps OnCalcola from setting its general status over them.
    if (const QString error = coil::ErrorOf(answer); !error.isEmpty()) {
        m_coil.VERIFICA = m_coil.Ranghi = 0;
        m_coil.SetMessage(error);
        UpdateMessage(MessageSource::Text, true);
        return false;
    }
    coil::Read(answer, m_coil, true);
    m_coil.CheckPostRiscaldamento();
    return true;
}
