// The components that the sections of the wheel unit, with a gas heater and a pack humidifier added, place in the
// unit's 3-D model, read back from the STEP file: where each lands against the others and in its module.

#include "core/paths.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "production/model3d/solid_exporter.h"
#include "sections/fans/fan_ids.h"
#include "sections/fans/fan_section.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"
#include "sections/other/gas_heater/gas_heater.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

namespace {

constexpr double kTolerance = 1.0; // mm

struct PlacedPart {
    QString name;
    StepBounds bounds;
    double volume = 0;
    size_t module = 0;
    double Size(int axis) const { return bounds.max[axis] - bounds.min[axis]; }
};

class ComponentParts : public SampleTest {
protected:
    void SetUp() override
    {
        ImportSampleOffer(document, kWheelUnitsOffer);
        // The humidifier makes the unit's re-heater its winter heater, which is calculated again.
        messages.Expect(UiText(TextId{913030}).section(' ', 1, 3));
        for (const SectionType type : {SectionType::GasHeater, SectionType::PackHumidifier})
            ASSERT_TRUE(AddAndCalculate(document, type)) << Code(type);
    }

    /// Exports the unit and answers its parts whose names start with one of the prefixes, each checked to lie in
    /// its module.
    std::vector<PlacedPart> Export(const QStringList& prefixes)
    {
        document.Editor().RecalcUnit();
        document.Offer().GetPrice(); // lays out the casing's modules
        const auto root = ExportAndReadBack(exporter, output.path(), document.Offer());
        std::vector<PlacedPart> parts;
        if (!root) {
            ADD_FAILURE() << "no STEP file";
            return parts;
        }
        for (size_t m = 0; m < root->children.size(); ++m) {
            const MyModule& record = exporter.modules.at(m);
            const StepBounds box{{record.x, record.y, record.z},
                                 {record.x + record.L, record.y + record.P, record.z + record.H}};
            for (const StepNode& part : root->children[m].children)
                for (const QString& prefix : prefixes)
                    if (part.name.startsWith(prefix)) {
                        EXPECT_TRUE(part.bounds.Inside(box, kTolerance)) << part.name.toStdString();
                        parts.push_back({part.name, part.bounds, part.volume, m});
                    }
        }
        return parts;
    }

    template <class Section>
    Section& Find()
    {
        for (CBaseSect* section : document.Offer().Sections())
            if (auto* found = dynamic_cast<Section*>(section))
                return *found;
        throw std::runtime_error("no such section");
    }

    CZELDoc document;
    QTemporaryDir output;
    C3DSolidExporter exporter;
};

std::vector<PlacedPart> Named(const std::vector<PlacedPart>& parts, const QString& prefix)
{
    std::vector<PlacedPart> found;
    for (const PlacedPart& part : parts)
        if (part.name.startsWith(prefix))
            found.push_back(part);
    return found;
}

// The burner's block has the catalogue's sizes and stands on its two base profiles, which cross the unit under it;
// it stands against the inspection side's wall, and moves to the other one with the inspection side.
TEST_F(ComponentParts, TheBurnerStandsOnItsBaseProfilesAgainstTheInspectionSide)
{
    CGasHeater& heater = Find<CGasHeater>();
    ASSERT_TRUE(heater.IsInitialized());
    const Burner& burner = heater.result.burner;
    double nearGap[2] = {0, 0};
    for (const int side : {1, 2}) {
        document.Offer().unit.latoispezione = side;
        const std::vector<PlacedPart> parts = Export({"BRUCIATORE", "OMEGABAS70"});
        const auto blocks = Named(parts, "BRUCIATORE"), profiles = Named(parts, "OMEGABAS70");
        ASSERT_EQ(blocks.size(), 1u);
        ASSERT_EQ(profiles.size(), 2u);
        const PlacedPart& block = blocks[0];
        EXPECT_NEAR(block.Size(0), burner.drawing.LENCADBLOCK, kTolerance);
        EXPECT_NEAR(block.Size(1), burner.BASE, kTolerance);
        EXPECT_NEAR(block.Size(2), burner.ALTEZZA, kTolerance);
        for (const PlacedPart& profile : profiles) {
            EXPECT_EQ(profile.module, block.module);
            EXPECT_NEAR(profile.bounds.max[2], block.bounds.min[2], kTolerance) << "on the profile";
            EXPECT_NEAR(profile.Size(2), 70, kTolerance);
            EXPECT_NEAR(profile.Size(1), burner.BASE, kTolerance) << "across under the whole block";
            EXPECT_GE(profile.bounds.min[0], block.bounds.min[0] - kTolerance);
            EXPECT_LE(profile.bounds.max[0], block.bounds.max[0] + kTolerance);
        }
        EXPECT_NEAR(profiles[0].bounds.min[0] + profiles[1].bounds.min[0],
                    2 * block.bounds.min[0] + burner.drawing.BASX1 + burner.drawing.LENCADBLOCK - burner.drawing.BASX2,
                    kTolerance);
        const MyModule& module = exporter.modules.at(block.module);
        const double near = block.bounds.min[1] - module.y, far = module.y + module.P - block.bounds.max[1];
        nearGap[side - 1] = side == 1 ? near : far;
        EXPECT_LT(nearGap[side - 1], side == 1 ? far : near);
    }
    EXPECT_NEAR(nearGap[0], nearGap[1], kTolerance) << "mirrored across the unit";
}

// A motor beside its fan stands across the fan's shaft, within the fan's length, and the fan stands where the
// production drawing has its block: its outlet's joint ends at the section's end.
TEST_F(ComponentParts, AMotorBesideItsFanStandsPastTheFanAcrossTheUnit)
{
    CVentMandata& fan = Find<CVentMandata>();
    fan.SetValAccessorio(acc::FanMotorPosition, val::MotorBesideFan);
    ASSERT_TRUE(fan.IsMotorBeside());
    const std::vector<PlacedPart> parts = Export({"VENT_", "MOTORE_", "GIUNTOAV"});
    const auto fans = Named(parts, "VENT_"), motors = Named(parts, "MOTORE_");
    ASSERT_FALSE(fans.empty());
    ASSERT_EQ(motors.size(), fans.size());
    const PlacedPart& body = fans[0];
    const PlacedPart& motor = motors[0];
    EXPECT_EQ(motor.module, body.module);
    EXPECT_GE(motor.bounds.min[1], body.bounds.max[1] - kTolerance) << "across, past the fan";
    EXPECT_GE(motor.bounds.min[0], body.bounds.min[0] - kTolerance) << "within the fan's length";
    EXPECT_LE(motor.bounds.max[0], body.bounds.max[0] + kTolerance);
    // Its outlet's joint reaches the section's end.
    const auto joints = Named(parts, "GIUNTOAV");
    ASSERT_EQ(joints.size(), fans.size());
    const MyModule& module = exporter.modules.at(body.module);
    EXPECT_NEAR(joints[0].bounds.max[0], module.x + document.Offer().GetProf() + fan.Layout().start + fan.GetLength(),
                kTolerance);
}

// The pack stands over its tray, beside the connection side's wall by its margin, and its separator right behind it,
// in its frame, as the production drawing places them.
TEST_F(ComponentParts, ThePackStandsOverItsTrayWithItsSeparatorBehindIt)
{
    CUmidifPacco& humidifier = Find<CUmidifPacco>();
    ASSERT_TRUE(humidifier.HasSeparator());
    const std::vector<PlacedPart> parts = Export({"UmPacco", "SepPVC"});
    const auto packs = Named(parts, "UmPacco");
    ASSERT_EQ(packs.size(), 1u);
    const PlacedPart& pack = packs[0];
    const MyModule& module = exporter.modules.at(pack.module);
    EXPECT_GE(pack.bounds.min[2], module.z + humidifier.GetAltBac()) << "over the tray";
    const auto separators = Named(parts, "SepPVC"); // kept: the pointer below points into it
    const PlacedPart* separator = nullptr;
    for (const PlacedPart& part : separators)
        if (part.module == pack.module && part.bounds.min[0] >= pack.bounds.min[0])
            separator = &part;
    ASSERT_TRUE(separator);
    // The media stands in its frame by this much along the unit.
    constexpr double kFrameLip = 35;
    EXPECT_GE(separator->bounds.min[0], pack.bounds.max[0] - kFrameLip);
    EXPECT_LE(separator->bounds.min[0], pack.bounds.max[0] + kFrameLip);
}

} // namespace
