#include "model/offer/section_factory.h"

#include "model/sections/multi_section.h"
#include "model/sections/section_selection.h"
#include "sections/coils/electric_heater.h"
#include "sections/coils/electric_heater_selection.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/run_around_selection.h"
#include "sections/coils/water_coil_selection.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "sections/filters/absolute_filter.h"
#include "sections/filters/bag_filters.h"
#include "sections/filters/carbon_filter.h"
#include "sections/filters/cell_filter.h"
#include "sections/filters/filter_selection.h"
#include "sections/filters/roll_filter.h"
#include "sections/humidifiers/adiabatic/adiabatic_selection.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"
#include "sections/humidifiers/adiabatic/spray_humidifier.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "sections/other/custom_section.h"
#include "sections/other/custom_selection.h"
#include "sections/other/gas_heater/gas_heater_selection.h"
#include "sections/other/inspection.h"
#include "sections/other/junction.h"
#include "sections/other/mixing/mixing_box.h"
#include "sections/other/mixing/mixing_selection.h"
#include "sections/other/multizone/multizone.h"
#include "sections/other/plenum.h"
#include "sections/other/plenum_selection.h"
#include "sections/other/separator.h"
#include "sections/other/silencer/silencer_selection.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "sections/recovery/rotary/rotary_selection.h"

#include <utility>

namespace {

SectionMaker g_maker;

/// `Make<CVentMandata, FanSelection>(offer)`: the arguments are those of the section's constructor.
template <typename Section, typename Selection = SectionSelection, typename... Arguments>
std::unique_ptr<Section> Make(COffer& offer, Arguments... arguments)
{
    auto section = std::make_unique<Section>(offer, arguments...);
    section->SetSelection(std::make_unique<Selection>(*section));
    return section;
}

std::unique_ptr<CBaseSect> MakeMultiSection(COffer& offer, SectionType type)
{
    auto section = std::make_unique<CMultiSezione>(offer, type);
    for (SectionType partType : CMultiSezione::Composition(type)) {
        std::unique_ptr<CBaseSect> part = MakeSection(offer, partType);
        if (!part)
            return nullptr;
        section->AddSubSection(std::move(part));
    }
    return section->SubSections().empty() ? nullptr : std::move(section);
}

} // namespace

std::unique_ptr<CBaseSect> MakeSection(COffer& offer, SectionType type)
{
    if (std::unique_ptr<CBaseSect> section = g_maker ? g_maker(offer, type) : nullptr)
        return section;

    switch (type) {
    case SectionType::ColdWaterCoil:
    case SectionType::HotWaterCoil: {
        auto coil = Make<CBatteriaSect, WaterCoilSelection>(offer, type);
        coil->InitCoilType(type);
        return coil;
    }
    case SectionType::DirectExpansionCoil: return Make<CBatteriaEvapSect, RefrigerantCoilSelection>(offer);
    case SectionType::CondenserCoil: return Make<CBatteriaCondSect, RefrigerantCoilSelection>(offer);
    case SectionType::RunAroundCoil: return Make<CBatteriaRecuperoSect, RunAroundSelection>(offer);
    case SectionType::ElectricHeater: return Make<CBatteriaElettricaSect, ElectricHeaterSelection>(offer);
    case SectionType::CarbonFilter: return Make<CFiltriCarboneAttivo, FilterSelection>(offer);
    case SectionType::CellFilter: return Make<CFiltriACella, FilterSelection>(offer);
    case SectionType::BagFilter: return Make<CFiltriATasca, FilterSelection>(offer);
    case SectionType::CellAndBagFilter: return Make<CFiltriACellaTasca, FilterSelection>(offer);
    case SectionType::AbsoluteFilter: return Make<CFiltriAssoluti, FilterSelection>(offer);
    case SectionType::RotaryFilter: return Make<CFiltriRotativi, FilterSelection>(offer);
    case SectionType::EmptySection: {
        auto plenum = Make<CPlenum, PlenumSelection>(offer);
        plenum->SetSezioneVuota();
        return plenum;
    }
    case SectionType::SteamHumidifier: return Make<CUmidifVapore, SteamSelection>(offer);
    case SectionType::RotaryExchanger: return Make<CRecupRotativoSect, RotarySelection>(offer);
    case SectionType::PlateExchanger: return Make<CRecupStaticoSect, PlateSelection>(offer);
    case SectionType::Fan: return Make<CVentMandata, FanSelection>(offer);
    case SectionType::Multizone:
    case SectionType::MultizoneAlternate: return Make<CMultizonaSect, MultizoneSelection>(offer);
    case SectionType::PackHumidifier: return Make<CUmidifPacco, AdiabaticSelection>(offer);
    case SectionType::SprayHumidifier: return Make<CUmidifUgelli, AdiabaticSelection>(offer);
    case SectionType::Silencer: return Make<CSilenziatore, SilencerSelection>(offer);
    case SectionType::GasHeater: return Make<CGasHeater, GasHeaterSelection>(offer);
    case SectionType::Plenum: return Make<CPlenum, PlenumSelection>(offer);
    case SectionType::Junction: return Make<CGiunzioneSect>(offer);
    case SectionType::Inspection: return Make<CIspezione>(offer);
    case SectionType::Separator: return Make<CSezioneSeparatore>(offer);
    case SectionType::Custom: return Make<CCustomSect, CustomSelection>(offer);
    case SectionType::OneWayMixingBox:
    case SectionType::TwoWayMixingBox:
    case SectionType::ThreeWayMixingBox: return Make<CCamereMiscela, MixingSelection>(offer, type);
    default: return IsMultiSection(type) ? MakeMultiSection(offer, type) : nullptr;
    }
}

SectionMaker SetSectionMaker(SectionMaker maker)
{
    return std::exchange(g_maker, std::move(maker));
}
