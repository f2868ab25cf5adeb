#include "ui/controls/view_factory.h"

#include "model/sections/base_sect.h"
#include "ui/controls/base_grid.h"
#include "ui/controls/tab_form_view.h"

namespace {

CTabFormView* CreateTabHost(CBaseSect& section, QWidget* parent)
{
    switch (section.GetSectType()) {
    case SectionType::None:
    case SectionType::RecoveryDamper:
    case SectionType::MixingSubDamper:
    case SectionType::RecirculationDamper: return nullptr;
    default: break;
    }
    auto* host = new CMyTabFormView(section, parent);
    host->AddTabView(section.GetSectionName(), CreateSectionForm(section));
    return host;
}

} // namespace

CBaseView* CreateSectionForm(CBaseSect& section)
{
    switch (section.GetSectType()) {
    case SectionType::Junction:
    case SectionType::Inspection:
    case SectionType::Separator:
    default: return new CBaseGrid(section);
    }
}

CTabFormView* CreateSectionView(CBaseSect& section, QWidget* parent)
{
    CTabFormView* view = CreateTabHost(section, parent);
    if (view)
        view->setObjectName("sectionView");
    return view;
}
