/*
 * Lists the layouts a silencer can take, applies one of them and keeps the section's error and
 * message in step. Recalculation, a refill hint for this section and a change of a silencer
 * accessory all lead to OnCalcola, which lists the candidates again where the user chooses and
 * otherwise recalculates the section. The chosen row lives in the section, so it outlasts the
 * list.
 */
#include "sections/other/silencer/silencer_selection.h"

#include "model/offer/offer.h"

namespace {

constexpr TextId kNoLayout{920030};

} // namespace

void SilencerSelection::OnSeleziona()
{
    const int position = m_silencer.GetPosition();
    const bool hasUnit = Offer().GetIdMacchina(position) != -1 && Offer().GetPortata(position) > 0;
    m_candidati = hasUnit ? m_silencer.CreaCandidati() : std::vector<infoSilenziatore>();
    // m_selPos counts from 1. Of five candidates, row 3 gives index 2, while -1 or 6 gives the
    // first. With an empty list, index 0 fails the next check and sets the error.
    const int row = m_silencer.m_selPos;
    OnCandidatoScelto(row >= 1 && row <= std::ssize(m_candidati) ? row - 1 : 0);
}

void SilencerSelection::OnCandidatoScelto(int index)
{
    const bool exists = index >= 0 && index < std::ssize(m_candidati);
    m_silencer.m_selPos = exists ? index + 1 : -1;
    m_silencer.SetError(!exists);
    if (exists)
        m_silencer.ApplicaCandidato(m_candidati[index]);
    Offer().ResetPrice();
    Offer().UpdateVentViews(m_silencer.GetPosition());
    m_silencer.RequestUnitRefresh();
    ShowState();
}

void SilencerSelection::ShowState()
{
    m_silencer.SetMessageId(m_silencer.HasError() ? kNoLayout : TextId{});
    UpdateMessage(MessageSource::TextId, m_silencer.HasError());
}

bool SilencerSelection::OnCalcola()
{
    if (CSilenziatore::IsChosenByUser())
        OnSeleziona();
    else
        m_silencer.Recalculate();
    ShowState();
    return m_silencer.IsInitialized();
}

void SilencerSelection::OnUpdate(const HintMessage& message)
{
    SectionSelection::OnUpdate(message);
    const UnitModes& modes = Offer().modes;
    // While a unit loads, its sections must be in place before a recalculation may list
    // candidates.
    const bool isRecalculated = message.hint == Hint::Recalculated && !modes.productionChanges &&
                                (!modes.m_bLoading || modes.m_bSectionsLoaded);
    const SectionHint* refill = message.hint == Hint::RefillSilencer ? message.As<SectionHint>() : nullptr;
    if (isRecalculated || (refill && refill->section == &m_silencer))
        OnCalcola();
}

void SilencerSelection::OnGridChanged(int accessory, int value)
{
    if (IsOneOf(accessory, acc::SilencerLength, acc::BaffleFrame, acc::BaffleFacing, acc::BaffleKind)) {
        // The old row belongs to the old list, so the new one starts from its first.
        m_silencer.m_selPos = -1;
        OnCalcola();
        if (!CSilenziatore::IsChosenByUser())
            Offer().UpdateVentViews(m_silencer.GetPosition());
    }
    SectionSelection::OnGridChanged(accessory, value);
}
