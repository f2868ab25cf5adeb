/*
 * Checks how the view made for an inspection section, and the tab view it is built on, stay in
 * step with the model behind them. The fixture gives a test a catalogue, a unit with one section
 * and an open view, and a test changes the catalogue before it asks for these. Choices then go
 * from the controls to the section and the document's modified flag, and changes made in the model
 * come back through hints and message updates. A small logging tab records the order of calls when
 * tabs change.
 */
#include "ui/controls/view_factory.h"

#include "core/database.h"
#include "model/sections/accessory_list.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"
#include "support/ui/driver.h"
#include "ui/controls/base_grid.h"
#include "ui/controls/form.h"
#include "ui/controls/look.h"
#include "ui/controls/tab_form_view.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The inspection section's accessories in the sample catalogue.
constexpr int kPorthole = 46;
// Values that an accessory can take, numbered apart from the accessories: accessory 46 takes 104
// or 103, 163 takes 422 and 164 takes 424.
constexpr int kWithPorthole = 104;
constexpr int kNoPorthole = 103;
constexpr int kLight = 163;
constexpr int kWithLight = 422;
constexpr int kDoorSwitch = 164;
constexpr int kWithDoorSwitch = 424;

class SectionViews : public SampleTest {
protected:
    /// Called once the catalogue is as the test wants it.
    void OpenInspection()
    {
        unit.emplace();
        section = &unit->Add(SectionType::Inspection);
        view.reset(CreateSectionView(*section, nullptr));
        // Cleared after the section is added but before the view is shown, so a flag found set
        // later comes from the view or from the test's own steps.
        unit->document.SetModifiedFlag(false);
        ui::Open(*view, {900, 260});
    }

    StandInSections standIns;
    std::optional<TestUnit> unit;
    CBaseSect* section = nullptr;
    std::unique_ptr<CTabFormView> view;
};

// The catalogue edits make porthole value 104 disable accessory 163 and value 103 enable it again,
// and leave 424 as the one checked value of accessory 164.
TEST_F(SectionViews, GridPassesTheChoiceOnAndShowsItsConsequences)
{
    Edit(CDBMacchine(), "UPDATE ACCESSORI SET Disabilita = '163' WHERE IDValAccessorio = 104");
    Edit(CDBMacchine(), "UPDATE ACCESSORI SET Abilita = '163' WHERE IDValAccessorio = 103");
    Edit(CDBMacchine(), "UPDATE ACCESSORI_LOC SET TIPO = 5 WHERE IDAccessorio = 164");
    Edit(CDBMacchine(), "UPDATE ACCESSORI SET [CHECK] = (IDValAccessorio = 424) WHERE IDAccessorio = 164");
    OpenInspection();
    EXPECT_EQ(ui::TextOf(*view, "sectionLength"), QString::number(section->GetLength()));
    EXPECT_FALSE(unit->document.IsModified());

    // Kept from before the choice, to show that a disabled accessory falls back to this text and
    // does not keep the light chosen.
    const QString noLight = ui::TextOf(*view, "accessory163");
    ui::Choose(*view, "accessory163", kWithLight);
    EXPECT_EQ(section->GetValAccessorio(kLight), kWithLight);
    EXPECT_TRUE(unit->document.IsModified());
    EXPECT_TRUE(ui::Find(*view, "accessory163").font().bold());
    ui::Click(*view, "accessory164");
    EXPECT_EQ(section->GetValAccessorio(kDoorSwitch), kWithDoorSwitch);

    ui::Choose(*view, "accessory46", kWithPorthole);
    EXPECT_FALSE(ui::IsEnabled(*view, "accessory163"));
    EXPECT_EQ(ui::TextOf(*view, "accessory163"), noLight);
    ui::Screenshot(*view, "section_view");

    // Set in the model behind the view's back, so the hint is what tells the grid to enable the
    // light again.
    section->Accessories().SetAccessorioValue(kPorthole, kNoPorthole);
    unit->offer.SendHint(Hint::AccessoriesChanged);
    EXPECT_TRUE(ui::IsEnabled(*view, "accessory163"));
}

TEST_F(SectionViews, MessageAndCaptionFollowTheSelection)
{
    OpenInspection();
    QWidget pane;
    view->UpdateCaption(&pane);
    EXPECT_EQ(pane.windowTitle(), section->Selection().Caption());

    const auto& message = ui::Find<QLabel>(*view->GetTabView(0), "message");
    section->SetMessage("Too long");
    section->Selection().UpdateMessage(SectionSelection::MessageSource::Text, true);
    EXPECT_EQ(message.text(), "Too long");
    EXPECT_EQ(message.palette().windowText().color(), look::kAlert);
    section->Selection().UpdateMessage(SectionSelection::MessageSource::Text, false);
    EXPECT_EQ(message.palette().windowText().color(), look::kMessage);
    EXPECT_FALSE(message.font().bold());
}

/// Records when it is entered and left, and edits one number.
class Tab : public CBaseGrid {
public:
    Tab(CBaseSect& section, QString name, QStringList& log) : CBaseGrid(section), m_name(std::move(name)), m_log(log)
    {
        // The form is bound to the member itself, which is how a number typed in the tab reaches
        // value.
        auto* form = new Form(m_binder);
        form->Number(m_name, "Value", value);
        AddForm(form);
    }
    void OnEnter() override { m_log << "enter " + m_name; }
    void OnLeave() override
    {
        CBaseGrid::OnLeave();
        m_log << "leave " + m_name;
    }

    int value = 0;

private:
    QString m_name;
    // Held by reference, so the list must outlive the tabs; the test declares it before them.
    QStringList& m_log;
};

TEST_F(SectionViews, OldTabStoresItsEditBeforeTheNewOneIsEntered)
{
    OpenInspection();
    QStringList log;
    CTabFormView tabs(*section);
    // Index -1 asks for the active tab, and gives null while there is none.
    EXPECT_EQ(tabs.GetTabView(-1), nullptr);
    Tab* first = tabs.AddTabView("First", new Tab(*section, "first", log));
    Tab* second = tabs.AddTabView("Second", new Tab(*section, "second", log));
    ui::Open(tabs);

    ui::Type(tabs, "first", "12");
    tabs.SetActiveTab(1);
    EXPECT_EQ(first->value, 12);
    // Two entries and no "enter first": adding the tabs and opening the window do not call
    // OnEnter.
    EXPECT_EQ(log, (QStringList{"leave first", "enter second"}));
    EXPECT_EQ(tabs.GetTabView(-1), second);

    // With two tabs, index 2 is out of range and removes nothing. Index 1 then removes the active
    // tab, and the first becomes active.
    tabs.RemoveTab(2);
    tabs.RemoveTab(1);
    EXPECT_EQ(tabs.GetTabView(-1), first);
    EXPECT_EQ(tabs.GetTabView(1), nullptr);
}

TEST_F(SectionViews, ViewMayOutliveItsSection)
{
    OpenInspection();
    // The new offer takes the old section with it, so the section pointer is not touched from here
    // on. Leaving, hiding, reopening and entering the view must all cope, and leave it disabled.
    unit->editor.NewOffer();
    view->OnLeave();
    view->hide();
    ui::Open(*view);
    view->OnEnter();
    EXPECT_FALSE(view->isEnabled());
}

} // namespace
