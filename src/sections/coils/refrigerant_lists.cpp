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

} // namespace

ChoiceList Makers(const RefrigerantCoilSect& coil)
{
    using enum MakerColumn;
    const bool evaporator = coil.IsEvaporator();
    // From 2 on, the KFL column is the first series that gets its evaporators from KFL instead of 3S.
    const int kfl = MakerFlag(Kfl);
    const int series = coil.Offer().unit.SERIEMAC;
    ChoiceList list;
    const auto add = [&](bool offered, int maker, const char* name) {
        if (offered && (IsInternalUser() || MakerFlag(Dbm) != 1))
            list.Add(maker, name);
    };
    add(evaporator && MakerFlag(RoenEst) == 1, coil_maker::RoenEst, "ROEN EST");
    add(MakerFlag(Dbm) == 1, coil_maker::Dbm, "DBM");
    add(!evaporator && MakerFlag(ThreeS) == 1, coil_maker::ThreeS, "3S");
    add(MakerFlag(Hidria) == 1, coil_maker::Hidria, "HIDRIA");
    add(MakerFlag(Tps) == 1, coil_maker::Tps, "TPS-IMP");
    add(evaporator && MakerFlag(ThreeS) == 1 && (kfl == 0 || series < kfl), coil_maker::ThreeS, "3S");
    add(MakerFlag(Faco) == 1, coil_maker::Faco, "FACO");
    add(evaporator && (kfl == 1 || (kfl > 1 && series >= kfl)), coil_maker::Kfl, "KFL");
    add(MakerFlag(HcCoils) > 1, coil_maker::HcCoils, "HCCOILS");
    if (list.IsEmpty())
        list.Add(coil_maker::Dbm, "DBM");
    return list;
}

ChoiceList Fluids(const RefrigerantCoilSect& coil)
{
    ChoiceList list;
    if (!coil.IsEvaporator())
        list.Add(kSteam, UiText(kSteamName));
    const ChoiceList ofDbm{{5, "R22"}, {4, "R134a"}, {12, "R407c"}, {13, "R404a"}, {16, "R410A"}, {15, "R507A"}};
    const ChoiceList ofTps{{13, "R404a"}, {12, "R407c"}, {4, "R134a"}, {16, "R410A"},
                           {15, "R507A"}, {5, "R22"},    {7, "R12"}};
    // 3S condenses only steam.
    const ChoiceList ofThreeS =
        coil.IsEvaporator() ? ChoiceList{{16, "R410A"}, {4, "R134a"}, {12, "R407C"}, {13, "R404A"}} : ChoiceList{};
    const bool threeS = coil.COSTRUTTORE == coil_maker::ThreeS;
    for (const Choice& fluid : IsTps(coil) ? ofTps : threeS ? ofThreeS : ofDbm)
        list.Add(fluid.id, fluid.text);
    return list;
}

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
    return {{P60, "P60"}, {P3012, "P3012"}, {P40, "P40"}};
}

CoilConstruction Construction(const RefrigerantCoilSect& coil)
{
    if (IsTps(coil)) {
        CoilConstruction lists = TpsConstruction(coil.TipoBatt);
        const int thinnest = coil.IsSteam() ? 700 : 400; // µm
        lists.tubes.RemoveIf([=](const Choice& tube) { return CoilMaterial::FromId(tube.id).microns < thinnest; });
        return lists;
    }
    if (coil.COSTRUTTORE == coil_maker::RoenEst)
        return CoilConstruction::Of(coil_maker::RoenEst, coil.TipoBatt);
    if (coil.COSTRUTTORE == coil_maker::HcCoils)
        return CoilConstruction::Of(coil_maker::HcCoils, coil.TipoBatt);
    if (coil.COSTRUTTORE == coil_maker::ThreeS) {
        CoilConstruction lists = CoilConstruction::Of(coil_maker::ThreeS, coil.TipoBatt);
        if (!coil.IsEvaporator())
            lists.tubes = ListOfMaterials(std::array{CoilMaterialEntry{47210, {2, 1500}}});
        return lists;
    }
    CoilConstruction lists = CoilConstruction::Of(coil_maker::Dbm, coil.TipoBatt);
    if (coil.TipoBatt != P3012)
        lists.tubes.Add(CoilMaterial{dbm_tube::TinnedCopper, 1000}.Id(), UiText(kHeavyTinnedTube));
    if (coil.IsEvaporator())
        lists.tubes.RemoveIf(
            [](const Choice& tube) { return CoilMaterial::FromId(tube.id).material == dbm_tube::Steel; });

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
    return IsTps(coil) ? ListOfTpsFrames() : ListOfTexts({47221, 47222, 47223, 47224});
}

ChoiceList HumidityKinds(const RefrigerantCoilSect& coil)
{
    if (coil.COSTRUTTORE == coil_maker::HcCoils)
        return ListOfTexts({47130, 47160});
    return IsTps(coil) ? ListOfTexts({47130}) : ListOfTexts({47130, 47150, 47160});
}

ChoiceList GasCircuits(const RefrigerantCoilSect& coil)
{
    ChoiceList list{{0, UiText(kByMaker)}};
    const bool any = IsTps(coil) && coil.IsEvaporator();
    const bool threeS = coil.COSTRUTTORE == coil_maker::ThreeS && coil.IsEvaporator();
    for (const int count : any      ? std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                           : threeS ? std::vector{1, 2}
                                    : std::vector{1, 2, 3, 4, 6})
        list.Add(count, QString::number(count));
    return list;
}

ChoiceList Requirements()
{
    ChoiceList list;
    for (const int text : {47230, 47240, 47250, 47260})
        list.Add(list.Count() + 1, UiText(TextId{text}));
    return list;
}

} // namespace refrigerant_list
