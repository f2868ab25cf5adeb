#include "core/config.h"
#include "core/paths.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/model3d/solid_exporter.h"
#include "sections/coils/coil_section.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

// The cooling coil's droplet separator in the 3-D model: in the coil's section, behind the coil's block and clear of
// it, wherever the setting puts it.

namespace {

using CoilSeparator3D = SampleTest;

TEST_F(CoilSeparator3D, StandsInItsSectionClearOfTheCoil)
{
    // 1: right behind the coil's block; below 0: that far back from the section's end.
    for (const double setting : {1.0, -20.0}) {
        SCOPED_TRACE(setting);
        SetConfigValue("POSSEPARATOREBATT", setting);
        ReferenceModel model;
        auto& [unit, output, exporter, root] = model;
        ASSERT_TRUE(root);
        int found = 0;
        const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
        for (size_t m = 0; m < casing.size(); ++m) {
            const StepNode& module = root->children[m];
            const StepNode *coil = nullptr, *separator = nullptr;
            for (const StepNode& part : module.children) {
                if (part.name.startsWith("SepPVC"))
                    separator = &part;
                else if (part.name.startsWith("BATTERIA_") && separator == nullptr)
                    coil = &part;
            }
            if (!separator)
                continue;
            ASSERT_TRUE(coil);
            // The section's stretch of the module, as the export runs through the module's sections.
            double start = 0, end = 0;
            for (CBaseSect* section : casing[m].sezioni) {
                if (auto* holder = dynamic_cast<CBatteriaSect*>(section); holder && holder->GetSepDepth() > 0) {
                    end = start + section->GetLength() + unit.offer.GetProf();
                    break;
                }
                start += section->GetLength();
            }
            const double x = exporter.modules[m].x;
            EXPECT_GE(separator->bounds.min[0], coil->bounds.max[0] - 1) << "clear of the coil's block";
            EXPECT_GE(separator->bounds.min[0], x + start - 1);
            EXPECT_LE(separator->bounds.max[0], x + end + 1);
            if (setting == 1) {
                EXPECT_NEAR(separator->bounds.min[0], coil->bounds.max[0], 1);
            }
            ++found;
        }
        EXPECT_EQ(found, 1) << "the reference unit's cooling coil";
    }
}

} // namespace
