#include "model/wizard/unit_wizard.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "model/sections/hint.h"

UnitWizard::UnitWizard(COffer& offer)
    : m_offer(offer), m_initial(offer.unit), size(offer), conditions(offer), accessories(offer)
{
}

bool UnitWizard::ShowPage(Page page)
{
    if (page == m_page)
        return true;
    if ((m_page == Page::Size && !size.OnKillActive()) || (m_page == Page::Conditions && !conditions.OnKillActive()))
        return false;
    m_page = page;
    if (page == Page::Conditions)
        conditions.OnSetActive();
    else if (page == Page::Accessories)
        accessories.OnSetActive();
    return true;
}

bool UnitWizard::OkLeadsOn() const
{
    return (m_offer.modes.m_isTemplateUnit || size.casing.Series().guided) && m_page != Page::Accessories;
}

namespace {

constexpr TextId kOddVelocity{932042};

} // namespace

/// The list marks such a size in red, but it can still be taken: the user confirms it knowingly.
bool UnitWizard::ConfirmsVelocity() const
{
    const ProposedSize* chosen = size.CheckedSize();
    const double velocity = chosen ? chosen->faceVelocity : 0;
    if (m_page != Page::Size || IsSensibleVelocity(velocity))
        return true;
    return AskYesNo(Format(UiText(kOddVelocity), velocity, kSlowestSensibleVelocity, kFastestSensibleVelocity));
}

bool UnitWizard::OnOK()
{
    if (!ConfirmsVelocity())
        return false;
    if (OkLeadsOn()) {
        ShowPage(m_page == Page::Size ? Page::Conditions : Page::Accessories);
        return false;
    }
    // The design temperatures are checked before anything is committed: one out of range keeps the wizard open on
    // an untouched unit, rather than a unit sized for air that its sections cannot take.
    if (m_page == Page::Conditions && !conditions.OnKillActive())
        return false;
    m_machine = size.OnOK();
    accessories.OnOK();
    MarkRemainingEdits();
    return true;
}

void UnitWizard::OnCancel()
{
    m_offer.SendHint(Hint::CheckSeries);
    size.OnCancel();
    conditions.OnCancel();
    MarkRemainingEdits();
}

// Some values, the design conditions among them, stay in the unit even when no size is applied.
void UnitWizard::MarkRemainingEdits()
{
    if (m_offer.unit != m_initial)
        m_offer.MarkEdited();
}
