#include "core/paths.h"
#include "model/casing/drawing_objects.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "production/model3d/solid_exporter.h"
#include "sections/filters/cell_filter.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/model_export.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"
#include "support/test_unit.h"

#include <QTemporaryDir>

#include <set>

namespace {

using namespace cell_group;

/// Writes the model as every user's export does, and keeps the filter cells that it was given.
class RecordingExporter : public C3DSolidExporter {
public:
    int BuildFilter(int module, MyModule& record, const CModuleInfo& info, const C3DComponent& filter) override
    {
        cells.push_back(filter);
        return C3DSolidExporter::BuildFilter(module, record, info, filter);
    }
    std::vector<C3DComponent> cells;
};

class FilterCellsModel : public SampleTest {
protected:
    FilterCellsModel() { UseSampleTemplates(exporter, output.path()); }

    /// The cells of the bank alone, pre-filters left out.
    std::vector<C3DComponent> Export(COffer& offer)
    {
        exporter.cells.clear();
        exporter.ExportUnit(offer);
        root = ReadStepFile(exporter.StepFile());
        EXPECT_TRUE(root);
        return exporter.cells;
    }

    /// Every filter part of the file lies in its module.
    void ExpectInsideModules()
    {
        ASSERT_TRUE(root);
        for (size_t m = 0; m < root->children.size(); ++m) {
            const MyModule& record = exporter.modules[m];
            const StepBounds box{{record.x, record.y, record.z},
                                 {record.x + record.L, record.y + record.P, record.z + record.H}};
            for (const StepNode& part : root->children[m].children) {
                const bool cell = part.name.startsWith("PIEG") || part.name.startsWith("FTR");
                EXPECT_TRUE(!cell || part.bounds.Inside(box, 1.0))
                    << part.name.toStdString() << ": " << part.bounds.min[0] << " " << part.bounds.min[1] << " "
                    << part.bounds.min[2] << " / " << part.bounds.max[0] << " " << part.bounds.max[1] << " "
                    << part.bounds.max[2] << " in " << box.min[0] << " " << box.min[1] << " " << box.min[2] << " / "
                    << box.max[0] << " " << box.max[1] << " " << box.max[2];
            }
        }
    }

    static CRecupRotativoSect* FirstWheelOf(const COffer& offer)
    {
        for (CBaseSect* section : offer.Sections())
            if (auto* found = dynamic_cast<CRecupRotativoSect*>(section))
                return found;
        return nullptr;
    }

    TestUnit unit{6, 0, {SectionType::CellFilter, SectionType::Fan}};
    CFiltri& filter = dynamic_cast<CFiltri&>(unit.At(0));
    QTemporaryDir output;
    RecordingExporter exporter;
    std::optional<StepNode> root;
};

TEST_F(FilterCellsModel, TheCellsBesideTheBankAreModelled)
{
    ASSERT_TRUE(filter.Selection().OnCalcola());
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const GruppoCelle whole = filter.Gruppi[Whole];
    ASSERT_GT(whole.Righe, 1);
    ASSERT_EQ(std::ssize(Export(unit.offer)), whole.Righe * whole.Colonne);

    const GruppoCelle half = filter.Gruppi[Half];
    ASSERT_EQ(half.Righe, 1) << "a row of half cells on top";
    ASSERT_EQ(half.DimA, 287);
    struct Case {
        const char* what;
        bool turned;
    };
    for (const Case& test : {Case{"extra cells", false}, Case{"turned half cells", true}}) {
        SCOPED_TRACE(test.what);
        // One column of the bank, so that the cells beside it fit in the unit.
        filter.Gruppi[Whole] = whole;
        filter.Gruppi[Whole].Colonne = 1;
        filter.Gruppi[Whole].NCelle = whole.Righe - half.Righe;
        filter.Gruppi[Half] = half;
        filter.Gruppi[Half].NCelle = half.Righe;
        filter.Gruppi[Extra] = {};
        filter.ExtraColSelFiltro = test.turned;
        if (test.turned) {
            // More half cells than the row holds: the others stand turned beside the whole ones.
            filter.Gruppi[Half].NCelle += whole.Righe - half.Righe;
        } else {
            GruppoCelle& extra = filter.Gruppi[Extra] = whole;
            extra.DimB = extra.BaseTel = 287;
            extra.Righe = extra.NCelle = whole.Righe - half.Righe;
            extra.Colonne = 1;
        }
        const auto cells = Export(unit.offer);
        ExpectInsideModules();
        double bankEdge = 0;
        for (const C3DComponent& cell : cells)
            bankEdge =
                std::max(bankEdge, cell.Z == cells.front().Z ? cell.Z + std::max(cell["BASE"], cell["TELX"]) : 0);
        // The column beside the bank: the bank's rows of whole cells, each as high as a whole cell.
        std::vector<C3DComponent> column;
        for (const C3DComponent& cell : cells)
            if (cell.Z >= bankEdge - 0.01)
                column.push_back(cell);
        ASSERT_EQ(std::ssize(column), whole.Righe - half.Righe);
        for (const C3DComponent& cell : column) {
            EXPECT_DOUBLE_EQ(cell["BASE"], 287);
            EXPECT_DOUBLE_EQ(cell["ALT"], test.turned ? half.DimB : whole.DimA);
        }
    }
}

TEST_F(FilterCellsModel, TheCellsMoveWithTheProductionOfficesShiftsAndTurnInTheReturnRow)
{
    ASSERT_TRUE(filter.Selection().OnCalcola());
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const auto plain = Export(unit.offer);
    ASSERT_FALSE(plain.empty());

    // Moved up the elevation and across the plan, as the production office moved them.
    filter.manualCellShift = {70, 40};
    const auto moved = Export(unit.offer);
    ASSERT_EQ(moved.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_DOUBLE_EQ(moved[i].Y - plain[i].Y, 70);
        EXPECT_DOUBLE_EQ(moved[i].Z - plain[i].Z, 40);
        EXPECT_DOUBLE_EQ(moved[i].X, plain[i].X);
    }
    filter.manualCellShift = {};
    ExpectInsideModules();

    // Moved along the unit with its section, as the production office moved it.
    unit.offer.modes.productionChanges = true;
    const auto kept = Export(unit.offer);
    filter.Layout().DELTAXESECUTIVO = 120;
    const auto along = Export(unit.offer);
    ASSERT_EQ(along.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_DOUBLE_EQ(along[i].X - kept[i].X, 120);
        EXPECT_DOUBLE_EQ(along[i].Y, kept[i].Y);
        EXPECT_DOUBLE_EQ(along[i].Z, kept[i].Z);
    }
    filter.Layout().DELTAXESECUTIVO = 0;
    unit.offer.modes.productionChanges = false;

    // In the return row of a stacked unit the air runs the other way: the cells face the section's other end.
    unit.offer.unit.Verticale = true;
    unit.offer.unit.PosRipresa = filter.GetPosition();
    const auto turned = Export(unit.offer);
    ASSERT_EQ(turned.size(), plain.size());
    // Its upstream face now stands as far from the section's far end as it stood from the start.
    const double depth = filter.Gruppi[Whole].DimC, end = filter.GetLength() + 2 * unit.offer.GetProf();
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_NEAR(end - turned[i].X, plain[i].X - depth, 1e-6);
}

} // namespace

namespace {

TEST_F(FilterCellsModel, AWheelsCellsAreModelledWhereItsDrawingPutThem)
{
    CZELDoc document;
    ImportSampleOffer(document, kWheelUnitsOffer);
    COffer& offer = document.Offer();
    ASSERT_GT(offer.GetPrice(), Money());
    casing::CreaOggettiCadModuli(offer);
    const auto cells = Export(offer);
    ASSERT_FALSE(cells.empty());
    ExpectInsideModules();

    // Where the wheel keeps other places for them, there: its x for every cell, its y for the lowest row.
    CRecupRotativoSect* wheel = FirstWheelOf(offer);
    ASSERT_TRUE(wheel);
    CFiltriACellaRec& own = wheel->m_filtroRec;
    own.ValoriDisegnoRec = {.hostPlaced = true, .blockX = 400, .blockY = 200};
    const double depth = own.Gruppi[Whole].DimC;
    const auto placed = Export(offer);
    std::vector<double> heights;
    for (const C3DComponent& cell : placed)
        if (std::abs(cell.X - (400 + depth)) < 1e-6)
            heights.push_back(cell.Y);
    ASSERT_GE(std::ssize(heights), own.Gruppi[Whole].Righe * own.Gruppi[Whole].Colonne);
    EXPECT_DOUBLE_EQ(std::ranges::min(heights), 200);
}

} // namespace

namespace {

// A wheel that the production office has moved along the unit takes its cells along in the model by as much, once,
// upright or turned, as in the drawing.
TEST_F(FilterCellsModel, AWheelsCellsMoveOnceWithTheWheelThatTheProductionOfficeMoved)
{
    constexpr double kMoved = 120;
    CZELDoc document;
    ImportSampleOffer(document, kWheelUnitsOffer);
    COffer& offer = document.Offer();
    ASSERT_GT(offer.GetPrice(), Money());
    CRecupRotativoSect* wheel = FirstWheelOf(offer);
    ASSERT_TRUE(wheel);
    CFiltriACellaRec& cells = wheel->m_filtroRec;
    offer.modes.productionChanges = true;
    const auto exported = [&](double shift) {
        wheel->Layout().DELTAXESECUTIVO = shift;
        casing::CreaOggettiCadModuli(offer); // the drawing places the cells for the model
        return Export(offer);
    };
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        cells.CelleOrizzontali = turned;
        const auto kept = exported(0);
        const auto moved = exported(kMoved);
        ASSERT_FALSE(kept.empty());
        ASSERT_EQ(moved.size(), kept.size());
        // The wheel's cells by the shift, those of the unit's filter sections not at all.
        int along = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            const double dx = moved[i].X - kept[i].X;
            EXPECT_TRUE(std::abs(dx) < 1e-6 || std::abs(dx - kMoved) < 1e-6) << dx;
            along += std::abs(dx - kMoved) < 1e-6;
            EXPECT_NEAR(moved[i].Y, kept[i].Y, 1e-6);
            EXPECT_NEAR(moved[i].Z, kept[i].Z, 1e-6);
        }
        EXPECT_GE(along, cells.Gruppi[Whole].Righe * cells.Gruppi[Whole].Colonne);
        if (!turned) // an upright wheel has no room for cells lying flat: only the shift is asked of those
            ExpectInsideModules();
    }
}

TEST_F(FilterCellsModel, TheCellsOfARaisedUpperLineRiseWithIt)
{
    // A filter on each line of a unit whose two lines meet at a plate exchanger.
    TestUnit twoLines(6, 0);
    twoLines.Add(SectionType::CellFilter, true);
    twoLines.Add(SectionType::Fan, true);
    twoLines.Add(SectionType::PlateExchanger);
    twoLines.Add(SectionType::CellFilter);
    twoLines.Add(SectionType::Fan);
    COffer& offer = twoLines.offer;
    ASSERT_GT(offer.GetPrice(), Money());
    const auto heights = [&] {
        std::vector<double> y;
        for (const C3DComponent& cell : Export(offer))
            y.push_back(cell.Y);
        return y;
    };
    const std::vector<double> level = heights();
    ASSERT_FALSE(level.empty());
    offer.unit.UPPERLINEHEIGHT1 = 300;
    offer.unit.UPPERLINEHEIGHT2 = 50;
    EXPECT_EQ(heights(), level) << "heights alone raise nothing";

    offer.unit.UPPERLINEMODE = 1;
    const std::vector<double> raised = heights();
    ASSERT_EQ(raised.size(), level.size());
    std::set<double> rises;
    for (size_t i = 0; i < raised.size(); ++i)
        rises.insert(raised[i] - level[i]);
    EXPECT_EQ(rises, (std::set<double>{0, 300 / 2 + 50})) << "the upper line's cells, and only they";
    EXPECT_TRUE(root) << "the model is read back";
}

} // namespace
