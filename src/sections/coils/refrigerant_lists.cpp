/*
 * Builds the lists that the form of an evaporator, condenser or steam coil offers, mostly from the
 * coil's maker, and in part from its geometry, its fluid, the unit's series and the user. The
 * functions keep no state beyond constant tables and do not change the coil. The maker has to be
 * settled first, because the other lists that take a coil depend on it; the tube, fin and pitch
 * lists also need the geometry and the fluid. Order within a list matters, since callers fall back
 * on the first entry or select by position. The two default functions serve the makers whose first
 * entry is not the wanted one.
 */
#include "sections/coils/refrigerant_lists.h"

#include "core/maker_flags.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "sections/coils/refrigerant_section.h"
#include "sections/coils/tps_coil.h"

namespace refrigerant_list {
namespace {

using namespace coil_geometry;

constexpr TextId kSteamName{47290};
constexpr TextId kHeavyTinnedTube{47233};
constexpr TextId kByMaker{131450};

bool IsTps(const RefrigerantCoilSect& coil)
{
    return coil.COSTRUTTORE == coil_maker::Tps;
}

/// The makers whose own lists of tubes, fins and pitches serve both their water and their refrigerant coils.
bool HasOwnConstruction(int maker)
{
    return IsOneOf(maker, coil_maker::RoenEst, coil_maker::HcCoils, coil_maker::Hidria, coil_maker::Faco,
                   coil_maker::Kfl);
}

/// The refrigerants of the makers with a list of their own, as their direct-expansion form offers them.
const ChoiceList* OwnRefrigerants(int maker)
{
    // The numbers are what `TipoLiq` holds, while the text is only shown: 12 reads "R407c" here
    // and "R407C" in the two tables below. The tables are static because a pointer to them is
    // returned.
    static const ChoiceList kHidria{{4, "R134a"},  {5, "R22"},    {25, "R290"},  {13, "R404a"},
                                    {12, "R407c"}, {16, "R410A"}, {15, "R507A"}, {6, "R717"}};
    static const ChoiceList kFaco{{26, "NH3"},  {7, "R12"},    {28, "R124"},  {4, "R134a"},  {5, "R22"},
                                  {27, "R227"}, {29, "R402A"}, {13, "R404A"}, {12, "R407C"}, {16, "R410A"},
                                  {8, "R502"},  {30, "R507"},  {31, "R718"}};
    static const ChoiceList kKfl{{31, "R718"},  {6, "R717"},   {5, "R22"},    {32, "R123"},  {4, "R134A"},
                                 {33, "R152A"}, {13, "R404A"}, {12, "R407C"}, {16, "R410A"}, {15, "R507A"}};
    switch (maker) {
    case coil_maker::Hidria: return &kHidria;
    case coil_maker::Faco: return &kFaco;
    case coil_maker::Kfl: return &kKfl;
    // Null tells Fluids to use one of its own tables, and DefaultFluid to take the first fluid of
    // the list.
    default: return nullptr;
    }
}

} // namespace

// The order of the calls is the order on the form, and the first maker replaces a stored one that
// is no longer offered.
ChoiceList Makers(const RefrigerantCoilSect& coil)
{
    using enum MakerColumn;
    const bool evaporator = coil.IsEvaporator();
    // From 2 on, the KFL column is the first series that gets its evaporators from KFL instead of 3S.
    const int kfl = MakerFlag(Kfl);
    const int series = coil.Offer().unit.SERIEMAC;
    ChoiceList list;
    // While the DBM column is 1, a user who is not internal gets nothing through here, not even
    // DBM; the fallback at the end then leaves DBM as the only choice. Internal users see what the
    // flags offer.
    const auto add = [&](bool offered, int maker, const char* name) {
        if (offered && (IsInternalUser() || MakerFlag(Dbm) != 1))
            list.Add(maker, name);
    };
    add(evaporator && MakerFlag(RoenEst) == 1, coil_maker::RoenEst, "ROEN EST");
    add(MakerFlag(Dbm) == 1, coil_maker::Dbm, "DBM");
    add(!evaporator && MakerFlag(ThreeS) == 1, coil_maker::ThreeS, "3S");
    add(MakerFlag(Hidria) == 1, coil_maker::Hidria, "HIDRIA");
    add(MakerFlag(Tps) == 1, coil_maker::Tps, "TPS-IMP");
    // With 5 in the KFL column, an evaporator of series 4 is offered 3S, if the 3S flag is set,
    // and one of series 5 is offered KFL. With 1 in the column KFL is offered whatever the series,
    // with 0 not at all.
    add(evaporator && MakerFlag(ThreeS) == 1 && (kfl == 0 || series < kfl), coil_maker::ThreeS, "3S");
    add(MakerFlag(Faco) == 1, coil_maker::Faco, "FACO");
    add(evaporator && (kfl == 1 || (kfl > 1 && series >= kfl)), coil_maker::Kfl, "KFL");
    // Unlike the other flags, a value of 1 is not enough here.
    add(MakerFlag(HcCoils) > 1, coil_maker::HcCoils, "HCCOILS");
    // Callers read the first entry without a check, so the list must not be empty.
    if (list.IsEmpty())
        list.Add(coil_maker::Dbm, "DBM");
    return list;
}

// Steam leads the list of every coil that is not an evaporator, which makes it their fallback
// where the first entry is taken.
ChoiceList Fluids(const RefrigerantCoilSect& coil)
{
    ChoiceList list;
    if (!coil.IsEvaporator())
        list.Add(kSteam, kSteamName);
    const ChoiceList ofDbm{{5, "R22"}, {4, "R134a"}, {12, "R407c"}, {13, "R404a"}, {16, "R410A"}, {15, "R507A"}};
    const ChoiceList ofTps{{13, "R404a"}, {12, "R407c"}, {4, "R134a"}, {16, "R410A"},
                           {15, "R507A"}, {5, "R22"},    {7, "R12"}};
    // 3S condenses only steam.
    const ChoiceList ofThreeS =
        coil.IsEvaporator() ? ChoiceList{{16, "R410A"}, {4, "R134a"}, {12, "R407C"}, {13, "R404A"}} : ChoiceList{};
    const bool threeS = coil.COSTRUTTORE == coil_maker::ThreeS;
    // Makers with a table of their own leave here. For a KFL coil that is no evaporator the list
    // holds steam alone.
    if (const ChoiceList* own = OwnRefrigerants(coil.COSTRUTTORE)) {
        // KFL builds no condensers.
        if (coil.IsEvaporator() || coil.COSTRUTTORE != coil_maker::Kfl)
            for (const Choice& fluid : *own)
                list.Add(fluid.id, fluid.text);
        return list;
    }
    for (const Choice& fluid : IsTps(coil) ? ofTps : threeS ? ofThreeS : ofDbm)
        list.Add(fluid.id, fluid.text);
    return list;
}

// The ids are shared and the texts are the maker's: P3012 reads "25-08S" for KFL and "12I" for
// HIDRIA. A stored geometry therefore survives a change of maker when the new one lists the same
// id.
ChoiceList Geometries(const RefrigerantCoilSect& coil)
{
    if (IsTps(coil))
        return ListOfTpsGeometries();
    if (coil.COSTRUTTORE == coil_maker::RoenEst)
        return {{P3012, "S22-10"}, {G3, "S30.12"}};
    if (coil.COSTRUTTORE == coil_maker::ThreeS)
        return {{P60, "P60"}, {G3, "P40"}};
    if (coil.COSTRUTTORE == coil_maker::HcCoils)
        return {{P3012, "1/2inch"}, {G3, "5/8inch"}};
    if (coil.COSTRUTTORE == coil_maker::Hidria)
        return {{P3012, "12I"}, {P60, "16I"}};
    if (coil.COSTRUTTORE == coil_maker::Faco)
        return {{P3012, "P3012"}, {G3, "P4016"}};
    if (coil.COSTRUTTORE == coil_maker::Kfl)
        return {{P3012, "25-08S"}, {P60, "25-10S"}};
    return {{P60, "P60"}, {P3012, "P3012"}, {P40, "P40"}};
}

// Expects a settled maker and geometry, and has to be called again when the fluid changes between
// steam and a refrigerant, because the tubes of TPS depend on it.
CoilConstruction Construction(const RefrigerantCoilSect& coil)
{
    if (IsTps(coil)) {
        CoilConstruction lists = TpsConstruction(coil.TipoBatt);
        const int thinnest = coil.IsSteam() ? 700 : 400; // µm
        // The limit itself is allowed: a tube of 400 µm stays for a refrigerant and goes for
        // steam, which needs 700.
        lists.tubes.RemoveIf([=](const Choice& tube) { return CoilMaterial::FromId(tube.id).microns < thinnest; });
        return lists;
    }
    if (HasOwnConstruction(coil.COSTRUTTORE))
        return CoilConstruction::Of(coil.COSTRUTTORE, coil.TipoBatt);
    if (coil.COSTRUTTORE == coil_maker::ThreeS) {
        CoilConstruction lists = CoilConstruction::Of(coil_maker::ThreeS, coil.TipoBatt);
        // Other coils than evaporators get this single tube in place of the maker's list.
        if (!coil.IsEvaporator())
            lists.tubes = ListOfMaterials(std::array{CoilMaterialEntry{47210, {2, 1500}}});
        return lists;
    }
    // What follows serves DBM and also a maker that none of the cases above names.
    CoilConstruction lists = CoilConstruction::Of(coil_maker::Dbm, coil.TipoBatt);
    if (coil.TipoBatt != P3012)
        lists.tubes.Add(CoilMaterial{dbm_tube::TinnedCopper, 1000}.Id(), UiText(kHeavyTinnedTube));
    // Steel stays for condensers and steam coils; ApplyFluidRules selects the steam tube by its
    // position, so a removal there would shift it.
    if (coil.IsEvaporator())
        lists.tubes.RemoveIf(
            [](const Choice& tube) { return CoilMaterial::FromId(tube.id).material == dbm_tube::Steel; });

    // These positions are used elsewhere: a change of maker selects position 1, here 2.5 mm, when
    // no pitch is selected, and the fin rule of P40 counts up to position 2, here 3 mm. Larger
    // pitches must therefore be added at the end.
    std::vector pitches{2.0, 2.5, 3.0, 4.0, 5.0};
    if (coil.TipoBatt == P40)
        pitches.insert(pitches.end(), {6, 7});
    else if (coil.TipoBatt == P60)
        pitches.insert(pitches.end(), {6, 8, 10});
    lists.pitches = ListOfPitches(pitches);
    return lists;
}

ChoiceList Frames(const RefrigerantCoilSect& coil)
{
    if (coil.COSTRUTTORE == coil_maker::HcCoils)
        return ListOfTexts({49130, 49140, 49150});
    if (coil.COSTRUTTORE == coil_maker::Hidria)
        return ListOfTexts({48080, 48090, 48100, 48110});
    if (IsOneOf(coil.COSTRUTTORE, coil_maker::Faco, coil_maker::Kfl))
        return ListOfTexts({48400, 48410, 48420, 48430, 48440});
    return IsTps(coil) ? ListOfTpsFrames() : ListOfTexts({47221, 47222, 47223, 47224});
}

ChoiceList HumidityKinds(const RefrigerantCoilSect& coil)
{
    if (IsOneOf(coil.COSTRUTTORE, coil_maker::HcCoils, coil_maker::Faco))
        return ListOfTexts({47130, 47160});
    if (IsOneOf(coil.COSTRUTTORE, coil_maker::Tps, coil_maker::Hidria, coil_maker::Kfl))
        return ListOfTexts({47130});
    return ListOfTexts({47130, 47150, 47160});
}

// An id is the number of circuits itself, and 0 leaves it to the maker.
ChoiceList GasCircuits(const RefrigerantCoilSect& coil)
{
    if (coil.IsEvaporator() && coil.COSTRUTTORE == coil_maker::Kfl)
        return {{0, kByMaker}};
    // These makers need a number of gas circuits.
    const bool given = coil.IsEvaporator() && IsOneOf(coil.COSTRUTTORE, coil_maker::Hidria, coil_maker::Faco);
    ChoiceList list;
    // Without the 0, a HIDRIA or FACO evaporator that holds 0 falls back on the first count, 1.
    if (!given)
        list.Add(0, kByMaker);
    const bool any = IsTps(coil) && coil.IsEvaporator();
    const bool threeS = coil.COSTRUTTORE == coil_maker::ThreeS && coil.IsEvaporator();
    // TPS evaporators take up to ten, 3S evaporators one or two; the rest skip five.
    for (const int count : any      ? std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                           : threeS ? std::vector{1, 2}
                                    : std::vector{1, 2, 3, 4, 6})
        list.Add(count, QString::number(count));
    return list;
}

ChoiceList Requirements()
{
    ChoiceList list;
    // The ids start at 1: the count is still 0 when the first text is added, and the last one gets
    // 4.
    for (const int text : {47230, 47240, 47250, 47260})
        list.Add(list.Count() + 1, TextId{text});
    return list;
}

// An id is a position from 0, so it means a size only together with the material: 2 is "1 in" in
// steel and "3/4 in" in copper. The list must be rebuilt when the fluid changes.
ChoiceList ConnectionSizes(const RefrigerantCoilSect& coil)
{
    static const QStringList kSteel{"1/2 in", "3/4 in", "1 in", "1 in 1/4", "1 in 1/2", "2 in", "2 in 1/2", "3 in"};
    static const QStringList kCopper{"1/2 in",   "5/8 in",   "3/4 in",   "7/8 in",   "1 in 1/8",
                                     "1 in 3/8", "1 in 5/8", "2 in 1/8", "2 in 5/8", "3 in 1/8"};
    ChoiceList list;
    for (const QString& size : coil.IsSteam() ? kSteel : kCopper)
        list.Add(list.Count(), size);
    return list;
}

// HCCOILS shares these modes for evaporators only; its other coils use the general ones.
bool HasFacoModes(const RefrigerantCoilSect& coil)
{
    return coil.COSTRUTTORE == coil_maker::Faco || (coil.COSTRUTTORE == coil_maker::HcCoils && coil.IsEvaporator());
}

ChoiceList CalculationModes(const RefrigerantCoilSect& coil)
{
    return HasFacoModes(coil) ? ListOfTexts({48650, 48660, 48670}) : ListOfTexts({168150, 168160, 168170});
}

// Used when the coil's geometry is not in its maker's list. 3S, for one, lists P60 first but falls
// back on G3.
int DefaultGeometry(const RefrigerantCoilSect& coil)
{
    switch (coil.COSTRUTTORE) {
    case coil_maker::Hidria:
    case coil_maker::Kfl: return P60;
    case coil_maker::ThreeS:
    case coil_maker::Faco:
    case coil_maker::HcCoils: return G3;
    default: return Geometries(coil)[0].id;
    }
}

// The tables of HIDRIA, FACO and KFL start with other refrigerants than the ones wanted here, so
// their evaporators get R407C for FACO and R22 for the other two. Their other coils get steam, as
// do those of the remaining makers through the first entry.
int DefaultFluid(const RefrigerantCoilSect& coil)
{
    constexpr int kR22 = 5;
    constexpr int kR407C = 12;
    if (!OwnRefrigerants(coil.COSTRUTTORE))
        return Fluids(coil)[0].id;
    if (!coil.IsEvaporator())
        return kSteam;
    return coil.COSTRUTTORE == coil_maker::Faco ? kR407C : kR22;
}

} // namespace refrigerant_list
