/*
 * Checks the edits that the production office makes to a unit's structure: the limit on module
 * length, recalculation, joining modules, and the return to standard lengths and sizes. The
 * fixture computes a typical unit and then fills the panel model's sections and omega profiles
 * from it. The edits take both the offer and that model, so the tests look at the two together:
 * lengths and modules in the offer, flags in the model.
 */
#include "production/panel/structure_edit.h"

#include "model/casing/cased_unit.h"
#include "model/sections/section_layout.h"
#include "production/panel/panel_model.h"
#include "production/panel/unit_sizes.h"

namespace {

class StructureEdit : public CasedUnitTest {
protected:
    StructureEdit()
    {
        AddTypicalSections();
        Compute();
        // The model is filled after Compute, as it takes its rows from the computed offer.
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    /// The sum of a module's sections.
    double ModuleSections(int index)
    {
        double sum = 0;
        for (CBaseSect* section : Module(index).sezioni)
            sum += section->GetLength();
        return sum;
    }

    panel::PanelModel model;
};

TEST_F(StructureEdit, AModuleAsLongAsTheLimitPassesAndOneMillimetreMoreIsRefused)
{
    ASSERT_FALSE(panel::ModuleLengthWarning(offer)) << "the unit as it was split";
    // The second module is the fan, its plenum and the silencer: 3300 mm, the longer of the two.
    const double sections = ModuleSections(1);
    ASSERT_EQ(sections, 3300);
    ASSERT_LT(ModuleSections(0), sections);
    // The limit is compared with the sum of the sections alone: 3300 against 3300 passes, 3300
    // against 3299 does not.
    offer.build.maxModuleLength = static_cast<int>(sections);
    EXPECT_FALSE(panel::ModuleLengthWarning(offer)) << "exactly the limit";
    offer.build.maxModuleLength = static_cast<int>(sections) - 1;
    const std::optional<QString> warning = panel::ModuleLengthWarning(offer);
    ASSERT_TRUE(warning);
    // The message adds a profile at both ends to each of the two figures, so they still differ by
    // 1 mm although neither is the bare length.
    const double profiles = 2.0 * offer.GetProf();
    EXPECT_TRUE(warning->endsWith(
        QString::asprintf("\n[Module: 2, Len %.0f mm > %.0f mm]", sections + profiles, sections - 1 + profiles)))
        << warning->toStdString();
}

TEST_F(StructureEdit, ARecalculationWithATooLongModuleWarnsAndChangesNoPanel)
{
    const auto panels = State().m_pannelli.size();
    offer.build.maxModuleLength = 3000;
    // The flag makes the recalculation go ahead; without it the call would return false for want
    // of an edit and give no warning.
    model.sectionsChanged = true;
    messages.Expect("[Module: 2,");
    EXPECT_FALSE(panel::RecalculateStructure(offer, model));
    EXPECT_EQ(State().m_pannelli.size(), panels);

    // False has two meanings here, refused and nothing to do. No message is announced for this
    // second call.
    model.sectionsChanged = model.omegasChanged = false;
    EXPECT_FALSE(panel::RecalculateStructure(offer, model)) << "nothing was edited";
}

TEST_F(StructureEdit, JoiningTwoModulesLeavesOneWithAProfileWhereTheyMet)
{
    ASSERT_EQ(State().m_moduli.size(), 2u);
    // Read before the join, because the first module then takes in the second and its length no
    // longer tells where they met.
    const double first = Module(0).lunghezza;
    // The limit is raised so that the length of the joined module does not stand in the way.
    offer.build.maxModuleLength = 6000;
    ASSERT_TRUE(panel::JoinNextModule(offer, model, 0));
    ASSERT_EQ(State().m_moduli.size(), 1u);
    // Looks on one wall for an upright profile whose position is exactly the old length of the
    // first module.
    const auto joint = [&](int wall) {
        return std::ranges::any_of(Module(0).pareti[wall],
                                   [&](const infoOmega& omega) { return !omega.orizzontale && omega.posx == first; });
    };
    EXPECT_TRUE(joint(wall::SideB));
    EXPECT_TRUE(joint(wall::SideD));
    EXPECT_FALSE(panel::JoinNextModule(offer, model, 0)) << "no module follows";
}

TEST_F(StructureEdit, StandardLengthsClearTheProductionSizesAndShifts)
{
    SectionLayout& layout = offer.GetSection(1)->Layout();
    // Both values are set away from zero first, so that the zeros below show a reset and not the
    // starting state.
    layout.productionLength = 400;
    layout.DELTAXESECUTIVO = 25;
    model.unsaved = true;
    panel::StandardLengths(offer, model);
    EXPECT_EQ(layout.productionLength, 0);
    EXPECT_EQ(layout.DELTAXESECUTIVO, 0);
    // The model's row must follow the offer: once the production length is gone, it shows the
    // section's own length again.
    EXPECT_EQ(model.sections[1].length, offer.GetSection(1)->GetLength());
    EXPECT_TRUE(model.autoRecalculation);
    EXPECT_FALSE(model.unsaved);
}

} // namespace

namespace {

TEST_F(StructureEdit, LeavingTheProductionViewsGivesTheUnitItsOwnSizesAndLayoutBack)
{
    // Taken before any edit; the sizes read back at the end must equal this copy.
    const panel::ExternalSizes own = panel::ExternalSizes::Of(offer);
    panel::ExternalSizes wider = own;
    wider.width += 200;
    panel::ApplyExternalSizes(offer, model, wider);
    offer.modes.productionChanges = true;
    // Written straight into the layout, beside the changed width, so that leaving has both a size
    // and a section length to undo.
    offer.GetSection(2)->Layout().productionLength = 650;
    model.moveAdjacent = true;

    panel::EndProductionEdits(offer, model);
    EXPECT_EQ(panel::ExternalSizes::Of(offer), own);
    EXPECT_EQ(offer.GetSection(2)->Layout().productionLength, 0);
    EXPECT_FALSE(offer.modes.productionChanges);
    EXPECT_FALSE(model.rememberedSizes);
    EXPECT_FALSE(model.moveAdjacent);
    EXPECT_FALSE(model.unsaved);
}

} // namespace
