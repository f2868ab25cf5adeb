/*
 * Checks that one module can be developed again after a section changes length, without developing
 * the whole casing. The tests change a section, call the rebuild by module or by section index,
 * and compare lengths, positions and wall contents with values taken beforehand. The panel model
 * holds section lengths of its own, so a test changes the offer's section and the model's row by
 * the same amount before it rebuilds.
 */
#include "production/panel/module_rebuild.h"

#include "model/casing/cased_unit.h"
#include "production/panel/panel_model.h"

namespace {

class ModuleRebuild : public CasedUnitTest {
protected:
    ModuleRebuild()
    {
        AddTypicalSections();
        Compute();
        // The model is filled from the offer, so this has to follow the compute.
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    /// What a module's walls hold: each profile's place and length and each panel's place and size.
    std::vector<std::vector<double>> Walls(int index)
    {
        std::vector<std::vector<double>> walls;
        for (const infoPareteSezione& wall : Module(index).pareti) {
            // One list per wall: three numbers for each profile, then five for each panel.
            // Comparing two results therefore shows a changed count or order as well as a changed
            // value.
            std::vector<double>& values = walls.emplace_back();
            for (const infoOmega& profile : wall)
                values.insert(values.end(), {profile.posx, profile.posy, profile.lunghezza});
            for (const svilPann& panel : wall.pannelli)
                values.insert(values.end(), {panel.posx, panel.posy, panel.lucex, panel.lucey, double(panel.bDoor)});
        }
        return walls;
    }

    panel::PanelModel model;
};

TEST_F(ModuleRebuild, ALongerSectionRebuildsItsModuleAsTheWholeCasingWouldAndMovesTheNextOne)
{
    constexpr int kInspection = 2;
    const double start = Module(1).posX;
    const double length = Module(0).lunghezza;
    // Taken before the rebuild, to show that the second module shifts as a whole while the places
    // inside its walls stay as they were.
    const std::vector<std::vector<double>> second = Walls(1);
    // A stand-in section takes its production length as its own.
    static_cast<StandInSection&>(*offer.GetSection(kInspection)).length += 100;
    model.sections[kInspection].length += 100;
    ASSERT_TRUE(panel::RebuildModule(offer, model, 0));
    EXPECT_EQ(Module(0).lunghezza, length + 100);
    EXPECT_EQ(Module(1).posX, start + 100);
    EXPECT_EQ(Walls(1), second) << "the next module is not developed again";
    const std::vector<std::vector<double>> rebuilt = Walls(0);

    // The whole casing is now developed from the same lengths and serves as the reference: the
    // walls rebuilt for one module must equal it number for number.
    model.RecomputePanels(offer, true);
    offer.CalcolaPannelli(true);
    EXPECT_EQ(Module(0).lunghezza, length + 100);
    EXPECT_EQ(Module(1).posX, start + 100);
    EXPECT_EQ(Walls(0), rebuilt);
}

TEST_F(ModuleRebuild, AModuleOfWholeSectionsMovesEveryModuleAfterIt)
{
    constexpr int kInspection = 2;
    // Further down the line, the second part of a section shipped in two.
    infoPannelliSezione& part = State().m_moduli.emplace_back(Module(1));
    part.tipoModulo = 1;
    part.posX += Module(1).lunghezza + 2 * offer.GetProf();
    // Copied as plain numbers because the rebuild changes posX in the modules themselves. Both
    // later modules must move by the same 100, whatever their tipoModulo.
    const double starts[] = {Module(1).posX, Module(2).posX};
    static_cast<StandInSection&>(*offer.GetSection(kInspection)).length += 100;
    model.sections[kInspection].length += 100;

    ASSERT_TRUE(panel::RebuildModule(offer, model, 0));
    EXPECT_EQ(Module(1).posX, starts[0] + 100);
    EXPECT_EQ(Module(2).posX, starts[1] + 100);
}

TEST_F(ModuleRebuild, OnlyTheModulesOfTheEditedSectionsAreRebuilt)
{
    constexpr int kSilencer = 7;
    // The section number is a constant, so this makes sure it really belongs to the second module;
    // otherwise the checks on the first module would prove nothing.
    ASSERT_TRUE(Module(1).Holds(offer.GetSection(kSilencer)));
    const double length = Module(1).lunghezza;
    // An edit of the first module that its rebuilding would undo.
    Module(0).pareti[wall::SideB].pannelli.front().bDoor = door_kind::Removable;
    static_cast<StandInSection&>(*offer.GetSection(kSilencer)).length -= 200;
    model.sections[kSilencer].length -= 200;

    // The caller gives section indexes and the modules are found from them. Section 7 leads to
    // module 1, so module 0 keeps its removable panel; index 99 leads to no module and the call
    // returns false.
    ASSERT_TRUE(panel::RebuildModulesOf(offer, model, {kSilencer}));
    EXPECT_EQ(Module(1).lunghezza, length - 200);
    EXPECT_EQ(Module(0).pareti[wall::SideB].pannelli.front().bDoor, door_kind::Removable);
    EXPECT_FALSE(panel::RebuildModulesOf(offer, model, {99}));
}

TEST_F(ModuleRebuild, ThereIsNothingToRebuildBeyondTheLastModule)
{
    // The unit has modules 0 and 1, so 2 is the first index past the end.
    EXPECT_FALSE(panel::RebuildModule(offer, model, 2));
    EXPECT_FALSE(panel::RebuildModule(offer, model, -1));
}

} // namespace
