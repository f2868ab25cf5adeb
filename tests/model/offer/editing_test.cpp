/*
 * Builds small units from short chains, edits them through the unit editor and compares the chain
 * that comes out, then checks who hears of a change and when the document asks to save. A chain
 * names the sections in order: a fan brings its plenum as the next section, with an index of its
 * own, and '^' marks a section on the upper row. The editor counts sections from 0, while
 * GetPosition counts from 1.
 */
#include "model/offer/offer_test.h"

#include "core/database.h"
#include "model/sections/section_selection.h"

using UnitEditingTest = OfferTest;

TEST_F(UnitEditingTest, ANewSectionGoesAfterTheCurrentOneButNeverBetweenFanAndPlenum)
{
    TestUnit unit(6, 0, {Fan, Silencer});
    unit.offer.modes.m_nSezCorrente = 0;
    unit.editor.OnAddSection(HotWaterCoil);
    // The coil just added is now the current section, so this fan lands behind it. Were the first
    // fan still current, the chain would run "fan plenum fan plenum coil".
    unit.editor.OnAddSection(Fan);
    unit.offer.modes.m_nSezCorrente = kBeforeFirstSection;
    unit.editor.OnAddSection(CellFilter);
    EXPECT_EQ(Chain(unit), "filter fan plenum coil fan plenum silencer");
    EXPECT_TRUE(unit.offer.CheckSezioni());
}

TEST_F(UnitEditingTest, TheOptionsOfATemplateUnitLineUpInTheirFixedOrder)
{
    TestUnit unit(6, 0, {CellFilter, Fan, Silencer});
    unit.offer.modes.m_isTemplateUnit = true;
    EXPECT_EQ(unit.editor.OnAddSection(HotWaterCoil, {.accessoryCode = 204})->IDACCHRH, 204);
    EXPECT_EQ(Chain(unit), "filter fan plenum coil silencer");
}

TEST_F(UnitEditingTest, AFanIsDeletedWithItsPlenum)
{
    TestUnit unit(6, 0, {CellFilter, Fan, Silencer});
    unit.editor.InsertJunction(2, false);
    EXPECT_TRUE(unit.editor.DeleteSection(1));
    EXPECT_EQ(Chain(unit), "filter silencer");
    // Filter and silencer are left at 0 and 1, so 2 is just past the end and is refused, as a
    // negative index is.
    EXPECT_FALSE(unit.editor.DeleteSection(2));
    EXPECT_FALSE(unit.editor.DeleteSection(-1));
}

TEST_F(UnitEditingTest, Moves)
{
    // Indexes count the plenums that Build adds: in "fan coil silencer" the silencer is 3, and
    // moved to 1, the plenum's place, it lands behind the plenum. A fan moved onto its own plenum
    // ("fan coil", 0 to 1) changes nothing. A fan moved to the place of an upper section goes up
    // with its plenum.
    struct Case {
        const char* chain;
        int source;
        int destination;
        const char* result;
    };
    const Case cases[] = {
        {"filter coil silencer", 0, 2, "coil silencer filter"},
        {"filter coil silencer", 2, 0, "silencer filter coil"},
        {"fan coil silencer", 0, 2, "coil fan plenum silencer"},
        {"filter coil fan", 2, 0, "fan plenum filter coil"},
        {"coil fan silencer", 0, 1, "fan plenum coil silencer"},
        {"fan coil silencer", 3, 1, "fan plenum silencer coil"},
        {"fan coil", 0, 1, "fan plenum coil"},
        {"coil fan silencer", 0, 2, "fan plenum silencer coil"},
        {"coil fan silencer box", 4, 2, "coil fan plenum box silencer"},
        {"filter box coil", 2, 0, "coil filter box"},
        {"^filter wheel coil fan", 3, 0, "^fan ^plenum ^filter wheel coil"},
        {"^filter wheel coil", 1, 0, "wheel ^filter coil"},
    };
    for (const Case& c : cases) {
        TestUnit unit;
        Build(unit, c.chain);
        // The destination comes first here, the reverse of the order in Case.
        unit.editor.OnMoveSection(c.destination, c.source);
        EXPECT_EQ(Chain(unit), c.result) << c.chain;
    }
}

TEST_F(UnitEditingTest, ASectionThatChangesLineIsSetUpAgain)
{
    struct Counting : StandInSection {
        using StandInSection::StandInSection;
        void OnInitMachine() override { flow = Offer().GetPortata(GetPosition()); }
        int flow = 0;
    };
    TestUnit unit;
    unit.SetSize(6, 8000, 6000);
    Build(unit, "filter box");
    auto& section = dynamic_cast<Counting&>(unit.offer.InsertSection(std::make_unique<Counting>(unit.offer, Silencer)));
    unit.editor.RecalcUnit();
    EXPECT_EQ(section.flow, 8000);
    // From behind the box to the front, the silencer passes from the supply line to the return
    // line. No recalculation is asked for here, so the move itself has to call OnInitMachine for
    // the flow to become 6000.
    unit.editor.OnMoveSection(0, 2);
    EXPECT_EQ(section.flow, 6000);
}

TEST_F(UnitEditingTest, ASectionThatTheSeriesExcludesKeepsTheUnitFromBeingComplete)
{
    Edit(CDBMacchine(), "INSERT INTO [SEZIONI PER SERIE] (IDSEZIONE, IDSERIE) VALUES (20, 1)");
    TestUnit unit(6, 0, {CellFilter, Silencer});
    EXPECT_EQ(unit.editor.FindSectionNotInSeries(1), &unit.At(1));
    EXPECT_FALSE(unit.offer.CheckSezioni());
}

TEST_F(UnitEditingTest, HintsReachTheSelectionsInOrderAndThenTheViews)
{
    // Static because the member functions of a local class cannot use the automatic variables of
    // the function around it.
    static QStringList heard;
    struct Selection : SectionSelection {
        using SectionSelection::SectionSelection;
        void OnUpdate(const HintMessage&) override { heard << QString::number(Section().GetPosition()); }
    };
    struct View final : DocumentView {
        void OnUpdate(const HintMessage&) override { heard << "view"; }
        void OnSectionRemoving(CBaseSect& section) override { heard << "-" + QString::number(section.GetPosition()); }
    } view;

    TestUnit unit(6, 0, {CellFilter, Silencer});
    for (CBaseSect* section : unit.offer.Sections())
        section->SetSelection(std::make_unique<Selection>(*section));
    unit.document.AddView(view);
    unit.offer.SendHint(Hint::OptionsChanged);
    unit.offer.UpdateVentViewsPerLinea(AirLine::Return); // the unit has no such line
    unit.editor.NewUnit();
    // The hint for the return line adds nothing. The second section still gives its position as 2
    // when its removal is announced, so the first has not yet left the chain by then.
    EXPECT_EQ(heard.join(' '), "1 2 view -1 -2");
}

TEST_F(UnitEditingTest, OnlyASaveOrLeavingTheUnitClearsTheModifiedMark)
{
    TestUnit unit(6, 0, {CellFilter, HotWaterCoil});
    CZELDoc& document = unit.document;
    unit.Save();
    unit.editor.RicomponiModuli();
    EXPECT_TRUE(document.QuerySaveOffer());

    unit.editor.OnMoveSection(0, 1);
    messages.Expect("Salvare", Answer::Cancel);
    EXPECT_FALSE(document.QuerySaveOffer());

    // A prompt that returns nothing abandons the save: even after a Yes the query fails, and the
    // offer stays modified for the next steps.
    document.SetSavePrompt([] { return std::nullopt; });
    messages.Expect("Salvare", Answer::Yes);
    EXPECT_FALSE(document.QuerySaveOffer());

    // Declining to save does not clear the mark by itself. The second No keeps the current unit
    // open, so its changes must still count as unsaved.
    messages.Expect("Salvare", Answer::No);
    messages.Expect("B ?", Answer::No);
    EXPECT_FALSE(unit.editor.SwitchUnit(12345, "B"));
    EXPECT_TRUE(document.IsModified());

    document.SetSavePrompt({});
    messages.Expect("Salvare", Answer::Yes);
    EXPECT_TRUE(document.QuerySaveOffer());
    EXPECT_FALSE(document.IsModified());
}
