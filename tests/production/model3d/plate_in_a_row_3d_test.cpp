// A plate exchanger in a unit of one row, between a return and a supply section, as the workshop reads its model.

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "production/model3d/solid_exporter.h"
#include "sections/recovery/plate/plate_test.h"
#include "support/model_export.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace {

using PlateInARow3D = PlateTest;

double MiddleAcross(const StepBounds& bounds)
{
    return (bounds.min[1] + bounds.max[1]) / 2;
}

// A module that the packs widened past the unit stands out on both sides of the others: the unit's airway runs
// through its middle, and the parts laid out on the unit's width stand there. Two packs of 900 mm in a unit 1,270 mm
// wide inside: the packs' module is 1,900 mm wide, its neighbours the unit's.
TEST_F(PlateInARow3D, AWidenedModuleAndWhatItHoldsStandOnTheUnitsMiddle)
{
    TestUnit unit(6);
    side = 800;
    CRecupStaticoSect& plates = Build(unit);
    plates.m_risultato.exchangerCount = 2;
    plates.m_risultato.packSide = 900;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    ASSERT_EQ(casing.size(), 3u);
    ASSERT_GT(casing[1].larghezza, casing[0].larghezza) << "the packs' module is widened";

    QTemporaryDir output;
    C3DSolidExporter exporter;
    const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children.size(), 3u);
    const double middle = MiddleAcross(root->children[0].bounds);
    EXPECT_NEAR(MiddleAcross(root->children[2].bounds), middle, 0.5);
    EXPECT_NEAR(MiddleAcross(root->children[1].bounds), middle, 0.5) << "the widened module";

    int dampers = 0, rails = 0, packs = 0;
    for (const StepNode& part : root->children[1].children) {
        SCOPED_TRACE(part.name.toStdString());
        const bool damper = part.name.startsWith("SERRANDA"), rail = part.name.startsWith("GUIDA");
        const bool pack = part.name.startsWith("PIASTRE");
        if (damper || rail) {
            EXPECT_NEAR(MiddleAcross(part.bounds), middle, 0.5);
        }
        if (pack) {
            EXPECT_NEAR(std::abs(MiddleAcross(part.bounds) - middle), plates.m_risultato.packSide / 2.0, 0.5);
        }
        dampers += damper, rails += rail, packs += pack;
    }
    EXPECT_EQ(dampers, 2);
    EXPECT_EQ(rails, 2);
    EXPECT_EQ(packs, 2);
}

// The outdoor air comes in through the first damper in the start wall, and the exhaust leaves through the third in
// the far end wall, where the casing frames their openings and the drawing draws them, each clear of the other parts.
TEST_F(PlateInARow3D, ItsDampersStandInTheirOwnEndWalls)
{
    TestUnit unit(6);
    CRecupStaticoSect& plates = Build(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    QTemporaryDir output;
    C3DSolidExporter exporter;
    const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
    ASSERT_TRUE(root);
    const infoPannelliSezione* module = nullptr;
    size_t index = 0;
    for (; index < unit.offer.Casing().m_moduli.size() && !module; ++index)
        if (unit.offer.Casing().m_moduli[index].Holds(&plates))
            module = &unit.offer.Casing().m_moduli[index];
    ASSERT_TRUE(module);
    const MyModule& record = exporter.modules.at(--index);
    std::vector<StepBounds> dampers;
    for (const StepNode& part : root->children.at(index).children)
        if (part.name.startsWith("SERRANDA"))
            dampers.push_back(part.bounds);
    ASSERT_EQ(dampers.size(), 2u);
    std::ranges::sort(dampers, {}, [](const StepBounds& b) { return b.min[0]; });
    const double box = unit.offer.build.CASSASERRANDA;
    EXPECT_NEAR(dampers[0].min[0], record.x, 0.5) << "in the start wall";
    EXPECT_NEAR(dampers[1].max[0], record.x + record.L, 0.5) << "in the far end wall";
    EXPECT_NEAR(dampers[1].max[0] - dampers[1].min[0], box, 0.5);
    EXPECT_TRUE(PartsStandClear(exporter.StepFile(), [](const StepOverlap& pair) {
        return pair.first.contains("SERRANDA") || pair.second.contains("SERRANDA");
    }));
}

// A pack deeper than the room between the side walls' joints reaches past the horizontal joint that marks the unit's
// frame height on each side wall, which runs through the pack's middle: the workshop cuts it where the pack's face
// crosses it, as it does the upright ones. A pack of 1,220 mm between joints 27 mm in from 1,270 mm of panels.
TEST_F(PlateInARow3D, ADeepPackStandsClearOfTheSideWallsJoints)
{
    TestUnit unit(6);
    CRecupStaticoSect& plates = Build(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    ASSERT_GT(plates.m_risultato.packSide * plates.m_risultato.exchangerCount, plates.RoomBetweenJoints());
    QTemporaryDir output;
    C3DSolidExporter exporter;
    ASSERT_TRUE(ExportAndReadBack(exporter, output.path(), unit.offer));
    EXPECT_TRUE(PartsStandClear(exporter.StepFile(), [](const StepOverlap& pair) {
        return (pair.first.contains("PIASTRE") || pair.second.contains("PIASTRE")) &&
               (pair.first.contains("P250") || pair.second.contains("P250"));
    }));
}

// The built-in cells of a plate section lean on the pack's upper face on the inlet side, as the production drawing lays
// them: each turned half a right angle, its inner face on the line of the pack's face and its depth out of it, clear
// of the pack and of every other part.
TEST_F(PlateInARow3D, ItsFilterCellsLeanOnThePacksInletFace)
{
    TestUnit unit(6);
    CRecupStaticoSect& plates = Build(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    ASSERT_TRUE(plates.m_filtroObliquo && plates.GetFiltroInterno());
    const GruppoCelle& cells = plates.m_filtroRec.Gruppi[0];
    QTemporaryDir output;
    C3DSolidExporter exporter;
    const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
    ASSERT_TRUE(root);

    std::vector<StepBounds> leaning;
    std::optional<StepBounds> pack;
    for (const StepNode& module : root->children)
        for (const StepNode& part : module.children) {
            if (part.name.startsWith("PIEG"))
                leaning.push_back(part.bounds);
            if (part.name.startsWith("PIASTRE"))
                pack = part.bounds;
        }
    ASSERT_TRUE(pack);
    ASSERT_EQ(leaning.size(), size_t(cells.Righe * cells.Colonne));
    // The pack's upper inlet face runs up at 45 degrees from its corner on the inlet side: up - along is its line.
    const double faceLine = (pack->min[2] + pack->max[2]) / 2 - pack->min[0];
    const double slope = std::sqrt(0.5), reach = (cells.DimA + cells.DimC) * slope;
    for (const StepBounds& cell : leaning) {
        EXPECT_NEAR(cell.max[0] - cell.min[0], reach, 1) << "leaning, not flat";
        EXPECT_NEAR(cell.max[2] - cell.min[2], reach, 1);
        const double footAlong = cell.min[0] + cells.DimC * slope, footUp = cell.min[2];
        EXPECT_NEAR(footUp - footAlong, faceLine, 1) << "on the pack's face";
    }
    EXPECT_TRUE(PartsStandClear(exporter.StepFile(), [](const StepOverlap& pair) {
        return pair.first.contains("PIEG") || pair.second.contains("PIEG");
    }));
}

} // namespace
namespace {

// A roof damper of the exchanger stands in the roof's opening over the section, from the section's start along the
// module and from inside its side profile across, under the roof's frame: the opening's place, not the damper's own
// offset within its record, which would stand it past the opening into the joint beyond.
TEST_F(PlateInARow3D, ARoofDamperStandsInTheRoofsOpeningOverTheSection)
{
    TestUnit unit(6);
    CRecupStaticoSect& plates = Build(unit);
    plates.FirstDamper().SetValAccessorio(acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    Settle(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    QTemporaryDir output;
    C3DSolidExporter exporter;
    const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
    ASSERT_TRUE(root);
    const size_t index = ModuleHolding(unit.offer, plates);
    ASSERT_LT(index, root->children.size());
    double start = 0; // the section's place in its module, inside the start profile
    for (CBaseSect* section : unit.offer.Casing().m_moduli[index].sezioni) {
        if (section == &plates)
            break;
        start += section->GetLength();
    }
    const infoSerranda& record = plates.FirstDamper().Damper();
    const MyModule& m = exporter.modules.at(index);
    const double t = m.profili[0], U = m.info.offsetTelaio, D = unit.offer.build.CASSASERRANDA;
    std::optional<StepBounds> roof; // the damper that lies flat: the other stands up in the far end wall
    for (const StepNode& part : root->children.at(index).children)
        if (part.name.startsWith("SERRANDA") && part.bounds.max[2] - part.bounds.min[2] < record.height / 2)
            roof = part.bounds;
    ASSERT_TRUE(roof);
    EXPECT_NEAR(roof->min[0] - m.x, t + start, 0.5) << "along";
    EXPECT_NEAR(roof->max[0] - roof->min[0], record.height, 0.5);
    EXPECT_NEAR(roof->min[1] - m.y, t + record.posX.front(), 0.5) << "across";
    EXPECT_NEAR(roof->max[2] - m.z, m.H - U, 0.5) << "under the roof's frame";
    EXPECT_NEAR(roof->max[2] - roof->min[2], D, 0.5);
    EXPECT_TRUE(PartsStandClear(exporter.StepFile()));
}

} // namespace
