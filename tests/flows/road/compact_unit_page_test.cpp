// The compact unit's page says one thing: of its fans' drive, of the reference filters that its internal SFP counts.

#include "core/format.h"
#include "core/profile.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "model/offer/offer.h"
#include "model/ratings/ecodesign.h"
#include "model/ratings/rated_sections.h"
#include "output/printing/offer_printer.h"
#include "output/printing/print_settings.h"
#include "sections/fans/fan_ids.h"
#include "sections/fans/fan_section.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

class CompactUnitPage : public FlowTest {
protected:
    /// A compact ZC20-P for 3,000 m³/h, as the wizard proposes it, priced.
    void BuildCompactUnit()
    {
        StartAsUserOnGuidedUnit("series8", 3000);
        ASSERT_EQ(Offer().unit.sigla.trimmed(), "ZC20-P");
        Price();
    }

    /// The unit's page in the language, as its text; its PDF goes among the artifacts.
    std::string PrintIn(const char* language, const QString& name)
    {
        Offer().OfferState<PrintSettings>().language = language;
        const auto pages = OfferPrinter(*Offer().Document()).PrintUnit();
        if (!pages) {
            ADD_FAILURE() << "not printed";
            return {};
        }
        WritePdf(*pages, ArtifactPath(name + '_' + language + ".pdf"), name);
        return pages->grid.ToPlainText().toStdString();
    }
};

// A compact unit is sold in the EU as its catalogue builds it: each fan has the inverter that the regulation asks
// for, so that the page that says it complies says nowhere that it lacks a drive.
TEST_F(CompactUnitPage, TheCompactUnitsFansComeWithTheDriveTheRegulationAsksFor)
{
    BuildCompactUnit();
    const std::vector<CVentMandata*> fans = FansOf(Offer());
    ASSERT_EQ(fans.size(), 2U);
    for (const CVentMandata* fan : fans) {
        EXPECT_FALSE(fan->Has(acc::FanInverter, val::NoInverter)) << fan->GetSectionName().toStdString();
        EXPECT_TRUE(fan->electrics.inverterTrovato) << "an inverter of the fan's motor is found and priced";
    }
    for (const auto& [language, complies, meets, lacks] :
         {std::tuple{kEnglish, "Complies with ErP 2018", "meets the regulation's requirement of a variable speed drive",
                     "does not meet the regulation's requirement"},
          {kItalian, "Conforme a ErP 2018", "soddisfa il requisito del regolamento di un azionamento",
           "non soddisfa il requisito"}}) {
        const std::string page = PrintIn(language, "compact_unit_drive");
        EXPECT_THAT(page, HasSubstr(complies)) << language;
        EXPECT_THAT(page, HasSubstr(meets)) << language;
        EXPECT_THAT(page, Not(HasSubstr(lacks))) << language;
    }
}

// The series' name is padded in its table; the sentence that names the model is not.
TEST_F(CompactUnitPage, TheScopeOfSupplyNamesTheModelAsASentenceDoes)
{
    BuildCompactUnit();
    EXPECT_EQ(Offer().unit.sigla, "ZC20-P");
    EXPECT_THAT(PrintIn(kEnglish, "compact_unit_scope"), HasSubstr("Air-handling unit model ZC20-P, with a frame"));
}

// The internal SFP counts on the supply line a clean F7 filter of the unit's face, which no standard unit's tested
// figures give: by hand, the ZC20-P's deck takes a 592 x 592 cell of 3,400 m³/h and a 592 x 490 one of 2,788 m³/h, both
// 105 Pa at their flow, so 105 x (3,000 / 6,188)^1.15 = 45.7 Pa at 1.3 m/s. A ZM032 of the same air flow takes a
// 592 x 592 and a 592 x 287 cell, 5,100 m³/h, so 57.0 Pa. With the plates' 136 Pa, over the supply fan's static
// efficiency, and the plates alone on the exhaust side, whose panel filter is coarser than the reference's.
TEST_F(CompactUnitPage, TheInternalSfpCountsTheReferenceFilterOfTheCompactUnitsFace)
{
    BuildCompactUnit();
    const double reference = GetPerditaFiltroMandata(Offer());
    EXPECT_NEAR(reference, 45.7, 0.2);
    const InternalSfp sfp = CalcolaSFPint(Offer());
    EXPECT_NEAR(sfp.supply.internalDrop, sfp.supply.recoveryDrop + reference, 0.01);
    EXPECT_NEAR(sfp.supply.recoveryDrop, 136, 1);
    EXPECT_DOUBLE_EQ(sfp.exhaust.internalDrop, sfp.exhaust.recoveryDrop);
    const double byHand =
        sfp.supply.internalDrop / sfp.supply.fanEfficiency + sfp.exhaust.internalDrop / sfp.exhaust.fanEfficiency;
    EXPECT_NEAR(sfp.value, byHand, 0.5);
    EXPECT_GT(sfp.value, 600) << "the plates' 272 Pa and the filter's 46 over fans of some 50 %";
    const TierCheck tier = VerificaEcodesign2018(Offer());
    EXPECT_TRUE(tier.passed) << sfp.value << " against " << tier.limit;
    for (const char* language : {kEnglish, kItalian})
        EXPECT_THAT(PrintIn(language, "compact_unit_sfp"),
                    HasSubstr(Format("%.0f / %.0f", sfp.value, tier.limit).toStdString()))
            << language;

    // The same filter in a modular unit of the same air flow, whose face is smaller.
    WriteProfileInt("Options", "GUIDA", 0);
    messages.Allow("Save the changes", Answer::No);
    NewUnit(3000);
    ASSERT_EQ(Offer().unit.sigla.trimmed(), "ZM032");
    AddSection(SectionType::CellFilter);
    EXPECT_NEAR(GetPerditaFiltroMandata(Offer()), 57.0, 0.2);
}

} // namespace
