/*
 * Drives the coil forms through the window: run-around pairs, the choice among alternative coils,
 * and a section's length set by hand. Values are typed into the form of the section added last,
 * then checked on the section objects, the form and the offer. The two run-around sections of a
 * unit are worked out as a pair, so what is entered for one is looked for in the other.
 */
#include "core/config.h"
#include "core/format.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "sections/coils/run_around_selection.h"
#include "support/ui/flow_test.h"
#include "ui/controls/result_table.h"

#include <QTabWidget>

using enum SectionType;
using TpsCoilFlow = FlowTest;

TEST_F(TpsCoilFlow, ARunAroundPairIsCalculatedPricedAndSaved)
{
    for (const QString language : {kEnglish, kItalian}) {
        StartAsUser(qPrintable(language));
        NewUnit(10000);
        auto& supply = dynamic_cast<CBatteriaRecuperoSect&>(AddSection(RunAroundCoil));
        ui::Enter(View(), "leastEfficiency", "60");
        ui::Click(View(), "calculate");
        EXPECT_GE(ui::NumberIn(View(), "efficiency"), 60);
        ui::Screenshot(Frame(), "run_around_" + language);

        auto& exhaust = dynamic_cast<CBatteriaRecuperoSect&>(AddSection(RunAroundCoil));
        // Typed on the exhaust coil's form, the 22 has to arrive in the supply coil's data for its
        // partner, and both coils then carry the same power.
        ui::Enter(View(), "airInlet", "22");
        ui::Click(View(), "calculate");
        EXPECT_EQ(supply.paired.TGIN1, 22);
        EXPECT_EQ(supply.Potenza, exhaust.Potenza);
        ui::Screenshot(Frame(), "run_around_exhaust_" + language);
        Price();
        EXPECT_TRUE(Offer().HasPrice());
        Save();
        EXPECT_TRUE(Offer().IsSaved());
    }
}

// The form names a pair below the regulation's least efficiency, after its calculation and when the offer is opened
// again, and gives those who may see prices the pair's price in whole units after the currency's symbol.
TEST_F(TpsCoilFlow, APairBelowTheEcodesignLimitIsNamedWhenCalculatedAndWhenOpenedAgain)
{
    // These settings are written before the start, so that the program comes up with them.
    SetConfigString("USOINTERNO", "USOINTERNO");
    WriteProfileInt("Options", "USOINTERNO", 10);
    WriteProfileInt("Options", "SYSTABLE", 3);
    StartAsUser(kEnglish);
    NewUnit(10000);
    Offer().unit.ECODESIGN = true;
    auto& supply = dynamic_cast<CBatteriaRecuperoSect&>(AddSection(RunAroundCoil));
    ui::Enter(View(), "leastEfficiency", "40");
    ui::Click(View(), "calculate");
    auto& exhaust = dynamic_cast<CBatteriaRecuperoSect&>(AddSection(RunAroundCoil));
    ui::Click(View(), "calculate");
    ASSERT_TRUE(supply.IsInitialized() && exhaust.IsInitialized());
    // The test needs a pair under 63, the limit that the note names; the 40 asked for above leaves
    // room for one.
    ASSERT_LT(supply.GetRecoveryEfficiency(), 63);
    const QString note = ui::TextOf(OpenView(supply), "pairNote");
    EXPECT_TRUE(note.contains("63")) << note;
    // Rounded here with halves going away from zero, so 1234.5 is expected as 1235 and the format
    // has no fraction left to round.
    const double price = std::round(pricing::GetMoltiplicatore(Offer(), pricing::Multiplier::List) * supply.coilPrice);
    EXPECT_EQ(ui::TextOf(View(), "price"), Format("€ %.0f", price));
    Price();
    Save();
    const int offerId = Offer().header.IDOffer;

    // Only the offer's number and the note are carried over, so the note of the reopened pair has
    // to come from what was saved. Both coils must show it.
    StartAsUser(kEnglish);
    ASSERT_TRUE(Offer().Document()->Editor().OpenOffer(offerId));
    for (int index = 0; index < Offer().GetSectionCount(); ++index) {
        if (const CBaseSect& coil = *Offer().GetSection(index); coil.Is(RunAroundCoil)) {
            EXPECT_EQ(ui::TextOf(OpenView(coil), "pairNote"), note) << index;
        }
    }
}

TEST_F(TpsCoilFlow, PickingAnotherCoilChangesThePrice)
{
    StartAsUser(kEnglish);
    SetConfigValue("SHOWADVOPTION", 2);
    NewUnit(10000);
    for (const SectionType type : {ColdWaterCoil, DirectExpansionCoil, RunAroundCoil}) {
        auto& coil = dynamic_cast<CBatteriaSect&>(AddSection(type));
        ui::Choose(View(), "maker", coil_maker::Tps);
        ui::Click(View(), "calculate");
        ui::Screenshot(Frame(), QString("tps_form_%1").arg(Code(type)));
        Price();
        ASSERT_TRUE(Offer().HasPrice());
        const double before = coil.coilPrice;

        ui::Find<QTabWidget>(View(), "tabs").setCurrentIndex(1);
        auto& grid = ui::Find<ResultTable>(View(), "alternatives");
        ASSERT_EQ(grid.rowCount(), 3);
        // Sends the signal of a picked row directly. Rows count from 0, so this is the second of
        // the three alternatives.
        emit grid.RowChosen(1);
        EXPECT_NE(coil.coilPrice, before);
        // The coil stays calculated with the picked alternative, but the offer's price was for the
        // earlier one and is dropped.
        EXPECT_TRUE(coil.IsInitialized() && !Offer().HasPrice());
        ui::Screenshot(Frame(), QString("tps_alternatives_%1").arg(Code(type)));

        ui::Click(View(), "finnedSize");
        ui::Click(View(), "manualOverall");
        EXPECT_FALSE(coil.customFinnedSize || coil.IsInitialized());
        // The alternatives belonged to the calculation that the two clicks have dropped, so the
        // table is emptied with it.
        EXPECT_EQ(grid.rowCount(), 0);
        EXPECT_TRUE(coil.Selection().OnCalcola());
        EXPECT_LE(coil.COILLENTOT, coil.FUORITUTTOL);
    }
}

TEST_F(TpsCoilFlow, TheAdvancedTabFixesASectionsLength)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    CBaseSect& coil = AddSection(HotWaterCoil);
    ui::Click(View(), "calculate");
    const double natural = coil.GetLength();
    auto& tabs = ui::Find<QTabWidget>(View(), "tabs");
    // The advanced tab is taken as the last one, however many tabs the form has.
    tabs.setCurrentIndex(tabs.count() - 1);
    ui::Click(View(), "useCustomLength");
    // The custom length starts from the calculated one, so ticking the box alone changes nothing.
    EXPECT_EQ(coil.LENCUSTOM, natural);
    ui::Enter(View(), "customLength", "50000");
    // 50000 is more than a module may have, so the length stops at the unit's maximum.
    EXPECT_EQ(coil.GetLength(), Offer().build.maxModuleLength);
    ui::Click(View(), "useCustomLength");
    // With the box cleared the typed length no longer counts.
    EXPECT_EQ(coil.GetLength(), natural);
}
