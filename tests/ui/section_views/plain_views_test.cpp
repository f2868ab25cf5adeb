/*
 * Opens the views of sections that have no calculation of their own to test here and checks what
 * they show and what they pass on to the unit. Each test builds a unit, adds sections to it, opens
 * a view on one of them and works on its named widgets. For the mixing boxes it is the position
 * relative to the plate that decides captions and fields, so the whole line is put together before
 * a view is opened.
 */
#include "core/texts.h"
#include "sections/other/custom_section.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"
#include "support/ui/driver.h"
#include "ui/controls/tab_form_view.h"
#include "ui/controls/view_factory.h"

#include <QTabBar>

namespace {

using enum SectionType;
using PlainViews = SampleTest;

// The caller owns the view. The section is held by the unit, so the unit has to be declared first
// and outlive the view.
std::unique_ptr<CTabFormView> Open(CBaseSect& section)
{
    std::unique_ptr<CTabFormView> view(CreateSectionView(section, nullptr));
    view->resize(1250, 380);
    ui::Open(*view);
    return view;
}

TEST_F(PlainViews, AUserDefinedSectionIsTypedAndApplied)
{
    TestUnit unit(6, 0, {Custom});
    CCustomSect& custom = unit.Find<CCustomSect>();
    const auto view = Open(custom);
    ui::Enter(*view, "description", "UV-C lamps");
    ui::Enter(*view, "length", "450");
    ui::Enter(*view, "line2", "4 x 75 W");
    // Typing leaves the section untouched; it counts as initialised after Apply.
    EXPECT_FALSE(custom.IsInitialized());
    ui::Screenshot(*view, "custom_view");
    ui::Click(*view, "apply");
    EXPECT_TRUE(custom.IsInitialized());
    // The typed length is the inner one, and the profile is added at both ends: with a profile of
    // 50, for instance, 450 becomes 550.
    EXPECT_EQ(unit.offer.layout.length, 450 + 2 * unit.offer.GetProf());

    // The copy is taken before the reset, so the pasted line can come only from what was copied.
    ui::Click(*view, "copy");
    ui::Click(*view, "reset");
    EXPECT_EQ(ui::TextOf(*view, "line2"), "");
    ui::Click(*view, "paste");
    EXPECT_EQ(ui::TextOf(*view, "line2"), "4 x 75 W");
}

TEST_F(PlainViews, APlenumShowsTheLengthChosenAndAMultiSectionHasATabForEachPart)
{
    const StandInSections standIns{CellFilter, HotWaterCoil};
    TestUnit unit;
    const auto plenum = Open(unit.Add(EmptySection));
    // The length follows the choice at once, with no Apply in between.
    ui::Choose(*plenum, "accessory166", 448);
    EXPECT_EQ(ui::TextOf(*plenum, "sectionLength"), "750");
    ui::Screenshot(*plenum, "plenum_view");

    const auto multi = Open(unit.Add(FirstMultiSection));
    ASSERT_EQ(multi->GetTabCount(), 3); // with the advanced options
    EXPECT_TRUE(multi->GetTabView(1)->Section().Is(HotWaterCoil));
    ui::Screenshot(*multi, "multi_view");
}

TEST_F(PlainViews, AMixingBoxIsNamedByTheLineItStandsOn)
{
    // The return line runs up to the plate: the box before it is the return line's damper, the one after it the
    // supply's, when the view opens and after the unit changes.
    const StandInSections standIns{PlateExchanger};
    TestUnit unit(8, 0);
    CBaseSect& before = unit.Add(OneWayMixingBox);
    unit.Add(PlateExchanger);
    CBaseSect& after = unit.Add(OneWayMixingBox);
    // The test rests on this: if the return line ended anywhere else, the two boxes would not be
    // on different sides of its end.
    ASSERT_EQ(before.GetPosition(), unit.offer.unit.PosRipresa);
    const auto label = [](CTabFormView& view) { return view.findChild<QTabBar*>()->tabText(0); };
    for (const auto& [box, text] : {std::pair{&before, TextId{15010}}, std::pair{&after, TextId{15025}}}) {
        const auto view = Open(*box);
        EXPECT_EQ(label(*view), UiText(text)) << box->GetPosition();
        // The caption is worked out again when the unit changes, and must come out the same as on
        // opening.
        view->OnUnitChanged();
        EXPECT_EQ(label(*view), UiText(text)) << box->GetPosition();
    }
}

TEST_F(PlainViews, AThreeWayBoxAsksForTheDesignAirOnlyOnTheSupplyLine)
{
    // The box just before the plate is still on the return line: its recirculation and outdoor tabs ask for no design
    // air. The box past the plate asks for both.
    const StandInSections standIns{PlateExchanger};
    TestUnit unit(8, 0);
    // Set for the whole unit before either view opens, so the position of the box is all that is
    // left to tell the two apart.
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    CBaseSect& before = unit.Add(ThreeWayMixingBox);
    unit.Add(PlateExchanger);
    CBaseSect& after = unit.Add(ThreeWayMixingBox);
    ASSERT_EQ(before.GetPosition(), unit.offer.unit.PosRipresa);
    for (const auto& [box, asks] : {std::pair{&before, false}, std::pair{&after, true}}) {
        const auto view = Open(*box);
        for (const auto& [tab, text] : {std::pair{1, TextId{15015}}, std::pair{2, TextId{15000}}}) {
            // The tab is brought to the front first, so that a field found hidden is hidden for
            // itself and not because its page is behind another.
            ui::ClickTab(*view, "tabs", tab);
            // Checks that the index leads to the intended tab before its fields are judged.
            ASSERT_EQ(view->findChild<QTabBar*>()->tabText(tab), UiText(text));
            for (const QString name : {"winterTemperature", "winterHumidity", "summerTemperature", "summerHumidity"})
                EXPECT_EQ(ui::IsShown(*view->GetTabView(tab), name), asks)
                    << box->GetPosition() << ' ' << tab << ' ' << name.toStdString();
        }
    }
}

} // namespace
