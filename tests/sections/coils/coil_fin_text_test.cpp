// The fin that the offer prints is the one chosen in the maker's own list for the coil's geometry.

#include "core/texts.h"
#include "sections/coils/coil_lists.h"
#include "sections/coils/coil_materials.h"
#include "sections/coils/coil_section.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;
using namespace coil_geometry;

namespace {

struct MakerGeometries {
    int maker;
    std::vector<int> geometries;
};

// The maker and geometry pairs that the first test goes through. It knows no others, so a geometry
// added for a maker needs an entry here to be covered.
const MakerGeometries kMakers[] = {
    {coil_maker::ThreeS, {P60, P3012, G3}}, {coil_maker::RoenEst, {P3012, G3}}, {coil_maker::Hidria, {P3012, P60}},
    {coil_maker::Tps, {P60, P3012}},        {coil_maker::Faco, {P3012, G3}},    {coil_maker::Kfl, {P3012, P60}},
    {coil_maker::HcCoils, {P3012, G3}},
};

} // namespace

using CoilFinTextTest = SampleTest;

TEST_F(CoilFinTextTest, EveryFinOfEveryMakersListPrintsAsListed)
{
    TestUnit unit{6, 0, {HotWaterCoil}};
    // One coil serves for all the cases; maker, geometry and fin are overwritten in place before
    // each text is asked for.
    CBatteriaSect& coil = unit.Find<CBatteriaSect>();
    for (const MakerGeometries& maker : kMakers) {
        for (const int geometry : maker.geometries) {
            const ChoiceList fins = CoilConstruction::Of(maker.maker, geometry).fins;
            coil.COSTRUTTORE = maker.maker;
            coil.TipoBatt = geometry;
            // The stored fin number is the entry's place in the list, counted from 0, so the
            // expected text is read from the same place.
            for (int place = 0; place < fins.Count(); ++place) {
                coil.TipoAletta = place;
                EXPECT_EQ(coil_text::Fin(coil, InterfaceLanguage(), coil_text::Wording::Value), fins[place].text)
                    << "maker " << maker.maker << ", geometry " << geometry << ", fin " << place;
            }
        }
    }
}

TEST_F(CoilFinTextTest, HidriasFirstFinFollowsTheGeometry)
{
    TestUnit unit{6, 0, {HotWaterCoil}};
    CBatteriaSect& coil = unit.Find<CBatteriaSect>();
    coil.COSTRUTTORE = coil_maker::Hidria;
    coil.TipoAletta = 0;
    // The same fin number 0 has to read as text 48160 with P3012 and as 48190 with P60. The text
    // ids are fixed here and not taken from the list, so a change in the list itself shows up.
    for (const auto& [geometry, text] : {std::pair(P3012, 48160), std::pair(P60, 48190)}) {
        coil.TipoBatt = geometry;
        EXPECT_EQ(coil_text::Fin(coil, InterfaceLanguage(), coil_text::Wording::Value), UiText(TextId{text}));
    }
}
