#include "model/offer/option_sections.h"

#include "core/program_state.h"
#include "model/catalogue/series.h"
#include "model/offer/document.h"
#include "model/pricing/price_command.h"
#include "model/sections/base_sect.h"
#include "sections/recovery/standard_unit_figures.h"

#include <QScopedValueRollback>

#include <span>

namespace {

using enum SectionType;

enum Place { AtStart, AtEnd };

/// A section that an option brings. It carries the code, by which it is found again when the option is switched off.
struct OptionSection {
    size_t option;
    int code;
    SectionType type;
    Place place;
};

/// The change-over coil and the hot-water reheating coil, which share the code of the coil that an option brings.
constexpr OptionSection kCompactSections[] = {{4, 29, ColdWaterCoil, AtEnd}, {3, 29, HotWaterCoil, AtEnd}};

/// In the order in which they are added.
constexpr OptionSection kDuctedSections[] = {
    {25, 205, Custom, AtEnd},
    {43, 217, BagFilter, AtStart},
    {21, 201, PackHumidifier, AtEnd},
    {38, 217, SteamHumidifier, AtEnd},
    {23, 203, PackHumidifier, AtEnd},
    {23, 203, HotWaterCoil, AtEnd},
    {20, 200, ElectricHeater, AtEnd},
    {39, 200, ElectricHeater, AtEnd},
    {22, 202, Silencer, AtEnd},
    {24, 204, EmptySection, AtStart},
    {40, 206, EmptySection, AtStart},
    {41, 207, EmptySection, AtStart},
    {34, 214, OneWayMixingBox, AtStart},
    {34, 214, OneWayMixingBox, AtEnd},
    {35, 215, OneWayMixingBox, AtStart},
    {35, 215, OneWayMixingBox, AtEnd},
    {37, 216, OneWayMixingBox, AtStart},
    {37, 216, OneWayMixingBox, AtEnd},
    {44, 218, OneWayMixingBox, AtEnd},
    {45, 219, OneWayMixingBox, AtStart},
    {46, 220, OneWayMixingBox, AtEnd},
    {47, 221, OneWayMixingBox, AtStart},
    {48, 222, EmptySection, AtStart},
};

/// The options of a compact unit after whose change its plate exchanger has to be selected again.
constexpr size_t kExchangerOptions[] = {0, 1, 48, 49};

void RemoveAccessorySections(CZELDoc& document, int code)
{
    COffer& offer = document.Offer();
    for (int index = offer.GetSectionCount() - 1; index >= 0; --index)
        if (offer.GetSection(index)->IDACCHRH == code && document.Editor().OnDeleteSection(index))
            document.UpdateAllViews(Hint::SectionDeleted);
    offer.UpdateGiunzioniIspezioni();
}

void AddAccessorySection(CZELDoc& document, const OptionSection& section)
{
    document.Offer().modes.m_nSezCorrente = section.place == AtEnd ? kNoSection : kBeforeFirstSection;
    document.Editor().OnAddSection(section.type, {.accessoryCode = section.code});
}

/// All removals come first, because two options may share a code.
void AdjustSections(CZELDoc& document, std::span<const OptionSection> sections)
{
    AccessoryFlags& options = document.Offer().m_accessori;
    for (const OptionSection& section : sections)
        if (!options[section.option].value && options[section.option].applied)
            RemoveAccessorySections(document, section.code);
    for (const OptionSection& section : sections)
        if (options[section.option].value && !options[section.option].applied)
            AddAccessorySection(document, section);
    for (AccessoryFlag& option : options)
        option.applied = option.value;
}

void Recalculate(CZELDoc& document)
{
    document.UpdateAllViews({Hint::Recalculated, RefreshHint{RefreshHint::Cause::Size}});
    document.Offer().modes.m_bAccessoryUpdate = false;
    const QScopedValueRollback resumed(g_bRecalcEnabled, true);
    document.UpdateVentViews(kReturnSide);
    document.UpdateVentViews(kWholeUnit);
}

/// The single-phase electric heater is the same heater section as the three-phase one, on the 240 V supply.
void TakeHeaterSupply(COffer& offer)
{
    constexpr size_t kSinglePhaseOption = 39;
    constexpr int kHeaterCode = 200;
    constexpr int kSupplyAccessory = 383;
    constexpr int kSupplyThreePhase = 912003;
    constexpr int kSupplySinglePhase = 3137;
    const bool singlePhase = offer.m_accessori[kSinglePhaseOption].value;
    for (CBaseSect* section : offer.Sections())
        if (section->IDACCHRH == kHeaterCode && section->HasAccessorio(kSupplyAccessory))
            section->SetValAccessorio(kSupplyAccessory, singlePhase ? kSupplySinglePhase : kSupplyThreePhase);
}

} // namespace

void ApplyAccessori(CZELDoc& document)
{
    COffer& offer = document.Offer();
    const AccessoryFlags& options = offer.m_accessori;
    const QScopedValueRollback paused(g_bRecalcEnabled, false);
    const bool sameExchanger = std::ranges::all_of(
        kExchangerOptions, [&](size_t option) { return options[option].value == options[option].applied; });

    TakeHeaterOptions(offer);
    AdjustSections(document, kCompactSections);
    if (std::ranges::any_of(kCompactSections, [&](const OptionSection& coil) { return options[coil.option].value; }))
        document.UpdateAllViews(Hint::SizeChanged);
    offer.modes.m_bAccessoryUpdate = sameExchanger;
    offer.DimensionsChanged();
    Recalculate(document);
}

void ApplyAccessoriQuilmar(CZELDoc& document)
{
    AdjustSections(document, kDuctedSections);
    TakeHeaterSupply(document.Offer());
    document.UpdateAllViews(Hint::SizeChanged);
    Recalculate(document);
    document.UpdateAllViews(Hint::ReloadAccessories);
    pricing::OnCalcoloPrezzo(document);
}

void ApplyAccessories(CZELDoc& document)
{
    const int series = document.Offer().unit.SERIEMAC;
    if (series == catalogue::kCompactSeries) {
        // Each size has an exchanger of its own, whose outlet the option coils take in.
        TakeAirAfterRecovery(document.Offer());
        ApplyAccessori(document);
    } else if (series == catalogue::kDuctedSeries)
        ApplyAccessoriQuilmar(document);
}
