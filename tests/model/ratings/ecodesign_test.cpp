#include "model/ratings/ecodesign.h"

#include "core/config.h"
#include "model/ratings/two_deck_unit.h"
#include "output/printing/print_fields.h"

#include <gmock/gmock.h>

using Ecodesign = TwoDeckUnit;

TEST_F(Ecodesign, TheLimitsAndTheInternalFanPowerFollowTheRegulation)
{
    ASSERT_TRUE(offer.CheckSezioni());
    SetEfficiency(78);
    // Base + 30 for each per cent above the minimum - 300 x 1.5 / 2 - the missing return filter.
    EXPECT_NEAR(VerificaEcodesign2016(offer).limit, 1200 + 330 - 225 - 160, 0.01);
    EXPECT_NEAR(VerificaEcodesign2018(offer).limit, 1100 + 150 - 225 - 150, 0.01);

    // Each fan's watts for each m³/s, in the share that the reference components have of its pressure.
    const auto& wheel = unit.Find<CRecuperatoreSect>();
    const auto part = [](const CVentMandata& fan, double drop) {
        return fan.GetPotenzaAssorbita() * 1000 / 1.5 * drop / fan.m_RisVent.totalPressure;
    };
    const double filter = GetPerditaFiltroMandata(offer);
    EXPECT_THAT(filter, testing::AllOf(testing::Gt(30), testing::Lt(120)));
    EXPECT_NEAR(CalcolaSFPint(offer).value,
                part(unit.Find<CVentMandata>(0), wheel.GetPerditaCarico(RecoveryDrop::ExhaustReference)) +
                    part(unit.Find<CVentMandata>(1), wheel.GetPerditaCarico(RecoveryDrop::OutdoorReference) + filter),
                0.5);
}

TEST_F(Ecodesign, APoorExchangerFailsAndThePageSaysSo)
{
    offer.unit.ECODESIGN = true;
    ASSERT_GT(offer.GetPrice(), Money());
    const std::tuple<double, ErpTier, const char*> cases[] = {{85, ErpTier::Of2018, "Conforme a ErP 2018"},
                                                              {72, ErpTier::Of2016, "Conforme a ErP 2016"},
                                                              {60, ErpTier::None, "Non conforme"}};
    for (const auto& [efficiency, tier, verdict] : cases) {
        SetEfficiency(efficiency);
        EXPECT_EQ(ErpTierMet(offer), tier) << efficiency;
        EXPECT_THAT(Printed(), testing::HasSubstr(verdict));
    }
}

TEST_F(Ecodesign, EveryFieldOfTheUnitIsAnswered)
{
    offer.unit.EUROVENT = true;
    ASSERT_GT(offer.GetPrice(), Money());
    PrintContext context{.offer = &offer};
    for (const auto& [first, last] : {std::pair{0, 14000}, {911099, 911118}}) {
        for (int field = first; field <= last; ++field)
            EXPECT_FALSE(GetPrintFieldValue(context, field).contains("(V")) << field;
    }
    const QString sfp = GetPrintFieldValue(context, 155);
    EXPECT_THAT(sfp.toStdString(), testing::ContainsRegex("^SFP[1-5] [0-9.]+ kW/\\(m³/s\\)$"));
    SetConfigValue("UM_SFP", -1); // as when it is absent
    EXPECT_EQ(GetPrintFieldValue(context, 155), sfp);
    EXPECT_EQ(GetPrintFieldValue(context, 9129), "M5");
    EXPECT_THAT(Printed(), testing::HasSubstr("Ripresa: uscita"));
}
