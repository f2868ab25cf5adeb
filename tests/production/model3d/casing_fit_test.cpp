// How the casing's parts sit against each other in the reference unit's STEP file, read back through the kernel's
// reader: each module in its own room, each panel on the face of its wall, each omega under the joint of the two
// panels it carries.

#include "core/config.h"
#include "core/paths.h"
#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "production/exports/bill_export.h"
#include "production/model3d/placements.h"
#include "production/model3d/solid_exporter.h"
#include "sections/recovery/recovery_section.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/model_export.h"
#include "support/python_reader.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/sample_units.h"
#include "support/step_reader.h"
#include "support/test_unit.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr double kTolerance = 1.0; // mm

/// The axis a wall faces (x along the unit, y across, z up) and whether it is the module's far face on it.
struct WallFace {
    int axis;
    bool far;
};
constexpr WallFace kWallFaces[wall::Count] = {{0, false}, {1, false}, {0, true}, {1, true}, {2, true}, {2, false}};

/// A unit exported and read back.
class CasingFit : public SampleTest {
protected:
    void Export(COffer& unit)
    {
        offer = &unit;
        root = ExportAndReadBack(exporter, output.path(), unit);
    }

    void CheckModulesApart();
    void CheckPanelsOnTheirWalls();
    /// Answers how many of the omegas checked run across their wall.
    int CheckOmegasUnderTheirJoints();

    /// The placed panel of the module, by its place in the module's panel list.
    const StepNode* PanelNode(size_t module, size_t index) const
    {
        const CModuleInfo& info = exporter.modules[module].info;
        for (const StepNode& part : root->children[module].children)
            if (part.name.endsWith(':' + QString::number(index + 1)) &&
                (part.name.startsWith(info.pannello) || part.name.startsWith(info.porta1) ||
                 part.name.startsWith(info.porta2)))
                return &part;
        return nullptr;
    }

    /// The exported panel of the module that the casing's panel of that wall became, by its place in the list.
    int ExportedPanel(size_t module, int wall, const svilPann& panel) const
    {
        const std::vector<MyModule::Panel>& panels = exporter.modules[module].pannelli;
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i].parete == wall && panels[i].posx == panel.posx && panels[i].posy == panel.posy)
                return static_cast<int>(i);
        return -1;
    }

    /// Checks that each part placed in the modules that hold the section stands within the unit and within its own
    /// module, its floor rails in a module that stands on the floor and its dampers clear of each other. Parts whose
    /// names start with one of `loose` are checked against the unit only. Answers how many rails and parts of each
    /// `loose` or `counted` name there are (the `counted` ones checked as the rest).
    QMap<QString, int> CheckPartsInTheirModules(const CBaseSect& section, const QStringList& loose,
                                                const QStringList& counted = {});

    COffer* offer = nullptr;
    QTemporaryDir output;
    C3DSolidExporter exporter;
    std::optional<StepNode> root;
};

/// A sample offer's first unit.
class SampleUnitFit : public CasingFit, public testing::WithParamInterface<const char*> {
protected:
    SampleUnitFit()
    {
        ImportSampleOffer(document, GetParam());
        Export(document.Offer());
    }

    CZELDoc document;
};

// No two modules take up the same room, and each stands where its frame does.
void CasingFit::CheckModulesApart()
{
    ASSERT_EQ(root->children.size(), exporter.modules.size());
    for (size_t m = 0; m < exporter.modules.size(); ++m) {
        const MyModule& a = exporter.modules[m];
        const StepBounds frame = root->children[m].bounds;
        EXPECT_NEAR(frame.min[0], a.x, kTolerance) << m;
        EXPECT_NEAR(frame.max[0], a.x + a.L, kTolerance) << m;
        for (size_t n = m + 1; n < exporter.modules.size(); ++n) {
            const MyModule& b = exporter.modules[n];
            const bool apart = a.x + a.L <= b.x + kTolerance || b.x + b.L <= a.x + kTolerance ||
                               a.y + a.P <= b.y + kTolerance || b.y + b.P <= a.y + kTolerance ||
                               a.z + a.H <= b.z + kTolerance || b.z + b.H <= a.z + kTolerance;
            EXPECT_TRUE(apart) << "modules " << m + 1 << " and " << n + 1 << " at " << a.x << " and " << b.x;
        }
    }
}

// Each panel reaches the outer face of its wall and is as thick as the wall across it.
void CasingFit::CheckPanelsOnTheirWalls()
{
    int checked = 0;
    for (size_t m = 0; m < exporter.modules.size(); ++m) {
        const MyModule& record = exporter.modules[m];
        const std::array<double, 3> origin{record.x, record.y, record.z}, size{record.L, record.P, record.H};
        for (size_t i = 0; i < record.pannelli.size(); ++i) {
            const MyModule::Panel& panel = record.pannelli[i];
            if (panel.parete >= wall::Count)
                continue; // a partition inside the module
            const StepNode* node = PanelNode(m, i);
            ASSERT_TRUE(node) << m << " " << i;
            SCOPED_TRACE(node->name.toStdString() + " of " + root->children[m].name.toStdString());
            const WallFace face = kWallFaces[panel.parete];
            const double outer = origin[face.axis] + (face.far ? size[face.axis] : 0);
            const double reach = face.far ? node->bounds.max[face.axis] : node->bounds.min[face.axis];
            EXPECT_NEAR(reach, outer, kTolerance) << "wall " << panel.parete;
            // As thick as the panel across its wall (a door's frame stands proud of it), as big as it in its plane.
            const double thickness = node->bounds.max[face.axis] - node->bounds.min[face.axis];
            EXPECT_GE(thickness, panel.spessoreExport - kTolerance);
            EXPECT_LE(thickness, panel.spessoreExport + 10);
            std::array<double, 2> spans{};
            for (int axis = 0, k = 0; axis < 3; ++axis)
                if (axis != face.axis)
                    spans[k++] = node->bounds.max[axis] - node->bounds.min[axis];
            std::ranges::sort(spans);
            std::array<double, 2> sides{panel.x, panel.y};
            std::ranges::sort(sides);
            // A cut-out over the panel's whole height takes its end off.
            EXPECT_LE(spans[0], sides[0] + 2 * kTolerance);
            EXPECT_NEAR(spans[1], sides[1], 2 * kTolerance);
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

// An omega carries the edges of two panels: it runs along their joint, centred on it.
int CasingFit::CheckOmegasUnderTheirJoints()
{
    const std::vector<infoPannelliSezione>& casing = offer->Casing().m_moduli;
    int checked = 0, across = 0;
    for (size_t m = 0; m < exporter.modules.size(); ++m) {
        const MyModule& record = exporter.modules[m];
        for (const MyModule::Omega& omega : record.omega) {
            if (omega.parete >= wall::Count || omega.pannelloPrima < 0 || omega.pannelloDopo < 0)
                continue;
            const std::vector<svilPann>& wallPanels = casing[m].pareti[omega.parete].pannelli;
            const int before = ExportedPanel(m, omega.parete, wallPanels.at(omega.pannelloPrima));
            const int after = ExportedPanel(m, omega.parete, wallPanels.at(omega.pannelloDopo));
            if (before < 0 || after < 0)
                continue; // one of them is an opening
            const OmegaValues values = OmegaValuesOf(omega, record.info);
            const QString file = exporter.OmegaFileName(values.name, values.length, omega.numero);
            const StepNode* node =
                root->children[m].Child(QFileInfo(file).completeBaseName() + ':' + QString::number(omega.numero));
            const StepNode* a = PanelNode(m, before);
            const StepNode* b = PanelNode(m, after);
            if (!node || !a || !b) {
                ADD_FAILURE() << "not placed: " << file.toStdString();
                continue;
            }
            SCOPED_TRACE(node->name.toStdString() + " of " + root->children[m].name.toStdString() + " on wall " +
                         std::to_string(omega.parete));
            // The joint runs across the axis on which the two panels stand apart.
            int axis = 0;
            double gap = -1e9;
            for (int k = 0; k < 3; ++k) {
                const double apart = std::max(b->bounds.min[k] - a->bounds.max[k], a->bounds.min[k] - b->bounds.max[k]);
                if (apart > gap)
                    gap = apart, axis = k;
            }
            const double joint = (std::max(a->bounds.min[axis], b->bounds.min[axis]) +
                                  std::min(a->bounds.max[axis], b->bounds.max[axis])) /
                                 2;
            EXPECT_NEAR((node->bounds.min[axis] + node->bounds.max[axis]) / 2, joint, 3 * kTolerance)
                << "axis " << axis << ": " << node->bounds.min[axis] << " - " << node->bounds.max[axis];
            // Inside the wall, its feet against the inner face of the panels' leaves (a door's frame stands proud).
            const WallFace face = kWallFaces[omega.parete];
            const double thickness = record.pannelli[before].spessoreExport;
            const double inner = face.far ? a->bounds.max[face.axis] - thickness : a->bounds.min[face.axis] + thickness;
            const double feet = face.far ? node->bounds.max[face.axis] : node->bounds.min[face.axis];
            EXPECT_NEAR(feet, inner, 3 * kTolerance) << "across the wall";
            ++checked;
            across += omega.orizzontale;
        }
    }
    EXPECT_GT(checked, 5);
    return across;
}

QMap<QString, int> CasingFit::CheckPartsInTheirModules(const CBaseSect& section, const QStringList& loose,
                                                       const QStringList& counted)
{
    const auto frameOf = [&](size_t m) {
        const MyModule& frame = exporter.modules[m];
        return StepBounds{{frame.x, frame.y, frame.z}, {frame.x + frame.L, frame.y + frame.P, frame.z + frame.H}};
    };
    StepBounds outline = frameOf(0);
    for (size_t m = 1; m < exporter.modules.size(); ++m)
        for (int axis = 0; axis < 3; ++axis) {
            outline.min[axis] = std::min(outline.min[axis], frameOf(m).min[axis]);
            outline.max[axis] = std::max(outline.max[axis], frameOf(m).max[axis]);
        }
    const auto apart = [](const StepBounds& a, const StepBounds& b) {
        for (int axis = 0; axis < 3; ++axis)
            if (a.max[axis] <= b.min[axis] + kTolerance || b.max[axis] <= a.min[axis] + kTolerance)
                return true;
        return false;
    };
    QMap<QString, int> counts;
    const std::vector<infoPannelliSezione>& modules = offer->Casing().m_moduli;
    for (size_t m = 0; m < modules.size() && m < root->children.size(); ++m) {
        if (!modules[m].Holds(&section))
            continue;
        const StepBounds room = frameOf(m);
        std::vector<const StepNode*> dampers;
        for (const StepNode& part : root->children[m].children) {
            SCOPED_TRACE(part.name.toStdString() + " in module " + std::to_string(m));
            EXPECT_TRUE(part.bounds.Inside(outline, kTolerance)) << "within the unit";
            const auto named =
                std::ranges::find_if(loose, [&](const QString& name) { return part.name.startsWith(name); });
            if (named != loose.end()) {
                ++counts[*named];
                continue;
            }
            EXPECT_TRUE(part.bounds.Inside(room, kTolerance))
                << "x " << part.bounds.min[0] << ".." << part.bounds.max[0] << " z " << part.bounds.min[2] << ".."
                << part.bounds.max[2];
            for (const QString& name : counted)
                counts[name] += part.name.startsWith(name) ? 1 : 0;
            if (part.name.startsWith("GUIDA")) {
                ++counts["GUIDA"];
                EXPECT_LE(room.min[2], outline.min[2] + kTolerance) << "on the floor";
            }
            if (part.name.startsWith("SERRANDA"))
                dampers.push_back(&part);
        }
        for (size_t a = 0; a < dampers.size(); ++a)
            for (size_t b = a + 1; b < dampers.size(); ++b)
                EXPECT_TRUE(apart(dampers[a]->bounds, dampers[b]->bounds))
                    << dampers[a]->name.toStdString() << " and " << dampers[b]->name.toStdString();
    }
    return counts;
}

TEST_P(SampleUnitFit, ModulesStandApartPanelsOnTheirWallsAndOmegasUnderTheirJoints)
{
    ASSERT_TRUE(root);
    CheckModulesApart();
    CheckPanelsOnTheirWalls();
    CheckOmegasUnderTheirJoints();
}

INSTANTIATE_TEST_SUITE_P(SampleUnits, SampleUnitFit,
                         testing::Values(kReferenceUnitOffer, kWheelUnitsOffer, kSupplyUnitOffer));

// The largest size has walls divided both ways and omegas on its end walls, which the sample units do not.
TEST_F(CasingFit, TheLargestSizesOmegasRunUnderTheirJointsBothWays)
{
    TestUnit unit{16, 0, {SectionType::CellFilter, SectionType::ColdWaterCoil, SectionType::Fan}};
    for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
        unit.At(index).Selection().OnCalcola();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    Export(unit.offer);
    ASSERT_TRUE(root);
    const auto& omegas = exporter.modules.at(0).omega;
    ASSERT_TRUE(std::ranges::any_of(omegas, [](const MyModule::Omega& o) { return o.orizzontale; }));
    ASSERT_TRUE(std::ranges::any_of(omegas, [](const MyModule::Omega& o) { return o.parete == wall::Outlet; }));
    CheckPanelsOnTheirWalls();
    EXPECT_GT(CheckOmegasUnderTheirJoints(), 0) << "omegas across their walls";
}

// A profile that the production office leaves out of the panel development is no piece of the casing: the panels run
// across its place, and the model has no part of it standing in them.
TEST_F(CasingFit, AProfileLeftOutOfThePanelsHasNoPartInTheModel)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    infoPannelliSezione& module = unit.offer.Casing().m_moduli.at(0);
    infoOmega* left = nullptr;
    for (const wall::Index side : {wall::SideB, wall::SideD})
        for (infoOmega& profile : module.pareti[side])
            if (!left && !profile.orizzontale && !profile.soloDivisione && profile.tipoProfilo == profile_kind::Omega &&
                profile.lunghezza > 0)
                left = &profile;
    ASSERT_TRUE(left);
    left->escludi = true;
    unit.offer.CalcolaPannelli(false); // as the production panel develops them again
    Export(unit.offer);
    ASSERT_TRUE(root);
    EXPECT_TRUE(PartsStandClear(exporter.StepFile()));
}

} // namespace

namespace {

// The tiers of an exchanger too tall to ship whole and too long for one module, in a vertical unit: each upper part's
// casing stands on the lower part under it, along the same length of the unit, no module's casing stands in
// another's, and the packs stand within the exchanger's casing.
TEST_F(CasingFit, ATallLongPlatesUpperPartsStandOnItsLowerPartsInTheModel)
{
    TestUnit unit(16);
    CRecuperatoreSect& plates = AddTallLongPlateUnit(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    Export(unit.offer);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children.size(), exporter.modules.size());

    // A module's casing as the reader places it: the box round its panels and doors.
    const auto casing = [&](size_t module) {
        const CModuleInfo& info = exporter.modules[module].info;
        std::optional<StepBounds> box;
        for (const StepNode& part : root->children[module].children) {
            if (!part.name.startsWith(info.pannello) && !part.name.startsWith(info.porta1) &&
                !part.name.startsWith(info.porta2))
                continue;
            if (!box)
                box = part.bounds;
            for (int axis = 0; axis < 3; ++axis) {
                box->min[axis] = std::min(box->min[axis], part.bounds.min[axis]);
                box->max[axis] = std::max(box->max[axis], part.bounds.max[axis]);
            }
        }
        EXPECT_TRUE(box) << module;
        return box.value_or(StepBounds{});
    };
    std::vector<StepBounds> boxes;
    for (size_t m = 0; m < exporter.modules.size(); ++m)
        boxes.push_back(casing(m));
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            bool apart = false;
            for (int axis = 0; axis < 3; ++axis)
                apart = apart || boxes[a].max[axis] <= boxes[b].min[axis] + kTolerance ||
                        boxes[b].max[axis] <= boxes[a].min[axis] + kTolerance;
            EXPECT_TRUE(apart) << "modules " << a << " and " << b;
        }

    const std::vector<infoPannelliSezione>& modules = unit.offer.Casing().m_moduli;
    std::vector<size_t> upper, lower; // the exchanger's parts, front first
    for (size_t m = 0; m < modules.size(); ++m)
        if (modules[m].Holds(&plates))
            (modules[m].superiore ? upper : lower).push_back(m);
    ASSERT_EQ(upper.size(), 2u);
    ASSERT_EQ(lower.size(), 2u);
    // The panels stand inside the frame profiles, and a part has no end wall where it meets the next, nor a floor or a
    // roof where the tiers meet: the casings agree within a frame profile along and meet within two up.
    const double P = unit.offer.GetDimProfilo();
    for (size_t i = 0; i < 2; ++i) {
        const StepBounds& over = boxes[upper[i]];
        const StepBounds& under = boxes[lower[i]];
        SCOPED_TRACE(upper[i]);
        EXPECT_NEAR(over.min[0], under.min[0], P + kTolerance);
        EXPECT_NEAR(over.max[0], under.max[0], P + kTolerance);
        EXPECT_GE(over.min[2], under.max[2] - kTolerance) << "on the lower part";
        EXPECT_LE(over.min[2], under.max[2] + 2 * (P + kTolerance));
    }
    EXPECT_LT(boxes[upper[0]].max[0], boxes[upper[1]].min[0] + kTolerance) << "the rear upper part after the front one";
    // The packs stand on their corner across both tiers, from the front lower part's floor: inside the two parts'
    // casing, not over the roof.
    int packs = 0;
    for (const StepNode& module : root->children)
        for (const StepNode& pack : module.children) {
            if (!pack.name.startsWith("PIASTRE"))
                continue;
            ++packs;
            EXPECT_GE(pack.bounds.min[2], boxes[lower[0]].min[2] - kTolerance);
            EXPECT_LE(pack.bounds.max[2], boxes[upper[0]].max[2] + kTolerance) << "under the roof";
            EXPECT_GE(pack.bounds.min[0], boxes[lower[0]].min[0] - kTolerance);
            EXPECT_LE(pack.bounds.max[0], boxes[lower[1]].max[0] + kTolerance);
        }
    EXPECT_EQ(packs, plates.m_risultato.exchangerCount);

    // Every part that the exchanger places in its parts stands within the part that holds it: its floor rails once,
    // each on the lower tier's floor where it falls along the section, and each outer damper in the part whose walls
    // frame its opening, its pieces side by side. The recirculation damper lies in the roof between the streams, once,
    // its pieces side by side across the part that holds the packs.
    const infoSerranda& recirculation = plates.RecirculationDamper().Damper();
    const QString recirculationName =
        QStringLiteral("SERRANDA_%1X%2").arg(recirculation.width).arg(recirculation.height);
    const QMap<QString, int> parts = CheckPartsInTheirModules(plates, {"PIASTRE", "PIEG"}, {recirculationName});
    EXPECT_EQ(parts.value("GUIDA"), 2 * 2) << "two rails, each in two pieces across the 3,100 mm width";
    EXPECT_EQ(parts.value(recirculationName), recirculation.count);

    // The built-in filter's cells lean on the pack's upper face where the outdoor air comes in, at the far end of the
    // front upper part, through which the upper line's air runs backwards: each cell's inner face on the pack's, none
    // in the pack. They lie across the front upper part as the pack lies across the front parts: from the pack's
    // corner, a little into the lower tier and the rear upper part, as the drawing lays them too.
    const StepNode* pack = nullptr;
    for (const StepNode& module : root->children)
        for (const StepNode& part : module.children)
            if (part.name.startsWith("PIASTRE"))
                pack = &part;
    ASSERT_TRUE(pack);
    const double faceLine = pack->bounds.max[0] + (pack->bounds.min[2] + pack->bounds.max[2]) / 2; // x + z on the face
    const GruppoCelle& cells = plates.m_filtroRec.Gruppi[cell_group::Whole];
    constexpr double kHalfDiagonal = 0.7071;
    int leaning = 0;
    for (const StepNode& part : root->children[upper[0]].children) {
        if (!part.name.startsWith("PIEG"))
            continue;
        ++leaning;
        SCOPED_TRACE(part.name.toStdString());
        // Turned half a right angle, a cell's lowest point is its inner face's foot, its depth out of the face.
        const double foot = part.bounds.max[0] - cells.DimC * kHalfDiagonal + part.bounds.min[2];
        EXPECT_NEAR(foot, faceLine, 2 * kTolerance);
    }
    EXPECT_EQ(leaning, cells.Righe * cells.Colonne);
}

} // namespace

namespace {

/// What the sheet-metal bill lists of one part, as openpyxl reads it: its pieces (column A) and their length end to
/// end (the pieces times column H), over every row that the part's name (column F) heads.
constexpr char kBillPartReader[] = R"(
import json, sys, openpyxl
pieces = length = 0
for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:
    for row in ws.iter_rows(min_col=1, max_col=8, values_only=True):
        if row[5] == sys.argv[2]:
            pieces += row[0]
            length += row[0] * row[7]
print(json.dumps({"pieces": pieces, "length": length}))
)";

// A floor rail longer than the longest sheet is cut in halves: the model has each half where the bill counts it, side
// by side across the width that the whole rail would span, in the tall exchanger's unit and in a plain wide one.
TEST_F(CasingFit, TheFloorRailsInTheModelAreThoseOfTheBill)
{
    struct Case {
        const char* name;
        std::function<void(TestUnit&)> build;
    };
    const Case cases[] = {
        {"tall long plates", [](TestUnit& unit) { AddTallLongPlateUnit(unit); }},
        {"wide fan",
         [](TestUnit& unit) {
             for (const SectionType type : {SectionType::CellFilter, SectionType::ColdWaterCoil, SectionType::Fan})
                 unit.Add(type);
             for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
                 unit.At(index).Selection().OnCalcola();
         }},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.name);
        TestUnit unit(16);
        fixture.build(unit);
        ASSERT_GT(unit.offer.GetPrice(), Money());
        messages.Expect(UiText(TextId{968000}).section('%', 0, 0)); // "Export completed in"
        const QString bill = bills::ExportDistintaExcel(unit.offer, bills::BillKind::SheetMetal);
        ASSERT_FALSE(bill.isEmpty());
        const QJsonObject listed = RunPythonReader(kBillPartReader, {bill, "Traversa di appoggio"});
        Export(unit.offer);
        ASSERT_TRUE(root);

        int pieces = 0;
        double length = 0;
        for (size_t m = 0; m < root->children.size(); ++m) {
            const MyModule& module = exporter.modules[m];
            std::map<long, std::vector<StepBounds>> byPlace; // the rails of one place along, whole or in pieces
            for (const StepNode& part : root->children[m].children)
                if (part.name.startsWith("GUIDA")) {
                    byPlace[std::lround(part.bounds.min[0])].push_back(part.bounds);
                    ++pieces;
                    length += part.bounds.max[1] - part.bounds.min[1];
                }
            // A rail's pieces lie end to end across the module's inside, as the whole rail would.
            for (auto& [along, rail] : byPlace) {
                SCOPED_TRACE(testing::Message() << "module " << m << " at x " << along);
                std::ranges::sort(rail, {}, [](const StepBounds& piece) { return piece.min[1]; });
                EXPECT_GE(rail.front().min[1], module.y - kTolerance);
                EXPECT_LE(rail.back().max[1], module.y + module.P + kTolerance);
                for (size_t k = 1; k < rail.size(); ++k)
                    EXPECT_NEAR(rail[k].min[1], rail[k - 1].max[1], kTolerance) << "end to end";
            }
        }
        EXPECT_GT(listed["pieces"].toInt(), 0);
        EXPECT_EQ(pieces, listed["pieces"].toInt());
        EXPECT_NEAR(length, listed["length"].toDouble(), pieces * kTolerance);
    }
}

} // namespace

namespace {

// A flat wheel longer than a module is shipped in two tiers and takes its two airs through the roof of the upper one:
// each damper stands over the opening that the casing leaves for it in that roof, the outdoor-air one after the exhaust
// one, and no part of the wheel's tiers stands outside its own.
TEST_F(CasingFit, AFlatWheelsRoofDampersStandOverTheirOpenings)
{
    SetConfigValue("RECUPROT_RUOTA_ORIZZ", 1);
    TestUnit unit(10, 0, {SectionType::CellFilter, SectionType::RotaryExchanger, SectionType::BagFilter});
    auto& wheel = unit.Find<CRecupRotativoSect>();
    unit.editor.RicomponiModuli();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    ASSERT_GT(wheel.GetLength(), wheel.GetMaxLenModulo());
    ASSERT_EQ(wheel.FirstDamper().PositionValue(), val::RecoveryDamperOnTop);
    ASSERT_EQ(wheel.ThirdDamper().PositionValue(), val::RecoveryDamperOnTop);
    Export(unit.offer);
    ASSERT_TRUE(root);
    CheckModulesApart();

    const std::vector<infoPannelliSezione>& modules = unit.offer.Casing().m_moduli;
    const double P = unit.offer.GetProf();
    int dampers = 0, parts = 0;
    for (size_t m = 0; m < modules.size(); ++m) {
        if (!modules[m].Holds(&wheel))
            continue;
        // Its lower tier a profile shorter than the upper one, which stands on it; neither has a floor of its own.
        const int part = modules[m].tipoModulo;
        SCOPED_TRACE(testing::Message() << "part " << part);
        ++parts;
        const StepBounds frame = root->children[m].bounds;
        EXPECT_NEAR(frame.max[0] - frame.min[0], wheel.GetWallLength() - (part == 0 ? P : 0) + 2 * P, kTolerance);
        EXPECT_TRUE(std::ranges::none_of(exporter.modules[m].pannelli,
                                         [](const MyModule::Panel& panel) { return panel.parete == wall::Bottom; }));
        // The roof's openings along the unit, as the casing leaves them.
        std::vector<std::pair<double, double>> openings;
        for (const svilPann& panel : modules[m].pareti[wall::Top].pannelli)
            if (panel.bEmpty)
                openings.emplace_back(exporter.modules[m].x + P + panel.posx,
                                      exporter.modules[m].x + P + panel.posx + panel.x);
        for (const StepNode& part : root->children[m].children) {
            if (!part.name.startsWith("SERRANDA"))
                continue;
            ++dampers;
            SCOPED_TRACE(part.name.toStdString() + " in module " + std::to_string(m));
            const double from = part.bounds.min[0], to = part.bounds.max[0];
            // A panel's clear size is a joint short of the room that it stands in.
            constexpr double kJoint = 5;
            EXPECT_TRUE(std::ranges::any_of(openings,
                                            [&](const std::pair<double, double>& opening) {
                                                return from >= opening.first - kTolerance &&
                                                       to <= opening.second + kJoint;
                                            }))
                << "x " << from << ".." << to;
        }
    }
    EXPECT_EQ(parts, 2);
    EXPECT_EQ(dampers, 2);
    // The built-in filter's cells lie on the wheel, in its lower tier only.
    const QMap<QString, int> placed = CheckPartsInTheirModules(wheel, {}, {"PIEG"});
    EXPECT_EQ(placed.value("PIEG"),
              wheel.m_filtroRec.Gruppi[cell_group::Whole].NCelle + wheel.m_filtroRec.Gruppi[cell_group::Half].NCelle);
}

} // namespace

namespace {

// The long wheel's section is cut across: in the model a module for each part, of the part's length and height, that
// takes up no room of another; every part of theirs stands within its own module but the wheel, which stands across
// the tiers and the cut, and the wheel is there once, in the lower front part.
TEST_F(CasingFit, AWheelCutAcrossShipsAModuleForEachPartAndItsWheelOnce)
{
    for (const auto& [shippingHeight, lengths, height] : kLongUprightWheelShipping) {
        SCOPED_TRACE(testing::Message() << "shipped up to " << shippingHeight);
        SetConfigValue("ALTMONOBLOCCO", shippingHeight);
        TestUnit unit;
        auto& wheel = AddLongUprightWheel(unit);
        unit.editor.RicomponiModuli();
        ASSERT_GT(unit.offer.GetPrice(), Money());
        Export(unit.offer);
        ASSERT_TRUE(root);
        ASSERT_EQ(root->children.size(), exporter.modules.size());
        const std::vector<infoPannelliSezione>& modules = unit.offer.Casing().m_moduli;
        std::vector<size_t> parts;
        for (size_t m = 0; m < modules.size(); ++m)
            if (modules[m].Holds(&wheel))
                parts.push_back(m);
        std::vector<double> made;
        for (const size_t m : parts) {
            SCOPED_TRACE(testing::Message() << "part " << modules[m].tipoModulo);
            const MyModule& frame = exporter.modules[m];
            made.push_back(frame.L);
            EXPECT_NEAR(frame.H, height, kTolerance);
            for (const size_t other : parts) {
                const MyModule& b = exporter.modules[other];
                const bool apart = frame.x + frame.L <= b.x + kTolerance || b.x + b.L <= frame.x + kTolerance ||
                                   frame.z + frame.H <= b.z + kTolerance || b.z + b.H <= frame.z + kTolerance;
                EXPECT_TRUE(other == m || apart) << "with part " << modules[other].tipoModulo;
            }
            const bool holdsWheel = std::ranges::any_of(
                root->children[m].children, [](const StepNode& part) { return part.name.startsWith("ROTATIVO"); });
            EXPECT_EQ(holdsWheel, modules[m].tipoModulo == 0);
        }
        EXPECT_EQ(made, lengths);
        const QMap<QString, int> placed = CheckPartsInTheirModules(wheel, {"ROTATIVO"});
        EXPECT_EQ(placed.value("ROTATIVO"), wheel.PieceCount());
    }
}

} // namespace
