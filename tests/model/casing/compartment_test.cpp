#include "block_unit.h"
#include "model/casing/compartment.h"

using testing::ElementsAre;
using enum SectionType;

namespace {

// Rows of the sample catalogue: 600 mm wide and 200 mm longer than the wet sections; 800 mm wide along the whole unit.
constexpr int kWetSections = 1;
constexpr int kWholeLength = 2;
constexpr int kMadeToMeasure = 50;
constexpr int kOnBothSides = 1000;

using Compartment = BlockUnitTest;

} // namespace

TEST_F(Compartment, CoversTheWetSections)
{
    offer.unit.VanoTecnico = kWetSections;
    Add(HotWaterCoil, 250);
    AddPlain(500);
    EXPECT_EQ(casing::GetLunghezzaVano(offer), 200) << "a heating coil by itself needs none";
    Add(ColdWaterCoil, 600);
    EXPECT_EQ(casing::GetLunghezzaVano(offer), 700) << "it stops at the end of the unit";
    AddJunction();
    Add(HotWaterCoil, 300);
    AddPlain(500);
    EXPECT_EQ(casing::GetLunghezzaVano(offer), 1100);
}

TEST_F(Compartment, IsTheLastModuleAndOpenTowardsTheUnit)
{
    offer.unit.VanoTecnico = kMadeToMeasure;
    offer.unit.BVANO = 900;
    offer.unit.HVANO = 2100;
    offer.unit.LVANO = 1600;
    offer.unit.latoattacchi = 0;
    AddPlain(2000);
    EXPECT_FALSE(offer.IsLatoVanoTecnico(0));

    EXPECT_THAT(Split(), ElementsAre(Shape{0, 2000, kBelow, {1}}, Shape{0, 1500, kBelow, {}}));
    const infoPannelliSezione& module = Module(1);
    EXPECT_TRUE(module.IsTechnicalCompartment());
    EXPECT_EQ(module.larghezza, 800);
    EXPECT_EQ(module.altezza, 2100);
    EXPECT_EQ(module.offsetLato, offer.GetBaseEsterna(kWholeUnit));
    EXPECT_THAT(module.pareteAttiva, ElementsAre(true, false, true, true, true, false));
    EXPECT_TRUE(offer.IsLatoVanoTecnico(0));
    EXPECT_FALSE(offer.IsLatoVanoTecnico(1));
}

TEST_F(Compartment, ADoubleOneHasAModuleOnEachSide)
{
    offer.unit.VanoTecnico = kWholeLength + kOnBothSides;
    offer.unit.latoattacchi = 0;
    offer.unit.latoispezione = 1;
    AddPlain(2000);
    Split();
    ASSERT_EQ(Split().size(), 3u);
    EXPECT_EQ(offer.GetNumModuliVano(), 2);
    EXPECT_EQ(offer.unit.VanoTecnico, kWholeLength + kOnBothSides);
    EXPECT_EQ(Module(1).larghezza, 800);
    EXPECT_EQ(Module(2).larghezza, 600);
    EXPECT_EQ(Module(2).lunghezza, 2000);
    EXPECT_EQ(Module(2).offsetLato, -650);
    EXPECT_FALSE(Module(2).pareteAttiva[wall::SideD]);
    EXPECT_TRUE(offer.IsLatoVanoTecnico(1));
}
