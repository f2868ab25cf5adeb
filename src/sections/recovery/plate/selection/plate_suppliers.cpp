/*
 * Turns a section's choices into the terms in which suppliers are asked for a pack, and finishes
 * what they answer. MakePackQuery() settles the pack sizes in a fixed order, in which later steps
 * override earlier ones, and it writes to the section as well as returning the query, so it has to
 * run before the section's air and sizes are read. GetCodiceConfigurazione() translates accessory
 * values brand by brand. WithPriceFactor() and SummerCopy() work on results: one scales a price,
 * the other makes a summer result out of the figures that a candidate already carries.
 */
#include "sections/recovery/plate/selection/plate_suppliers.h"

#include "core/config.h"
#include "core/numbers.h"
#include "makers/recovery/plate_packs.h"
#include "model/offer/offer.h"
#include "sections/recovery/standard_unit_heaters.h"

#include <algorithm>

namespace plate_suppliers {
namespace {

constexpr int kHovalOption = 227;
constexpr int kNoHovalOption = 623;

// The accessory values that follow AnyPlatePitch index the table: the first after it gives rank 0.
// AnyPlatePitch itself gives -1, and like a value past the end of the table it returns 0, for any
// pitch.
int PitchType(const CRecupStaticoSect& section)
{
    const int rank = section.GetValAccessorio(acc::PlatePitch) - val::AnyPlatePitch - 1;
    return rank >= 0 && rank < std::ssize(plate_packs::kPitchTypes) ? plate_packs::kPitchTypes[rank] : 0;
}

// The order of the tests matters. Heatex is answered first and so gets its bypass code even with
// packs in series, where the other brands get 0. Hoval goes by HasBypass() and not by the
// accessory's value alone.
int BypassCode(const CRecupStaticoSect& section)
{
    const int value = section.GetValAccessorio(acc::PlateBypass);
    const bool withDampers = value == val::WithBypass;
    const bool bare = value == val::PlateHorizontal;
    if (section.m_marca == PlateMaker::Heatex)
        return bare ? 1 : withDampers ? 2 : 0;
    if (section.HasPacksInSeries())
        return 0;
    if (section.m_marca == PlateMaker::Hoval)
        return section.HasBypass() ? 1 : 0;
    return (bare || withDampers) && GetConfigInt("USOBYPASS") != 1 ? 2 : 0;
}

} // namespace

PackQuery MakePackQuery(CRecupStaticoSect& section, const RecupModelInfo* model)
{
    const PackSizing sizing = BrandPackSizing();
    // A reference into the section: each size set below is kept there, and is what the view shows
    // afterwards.
    PackRequest& pack = section.m_datiCatalogo;
    const PackRoom room = section.GetMaxDimPiastre();
    double longestSide = CRecupStaticoSect::GetMaxLatoPiastre(room);
    if (section.HasUprightPack() || sizing == PackSizing::WidthFromRoom)
        longestSide = std::min(longestSide, room.diagonal);

    if (IsOneOf(sizing, PackSizing::BothFromRoom, PackSizing::WidthFromRoom)) {
        // A width that the user fixes stays his, as a fixed side does: the room gives only the sizes left free.
        if (!section.m_latoEff || sizing == PackSizing::WidthFromRoom)
            pack.width = WholePart(room.width);
        if (!section.m_altEff)
            pack.side = WholePart(longestSide);
    }
    // A side that the user fixed is cut to the room as well: 1500 where 1200 fit becomes 1200,
    // also in the section.
    if (section.m_altEff && sizing != PackSizing::Catalogue)
        pack.side = std::min(pack.side, WholePart(longestSide));

    const bool catalogue = section.BuiltWithCataloguePack();
    // This follows the cut to the room, so a catalogue pack keeps its sizes whatever the room is,
    // and both of them count as fixed.
    if (catalogue)
        pack = section.m_cataloguePack;
    PackQuery query{.sideFixed = section.m_altEff || catalogue, .widthFixed = section.m_latoEff || catalogue};
    // The standard model's sizes override those set so far, but do not by themselves mark them as
    // fixed. A negative `opzione2` counts as no bypass width.
    if (model && sizing == PackSizing::Catalogue) {
        pack.width = model->lunghezza;
        pack.side = model->altezza;
        query.pitchType = model->passoAletta;
        query.arrangement = model->tipoRec;
        query.bypassWidth = std::max(model->opzione2, 0);
    }
    query.side = pack.side;
    query.width = pack.width;
    // For these two brands a pitch chosen by the user wins over the standard model's; with any
    // pitch the model's stays.
    if (IsOneOf(section.m_marca, PlateMaker::Recuperator, PlateMaker::Greenbox) && PitchType(section) != 0)
        query.pitchType = PitchType(section);
    if (section.Offer().modes.m_isTemplateUnit) {
        const AirCondition intake = StandardUnitIntake(section.Offer());
        section.m_tempEsterna = intake.temperature;
        section.m_urEsterna = intake.humidity;
    }
    return query;
}

int GetCodiceConfigurazione(const CRecupStaticoSect& section, int accessory)
{
    const int value = section.GetValAccessorio(accessory);
    const bool hoval = section.m_marca == PlateMaker::Hoval;
    switch (accessory) {
    // Hoval and Heatex count from 0, the others from 1: coated plates are 1 for the former and 2
    // for the latter.
    case acc::PlateCoating:
        return (value == val::CoatedPlates ? 1 : 0) + (hoval || section.m_marca == PlateMaker::Heatex ? 0 : 1);
    case acc::PlateSealing: return value != val::ExtraSealing ? 0 : hoval ? 3 : 1;
    case acc::PlateBypass: return BypassCode(section);
    case acc::PlatePacks: return hoval && section.HasPacksInSeries() ? 2 : 0;
    // The option's number is its distance from the value for none, so 625 gives 2; none itself
    // gives -1, not 0.
    case kHovalOption: return !hoval ? 0 : value == kNoHovalOption ? -1 : value - kNoHovalOption;
    default: return 0;
    }
}

// An unknown price, such as -1, passes unchanged, and so does any price when the configured factor
// is not positive.
double WithPriceFactor(double price)
{
    const double factor = GetConfigValue("MOLTPRICE_RECSTAT");
    return price > 0 && factor > 0 ? price * factor : price;
}

SRecuResult SummerCopy(const SRecuResult& candidate)
{
    using R = SRecuResult;
    // Each pair names the field to write and the field to read. `balancedEfficiency` has no summer
    // twin and is paired with itself, only to be rounded like the rest.
    static constexpr std::pair<double R::*, double R::*> shadowed[]{
        {&R::exhaustOutletTemp, &R::summerExhaustOutletTemp},
        {&R::exhaustOutletRH, &R::summerExhaustOutletRH},
        {&R::supplyOutletTemp, &R::summerSupplyOutletTemp},
        {&R::supplyOutletRH, &R::summerSupplyOutletRH},
        {&R::output13, &R::summerOutput13},
        {&R::output6, &R::summerOutput6},
        {&R::power, &R::summerPower},
        {&R::efficiencyRatio, &R::summerEfficiencyRatio},
        {&R::efficiency, &R::summerEfficiency},
        {&R::ecoEfficiencyRatio, &R::summerEcoEfficiencyRatio},
        {&R::ecoEfficiency2Ratio, &R::summerEcoEfficiency2Ratio},
        {&R::ecoEfficiency, &R::summerEcoEfficiency},
        {&R::supplyPressureDropActual, &R::summerPressureDropActual1},
        {&R::exhaustPressureDropActual, &R::summerPressureDropActual2},
        {&R::balancedEfficiency, &R::balancedEfficiency}};
    SRecuResult summer = candidate;
    // The values are read from `candidate` and not from the copy, so the order of the pairs does
    // not matter.
    for (const auto& [field, source] : shadowed)
        summer.*field = RoundDecimals(candidate.*source, 2);
    summer.supplyPressureDrop = candidate.summerSupplyPressureDrop;
    summer.exhaustPressureDrop = candidate.summerExhaustPressureDrop;
    // The copied bypass state belongs to the design case, so it is cleared.
    summer.bypassState = SRecuResult::kNoBypassReport;
    return summer;
}

} // namespace plate_suppliers
