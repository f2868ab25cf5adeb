/*
 * Puts the coil's form, the optional tab of alternatives and the verification page into one tab
 * view, and keeps the titles and the verification's visibility in step with the selection.
 */
#include "sections/coils/ui/coil_tab_view.h"

#include "sections/coils/coil_selection.h"
#include "sections/coils/tps_coil.h"
#include "sections/coils/ui/coil_options_view.h"
#include "sections/coils/ui/verification_page.h"

CBatteriaTabView::CBatteriaTabView(CoilSelection& selection, CBaseView* form, QWidget* parent)
    : CTabFormView(selection.Coil(), parent), m_selection(selection)
{
    AddTabView(selection.Title(), form);
    if (ShowsCoilAlternatives())
        AddTabView(selection.Title() + " - " + UiText(CAdvancedOptionView::kTitle),
                   new CCoilAdvancedOptionView(selection));
    // Taken just before the page is added, because the optional tab above shifts its position.
    m_verificationTab = GetTabCount();
    AddTabView(selection.verification.Title(), new CBatteriaVerificaPage(selection));
    RefreshTabs();
    m_binder.Show(this, [this] { RefreshTabs(); });
}

void CBatteriaTabView::RefreshTabs()
{
    const CoilVerification& verification = m_selection.verification;
    // Moves to the form before the verification tab is hidden, so that a hidden tab does not stay
    // active.
    if (!verification.HasPage() && GetTabView(-1) == GetTabView(m_verificationTab))
        SetActiveTab(0);
    SetTabVisible(m_verificationTab, verification.HasPage());
    SetTabLabel(0, m_selection.Title());
    SetTabLabel(m_verificationTab, verification.Title());
}
