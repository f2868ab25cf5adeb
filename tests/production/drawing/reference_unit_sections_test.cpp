#include "section_dxf.h"
#include "sections/fans/fan_section.h"
#include "sections/filters/filter_section.h"
#include "sections/humidifiers/humidifier.h"
#include "support/sample_offers.h"

namespace {

using ReferenceUnitSectionsTest = SectionDxfTest;

/// The two-deck reference unit: every fan, filter and humidifier draws its own objects, and each stays within its
/// module along the unit, in the elevation and in the plan.
TEST_F(ReferenceUnitSectionsTest, ItsFansFiltersAndHumidifierDrawWithinTheirModules)
{
    ReferenceUnit unit;
    const QJsonArray entities = DrawAndRead(unit.offer, "reference_unit_sections");
    const COffer& offer = unit.offer;
    int fans = 0, filters = 0, humidifiers = 0;
    for (CBaseSect* section : offer.Sections(true)) {
        const bool fan = dynamic_cast<CVentMandata*>(section) != nullptr;
        const bool filter = dynamic_cast<CFiltri*>(section) != nullptr;
        const bool humidifier = dynamic_cast<CUmidificatore*>(section) != nullptr;
        if (!fan && !filter && !humidifier)
            continue;
        SCOPED_TRACE(testing::Message() << "section " << section->GetPosition());
        fans += fan;
        filters += filter;
        humidifiers += humidifier;
        const auto [module, start] = ModuleOf(offer, *section);
        ASSERT_TRUE(module);
        const double from = start, to = start + module->lunghezza + 2 * offer.GetProf();
        int own = 0;
        for (const QString type : {"LWPOLYLINE", "INSERT", "DIMENSION"}) {
            for (const QJsonObject& entity : OfSection(entities, type, section->GetPosition())) {
                const double x = type == "LWPOLYLINE" ? Bounds(entity)[0]
                                 : type == "INSERT"   ? entity["x"].toDouble()
                                                      : entity["p1"].toArray()[0].toDouble();
                // The door's open leaf may swing out of the module at its end.
                EXPECT_GE(x, from - offer.GetProf() - 1) << type.toStdString();
                EXPECT_LE(x, to + 1) << type.toStdString();
                ++own;
            }
        }
        EXPECT_GT(own, 0) << "the section draws something of its own";
    }
    EXPECT_EQ(fans, 2);
    EXPECT_GE(filters, 1);
    EXPECT_EQ(humidifiers, 1);
}

} // namespace
