/*
 * Draws units with filter sections and checks where their cells, dimensions and texts come to
 * stand. Each test calculates the selections first, because the expected counts come from the cell
 * groups or from the catalogue's table, and then draws. Blocks and texts are mostly checked in the
 * entities read back from the drawing, dimensions in the modules that the offer's casing keeps.
 * The last test switches the drawing to a run over the whole catalogue through a profile entry and
 * an edited database row.
 */
#include "core/database.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "section_dxf.h"
#include "sections/filters/filter_section.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

class FilterDrawingTest : public SectionDxfTest {
protected:
    /// The cell blocks of the section in a view, by their suffix.
    static std::vector<QJsonObject> Cells(const QJsonArray& entities, const CBaseSect& filter, const QString& suffix)
    {
        // The suffix picks the view: "_L" blocks belong to the elevation, "_P" blocks to the plan.
        // The position keeps out the blocks of the unit's other sections.
        std::vector<QJsonObject> found;
        for (const QJsonObject& insert : OfSection(entities, "INSERT", filter.GetPosition()))
            if (insert["block"].toString().endsWith(suffix))
                found.push_back(insert);
        return found;
    }
};

TEST_F(FilterDrawingTest, EachFamilyPlacesItsCellsInItsSectionWithARailAndADimensionEach)
{
    for (const SectionType type : {CellFilter, BagFilter, CellAndBagFilter, AbsoluteFilter, CarbonFilter}) {
        SCOPED_TRACE(Code(type));
        TestUnit unit(6, 0, {type, Fan});
        auto& filter = dynamic_cast<CFiltri&>(unit.At(0));
        filter.Selection().OnCalcola();
        ASSERT_GT(filter.Gruppi[cell_group::Whole].Righe, 0);
        const QJsonArray entities = DrawAndRead(unit.offer, QString("filter_%1").arg(Code(type)));
        const auto [module, start] = ModuleOf(unit.offer, filter);
        ASSERT_TRUE(module);
        const COffer& offer = unit.offer;
        const GruppoCelle& whole = filter.Gruppi[cell_group::Whole];

        // A block for each row up the elevation and each column across the plan, all within the section.
        const auto side = Cells(entities, filter, "_L"), plan = Cells(entities, filter, "_P");
        // A pre-filter adds a second block to each row and column. A bank of 2 rows and 3 columns
        // gives 2 side and 3 plan blocks, or 4 and 6 with a pre-filter.
        const int prefilters = filter.IsPrefiltro ? 2 : 1;
        EXPECT_EQ(std::ssize(side), whole.Righe * prefilters);
        EXPECT_EQ(std::ssize(plan), whole.Colonne * prefilters);
        // The blocks' x counts from the drawing's origin, so the module's own start is added to
        // the section's start within the module.
        const double from = start + filter.Layout().start, to = from + filter.GetLength() + 2 * offer.GetProf();
        std::vector<double> heights;
        for (const QJsonObject& cell : side) {
            EXPECT_GE(cell["x"].toDouble(), from - 0.01);
            EXPECT_LE(cell["x"].toDouble() + whole.DimC, to + 0.01);
            heights.push_back(cell["y"].toDouble());
        }
        // The rows stand one on the other, a pitch apart, the half cells on top, all inside the walls.
        std::ranges::sort(heights);
        // Kept as a whole number: a panel of 25 gives 12, which loosens both limits by half a
        // millimetre at most.
        const int wall = offer.GetSpessPannPos() / 2;
        // The highest block may be a half cell, whose own height must then be added to find the
        // top of the bank.
        const GruppoCelle& top = filter.Gruppi[cell_group::Half].Righe > 0 ? filter.Gruppi[cell_group::Half] : whole;
        EXPECT_GE(heights.front(), wall);
        EXPECT_LE(heights.back() + top.DimA, offer.GetAltEsterna(filter.GetPosition()) - wall);
        // With a pre-filter each row has two blocks, so neighbours in the sorted heights need not
        // be a row apart; the loop is then skipped altogether.
        for (size_t i = 1; i < heights.size() && !filter.IsPrefiltro; ++i)
            EXPECT_GE(heights[i] - heights[i - 1], whole.DimA) << "no overlap";

        // A dimension for each cell on the workshop's layer, and the class in words.
        int dimensions = 0;
        for (const infoOggettiCad& object : module->oggettiCad)
            dimensions += object.posizione == filter.GetPosition() && object.tipo == cad_kind::VerticalDimension &&
                          object.testo1 == "QUOTEESECUTIVO";
        // Unlike the blocks, the dimensions do not double with a pre-filter: 2 rows and 3 columns
        // give 5 either way.
        EXPECT_EQ(dimensions, whole.Righe + whole.Colonne);
        const auto texts = OfSection(entities, "TEXT", filter.GetPosition());
        // Stops the test unless there is exactly one text, since front() on an empty vector is
        // undefined.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts.front()["text"].toString(), filter.GetFilterClassText().text);
    }
}

TEST_F(FilterDrawingTest, AnAbsoluteFiltersDimensionsStandOnTheOtherSideOfItsCells)
{
    TestUnit unit(6, 0, {CellFilter, AbsoluteFilter, Fan});
    auto& panel = dynamic_cast<CFiltri&>(unit.At(0));
    auto& absolute = dynamic_cast<CFiltri&>(unit.At(1));
    for (CFiltri* filter : {&panel, &absolute})
        filter->Selection().OnCalcola();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // Fills the casing's modules without a file being written and read back; the lambda below
    // takes its coordinates straight from them.
    casing::CreaOggettiCadModuli(unit.offer);
    // Where the dimensions of the elevation stand from the cells, on average.
    const auto dimensionSide = [&](const CFiltri& filter) {
        double cells = 0, dimensions = 0;
        int nCells = 0, nDimensions = 0;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli) {
            for (const infoDwg& block : module.disegno)
                if (block.sezione == filter.GetPosition() && block.posizione == cad_view::Side) {
                    cells += block.x;
                    ++nCells;
                }
            for (const infoOggettiCad& object : module.oggettiCad)
                if (object.posizione == filter.GetPosition() && object.tipo == cad_kind::VerticalDimension &&
                    object.vista == cad_view::Side) {
                    dimensions += object.x1;
                    ++nDimensions;
                }
        }
        EXPECT_GT(nCells * nDimensions, 0);
        return dimensions / std::max(nDimensions, 1) - cells / std::max(nCells, 1);
    };
    EXPECT_GT(dimensionSide(panel), 0);
    EXPECT_LT(dimensionSide(absolute), 0);
}

TEST_F(FilterDrawingTest, TheCatalogueTestRunLaysOutEveryCellAndWritesTheMissingPriceCodes)
{
    TestUnit unit(6, 0, {CellFilter, Fan});
    auto& filter = dynamic_cast<CFiltri&>(unit.At(0));
    filter.Selection().OnCalcola();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // Gives one cell a price code that the price list lacks, after the unit's own price has been
    // worked out, so that the run has exactly one code to report.
    Edit(CDBMacchine(), "UPDATE INFOFILTRI SET CODICEPREZZO = 'FP-NOWHERE' WHERE IDFILTRO = 1");
    // The entry outlives this test's objects, so it is set back to 0 straight after the drawing;
    // otherwise later drawings could become catalogue runs too.
    WriteProfileInt("Options", "TESTFILTRI", 1);
    messages.ExpectTextRequest(QStringLiteral("codici mancanti.txt"));
    const QJsonArray entities = DrawAndRead(unit.offer, "filter_catalogue_test");
    WriteProfileInt("Options", "TESTFILTRI", 0);
    EXPECT_TRUE(TakeDataFaults().join(u' ').contains("FP-NOWHERE")) << "the price list was asked for it";

    // Two blocks of each active cell with a block, on a grid, and none of the section's own cells.
    const Row count = CDBMacchine().QueryRow(
        "SELECT COUNT(*) AS N FROM INFOFILTRI WHERE ATTIVO <> 0 AND NOMEBLOCCO IS NOT NULL AND NOMEBLOCCO <> ''");
    const auto side = Cells(entities, filter, "_L"), plan = Cells(entities, filter, "_P");
    // The section's own cells carry the same suffixes, so equal counts also show that none of them
    // was drawn besides the catalogue's.
    ASSERT_EQ(std::ssize(side), count.Int("N"));
    EXPECT_EQ(std::ssize(plan), count.Int("N"));
    // A set drops duplicates, so it is as large as the count only if no two blocks share a place.
    // Rounding to whole units keeps tiny differences from passing as separate places.
    std::set<std::pair<long, long>> places;
    for (const QJsonObject& cell : side)
        places.insert({std::lround(cell["x"].toDouble()), std::lround(cell["y"].toDouble())});
    EXPECT_EQ(std::ssize(places), count.Int("N")) << "each in a place of its own";
    // The predicate is true for any element, so this holds only when the list is empty.
    EXPECT_TRUE(std::ranges::none_of(filter.railPositions, [](double) { return true; })) << "no rails";

    QFile written(OutputPath(Folder::Work, "codici mancanti.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Comparing the whole content shows that the code is written once and that no other code is
    // reported.
    EXPECT_EQ(written.readAll(), "FP-NOWHERE\n");
}

} // namespace
