#include "core/database.h"
#include "core/profile.h"
#include "model/catalogue/series.h"
#include "model/offer/option_sections.h"
#include "model/offer/unit_summary.h"
#include "support/stand_in_sections.h"
#include "support/ui/flow_test.h"
#include "ui/controls/base_view.h"
#include "ui/frame/strip_view.h"
#include "ui/frame/workspace_bar.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

using enum SectionType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class MainWindow : public FlowTest {
protected:
    // The name has to be that of an action in the frame.
    bool CanUse(const QString& command) const { return Frame().findChild<QAction*>(command)->isEnabled(); }
    std::string Shown(const QString& name) const { return ui::TextOf(Frame(), name).toStdString(); }

    /// Without the junctions and inspection sections that the program places.
    std::vector<SectionType> Types() const
    {
        // The types come in the order of the offer's sections. A plenum is not filtered out, so
        // tests with a fan find it in the list.
        std::vector<SectionType> types;
        for (const CBaseSect* section : Offer().Sections())
            if (!IsOneOf(section->GetSectType(), Junction, Inspection))
                types.push_back(section->GetSectType());
        return types;
    }
};

TEST_F(MainWindow, ANewUserComposesAUnitSavesItAndFindsItAgain)
{
    WriteProfileInt("Options", "GUIDA", 1);
    WriteProfileString("Options", "Language", kEnglish);
    // With no user name stored, the start goes through the options sheet, where the name is typed.
    // The settings have to be written before Start().
    WriteProfileString("Options", "UserName", "");
    {
        // These three watchers live in a block of their own, so that they are gone before the
        // second start, where the start dialog gets another answer.
        const ui::WhenDialogOpens name("options", [](QWidget& sheet) {
            ui::Enter(sheet, "userName", "Verdi");
            ui::Click(sheet, "ok");
        });
        const ui::WhenDialogOpens series("startDialog", [](QWidget& dialog) {
            ui::Screenshot(dialog, "start_dialog");
            ui::Click(dialog, "series1");
        });
        const ui::WhenDialogOpens size("unitWizard", [](QWidget& wizard) { ChooseSize(wizard, 10000); });
        Start();
    }
    UseSmallScreen();
    EXPECT_EQ(Shown("statusUser"), "Verdi");
    EXPECT_EQ(Shown("infoModel"), "ZM131");
    EXPECT_EQ(Shown("infoAirFlow"), "10000 m³/h");
    EXPECT_EQ(Shown("infoDimensions"), "") << "a unit without sections has no length to show";

    const CBaseSect& empty = AddSection(EmptySection);
    AddSection(Separator);
    const CBaseSect& inspection = AddSection(Inspection);
    Drag(inspection, empty);
    EXPECT_EQ(inspection.GetPosition(), 1);

    ui::Choose(OpenView(empty), "accessory166", "Length 700 mm");
    const int shortUnit = Offer().layout.length;
    ui::Choose(View(), "accessory166", "Length 1000 mm");
    // Going from 700 to 1000 mm adds 300 mm, and the length is the figure in front of the first x.
    EXPECT_THAT(Shown("infoDimensions"), StartsWith(std::to_string(shortUnit + 300) + "x"));

    // The unit has no price yet, and saving becomes possible only once it has one.
    EXPECT_FALSE(CanUse("save"));
    Price();
    EXPECT_THAT(Shown("infoWeight"), HasSubstr(" kg"));
    // Dimensions and price are kept here to be compared with those of the offer when it is opened
    // again.
    const std::string dimensions = Shown("infoDimensions");
    const Money price = Offer().totals.m_price;
    Save("Ospedale San Luca", "Theatre 2");
    EXPECT_FALSE(Frame().isWindowModified());
    ui::Screenshot(Frame(), "main_window");

    {
        const ui::WhenDialogOpens open("startDialog", [](QWidget& dialog) { ui::Click(dialog, "openOffer"); });
        const ui::WhenDialogOpens choose("offerChooser", [](QWidget& chooser) {
            // Three letters in lower case are enough to find "Ospedale San Luca".
            ui::Type(chooser, "customer", "osp");
            ui::Click(chooser, "ok");
        });
        Start();
    }
    // The inspection section added above does not appear, because Types() leaves that kind out.
    EXPECT_THAT(Types(), ElementsAre(EmptySection, Separator));
    EXPECT_EQ(Shown("infoDimensions"), dimensions);
    EXPECT_EQ(Offer().totals.m_price, price);
    EXPECT_THAT(Shown("units"), HasSubstr("/A - Theatre 2"));
}

TEST_F(MainWindow, TheGalleryFollowsTheFactoryAndTheSeries)
{
    const StandInSections all;
    // The program starts with a unit of the preset series, the ducted one.
    Edit(CDBMacchine(), "INSERT INTO [SEZIONI PER SERIE] (IDSEZIONE, IDSERIE, IDMENU) VALUES (22, 9, 31004)");
    StartAsUser();

    EXPECT_TRUE(ui::IsEnabled(Frame(), "addSection21"));
    // Section 22 has its button under either series, but it can be used only after NewUnit() has
    // changed the series. Section 39 has no button at all.
    EXPECT_FALSE(ui::IsEnabled(Frame(), "addSection22"));
    EXPECT_FALSE(Frame().findChild<QWidget*>("addSection39"));
    NewUnit();
    EXPECT_TRUE(ui::IsEnabled(Frame(), "addSection22"));
    EXPECT_TRUE(ui::IsShown(Frame(), "addSection38"));
    ui::Screenshot(Frame(), "main_window_empty");
}

TEST_F(MainWindow, SectionsGoAfterTheSelectedOneAndTheContextMenuEditsThem)
{
    const StandInSections all;
    StartAsUser(kItalian);
    EXPECT_FALSE(CanUse("selectSize"));
    NewUnit();
    CBaseSect& filter = AddSection(CellFilter);
    CBaseSect& fan = AddSection(Fan);
    // Opening the filter's form selects it. Without this the fan would still be selected and the
    // coil would not land between the two.
    OpenView(filter);
    const CBaseSect& coil = AddSection(HotWaterCoil);
    // The test never adds the plenum: it came with the fan, and it goes with it when the fan is
    // deleted below.
    EXPECT_THAT(Types(), ElementsAre(CellFilter, HotWaterCoil, Fan, Plenum));
    EXPECT_EQ(&dynamic_cast<CBaseView&>(View()).Section(), &coil);
    EXPECT_TRUE(CanUse("selectSize"));
    ui::Screenshot(Frame(), "main_window_italian");

    // The question has to name the fan, which shows that the menu acts on the section clicked and
    // not on the coil in view.
    messages.Expect(fan.GetSectionName(), Answer::Yes);
    UseContextMenu(fan, "deleteSection");
    EXPECT_THAT(Types(), ElementsAre(CellFilter, HotWaterCoil));
    EXPECT_EQ(View().objectName(), "summary");

    UseContextMenu(filter, "changeDeck");
    // Vertical positions grow downwards, so a smaller top means that the filter is now drawn above
    // the coil.
    EXPECT_LT(Frame().Strip().SectionRect(filter).top(), Frame().Strip().SectionRect(coil).top());
}

// Behind a calculated fan whose plenum would become a chamber, a new section goes between the fan and its plenum, and
// the unit grows by that section alone.
TEST_F(MainWindow, BehindAFanASectionGoesWhereItLeavesThePlenumAsItWas)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    AddSection(BagFilter);
    CBaseSect& fan = AddSection(Fan);
    ui::Click(View(), "calculate");
    // Positions count from 0: the bag filter is 0, the fan 1 and the plenum 2.
    const CBaseSect& plenum = *Offer().GetSection(2);
    ASSERT_TRUE(plenum.Is(Plenum));
    const int length = Offer().CalcolaLunghezzaMacchina();
    // Selects the fan, so that the new section goes in right behind it.
    OpenView(fan);
    CBaseSect& filter = AddSection(CellFilter);
    EXPECT_THAT(Types(), ElementsAre(BagFilter, Fan, CellFilter, Plenum));
    EXPECT_EQ(Offer().CalcolaLunghezzaMacchina(), length + filter.GetLength());
    EXPECT_TRUE(messages.Complaints().isEmpty());
}

TEST_F(MainWindow, TheSummaryAndThePropertiesShowTheCalculatedSections)
{
    // Gives fixed results without any calculation, so that the texts in the window can be compared
    // with known figures.
    struct RatedFan : StandInFan, Summarised<FanResults> {
        using StandInFan::StandInFan;
        FanResults SummaryResults() override { return {300, 4.25, 400, 88, 61}; }
    };
    struct RatedCoil : StandInSection, Summarised<CoilBlockResults> {
        using StandInSection::StandInSection;
        // The first group of figures feeds the primary card and the second the secondary one.
        CoilBlockResults SummaryResults() override { return {{6, 25, 80, 52, 14, 96}, {0, 9, 45, 0, 30, 20}}; }
    };
    const StandInSections all;
    // Declared ahead of its value because the lambda holds it by reference: SetSectionMaker
    // answers the maker that was in force, and the lambda passes every type but the fan and the
    // cold water coil on to it.
    SectionMaker others;
    others = SetSectionMaker([&](COffer& offer, SectionType type) -> std::unique_ptr<CBaseSect> {
        if (type == Fan)
            return std::make_unique<RatedFan>(offer);
        return type == ColdWaterCoil ? std::make_unique<RatedCoil>(offer, type) : others(offer, type);
    });
    StartAsUser();
    NewUnit();
    AddSection(ColdWaterCoil);
    AddSection(Fan);
    // A card is made the first time that the unit has its results.
    const auto cardShown = [this](const QString& name) {
        // A card that has not been made yet counts as not shown, so its existence is tested first.
        return Frame().findChild<QWidget*>(name) && ui::IsShown(Frame(), name);
    };
    ui::Click(Frame(), "results");
    EXPECT_EQ(Shown("primaryTotal"), "80.00");
    EXPECT_FALSE(cardShown("secondary"));
    EXPECT_FALSE(cardShown("heater"));
    // The search goes through nested entries too and looks in column 1. The 4.25 of the rated fan
    // must appear exactly once.
    EXPECT_EQ(ui::Find<QTreeWidget>(Frame(), "properties").findItems("4.25 kW", Qt::MatchRecursive, 1).size(), 1);

    // The type is set directly in the unit, so the results are asked for again to bring the
    // secondary card up.
    Offer().unit.TIPOBATTERIA = 20;
    ui::Click(Frame(), "results");
    // The second group has 0 in its first place, yet the card shows 6, as in the first group. The
    // 45 is the second group's own.
    EXPECT_EQ(Shown("secondaryRows"), "6");
    EXPECT_EQ(Shown("secondarySensible"), "45.00");
    ui::Screenshot(Frame(), "main_window_summary");

    // Cleared first, so that only the choice of application can have marked the document as
    // modified.
    Frame().Document().SetModifiedFlag(false);
    ui::Choose(Frame(), "application", 2);
    EXPECT_FALSE(Offer().unit.ECODESIGN);
    EXPECT_TRUE(Frame().isWindowModified());
}

// A menu is filled when it is first opened, and its commands' keys work before that.
TEST_F(MainWindow, AMenusKeysWorkBeforeItIsOpened)
{
    const StandInSections all;
    StartAsUser();
    NewUnit();
    OpenView(AddSection(CellFilter));
    // The test must not start on the summary, or the key would seem to work without doing
    // anything.
    ASSERT_NE(Frame().Workspace().CurrentView().objectName(), "summary");
    // Qt gives shortcuts to the active window only, so the frame is made active before the key is
    // sent.
    QApplication::setActiveWindow(&Frame());
    QTest::keyClick(&Frame(), Qt::Key_F5); // the view menu's refresh, on no bar
    EXPECT_EQ(Frame().Workspace().CurrentView().objectName(), "summary");

    QMenu* view = nullptr;
    for (QMenu* menu : Frame().menuBar()->findChildren<QMenu*>())
        if (menu->title() == UiText(TextId{12610}))
            view = menu;
    ASSERT_NE(view, nullptr);
    // popup returns at once, where exec would wait for the user, so the filled menu can be looked
    // at while it is open.
    view->popup({});
    EXPECT_TRUE(view->actions().contains(Frame().findChild<QAction*>("refresh")));
    view->hide();
}

TEST_F(MainWindow, OptionsOfAPackagedUnitBringTheirSectionsAndTakeThemAway)
{
    const StandInSections all;
    StartAsUser();
    NewUnit();
    AddSection(CellFilter);
    // Priced as a ducted model, on the sections of the modular size.
    Offer().modes.m_isTemplateUnit = true;
    Offer().unit.SERIEMAC = catalogue::kDuctedSeries;
    Offer().unit.NumeroMacchina = 81;
    Offer().unit.TIPOBATTERIA = 20;
    // Stores the option and applies it at once, so that Types() shows the effect of each single
    // change.
    const auto setOption = [this](size_t option, int value) {
        Offer().m_accessori[option].value = value;
        ApplyAccessoriQuilmar(Frame().Document());
    };

    // The option puts a mixing box at each end of the unit.
    setOption(34, 1);
    EXPECT_THAT(Types(), ElementsAre(OneWayMixingBox, CellFilter, OneWayMixingBox));
    // Setting the same option again must not bring a second pair of boxes. With option 22 there
    // are then four sections: two boxes, the filter and the silencer.
    setOption(34, 1);
    setOption(22, 1);
    EXPECT_EQ(Types().size(), 4);
    // Taking the option back removes both boxes and leaves the silencer, which belongs to the
    // other option.
    setOption(34, 0);
    EXPECT_THAT(Types(), ElementsAre(CellFilter, Silencer));
}

TEST_F(MainWindow, TheDrawingIsSavedAsABitmap)
{
    StartAsUser();
    NewUnit();
    AddSection(EmptySection);
    ui::Trigger(Frame(), "saveBitmap");
    // The message carries the file's path from its second line on. With no message value(0) is an
    // empty string, and the image is then null, so the check fails.
    EXPECT_FALSE(QImage(messages.Take().value(0).section('\n', 1)).isNull());
}

} // namespace
