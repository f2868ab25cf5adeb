#include "drawing_fixture.h"
#include "formats/cad/drawing_painter.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/structure_costs.h"
#include "model/offer/offer.h"
#include "model/pricing/structure_prices.h"
#include "production/drawing/structure_drawing.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "support/outside_dxf_reader.h"
#include "support/sample_offers.h"
#include "support/sample_units.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace cad;

class StructureDrawingTest : public DrawingTest {
protected:
    /// Draws only the unit's structure, at the origin.
    void DrawStructure(COffer& offer)
    {
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, offer);
    }

    std::vector<const Graphic*> References(const QString& prefix) const
    {
        std::vector<const Graphic*> found;
        for (const Graphic* graphic : OfKind(Kind::BlockReference))
            if (graphic->block.startsWith(prefix))
                found.push_back(graphic);
        return found;
    }

    /// The measured lengths of the dimensions of one direction, rounded to mm.
    std::vector<int> Measured(DimensionKind kind) const
    {
        std::vector<int> lengths;
        for (const Graphic* dimension : OfKind(Kind::Dimension)) {
            if (dimension->dimension != kind)
                continue;
            const Vertex& a = dimension->vertices[dimension_point::First];
            const Vertex& b = dimension->vertices[dimension_point::Second];
            lengths.push_back(static_cast<int>(std::lround(kind == DimensionKind::Vertical ? b.y - a.y : b.x - a.x)));
        }
        return lengths;
    }

    /// The drawn modules of the casing: all but a technical compartment.
    static int DrawnModules(const COffer& offer)
    {
        int count = 0;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli)
            count += module.IsTechnicalCompartment() ? 0 : 1;
        return count;
    }
};

TEST_F(StructureDrawingTest, EveryModuleHasItsFrameCornersOmegasAndTheUnitItsOverallSizes)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    DrawStructure(unit.offer);
    const int modules = DrawnModules(unit.offer);
    ASSERT_GT(modules, 3);

    // Four corners a frame; each module has its frame in the elevation and in the plan.
    const auto corners = References("ANG");
    EXPECT_EQ(corners.size() % 4, 0u);
    EXPECT_GE(corners.size(), 8u * modules);
    for (const Graphic* corner : corners)
        EXPECT_EQ(corner->block, QString("ANG%1").arg(unit.offer.GetProf()));
    const auto omegas = References("OM");
    ASSERT_FALSE(omegas.empty());
    EXPECT_TRUE(omegas.front()->block.startsWith(QString("OM%1").arg(unit.offer.GetOmega())));
    EXPECT_FALSE(References("FrecciaDx").empty()) << "the air-flow arrows";

    // The overall sizes: the unit's length below the elevation, its height and its width at the inlet.
    EXPECT_THAT(Measured(DimensionKind::Horizontal), testing::Contains(unit.offer.layout.length));
    const std::vector<int> heights = Measured(DimensionKind::Vertical);
    EXPECT_THAT(heights, testing::Contains(unit.offer.unit.AltezzaMacchina));
    EXPECT_THAT(heights, testing::Contains(unit.offer.GetBaseOmega(kWholeUnit) + 2 * unit.offer.GetProf()));
    EXPECT_FALSE(OfKind(Kind::Leader).empty()) << "the section numbers";

    // For people to look at.
    QImage picture(3200, 2400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    cad::PaintDrawing(painter, *drawing.Current(),
                      cad::FitTransform(drawing.Current()->ExtentsOf(), QRectF(picture.rect())));
    painter.end();
    picture.save(ArtifactPath("structure_drawing.png"));
}

TEST_F(StructureDrawingTest, TheProfilesOfTheSideWallAreDimensionedAsTheCasingPlacesThem)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    infoPannelliSezione* module = nullptr;
    for (infoPannelliSezione& each : unit.offer.Casing().m_moduli)
        for (const infoOmega& profile : each.pareti[wall::SideB])
            if (!module && !profile.orizzontale && !profile.soloDivisione)
                module = &each;
    ASSERT_TRUE(module) << "a side wall with a frame profile";
    infoOmega* profile = nullptr;
    for (infoOmega& each : module->pareti[wall::SideB])
        if (!profile && !each.orizzontale && !each.soloDivisione)
            profile = &each;
    const double P = unit.offer.GetProf();

    // The chain runs from the frame to the profile: its first gap is the profile's place on its wall.
    const auto gaps = [&] {
        DrawStructure(unit.offer);
        return Measured(DimensionKind::Horizontal);
    };
    const std::vector<int> before = gaps();
    EXPECT_THAT(before, testing::Contains(static_cast<int>(std::lround(profile->posx))));
    EXPECT_THAT(before, testing::Contains(static_cast<int>(P)));
    profile->posx += 100;
    const std::vector<int> after = gaps();
    EXPECT_THAT(after, testing::Contains(static_cast<int>(std::lround(profile->posx))));
}

TEST_F(StructureDrawingTest, ThePlanShowsNoProfileOfTheEndWallsThatItSeesFromAbove)
{
    // An end wall's profiles run across the unit at their heights: the elevation shows them edge-on, while from
    // above they would stand at their heights taken for places across the width.
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const auto endWallGraphics = [&](bool withPlan) {
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, unit.offer, 0, withPlan);
        int count = 0;
        for (const auto& graphic : drawing.Current()->Graphics()) {
            const QStringList tag = graphic->Property(drawing::kOmegaRowProperty).toString().split(';');
            count += tag.size() == 3 && (tag[1].toInt() == wall::Inlet || tag[1].toInt() == wall::Outlet) ? 1 : 0;
        }
        return count;
    };
    const int elevation = endWallGraphics(false);
    ASSERT_GT(elevation, 0) << "the reference unit's end walls are divided";
    EXPECT_EQ(endWallGraphics(true), elevation);
}

TEST_F(StructureDrawingTest, AVerticalUnitsUpperLineIsMeasuredOverTheModulesBeforeItsReturn)
{
    using enum SectionType;
    const StandInSections standIns;
    TestUnit unit;
    AddVerticalStandInUnit(unit);
    // The upper line holds the filter and fan before the return (600 + 1100) and the mixing box at it (900), each
    // module with its two frame profiles; the lower line, the coil and fan after it, is not part of it.
    const double P = unit.offer.GetDimProfilo();
    const double upper = 600 + 1100 + 2 * P + 900 + 2 * P;
    DrawStructure(unit.offer);
    EXPECT_THAT(Measured(DimensionKind::Horizontal), testing::Contains(static_cast<int>(std::lround(upper))));
}

TEST_F(StructureDrawingTest, AOneDeckUnitWithADoorAMultizoneAndAFanWallHasItsFramesAndSizes)
{
    using enum SectionType;
    TestUnit unit(6, 0, {CellFilter, Inspection, Multizone, Fan});
    for (int index = 0; index < unit.offer.GetSectionCount() - 1; ++index)
        unit.At(index).Selection().OnCalcola();
    // A wall of four EC fans.
    auto& fan = unit.Find<CVentMandata>();
    auto& selection = static_cast<FanSelection&>(fan.Selection());
    fan.request.marca = FanMaker::ZiehlAbegg;
    selection.OnSelchangeMaker();
    selection.ChooseAccessory(acc::FanType, val::PlugFan);
    fan.request.serie = fan_series::ZiehlEcBlue;
    selection.OnSelchangeSeries();
    fan.request.nVentParete = 4;
    fan.request.selPos = FanRequest::kNoRow;
    selection.OnSelchangeFanWall();
    ASSERT_TRUE(fan.IsFanWall());
    ASSERT_GT(unit.offer.GetPrice(), Money());
    ASSERT_FALSE(unit.offer.layout.onTop);
    DrawStructure(unit.offer);

    // Four corners a frame, a frame for each module in the elevation and in the plan.
    const auto corners = References("ANG");
    EXPECT_EQ(corners.size() % 4, 0u);
    EXPECT_GE(corners.size(), 8u * DrawnModules(unit.offer));
    EXPECT_FALSE(References("OM").empty());
    EXPECT_THAT(Measured(DimensionKind::Horizontal), testing::Contains(unit.offer.layout.length));
    const std::vector<int> heights = Measured(DimensionKind::Vertical);
    EXPECT_THAT(heights, testing::Contains(unit.offer.unit.AltezzaMacchina));
    EXPECT_THAT(heights, testing::Contains(unit.offer.GetBaseOmega(kWholeUnit) + 2 * unit.offer.GetProf()));
}

TEST_F(StructureDrawingTest, AModulesOwnOmegaSizePlacesItsProfiles)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const auto places = [&] {
        DrawStructure(unit.offer);
        std::vector<std::pair<double, double>> found;
        for (const Graphic* omega : References("OM"))
            found.emplace_back(omega->vertices.front().x, omega->vertices.front().y);
        return found;
    };
    const auto before = places();
    ASSERT_FALSE(before.empty());
    // The same blocks, those of the first module's walls moved by its wider profiles.
    infoPannelliSezione& first = unit.offer.Casing().m_moduli.front();
    first.larghezzaDivisione = unit.offer.GetOmega() + 20;
    const auto after = places();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    first.larghezzaDivisione = unit.offer.GetOmega();
    EXPECT_EQ(places(), before);
}

TEST_F(StructureDrawingTest, TheOutsideReaderFindsTheStructureBlocksAndDimensions)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    DrawStructure(unit.offer);
    QTemporaryDir folder;
    const QString path = folder.filePath("structure.dxf");
    ASSERT_TRUE(cad::WriteDxf(*drawing.Current(), path));

    const QJsonObject read = ReadWithOutsideReader(path);
    EXPECT_TRUE(OpensClean(read));
    int corners = 0, omegas = 0, onStructure = 0;
    for (const QJsonObject& insert : EntitiesOfType(read["entities"].toArray(), "INSERT")) {
        const QString block = insert["block"].toString();
        corners += block.startsWith("ANG") ? 1 : 0;
        omegas += block.startsWith("OM") ? 1 : 0;
        onStructure += insert["layer"].toString() == "OMEGA" ? 1 : 0;
    }
    EXPECT_EQ(corners, static_cast<int>(References("ANG").size()));
    EXPECT_EQ(omegas, static_cast<int>(References("OM").size()));
    EXPECT_EQ(onStructure, omegas);
    EXPECT_FALSE(EntitiesOfType(read["entities"].toArray(), "DIMENSION").empty());
}

/// Where the plate packs' corners cross a joint of a side wall, the workshop cuts the joint: the elevation draws the
/// pieces that the profile bill lists, not the whole joint across the packs.
TEST_F(StructureDrawingTest, ACutSideJointIsDrawnInThePiecesOfTheBill)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const std::vector<infoPannelliSezione>& modules = unit.offer.Casing().m_moduli;
    int moduleIndex = -1, row = -1;
    std::vector<infoOmega> pieces;
    for (int i = 0; i < std::ssize(modules) && row < 0; ++i) {
        const infoPareteSezione& side = modules[i].pareti[wall::SideB];
        for (int r = 0; r < std::ssize(side) && row < 0; ++r) {
            const infoOmega& joint = side[r];
            pieces = casing::JointPieces(modules[i], wall::SideB, joint);
            if (!joint.orizzontale && !joint.soloDivisione &&
                (pieces.size() != 1 || pieces[0].lunghezza < joint.lunghezza))
                moduleIndex = i, row = r;
        }
    }
    ASSERT_GE(row, 0) << "a side joint that the packs cut";

    // Each piece is in the bill, at its cut length.
    const auto& prices = unit.offer.UnitState<pricing::StructurePrices>();
    for (const infoOmega& piece : pieces)
        EXPECT_TRUE(std::ranges::any_of(unit.offer.Casing().m_profili, [&](const ProfiliDim& listed) {
            return std::abs(listed.lunghezza - casing::CutLength(piece, prices)) < 0.5;
        })) << piece.lunghezza;

    DrawStructure(unit.offer);
    QTemporaryDir folder;
    const QString path = folder.filePath("structure.dxf");
    ASSERT_TRUE(cad::WriteDxf(*drawing.Current(), path));
    const QString tag = drawing::OmegaRowTag(moduleIndex, wall::SideB, row);
    std::vector<int> drawn, expected;
    for (const QJsonObject& line : EntitiesOfType(ReadWithOutsideReader(path)["entities"].toArray(), "LINE")) {
        if (!line["xdata"].toArray().contains(tag))
            continue;
        drawn.push_back(
            static_cast<int>(std::lround(std::abs(line["end"][1].toDouble() - line["start"][1].toDouble()))));
    }
    for (const infoOmega& piece : pieces)
        for (int edge = 0; edge < 2; ++edge) // the two edges of the profile
            expected.push_back(static_cast<int>(std::lround(piece.lunghezza)));
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(expected));
}

} // namespace

TEST_F(StructureDrawingTest, TheFlapsOfEachDamperMakeOneGroupNamedAfterItsNumber)
{
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    DrawStructure(unit.offer);
    // What the sections left to be grouped: the flaps of their dampers, by the damper's group number.
    std::map<QString, int> expected;
    for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
        for (const infoDwg& record : module.disegno)
            if (record.gruppo >= 0)
                ++expected[QString("Gruppo%1").arg(record.gruppo + 1)];
    ASSERT_GE(expected.size(), 2u) << "the reference unit's dampers have flaps";
    EXPECT_EQ(OfKind(Kind::Group).size(), expected.size()) << "a number that no flap has makes no group";

    QTemporaryDir folder;
    const QString path = folder.filePath("structure.dxf");
    ASSERT_TRUE(cad::WriteDxf(*drawing.Current(), path));
    const QJsonObject read = ReadWithOutsideReader(path);
    EXPECT_TRUE(OpensClean(read));
    std::map<QString, int> found;
    for (const QJsonValue group : read["groups"].toArray())
        found[group["name"].toString()] = static_cast<int>(group["entities"].toArray().size());
    EXPECT_EQ(found, expected);
}

TEST_F(StructureDrawingTest, TheTotalLengthStandsBelowAUnitOfModulesAndRisesWhenThePanelSizesAreHidden)
{
    const auto rowsOfLength = [&](const COffer& offer) {
        std::vector<double> rows;
        for (const Graphic* dimension : OfKind(Kind::Dimension)) {
            const Vertex& a = dimension->vertices[dimension_point::First];
            const Vertex& b = dimension->vertices[dimension_point::Second];
            if (dimension->dimension == DimensionKind::Horizontal && a.y < 0 &&
                std::lround(b.x - a.x) == offer.layout.length)
                rows.push_back(a.y);
        }
        return rows;
    };
    constexpr double S = 110; // the spacing of the dimension rows
    ReferenceUnit unit;
    ASSERT_GT(unit.offer.GetPrice(), Money());
    ASSERT_GT(unit.offer.Casing().m_moduli.size(), 1u);
    // Below the side elevation, under the panel sizes; hidden, they give up their row.
    drawing.BuildDrawing(unit.offer, true);
    const std::vector<double> shown = rowsOfLength(unit.offer);
    ASSERT_EQ(shown.size(), 1u);
    drawing.ToggleLayer(unit.offer, ProductionDrawing::kPanelDimensions, ProductionDrawing::kWithPlan);
    EXPECT_EQ(rowsOfLength(unit.offer), std::vector{shown.front() + S});

    // One module is as long as the unit: its own sizes say it.
    TestUnit one(6, 0, {SectionType::CellFilter});
    ASSERT_GT(one.offer.GetPrice(), Money());
    ASSERT_EQ(one.offer.Casing().m_moduli.size(), 1u);
    drawing.BuildDrawing(one.offer, true);
    EXPECT_EQ(rowsOfLength(one.offer), std::vector<double>());
}
