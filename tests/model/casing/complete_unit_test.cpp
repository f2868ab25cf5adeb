// The casing of units whose sections are the real ones, selected as a user would.

#include "core/config.h"
#include "exact_cover.h"
#include "model/casing/casing_state.h"
#include "model/casing/house_rules.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/wall_panels.h"
#include "model/pricing/price_command.h"
#include "model/sections/section_selection.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "sections/filters/filter_section.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <functional>
#include <map>

namespace {

using enum SectionType;

class CompleteUnit : public SampleTest {
protected:
    void Compose(int size, std::initializer_list<SectionType> types, const std::function<void()>& shape = {})
    {
        unit.NewUnit(size);
        if (shape)
            shape();
        for (const SectionType type : types) {
            CBaseSect& section = unit.Add(type);
            if (auto* fan = dynamic_cast<CVentMandata*>(&section))
                fan->request.staUtile = 300;
            section.Selection().OnCalcola();
            ASSERT_TRUE(section.IsInitialized()) << section.GetSectionName().toStdString();
        }
        unit.editor.RicomponiModuli();
    }

    void ExpectClosedWalls()
    {
        int number = 0;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli) {
            ++number;
            for (int index = 0; index < wall::Count; ++index) {
                // Panels that cover the frame reach past the top and bottom walls, over the profiles.
                const bool overTheFrame = offer.build.TIPOST == casing::kCoveredFrame && index >= wall::Top;
                if (!module.pareteAttiva[index] || overTheFrame)
                    continue;
                SCOPED_TRACE(testing::Message() << "module " << number << ", wall " << index);
                std::vector<QRectF> panels;
                for (const svilPann& panel : module.pareti[index].pannelli)
                    panels.emplace_back(panel.posx, panel.posy, panel.lucex, panel.lucey);
                ExpectExactCover(casing::GetDimParete(offer, module, index), module.pareti[index], panels);
            }
        }
    }

    /// Every opening of the top wall is cut through the roof sheets over it, in full.
    void ExpectTheRoofCutWhereTheTopIsOpen()
    {
        double openings = 0;
        double cutOuts = 0;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli) {
            for (const svilPann& panel : module.pareti[wall::Top].pannelli)
                openings += panel.bEmpty ? panel.lucex * panel.lucey : 0;
            for (const infoCopertura& sheet : module.copertura) {
                for (const lavPann& cut : sheet.lavorazioni)
                    cutOuts += cut.tipo == machining::CutOut ? sheet.quantita * cut.sx * cut.sy : 0;
            }
        }
        EXPECT_GT(openings, 0);
        EXPECT_NEAR(cutOuts, openings, 1);
    }

    void ExpectTheSameAfterReopening()
    {
        const auto figures = [this] {
            const double price = offer.GetPrice().ToDouble();
            EXPECT_GT(price, 0);
            return std::tuple(price, offer.totals.m_peso, offer.layout.length, offer.GetBaseInt(kWholeUnit),
                              offer.GetAltInt(kWholeUnit), unit.Types());
        };
        const auto first = figures();
        ExpectClosedWalls();
        EXPECT_EQ(figures(), first);
        unit.SaveAndReopen();
        EXPECT_EQ(figures(), first);
    }

    TestUnit unit;
    COffer& offer = unit.offer;
};

TEST_F(CompleteUnit, HasClosedWallsAndKeepsItsPriceWeightAndSize)
{
    for (const int size : {1, 8, 16}) {
        SCOPED_TRACE(size);
        Compose(size, {TwoWayMixingBox, CellAndBagFilter, HotWaterCoil, ColdWaterCoil, Fan, Silencer});
        ExpectTheSameAfterReopening();
    }
}

TEST_F(CompleteUnit, NoProfileAroundALargeOpeningCrossesAnotherOrLeavesItsWall)
{
    for (const int size : {13, 14, 15}) {
        SCOPED_TRACE(size);
        Compose(size, {CellFilter, Fan, ThreeWayMixingBox, BagFilter, ColdWaterCoil, Fan});
        ExpectTheSameAfterReopening();
    }
}

TEST_F(CompleteUnit, EveryWayOfBuildingTheCasingClosesItsWallsAndReopensAlike)
{
    // Each way adds to the one before, on a unit with a roof that the top dampers cut through. Panels that cover
    // the frame leave no room for roof sheets: such a roof is priced by its area.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"inspected from the left", [this] { offer.unit.latoispezione = 1; }},
        {"monoblock",
         [this] {
             SetConfigValue("TIPOCOSTRUZIONE", 1);
             offer.build.construction = ConstructionType::Monoblock;
         }},
        {"panels over the frame", [this] { Edit(CDBMacchine(), "UPDATE PROFILI SET TIPOSERIE = 1"); }},
    };
    for (const auto& [name, shape] : ways) {
        SCOPED_TRACE(name);
        Compose(8, {ThreeWayMixingBox, CellAndBagFilter, HotWaterCoil, Fan, Silencer}, [&] {
            shape();
            offer.unit.Costruzione = 1;
            offer.LoadDatiPannello();
        });
        ExpectTheSameAfterReopening();
        if (casing::IsRoofInSheets(offer))
            ExpectTheRoofCutWhereTheTopIsOpen();
    }
}

TEST_F(CompleteUnit, TwinFansAreInspectedFromBothSides)
{
    Compose(8, {CellFilter, Fan});
    CVentMandata& fan = unit.Find<CVentMandata>();
    fan.request.doppio = true;
    fan.Selection().OnCalcola();
    ASSERT_TRUE(fan.IsInitialized());
    unit.editor.RicomponiModuli();
    ExpectTheSameAfterReopening();

    // The filter's door is on the inspection side only, the fans' on both.
    std::map<int, int> doors;
    for (const infoPannelliSezione& module : offer.Casing().m_moduli) {
        for (const int side : {wall::SideB, wall::SideD})
            doors[side] += int(std::ranges::count_if(module.pareti[side].pannelli, &svilPann::bDoor));
    }
    EXPECT_EQ(doors[wall::SideB], 2);
    EXPECT_EQ(doors[wall::SideD], 1);
}

TEST_F(CompleteUnit, GrowsAroundAFilterBankThatNeedsMoreFace)
{
    SetConfigValue("EXTRADIMFILTRI", 100);
    unit.NewUnit(2, 6000, {BagFilter});
    const int width = offer.GetBaseInt(kWholeUnit);
    messages.Expect("300 mm");
    pricing::OnCalcoloPrezzo(unit.document, {});
    EXPECT_EQ(offer.GetBaseInt(kWholeUnit), width + 300);
    EXPECT_EQ(unit.Find<CFiltri>().PassoExtraDim, 0);
    ExpectTheSameAfterReopening();
}

TEST_F(CompleteUnit, GrowsAroundAFanThatIsTooLargeAndKeepsThatFan)
{
    Compose(4, {CellFilter, Fan});
    auto& selection = static_cast<FanSelection&>(unit.Find<CVentMandata>().Selection());
    const auto wide = std::ranges::find(selection.Rows(), true, &FanRow::widensUnit);
    ASSERT_NE(wide, selection.Rows().end());
    selection.ChooseRow(int(wide - selection.Rows().begin()));
    const int diameter = unit.Find<CVentMandata>().diametro;
    messages.Expect(" mm ");
    pricing::OnCalcoloPrezzo(unit.document, {});

    ExpectTheSameAfterReopening();
    CVentMandata& fan = unit.Find<CVentMandata>();
    EXPECT_EQ(fan.diametro, diameter);
    EXPECT_EQ(fan.GetLowerClearance(), 0);
    EXPECT_LE(fan.GetAltezzaNecessaria(), offer.GetAltInt(kWholeUnit));
}

} // namespace
