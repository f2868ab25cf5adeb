#include "core/paths.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_selection.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <set>

namespace {

// The casing's own parts, which every module holds whatever its sections.
bool IsCasingPart(const QString& name, const CModuleInfo& info)
{
    for (const QString& prefix : {info.profilo, info.angolo, info.pannello, info.porta1, info.porta2, info.omega})
        if (name.startsWith(prefix))
            return true;
    return false;
}

StepBounds BoxOf(const MyModule& module)
{
    return {{module.x, module.y, module.z}, {module.x + module.L, module.y + module.P, module.z + module.H}};
}

class SectionModel : public SampleTest {
protected:
    /// The component parts of the unit's model, by the family of their part file, each checked to lie in its module.
    std::multiset<QString> Export(COffer& offer)
    {
        const auto root = ExportAndReadBack(exporter, output.path(), offer);
        std::multiset<QString> families;
        if (!root) {
            ADD_FAILURE() << "no STEP file";
            return families;
        }
        // A plate pack of a stacked unit reaches from the lower row's module into the one above.
        auto TwoRows = [&](size_t m) {
            StepBounds box = BoxOf(exporter.modules[m]);
            for (const MyModule& other : exporter.modules)
                if (other.x == exporter.modules[m].x && other.z == box.max[2])
                    box.max[2] += other.H;
            return box;
        };
        for (size_t m = 0; m < root->children.size(); ++m) {
            const MyModule& record = exporter.modules[m];
            for (const StepNode& part : root->children[m].children) {
                if (IsCasingPart(part.name, record.info))
                    continue;
                families.insert(part.name.section('_', 0, 0).section(':', 0, 0));
                std::printf("%s %s: %.0f %.0f %.0f / %.0f %.0f %.0f in %.0f %.0f %.0f / %.0f %.0f %.0f\n",
                            qPrintable(root->children[m].name), qPrintable(part.name), part.bounds.min[0],
                            part.bounds.min[1], part.bounds.min[2], part.bounds.max[0], part.bounds.max[1],
                            part.bounds.max[2], record.x, record.y, record.z, record.x + record.L, record.y + record.P,
                            record.z + record.H);
                // The base frame stands under its module.
                StepBounds under = BoxOf(record);
                under.max[2] = under.min[2];
                under.min[2] -= offer.GetAltezzaBasamento();
                const bool base = part.name.startsWith("BAS-") && part.bounds.Inside(under, 1.0);
                EXPECT_TRUE(base || part.bounds.Inside(BoxOf(record), 1.0) || part.bounds.Inside(TwoRows(m), 1.0))
                    << root->children[m].name.toStdString() << " " << part.name.toStdString();
            }
        }
        return families;
    }

    QTemporaryDir output;
    C3DSolidExporter exporter;
};

TEST_F(SectionModel, EverySectionOfTheReferenceUnitAddsItsComponents)
{
    ReferenceUnit unit;
    exporter.assemblaBasamento = true;
    const std::multiset<QString> families = Export(unit.offer);
    for (const char* family : {"SERRANDA", "PIASTRE", "VENT", "MOTORE", "SLITTA", "AMMGOMMA", "GIUNTOAV", "FTR", "PIEG",
                               "BATTERIA", "SepPVC", "Sil"})
        EXPECT_GT(families.count(family), 0u) << family;
    // The rails that the catalogue places under the plate exchanger, the fans and the silencer, two each, as the bill
    // has them: the exchanger over both decks has them with its lower part, the upper one standing on it.
    EXPECT_EQ(families.count("GUIDA00"), 4u);
    EXPECT_EQ(families.count("GUIDA01"), 4u);
    // The lower modules stand on the base frame's rails: both lengthwise ones share one part file, as do the cross
    // rails; a module longer than the longest sheet has its lengthwise rails in pieces.
    int lower = 0;
    size_t lengthwise = 0;
    for (const MyModule& module : exporter.modules) {
        lower += module.z <= 0 && module.lamiere.size() >= 2;
        if (module.z <= 0 && !module.lamiere.empty())
            lengthwise += static_cast<size_t>(module.lamiere[0].quote[part_dim::Pieces]);
    }
    EXPECT_GT(lower, 0);
    EXPECT_EQ(families.count("BAS-LONG02"), lengthwise);
    EXPECT_EQ(families.count("BAS-TRAV01"), 2u * lower);
}

// The wheel unit with the sections that neither sample unit has, added as the user adds them.
TEST_F(SectionModel, TheWheelUnitAddsItsWheelAndTheAddedSectionsTheirs)
{
    CZELDoc document;
    ImportSampleOffer(document, kWheelUnitsOffer);
    // The humidifier makes the unit's re-heater its winter heater, which is calculated again.
    messages.Expect(UiText(TextId{913030}).section(' ', 1, 3));
    for (const SectionType type :
         {SectionType::ElectricHeater, SectionType::PackHumidifier, SectionType::GasHeater, SectionType::Multizone})
        EXPECT_TRUE(AddAndCalculate(document, type)) << Code(type);
    document.Editor().RecalcUnit();
    for (CBaseSect* section : document.Offer().Sections())
        EXPECT_TRUE(section->IsInitialized()) << Code(section->GetSectType());
    EXPECT_GT(document.Offer().GetPrice(), Money());
    const std::multiset<QString> families = Export(document.Offer());
    for (const char* family : {"ROTATIVO", "BATTERIAEL", "UmPacco", "SERRANDA"})
        EXPECT_GT(families.count(family), 0u) << family;
}

} // namespace
