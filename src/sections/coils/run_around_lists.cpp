/*
 * Builds the tube, fin and pitch lists for the coils of a run-around pair and keeps the choices in
 * them compatible. ShowPairCoil loads the maker's lists, selects what the coil holds or a
 * fallback, and writes the outcome back through StorePairCoil. ApplyFinRules and ChooseTubeFor
 * change only the selections in the lists, so the coil learns of a correction when StorePairCoil
 * runs after them. Materials and thicknesses are read from the ids of the entries, not from their
 * texts.
 */
#include "sections/coils/run_around_lists.h"

#include "core/maker_flags.h"
#include "core/numbers.h"
#include "sections/coils/run_around_section.h"
#include "sections/coils/tps_coil.h"

#include <algorithm>

using namespace coil_geometry;

namespace {

// The order carries meaning: comparisons take everything up to kTinnedTube as copper and
// everything from kAisi304Tube on as steel. A new material must be placed accordingly.
enum TubeMaterial { kCopperTube = 0, kTinnedTube = 1, kAisi304Tube = 2, kAisi316Tube = 3, kSteelTube = 4 };
enum FinMaterial { kAluminiumFin = 1, kCoatedFin = 2 };

constexpr CoilMaterialEntry kSmallTubes[] = {{147660, {0, 350}}, {147661, {0, 400}}, {147662, {0, 600}}};
// An entry is an id, a material and a wall in microns. The order matters twice: P30 is offered
// just the first three, the copper ones, and SelectFirst takes the first match, so thinner walls
// of a material stand before thicker ones.
constexpr CoilMaterialEntry kLargeTubes[] = {{147220, {0, 400}},  {147225, {0, 750}},  {147226, {0, 1000}},
                                             {147210, {4, 1500}}, {147227, {2, 1000}}, {147228, {3, 1000}}};

CoilConstruction DbmConstruction(int geometry)
{
    std::vector pitches{2.0, 2.5, 3.0, 4.0, 5.0};
    if (geometry == P60 || geometry == P40)
        pitches.push_back(6);
    // P40 ends at 6, while P60 goes on to 8 and 10.
    if (geometry == P60)
        pitches.insert(pitches.end(), {8, 10});
    return {geometry == P3012 ? ListOfMaterials(kSmallTubes)
                              : ListOfMaterials(std::span(kLargeTubes).first(geometry == P30 ? 3 : 6)),
            CoilConstruction::Of(coil_maker::Dbm, geometry).fins, ListOfPitches(pitches)};
}

CoilMaterial Chosen(const ChoiceList& list)
{
    return CoilMaterial::FromId(list.GetSelectedID());
}

/// Chooses the first entry that meets the condition; without one the choice stays.
template <class Condition>
bool SelectFirst(ChoiceList& list, Condition condition)
{
    const auto found =
        std::ranges::find_if(list, [&](const Choice& entry) { return condition(CoilMaterial::FromId(entry.id)); });
    return found != list.end() && list.SelectID(found->id);
}

// The fin and pitch are read once at the start, so every rule below judges the choice as it was on
// entry, even after an earlier rule has moved the selection.
void ApplyDbmFinRules(CoilConstruction& lists, int geometry)
{
    constexpr int kHeavy = 200;
    constexpr int kExtraHeavy = 250;
    constexpr double kWidestLightPitch = 4;
    const CoilMaterial fin = Chosen(lists.fins);
    const double pitch = LeadingNumber(lists.pitches.GetSelectedText());
    const bool wide = pitch > kWidestLightPitch;
    const bool steelTube = Chosen(lists.tubes).material >= kAisi304Tube;
    const auto selectFrom = [&](int microns) {
        return SelectFirst(lists.fins,
                           [&](CoilMaterial f) { return f.material == fin.material && f.microns >= microns; });
    };

    // These fins go to the first entry of their material, and the thickness rule is passed over
    // for them even at a wide pitch or with a steel tube.
    const bool onlyLight =
        (geometry == P60 && fin.material != kAluminiumFin) || (geometry == P3012 && fin.material == kCoatedFin);
    if (onlyLight)
        selectFrom(0);
    else if ((wide || steelTube) && fin.microns < kHeavy && !selectFrom(kHeavy))
        SelectFirst(lists.fins, [](CoilMaterial f) { return f.microns >= kHeavy; });
    // For these geometries a fin other than aluminium brings the pitch back: P60 with a coated fin
    // at 8 returns to 4.
    if (wide && fin.material != kAluminiumFin && (geometry == P60 || geometry == P3012))
        lists.pitches.SelectNumber(kWidestLightPitch);
    // This runs after the rule for 200 and overrides it: on P40 a coated fin at pitch 5 or 6 ends
    // at 250 or more if the list has one.
    if (geometry == P40 && ((fin.material == kAluminiumFin && pitch > 7) || (fin.material == kCoatedFin && wide)))
        selectFrom(kExtraHeavy);
}

} // namespace

ChoiceList ListOfPairMakers()
{
    ChoiceList list;
    if (MakerFlag(MakerColumn::Dbm) == 1)
        list.Add(coil_maker::Dbm, "DBM");
    if (MakerFlag(MakerColumn::Tps) == 1)
        list.Add(coil_maker::Tps, "TPS-IMP");
    // HCCOILS rates pairs from the ninth of its editions on.
    constexpr int kHcCoilsPairs = 9;
    if (MakerFlag(MakerColumn::HcCoils) == kHcCoilsPairs)
        list.Add(coil_maker::HcCoils, "HCCOILS");
    // The built-in maker, which selects no pairs, stands in only where no maker is offered.
    if (list.Count() == 0)
        list.Add(coil_maker::Dbm, "DBM");
    // The fallback above guarantees at least one entry, so there is a first one to select.
    list.SelectIndex(0);
    return list;
}

ChoiceList ListOfHcManifolds()
{
    ChoiceList list;
    // The count is read before the entry is added, so the ids run from 0 for 1/2" to 8 for 4".
    for (const char* size : {"1/2\"", "3/4\"", "1\"", "1\"1/4", "1\"1/2", "2\"", "2\"1/2", "3\"", "4\""})
        list.Add(list.Count(), size);
    return list;
}

void ShowPairCoil(CoilConstruction& lists, int maker, const PairCoil& coil)
{
    lists = maker == coil_maker::Tps       ? TpsConstruction(coil.geometry)
            : maker == coil_maker::HcCoils ? CoilConstruction::Of(coil_maker::HcCoils, coil.geometry)
                                           : DbmConstruction(coil.geometry);
    // A negative id means that only the place is known, and tube places count from 1: place 3
    // selects index 2. An id that the list lacks falls back to the first entry, not to the place.
    if (!lists.tubes.SelectID(coil.tubeId) && !lists.tubes.SelectIndex(coil.tubeId < 0 ? coil.tube - 1 : 0))
        lists.tubes.SelectIndex(0);
    // Fin places count from 0, unlike those of tubes, so no 1 is subtracted.
    if (!lists.fins.SelectID(coil.finId) && !lists.fins.SelectIndex(coil.finId < 0 ? coil.fin : 0))
        lists.fins.SelectIndex(0);
    // HCCOILS counts fins per inch.
    const double usualPitch = maker != coil_maker::HcCoils ? 2 : coil.geometry == G3 ? 4 : 6;
    if (!lists.pitches.SelectNumber(coil.pitch))
        lists.pitches.SelectNumber(usualPitch);
    // Writes any fallback back, so the coil matches what the lists show.
    StorePairCoil(lists, coil);
}

// The coil is const, yet its members refer to fields of the section, so these assignments change
// the section itself.
void StorePairCoil(const CoilConstruction& lists, const PairCoil& coil)
{
    coil.tube = lists.tubes.SelectedIndex() + 1;
    coil.tubeId = lists.tubes.GetSelectedID();
    coil.fin = lists.fins.SelectedIndex();
    coil.finId = lists.fins.GetSelectedID();
    coil.pitch = LeadingNumber(lists.pitches.GetSelectedText());
}

void ApplyFinRules(CoilConstruction& lists, int maker, int geometry)
{
    if (maker == coil_maker::Tps)
        ApplyTpsFinRule(lists);
    else if (maker != coil_maker::HcCoils)
        ApplyDbmFinRules(lists, geometry);
}

bool ChooseTubeFor(double liquid, CoilConstruction& lists, int geometry)
{
    struct Limit {
        double above; ///< °C
        int leastWall;
    };
    // Limits run from hottest to coolest because the loop stops at the first one that applies.
    // Both tables need the same number of rows: with different lengths the choice between them
    // would yield a pointer, which the loop can't range over.
    constexpr Limit kSmall[] = {{120, 600}, {100, 400}};
    constexpr Limit kLarge[] = {{140, 1000}, {120, 750}};
    const bool small = geometry == P3012;
    if (liquid > (small ? 140 : 260))
        return false;

    const CoilMaterial tube = Chosen(lists.tubes);
    const bool copper = tube.material <= kTinnedTube;
    // Above 160 °C copper gives way to steel, whatever its wall; the kinds from kAisi316Tube on do
    // so above 230 °C. This must precede the wall limits, which would merely thicken the copper.
    if (liquid > 160 && (copper || (tube.material >= kAisi316Tube && liquid > 230))) {
        SelectFirst(lists.tubes, [](CoilMaterial t) { return t.material == kSteelTube; });
        return true;
    }
    for (const Limit& limit : small ? kSmall : kLarge) {
        // At 130 °C a large copper tube of 400 passes over the 140 limit, meets the 120 one and
        // moves to 750. A wall that is already thick enough stays.
        if (copper && liquid > limit.above && tube.microns < limit.leastWall) {
            SelectFirst(lists.tubes,
                        [&](CoilMaterial t) { return t.material == tube.material && t.microns >= limit.leastWall; });
            break;
        }
    }
    return true;
}
