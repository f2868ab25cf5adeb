#include "core/paths.h"
#include "core/profile.h"
#include "core/user.h"
#include "drawing_fixture.h"
#include "formats/cad/drawing_painter.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/title_block.h"
#include "production/drawing/unit_symbols.h"
#include "production/panel/view_choices.h"
#include "support/outside_dxf_reader.h"

#include <QImage>
#include <QPainter>

#include <QProcess>
#include <QTemporaryDir>

#include <set>

namespace {

using namespace cad;

class UnitDrawing : public DrawingTest {};

/// The widest rectangle of a drawing read by the outside reader, which is the title block's sheet, and its extents:
/// left, bottom, right, top.
std::array<double, 4> SheetOf(const QJsonArray& entities)
{
    std::array<double, 4> sheet{0, 0, 0, 0};
    for (const QJsonObject& outline : EntitiesOfType(entities, "LWPOLYLINE")) {
        std::array<double, 4> box{1e12, 1e12, -1e12, -1e12};
        for (const auto& point : outline["points"].toArray()) {
            const double x = point.toArray()[0].toDouble(), y = point.toArray()[1].toDouble();
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        }
        if (box[2] - box[0] > sheet[2] - sheet[0])
            sheet = box;
    }
    return sheet;
}

/// The N of the "1:N" among the texts; 0 without one.
int StatedScale(const QStringList& texts)
{
    for (const QString& text : texts)
        if (text.startsWith("1:"))
            return text.mid(2).toInt();
    return 0;
}

#ifdef ZELNOR_BENCH_PROGRAM
TEST(ReferenceUnitDrawing, WrittenByTheBatchRunAndReadByAnOutsideReader)
{
    QTemporaryDir folder;
    QProcess bench;
    bench.setProcessEnvironment([] {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }());
    bench.start(ZELNOR_BENCH_PROGRAM,
                {"drawing", SuppliedDataFolder() + "offers/unita_di_riferimento.txp", folder.path()});
    ASSERT_TRUE(bench.waitForFinished(120000));
    ASSERT_EQ(bench.exitCode(), 0) << bench.readAllStandardError().toStdString();
    // The bench's user answers messages; a drawing that met one would say so here.
    EXPECT_THAT(bench.readAllStandardError().toStdString(), testing::Not(testing::HasSubstr("rror")));

    const QJsonObject read = ReadWithOutsideReader(folder.filePath("1.dxf"));
    EXPECT_TRUE(OpensClean(read));
    QStringList layers;
    for (const auto& layer : read["layers"].toArray())
        layers << layer.toObject()["name"].toString();
    EXPECT_THAT(layers, testing::IsSupersetOf({"quote", "TABELLA", "PROFILI", "OMEGA", "PROFILIOMEGA", "QUOTEPANNELLI",
                                               "QUOTEESECUTIVO", "SEZIONI", "Struttura", "int"}));

    const QJsonArray entities = read["entities"].toArray();
    QStringList texts;
    for (const QJsonObject& text : EntitiesOfType(entities, "TEXT"))
        texts << text["text"].toString();
    // The title block with the offer's number, customer and air flow; the table with the sections' numbers.
    EXPECT_THAT(texts, testing::IsSupersetOf({QString("0002-26"), QString("Ospedale San Marco"), QString("10000 m³/h"),
                                              QString("Offerta n."), QString("Ventilatore")}));
    // The title block states the settings' scale and sheet, A3 at 1:20.
    EXPECT_TRUE(texts.contains("A3"));
    EXPECT_EQ(StatedScale(texts), 20);

    const auto inserts = EntitiesOfType(entities, "INSERT");
    QStringList symbols, posts;
    std::set<double> rows;
    for (const QJsonObject& insert : inserts) {
        const QString block = insert["block"].toString();
        if (block.startsWith("SIM")) {
            // The symbols of the upper row stand on others, without their base frame.
            symbols << (block.endsWith("NOBAS") ? block.chopped(5) : block);
            EXPECT_EQ(insert["sx"].toDouble(), 1);
            EXPECT_EQ(insert["sy"].toDouble(), 1);
            EXPECT_EQ(insert["angle"].toDouble(), 0);
        } else if (block == "ARROWL") {
            EXPECT_EQ(insert["sx"].toDouble(), 10);
        } else {
            posts << block;
        }
    }
    // One symbol a section, the junctions too, on two rows that start at the plate exchanger where they meet.
    ASSERT_GE(symbols.size(), 10);
    EXPECT_EQ(symbols.front(), "SIM22");
    EXPECT_EQ(symbols.count("SIM21"), 2);
    const auto drawing = ReadDxf(folder.filePath("1.dxf"));
    ASSERT_TRUE(drawing);
    for (const auto& graphic : drawing->Graphics())
        if (graphic->kind == Kind::BlockReference && graphic->block.startsWith("SIM"))
            rows.insert(std::round(drawing->ExtentsOf(*graphic).top));
    EXPECT_EQ(rows.size(), 2u);
    // The rows open where the air enters them and close where the unit ends, as the strip's posts stand.
    EXPECT_EQ(posts.count("apreSM"), 2);
    EXPECT_EQ(posts.count("chiudevuotosm"), 1);

    const auto dimensions = EntitiesOfType(entities, "DIMENSION");
    ASSERT_FALSE(dimensions.empty());
    for (const QJsonObject& dimension : dimensions)
        EXPECT_EQ(dimension["style"].toString(), "TCW25DimLin");
    // The first filter's pitch, 250 less the profile that the fan's symbol overlaps.
    EXPECT_EQ(dimensions[0]["text"].toString(), "224");

    // For people to look at, as our reader and painter show it.
    QImage picture(2000, 1414, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintDrawing(painter, *drawing, FitTransform(drawing->ExtentsOf(), QRectF(20, 20, 1960, 1374)));
    painter.end();
    picture.save(ArtifactPath("production_drawing/reference_unit.png"));
}
#endif

/// The row-0 dimensions of the drawing, in order.
std::vector<const Graphic*> FirstRow(const Drawing& drawing)
{
    std::vector<const Graphic*> row;
    for (const auto& graphic : drawing.Graphics())
        if (graphic->kind == Kind::Dimension && graphic->vertices[dimension_point::First].y == 300)
            row.push_back(graphic.get());
    return row;
}

TEST_F(UnitDrawing, SymbolsFollowEachOtherAndTheDimensionsRunAlongThem)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Fan, SectionType::Silencer});
    drawing.BuildDrawing(unit.offer);
    EXPECT_EQ(drawing.drawingKind, ProductionDrawing::kSymbolDrawing);

    std::vector<double> starts;
    for (const Graphic* reference : OfKind(Kind::BlockReference))
        if (reference->block.startsWith("SIM"))
            starts.push_back(drawing.Current()->ExtentsOf(*reference).left);
    ASSERT_EQ(starts.size(), unit.offer.Sections().size());

    // One dimension a symbol, each from where the one before ended, over the symbol's pitch: three symbols and more,
    // so that what one symbol carries over is not counted twice.
    const std::vector<const Graphic*> row = FirstRow(*drawing.Current());
    ASSERT_EQ(row.size(), starts.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(row[i]->vertices[dimension_point::First].x, starts[i]);
        const double end = i + 1 < starts.size() ? starts[i + 1] : row[i]->vertices[dimension_point::Second].x;
        EXPECT_DOUBLE_EQ(row[i]->vertices[dimension_point::Second].x, end);
    }
}

TEST_F(UnitDrawing, EditingALibrarySymbolChangesTheNextDrawing)
{
    TestUnit unit(6, 0, {SectionType::Fan});
    drawing.Redraw(unit.offer);
    const Block* before = drawing.Current()->FindBlock("SIM21");
    ASSERT_TRUE(before);
    const std::size_t graphics = before->graphics.size();

    std::unique_ptr<Drawing> symbol = ReadDxf(ProductionDrawing::LibraryPath("SIM21.dxf"));
    ASSERT_TRUE(symbol);
    symbol->AddCircle(600, 125, 40);
    WriteLibrary(*symbol, "SIM21.dxf");

    drawing.Redraw(unit.offer);
    const Block* after = drawing.Current()->FindBlock("SIM21");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->graphics.size(), graphics + 1);
}

TEST_F(UnitDrawing, TheTitleBlockIsFilledFromTheOfferAndFittedAroundTheDrawing)
{
    TestUnit unit(6, 0, {SectionType::CellFilter, SectionType::Fan});
    unit.offer.header.Cliente = "Ospedale San Marco";
    drawing.Redraw(unit.offer);
    const Extents symbols = [&] {
        Extents extents;
        for (const Graphic* reference : OfKind(Kind::BlockReference))
            if (reference->block.startsWith("SIM"))
                extents.Add(drawing.Current()->ExtentsOf(*reference));
        return extents;
    }();
    const std::vector<Graphic*> groups = OfKind(Kind::Group);
    ASSERT_FALSE(groups.empty());
    const Graphic& title = *groups.back();
    QStringList texts;
    for (const auto& child : title.children)
        if (child->kind == Kind::Text)
            texts << child->text;
    EXPECT_TRUE(texts.contains("Ospedale San Marco"));
    EXPECT_TRUE(texts.contains("Filtro a celle")); // the table's row of the filter
    EXPECT_FALSE(texts.join(' ').contains("/v"));
    // The sheet holds the drawing.
    const Extents sheet = drawing.Current()->ExtentsOf(title);
    EXPECT_LT(sheet.left, symbols.left);
    EXPECT_GT(sheet.right, symbols.right);
    EXPECT_GT(sheet.top, symbols.top);
}

TEST_F(UnitDrawing, TheSheetIsFittedAboutTheDrawingsCentreTwiceItsSizeWithATenthToSpare)
{
    // The template's sheet, as its outside reader measures it: its frame is the whole title block.
    const std::array<double, 4> frame =
        SheetOf(ReadWithOutsideReader(FindFile(Folder::Cad, "Esecutivo.dxf"))["entities"].toArray());
    const double sheetWidth = frame[2] - frame[0], sheetHeight = frame[3] - frame[1];
    ASSERT_NEAR(sheetWidth, 841, 1e-6);
    constexpr double kMargin = 10;
    // A long unit, whose length decides, and a single fan with a tall mark beside it, whose height decides.
    bool byHeight = false, byWidth = false;
    QTemporaryDir folder;
    for (const bool longUnit : {true, false}) {
        SCOPED_TRACE(longUnit ? "long unit" : "single fan");
        const auto made = longUnit
                              ? std::make_unique<TestUnit>(
                                    6, 0,
                                    std::initializer_list<SectionType>{SectionType::CellFilter, SectionType::Fan,
                                                                       SectionType::CellFilter, SectionType::Fan})
                              : std::make_unique<TestUnit>(6, 0, std::initializer_list<SectionType>{SectionType::Fan});
        TestUnit& unit = *made;
        panel::ChoicesOf(unit.offer) = {.titleScale = 50, .sheetFormat = 3};
        drawing.BuildDrawing(unit.offer);
        if (!longUnit) {
            const Extents drawn = drawing.Current()->ExtentsOf();
            drawing.Current()->AddLine(drawn.left, drawn.bottom, drawn.left, drawn.bottom + 3 * drawn.Width());
        }
        const Extents box = drawing.Current()->ExtentsOf();
        const double widthRatio = box.Width() / (sheetWidth - kMargin);
        const double heightRatio = box.Height() / (sheetHeight - kMargin);
        (heightRatio > widthRatio ? byHeight : byWidth) = true;
        const double s = (std::max(widthRatio, heightRatio) + 0.1) * 2;

        drawing.FitTitleBlock(unit.offer);
        ASSERT_TRUE(WriteDxf(*drawing.Current(), folder.filePath("unit.dxf")));
        const QJsonObject read = ReadWithOutsideReader(folder.filePath("unit.dxf"));
        EXPECT_TRUE(OpensClean(read));
        const std::array<double, 4> sheet = SheetOf(read["entities"].toArray());
        EXPECT_NEAR(sheet[2] - sheet[0], s * sheetWidth, 1e-5 * sheetWidth * s);
        EXPECT_NEAR(sheet[3] - sheet[1], s * sheetHeight, 1e-5 * sheetHeight * s);
        // Centred on the drawing, then moved by half the margins, right and down, at the sheet's scale.
        EXPECT_NEAR((sheet[0] + sheet[2]) / 2, box.CentreX() + s * kMargin / 2, 1e-5 * s * sheetWidth);
        EXPECT_NEAR((sheet[1] + sheet[3]) / 2, box.CentreY() - s * kMargin / 2, 1e-5 * s * sheetHeight);
        // The title block states the scale chosen on the production panel, not one of its own.
        QStringList texts;
        for (const QJsonObject& text : EntitiesOfType(read["entities"].toArray(), "TEXT"))
            texts << text["text"].toString();
        EXPECT_EQ(StatedScale(texts), 50);
        EXPECT_TRUE(texts.contains("A3"));
    }
    EXPECT_TRUE(byHeight && byWidth) << "each ratio decides for one of the units";
}

TEST_F(UnitDrawing, ALongDrawersNameIsNarrowedToStayWithinItsCell)
{
    TestUnit unit(6, 0, {SectionType::Fan});
    const QString before = UserName();
    const QString name = QStringLiteral("Maria Giovanna Santangelo Bartolomucci");
    WriteProfileString("Options", "UserName", name);
    drawing.Redraw(unit.offer);
    WriteProfileString("Options", "UserName", before);
    QTemporaryDir folder;
    ASSERT_TRUE(WriteDxf(*drawing.Current(), folder.filePath("unit.dxf")));

    // The outside reader's extents of the name and of the cell it stands in, the smallest rectangle of the title
    // block's lines around the text's point.
    QProcess python;
    python.start("/usr/bin/python3", {"-c", R"(
import ezdxf, sys
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
ms = doc.modelspace()
text = [t for t in ms.query('TEXT') if t.dxf.text == sys.argv[2]][0]
x, y = text.dxf.insert.x, text.dxf.insert.y
ups, flats = [], []
for e in ms.query('LINE LWPOLYLINE'):
    points = [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)] if e.dxftype() == 'LINE' else \
        [(p[0], p[1]) for p in e.get_points()]
    pairs = list(zip(points, points[1:] + points[:1])) if e.dxftype() == 'LWPOLYLINE' else [tuple(points)]
    for a, b in pairs:
        if abs(a[0] - b[0]) < 1e-9 and min(a[1], b[1]) <= y <= max(a[1], b[1]):
            ups.append(a[0])
        if abs(a[1] - b[1]) < 1e-9 and min(a[0], b[0]) <= x <= max(a[0], b[0]):
            flats.append(a[1])
box = bbox.extents([text])
cell = (max(u for u in ups if u <= x), max(f for f in flats if f <= y), min(u for u in ups if u > x),
        min(f for f in flats if f > y))
print(box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y, *cell, text.dxf.width)
)",
                                      folder.filePath("unit.dxf"), name});
    ASSERT_TRUE(python.waitForFinished(60000)) << python.readAllStandardError().toStdString();
    const QStringList figures = QString::fromUtf8(python.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(figures.size(), 9) << python.readAllStandardError().toStdString();
    const auto at = [&](int index) { return figures[index].toDouble(); };
    SCOPED_TRACE(figures.join(' ').toStdString());
    EXPECT_GE(at(0), at(4));
    EXPECT_LE(at(2), at(6));
    EXPECT_GE(at(1), at(5));
    EXPECT_LE(at(3), at(7));
    EXPECT_LT(at(8), 1) << "narrowed by its width factor, its height kept";

    // For people to look at: the title block's corner around the cell, as our reader and painter show it.
    const double cellWidth = at(6) - at(4), cellHeight = at(7) - at(5);
    Extents corner;
    corner.Add(at(4) - 2 * cellWidth, at(5) - 2 * cellHeight);
    corner.Add(at(6) + cellWidth / 10, at(7) + 2 * cellHeight);
    const std::unique_ptr<Drawing> read = ReadDxf(folder.filePath("unit.dxf"));
    ASSERT_TRUE(read);
    QImage picture(1500, 700, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintDrawing(painter, *read, FitTransform(corner, QRectF(10, 10, 1480, 680)));
    painter.end();
    picture.save(ArtifactPath("production_drawing/title_block_corner.png"));
    EXPECT_TRUE(OpensClean(ReadWithOutsideReader(folder.filePath("unit.dxf"))));
}

struct CodeCase {
    const char* code;
    bool ofSection;
    const char* text;
};

TEST_F(UnitDrawing, CodesOfTheLibraryTextsAreFilled)
{
    TestUnit unit(6, 0, {SectionType::Fan});
    unit.offer.unit.RIFERIMENTO = "UTA 2";
    CBaseSect& fan = unit.At(0);
    const CodeCase cases[] = {
        {"Rif. /v920 end", true, "Rif. UTA 2 end"},
        {"/v12345", true, " "}, // a field that the section does not know
        {"/d0", true, "1"},
        {"/vAccessorio", true, ""},
        {"/d90000", false, "Offerta n."},
        {"/v1 /d90000", false, "/v1 Offerta n."}, // with both, the label stays
    };
    for (const CodeCase& entry : cases)
        EXPECT_EQ(drawing::FillInfoCode(unit.offer, entry.ofSection ? &fan : nullptr, entry.code), entry.text)
            << entry.code;
}

} // namespace
