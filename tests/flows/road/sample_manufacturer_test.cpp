// The sample manufacturer's data, as a designer meets it: what it offers must be what a maker would.

#include "core/config.h"
#include "core/money.h"
#include "core/numbers.h"
#include "model/catalogue/series.h"
#include "model/offer/option_sections.h"
#include "model/sections/section_selection.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/standard_unit_options.h"
#include "model/wizard/unit_accessories.h"
#include "model/wizard/wizard_test.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/electric_heater.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

using SampleManufacturer = SampleTest;

// A new coil takes the 30 x 26 mm pattern, whose pitches the air-side correlation holds for: a cooler from 32 °C
// 50 % to 15.6 °C for 10,000 m³/h needs the rows that pattern needs, where the wide 60 x 30 pattern needs more.
TEST_F(SampleManufacturer, ANewCoilHasAPatternThatTheCorrelationCovers)
{
    TestUnit unit(8, 10000, {ColdWaterCoil});
    ASSERT_EQ(unit.offer.unit.sigla, "131");
    auto& cooler = unit.Find<CBatteriaSect>();
    EXPECT_EQ(cooler.TipoBatt, coil_geometry::P3012);
    const auto rowsWith = [&](int geometry) {
        cooler.TipoBatt = geometry;
        std::tie(cooler.Tgin, cooler.Umgin) = std::pair(32.0, 50.0);
        cooler.TipoPotenza = coil_target::OutletTemperature;
        cooler.target = 15.6;
        EXPECT_TRUE(cooler.Selection().OnCalcola()) << geometry;
        EXPECT_LE(cooler.Tgout, 15.6) << geometry;
        return cooler.Ranghi;
    };
    const int rows = rowsWith(coil_geometry::P3012);
    EXPECT_LE(rows, 6);
    EXPECT_GT(rowsWith(coil_geometry::P60), rows);
}

namespace {

/// A new unit of the ducted series with its electric heater, three-phase or single-phase, as the wizard leaves it.
class DuctedHeater : public WizardTest {
protected:
    CBatteriaElettricaSect& MakeUnit(int flow, bool singlePhase)
    {
        document.Editor().NewUnit();
        offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kDuctedSeries;
        unit.TIPOBATTERIA = plant::kTwoPipes;
        UnitWizard wizard(offer);
        Choose(wizard.size, flow, 0);
        while (!wizard.OnOK()) {
        }
        document.Editor().ApplySize(wizard.Machine());
        const int option = singlePhase ? unit_option::kSinglePhaseHeater : unit_option::kElectricHeater;
        StandardUnitOptions options(offer);
        options.options.SetChecked(option, true);
        options.OnOptionClicked(option, true);
        options.OnOK();
        ApplyAccessories(document);
        offer.GetPrice();
        return dynamic_cast<CBatteriaElettricaSect&>(*offer.FindSection(SectionType::ElectricHeater));
    }
};

} // namespace

// A maker builds no single-phase heater above some 7 kW: a ducted size whose rise asks for more is offered the
// largest single-phase heater within the brand's limit, told so and priced, where the three-phase one gives it all.
TEST_F(DuctedHeater, ASinglePhaseHeaterStaysWithinItsSupplysLimit)
{
    const double cap = GetConfigValue("MAXPOTBATTELETMONOFASE");
    ASSERT_GT(cap, 0);
    const CBatteriaElettricaSect& threePhase = MakeUnit(2350, false);
    ASSERT_EQ(unit.IDMacchina, 82);
    // 2,350 m³/h at 1.2 kg/m³ and 1.005 kJ/(kg·K), by the rise that the brand asks for.
    const double asked = 2350 * 1.2 / 3600 * 1.005 * GetConfigValue("STD_DELTAT_BATTELET");
    ASSERT_GT(asked, cap);
    EXPECT_GE(threePhase.potenza, 0.98 * asked);

    CBatteriaElettricaSect& singlePhase = MakeUnit(2350, true);
    ASSERT_EQ(singlePhase.supplyOption, 2);
    EXPECT_TRUE(singlePhase.calculated);
    EXPECT_LE(singlePhase.potenza, cap);
    EXPECT_GE(singlePhase.potenza, cap - 2) << "the largest of the catalogue within it";
    EXPECT_NEAR(singlePhase.DELTA, singlePhase.potenza / (2350 * 1.2 / 3600 * 1.005), 0.3);
    EXPECT_EQ(singlePhase.Selection().MessageText(), UiText(TextId{950000}).replace("(V1)", "7")) << "the user is told";
    EXPECT_GT(offer.GetPrice(), Money());

    // A heater within the limit is given in full.
    const CBatteriaElettricaSect& small = MakeUnit(1200, true);
    EXPECT_NEAR(small.potenza, 1200 * 1.2 / 3600 * 1.005 * small.DELTA, 0.02 * small.potenza);
    EXPECT_NEAR(small.DELTA, GetConfigValue("STD_DELTAT_BATTELET"), 0.05);
}

// Every size offers filters for the air that the wizard proposes it for: at 2.5 m/s, and at the most it is still
// listed for, 2.5 m/s through the passage of the size two larger. Above a size's cells the face grows until a bank
// fits, so that each filter gets cells and the unit a price (size 8 at 22,000 m³/h had neither).
TEST_F(SampleManufacturer, EverySizesFiltersTakeTheAirItIsOfferedFor)
{
    constexpr double kProposedVelocity = 2.5; // m/s
    const std::vector<catalogue::Machine> sizes = catalogue::MachinesOfSeries(catalogue::kModularSeries);
    const auto flowAt = [&](size_t index) {
        const catalogue::Machine& size = sizes.at(std::min(index, sizes.size() - 1));
        return WholePart(size.H1 / 1000.0 * size.B1 / 1000.0 * kProposedVelocity * 3600);
    };
    for (size_t index = 0; index < sizes.size(); ++index) {
        for (const int flow : {flowAt(index), flowAt(index + 2)}) {
            SCOPED_TRACE(testing::Message() << "size " << index + 1 << " at " << flow << " m³/h");
            TestUnit unit(static_cast<int>(index) + 1, flow, {CellFilter, BagFilter, Fan});
            for (int position = 0; position < unit.offer.GetSectionCount(); ++position)
                unit.At(position).Selection().OnCalcola();
            for (const SectionType type : {CellFilter, BagFilter}) {
                CBaseSect& filter = *unit.offer.FindSection(type);
                EXPECT_TRUE(filter.IsInitialized()) << Code(type);
                EXPECT_GT(filter.GetPrice(), Money()) << Code(type);
            }
            EXPECT_GT(unit.offer.GetPrice(), Money());
        }
    }
}
