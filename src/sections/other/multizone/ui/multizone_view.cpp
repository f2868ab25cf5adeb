/*
 * Builds the tabs for editing a multizone, handing each form the section's own coil or damper set;
 * both dampers share one tab because they are edited as a set.
 */
#include "sections/other/multizone/ui/multizone_view.h"

#include "sections/other/multizone/multizone.h"
#include "sections/recovery/ui/damper_tab.h"
#include "ui/controls/view_factory.h"

namespace {

constexpr TextId kHeatingCoil{13020};
constexpr TextId kCoolingCoil{13030};
constexpr TextId kDampers{15050};

} // namespace

CMultizonaTabView::CMultizonaTabView(CMultizonaSect& section, QWidget* parent) : CTabFormView(section, parent)
{
    AddTabView(UiText(kHeatingCoil), CreateSectionForm(section.m_battRiscaldamento));
    AddTabView(UiText(kCoolingCoil), CreateSectionForm(section.m_battRaffreddamento));
    AddTabView(UiText(kDampers), new CRecupSerrandeTab(section, section.m_serrande));
}
