/*
 * Connects a section with the views that show it. Hints and accessory choices come in, go to the
 * section's accessory list, and end in a notification that makes the listeners read the values
 * again. Message text and caption are put together on request from the section's present state.
 * The views hold their subscriptions, and this side keeps only weak references to them.
 */
#include "model/sections/section_selection.h"

#include "core/format.h"
#include "core/product.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/base_sect.h"

namespace {

constexpr TextId kLowerTemperatureLimit{30220};
constexpr TextId kUpperTemperatureLimit{30225};

} // namespace

COffer& SectionSelection::Offer() const
{
    return m_section.Offer();
}

AccessoryList& SectionSelection::Accessories() const
{
    return m_section.Accessories();
}

void SectionSelection::OnInitialUpdate()
{
    ReloadAccessories();
}

void SectionSelection::ReloadAccessories()
{
    Accessories().LoadAccessori(true);
    Accessories().ApplyAllRows();
}

// Storing inputs and preparing a recalculation only apply the accessory rows and do not notify,
// while the hints that can change what is shown do.
void SectionSelection::OnUpdate(const HintMessage& message)
{
    switch (message.hint) {
    case Hint::Reinitialise: m_section.m_reinitialise = true; break;
    case Hint::BeforeRecalculation:
    case Hint::StoreInputs: Accessories().ApplyAllRows(); break;
    case Hint::Recalculated:
        // Outside loading, the rows are not applied again after a recalculation.
        if (Offer().modes.m_bLoading)
            Accessories().ApplyAllRows();
        NotifyChanged();
        break;
    case Hint::ReloadAccessories:
        ReloadAccessories();
        NotifyChanged();
        break;
    case Hint::AccessoryChosen: NotifyChanged(); break;
    default: break;
    }
}

void SectionSelection::ChooseAccessory(int accessory, int value)
{
    // An accessory may choose others, each of which changes the air.
    const CZELDoc::AirChangesTogether fansOnce(Offer().Document());
    // The value is stored before the reactions run, so an override of `OnGridChanged` finds the
    // new choice in the list.
    Accessories().Choose(accessory, value);
    OnGridChanged(accessory, value);
}

void SectionSelection::OnGridChanged(int, int)
{
    if (m_section.m_updateViewsOnAccessory)
        Offer().SendHint(Hint::AccessoriesChanged);
    Offer().MarkEdited();
    m_section.RequestUnitRefresh();
    // Last, so that listeners run after the offer is marked as edited and the refresh is
    // requested.
    NotifyChanged();
}

void SectionSelection::UpdateMessage(MessageSource source, bool highlight)
{
    m_messageSource = source;
    m_highlighted = highlight;
    NotifyChanged();
}

QString SectionSelection::MessageText() const
{
    // Ids of zero or below count as no message and give an empty text.
    const QString idText = m_section.GetMessageId() > TextId{} ? UiText(m_section.GetMessageId()) : QString();
    switch (m_messageSource) {
    case MessageSource::Text: return m_section.GetMessage();
    case MessageSource::TextId: return idText;
    case MessageSource::Both: break;
    }
    const QString text = m_section.GetMessage();
    // The blank line goes in only between two texts; if one is empty, joining them yields the
    // other alone.
    return text.isEmpty() || idText.isEmpty() ? text + idText : text + "\n\n" + idText;
}

QString SectionSelection::Caption() const
{
    QStringList parts{Format("%s Select", ProductTitle())};
    parts += CaptionNotes();
    const infoCfgSezione& type = m_section.TypeInfo();
    // A limit appears only when it lies inside the range from -kNoTemperatureLimit to
    // kNoTemperatureLimit; a bound at either end means no limit.
    if (type.TMIN > -kNoTemperatureLimit)
        parts += Format(UiText(kLowerTemperatureLimit), type.TMIN);
    if (type.TMAX < kNoTemperatureLimit)
        parts += Format(UiText(kUpperTemperatureLimit), type.TMAX);
    return parts.join(" - ");
}

SectionSelection::Subscription SectionSelection::Subscribe(std::function<void()> listener)
{
    // Entries whose token has been released are dropped here, so the list does not grow as views
    // come and go.
    std::erase_if(m_listeners, [](const auto& entry) { return entry.expired(); });
    Subscription subscription = std::make_shared<std::function<void()>>(std::move(listener));
    // Stored as a weak pointer: the caller's token is the sole lasting owner, and releasing it
    // ends the subscription.
    m_listeners.push_back(subscription);
    return subscription;
}

void SectionSelection::NotifyChanged()
{
    // A copy, because a listener may open or close views.
    for (const auto& entry : std::vector(m_listeners)) {
        // A listener released by an earlier one in the same round is skipped, and a locked one
        // stays alive until its call returns.
        if (const Subscription listener = entry.lock())
            (*listener)();
    }
}
