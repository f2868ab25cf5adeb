#include "wizard_test.h"

#include "model/offer/catalogue_model.h"
#include "model/offer/option_sections.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include "model/pricing/price_steps.h"
#include "model/sections/section_selection.h"
#include "model/wizard/plant_choices.h"
#include "sections/coils/coil_section.h"

using namespace unit_option;
using pricing::RoundUpPrice;
using Page = UnitWizard::Page;

namespace {

/// A new unit of the ducted series, as a user starts it: the series, a flow, a size, the plant.
class StandardUnit : public WizardTest {
protected:
    StandardUnit()
    {
        offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kDuctedSeries;
        unit.TIPOBATTERIA = plant::kFourPipes;
    }

    /// For 2,500 m³/h the ducted sizes are ZD18 (1,500 to 3,200 m³/h) and ZD30 (2,800 to 5,000).
    int RunWizard(int flow = 2500, int row = 0)
    {
        UnitWizard wizard(offer);
        Choose(wizard.size, flow, row);
        while (!wizard.OnOK())
            if (wizard.CurrentPage() == Page::Accessories)
                wizard.accessories.SetChecked(kSilencer, true);
        return wizard.Machine();
    }

    double ListFactor() const { return pricing::GetMoltiplicatore(offer, pricing::Multiplier::List); }

    std::vector<SectionType> Types() const
    {
        std::vector<SectionType> types;
        for (const CBaseSect* section : offer.Sections())
            types.push_back(section->GetSectType());
        return types;
    }
};

TEST_F(StandardUnit, TheSizesOfADuctedSeriesAreThoseWhoseFlowsHoldTheFlow)
{
    UnitWizard wizard(offer);
    Choose(wizard.size, 3000);
    std::vector<QString> names;
    for (const ProposedSize& size : wizard.size.Sizes())
        names.push_back(size.description);
    EXPECT_THAT(names, testing::ElementsAre("ZD18", "ZD30"));
    // 3,000 m³/h through the square of 560 mm
    EXPECT_NEAR(wizard.size.Sizes()[0].faceVelocity, 3000 / 0.3136 / 3600, 0.005);
}

TEST_F(StandardUnit, ANewDuctedUnitTakesTheSectionsOfItsTemplateAndIsPricedFromItsParts)
{
    using enum SectionType;
    ASSERT_EQ(RunWizard(), 902);
    document.Editor().ApplySize(902);
    EXPECT_THAT(Types(), testing::ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Fan));
    EXPECT_TRUE(offer.modes.m_isTemplateUnit);
    EXPECT_EQ(offer.session.m_idOfferRighePrev, 2) << "the four-pipe template";
    ApplyAccessories(document);
    EXPECT_THAT(Types(), testing::ElementsAre(CellFilter, ColdWaterCoil, HotWaterCoil, Silencer, Fan));

    const Money price = offer.GetPrice();
    ASSERT_GT(price, Money());
    const PriceRun& run = offer.UnitState<PriceRun>();
    QStringList codes;
    for (const elemdistbase& line : run.m_bomLines)
        codes << line.code;
    EXPECT_EQ(codes.join(' '), "SXS-ZD ZD18 ZDRC18 ZDRH18");
    // No model price: the silencer (592), the body (2,637) and 106 a row of each coil, at the list price.
    const int rows = dynamic_cast<CBatteriaSect&>(*offer.GetSection(1)).Ranghi +
                     dynamic_cast<CBatteriaSect&>(*offer.GetSection(2)).Ranghi;
    EXPECT_GE(rows, 4);
    EXPECT_EQ(price, RoundUpPrice(Money::FromDouble((592 + 2637 + 106 * rows) * ListFactor())));
    // The silencer adds 900 mm to the catalogue's 1,300.
    EXPECT_EQ(offer.layout.length, 1300 + 900);
    EXPECT_EQ(offer.unit.AltezzaMacchina, 660 + 2 * 50);
    // The catalogue's 124 kg and the silencer's 43.1
    EXPECT_NEAR(offer.totals.m_peso, 124 + 43.1, 0.01);
    EXPECT_NEAR(offer.unit.Velgas, 2500 / 0.3136 / 3600, 0.005);

    // Pricing again lists nothing twice and gives the same sizes.
    const size_t lines = run.m_bomLines.size();
    EXPECT_EQ(offer.GetPrice(), price);
    EXPECT_EQ(run.m_bomLines.size(), lines);
    EXPECT_EQ(offer.layout.length, 2200);
}

} // namespace
