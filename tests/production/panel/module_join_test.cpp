/*
 * Joins the second module of a computed unit to the first and checks the resulting length, which
 * is the first length plus the omega between them, as far as the longest module leaves room for
 * it, plus the second length.
 */
#include "model/casing/cased_unit.h"
#include "production/panel/panel_model.h"
#include "production/panel/structure_edit.h"

namespace {

/// The typical unit of two modules; the first is joined with the second.
class ModuleJoin : public CasedUnitTest {
protected:
    ModuleJoin()
    {
        AddTypicalSections();
        Compute();
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    panel::PanelModel model;
};

TEST_F(ModuleJoin, TheFirstModuleGrowsByTheNextModulesOwnOmegaUpToTheLongestModule)
{
    // The second module gets an omega of 40 below; if the unit's were 40 as well, the test could
    // not tell which one was used.
    ASSERT_NE(offer.GetOmega(), 40);
    struct Case {
        const char* name;
        double longest; ///< beyond the first module's length
        double grown;
    };
    for (const Case& c : {Case{"room for the whole omega", 1000, 40}, Case{"capped at the longest module", 20, 20}}) {
        SCOPED_TRACE(c.name);
        // The join of the case before left one module, so the casing is developed again to have
        // two.
        Compute();
        ASSERT_EQ(State().m_moduli.size(), 2u);
        const double first = Module(0).lunghezza;
        const double second = Module(1).lunghezza;
        Module(1).larghezzaDivisione = 40;
        // With a first module of 1000 the limits are 2000, which leaves room for all 40, and 1020,
        // which leaves 20. The second module's length is added in full even though the sum passes
        // the limit.
        offer.build.maxModuleLength = static_cast<int>(first + c.longest);
        ASSERT_TRUE(panel::JoinNextModule(offer, model, 0));
        ASSERT_EQ(State().m_moduli.size(), 1u);
        EXPECT_EQ(Module(0).lunghezza, first + c.grown + second);
    }
}

} // namespace
