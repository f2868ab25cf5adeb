#include "makers/coils/roen_est.h"
#include "physics/air.h"

#include <gtest/gtest.h>

using namespace roen_est;

namespace {

Request Heater()
{
    Request request;
    request.PORTATA2 = 2;
    request.T2IN = -5;
    request.UMIDITA2IN = 0.8;
    request.T2OUT = 20;
    request.T1IN = 70;
    request.T1OU = 60;
    request.MAX_dp1_UNO__RE = 30000;
    request.LUNGHEZZA = 1050;
    request.SALTEZZA1 = 775;
    return request;
}

} // namespace

TEST(RoenEstLibrary, HeatsWithTheHeatOfTheWater)
{
    Answer answer;
    ASSERT_EQ(Calculate(Heater(), answer), 0);
    const physics::Air in = physics::Air::FromRelHumidity(-5, 80);
    const physics::Air out{answer._T2OUT, in.x, in.pressure};
    const double air = answer._PORTATA2_kg_s * (out.Enthalpy() - in.Enthalpy());
    EXPECT_NEAR(air / answer._RESA_NOM, 1, 0.002);
}

TEST(RoenEstLibrary, MoreRowsGiveMoreCapacityAndMoreDrop)
{
    Answer fewer;
    Answer more;
    Request request = Heater();
    request.T2OUT = 0;
    request.RANGHI = 2;
    ASSERT_EQ(Calculate(request, fewer), 0);
    request.RANGHI = 4;
    ASSERT_EQ(Calculate(request, more), 0);
    EXPECT_GT(more._RESA_NOM, fewer._RESA_NOM);
    EXPECT_GT(more._CADUTA_PRESS2, fewer._CADUTA_PRESS2);
    EXPECT_EQ(more._RANGHI, 4);
}

TEST(RoenEstLibrary, PricesOnlyTheCoilsOfItsList)
{
    QString why;
    EXPECT_EQ(PriceOf("S22-10 4R 31T 1050x775 P2.5 31C.R 1\"AL", why), kNoPrice) << "a code it never gave";

    Answer answer;
    ASSERT_EQ(Calculate(Heater(), answer), 0);
    EXPECT_GT(PriceOf(answer.code, why), 100);
    EXPECT_TRUE(answer.code.contains(".R ")) << answer.code.toStdString();

    Request request = Heater();
    request.ALETTE__RE = 4; // copper fins
    ASSERT_EQ(Calculate(request, answer), 0);
    EXPECT_LT(PriceOf(answer.code, why), 0);
    EXPECT_NE(PriceOf(answer.code, why), kNoPrice);
    EXPECT_FALSE(why.isEmpty());

    request = Heater();
    request.LUNGHEZZA = 3500;
    request.PORTATA2 *= 3.5;
    ASSERT_EQ(Calculate(request, answer), 0);
    EXPECT_EQ(PriceOf(answer.code, why), kNoPrice) << "its list stops at 2.5 m";
}

TEST(RoenEstLibrary, RatesAnEvaporatorAtItsSuperheat)
{
    Request request = Heater();
    request.HCEC = kind::DirectExpansion;
    request.FLUIDO__RE = fluid::R410A;
    request.T2IN = 27;
    request.UMIDITA2IN = 0.5;
    request.T2OUT = 0;
    request.RANGHI = 4;
    request.TEVAP = 5;
    request.TSURR = 6 - 5;
    request.TCOND = 45;
    request.TSOTT = 45 - 3;
    Answer answer;
    ASSERT_EQ(Calculate(request, answer), 0);
    EXPECT_LT(answer._T2OUT, 27);
    EXPECT_GT(answer._PORTATA1_kg_s, 0);
    EXPECT_LE(answer._UMIDITA2OUT, 1);
    EXPECT_TRUE(answer.code.contains(" mm")) << answer.code.toStdString();

    request.FLUIDO__RE = fluid::Water;
    EXPECT_NE(Calculate(request, answer), 0) << "water does not evaporate";
}
