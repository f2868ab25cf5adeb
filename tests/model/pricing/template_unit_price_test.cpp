/*
 * Prices units taken from the catalogue as finished models, with options added on top. The fixture
 * fills the unit's row by hand; each test then sets accessories or edits the sample tables, calls
 * GetPrice, and checks the price and sometimes the bill, size and weight it leaves in the offer.
 * Expected messages are registered before the pricing that raises them.
 */
#include "core/database.h"
#include "core/texts.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/document.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include "model/pricing/price_steps.h"
#include "model/wizard/unit_accessories.h"
#include "support/printers.h"
#include "support/sample_test.h"

namespace {

using namespace unit_option;

/// A compact unit ZC10 with no sections, as its catalogue model: 6,900, 1,650 mm long, 290 kg, 1,000 mm high inside.
class TemplateUnitPrice : public SampleTest {
protected:
    TemplateUnitPrice()
    {
        offer.modes.m_isTemplateUnit = true;
        unit.SERIEMAC = 8;
        unit.NumeroMacchina = unit.IDMacchina = 801;
        unit.TIPOBATTERIA = 20;
        unit.Serie = unit.SpessorePannelli = 2;
        unit.Altezza = 1000;
        unit.Portata = 1400;
        offer.LoadDatiPannello();
    }

    // Taken from the pricing code itself, so the tests check which amounts are summed and how they
    // are rounded, not the factor's value.
    double ListFactor() const { return pricing::GetMoltiplicatore(offer, pricing::Multiplier::List); }
    // Codes in the order of the run's lines, so a comparison also fixes their order.
    QStringList Bill() const
    {
        QStringList codes;
        for (const elemdistbase& line : offer.UnitState<PriceRun>().m_bomLines)
            codes << line.code;
        return codes;
    }

    // Owns the offer; the two references below depend on it and must stay declared after it.
    CZELDoc document;
    COffer& offer = document.Offer();
    UnitRow& unit = offer.unit;
};

TEST_F(TemplateUnitPrice, AModelIsItsCataloguePriceAndThePartsOfItsOptions)
{
    // The water reheater, 528 and 26 kg, which makes the unit 300 mm longer, and the remote panel, 180 and 1 kg.
    offer.m_accessori[kWaterReheater].value = offer.m_accessori[kRemotePanel].value = 1;
    const Money price = offer.GetPrice();
    EXPECT_EQ(Bill(), QStringList({"POSTAC-ZC", "PANREM-ZC"}));
    // The factor applies to the sum, 7,608, and the rounding comes once, at the end.
    EXPECT_EQ(price, pricing::RoundUpPrice(Money::FromDouble((6900 + 528 + 180) * ListFactor())));
    EXPECT_EQ(offer.layout.length, 1650 + 300);
    // The inside height plus 50 mm above and below: 1,100.
    EXPECT_EQ(offer.unit.AltezzaMacchina, 1000 + 2 * 50);
    EXPECT_NEAR(offer.totals.m_peso, 290 + 26 + 1, 1e-9);
    // 1,400 m³/h through the square of 450 mm
    EXPECT_NEAR(offer.unit.Velgas, 1400 / 0.2025 / 3600, 1e-9);

    EXPECT_EQ(offer.GetPrice(), price) << "a second pricing repeats no line";
    EXPECT_EQ(Bill().size(), 2);
    // The reheater's 300 mm are added to the model's 1,650 again, not to the 1,950 of the first
    // pricing.
    EXPECT_EQ(offer.layout.length, 1950);
}

TEST_F(TemplateUnitPrice, OnAVerticalUnitAPartGrowsTheHeightOrByANegativeSizeTheLength)
{
    // Two pieces, so a size of 300 mm grows the unit by 2 x 300 = 600.
    Edit(CDBMacchine(), "UPDATE LAMIERATI SET Q15 = '2' WHERE CODICE = 'POSTAC-ZC'");
    offer.m_accessori[kWaterReheater].value = 1;
    // With 0 the sign is ignored and the length grows to 2,250 both times. With 1, -300 still
    // lengthens the unit, while 300 leaves 1,650 and raises the height from 1,100 to 1,700.
    for (const auto& [vertical, size, length, height] :
         {std::tuple(0, -300, 1650 + 600, 1100), std::tuple(0, 300, 1650 + 600, 1100),
          std::tuple(1, -300, 1650 + 600, 1100), std::tuple(1, 300, 1650, 1100 + 600)}) {
        // All four cases share one offer, so each pricing must read the new size and drop the
        // growth of the case before.
        Edit(CDBPrezzi(), QString("UPDATE PREZZI SET DIMENSIONE = %1 WHERE CODINTERNO = 'POSTAC-ZC'").arg(size));
        unit.TIPOMACTEMPLATE = vertical;
        ASSERT_GT(offer.GetPrice(), Money());
        EXPECT_EQ(offer.layout.length, length) << vertical << " " << size;
        EXPECT_EQ(offer.unit.AltezzaMacchina, height) << vertical << " " << size;
    }
}

TEST_F(TemplateUnitPrice, InEnglishAPartIsSoughtUnderItsEnglishCode)
{
    offer.m_accessori[kWaterReheater].value = 1;
    Edit(CDBPrezzi(), "DELETE FROM PREZZI WHERE CODINTERNO = 'POSTAC-ZC_ENG'");
    // With the English row already gone, the price still holds in the starting language, which
    // shows that the plain code is used there.
    ASSERT_GT(offer.GetPrice(), Money());
    InterfaceLanguage().SetLanguage(kEnglish);
    messages.Expect("The price list lacks the price code POSTAC-ZC_ENG");
    // Below zero means no price; zero itself would be a valid one.
    EXPECT_LT(offer.GetPrice(), Money());
}

TEST_F(TemplateUnitPrice, ADuctedUnitHasNoModelPriceAndAModelMissingFromTheCatalogueNoPrice)
{
    unit.SERIEMAC = 9;
    unit.NumeroMacchina = unit.IDMacchina = 81;
    // The body of ZD09, for 1,250 m³/h nominal, and no coil rows without coils
    EXPECT_EQ(offer.GetPrice(), pricing::RoundUpPrice(Money::FromUnits(2175) * ListFactor()));

    // The series stays 9 and only the number changes, so the failure comes from the model not
    // being found.
    unit.NumeroMacchina = unit.IDMacchina = 6;
    messages.Expect("UTA missing");
    EXPECT_LT(offer.GetPrice(), Money());
}

} // namespace
