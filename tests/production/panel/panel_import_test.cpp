/*
 * Checks the list of skin thicknesses offered for a panel import against the catalogue's sheets,
 * and the conversion of a thickness in millimetres to whole tenths.
 */
#include "production/panel/panel_import.h"

#include "model/catalogue/panels.h"
#include "support/sample_test.h"

#include <set>

namespace {

class PanelImport : public SampleTest {};

TEST_F(PanelImport, TheThicknessesAreTheCataloguesOwnThinnestFirstAndThenSixTenths)
{
    // The set sorts the thicknesses and drops repeats, so several sheets of one thickness account
    // for a single choice.
    std::set<double> stocked;
    for (const catalogue::SkinSheet& sheet : catalogue::AllSkinSheets())
        stocked.insert(sheet.thickness);
    const std::vector<panel::ThicknessChoice> choices = panel::SkinThicknessChoices();
    ASSERT_EQ(choices.size(), stocked.size() + 1);
    auto thickness = stocked.begin();
    // Stops before the last choice, which is the fixed 0.60 mm and has no partner in the set.
    for (size_t index = 0; index + 1 < choices.size(); ++index, ++thickness) {
        EXPECT_EQ(choices[index].text, QString::asprintf("%.2f mm", *thickness));
        EXPECT_EQ(choices[index].tenths, panel::TenthsOf(*thickness));
    }
    EXPECT_EQ(choices.back().text, "0.60 mm");
    EXPECT_EQ(choices.back().tenths, 6);
}

TEST(PanelImportTenths, AThicknessIsCutToWholeTenthsAsItIsWritten)
{
    EXPECT_EQ(panel::TenthsOf(1.25), 12);
    // The double nearest to 2.3 lies slightly below it, yet the result must be 23 and not 22,
    // while 1.25 is cut to 12 and not rounded to 13.
    EXPECT_EQ(panel::TenthsOf(2.3), 23);
    EXPECT_EQ(panel::TenthsOf(0.6), 6);
}

} // namespace
