#include "model/offer/offer.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "sections/recovery/rotary/rotary_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

namespace {

/// A unit whose two lines stand side by side, with an exchanger between them.
CRecuperatoreSect& SideBySide(TestUnit& unit, SectionType exchanger)
{
    unit.offer.unit.FIANCO = true;
    unit.Add(EmptySection, true);
    unit.Add(CellFilter);
    auto& section = dynamic_cast<CRecuperatoreSect&>(unit.Add(exchanger));
    section.Selection().OnCalcola();
    return section;
}

} // namespace

using SideBySideRecovery = SampleTest;

// Beside each other, the two lines give a pack no more than the unit's height across and a wheel no more than that
// height for its casing: at the flow that its section passes at 2.5 m/s, a size from 3 up has no room for a pack or
// a wheel that meets Ecodesign within the drop allowed. At about half that flow the sample's packs and wheels serve.
TEST_F(SideBySideRecovery, APlateOrAWheelServesTheFlowThatTheUnitsHeightPasses)
{
    const struct {
        SectionType exchanger;
        int size;
        int flow; // m³/h
    } cases[] = {
        {PlateExchanger, 5, 4400}, {PlateExchanger, 8, 6500}, {RotaryExchanger, 8, 6500}, {RotaryExchanger, 10, 10000}};
    for (const auto& [exchanger, size, flow] : cases) {
        SCOPED_TRACE(testing::Message() << Code(exchanger) << " size " << size);
        TestUnit unit(size, flow);
        CRecuperatoreSect& recovery = SideBySide(unit, exchanger);
        ASSERT_TRUE(recovery.IsInitialized()) << messages.Take().join(' ').toStdString();
        EXPECT_GE(recovery.GetEfficienza(), 73);
        EXPECT_LE(recovery.GetPerditaCarico(RecoveryDrop::OutdoorReference), 250);
        if (exchanger == RotaryExchanger) {
            const auto& wheel = dynamic_cast<const CRecupRotativoSect&>(recovery);
            EXPECT_LE(wheel.m_risultato.packDepth, unit.offer.GetAlt(kWholeUnit)) << "as high as the unit at most";
        } else {
            const auto& plate = dynamic_cast<const CRecupStaticoSect&>(recovery);
            EXPECT_LE(plate.m_risultato.packSide, unit.offer.GetAltInt(kWholeUnit)) << "across the unit's height";
        }
    }

    TestUnit nominal(8);
    for (const SectionType exchanger : {PlateExchanger, RotaryExchanger}) {
        TestUnit unit(8, nominal.offer.unit.Portata);
        EXPECT_FALSE(SideBySide(unit, exchanger).IsInitialized()) << Code(exchanger);
        EXPECT_FALSE(messages.Take().isEmpty()) << "the refusal is said";
    }
}
