/*
 * Chooses the view classes for a section. CreateSectionView() lets CreateTabHost() pick the tabbed
 * host, then appends the advanced options tab where the section is offered one. The hosts for
 * coils and for plain sections receive the single form that CreateSectionForm() makes. Where a
 * view needs a particular class, a dynamic_cast of the section or of its selection guards the
 * choice, and a form whose cast fails is replaced by CBaseGrid.
 */
#include "ui/controls/view_factory.h"

#include "model/sections/base_sect.h"
#include "sections/coils/electric_heater.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/ui/coil_tab_view.h"
#include "sections/coils/ui/electric_heater_view.h"
#include "sections/coils/ui/refrigerant_coil_view.h"
#include "sections/coils/ui/run_around_view.h"
#include "sections/coils/ui/water_coil_view.h"
#include "sections/coils/water_coil_selection.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/ui/fan_view.h"
#include "sections/filters/filter_section.h"
#include "sections/filters/ui/filter_view.h"
#include "sections/humidifiers/adiabatic/adiabatic_humidifier.h"
#include "sections/humidifiers/adiabatic/ui/adiabatic_view.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "sections/humidifiers/steam/ui/steam_view.h"
#include "sections/other/custom_section.h"
#include "sections/other/gas_heater/gas_heater.h"
#include "sections/other/gas_heater/ui/gas_heater_view.h"
#include "sections/other/mixing/mixing_box.h"
#include "sections/other/mixing/ui/mixing_view.h"
#include "sections/other/multizone/multizone.h"
#include "sections/other/multizone/ui/multizone_view.h"
#include "sections/other/silencer/silencer.h"
#include "sections/other/silencer/ui/silencer_view.h"
#include "sections/other/ui/custom_view.h"
#include "sections/other/ui/plenum_view.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "sections/recovery/plate/ui/plate_view.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/rotary/rotary_selection.h"
#include "sections/recovery/rotary/ui/rotary_view.h"
#include "sections/recovery/ui/recovery_tab_view.h"
#include "ui/controls/advanced_option_view.h"
#include "ui/controls/base_grid.h"
#include "ui/controls/multi_section_view.h"
#include "ui/controls/tab_form_view.h"

namespace {

/// The view of the type's own class; a section of another class gets the plain one.
template <class View, class Section>
CBaseView* FormOf(CBaseSect& section)
{
    // Checks the real class, since the section type alone does not prove it. The form has no
    // parent yet; the tab that receives it becomes its owner.
    if (auto* own = dynamic_cast<Section*>(&section))
        return new View(*own);
    return new CBaseGrid(section);
}

CTabFormView* CreateTabHost(CBaseSect& section, QWidget* parent)
{
    // The null for these types passes through CreateSectionView() to its caller.
    // CreateSectionForm() makes no such exception and would give them the plain grid.
    switch (section.GetSectType()) {
    case SectionType::None:
    case SectionType::RecoveryDamper:
    case SectionType::MixingSubDamper:
    case SectionType::RecirculationDamper: return nullptr;
    default: break;
    }
    // The order of the tests matters from here on, as the first match wins. The mixing box and the
    // multizone section are recognised by class first, so they keep their own hosts whatever
    // IsMultiSection() answers for their type.
    if (auto* box = dynamic_cast<CCamereMiscela*>(&section))
        return new CCameraMiscelaView(*box, parent);
    if (auto* zones = dynamic_cast<CMultizonaSect*>(&section))
        return new CMultizonaTabView(*zones, parent);
    if (IsMultiSection(section.GetSectType()))
        return new CMultiSectionView(section, parent);
    // Here the class of the selection decides, not the section's type. The form inside still goes
    // by the type: a ColdWaterCoil with a WaterCoilSelection gets CBatteriaBaseView.
    if (auto* coil = dynamic_cast<CoilSelection*>(&section.Selection()))
        return new CBatteriaTabView(*coil, CreateSectionForm(section), parent);
    if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(&section))
        return new CRecupTabView(*recovery, parent);
    return new CMyTabFormView(section, CreateSectionForm(section), parent);
}

} // namespace

// Returns a new form without a parent, which the caller has to put into a tab or another owner.
// The result is not null on any path: a type with no case of its own, or one whose cast fails,
// ends in CBaseGrid.
CBaseView* CreateSectionForm(CBaseSect& section)
{
    switch (section.GetSectType()) {
    case SectionType::ElectricHeater:
        if (auto* heater = dynamic_cast<CBatteriaElettricaSect*>(&section))
            return new CBatteriaElettricaView(*heater);
        return new CBaseGrid(section);
    case SectionType::DirectExpansionCoil:
    case SectionType::CondenserCoil:
        // This view works on the selection, so that is the object to cast. A DirectExpansionCoil
        // whose selection is of another class falls to the grid below.
        if (auto* coil = dynamic_cast<RefrigerantCoilSelection*>(&section.Selection()))
            return new RefrigerantCoilView(*coil);
        return new CBaseGrid(section);
    case SectionType::ColdWaterCoil:
    case SectionType::HotWaterCoil:
        if (auto* coil = dynamic_cast<WaterCoilSelection*>(&section.Selection()))
            return new CBatteriaBaseView(*coil);
        return new CBaseGrid(section);
    case SectionType::RunAroundCoil:
        if (auto* pair = dynamic_cast<RunAroundSelection*>(&section.Selection()))
            return new CBatteriaRecuperoView(*pair);
        return new CBaseGrid(section);
    case SectionType::CarbonFilter:
    case SectionType::CellFilter:
    case SectionType::BagFilter:
    case SectionType::CellAndBagFilter:
    case SectionType::AbsoluteFilter:
    case SectionType::RotaryFilter:
        if (auto* filter = dynamic_cast<CFiltri*>(&section))
            return new CFiltriView(*filter);
        return new CBaseGrid(section);
    case SectionType::SteamHumidifier:
        if (auto* steam = dynamic_cast<SteamSelection*>(&section.Selection()))
            return new CUmidifVaporeView(*steam);
        return new CBaseGrid(section);
    case SectionType::EmptySection:
    // CPlenumView takes a plain CBaseSect, so no cast is needed.
    case SectionType::Plenum: return new CPlenumView(section);
    // FormOf casts the section itself, so it cannot serve the cases that cast the selection.
    case SectionType::Fan: return FormOf<CVentilView, CVentMandata>(section);
    case SectionType::RotaryExchanger:
        if (auto* wheel = dynamic_cast<RotarySelection*>(&section.Selection()))
            return new CRecupRotativoView(*wheel);
        return new CBaseGrid(section);
    case SectionType::PlateExchanger:
        if (auto* plate = dynamic_cast<PlateSelection*>(&section.Selection()))
            return new CRecupStaticoView(*plate);
        return new CBaseGrid(section);
    case SectionType::PackHumidifier:
    case SectionType::SprayHumidifier: return FormOf<CUmidificatoriView, AdiabaticHumidifier>(section);
    case SectionType::Silencer: return FormOf<CSilenziatoreView, CSilenziatore>(section);
    case SectionType::GasHeater: return FormOf<CGasHeaterView, CGasHeater>(section);
    case SectionType::Custom: return FormOf<CCustomView, CCustomSect>(section);
    case SectionType::Junction:
    case SectionType::Inspection:
    case SectionType::Separator:
    // A new section type without a case lands here and shows the plain grid.
    default: return new CBaseGrid(section);
    }
}

CTabFormView* CreateSectionView(CBaseSect& section, QWidget* parent)
{
    CTabFormView* view = CreateTabHost(section, parent);
    if (!view)
        return nullptr;
    view->setObjectName("sectionView");
    // Added last, so the tabs made by the host's constructor keep their indexes; CMyTabFormView
    // counts on its form being tab 0 when it renames it.
    if (CAdvancedOptionView::IsOfferedFor(section))
        view->AddTabView(UiText(CAdvancedOptionView::kTitle), new CAdvancedOptionView(section));
    return view;
}
