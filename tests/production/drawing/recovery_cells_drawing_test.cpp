#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "section_dxf.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_offers.h"
#include "support/test_unit.h"

#include <functional>
#include <numbers>

namespace {

class RecoveryCellsDrawingTest : public SectionDxfTest {
protected:
    template <typename Section>
    Section& Open(const char* offerName)
    {
        ImportSampleOffer(document, offerName);
        for (CBaseSect* section : document.Offer().Sections(true))
            if (auto* found = dynamic_cast<Section*>(section))
                return *found;
        throw std::logic_error("no such section in the sample");
    }

    /// The cell blocks that the section's cells placed, by their suffix.
    static std::vector<QJsonObject> Cells(const QJsonArray& entities, const CFiltriACellaRec& cells,
                                          const QString& suffix)
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& insert : OfSection(entities, "INSERT", cells.GetPosition()))
            if (insert["block"].toString().startsWith(cells.Gruppi[cell_group::Whole].NomeBlocco.left(2)) &&
                insert["block"].toString().endsWith(suffix))
                found.push_back(insert);
        return found;
    }

    CZELDoc document;
};

TEST_F(RecoveryCellsDrawingTest, AWheelsCellsStandInItsLowerRowAheadOfTheWheel)
{
    auto& wheel = Open<CRecupRotativoSect>(kWheelUnitsOffer);
    COffer& offer = document.Offer();
    ASSERT_TRUE(wheel.HasInnerFilter());
    ASSERT_FALSE(wheel.IsRuotaOrizzontale());
    const CFiltriACellaRec& cells = wheel.m_filtroRec;
    const GruppoCelle& whole = cells.Gruppi[cell_group::Whole];
    ASSERT_GT(whole.Righe, 0);
    const QJsonArray entities = DrawAndRead(offer, "wheel_cells");
    const auto [module, start] = ModuleOf(offer, wheel);
    ASSERT_TRUE(module);

    // A block for each row up the elevation and each column across the plan.
    const auto side = Cells(entities, cells, "_L"), plan = Cells(entities, cells, "_P");
    ASSERT_EQ(std::ssize(side), whole.Righe);
    ASSERT_EQ(std::ssize(plan), whole.Colonne);

    // Between the section's start and the wheel, in the lower row: on its floor and under the partition.
    const double P = offer.GetProf(), s = start + wheel.Layout().start;
    const double wheelX = s + wheel.GetPosXRuota();
    const double ownStart = wheel.Layout().start, ownWheelX = ownStart + wheel.GetPosXRuota();
    const double partition = offer.GetAltOmega(kWholeUnit) + P + offer.GetOmega();
    double top = 0, bottom = 1e9;
    for (const QJsonObject& cell : side) {
        EXPECT_GT(cell["x"].toDouble(), s + P);
        EXPECT_LE(cell["x"].toDouble() + whole.DimC, wheelX);
        bottom = std::min(bottom, cell["y"].toDouble());
        top = std::max(top, cell["y"].toDouble());
    }
    const GruppoCelle& upper = cells.Gruppi[cell_group::Half].Righe > 0 ? cells.Gruppi[cell_group::Half] : whole;
    EXPECT_GE(bottom, P);
    EXPECT_LE(top + upper.DimA, partition);
    // In the plan within the unit's width, each beside the other.
    for (const QJsonObject& cell : plan) {
        EXPECT_GE(cell["y"].toDouble(), -drawing::PlanViewDrop(offer) - 1e-6);
    }
    EXPECT_NEAR(std::abs(plan[1]["y"].toDouble() - plan[0]["y"].toDouble()), whole.BaseTel, 0.01);

    // Its rail before the cells, and a dimension for each.
    EXPECT_FALSE(cells.railPositions.empty());
    int dimensions = 0;
    for (const infoOggettiCad& object : module->oggettiCad)
        dimensions += object.posizione == wheel.GetPosition() && object.tipo == cad_kind::VerticalDimension &&
                      object.testo1 == "QUOTEESECUTIVO" && object.x1 > ownStart && object.x1 < ownWheelX;
    EXPECT_GE(dimensions, whole.Righe + whole.Colonne);
}

TEST_F(RecoveryCellsDrawingTest, CellsLeaningAgainstAPlatePackLieAlongItsInletFace)
{
    auto& plate = Open<CRecupStaticoSect>(kReferenceUnitOffer);
    COffer& offer = document.Offer();
    ASSERT_TRUE(plate.m_filtroObliquo);
    const CFiltriACellaRec& cells = plate.m_filtroRec;
    const GruppoCelle& whole = cells.Gruppi[cell_group::Whole];
    const QJsonArray entities = DrawAndRead(offer, "leaning_cells");

    // The lines at an eighth of a turn upwards, by their length: (y - x) of each, which is the same along one.
    const auto slopes = [&](double length) {
        std::vector<double> found;
        for (const QJsonObject& line : OfSection(entities, "LINE", plate.GetPosition())) {
            const QJsonArray a = line["start"].toArray(), b = line["end"].toArray();
            const double dx = b[0].toDouble() - a[0].toDouble(), dy = b[1].toDouble() - a[1].toDouble();
            if (std::abs(dx - dy) < 0.01 && std::abs(std::hypot(dx, dy) - length) < 1)
                found.push_back(a[1].toDouble() - a[0].toDouble());
        }
        return found;
    };
    // The pack's upper side towards the unit's inlet, where the outdoor air enters it.
    const std::vector<double> packSides = slopes(plate.GetLatoPiastre(true));
    ASSERT_FALSE(packSides.empty());
    const double face = std::ranges::max(packSides);
    // The bank's outline: one side on that face, the other a cell's depth outside it, as long as the slope that the
    // pack leaves for it.
    const double reach =
        std::max(cells.AltFiltri * 1000 + 100, plate.GetLatoPiastre(true)) * 0.707 * std::numbers::sqrt2;
    const std::vector<double> bank = slopes(reach);
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_NEAR(std::ranges::min(bank), face, 0.01);
    EXPECT_NEAR((std::ranges::max(bank) - face) / std::numbers::sqrt2, whole.DimC, 0.1);

    // One block a row, turned an eighth round, one after the other up the slope a cell's height apart. (The blocks
    // of a unit built in one block stand apart from its lines by the rows' gap, as every section's do.)
    const auto side = Cells(entities, cells, "_L");
    ASSERT_EQ(std::ssize(side), whole.Righe);
    for (size_t i = 0; i < side.size(); ++i) {
        EXPECT_NEAR(side[i]["angle"].toDouble(), -45, 0.01);
        if (i == 0)
            continue;
        const double dx = side[i]["x"].toDouble() - side[i - 1]["x"].toDouble();
        const double dy = side[i]["y"].toDouble() - side[i - 1]["y"].toDouble();
        EXPECT_NEAR(dx, dy, 0.01);
        EXPECT_NEAR(dx * std::numbers::sqrt2, cells.Gruppi[cell_group::Whole].DimA, 1);
    }
}

// Upright cells filter the outdoor air where it enters the upper row: they are drawn there, at the section's start and
// centred on the outdoor-air damper's opening, as the 3-D model places them.
TEST_F(RecoveryCellsDrawingTest, UprightCellsOfAPlateStandInFrontOfItsOutdoorAirDamper)
{
    SetConfigValue("ESECFILTROREC", 0);
    auto& plate = Open<CRecupStaticoSect>(kReferenceUnitOffer);
    COffer& offer = document.Offer();
    const QJsonArray entities = DrawAndRead(offer, "upright_plate_cells");
    ASSERT_FALSE(plate.m_filtroObliquo);
    ASSERT_TRUE(plate.HasInnerFilter());
    const CFiltriACellaRec& cells = plate.m_filtroRec;
    const GruppoCelle& whole = cells.Gruppi[cell_group::Whole];
    const auto side = Cells(entities, cells, "_L");
    ASSERT_EQ(std::ssize(side), whole.Righe);

    const auto [module, start] = ModuleOf(offer, plate);
    ASSERT_TRUE(module);
    const double P = offer.GetProf(), s = start + plate.Layout().start;
    const infoSerranda& damper = plate.FirstDamper().Damper();
    const double row = offer.GetAltEsterna(kWholeUnit);
    const GruppoCelle& half = cells.Gruppi[cell_group::Half];
    double low = 1e9, high = 0;
    for (int row = 0; row < std::ssize(side); ++row) {
        const QJsonObject& cell = side[row];
        const double height = row >= whole.Righe - half.Righe ? half.DimA : whole.DimA; // the half rows come last
        EXPECT_GT(cell["x"].toDouble(), s + P);
        EXPECT_LT(cell["x"].toDouble() + whole.DimC, s + plate.GetPosXPiastre(module) - plate.GetDiagPiastre(true) / 2);
        low = std::min(low, cell["y"].toDouble());
        high = std::max(high, cell["y"].toDouble() + height);
    }
    EXPECT_GT(low, row) << "above the exhaust row";
    EXPECT_LE(high, plate.GetHeight() - P);
    EXPECT_NEAR((low + high) / 2, row + P + damper.posY.front() + damper.height / 2, 2);
    // Their class beside them, not in the exhaust row below.
    const auto texts = OfSection(entities, "TEXT", cells.GetPosition());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GT(texts.front()["y"].toDouble(), row);
}

/// The places that a recovery keeps for its cells move them in the drawing.
TEST_F(RecoveryCellsDrawingTest, TheKeptPlacesMoveTheCells)
{
    auto& wheel = Open<CRecupRotativoSect>(kWheelUnitsOffer);
    COffer& offer = document.Offer();
    ASSERT_GT(offer.GetPrice(), Money());
    CFiltriACellaRec& cells = wheel.m_filtroRec;
    const double P = offer.GetProf();
    const auto draw = [&](const CFiltriACellaRec::DrawingPlace& place) {
        cells.ValoriDisegnoRec = place;
        infoPannelliSezione module;
        module.lunghezza = 1000;
        cells.DrawProduction(module);
        std::vector<infoDwg> blocks;
        for (const infoDwg& block : module.disegno)
            if (block.nome.startsWith(cells.Gruppi[cell_group::Whole].NomeBlocco.left(2)))
                blocks.push_back(block);
        return std::pair{blocks, module};
    };
    const auto first = [](const std::vector<infoDwg>& blocks, int view) {
        return *std::ranges::find_if(blocks, [&](const infoDwg& block) { return block.posizione == view; });
    };
    const auto [plain, plainModule] = draw({});
    const infoDwg side = first(plain, cad_view::Side), plan = first(plain, cad_view::Plan);
    EXPECT_DOUBLE_EQ(side.x, 1000 + 20 + P) << "20 mm past the frame profile";

    struct Case {
        const char* what;
        CFiltriACellaRec::DrawingPlace place;
        double dx, dy, planDy;
    };
    const Case cases[] = {
        {"a margin before them", {.margin = 90}, 90, 0, 0},
        {"raised", {.offsetY = 35}, 0, 35, 0},
        {"centred higher up", {.lowerOffset = 60}, 0, 30, 0},
        {"moved sideways", {.sideOffset = 120}, 0, 0, 120},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto [blocks, module] = draw(test.place);
        EXPECT_NEAR(first(blocks, cad_view::Side).x - side.x, test.dx, 1e-6);
        EXPECT_NEAR(first(blocks, cad_view::Side).y - side.y, test.dy, 1e-6);
        EXPECT_NEAR(first(blocks, cad_view::Plan).y - plan.y, test.planDy, 1e-6);
    }

    // Placed by the recovery in a damper's opening: at its x, its rows from its y, the rails between its two ends.
    const auto [placed, module] =
        draw({.hostPlaced = true, .blockX = 1400, .blockY = 300, .frameStart = 50, .frameEnd = 1500});
    for (const infoDwg& block : placed)
        EXPECT_DOUBLE_EQ(block.x, 1400);
    EXPECT_DOUBLE_EQ(first(placed, cad_view::Side).y, 300);
    EXPECT_TRUE(std::ranges::any_of(module.oggettiCad, [](const infoOggettiCad& line) {
        return line.vista == cad_view::Side && line.tipo == cad_kind::Line && std::abs(line.y2 - 1501.5) < 1e-6;
    })) << "a rail up to the frame's end";
}

// A recovery that the production office has moved along the unit takes its cells along by as much, once, whether
// they stand upright or lie turned; cells in the opening of a flat wheel's roof damper stay there with their rails.
TEST_F(RecoveryCellsDrawingTest, CellsMoveOnceWithTheRecoveryThatTheProductionOfficeMoved)
{
    constexpr double kMoved = 120;
    struct Case {
        const char* what;
        std::function<CRecuperatoreSect&(CZELDoc&)> open;
        bool turned;
        double moves;
    };
    const auto sample = [](const char* name) {
        return [name](CZELDoc& document) -> CRecuperatoreSect& {
            SetConfigValue("ESECFILTROREC", 0); // the plate's cells upright
            ImportSampleOffer(document, name);
            for (CBaseSect* section : document.Offer().Sections(true))
                if (auto* found = dynamic_cast<CRecuperatoreSect*>(section))
                    return *found;
            throw std::logic_error("no recovery in the sample");
        };
    };
    std::optional<TestUnit> flat;
    const auto flatWheel = [&flat](CZELDoc&) -> CRecuperatoreSect& {
        SetConfigValue("RECUPROT_RUOTA_ORIZZ", 1);
        SetConfigValue("STEPHEIGHT", 100);
        flat.emplace(
            6, 5000,
            std::initializer_list{SectionType::CellFilter, SectionType::RotaryExchanger, SectionType::BagFilter});
        auto& wheel = flat->Find<CRecupRotativoSect>();
        wheel.Selection().ChooseAccessory(acc::WheelFilter, val::WithWheelFilter);
        return wheel;
    };
    const Case cases[] = {
        {"upright cells of a plate", sample(kReferenceUnitOffer), false, kMoved},
        {"turned cells of a plate", sample(kReferenceUnitOffer), true, kMoved},
        {"a wheel's cells", sample(kWheelUnitsOffer), false, kMoved},
        {"a wheel's turned cells", sample(kWheelUnitsOffer), true, kMoved},
        {"cells on the flange of a flat wheel's roof damper", flatWheel, false, 0},
        {"turned cells in a flat wheel's roof damper", flatWheel, true, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CZELDoc own;
        CRecuperatoreSect& recovery = test.open(own);
        COffer& offer = recovery.Offer();
        CFiltriACellaRec& cells = recovery.m_filtroRec;
        ASSERT_TRUE(recovery.HasInnerFilter());
        cells.CelleOrizzontali = test.turned;
        offer.modes.productionChanges = true;
        const auto drawn = [&](double shift) {
            recovery.Layout().DELTAXESECUTIVO = shift;
            const QJsonArray entities = DrawAndRead(offer);
            return std::pair{Cells(entities, cells, "_L"), Cells(entities, cells, "_P")};
        };
        const auto kept = drawn(0);
        const std::vector<double> keptRails = cells.railPositions;
        const auto moved = drawn(kMoved);
        ASSERT_FALSE(kept.first.empty());
        ASSERT_FALSE(kept.second.empty());
        ASSERT_EQ(moved.first.size(), kept.first.size());
        ASSERT_EQ(moved.second.size(), kept.second.size());
        EXPECT_EQ(cells.ValoriDisegnoRec.hostPlaced, test.moves == 0);
        EXPECT_EQ(cells.IsFlangeAboveProfile(), test.moves == 0) << "a flat wheel's cells stand on the damper's flange";
        for (const auto& [before, after] : {std::pair{kept.first, moved.first}, std::pair{kept.second, moved.second}})
            for (size_t i = 0; i < before.size(); ++i) {
                EXPECT_NEAR(after[i]["x"].toDouble() - before[i]["x"].toDouble(), test.moves, 1e-6);
                EXPECT_NEAR(after[i]["y"].toDouble(), before[i]["y"].toDouble(), 1e-6);
            }
        if (test.turned)
            continue; // turned cells have an outline instead of rails
        ASSERT_EQ(cells.railPositions.size(), keptRails.size());
        for (size_t i = 0; i < keptRails.size(); ++i)
            EXPECT_NEAR(cells.railPositions[i] - keptRails[i], test.moves, 1e-6) << "the rails with the cells";
    }
}

} // namespace
