/*
 * Builds sections from their type. MakeSection asks the replaceable maker first, then looks the
 * type up in a constant table of small functions, and last assembles a multi-section by calling
 * itself for each part. Each table function creates the section and attaches the selection that
 * belongs to it, so a caller gets both together and owns them. CanMakeSection follows the same
 * table and compositions without building anything. The replaceable maker is the one piece of
 * shared state.
 */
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

#include <algorithm>
#include <utility>

namespace {

using enum SectionType;

// Empty until SetSectionMaker fills it. It is asked for the parts of a multi-section too, but
// CanMakeSection does not consult it.
SectionMaker g_maker;

/// `Make<CVentMandata, FanSelection>(offer)`: the arguments are those of the section's constructor.
template <typename Section, typename Selection = SectionSelection, typename... Arguments>
std::unique_ptr<Section> Make(COffer& offer, Arguments... arguments)
{
    // The selection is built on a reference to its section, so the section has to exist first. It
    // lives on the heap, and handing over the pointer later does not move it. The concrete type is
    // returned so that the functions below can finish the set-up before it becomes a CBaseSect.
    auto section = std::make_unique<Section>(offer, arguments...);
    section->SetSelection(std::make_unique<Selection>(*section));
    return section;
}

/// A section whose constructor takes only the offer.
template <typename Section, typename Selection = SectionSelection>
std::unique_ptr<CBaseSect> Plain(COffer& offer, SectionType)
{
    // The type is accepted only to fit the table's signature and is then dropped: Multizone and
    // MultizoneAlternate come out of here as the same section.
    return Make<Section, Selection>(offer);
}

/// A section that serves several types, and is told which.
template <typename Section, typename Selection>
std::unique_ptr<CBaseSect> Typed(COffer& offer, SectionType type)
{
    return Make<Section, Selection>(offer, type);
}

std::unique_ptr<CBaseSect> MakeWaterCoil(COffer& offer, SectionType type)
{
    // The type goes to the constructor and again to InitCoilType, which runs once the selection is
    // attached.
    auto coil = Make<CBatteriaSect, WaterCoilSelection>(offer, type);
    coil->InitCoilType(type);
    return coil;
}

// An empty section is a plenum switched to that state after it is made; it has no class of its
// own.
std::unique_ptr<CBaseSect> MakeEmptySection(COffer& offer, SectionType)
{
    auto plenum = Make<CPlenum, PlenumSelection>(offer);
    plenum->SetSezioneVuota();
    return plenum;
}

struct FactoryEntry {
    SectionType type;
    // A plain function pointer, which lets the whole table be a compile-time constant. The offer
    // passed in is the one the section is built for.
    std::unique_ptr<CBaseSect> (*make)(COffer&, SectionType);
};

/// The types that stand in a unit by themselves, but for the multi-sections, whose parts the catalogue gives.
constexpr FactoryEntry kFactory[] = {
    {ColdWaterCoil, &MakeWaterCoil},
    {HotWaterCoil, &MakeWaterCoil},
    {DirectExpansionCoil, &Plain<CBatteriaEvapSect, RefrigerantCoilSelection>},
    {CondenserCoil, &Plain<CBatteriaCondSect, RefrigerantCoilSelection>},
    {RunAroundCoil, &Plain<CBatteriaRecuperoSect, RunAroundSelection>},
    {ElectricHeater, &Plain<CBatteriaElettricaSect, ElectricHeaterSelection>},
    {CarbonFilter, &Plain<CFiltriCarboneAttivo, FilterSelection>},
    {CellFilter, &Plain<CFiltriACella, FilterSelection>},
    {BagFilter, &Plain<CFiltriATasca, FilterSelection>},
    {CellAndBagFilter, &Plain<CFiltriACellaTasca, FilterSelection>},
    {AbsoluteFilter, &Plain<CFiltriAssoluti, FilterSelection>},
    {RotaryFilter, &Plain<CFiltriRotativi, FilterSelection>},
    {EmptySection, &MakeEmptySection},
    {SteamHumidifier, &Plain<CUmidifVapore, SteamSelection>},
    {RotaryExchanger, &Plain<CRecupRotativoSect, RotarySelection>},
    {PlateExchanger, &Plain<CRecupStaticoSect, PlateSelection>},
    {Fan, &Plain<CVentMandata, FanSelection>},
    {Multizone, &Plain<CMultizonaSect, MultizoneSelection>},
    {MultizoneAlternate, &Plain<CMultizonaSect, MultizoneSelection>},
    {PackHumidifier, &Plain<CUmidifPacco, AdiabaticSelection>},
    {SprayHumidifier, &Plain<CUmidifUgelli, AdiabaticSelection>},
    {Silencer, &Plain<CSilenziatore, SilencerSelection>},
    {GasHeater, &Plain<CGasHeater, GasHeaterSelection>},
    {Plenum, &Plain<CPlenum, PlenumSelection>},
    {Junction, &Plain<CGiunzioneSect>},
    {Inspection, &Plain<CIspezione>},
    {Separator, &Plain<CSezioneSeparatore>},
    {Custom, &Plain<CCustomSect, CustomSelection>},
    {OneWayMixingBox, &Typed<CCamereMiscela, MixingSelection>},
    {TwoWayMixingBox, &Typed<CCamereMiscela, MixingSelection>},
    {ThreeWayMixingBox, &Typed<CCamereMiscela, MixingSelection>},
};

// The first match counts, so a type should stand in the table once. The pointer leads into the
// constant table and stays valid; null means that the type has no entry, as for multi-sections.
const FactoryEntry* EntryOf(SectionType type)
{
    const auto* entry = std::ranges::find(kFactory, type, &FactoryEntry::type);
    return entry == std::end(kFactory) ? nullptr : entry;
}

// Parts are made through MakeSection, so each may come from the replaceable maker or be a
// multi-section itself. A composition must not lead back to its own type, or the calls would not
// end.
std::unique_ptr<CBaseSect> MakeMultiSection(COffer& offer, SectionType type)
{
    auto section = std::make_unique<CMultiSezione>(offer, type);
    for (SectionType partType : CMultiSezione::Composition(type)) {
        std::unique_ptr<CBaseSect> part = MakeSection(offer, partType);
        // One part that cannot be made gives up the whole: if the third of three fails, the first
        // two are destroyed with the section that holds them.
        if (!part)
            return nullptr;
        section->AddSubSection(std::move(part));
    }
    // An empty composition gives null, not a section without parts. The move is written out
    // because a local inside a conditional expression is not moved by itself.
    return section->SubSections().empty() ? nullptr : std::move(section);
}

} // namespace

std::unique_ptr<CBaseSect> MakeSection(COffer& offer, SectionType type)
{
    // Null from the maker is not a failure but passes the request on to the table.
    if (std::unique_ptr<CBaseSect> section = g_maker ? g_maker(offer, type) : nullptr)
        return section;
    // The table goes before the multi-sections here, while CanMakeSection tests for a
    // multi-section first. The two agree as long as no multi-section type is entered in the table.
    if (const FactoryEntry* entry = EntryOf(type))
        return entry->make(offer, type);
    return IsMultiSection(type) ? MakeMultiSection(offer, type) : nullptr;
}

// A multi-section can be made when every one of its parts can, which is checked by the same
// function, part by part.
bool CanMakeSection(SectionType type)
{
    if (!IsMultiSection(type))
        return EntryOf(type) != nullptr;
    const std::vector<SectionType> parts = CMultiSezione::Composition(type);
    // The test for no parts is needed because all_of is true for an empty list, whereas
    // MakeMultiSection gives null there.
    return !parts.empty() && std::ranges::all_of(parts, CanMakeSection);
}

SectionMaker SetSectionMaker(SectionMaker maker)
{
    // A caller can keep the result and pass it back later to restore the former maker. An empty
    // function returns the work to the table.
    return std::exchange(g_maker, std::move(maker));
}
