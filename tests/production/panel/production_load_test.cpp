/*
 * Tests loading production changes whose stored outer sizes differ from those of the unit, for a
 * unit with a sheet-metal roof. The test saves the changes, widens the stored base directly in the
 * database and loads: the unit must take the stored width, the model must remember the unit's own,
 * and the roof must have sheets again.
 */
#include "production/panel/production_changes.h"

#include "core/database.h"
#include "model/casing/cased_unit.h"
#include "model/casing/roof_and_base.h"
#include "model/offer/unit_layout.h"
#include "production/panel/panel_model.h"

namespace {

/// A unit under a sheet-metal roof whose production changes are stored.
class ProductionLoad : public CasedUnitTest {
protected:
    ProductionLoad()
    {
        offer.unit.IDOfferRighe = 64;
        // Set before the compute, which lays the roof sheets according to it.
        offer.unit.Costruzione = 1;
        AddTypicalSections();
        Compute();
        model.FillSections(offer);
        model.FillOmegas(offer);
    }

    /// The widest roof sheet of the unit, mm.
    double WidestRoofSheet()
    {
        // Each sheet counts by its longer side. The result stays 0 when no module has a sheet,
        // which is what the test checks for.
        double widest = 0;
        for (const infoPannelliSezione& module : State().m_moduli)
            for (const infoCopertura& sheet : module.copertura)
                widest = std::max(widest, std::max(sheet.lunghezza, sheet.larghezza));
        return widest;
    }

    panel::PanelModel model;
};

TEST_F(ProductionLoad, StoredSizesThatDifferAreGivenToTheUnitWithItsRoofSheetsLaidAgain)
{
    ASSERT_TRUE(offer.IsCoperturaConLamiera());
    const double roof = WidestRoofSheet();
    ASSERT_GT(roof, 0) << "the unit has roof sheets";
    const double width = offer.GetBaseEsterna(kWholeUnit);
    ASSERT_TRUE(panel::SaveProductionChanges(offer, model));
    // Only the stored width changes, by 300; the unit still has its own, so the load meets two
    // different values.
    ASSERT_TRUE(CDBOfferte().ExecuteSQL("UPDATE [OFFERTE_ESECUTIVO - ZEL] SET BASE = " + QString::number(width + 300) +
                                        " WHERE IDOFFERRIGHE = 64"));

    ASSERT_TRUE(panel::LoadProductionChanges(offer, model));
    EXPECT_EQ(offer.GetBaseEsterna(kWholeUnit), width + 300);
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(model.rememberedSizes);
    EXPECT_EQ(model.rememberedSizes->width, width) << "the unit's own, for the end of the production views";
    EXPECT_GT(WidestRoofSheet(), 0) << "the roof is laid in sheets over the loaded profiles";
    EXPECT_FALSE(model.unsaved);
}

} // namespace
