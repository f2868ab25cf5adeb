// The direct-expansion and steam coils with the maker 3S, which sizes the coil to the unit's passage itself.

#include "model/offer/offer.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/three_s_coil.h"

using namespace three_s;

RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::Calcola3S()
{
    namespace coil = three_s_coil;
    const bool evaporator = m_coil.IsEvaporator();
    const Request request = coil::DesignRequest(m_coil, evaporator ? kind::DirectExpansion : kind::Steam);
    Answer answer;
    if (!coil::Call(request, answer)) {
        m_coil.Ranghi = -1;
        return Outcome::Failed;
    }
    if (const QString error = coil::ErrorOf(answer); !error.isEmpty()) {
        m_coil.Ranghi = 0;
        m_coil.SetMessage(error);
        UpdateMessage(MessageSource::Text, true);
        return Outcome::Failed;
    }
    // A direct-expansion coil is fed through its distributor, and its header is at the outlet.
    if (!coil::Read(answer, m_coil, false))
        return Outcome::Failed;
    if (!evaporator) {
        m_section.Tlin = m_section.TempCond = answer.Float(out::FluidOut);
        m_section.DPLIQC = 0; // steam condenses at one temperature
    }
    m_coil.CheckPostRiscaldamento();
    return m_coil.Ranghi > 0 ? Outcome::Calculated : Outcome::Failed;
}
