/*
 * Checks the drawing model, its DXF writing and reading, and its painting. Sample() builds one
 * drawing that several tests share: it is written to a temporary folder, then read either by an
 * outside reader, which shows what other programs would find, or by ReadDxf, which must give back
 * the same graphics. Further tests cover the replacing of a file on disk, the text of single
 * groups compared with dxflib's own output, and the pixels of a painted image. The tests address
 * graphics by index, so the order in which Sample() adds them matters.
 */
#include "formats/cad/drawing_painter.h"
#include "formats/cad/dxf_file.h"
#include "formats/cad/dxf_group_lines.h"
#include "formats/cad/open_drawings.h"
#include "support/files.h"
#include "support/outside_dxf_reader.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <dl_writer_ascii.h>

#include <random>

#include <numbers>
#include <vector>

namespace {

using namespace cad;
using testing::DoubleNear;

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// A drawing with one of each kind of graphic, as the production drawing makes them.
std::unique_ptr<Drawing> Sample()
{
    // Items end up in this order: 0 block reference, 1 line, 2 circle, 3 arc, 4 text, 5 horizontal
    // dimension, 6 vertical dimension, 7 leader, 8 double line. The tests below use these indices,
    // so a new graphic belongs at the end.
    auto drawing = std::make_unique<Drawing>();
    // The cast matters: the value must come back from the file as a short, not merely as an equal
    // number.
    drawing->properties[QStringLiteral("TileMode")] = short(1);
    drawing->AddLayer(QStringLiteral("PROFILI"), 0xFF0000);
    drawing->AddLayer(QStringLiteral("quote"), 0x0000FF);
    drawing->AddLayer(QStringLiteral("int"), 0x00FF00).visible = false;
    // Styles come before the graphics that name them, since AddDimension returns null for a style
    // the drawing does not have.
    Style& dimensions = drawing->AddStyle(QStringLiteral("TCW25DimLin"));
    dimensions.properties[QStringLiteral("$DIMTXT")] = 30.0;
    drawing->AddStyle(QStringLiteral("TCW25DimLead"));
    drawing->AddStyle(QStringLiteral("TCW25DblLine"));

    Drawing scratch;
    // The group only serves to define the block. Once the block is made the group is removed, so
    // the block reference added next becomes item 0.
    Graphic& group = drawing->AddGroup();
    auto frame = std::make_unique<Graphic>(Kind::Rectangle);
    frame->AddVertex(0, 0);
    frame->AddVertex(100, 20);
    frame->layer = QStringLiteral("PROFILI");
    group.AddChild(std::move(frame));
    drawing->AddBlockFromGroup(QStringLiteral("ANG40"), group, 0, 0);
    drawing->Remove(&group);

    Graphic* reference = drawing->AddBlockReference(QStringLiteral("ANG40"), 10, 10, 2, 1, kQuarterTurn);
    reference->attributes[QStringLiteral("IDSECTION")] = QStringLiteral("57");
    reference->SetProperty(QStringLiteral("Info"), QStringLiteral("supply fan"));
    drawing->AddLine(0, 0, 1000, 0).layer = QStringLiteral("PROFILI");
    drawing->AddCircle(500, 500, 50);
    drawing->AddArc(500, 500, 80, 0, kQuarterTurn);
    drawing->AddText(0, -100, QStringLiteral("AHU 1 – 10000 m³/h"), 40).layer = QStringLiteral("int");

    Graphic* horizontal = drawing->AddDimension(QStringLiteral("TCW25DimLin"), DimensionKind::Horizontal);
    // The second and third vertices are the measured points: their x of 0 and 1000 come out as p1
    // and p2 in the outside reader. The flags must survive writing and reading too.
    for (const auto& [x, y, flags] : {std::tuple{333.3, 110.0, 0u},
                                      {0.0, 110.0, 0b011000u},
                                      {1000.0, 110.0, 0b011000u},
                                      {1000.0, 220.0, 0b001000u},
                                      {500.0, 220.0, 0b101010u},
                                      {500.0, 220.0, 0u}})
        horizontal->AddVertex(x, y, 0, flags);
    horizontal->layer = QStringLiteral("quote");
    horizontal->SetProperty(QStringLiteral("$DIMVALUE"), 1000.0);
    horizontal->SetProperty(QStringLiteral("PenColor"), kByLayer);

    Graphic* vertical = drawing->AddDimension(QStringLiteral("TCW25DimLin"), DimensionKind::Vertical);
    // No $DIMVALUE is set here, so the text comes from the geometry: the second and third vertices
    // lie at y 0 and 800, which with the prefix gives "H=800".
    for (const auto& [x, y] :
         {std::pair{1202.0, 400.0}, {1202.0, 0.0}, {1202.0, 800.0}, {1200.0, 800.0}, {1200.0, 400.0}, {1200.0, 400.0}})
        vertical->AddVertex(x, y);
    vertical->SetProperty(QStringLiteral("$DIMPREFIX"), QStringLiteral("H="));

    Graphic* leader = drawing->AddLeader(QStringLiteral("TCW25DimLead"));
    // The third vertex, (300, 210), is the arrow's point, which the file lists first among the
    // leader's vertices.
    for (const auto& [x, y] :
         {std::pair{302.0, 410.0}, {302.0, 410.0}, {300.0, 210.0}, {300.0, 410.0}, {302.0, 410.0}, {302.0, 410.0}})
        leader->AddVertex(x, y);
    leader->SetProperty(QStringLiteral("$DIMVALUE"), QStringLiteral("3"));
    leader->SetProperty(QStringLiteral("$DIMTBST"), short(1));

    drawing->AddDoubleLine(QStringLiteral("TCW25DblLine"), 0, 0, 1000, 0, 60);
    return drawing;
}

class CadDrawing : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
    void TearDown() override
    {
        // After a failure the folder stays on disk so the written files can be looked at;
        // otherwise QTemporaryDir deletes it with the fixture.
        if (HasFailure())
            m_folder.setAutoRemove(false);
    }
};

TEST(CadDrawingModel, ExtentsOfABlockReferenceFollowItsScaleAndRotation)
{
    const auto drawing = Sample();
    const Graphic& reference = *drawing->Item(0);
    ASSERT_EQ(reference.kind, Kind::BlockReference);
    // The frame 100 x 20, twice as long, turned a quarter about its base point at (10, 10).
    const Extents extents = drawing->ExtentsOf(reference);
    // The far corner (100, 20) is scaled to (200, 20), turned to (-20, 200) and moved by (10, 10)
    // to (-10, 210). The near corner stays at (10, 10), so these two corners give all four limits.
    EXPECT_THAT(extents.left, DoubleNear(-10, 1e-9));
    EXPECT_THAT(extents.right, DoubleNear(10, 1e-9));
    EXPECT_THAT(extents.bottom, DoubleNear(10, 1e-9));
    EXPECT_THAT(extents.top, DoubleNear(210, 1e-9));
}

TEST(CadDrawingModel, GraphicsWithoutTheirStyleOrBlockAreRefused)
{
    Drawing drawing;
    // A missing style or block gives null rather than a half-made graphic, and nothing is added to
    // the drawing.
    EXPECT_EQ(drawing.AddDimension(QStringLiteral("TCW25DimLin"), DimensionKind::Horizontal), nullptr);
    EXPECT_EQ(drawing.AddBlockReference(QStringLiteral("ANG40"), 0, 0), nullptr);
    EXPECT_EQ(drawing.Count(), 0);
}

TEST(CadDrawingModel, SelectionBecomesABlockAndRemovalResetsTheFlag)
{
    Drawing drawing;
    Graphic& first = drawing.AddLine(0, -30, 1000, -30);
    Graphic& second = drawing.AddLine(0, 30, 1000, 30);
    drawing.Select(&first);
    drawing.Select(&second);
    // Making the block takes the selected lines out of the drawing and ends the selection, so the
    // circle added below is item 0.
    const Block& block = drawing.AddBlockFromSelection(QStringLiteral("dblline0010000"));
    EXPECT_EQ(block.graphics.size(), 2u);
    EXPECT_EQ(drawing.Count(), 0);
    EXPECT_TRUE(drawing.Selection().empty());
    drawing.AddCircle(0, 0, 1);
    // Remove hands back the graphic it took out, so the flag can still be read after it has left
    // the drawing.
    EXPECT_FALSE(drawing.Remove(0)->flag);
}

TEST_F(CadDrawing, AnOutsideReaderFindsLayersBlocksInsertionsDimensionsAndOurData)
{
    ASSERT_TRUE(WriteDxf(*Sample(), Path("sample.dxf")));
    const QJsonObject read = ReadWithOutsideReader(Path("sample.dxf"));
    EXPECT_TRUE(OpensClean(read));

    // Read with at(), which throws for an absent name, so a layer lost in writing fails the test
    // instead of passing as switched off.
    std::map<QString, bool> layers;
    for (const auto& layer : read["layers"].toArray())
        layers[layer.toObject()["name"].toString()] = layer.toObject()["on"].toBool();
    EXPECT_TRUE(layers.at("PROFILI"));
    EXPECT_FALSE(layers.at("int"));
    // A superset is enough, as the file may hold further dimension styles.
    EXPECT_THAT(read["dimstyles"].toVariant().toStringList(), testing::IsSupersetOf({"TCW25DimLin", "TCW25DimLead"}));

    const QJsonObject block = read["blocks"].toArray()[0].toObject();
    EXPECT_EQ(block["name"].toString(), "ANG40");
    EXPECT_EQ(EntitiesOfType(block["entities"].toArray(), "LWPOLYLINE").size(), 1u);

    const QJsonArray entities = read["entities"].toArray();
    const auto inserts = EntitiesOfType(entities, "INSERT");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(inserts[0]["block"].toString(), "ANG40");
    EXPECT_DOUBLE_EQ(inserts[0]["sx"].toDouble(), 2);
    // The model turns in radians and the file in degrees, so a quarter turn reads as 90.
    EXPECT_THAT(inserts[0]["angle"].toDouble(), DoubleNear(90, 1e-9));
    // An attribute is written as two strings of extended data, its name behind "a:" and then its
    // value.
    EXPECT_TRUE(inserts[0]["xdata"].toArray().contains(QJsonValue("a:IDSECTION")));
    EXPECT_TRUE(inserts[0]["xdata"].toArray().contains(QJsonValue("57")));

    const auto dimensions = EntitiesOfType(entities, "DIMENSION");
    ASSERT_EQ(dimensions.size(), 2u);
    EXPECT_EQ(dimensions[0]["style"].toString(), "TCW25DimLin");
    EXPECT_EQ(dimensions[0]["text"].toString(), "1000");
    EXPECT_EQ(dimensions[0]["p1"].toArray()[0].toDouble(), 0);
    EXPECT_EQ(dimensions[0]["p2"].toArray()[0].toDouble(), 1000);
    EXPECT_EQ(dimensions[1]["text"].toString(), "H=800");

    const auto leaders = EntitiesOfType(entities, "LEADER");
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders[0]["vertices"].toArray()[0].toArray()[1].toDouble(), 210); // the arrow's point
    const auto texts = EntitiesOfType(entities, "TEXT");
    // The leader's value is a text entity of its own in the file, so it is looked for among the
    // texts and not in the leader.
    EXPECT_TRUE(std::ranges::any_of(texts, [](const QJsonObject& text) { return text["text"].toString() == "3"; }));
    EXPECT_TRUE(std::ranges::any_of(texts, [](const QJsonObject& text) {
        return text["text"].toString() == QStringLiteral("AHU 1 – 10000 m³/h");
    }));

    // The double line as its two lines, 60 apart.
    const auto lines = EntitiesOfType(entities, "LINE");
    // One plain line and the two of the double line. The plain one was added first, so the pair
    // stands at indices 1 and 2, at half the width of 60 on either side of y 0.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["start"].toArray()[1].toDouble(), 30);
    EXPECT_EQ(lines[2]["start"].toArray()[1].toDouble(), -30);
}

TEST_F(CadDrawing, ANamedGroupIsAGroupOfTheFileWithItsMembers)
{
    // Two flaps of a damper, named as the structure drawing names its groups, and a group without a name.
    Drawing drawing;
    drawing.AddLayer(QStringLiteral("SERRANDE"), 0xFF0000);
    // The empty name stands for the group without one: its lines must reach the file, but no group
    // may be made for them.
    for (const QString& name : {QStringLiteral("Gruppo3"), QString()}) {
        Graphic& group = drawing.AddGroup();
        if (!name.isEmpty())
            group.SetProperty(QStringLiteral("Name"), name);
        for (const double x : {0.0, 200.0}) {
            auto flap = std::make_unique<Graphic>(Kind::Line);
            flap->AddVertex(x, 0);
            flap->AddVertex(x + 100, 0);
            flap->layer = QStringLiteral("SERRANDE");
            group.AddChild(std::move(flap));
        }
    }
    ASSERT_TRUE(WriteDxf(drawing, Path("groups.dxf")));
    const QJsonObject read = ReadWithOutsideReader(Path("groups.dxf"));
    EXPECT_TRUE(OpensClean(read));

    const QJsonArray groups = read["groups"].toArray();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]["name"].toString(), "Gruppo3");
    const auto members = EntitiesOfType(groups[0]["entities"].toArray(), "LINE");
    ASSERT_EQ(members.size(), 2u);
    // The outside reader gathers a group's members as a set, so their order is not the file's.
    std::vector<double> starts;
    for (const auto& member : members)
        starts.push_back(member["start"].toArray()[0].toDouble());
    EXPECT_THAT(starts, testing::UnorderedElementsAre(0, 200));
    // Two groups of two lines give four entities, whether or not their group has a name.
    EXPECT_EQ(EntitiesOfType(read["entities"].toArray(), "LINE").size(), 4u) << "every member is drawn as it is";
}

TEST_F(CadDrawing, ReadingBackKeepsKindsVerticesPropertiesAndVisibility)
{
    const auto written = Sample();
    ASSERT_TRUE(WriteDxf(*written, Path("sample.dxf")));
    QString error;
    const auto read = ReadDxf(Path("sample.dxf"), &error);
    ASSERT_TRUE(read) << error.toStdString();

    // The counts must agree before the loop, which takes the same index from both drawings.
    ASSERT_EQ(read->Count(), written->Count());
    for (int index = 0; index < written->Count(); ++index) {
        const Graphic& before = *written->Item(index);
        const Graphic& after = *read->Item(index);
        SCOPED_TRACE(index);
        EXPECT_EQ(after.kind, before.kind);
        EXPECT_EQ(after.layer, before.layer);
        EXPECT_EQ(after.attributes, before.attributes);
        // Only what was written is looked for, so the reader may add properties of its own. The
        // type is compared apart from the value because QVariant finds numbers of different types
        // equal, such as a short 1 and an int 1.
        for (const auto& [name, value] : before.properties) {
            EXPECT_EQ(after.Property(name), value) << name.toStdString();
            EXPECT_EQ(after.Property(name).typeId(), value.typeId()) << name.toStdString();
        }
        ASSERT_EQ(after.vertices.size(), before.vertices.size());
        for (std::size_t v = 0; v < before.vertices.size(); ++v) {
            EXPECT_THAT(after.vertices[v].x, DoubleNear(before.vertices[v].x, 1e-6));
            EXPECT_THAT(after.vertices[v].y, DoubleNear(before.vertices[v].y, 1e-6));
            EXPECT_EQ(after.vertices[v].flags, before.vertices[v].flags);
        }
    }
    EXPECT_EQ(read->Item(0)->block, "ANG40");
    EXPECT_EQ(read->Item(4)->text, QStringLiteral("AHU 1 – 10000 m³/h"));
    EXPECT_THAT(read->Item(0)->rotation, DoubleNear(kQuarterTurn, 1e-9));
    EXPECT_EQ(read->Item(5)->dimension, DimensionKind::Horizontal);
    EXPECT_EQ(read->Item(6)->dimension, DimensionKind::Vertical);
    // Layers and blocks are found whatever the case of their names: "INT" finds "int" and "ang40"
    // finds "ANG40".
    EXPECT_FALSE(read->FindLayer("INT")->visible);
    ASSERT_TRUE(read->FindStyle("TCW25DimLin"));
    EXPECT_EQ(read->FindStyle("TCW25DimLin")->properties.at("$DIMTXT"), 30.0);
    EXPECT_EQ(read->properties.at("TileMode"), QVariant(short(1)));
    ASSERT_TRUE(read->FindBlock("ang40"));
    EXPECT_EQ(read->FindBlock("ang40")->graphics.size(), 1u);
}

TEST_F(CadDrawing, AFileThatIsNotADrawingIsReportedAndAnOpenOneIsFoundAgain)
{
    QString error;
    EXPECT_FALSE(ReadDxf(Path("missing.dxf"), &error));
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("missing.dxf"));

    ASSERT_TRUE(WriteDxf(*Sample(), Path("Library.dxf")));
    OpenDrawings open;
    Drawing* first = open.Open(Path("Library.dxf"));
    ASSERT_TRUE(first);
    // Another case and backslashes still mean the same file, so the drawing already open is
    // returned and the count stays at one.
    EXPECT_EQ(open.Open(Path("library.DXF").replace('/', '\\')), first);
    EXPECT_EQ(open.Count(), 1);
}

TEST_F(CadDrawing, ASavedDrawingTakesThePlaceOfTheOldFileInOneStep)
{
    ASSERT_TRUE(WriteDxf(*Sample(), Path("unit.dxf")));
    // Watching begins after the first save, so only the replacement is seen. A rename over the old
    // file raises no delete event, while removing it first would.
    const FolderEvents deleted(m_folder.path(), IN_DELETE);
    ASSERT_TRUE(WriteDxf(*Sample(), Path("unit.dxf")));
    EXPECT_THAT(deleted.Names(), testing::IsEmpty()) << "a kill in between would have lost the old drawing";
    // The drawing must be the only file left, so a temporary file used for saving may not stay
    // behind.
    EXPECT_THAT(QDir(m_folder.path()).entryList(QDir::Files), testing::ElementsAre("unit.dxf"));
}

/// Dark pixels of a row of the picture.
int DarkPixels(const QImage& image, QRect area)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // bounds: {10, 8, 200, 4} covers rows 8 to 11 and columns 10 to 209.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 200;
    return count;
}

TEST_F(CadDrawing, OurGroupsAreWrittenAsDxflibWritesThem)
{
    // Chosen for the edges of number formatting: signed zeros, values near the last digit kept,
    // very large and very small ones, and fractions that do not end.
    std::vector<double> values{0.0,
                               -0.0,
                               1.0,
                               -1.0,
                               0.5,
                               0.1,
                               1.0 / 3,
                               -2.0 / 3,
                               1e-17,
                               -1e-20,
                               1e-16,
                               5e-17,
                               0.05,
                               0.125,
                               123456.789,
                               1e15 + 0.3,
                               2.5e-9,
                               6.02e23,
                               -4.5e21,
                               1202.0000000000002,
                               std::numbers::pi * 1000,
                               9.99999999999999999,
                               0.99999999999999995,
                               1.5e-16,
                               0.00000000000000015};
    // The fixed seed draws the same values at each run, so a differing line can be found again.
    std::mt19937_64 random(63);
    std::uniform_real_distribution<double> coordinates(-20000, 20000);
    for (int n = 0; n < 500; ++n)
        values.push_back(coordinates(random));
    // Whole tenths, such as 12345.6 rounded to 12346 and divided to 1234.6, test short decimals
    // that have no exact binary form.
    for (int n = 0; n < 100; ++n)
        values.push_back(std::round(coordinates(random)) / 10);

    const auto written = [&](const QString& name, bool ours) {
        {
            // The inner scope destroys the writer, which closes its file, before the file is
            // opened for reading below.
            DL_WriterA out(QFile::encodeName(Path(name)).constData(), DL_Codes::AC1015);
            if (ours) {
                // Two pieces from one composer: the second starts afresh.
                dxf::GroupLines lines;
                lines.Text(1001, "ZELNOR");
                for (const double value : values)
                    lines.Real(1040, value);
                lines.WriteTo(out);
                lines.Integer(1070, -3);
                lines.Integer(70, 12);
                lines.Integer(5, 0);
                // The last argument is put in front of the text, so this must equal the
                // "p:Lunghezza" string written by dxflib. The euro sign is outside Latin-1 and
                // becomes \U+20AC, while the è of the next text stays one byte.
                lines.Text(1000, u"Lunghezza \u20ac", "p:");
                lines.Text(1000, u"Portata d'aria \u00e8");
                // An empty text must still write its group with an empty value, or the lines after
                // it would shift.
                lines.Text(1000, u"");
                lines.WriteTo(out);
            } else {
                out.dxfString(1001, "ZELNOR");
                for (const double value : values)
                    out.dxfReal(1040, value);
                out.dxfInt(1070, -3);
                out.dxfInt(70, 12);
                out.dxfInt(5, 0);
                // The code page keeps what it shares with Latin-1 and writes anything else as its code.
                out.dxfString(1000, "p:Lunghezza \\U+20AC");
                out.dxfString(1000, "Portata d'aria \xE8");
                out.dxfString(1000, "");
            }
        }
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().split('\n');
    };
    const QList<QByteArray> theirs = written("dxflib.txt", false);
    const QList<QByteArray> ours = written("ours.txt", true);
    // Checked first, since the loop indexes both lists by the length of ours.
    ASSERT_EQ(ours.size(), theirs.size());
    for (qsizetype line = 0; line < ours.size(); ++line)
        EXPECT_EQ(ours[line], theirs[line]) << "line " << line;
}

TEST(CadDrawingPainter, PaintsVisibleLayersOnlyAndFitsTheDrawing)
{
    Drawing drawing;
    drawing.AddLayer("shown", 0);
    drawing.AddLayer("hidden", 0).visible = false;
    drawing.AddRectangle(0, 0, 1000, 500).layer = "shown";
    drawing.AddLine(0, 250, 1000, 250).layer = "hidden";
    QImage image(220, 120, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the dark ones could not be counted.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The drawing of 1000 x 500 fits 200 x 100 at a scale of 0.2. Its edges fall at x 10 and 210
    // and y 10 and 110, and the hidden line at y 250 would fall on row 60, inside the last area
    // counted.
    PaintDrawing(painter, drawing, FitTransform(drawing.ExtentsOf(), QRectF(10, 10, 200, 100)));
    painter.end();
    EXPECT_GT(DarkPixels(image, {10, 8, 200, 4}), 150); // the top edge
    EXPECT_GT(DarkPixels(image, {8, 10, 4, 100}), 80);  // the left one
    EXPECT_EQ(DarkPixels(image, {20, 55, 180, 10}), 0); // no middle line
}

} // namespace
