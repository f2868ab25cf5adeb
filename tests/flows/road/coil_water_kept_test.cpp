#include "model/offer/offer_columns.h"
#include "model/wizard/wizard_test.h"
#include "sections/coils/coil_section.h"

#include <QScopedValueRollback>

using CoilWaterKept = WizardTest;

// The water typed in the wizard for a unit that has no coils yet is the unit's: saved and opened again, it is what
// the coils added then take.
TEST_F(CoilWaterKept, TheWizardsWaterIsSavedWithAUnitThatHasNoCoilsYet)
{
    auto& [summer, winter] = offer.air.CondizioniBatterie;
    UnitWizard wizard(offer);
    Choose(wizard.size);
    ASSERT_TRUE(wizard.ShowPage(UnitWizard::Page::Conditions));
    std::tie(summer.liquidIn, summer.liquidOut, winter.liquidIn, winter.liquidOut) = std::tuple(6, 11, 45, 40);
    ASSERT_TRUE(wizard.OnOK());
    document.Editor().ApplySize(wizard.Machine());
    AddPlenum();
    {
        const QScopedValueRollback noQuestions(offer.session.unattended, true);
        ASSERT_TRUE(document.SaveOffer(offer.DefaultSaveTarget()));
    }
    const int offerId = offer.header.IDOffer;
    const int unitId = offer.unit.IDOfferRighe;
    document.Editor().NewOffer();
    ASSERT_EQ(winter.liquidIn, GetConfigValue("STD_IN_LIQTEMP_HEATING")) << "a new offer has the brand's water";
    ASSERT_TRUE(offer.LoadOfferta(offerId, unitId) && document.Editor().LoadRigaOfferta());

    EXPECT_EQ(std::tie(summer.liquidIn, summer.liquidOut, winter.liquidIn, winter.liquidOut),
              std::tuple(6, 11, 45, 40));
    const auto water = [this](SectionType type) {
        const auto& coil = dynamic_cast<const CBatteriaSect&>(*document.Editor().OnAddSection(type, {}));
        return std::pair(coil.Tlin, coil.Tlout);
    };
    EXPECT_EQ(water(SectionType::ColdWaterCoil), std::pair(6.0, 11.0));
    EXPECT_EQ(water(SectionType::HotWaterCoil), std::pair(45.0, 40.0));
}

// A unit saved before the unit kept its water, or in an archive upgraded since, has none stored: it keeps the water
// that a new unit is given.
TEST_F(CoilWaterKept, AnArchiveWithoutTheWaterLeavesTheUnitsOwn)
{
    const UnitAir proposed = offer.air;
    for (const char* query : {"SELECT 1 AS DIMNOSTD", "SELECT NULL AS TLINESTATE, NULL AS TLOUTINVERNO"}) {
        UnitAir air = proposed;
        ReadCoilWater(CDBOfferte().QueryRow(query), air);
        EXPECT_EQ(air.CondizioniBatterie.summer.liquidIn, 7) << query;
        EXPECT_EQ(air.CondizioniBatterie.summer.liquidOut, 12) << query;
        EXPECT_EQ(air.CondizioniBatterie.winter.liquidOut, proposed.CondizioniBatterie.winter.liquidOut) << query;
    }
}
