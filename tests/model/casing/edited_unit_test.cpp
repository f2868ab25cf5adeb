#include "model/casing/casing_state.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

using enum SectionType;

namespace {

/// Units put together as the user does, with the junctions that the editor places.
class EditedUnit : public SampleTest {
protected:
    void Add(SectionType type, int length, bool onTop = false)
    {
        auto& section = static_cast<StandInSection&>(unit.Add(type, onTop));
        section.length = length;
        section.endsModule = true;
    }

    void RecomposeAndWeigh()
    {
        unit.editor.RicomponiModuli();
        unit.offer.CalcolaPeso(true);
    }

    /// Each row is a gapless run of modules that can be shipped, and together they are as long as the unit.
    void ExpectModulesToFillTheUnit()
    {
        const COffer& offer = unit.offer;
        double end = 0;
        for (const bool upper : {false, true}) {
            std::map<double, double> row;
            for (const infoPannelliSezione& module : Modules())
                if (module.superiore == upper || (upper && module.conRipresa))
                    row[module.posX] = module.lunghezza + 2 * offer.GetProf();
            double reached = row.empty() ? 0 : row.begin()->first;
            for (const auto& [start, length] : row) {
                EXPECT_EQ(start, reached) << (upper ? "upper row" : "lower row");
                EXPECT_LE(length, offer.build.maxModuleLength);
                reached = start + length;
            }
            end = std::max(end, reached);
        }
        EXPECT_EQ(end, offer.layout.length);
        for (const CBaseSect* section : offer.Sections())
            EXPECT_EQ(std::ranges::count_if(Modules(), [&](const auto& module) { return module.Holds(section); }),
                      section->Is(Junction) ? 0 : 1)
                << "section " << section->GetPosition();
    }

    const std::vector<infoPannelliSezione>& Modules() const { return unit.offer.Casing().m_moduli; }

    StandInSections standIns;
    TestUnit unit;
};

} // namespace

TEST_F(EditedUnit, ALongUnitIsCutIntoModules)
{
    for (const SectionType type : {CellFilter, HotWaterCoil, ColdWaterCoil, Fan, Silencer})
        Add(type, 1400);
    RecomposeAndWeigh();
    EXPECT_GE(Modules().size(), 3u);
    ExpectModulesToFillTheUnit();
}

TEST_F(EditedUnit, ATwoDeckUnitHasUpperAndLowerModules)
{
    Add(CellFilter, 600, true);
    Add(CellFilter, 900);
    Add(PlateExchanger, 1800);
    Add(Fan, 1100, true);
    Add(HotWaterCoil, 400);
    Add(Fan, 1300);
    RecomposeAndWeigh();
    EXPECT_EQ(std::ranges::count(Modules(), true, &infoPannelliSezione::superiore), 2);
    ExpectModulesToFillTheUnit();
}

TEST_F(EditedUnit, AVerticalUnitFoldsBackOverItself)
{
    unit.offer.unit.Verticale = true;
    Add(CellFilter, 600);
    Add(Fan, 1100);
    Add(ThreeWayMixingBox, 900);
    Add(HotWaterCoil, 400);
    Add(Fan, 1500);
    RecomposeAndWeigh();
    EXPECT_EQ(std::ranges::count(Modules(), true, &infoPannelliSezione::superiore), 1);
    ExpectModulesToFillTheUnit();
}
