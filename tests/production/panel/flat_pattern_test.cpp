#include "production/drawing/sheet_flat_pattern.h"

#include "formats/cad/dxf_file.h"
#include "model/casing/cased_unit.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_part.h"
#include "model/casing/sheet_parts.h"
#include "production/drawing/production_drawing.h"
#include "production/panel/sheet_metal_export.h"
#include "support/python_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <array>

namespace {

/// Chains the file's lines end to end, as ezdxf reads them, and gives the loop's corners, whether it closes, its
/// extents and the circles.
constexpr char kReader[] = R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
lines = [((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6)), (round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))) for e in msp.query('LINE')]
chain, rest = [lines[0][0], lines[0][1]], lines[1:]
while rest:
    nxt = next((l for l in rest if l[0] == chain[-1]), None)
    if nxt is None: break
    rest.remove(nxt); chain.append(nxt[1])
xs = [p[0] for p in chain]; ys = [p[1] for p in chain]
print(json.dumps({'lines': len(lines), 'unchained': len(rest), 'closed': chain[-1] == chain[0],
                  'width': max(xs) - min(xs), 'height': max(ys) - min(ys), 'left': min(xs), 'top': max(ys),
                  'circles': [[c.dxf.center.x, c.dxf.center.y, c.dxf.radius] for c in msp.query('CIRCLE')]}))
)";

class FlatPattern : public CasedUnitTest {
protected:
    FlatPattern()
    {
        AddTypicalSections();
        Compute();
        drawing.SetCurrent(&sheet);
    }

    /// An outer panel skin 1000 x 500 with two flanges of 30 mm along its ends and 25 mm along its sides.
    static CQuotaLamiera Skin(const QString& code)
    {
        CQuotaLamiera part;
        part.testo = code;
        part.quote.assign(part_dim::Count, 0);
        part.quote[part_dim::Length] = 1000;
        part.quote[part_dim::Height] = 500;
        part.quote[part_dim::FlangeA] = part.quote[part_dim::FlangeB] = 30;
        part.quote[part_dim::FlangeC] = part.quote[part_dim::FlangeD] = 25;
        part.formulaMateriale = "-1";
        part.spessore = 1;
        return part;
    }

    QJsonObject Read()
    {
        const QString path = folder.filePath("part.dxf");
        EXPECT_TRUE(cad::WriteDxf(sheet, path));
        return RunPythonReader(kReader, {path});
    }

    ProductionDrawing drawing;
    cad::Drawing sheet;
    QTemporaryDir folder;
};

} // namespace

namespace {

TEST_F(FlatPattern, AFlangedSkinIsAClosedOutlineOfItsDevelopedSizesWithEveryHoleOfItsRow)
{
    const CQuotaLamiera part = Skin("PANN-X40A_E");
    const double p = drawing::BendDeduction(offer, part, nullptr);
    ASSERT_GT(p, 0) << "the unit's sheet is in stock";
    ASSERT_TRUE(drawing::DrawFlatPattern(drawing, offer, part, {.pressureSkin = true}));
    const QJsonObject flat = Read();

    EXPECT_TRUE(flat["closed"].toBool());
    EXPECT_EQ(flat["unchained"].toInt(), 0);
    EXPECT_EQ(flat["lines"].toInt(), 12) << "a flange on each edge, its corners cut out";
    EXPECT_NEAR(flat["width"].toDouble(), 1000 + 2 * (30 - p), 1e-6);
    EXPECT_NEAR(flat["height"].toDouble(), 500 + 2 * (25 - p), 1e-6);

    // The pressure skins' row: from 20 mm after the first bend to 20 mm before the second, 960 mm at most 200 apart,
    // which takes six holes of 6 mm, 192 mm apart, 20 mm above the face's lower edge.
    const QJsonArray circles = flat["circles"].toArray();
    ASSERT_EQ(circles.size(), 6) << QJsonDocument(circles).toJson().toStdString();
    for (int i = 0; i < circles.size(); ++i) {
        const QJsonArray circle = circles[i].toArray();
        EXPECT_NEAR(circle[0].toDouble(), 30 - p + 20 + 192 * i, 1e-6);
        EXPECT_NEAR(circle[1].toDouble(), 20 - 500, 1e-6);
        EXPECT_EQ(circle[2].toDouble(), 3);
    }
}

TEST_F(FlatPattern, InnerAndOuterSkinsTakeTheRowsOfTheirKind)
{
    const CQuotaLamiera inner = Skin("PANN-X40A_I");
    const double p = drawing::BendDeduction(offer, inner, nullptr);
    ASSERT_TRUE(drawing::DrawFlatPattern(drawing, offer, inner));
    // 25 mm in from each end, every 250 mm over 950 mm: four holes of 8 mm.
    const QJsonArray row = Read()["circles"].toArray();
    ASSERT_EQ(row.size(), 4);
    EXPECT_NEAR(row[3].toArray()[0].toDouble(), 30 - p + 25 + 750, 1e-6);
    EXPECT_EQ(row[3].toArray()[2].toDouble(), 4);

    sheet.Clear();
    ASSERT_TRUE(drawing::DrawFlatPattern(drawing, offer, Skin("PANN-X40A_E")));
    // The outer skin's one foam hole, 100 mm after the first bend.
    const QJsonArray foam = Read()["circles"].toArray();
    ASSERT_EQ(foam.size(), 1);
    EXPECT_NEAR(foam[0].toArray()[0].toDouble(), 30 - p + 100, 1e-6);
    EXPECT_EQ(foam[0].toArray()[2].toDouble(), 6);
}

// A dimension formula may go on after ";" with the profile that the flange is folded to, as the catalogue writes it.
TEST_F(FlatPattern, AFlangeWhoseFormulaDescribesAFoldedProfileIsDrawnWithIt)
{
    CQuotaLamiera part;
    part.formuleQuote.assign(part_dim::Count, QString());
    part.formuleQuote[part_dim::Length] = "1000";
    part.formuleQuote[part_dim::Height] = "500";
    part.formuleQuote[part_dim::Pieces] = "1";
    constexpr int kFoldedA = 10; // the first edge's profile, drawn upwards from the start
    part.formuleQuote[kFoldedA] = "30;100;20";
    part.formulaMateriale = part.formulaSpessore = "-1";
    std::vector<CQuotaLamiera> parts{part};
    casing::CalcolaQuoteLamiera(offer, parts);
    ASSERT_EQ(parts[0].Dimension(kFoldedA), 30) << "the flange's size is the text before the profile";
    ASSERT_TRUE(drawing::DrawFlatPattern(drawing, offer, parts[0]));

    std::vector<std::array<double, 4>> lines;
    for (const auto& graphic : sheet.Graphics())
        if (graphic->kind == cad::Kind::Line)
            lines.push_back(
                {graphic->vertices[0].x, graphic->vertices[0].y, graphic->vertices[1].x, graphic->vertices[1].y});
    // 100 mm up, a bend of 20 x 20, then the flange's own 30 mm.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::array{0.0, 0.0, 0.0, 100.0}));
    EXPECT_EQ(lines[1], (std::array{0.0, 100.0, 20.0, 120.0}));
    EXPECT_EQ(lines[2], (std::array{20.0, 120.0, 50.0, 120.0}));
}

// A formula that calls a function separates its arguments with ";": it describes no profile.
TEST_F(FlatPattern, AFormulaWithAFunctionIsNoProfile)
{
    const auto value = [](const QString& formula) { return formula.toDouble(); };
    double x = 0, y = 0;
    EXPECT_FALSE(drawing.DrawProfileOutline("IF(@HRH1@=1;30;0)", 10, value, x, y, true));
    EXPECT_TRUE(drawing.DrawProfileOutline("30;100;20", 10, value, x, y, true));
}

TEST_F(FlatPattern, APartWithoutDimensionsDrawsNothing)
{
    CQuotaLamiera part;
    EXPECT_FALSE(drawing::DrawFlatPattern(drawing, offer, part));
    EXPECT_EQ(sheet.Count(), 0);
}

} // namespace

namespace {

TEST_F(FlatPattern, TheExportWritesEachFlatPartIntoTheOffersOwnFolderAndClearsOnlyThat)
{
    offer.header.ANNO = 2026;
    offer.header.PROGR = 14;
    offer.header.Cliente = "Rossi/Nord";
    offer.unit.RIFERIMENTO = "UTA 1";
    offer.unit.IDOfferRighe = 57;
    CQuotaLamiera skin = Skin("PANN-X40A_I");
    skin.tipo = part_kind::Numbered;
    State().m_lamierati = {skin};
    const QString base = folder.filePath("dwg");
    QDir().mkpath(base);
    QFile library(base + "/Esecutivo.dxf");
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.close();

    const std::optional<QString> own = panel::PrepareOfferFolder(offer, base, true);
    ASSERT_TRUE(own);
    EXPECT_EQ(QFileInfo(*own).fileName(), "2026-Rossi_Nord-Off20260014-UTA 1-57");
    QFile old(*own + "/old.dxf");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_TRUE(panel::PrepareOfferFolder(offer, base, true));
    EXPECT_FALSE(QFile::exists(*own + "/old.dxf"));

    EXPECT_EQ(panel::ExportSheetParts(offer, *own), 1);
    const QJsonObject flat = RunPythonReader(kReader, {*own + "/1-PANN-X40A_I.dxf"});
    EXPECT_TRUE(flat["closed"].toBool());
    EXPECT_EQ(flat["circles"].toArray().size(), 4);
    EXPECT_TRUE(QFile::exists(base + "/Esecutivo.dxf"));
}

TEST_F(FlatPattern, AnOfferFolderThatCannotBeMadeEndsTheExportWithNothingDeleted)
{
    QFile blocker(folder.filePath("dwg"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    messages.Expect("Impossibile creare la cartella");
    EXPECT_FALSE(panel::PrepareOfferFolder(offer, folder.filePath("dwg"), true));
    EXPECT_TRUE(QFile::exists(folder.filePath("dwg")));
}

} // namespace
