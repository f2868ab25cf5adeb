#include "sections/coils/coil_lists.h"

#include "core/format.h"
#include "core/maker_flags.h"
#include "core/numbers.h"
#include "core/user.h"
#include "sections/coils/coil_data.h"
#include "sections/coils/hccoils_coil.h"
#include "sections/coils/kfl_coil.h"
#include "sections/coils/tps_coil.h"

using namespace coil_geometry;
using coil_geometry::G3;

namespace {

constexpr CoilMaterialEntry kSmallTubes[] = {{47660, {1, 350}}, {47661, {1, 400}}, {47662, {1, 600}},
                                             {47666, {5, 350}}, {47667, {5, 400}}, {47668, {5, 600}}};
constexpr CoilMaterialEntry kLargeTubes[] = {{47220, {1, 400}},  {47225, {1, 750}},  {47226, {1, 1000}},
                                             {47210, {2, 1500}}, {47227, {3, 1000}}, {47228, {4, 1000}},
                                             {47231, {5, 400}},  {47232, {5, 750}}};

constexpr CoilMaterialEntry kDbmFins[] = {{47170, {1, 110}},  {47180, {2, 110}},  {47190, {3, 100}},
                                          {47200, {4, 100}},  {167360, {1, 200}}, {167370, {2, 250}},
                                          {167380, {3, 200}}, {167390, {4, 200}}};
constexpr CoilMaterialEntry kOtherFins[] = {{47170, {1, 120}},  {47180, {2, 120}},  {47190, {3, 120}},
                                            {47200, {4, 120}},  {167360, {1, 200}}, {167370, {2, 200}},
                                            {167380, {3, 200}}, {167390, {4, 200}}};
constexpr int kFirstHeavyFin = 4;

constexpr CoilMaterialEntry kThreeSFins[] = {
    {47170, {1, 120}}, {47190, {3, 120}}, {47200, {4, 120}}, {47180, {2, 120}}};
constexpr CoilMaterialEntry kRoenEstTubes[] = {{47664, {1, 300}}, {47660, {1, 350}}, {47663, {1, 500}}};
constexpr CoilMaterialEntry kRoenEstFins[] = {{47174, {1, 100}}, {47173, {2, 100}}, {47176, {3, 100}}};

ChoiceList TubesOf(bool dbm, int geometry)
{
    if (geometry == P3012)
        return ListOfMaterials(std::span(kSmallTubes).first(dbm ? 6 : 3));
    return ListOfMaterials(std::span(kLargeTubes).first(geometry == P30 ? 3 : dbm ? 8 : 5));
}

ChoiceList FinsOf(bool dbm, int geometry)
{
    if (!dbm)
        return ListOfMaterials(kOtherFins);
    ChoiceList fins = ListOfMaterials(std::span(kDbmFins).first(geometry == P60 ? 5 : 8));
    if (geometry == P3012)
        fins.RemoveIf([](const Choice& fin) { return fin.id == kDbmFins[kFirstHeavyFin + 1].value.Id(); });
    return fins;
}

ChoiceList PitchesOf(bool dbm, int geometry)
{
    if (!dbm)
        return ListOfPitches(std::array{2.1, 2.5, 3.2});
    std::vector pitches{2.0, 2.1, 2.5, 3.0, 4.0, 5.0};
    if (geometry == P40)
        pitches.insert(pitches.end(), {6, 7});
    else if (geometry == P60)
        pitches.insert(pitches.end(), {6, 8, 10});
    return ListOfPitches(pitches);
}

void Refill(ChoiceList& list, ChoiceList entries, int fallback)
{
    if (!entries.SelectText(list.GetSelectedText()))
        entries.SelectIndex(fallback);
    list = std::move(entries);
}

} // namespace

ChoiceList ListOfTexts(std::initializer_list<int> texts)
{
    ChoiceList list;
    for (const int text : texts)
        list.Add(list.Count(), TextId{text});
    return list;
}

ChoiceList ListOfMaterials(std::span<const CoilMaterialEntry> entries)
{
    ChoiceList list;
    for (const CoilMaterialEntry& entry : entries)
        list.Add(entry.value.Id(), TextId{entry.text});
    return list;
}

ChoiceList ListOfPitches(std::span<const double> pitches)
{
    ChoiceList list;
    for (const double pitch : pitches)
        list.Add(list.Count(), Format("%.1f mm", pitch));
    return list;
}

ChoiceList ListOfCoilMakers(int series)
{
    using enum MakerColumn;
    if (!IsInternalUser() && MakerFlag(Dbm) == 1)
        return {{coil_maker::Dbm, "DBM"}};

    ChoiceList list;
    const auto add = [&](bool offered, int maker, const char* name) {
        if (offered)
            list.Add(maker, name);
    };
    // From 2 on, the KFL column is the first series that gets its coils from KFL; from series 10 they come from 3S.
    constexpr int kFirstThreeSSeries = 10;
    const int kfl = MakerFlag(Kfl);
    const bool kflSeries = kfl >= 2 && series >= kfl;
    add(MakerFlag(Intersam) == 1, coil_maker::Intersam, "INTERSAM");
    add(MakerFlag(RoenEst) == 1, coil_maker::RoenEst, "ROEN EST");
    add(MakerFlag(Dbm) == 1, coil_maker::Dbm, "DBM");
    add(MakerFlag(ThreeS) == 1 && (kfl == 0 || series < kfl), coil_maker::ThreeS, "3S");
    add(MakerFlag(Hidria) == 1, coil_maker::Hidria, "HIDRIA");
    add(MakerFlag(Tps) == 1, coil_maker::Tps, "TPS-IMP");
    add(MakerFlag(Faco) == 1, coil_maker::Faco, "FACO");
    add(kfl == 1 || (kflSeries && series < kFirstThreeSSeries), coil_maker::Kfl, "KFL");
    add(kflSeries && series >= kFirstThreeSSeries, coil_maker::ThreeS, "3S");
    add(MakerFlag(HcCoils) > 1, coil_maker::HcCoils, "HCCOILS");
    list.SelectIndex(0);
    return list;
}

ChoiceList ListOfSeparators()
{
    ChoiceList list;
    if (list.Load(CDBMacchine(), "SELECT * FROM [SEPARATORIBATTERIE] ORDER BY ID", {},
                  ChoiceList::Translated("IDDESCR"), "ID"))
        return list;
    return {{0, TextId{18000}}, {1, TextId{18028}}, {5, TextId{18027}}};
}

CoilConstruction CoilConstruction::Of(int maker, int geometry)
{
    if (maker == coil_maker::Tps)
        return TpsConstruction(geometry);
    if (maker == coil_maker::RoenEst)
        return {ListOfMaterials(kRoenEstTubes), ListOfMaterials(kRoenEstFins), PitchesOf(false, geometry)};
    if (maker == coil_maker::Faco) {
        const bool narrow = geometry == P3012;
        const std::vector<CoilMaterialEntry> tubes =
            narrow ? std::vector<CoilMaterialEntry>{{48450, {0, 350}}, {48460, {2, 350}}}
                   : std::vector<CoilMaterialEntry>{{48470, {0, 400}}, {48480, {0, 700}}, {48490, {0, 1000}},
                                                    {48500, {2, 400}}, {48510, {2, 700}}, {48520, {2, 1000}},
                                                    {48525, {1, 1500}}};
        const std::vector<CoilMaterialEntry> fins =
            narrow ? std::vector<CoilMaterialEntry>{{48530, {0, 100}}, {48540, {0, 130}}, {48550, {0, 200}},
                                                    {48560, {0, 250}}, {48580, {1, 130}}, {48610, {2, 110}},
                                                    {48620, {2, 200}}, {48630, {3, 110}}, {48640, {3, 200}}}
                   : std::vector<CoilMaterialEntry>{{48540, {0, 130}}, {48550, {0, 200}}, {48560, {0, 250}},
                                                    {48570, {0, 400}}, {48580, {1, 130}}, {48590, {1, 250}},
                                                    {48600, {1, 400}}, {48610, {2, 110}}, {48620, {2, 200}},
                                                    {48630, {3, 110}}, {48640, {3, 200}}};
        return {ListOfMaterials(tubes), ListOfMaterials(fins),
                ListOfPitches(std::array{1.6, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0})};
    }
    if (maker == coil_maker::Hidria) {
        const bool narrow = geometry == P3012;
        const std::vector<CoilMaterialEntry> tubes =
            narrow ? std::vector<CoilMaterialEntry>{{48120, {0, 350}}, {48121, {0, 400}}, {48122, {0, 700}}}
                   : std::vector<CoilMaterialEntry>{
                         {48140, {0, 400}}, {48141, {0, 600}}, {48142, {0, 750}}, {48143, {0, 1000}}};
        const std::vector<CoilMaterialEntry> fins{narrow ? CoilMaterialEntry{48160, {0, 100}}
                                                         : CoilMaterialEntry{48190, {0, 105}},
                                                  {48170, {1, 110}},
                                                  {48180, {2, 110}},
                                                  {48200, {0, 180}},
                                                  {48210, {1, 180}}};
        return {ListOfMaterials(tubes), ListOfMaterials(fins),
                ListOfPitches(std::array{1.6, 1.8, 2.0, 2.1, 2.4, 2.5, 3.0, 3.2, 4.0, 4.5, 4.8, 5.0})};
    }
    if (maker == coil_maker::Kfl) {
        constexpr CoilMaterialEntry kTubes[] = {
            {48730, {0, 280}}, {48740, {0, 300}},  {48750, {0, 350}},  {48760, {0, 410}}, {48770, {0, 500}},
            {48780, {0, 700}}, {48790, {0, 1000}}, {48800, {1, 330}},  {48810, {1, 350}}, {48820, {2, 500}},
            {48830, {2, 700}}, {48840, {3, 700}},  {48850, {3, 1000}}, {48860, {4, 700}}, {48870, {4, 1000}}};
        constexpr CoilMaterialEntry kFins[] = {
            {48880, {0, 100}}, {48890, {0, 120}}, {48900, {0, 150}}, {48910, {0, 180}}, {48920, {0, 200}},
            {48930, {0, 250}}, {48940, {1, 100}}, {48950, {1, 120}}, {48960, {1, 150}}, {48970, {1, 200}},
            {48980, {2, 100}}, {48990, {2, 120}}, {49000, {2, 150}}, {49010, {2, 200}}, {49020, {3, 100}},
            {49030, {3, 150}}, {49040, {3, 200}}, {49050, {4, 120}}, {49060, {4, 150}}, {49070, {5, 120}},
            {49080, {5, 150}}};
        return {ListOfMaterials(kTubes), ListOfMaterials(kFins), ListOfPitches(kfl_coil::FinPitches())};
    }
    if (maker == coil_maker::HcCoils) {
        constexpr CoilMaterialEntry kFins[] = {{48400, {1, 0}}, {48410, {2, 0}}, {48445, {3, 0}}, {105420, {4, 0}}};
        const CoilMaterialEntry tube =
            geometry == G3 ? CoilMaterialEntry{49091, {0, 410}} : CoilMaterialEntry{49090, {0, 350}};
        ChoiceList pitches;
        for (const int fins : hccoils_coil::FinsPerInch(geometry))
            pitches.Add(pitches.Count(), Format("%d by inch", fins));
        return {ListOfMaterials(std::array{tube}), ListOfMaterials(kFins), std::move(pitches)};
    }
    if (maker == coil_maker::ThreeS) {
        // The thin fin of the small geometry stands first.
        const bool small = geometry == P3012;
        std::vector fins(std::begin(kThreeSFins), std::end(kThreeSFins));
        if (small)
            fins.front() = {47172, {1, 100}};
        const CoilMaterialEntry tube = small ? CoilMaterialEntry{47228, {4, 1000}} : CoilMaterialEntry{47220, {1, 400}};
        return {ListOfMaterials(std::array{tube}), ListOfMaterials(fins),
                ListOfPitches(std::array{2.0, 2.5, 3.0, 4.0})};
    }
    const bool dbm = maker == coil_maker::Dbm;
    return {TubesOf(dbm, geometry), FinsOf(dbm, geometry), PitchesOf(dbm, geometry)};
}

void CoilConstruction::Replace(CoilConstruction other)
{
    Refill(tubes, std::move(other.tubes), 0);
    Refill(fins, std::move(other.fins), 0);
    Refill(pitches, std::move(other.pitches), 1);
}

void CoilConstruction::SelectFrom(const CoilData& coil)
{
    if (!tubes.SelectIndex(coil.TipoTubo - 1))
        tubes.SelectIndex(0);
    if (!fins.SelectIndex(coil.TipoAletta))
        fins.SelectIndex(0);
    pitches.SelectNumber(coil.PassoAlette);
}

void CoilConstruction::StoreInto(CoilData& coil) const
{
    coil.TipoTubo = tubes.SelectedIndex() + 1;
    coil.SELTUBO = tubes.GetSelectedID();
    coil.TipoAletta = fins.SelectedIndex();
    coil.SELALETTA = fins.GetSelectedID();
    // A catalogue coil may have a pitch that the list does not offer.
    if (pitches.SelectedIndex() >= 0)
        coil.PassoAlette = LeadingNumber(pitches.GetSelectedText());
}

void CoilConstruction::ApplyDbmFinRule(int geometry, int lastLightPitchOfP40)
{
    const int fin = fins.SelectedIndex();
    const int lastLightPitch = geometry == P60 && fin == 0 ? 4 : geometry == P40 ? lastLightPitchOfP40 : 3;
    const bool steelTube = dbm_tube::IsSteel(CoilMaterial::FromId(tubes.GetSelectedID()).material);
    const bool widePitch = (geometry == P60 || geometry == P3012 || geometry == P30 || geometry == P40) &&
                           pitches.SelectedIndex() > lastLightPitch;
    if (fin >= kFirstHeavyFin || !(steelTube || widePitch))
        return;

    const int material = CoilMaterial::FromId(fins.GetSelectedID()).material;
    fins.SelectIndex(kFirstHeavyFin);
    for (int heavy = kFirstHeavyFin; heavy < fins.Count(); ++heavy) {
        if (CoilMaterial::FromId(fins[heavy].id).material == material)
            fins.SelectIndex(heavy);
    }
}
