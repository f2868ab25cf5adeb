// Where the reference unit's components stand in its STEP file, read back through the kernel's reader, against the
// production drawing and the casing's panels: the cooling coil's droplet separator where the drawing draws it, and
// the coils' connection holes centred on their pipes, the plate section's pack, dampers and filter cells apart.

#include "core/paths.h"
#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/offer/offer.h"
#include "production/model3d/solid_exporter.h"
#include "sections/coils/coil_section.h"
#include "sections/recovery/plate/plate_section.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double kTolerance = 3; // mm: the panels' joints and the coil's rounded infill

/// The reference unit exported and read back, with its production drawing's objects.
class ComponentFit : public SampleTest {
protected:
    ComponentFit()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money());
        root = ExportAndReadBack(exporter, output.path(), unit.offer);
        casing::CreaOggettiCadModuli(unit.offer);
    }

    /// The first part of the module whose name starts so, after `after` when given.
    const StepNode* PartOf(size_t module, const QString& prefix, const StepNode* after = nullptr) const
    {
        bool past = after == nullptr;
        for (const StepNode& part : root->children[module].children) {
            if (past && part.name.startsWith(prefix))
                return &part;
            past = past || &part == after;
        }
        return nullptr;
    }

    /// The drawing's rectangle of the section in that view, as deep along the unit and as wide as asked.
    const infoOggettiCad* Rectangle(size_t module, int position, int view, double depth, double width) const
    {
        for (const infoOggettiCad& object : unit.offer.Casing().m_moduli[module].oggettiCad)
            if (object.posizione == position && object.vista == view && object.tipo == cad_kind::Rectangle &&
                std::abs(object.x2 - depth) < 0.5 && std::abs(std::abs(object.y2 - object.y1) - width) < 0.5)
                return &object;
        return nullptr;
    }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
    std::optional<StepNode> root;
};

// The separator's pack stands where the drawing's plan and side view draw it, behind the coil's block and clear of it.
TEST_F(ComponentFit, CoilSeparatorStandsWhereTheDrawingDrawsIt)
{
    ASSERT_TRUE(root);
    int found = 0;
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    for (size_t m = 0; m < casing.size(); ++m)
        for (CBaseSect* section : casing[m].sezioni) {
            auto* coil = dynamic_cast<CBatteriaSect*>(section);
            if (!coil || coil->GetSepDepth() <= 0)
                continue;
            SCOPED_TRACE("section " + std::to_string(coil->GetPosition()));
            const StepNode* separator = PartOf(m, "SepPVC");
            const StepNode* block = PartOf(m, "BATTERIA_");
            ASSERT_TRUE(separator && block);
            const double depth = coil->GetSepDepth();
            const infoOggettiCad* plan = Rectangle(m, coil->GetPosition(), cad_view::Plan, depth, coil->GetSepWidth());
            const infoOggettiCad* side = Rectangle(m, coil->GetPosition(), cad_view::Side, depth, coil->GetSepHeight());
            ASSERT_TRUE(plan && side);
            const MyModule& record = exporter.modules[m];
            const StepBounds& b = separator->bounds;
            EXPECT_NEAR(b.min[1] - record.y, std::min(plan->y1, plan->y2), 1) << "across the unit";
            EXPECT_NEAR(b.max[1] - record.y, std::max(plan->y1, plan->y2), 1) << "across the unit";
            EXPECT_NEAR(b.min[2] - record.z, std::min(side->y1, side->y2), 1) << "up";
            EXPECT_NEAR(b.max[2] - record.z, std::max(side->y1, side->y2), 1) << "up";
            EXPECT_NEAR(b.max[0] - b.min[0], depth, 1);
            EXPECT_GE(b.min[0], block->bounds.max[0] - 1) << "behind the coil's block";
            const StepBounds room{{record.x, record.y, record.z},
                                  {record.x + record.L, record.y + record.P, record.z + record.H}};
            EXPECT_TRUE(b.Inside(room, 1)) << "inside its module";
            ++found;
        }
    EXPECT_EQ(found, 1) << "the reference unit's cooling coil";
}

// Each coil's two connection holes, in the panels of the connection side, are centred on the pipes of the coil's
// block as the STEP file places it: across the block's depth by the manifolds' spacing, up from its bottom by the
// lower manifold's height and the spacing between the two.
TEST_F(ComponentFit, ConnectionHolesAreCentredOnTheirPipes)
{
    ASSERT_TRUE(root);
    const COffer& offer = unit.offer;
    const int connectionWall = wall::OfSide(offer.unit.latoattacchi);
    const std::vector<infoPannelliSezione>& casing = offer.Casing().m_moduli;
    int holes = 0;
    for (size_t m = 0; m < casing.size(); ++m) {
        const StepNode* block = nullptr;
        for (CBaseSect* section : casing[m].sezioni) {
            auto* coil = dynamic_cast<CBatteriaSect*>(section);
            if (!coil)
                continue;
            block = PartOf(m, "BATTERIA_", block);
            ASSERT_TRUE(block);
            SCOPED_TRACE("section " + std::to_string(coil->GetPosition()));
            const double ds = coil->manifoldSpacingDepth, hs = coil->manifoldSpacingHeight;
            const double lower = coil->manifoldHeight != 0 ? coil->manifoldHeight : (coil->ALTBATT - hs) / 2;
            const double middle = (block->bounds.min[0] + block->bounds.max[0]) / 2;
            for (const bool inlet : {true, false}) {
                const double d = std::floor(coil->GetDiametroCollettore(inlet));
                const double x = middle + (inlet ? ds : -ds) / 2;
                const double z = block->bounds.min[2] + lower + (inlet ? 0 : hs);
                // The nearest hole of the pipe's size in the plain panels of the connection side over the pipe.
                std::optional<std::array<double, 2>> nearest;
                const MyModule& record = exporter.modules[m];
                for (size_t i = 0; i < record.pannelli.size(); ++i) {
                    const MyModule::Panel& panel = record.pannelli[i];
                    if (panel.parete != connectionWall)
                        continue;
                    const StepNode* node = PartOf(m, record.info.pannello);
                    while (node && !node->name.endsWith(':' + QString::number(i + 1)))
                        node = PartOf(m, record.info.pannello, node);
                    if (!node || x < node->bounds.min[0] || x > node->bounds.max[0])
                        continue;
                    for (const lavPann& cut : panel.lavorazioni) {
                        if (cut.tipo != machining::CutOut || cut.sx != d || cut.sy != d)
                            continue;
                        EXPECT_GE(cut.x, 0);
                        EXPECT_LE(cut.x + cut.sx, panel.lucex);
                        const std::array<double, 2> off{node->bounds.min[0] + cut.x + cut.sx / 2.0 - x,
                                                        node->bounds.min[2] + cut.y + cut.sy / 2.0 - z};
                        if (!nearest || std::hypot(off[0], off[1]) < std::hypot((*nearest)[0], (*nearest)[1]))
                            nearest = off;
                    }
                }
                ASSERT_TRUE(nearest) << (inlet ? "inlet" : "outlet") << " hole";
                EXPECT_NEAR((*nearest)[0], 0, kTolerance) << "along the unit, " << d << " mm";
                EXPECT_NEAR((*nearest)[1], 0, kTolerance) << "up, " << d << " mm";
                ++holes;
            }
        }
    }
    EXPECT_EQ(holes, 4) << "the reference unit's two coils";
}

// The plate section's pack, its dampers and its filter cells each take their own room: the cells behind the box of
// the damper on the section's start face, the pack clear of both, and no damper that the section does not have.
TEST_F(ComponentFit, PlateSectionPartsStandApart)
{
    ASSERT_TRUE(root);
    const auto overlap = [](const StepBounds& a, const StepBounds& b) {
        for (int axis = 0; axis < 3; ++axis)
            if (a.max[axis] <= b.min[axis] + 1 || b.max[axis] <= a.min[axis] + 1)
                return false;
        return true;
    };
    std::vector<const StepNode*> parts;
    int dampers = 0, cells = 0, packs = 0;
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    for (size_t m = 0; m < casing.size(); ++m) {
        if (std::ranges::none_of(casing[m].sezioni, [](CBaseSect* s) { return dynamic_cast<CRecupStaticoSect*>(s); }))
            continue;
        const MyModule& record = exporter.modules[m];
        const StepBounds room{{record.x, record.y, record.z},
                              {record.x + record.L, record.y + record.P, record.z + record.H}};
        for (const StepNode& part : root->children[m].children) {
            const bool damper = part.name.startsWith("SERRANDA_"), cell = part.name.startsWith("PIEG_");
            const bool pack = part.name.startsWith("PIASTRE_");
            if (!damper && !cell && !pack)
                continue;
            dampers += damper, cells += cell, packs += pack;
            EXPECT_TRUE(pack || part.bounds.Inside(room, 1)) << part.name.toStdString() << " inside its module";
            parts.push_back(&part);
        }
    }
    EXPECT_EQ(packs, 1);
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(dampers, 2) << "the two dampers on the section's start face, one a deck, as the drawing draws them";
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(parts[i]->bounds, parts[j]->bounds))
                << parts[i]->name.toStdString() << " and " << parts[j]->name.toStdString();
}

} // namespace
