/*
 * Gives each sub-section its own form on a tab, in SubSections() order, labelled with the
 * sub-section's name.
 */
#include "ui/controls/multi_section_view.h"

#include "model/sections/base_sect.h"
#include "ui/controls/view_factory.h"

CMultiSectionView::CMultiSectionView(CBaseSect& section, QWidget* parent) : CTabFormView(section, parent)
{
    for (CBaseSect* part : section.SubSections())
        AddTabView(part->GetSectionName(), CreateSectionForm(*part), part->GetSectionName());
}
