/*
 * Checks the silencer section: how its baffles fill the width, what they attenuate, what they cost
 * and how they are listed. The configuration picks the kind of layout and the way of selection, so
 * the tests set it before they build or resize a unit. Choices go in through the selection, and
 * the results are read from the section and its layout. The last test needs no unit and calls the
 * built-in pressure-drop curve directly. As the fixture is itself called Silencer, the section
 * type is written with its enum name.
 */
#include "sections/other/silencer/silencer_selection.h"

#include "core/config.h"
#include "model/sections/accessory_list.h"
#include "model/sections/price_lines.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

namespace {

using Silencer = SampleTest;

// Values of the length accessory, not millimetres: the two silencers they give differ by 900 in
// length.
constexpr int kLength600 = 224;
constexpr int kLength1500 = 441;
// Position in the attenuation array, counted from zero.
constexpr int kBand500 = 3;

TEST_F(Silencer, BafflesFillEverySizeInEveryKindOfLayout)
{
    TestUnit unit(1, 0, {SectionType::Silencer});
    // Each row sets all three values, so nothing carries over from the row before. Only the last
    // one gives a limit other than 0.
    for (const auto& [kind, selection, limit] : {std::tuple{2, 0, 0}, {3, 2, 0}, {4, 0, 0}, {2, 0, 7}}) {
        SetConfigValue("TIPOSILENZIATORE", kind);
        SetConfigValue("SELEZIONESILENZIATORI", selection);
        SetConfigValue("VELARIAMAX", limit);
        for (int size = 1; size <= 16; ++size) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", size " << size);
            unit.SetSize(size);
            // Looked up again after each change of size, and the layout is read from the section
            // found then.
            auto& silencer = unit.Find<CSilenziatore>();
            const BaffleLayout& b = silencer.m_layout;
            ASSERT_TRUE(silencer.IsInitialized());
            // In kind 4 the row ends in side baffles of another thickness. Three baffles of 200
            // with gaps of 100 take 900; side baffles of 100 add 2 * 100 - 200 = 0, so the width
            // is 900. The tolerance allows 1 mm of rounding for each baffle.
            const double lateral = kind == 4 ? 2 * b.m_spessoreSettoLat - b.m_spessoreSetto : 0;
            EXPECT_NEAR(b.m_nSetti * (b.m_spessoreSetto + b.m_distSetti) + lateral, unit.offer.GetBaseInt(1),
                        b.m_nSetti);
            EXPECT_TRUE(silencer.GetPressureDrop() > 1 && silencer.GetPressureDrop() < 100)
                << silencer.GetPressureDrop();
        }
    }
}

TEST_F(Silencer, EachKeepsItsOwnAttenuationAndALongerOneDoesMore)
{
    for (const int selection : {0, 1}) {
        SetConfigValue("SELEZIONESILENZIATORI", selection);
        TestUnit unit(6, 0, {SectionType::Silencer, SectionType::Silencer});
        unit.Find<CSilenziatore>(0).Selection().ChooseAccessory(acc::SilencerLength, kLength1500);
        unit.Find<CSilenziatore>(1).Selection().ChooseAccessory(acc::SilencerLength, kLength600);
        const Money price = unit.offer.GetPrice();
        // Reopening comes before the checks, so the two lengths must have been stored separately,
        // each with its own section.
        unit.SaveAndReopen();
        EXPECT_EQ(unit.offer.GetPrice(), price);

        auto& longer = unit.Find<CSilenziatore>(0);
        auto& shorter = unit.Find<CSilenziatore>(1);
        // The attenuation is worked out on request, so this must run before the array and the
        // report field are read. Both silencers are calculated before either is read: a result
        // shared between them would show the same figure twice.
        longer.CalcSoundAttenuation(0);
        shorter.CalcSoundAttenuation(0);
        EXPECT_EQ(longer.m_attenuation[kBand500], 43);
        EXPECT_EQ(shorter.m_attenuation[kBand500], 20);
        EXPECT_EQ(longer.GetReportField(33), "43");
        EXPECT_GT(longer.GetPressureDrop(), shorter.GetPressureDrop());
        EXPECT_GT(shorter.GetPressureDrop(), 0);
        EXPECT_EQ(longer.GetLength() - shorter.GetLength(), 900);
        EXPECT_GT(longer.GetPrice(), shorter.GetPrice());
    }
}

TEST_F(Silencer, TheChosenCandidateComesBack)
{
    SetConfigValue("SELEZIONESILENZIATORI", 1);
    TestUnit unit(8, 0, {SectionType::Silencer});
    auto& selection = dynamic_cast<SilencerSelection&>(unit.At(0).Selection());
    const double first = unit.At(0).GetPressureDrop();
    // Candidates count from zero, so 2 is the third one.
    selection.OnCandidatoScelto(2);
    const double third = unit.At(0).GetPressureDrop();
    // The third candidate must differ from the first, otherwise the comparison after reopening
    // could not tell a kept choice from a return to the default.
    EXPECT_GT(third, first);
    unit.SaveAndReopen();
    EXPECT_EQ(unit.Find<CSilenziatore>().m_layout.m_nSetti, 4);
    EXPECT_EQ(unit.At(0).GetPressureDrop(), third);
}

TEST_F(Silencer, DearerFramesAFilmFacingAndRoundedNosesAreCharged)
{
    TestUnit unit(8, 0, {SectionType::Silencer});
    auto& silencer = unit.Find<CSilenziatore>();
    const double count = silencer.GetVariable("NSETTI");
    // Lengths come in millimetres and the surcharges are per metre or square metre, hence the
    // division by 1000.
    const double length = silencer.GetLunghezzaSetti() / 1000;
    const double height = silencer.GetVariable("HSETTO") / 1000;
    ASSERT_GT(count * length * height, 0);
    // Returns the price rise of one choice. The choices stay in place, so the price is taken
    // afresh before each and only the latest one is measured.
    const auto extra = [&](int accessory, int value) {
        const Money before = silencer.GetPrice();
        silencer.Selection().ChooseAccessory(accessory, value);
        return (silencer.GetPrice() - before).ToDouble();
    };
    // Stainless frames round each baffle, a film on both its faces, a rounded nose up its height.
    EXPECT_NEAR(extra(acc::BaffleFrame, 228), 9.8 * count * 2 * (length + height), 0.01);
    EXPECT_NEAR(extra(acc::BaffleFacing, val::FacingFilmAndMesh), 7.6 * count * 2 * length * height, 0.01);
    EXPECT_NEAR(extra(acc::BaffleNose, val::RoundedNose), 11 * count * height, 0.01);
    EXPECT_TRUE(silencer.GetReportField(1).contains(PrintText(TextId{98276})));
    EXPECT_TRUE(silencer.GetReportField(102000).contains("1000")) << silencer.GetReportField(102000).toStdString();
}

TEST_F(Silencer, TheBillListsTheBafflesOneByOne)
{
    TestUnit unit(8, 0, {SectionType::Silencer});
    auto& silencer = unit.Find<CSilenziatore>();
    const Money price = silencer.GetPrice();
    const priceInfo& baffles = silencer.Prices().base.front();
    // Gives a pointer that can be null, so it is asserted before use.
    const elemdistbase* line = silencer.Prices().BomLineOf(baffles);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->quantity, silencer.m_layout.m_nSetti);
    // The price line may count in another unit than the bill, so the totals are compared. With 4
    // baffles and a line total of 600, the bill shows 4 pieces at 150.
    EXPECT_NEAR(line->price.ToDouble() * line->quantity, baffles.price.ToDouble() * baffles.quantity, 0.001);
    EXPECT_EQ(silencer.GetPrice(), price);
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(SilencerCurves, TheLargeTermsCancel)
{
    for (const double gap : {100, 150, 200}) {
        const BaffleLayout layout{.m_nSetti = 3, .m_distSetti = gap};
        // Starts at 9 as the lower bound for the shortest length. After that each longer silencer
        // must give more than the one before. It is reset for each gap, since different gaps are
        // not compared.
        double before = 9;
        for (const double length : {600, 1000, 1500, 2000}) {
            const double drop = BuiltInPressureDrop(layout, length, 10);
            EXPECT_TRUE(drop > before && drop < 120) << gap << ' ' << length << ' ' << drop;
            before = drop;
        }
    }
}

} // namespace
