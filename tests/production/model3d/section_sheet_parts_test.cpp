// The sections' own sheet-metal parts in the reference unit's model: each where the section's drawing puts it.

#include "core/database.h"
#include "core/paths.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_kinds.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "production/drawing/structure_geometry.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRailSetBack = 100; // mm of a floor rail from each end of its section

class SectionSheetParts : public SampleTest {
protected:
    SectionSheetParts()
    {
        EXPECT_GT(unit.offer.GetPrice(), Money());
        root = ExportAndReadBack(exporter, output.path(), unit.offer);
    }

    /// The parts of a module whose part file belongs to the family, as the STEP file places them.
    std::vector<StepBounds> Parts(size_t module, const QString& family) const
    {
        std::vector<StepBounds> found;
        for (const StepNode& part : root->children.at(module).children)
            if (part.name.startsWith(family))
                found.push_back(part.bounds);
        return found;
    }

    /// Where the section's inside starts along the unit: past the module's profile, as the drawing counts.
    double Start(size_t module, CBaseSect& section) const
    {
        return exporter.modules.at(module).x + unit.offer.GetProf() + section.Layout().start;
    }

    /// Where the section's inside starts and ends along the unit; turned over about the middle of a module that the
    /// air runs through backwards, as the drawing turns it.
    std::pair<double, double> Span(size_t module, CBaseSect& section) const
    {
        const double start = Start(module, section), end = start + section.GetLength();
        if (!drawing::TurnsSectionsOver(unit.offer, static_cast<int>(module)))
            return {start, end};
        const MyModule& record = exporter.modules.at(module);
        return {2 * record.x + record.L - end, 2 * record.x + record.L - start};
    }

    ReferenceUnit unit;
    QTemporaryDir output;
    C3DSolidExporter exporter;
    std::optional<StepNode> root;
};

bool Near(double a, double b)
{
    return std::abs(a - b) <= 1;
}

// The fan, the silencer and the plate exchanger stand on two rails across the floor, 100 mm in from the section's
// ends; an empty section long enough has a stiffener across the middle of its floor. Each lies on the wall's inner
// face and leaves the same gap to both side walls, but for the mm by which it stands off a door's frame.
TEST_F(SectionSheetParts, FloorRailsStandWhereTheirSectionPutsThem)
{
    ASSERT_TRUE(root);
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    const double wall = unit.offer.build.wallThickness;
    int rails = 0, stiffeners = 0;
    for (size_t m = 0; m < casing.size(); ++m) {
        const MyModule& module = exporter.modules[m];
        const auto lying = [&](const StepBounds& part) {
            EXPECT_NEAR(part.min[2], module.z + wall, 1);
            const double near = part.min[1] - (module.y + wall), far = module.y + module.P - wall - part.max[1];
            EXPECT_NEAR(near, far, 2);
            EXPECT_GE(std::min(near, far), 0);
        };
        // The upper part of a section over both decks has no floor of its own: its parts are with the lower one.
        if (drawing::IsUpperPart(unit.offer, static_cast<int>(m))) {
            EXPECT_TRUE(Parts(m, "GUIDA").empty()) << "module " << m + 1;
            continue;
        }
        for (CBaseSect* section : casing[m].sezioni) {
            SCOPED_TRACE(testing::Message() << "module " << m + 1 << " section " << Code(section->GetSectType()));
            const auto [start, end] = Span(m, *section);
            const auto at = [&](const QString& family, auto&& where) {
                const std::vector<StepBounds> parts = Parts(m, family);
                const auto found = std::ranges::find_if(parts, where);
                EXPECT_NE(found, parts.end()) << family.toStdString();
                if (found != parts.end())
                    lying(*found);
            };
            if (IsOneOf(section->GetSectType(), SectionType::Silencer, SectionType::Fan, SectionType::PlateExchanger)) {
                at("GUIDA", [&](const StepBounds& b) { return Near(b.min[0], start + kRailSetBack); });
                at("GUIDA", [&](const StepBounds& b) { return Near(b.max[0], end - kRailSetBack); });
                ++rails;
            } else if (section->GetVariable("LAM(RINFORZO;L)") > 0) {
                at("RINFORZO", [&](const StepBounds& b) { return Near(b.min[0] + b.max[0], start + end); });
                ++stiffeners;
            }
        }
    }
    EXPECT_GT(rails, 2);
    EXPECT_GT(stiffeners, 0);
}

// A coil's or a humidifier's drain tray lies on the floor, as long as its section's tray and from where the drawing
// starts it, across the whole inside.
TEST_F(SectionSheetParts, DrainTraysLieOnTheFloorWhereTheDrawingPutsThem)
{
    ASSERT_TRUE(root);
    const std::vector<infoPannelliSezione>& casing = unit.offer.Casing().m_moduli;
    const double wall = unit.offer.build.wallThickness;
    int trays = 0;
    for (size_t m = 0; m < casing.size(); ++m) {
        const MyModule& module = exporter.modules[m];
        const std::vector<StepBounds> placed = Parts(m, "VASCA");
        int expected = 0;
        for (CBaseSect* section : casing[m].sezioni) {
            if (!unit.offer.HasVasca(section))
                continue;
            ++expected;
            SCOPED_TRACE(testing::Message() << "module " << m + 1 << " section " << Code(section->GetSectType()));
            const double start = Start(m, *section) + section->TrayStretch().from;
            const auto tray = std::ranges::find_if(placed, [&](const StepBounds& b) { return Near(b.min[0], start); });
            ASSERT_NE(tray, placed.end());
            EXPECT_NEAR(tray->max[0] - tray->min[0], section->GetVariable("LENBAC"), 1);
            EXPECT_NEAR(tray->min[2], module.z + wall + section->GetTrayRaise(), 1);
            EXPECT_NEAR(tray->max[2] - tray->min[2], section->GetAltBac(), 1);
            EXPECT_GT(tray->min[1], module.y + wall - 1);
            EXPECT_LT(tray->max[1], module.y + module.P - wall + 1);
            EXPECT_GT(tray->max[1] - tray->min[1], unit.offer.GetBaseInt(section->GetPosition()) - 20);
        }
        EXPECT_EQ(static_cast<int>(placed.size()), expected) << "module " << m + 1;
        trays += expected;
    }
    EXPECT_GT(trays, 0);
}

} // namespace

namespace {

std::string Text(const StepBounds& b)
{
    return QString::asprintf("%.0f %.0f %.0f / %.0f %.0f %.0f", b.min[0], b.min[1], b.min[2], b.max[0], b.max[1],
                             b.max[2])
        .toStdString();
}

bool Overlap(const StepBounds& a, const StepBounds& b)
{
    constexpr double kTouch = 1; // mm that two parts may share where they meet
    for (int k = 0; k < 3; ++k)
        if (std::min(a.max[k], b.max[k]) - std::max(a.min[k], b.min[k]) <= kTouch)
            return false;
    return true;
}

/// The priced weight of the copies of a section's sheet-metal part that the catalogue places.
double PlacedWeight(CBaseSect& section, const CQuotaLamiera& part)
{
    const double quantity = part.quote.at(part_dim::Pieces);
    if (!part.attivo || quantity <= 0)
        return 0;
    const Row row = CDBMacchine().QueryRow("SELECT COUNT(*) AS PLACED FROM [ASSEMBLY INFO] WHERE IDSEZIONE = ? AND "
                                           "PARTNAME = ? AND REFERENCE <= ? AND TIPO = 2",
                                           {Code(section.GetSectType()), part.testo2.trimmed(), quantity});
    return row ? part.peso * row.Int("PLACED") / quantity : 0;
}

struct Weights {
    double priced = 0, modelled = 0; ///< kg
};

// What a workshop checks on the model before it builds from it, the base frame included: every part inside its
// module (the base frame under it), no part twice at one place, the base frame level and square. Gives what the casing
// weighs in the offer and in the model: its frame, omegas, panels and doors, the base frame and the sections'
// sheet-metal parts.
Weights CheckAsAWorkshop(COffer& offer, C3DSolidExporter& exporter)
{
    exporter.assemblaBasamento = true;
    exporter.ExportUnit(offer);
    const std::optional<StepNode> root = ReadStepFile(exporter.StepFile());
    const std::vector<infoPannelliSezione>& casing = offer.Casing().m_moduli;
    Weights weights;
    if (!root || root->children.size() != casing.size()) {
        ADD_FAILURE() << "no STEP file of the unit's modules";
        return weights;
    }
    for (size_t m = 0; m < casing.size(); ++m) {
        const MyModule& record = exporter.modules[m];
        const StepBounds box{{record.x, record.y, record.z},
                             {record.x + record.L, record.y + record.P, record.z + record.H}};
        const std::vector<StepNode>& parts = root->children[m].children;
        QStringList sheetCodes;
        for (CBaseSect* section : casing[m].sezioni)
            for (const CQuotaLamiera& part : section->SheetParts())
                if (const double weight = PlacedWeight(*section, part); weight > 0) {
                    weights.priced += weight;
                    sheetCodes << part.testo;
                }
        weights.priced += casing[m].pesoPannelli + casing[m].pesoStruttura + casing[m].pesoBasamento;
        const QStringList casingCodes{record.info.profilo,
                                      record.info.angolo,
                                      record.info.omega,
                                      record.info.pannello,
                                      record.info.porta1,
                                      record.info.porta2,
                                      "BAS-"};
        double frameFloor = box.max[2];
        for (const StepNode& part : parts)
            if (part.name.startsWith("BAS-"))
                frameFloor = std::min(frameFloor, part.bounds.min[2]);
        for (size_t i = 0; i < parts.size(); ++i) {
            const StepNode& part = parts[i];
            SCOPED_TRACE(root->children[m].name.toStdString() + " " + part.name.toStdString());
            // A plate pack of a stacked unit reaches from the lower row's module into the one above. The base frame
            // stands under its module, as high as the offer says.
            if (part.name.startsWith("BAS-")) {
                StepBounds under = box;
                under.max[2] = box.min[2];
                under.min[2] = box.min[2] - offer.GetAltezzaBasamento();
                EXPECT_TRUE(part.bounds.Inside(under, 1.0)) << Text(part.bounds);
            } else if (!part.name.startsWith("PIASTRE")) {
                EXPECT_TRUE(part.bounds.Inside(box, 1.0));
            }
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(part.product == parts[j].product && Overlap(part.bounds, parts[j].bounds))
                    << parts[j].name.toStdString() << " at " << Text(part.bounds) << " and " << Text(parts[j].bounds);
            // The base frame stands level on the floor, its cross members centred between the lengthwise rails.
            if (part.name.startsWith("BAS-LONG") || part.name.startsWith("BAS-TRAV")) {
                EXPECT_NEAR(part.bounds.min[2], frameFloor, 1);
            }
            if (part.name.startsWith("BAS-TRAV") || part.name.startsWith("BAS-RINF")) {
                EXPECT_NEAR(part.bounds.min[1] - box.min[1], box.max[1] - part.bounds.max[1], 1);
            }
            const auto startsWith = [&](const QString& code) { return part.name.startsWith(code); };
            if (std::ranges::any_of(casingCodes, startsWith) || std::ranges::any_of(sheetCodes, startsWith))
                weights.modelled += part.Mass();
        }
    }
    std::printf("casing priced %.1f kg, modelled %.1f kg\n", weights.priced, weights.modelled);
    return weights;
}

TEST_F(SectionSheetParts, AWorkshopFindsEachPartOnceInsideItsModuleAndTheCasingsPricedWeight)
{
    const Weights weights = CheckAsAWorkshop(unit.offer, exporter);
    EXPECT_NEAR(weights.modelled, weights.priced, 0.02 * weights.priced);
}

// The wheel unit, with the sections that neither sample unit has added as the user adds them: the multizone's hot
// deck damper stands in the hot deck, not over the cold deck's.
TEST_F(SectionSheetParts, AWorkshopFindsTheSameOfTheWheelUnit)
{
    CZELDoc document;
    ImportSampleOffer(document, kWheelUnitsOffer);
    // The humidifier makes the unit's re-heater its winter heater, which is calculated again.
    messages.Expect(UiText(TextId{913030}).section(' ', 1, 3));
    for (const SectionType type :
         {SectionType::ElectricHeater, SectionType::PackHumidifier, SectionType::GasHeater, SectionType::Multizone})
        EXPECT_TRUE(AddAndCalculate(document, type)) << Code(type);
    document.Editor().RecalcUnit();
    EXPECT_GT(document.Offer().GetPrice(), Money());
    const Weights weights = CheckAsAWorkshop(document.Offer(), exporter);
    EXPECT_NEAR(weights.modelled, weights.priced, 0.02 * weights.priced);
}

} // namespace
