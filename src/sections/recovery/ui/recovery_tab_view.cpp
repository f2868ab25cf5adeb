/*
 * Puts the exchanger's form and the dampers of one heat recovery on two tabs, and hides the second
 * where the configuration asks for it and the section has no damper data. That test runs at
 * construction and again whenever the accessories are reloaded.
 */
#include "sections/recovery/ui/recovery_tab_view.h"

#include "core/config.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/ui/damper_tab.h"
#include "ui/controls/view_factory.h"

namespace {

constexpr TextId kDampers{15050};
// Follows the order of the AddTabView calls in the constructor.
constexpr int kDamperTab = 1;

} // namespace

CRecupTabView::CRecupTabView(CRecuperatoreSect& section, QWidget* parent) : CTabFormView(section, parent)
{
    AddTabView(UiText(section.TypeInfo().IDDESCR), CreateSectionForm(section));
    AddTabView(UiText(kDampers), new CRecupSerrandeTab(section, section.m_serrande));
    SetTabIcons({section.IsPlate() ? "section-plate-exchanger" : "section-rotary-exchanger", "damper"});
    UpdateDamperTab();
}

void CRecupTabView::OnUpdate(const HintMessage& message)
{
    CTabFormView::OnUpdate(message);
    // A view already detached from its section must not question it any more.
    if (message.hint == Hint::ReloadAccessories && IsAttached())
        UpdateDamperTab();
}

void CRecupTabView::UpdateDamperTab()
{
    if (GetConfigInt("NOSERRANDEREC") == 1 && !Section().GetRecoveryDamperData())
        SetTabVisible(kDamperTab, false);
}
