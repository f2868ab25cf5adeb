/*
 * Keeps a working copy of a unit's option flags and decides from the unit's series and plant type
 * which options are grouped, shown, enabled or cleared. The wizard page calls OnSetActive() when
 * shown and OnOK() at the end; the options dialog calls OnInitDialog() and later WriteFlags().
 * Checking and clearing touch only the copy, and the offer sees the result when the flags are
 * written. Option numbers index the flags and also lead to the caption texts, so a changed number
 * changes both.
 */
#include "model/wizard/unit_accessories.h"

#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/wizard/plant_choices.h"

using namespace unit_option;

namespace {

constexpr TextId kAntifrostGroup{3000640};
constexpr TextId kReheatGroup{3000643};
constexpr TextId kBasicUnitGroup{3000940};
constexpr TextId kAddedSectionsGroup{3000941};
constexpr TextId kOtherGroup{905210};
constexpr TextId kConnectionsGroup{905211};

// Indexed by option number, from kAntifrostHeater at 0 to kRemotePanel at 5, so the entries must
// keep the order of the enum.
constexpr int kCompactCaptions[] = {3000641, 3000642, 3000659, 3000658, 3000651, 3000647};
constexpr int kFirstCaption = 3001000;
constexpr int kCaptionStep = 10;

/// From this size on the electric heater needs three phases.
constexpr int kFirstThreePhaseSize = 91;

std::vector<int> Rivals(int option)
{
    static const std::vector<std::vector<int>> exclusiveGroups = {
        {kWaterReheater, kChangeOverCoil},
        {kElectricHeater, kSinglePhaseHeater},
        {kPackHumidifier, kHumidifierWithReheater, kSteamHumidifier},
        {kInletPlenum, kPlenumWithGrille, kPlenumWithDamper},
        {kFineFilter, kCoarseFilter, kElectrostaticFilter},
        {kFlatFlanges, kFlatReturnFlange, kFlatSupplyFlange},
        {kRectangularSupply, kRoundSupply},
        {kRectangularReturn, kRoundReturn},
    };
    // Each group is taken by value: erasing the option leaves its rivals in the copy and the
    // static table whole. An option found in no group has no rivals.
    for (std::vector<int> group : exclusiveGroups)
        if (std::erase(group, option) > 0)
            return group;
    return {};
}

} // namespace

UnitAccessories::UnitAccessories(COffer& offer)
    : m_offer(offer), m_compact(offer.unit.SERIEMAC == catalogue::kCompactSeries)
{
}

std::vector<UnitAccessories::Group> UnitAccessories::Groups() const
{
    if (m_compact)
        return {{kAntifrostGroup, {kAntifrostHeater, kModulatingAntifrostHeater}},
                {kReheatGroup, {kElectricReheater, kWaterReheater}},
                {kOtherGroup, {kChangeOverCoil, kRemotePanel}}};
    return {{kBasicUnitGroup,
             {kCoarseFilter, kFineFilter, kElectrostaticFilter, kValves24V, kValves230V, kShutOffDamper, kSupplyGrille,
              kReturnGrille}},
            {kAddedSectionsGroup,
             {kElectricHeater, kSinglePhaseHeater, kHotCoilSection, kPackHumidifier, kHumidifierWithReheater,
              kSteamHumidifier, kSilencer, kGermicidalLamp, kInletPlenum, kPlenumWithGrille, kPlenumWithDamper,
              kEmptySection}},
            {kConnectionsGroup,
             {kFlatFlanges, kFlatReturnFlange, kFlatSupplyFlange, kRectangularSupply, kRoundSupply, kRectangularReturn,
              kRoundReturn}}};
}

TextId UnitAccessories::Caption(int option)
{
    // Options past the table count from kElectricHeater: kSilencer is 22, so its text is 3001000 +
    // 10 * (22 - 20) = 3001020.
    return TextId{option < std::ssize(kCompactCaptions) ? kCompactCaptions[option]
                                                        : kFirstCaption + kCaptionStep * (option - kElectricHeater)};
}

void UnitAccessories::SetChecked(int option, bool checked)
{
    m_flags[option].value = checked;
    if (checked)
        for (const int rival : Rivals(option))
            m_flags[rival].value = 0;
}

bool UnitAccessories::IsEnabled(int option) const
{
    // A lock comes before all else, even for a checked option. Without a lock, a checked option
    // stays enabled so that it can be cleared again.
    if (std::ranges::count(m_locked, option) > 0)
        return false;
    // A hidden rival could never be cleared, so it locks nothing.
    return IsChecked(option) ||
           std::ranges::none_of(Rivals(option), [this](int rival) { return IsChecked(rival) && IsVisible(rival); });
}

bool UnitAccessories::IsVisible(int option) const
{
    // Read from the offer's row at each call, so the answer follows a changed plant type or size
    // at once.
    const UnitRow& unit = m_offer.unit;
    const bool horizontal = unit.TIPOMACTEMPLATE != plant::kVertical;
    const bool fourPipes = unit.TIPOBATTERIA == plant::kFourPipes;
    const bool modular = unit.MODULARE == plant::kModular;

    switch (option) {
    case kElectricHeater:
    case kPackHumidifier:
    case kSteamHumidifier:
    case kSilencer: return horizontal;
    // A size number of 90 still shows this heater and 91 hides it; -1 passes the test too.
    case kSinglePhaseHeater: return horizontal && unit.IDMacchina < kFirstThreePhaseSize;
    case kHumidifierWithReheater: return horizontal && fourPipes;
    case kHotCoilSection: return fourPipes && modular;
    case kFineFilter:
    case kElectrostaticFilter:
    case kRectangularSupply:
    case kRectangularReturn:
    case kRoundSupply:
    case kRoundReturn: return modular;
    case kFlatFlanges:
    case kFlatReturnFlange:
    case kFlatSupplyFlange: return unit.MODULARE == plant::kOneBlock;
    case kMixingSection:
    case kModularVersion: return false;
    default: return true;
    }
}

void UnitAccessories::OnSetActive()
{
    // Only the first showing loads the flags; coming back to the page keeps what the user has
    // checked since.
    if (std::exchange(m_visited, true))
        return;
    m_flags = m_offer.m_accessori;
    if (m_compact)
        return;

    const UnitRow& unit = m_offer.unit;
    const bool vertical = unit.TIPOMACTEMPLATE == plant::kVertical;
    const bool fourPipes = unit.TIPOBATTERIA == plant::kFourPipes;
    if (!fourPipes)
        SetChecked(kHumidifierWithReheater, false);
    if (unit.MODULARE == plant::kOneBlock)
        SetChecked(kElectrostaticFilter, false);
    // A horizontal unit loses the hot coil section and is done. A vertical one loses the six
    // options that IsVisible() keeps for horizontal units and, with four pipes, starts with the
    // hot coil section checked.
    if (!vertical) {
        SetChecked(kHotCoilSection, false);
        return;
    }
    for (const int option :
         {kSteamHumidifier, kElectricHeater, kPackHumidifier, kSinglePhaseHeater, kHumidifierWithReheater, kSilencer})
        SetChecked(option, false);
    if (fourPipes)
        SetChecked(kHotCoilSection, true);
}

void UnitAccessories::OnOK()
{
    // The copy of a page never shown still holds its initial values, and writing it would wipe the
    // unit's options.
    if (!m_visited)
        return;
    // A compact unit's coils keep the water entered on the conditions page; the air that they take in is the air that
    // leaves the unit's heat recovery, which its size gives (ApplyAccessories).
    m_flags[m_compact ? kSummerCheck : kWaterReheater].value = 1;
    WriteFlags();
}

void UnitAccessories::OnInitDialog()
{
    // Counts as a visit, so a later OnSetActive() would not load the flags again over the changes.
    m_visited = true;
    m_flags = m_offer.m_accessori;
    if (!m_compact && !IsVisible(kHotCoilSection))
        SetChecked(kHotCoilSection, false);
}

void UnitAccessories::WriteFlags()
{
    // Only `value` is copied, so whatever else a flag of the unit carries stays as it is.
    for (size_t option = 0; option < m_flags.size(); ++option)
        m_offer.m_accessori[option].value = m_flags[option].value;
    m_offer.MarkEdited();
}
