#include "core/config.h"
#include "core/database.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/sections/section_layout.h"
#include "section_dxf.h"
#include "sections/fans/fan_unit.h"

namespace {

class FanDrawingTest : public SectionDxfTest {
protected:
    /// The fan's outlines in a view, as the outside reader found them: the least x and y, the greatest x and y.
    static std::vector<std::array<double, 4>> Outlines(const QJsonArray& entities, const CVentMandata& fan, bool plan)
    {
        const double planTop = -drawing::PlanViewDrop(fan.Offer()) + fan.Offer().GetBaseEsterna(fan.GetPosition());
        std::vector<std::array<double, 4>> found;
        for (const QJsonObject& outline : OfSection(entities, "LWPOLYLINE", fan.GetPosition())) {
            const std::array<double, 4> box = Bounds(outline);
            if (outline["layer"].toString() == "int" && (box[3] <= planTop + 0.01) == plan)
                found.push_back(box);
        }
        return found;
    }
};

struct FanCase {
    Range range;
    int fans; ///< across the unit, in the plan
    int rows; ///< up the unit, in the elevation, with the neck of a housed fan's outlet
};

TEST_F(FanDrawingTest, EachKindOfFanStandsInItsSectionWithItsOutletDimensionedAtTheEnd)
{
    const FanCase cases[] = {{kBackward, 1, 2}, {{"plug", FanMaker::Comefri, val::PlugFan}, 1, 1}, {kEcWall, 2, 2}};
    for (const FanCase& test : cases) {
        SCOPED_TRACE(test.range.name);
        FanUnit unit;
        ASSERT_TRUE(unit.Select(test.range));
        CVentMandata& fan = unit.Fan();
        if (!fan.IsPlugFan())
            fan.SetValAccessorio(acc::FanJoint, val::WithFanJoint);
        const FanDimensions before = fan.dimensions;
        const QJsonArray entities = DrawAndRead(unit.offer, QString("fan_%1").arg(test.range.name));
        const auto [module, start] = ModuleOf(unit.offer, fan);
        ASSERT_TRUE(module);
        EXPECT_EQ(fan.dimensions.altVent, before.altVent) << "the drawing gives the fan its height back";
        EXPECT_EQ(fan.dimensions.lHorz, before.lHorz);

        // Each fan, in the elevation and in the plan, within its section and inside the casing.
        const COffer& offer = unit.offer;
        const double P = offer.GetProf(), from = start + fan.Layout().start + P, to = from + fan.GetLength();
        const auto elevation = Outlines(entities, fan, false), plan = Outlines(entities, fan, true);
        EXPECT_EQ(std::ssize(elevation), test.rows);
        EXPECT_EQ(std::ssize(plan), test.fans);
        for (const auto& box : elevation) {
            EXPECT_GE(box[0], from - 0.01);
            EXPECT_LE(box[2], to + 0.01);
            EXPECT_GT(box[1], 0);
            EXPECT_LT(box[3], offer.GetAltEsterna(fan.GetPosition()));
        }
        const double planBottom = -drawing::PlanViewDrop(offer);
        for (const auto& box : plan) {
            EXPECT_GE(box[0], from - 0.01);
            EXPECT_LE(box[2], to + 0.01);
            EXPECT_GT(box[1], planBottom);
            EXPECT_LT(box[3], planBottom + offer.GetBaseEsterna(fan.GetPosition()));
        }

        // The outlet is dimensioned at the end wall, across its opening in both views.
        int atOutlet = 0;
        for (const QJsonObject& dimension : EntitiesOfType(entities, "DIMENSION")) {
            const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
            const double span = std::abs(b[1].toDouble() - a[1].toDouble());
            atOutlet += std::abs(a[0].toDouble() - to) < 3 && std::abs(span - fan.dimensions.lBocca) < 0.01;
        }
        EXPECT_GE(atOutlet, 1) << "in the plan";
        // Its door's open leaf stands out of the side wall in the plan.
        const auto leaves =
            std::ranges::count_if(OfSection(entities, "LINE", fan.GetPosition()), [&](const QJsonObject& line) {
                const QJsonArray a = line["start"].toArray(), b = line["end"].toArray();
                return a[0].toDouble() == b[0].toDouble() && a[0].toDouble() >= from && a[0].toDouble() <= to &&
                       b[1].toDouble() < planBottom + 0.01;
            });
        EXPECT_GE(leaves, 1);
    }
}

/// A fan in the middle of the unit that blows upwards lifts the rest of the unit onto itself. The sections past it are
/// drawn on the upper deck, and the outlets there are not the lower row's to dimension.
TEST_F(FanDrawingTest, TheOutletOfAFanPastAnUpwardFanIsNotDimensioned)
{
    using enum SectionType;
    TestUnit unit(8, 0, {CellFilter, Fan, Silencer, BagFilter, Fan});
    CVentMandata& lifting = unit.Find<CVentMandata>(0);
    CVentMandata& last = unit.Find<CVentMandata>(1);
    for (CVentMandata* fan : {&lifting, &last})
        ASSERT_TRUE(FanUnit::Select(*fan, kBackward));
    // The dimensions across the last fan's outlet, at its end wall.
    const auto outletDimensions = [&](const QJsonArray& entities) {
        const auto [module, start] = ModuleOf(unit.offer, last);
        const double end = start + last.Layout().start + unit.offer.GetProf() + last.GetLength();
        return std::ranges::count_if(EntitiesOfType(entities, "DIMENSION"), [&](const QJsonObject& d) {
            const QJsonArray a = d["p1"].toArray(), b = d["p2"].toArray();
            const double span = std::abs(b[1].toDouble() - a[1].toDouble());
            return std::abs(a[0].toDouble() - end) < 3 &&
                   (Near(span, last.dimensions.lBocca) || Near(span, last.dimensions.aBocca));
        });
    };
    ASSERT_EQ(unit.offer.layout.splitIndex, kNoSection);
    EXPECT_GE(outletDimensions(DrawAndRead(unit.offer)), 1);

    lifting.SetValAccessorio(acc::FanOutlet, val::OutletUpwards);
    lifting.verticalValue = 1;
    unit.editor.RecalcUnit();
    ASSERT_EQ(unit.offer.layout.splitIndex, lifting.GetPosition() - 1);
    ASSERT_TRUE(unit.offer.layout.fanSplit);
    const QJsonArray entities = DrawAndRead(unit.offer, "fan_past_split");
    EXPECT_EQ(outletDimensions(entities), 0);
    // The lifted fan itself stands on the lower row's roof in the elevation, which lies above the plans.
    std::vector<std::array<double, 4>> elevation;
    std::ranges::copy_if(Outlines(entities, last, false), std::back_inserter(elevation),
                         [](const std::array<double, 4>& box) { return box[3] > 0; });
    ASSERT_FALSE(elevation.empty());
    for (const auto& box : elevation)
        EXPECT_GT(box[1], unit.offer.GetAltEsterna(lifting.GetPosition()));
}

/// A plug fan that blows through its roof, with a damper and a joint on the opening.
class RoofOutletTest : public FanDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(unit.Select({"plug", FanMaker::Comefri, val::PlugFan}));
        fan().SetValAccessorio(acc::PlugFanOutlet, val::PlugOutletOnTop);
        fan().SetValAccessorio(acc::PlugFanOutletParts, val::PlugOutletDamperAndJoint);
        ASSERT_GT(unit.offer.GetPrice(), Money());
        ASSERT_GT(fan().outlet.serrBocca2.Area(), 0);
    }
    CVentMandata& fan() const { return unit.Fan(); }
    /// The fan's objects of the production drawing, by layer; with `anyOwner`, those that belong to no section too.
    std::vector<infoOggettiCad> ObjectsOn(const QString& layer, bool anyOwner = false) const
    {
        std::vector<infoOggettiCad> found;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
            for (const infoOggettiCad& object : module.oggettiCad)
                if ((object.posizione == fan().GetPosition() || (anyOwner && object.posizione == -1)) &&
                    object.testo1 == layer)
                    found.push_back(object);
        return found;
    }
    FanUnit unit;
};

TEST_F(RoofOutletTest, TheDamperAndJointStandOverTheOpeningWithTheirDimensionOnTop)
{
    const QJsonArray entities = DrawAndRead(unit.offer, "fan_roof");
    const infoSerranda& opening = fan().outlet.serrBocca2;
    const double A = unit.offer.GetAltEsterna(fan().GetPosition()), K = GetConfigValue("CASSAVENT");
    const double joint = GetConfigValue("LENGIUNTO");
    const auto [module, start] = ModuleOf(unit.offer, fan());
    const double x = start + fan().Layout().start + unit.offer.GetProf() + opening.posY.front();

    // The damper's box right on the roof, the joint's frame on the box, both over the opening; the damper's outline
    // belongs to no section.
    const auto dampers = ObjectsOn("SERRANDE", true);
    const auto box = std::ranges::find_if(dampers, [&](const infoOggettiCad& o) {
        return o.tipo == cad_kind::Rectangle && o.vista == cad_view::Side && o.y1 == A && o.y2 == A + K;
    });
    const auto frame = std::ranges::find_if(dampers, [&](const infoOggettiCad& o) {
        return o.tipo == cad_kind::Rectangle && o.y1 == A + K && o.y2 == A + K + joint;
    });
    ASSERT_NE(box, dampers.end());
    ASSERT_NE(frame, dampers.end());
    EXPECT_DOUBLE_EQ(box->x2, opening.height);
    EXPECT_DOUBLE_EQ(frame->x1, box->x1);
    EXPECT_DOUBLE_EQ(fan().Layout().offsetInizioProd, K + joint);

    // The opening is dimensioned above both.
    EXPECT_TRUE(std::ranges::any_of(EntitiesOfType(entities, "DIMENSION"), [&](const QJsonObject& dimension) {
        const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
        return std::abs(a[0].toDouble() - x) < 0.01 &&
               std::abs(b[0].toDouble() - a[0].toDouble() - opening.height) < 0.01;
    }));
}

TEST_F(RoofOutletTest, AnOpeningWithoutAPlaceLeavesOutOnlyItsJointAndGivesTheFanItsHeightBack)
{
    fan().outlet.serrBocca2.posY.clear();
    const int height = fan().dimensions.altVent;
    casing::CreaOggettiCadModuli(unit.offer);
    EXPECT_TRUE(ObjectsOn("SERRANDE", true).empty());
    EXPECT_EQ(fan().dimensions.altVent, height);
    EXPECT_DOUBLE_EQ(fan().Layout().offsetInizioProd, 0);
    EXPECT_FALSE(ObjectsOn("int").empty()) << "the fan itself is still drawn";
    EXPECT_FALSE(ObjectsOn("QUOTEESECUTIVO").empty());
}

TEST_F(RoofOutletTest, ASideOutletsDamperAndJointStandOutOfItsSideWallInThePlan)
{
    fan().SetValAccessorio(acc::PlugFanOutlet, val::PlugOutletOnSide);
    const COffer& offer = unit.offer;
    for (const int inspection : {1, 2}) {
        SCOPED_TRACE(inspection);
        unit.offer.unit.latoispezione = inspection;
        DrawAndRead(unit.offer, QString("fan_side_%1").arg(inspection));
        const infoSerranda& opening = fan().outlet.serrBocca2;
        ASSERT_GT(opening.Area(), 0);
        const auto [module, start] = ModuleOf(offer, fan());
        const double x = start + fan().Layout().start + offer.GetProf() + opening.posY.front();
        const double K = GetConfigValue("CASSAVENT"), joint = GetConfigValue("LENGIUNTO");
        // The side opposite the door: side B lies along the plan's foot, side D along its head.
        const double outer = offer.GetBaseEsterna(fan().GetPosition());
        const bool atHead = inspection == 1;

        double nearest = 1e9, farthest = 0;
        for (const infoOggettiCad& object : ObjectsOn("SERRANDE", true)) {
            EXPECT_EQ(object.vista, cad_view::Plan) << "nothing stands over the roof";
            if (object.tipo != cad_kind::Rectangle)
                continue;
            EXPECT_DOUBLE_EQ(object.x1, x);
            EXPECT_DOUBLE_EQ(object.x2, opening.height);
            // Out of the wall, never inside the casing.
            const double from = atHead ? object.y1 - outer : -object.y2;
            const double to = atHead ? object.y2 - outer : -object.y1;
            EXPECT_GE(from, -0.01);
            nearest = std::min(nearest, from);
            farthest = std::max(farthest, to);
        }
        EXPECT_NEAR(nearest, 0, 0.01) << "the damper stands on the wall";
        EXPECT_NEAR(farthest, K + joint, 0.01) << "the joint on the damper";
    }
}

TEST_F(FanDrawingTest, TheBlockHelpersAnswerByMakerAndSize)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    CVentMandata& fan = unit.Fan();
    // The fan's module, which the price lays out, before the fan below is changed past what can be priced.
    ASSERT_GT(unit.offer.GetPrice(), Money());
    ASSERT_TRUE(ModuleOf(unit.offer, fan).first);
    const infoPannelliSezione module = *ModuleOf(unit.offer, fan).first;
    struct Offset {
        int size;
        double ziehl;
    };
    fan.request.marca = FanMaker::ZiehlAbegg;
    fan.request.serie = 0;
    fan.frame.centred = false;
    for (const Offset& row : {Offset{400, 8.9}, {799, 21.4}, {800, 20.9}, {801, 25.9}, {1120, 23.0}}) {
        fan.production.tagliaBlocco = row.size;
        EXPECT_DOUBLE_EQ(fan.GetZiehlBlockOffset(), row.ziehl) << row.size;
    }
    fan.frame.centred = true; // an EC motor
    EXPECT_EQ(fan.GetZiehlBlockOffset(), 0);
    for (const auto& [size, offset] : {std::pair{640, 3.0}, {1112, 2.4}, {641, 0.0}}) {
        fan.diametro = size;
        EXPECT_DOUBLE_EQ(fan.GetSizeBlockOffset(), offset) << size;
    }

    // Gebhardt's article becomes its block's name, unless the letters stand at its start.
    fan.request.marca = FanMaker::Gebhardt;
    fan.tipoVentola = FanKind::Backward;
    for (const auto& [article, block] : {std::pair{"E0-0450-E0", "E0-0450-E0"},
                                         {"RER E4-0450 E4", "RER K-0450 K"},
                                         {"RZR 11-0630 E6", "RZR 11-0630 K1"}}) {
        fan.m_RisVent.modelName = article;
        EXPECT_EQ(fan.GetCadBlockName(), block);
    }
    fan.tipoVentola = FanKind::Plug;
    fan.m_RisVent.modelName = "RLM E6-0450";
    fan.infoMotore.frameText = "112M";
    EXPECT_EQ(fan.GetCadBlockName(), "RLM_0450-112M");

    // Without its motor beside it, the motor's side is the fan's start turned round.
    fan.SetValAccessorio(acc::FanMotorPosition, val::MotorBehindFan);
    EXPECT_DOUBLE_EQ(fan.GetMotorSideX(module, 0), -fan.GetFanStartX(module));
}

TEST_F(FanDrawingTest, AZiehlBlockMissingFromTheLibraryTakesItsOtherVariant)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    CVentMandata& fan = unit.Fan();
    cad::Drawing library;
    library.AddBlock("GR56C-ZID.GG.BF.dxf", 0, 0);
    WriteLibrary(library, QString("BlocchiEsecutivo%1.dxf").arg(unit.offer.unit.IDMacchina));
    fan.request.marca = FanMaker::ZiehlAbegg;
    fan.request.serie = 3;
    fan.m_RisVent.fanCode = " ER56C-ZID.GG.BD ";
    EXPECT_EQ(fan.GetCadBlockName(), "GR56C-ZID.GG.BF");
    fan.m_RisVent.fanCode = "GR56C-ZID.GG.BF";
    EXPECT_EQ(fan.GetCadBlockName(), "GR56C-ZID.GG.BF") << "found as it is";
}

TEST_F(FanDrawingTest, TheMotorsCheckLaysOutTheirBlocksAndCorrectsAWeightThatTheCatalogueLacks)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    ASSERT_GT(unit.offer.GetPrice(), Money());
    // A motor without its weight, in the catalogue and in its copy, which has another of the same power and poles.
    const Row motor = CDBMacchine().QueryRow("SELECT IDMOTORE, KW, POLI FROM MOTORI WHERE ATTIVO <> 0 AND EXISTS "
                                             "(SELECT 1 FROM MOTORI M WHERE M.KW = MOTORI.KW AND M.POLI = MOTORI.POLI "
                                             "AND M.IDMOTORE <> MOTORI.IDMOTORE) ORDER BY IDMOTORE");
    ASSERT_TRUE(motor);
    const int id = motor.Int("IDMOTORE");
    Edit(CDBMacchine(), QString("UPDATE MOTORI SET PESO = 0 WHERE IDMOTORE = %1").arg(id));
    QTemporaryDir copyFolder;
    ASSERT_TRUE(QFile::copy(FolderPath(Folder::Catalogue) + "macchine.db", copyFolder.filePath("macchine.db")));
    SetConfigString("CARTELLACORREZIONEMOTORI", copyFolder.path());
    WriteProfileInt("Options", "TESTMOTORI", 1);
    messages.Expect(QString("IDMOTORE %1").arg(id));
    messages.Expect("Eseguire la correzione automatica?", Answer::Yes);
    casing::CreaOggettiCadModuli(unit.offer);
    WriteProfileInt("Options", "TESTMOTORI", 0);

    // Five models a row from 3000 mm, each in four views.
    std::vector<infoDwg> fromRight;
    for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
        for (const infoDwg& block : module.disegno)
            if (block.nome.endsWith(" LDX"))
                fromRight.push_back(block);
    const int models =
        CDBMacchine().QueryRow("SELECT COUNT(DISTINCT MODELLO) AS N FROM MOTORI WHERE ATTIVO <> 0").Int("N");
    ASSERT_EQ(std::ssize(fromRight), models);
    ASSERT_GT(models, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(fromRight[i].x, 3000 + 750 * i);
        EXPECT_DOUBLE_EQ(fromRight[i].y, 0);
    }
    EXPECT_DOUBLE_EQ(fromRight[5].x, 3000);
    EXPECT_DOUBLE_EQ(fromRight[5].y, 950);

    CDBCmdBase copy;
    ASSERT_TRUE(copy.Open(copyFolder.filePath("macchine.db")));
    EXPECT_GT(copy.QueryRow("SELECT PESO FROM MOTORI WHERE IDMOTORE = ?", {id}).Double("PESO"), 0);
}

TEST_F(FanDrawingTest, TheFansCheckLaysOutEveryFanOfTheCatalogueInBothViews)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    ASSERT_GT(unit.offer.GetPrice(), Money());
    WriteProfileInt("Options", "TESTVENTILATORI", 1);
    casing::CreaOggettiCadModuli(unit.offer);
    WriteProfileInt("Options", "TESTVENTILATORI", 0);
    std::map<QString, std::vector<const infoDwg*>> byView;
    for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
        for (const infoDwg& block : module.disegno)
            byView[block.nome.right(4)].push_back(&block);
    const int fans =
        CDBMacchine().QueryRow("SELECT COUNT(DISTINCT CODICE) AS N FROM [DIMENSIONI VENTILATORI]").Int("N");
    ASSERT_EQ(std::ssize(byView[" M1L"]), fans);
    EXPECT_EQ(std::ssize(byView[" M1P"]), fans);
    // Rows of ten from 3000 mm, the next rows from the start.
    EXPECT_DOUBLE_EQ(byView[" M1L"][8]->x, 15000);
    EXPECT_DOUBLE_EQ(byView[" M1L"][9]->x, 0);
    EXPECT_DOUBLE_EQ(byView[" M1L"][9]->y, 1000);
}

} // namespace
