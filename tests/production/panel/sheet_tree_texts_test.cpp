/*
 * Checks the text of a panel in the sheet-metal tree when its two skins differ in thickness. The
 * fixture computes a typical unit, and the test then changes one panel and fills the tree from it.
 */
#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/cased_unit.h"
#include "model/casing/sheet_metal.h"
#include "production/panel/sheet_metal_trees.h"

namespace {

/// What the production office reads in the panels tree: each skin's material beside its own sheet.
class SheetTreeTexts : public CasedUnitTest {
protected:
    SheetTreeTexts()
    {
        AddTypicalSections();
        Compute();
    }
};

TEST_F(SheetTreeTexts, APanelWithAThickerOuterSheetNamesItBesideTheOuterMaterial)
{
    PannelliDim& panel = State().m_pannelli.at(0);
    // Set after Compute and before Fill, so the tree reads the changed thickness.
    panel.spessoreLamEsterno = 0.8;
    const double inner = casing::ResolveThickness(offer, sheet_code::InnerSkin);
    ASSERT_NE(inner, 0.8) << "the two skins must differ for the text to tell them apart";
    panel::SheetMetalTree tree;
    tree.Fill(offer, static_cast<int>(panel::TreeMode::Panels));
    const QString text = tree.items.at(tree.items.at(0).children.at(0)).text;
    // Thicknesses are shown in tenths of a millimetre: the outer 0.8 mm reads 8/10, and the inner
    // one is rounded after the multiplication by ten.
    const QString skins = Format("%s %d/10 %s 8/10", panel::GetMaterialText(panel.matInterno),
                                 WholePart(RoundDecimals(inner * 10, 0)), panel::GetMaterialText(panel.matEsterno));
    EXPECT_TRUE(text.contains(" - " + skins + " ")) << text.toStdString() << "\nwants " << skins.toStdString();
}

} // namespace
