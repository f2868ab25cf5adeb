/*
 * Checks where a production drawing is stored, what saving writes and how starting copes with a
 * bad template. Paths are built from the offer's header, the unit's id and the save mode, so the
 * tests fill in those fields first. The saving tests then write real files under the drawings
 * folder and read one back, and the template test plants faulty files where the engine looks for
 * its own.
 */
#include "core/format.h"
#include "core/profile.h"
#include "drawing_fixture.h"
#include "production/drawing/drawing_files.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace drawing;

class DrawingFiles : public DrawingTest {
protected:
    /// The path under the drawings folder.
    static QString Relative(const QString& path) { return QDir(FolderPath(Folder::Cad)).relativeFilePath(path); }
};

struct FolderCase {
    const char* attention;
    const char* path;
};

TEST_F(DrawingFiles, TheOfferFilesItsDrawingsInAFolderThatCannotLeaveTheDrawingsFolder)
{
    TestUnit unit;
    unit.offer.header.ANNO = 24;
    unit.offer.header.PROGR = 7;
    unit.offer.unit.IDOfferRighe = 12;
    // Attenzione names the folder. Slashes become dashes and quotes underscores, while the colon
    // and the question mark leave no trace. A text that is empty, blank, "." or ".." falls back to
    // the offer's own name: year 24 and number 7 give Off247. The file name ignores Attenzione and
    // ends in the unit's id, 12.
    const FolderCase cases[] = {
        {"", "Off247/Off247--12.dxf"},
        {"A/B", "A-B/Off247--12.dxf"},
        {"Ing. Rossi: \"urgente\"?", "Ing. Rossi _urgente_/Off247--12.dxf"},
        {"..", "Off247/Off247--12.dxf"},
        {".", "Off247/Off247--12.dxf"},
        {"../../etc", "_.-..-etc/Off247--12.dxf"}, // no hidden folder either
        {"  ", "Off247/Off247--12.dxf"},
    };
    for (const FolderCase& entry : cases) {
        unit.offer.header.Attenzione = entry.attention;
        const QString path = DrawingPath(unit.offer, SaveMode::Offer);
        EXPECT_EQ(Relative(path), entry.path) << entry.attention;
        // Without the regression argument, Filed gives the same path as Offer.
        EXPECT_EQ(path, DrawingPath(unit.offer, SaveMode::Filed)) << "mode 2 outside a regression run";
    }
}

TEST_F(DrawingFiles, TheRegressionRunNamesItsDrawingByUserRevisionOfferUnitAndFlow)
{
    TestUnit unit(6, 8000, {SectionType::Fan});
    unit.offer.header.IDOffer = 3;
    unit.offer.header.REVISIONE = "27";
    unit.offer.unit.IDOfferRighe = 57;
    // The user name is read from the profile, so it is written before the path is built. Its slash
    // must become a dash, or it would add a folder level.
    WriteProfileString("Options", "UserName", "m/rossi");
    const QString path = DrawingPath(unit.offer, SaveMode::Filed, {.active = true, .folder = "/tmp/regression"});
    // Reads as m-rossi, AA for revision 27, CAD, offer 3, unit 57 and flow 8000.
    EXPECT_EQ(path, "/tmp/regression/DWG/m-rossiAACAD3-57-8000.dxf");

    // This is not spreadsheet numbering: each full 26 puts one more A in front, and just the last
    // letter counts. So 53 = 2 * 26 + 1 gives AA and A, not BA, and 78 gives AA and Z. Revision 0
    // falls on the character before A.
    const std::pair<int, const char*> letters[] = {{1, "A"},    {26, "Z"},   {27, "AA"},   {52, "AZ"},
                                                   {53, "AAA"}, {78, "AAZ"}, {79, "AAAA"}, {0, "@"}};
    for (const auto& [revision, text] : letters)
        EXPECT_EQ(RevisionLetters(revision), text) << revision;
}

TEST_F(DrawingFiles, EachModeWritesItsFileAndMakesTheFoldersItNeeds)
{
    TestUnit unit(6, 0, {SectionType::Fan});
    unit.offer.unit.IDOfferRighe = 57;
    // The slash makes the offer's file need a folder of its own, which saving has to create.
    unit.offer.header.Attenzione = "A/B";
    drawing.Redraw(unit.offer);
    ASSERT_TRUE(OnSaveDrawing(drawing, unit.offer, SaveMode::Temporary));
    EXPECT_EQ(Relative(TemporaryDrawingPath(unit.offer)), "TEMP/dwg57.dxf");
    EXPECT_TRUE(QFile::exists(TemporaryDrawingPath(unit.offer)));
    ASSERT_TRUE(OnSaveDrawing(drawing, unit.offer, SaveMode::Offer));
    const auto saved = cad::ReadDxf(DrawingPath(unit.offer, SaveMode::Offer));
    ASSERT_TRUE(saved);
    // The parameter hides the fixture's member of the same name, so one count serves both the
    // saved file and the live drawing.
    const auto references = [](const cad::Drawing& drawing) {
        return std::ranges::count_if(drawing.Graphics(),
                                     [](const auto& graphic) { return graphic->kind == cad::Kind::BlockReference; });
    };
    EXPECT_EQ(references(*saved), references(*drawing.Current()));
    EXPECT_EQ(DefaultDrawingName(unit.offer),
              QString("Off%1-%2.dxf").arg(unit.offer.header.ANNO).arg(unit.offer.header.PROGR));
}

TEST_F(DrawingFiles, WithoutAStartedDrawingNothingIsWritten)
{
    TestUnit unit;
    // The fixture's own drawing is already started, so this test needs a second one that is not.
    ProductionDrawing idle;
    EXPECT_FALSE(OnSaveDrawing(idle, unit.offer, SaveMode::Temporary));
    EXPECT_FALSE(QFile::exists(TemporaryDrawingPath(unit.offer)));
}

TEST_F(DrawingFiles, ATemplateThatCannotServeIsToldWhatIsWrongAndTriedAgainAtTheNextStart)
{
    const QString folder = FolderPath(Folder::Cad);
    const QString broken = folder + "Esecutivo.dxf";
    // QFile creates the file but not its folder.
    CreateFolderIfMissing(folder);
    const auto write = [&](const QByteArray& content) {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    // A valid drawing with layer 0 alone, so that it fails on the required layers and not on
    // reading.
    cad::Drawing other(broken);
    other.AddLayer("0");
    // The files are made by functions, run one at a time in the loop, because all of them
    // overwrite the same path.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { write({}); }, "è vuoto"},
        {[&] { write("not a drawing"); }, "non è un disegno DXF leggibile"},
        {[&] { ASSERT_TRUE(cad::WriteDxf(other, broken)); },
         "è un disegno DXF, ma non ha i layer quote, TABELLA, PROFILI"},
    };
    for (const auto& [make, fault] : cases) {
        SCOPED_TRACE(fault);
        make();
        ProductionDrawing engine;
        messages.Expect(Format("Il modello del disegno di produzione %s %s", QDir::toNativeSeparators(broken), fault));
        EXPECT_FALSE(engine.StartCadEngine());
        EXPECT_THAT(messages.All().back().text.toStdString(),
                    testing::HasSubstr(
                        ("Toglierlo dalla cartella " + QDir::toNativeSeparators(folder.chopped(1))).toStdString()));
        EXPECT_FALSE(engine.IsStarted());
        // A second message is expected from the same engine: a failed template is not remembered
        // but loaded and reported again.
        messages.Expect("Esecutivo.dxf");
        EXPECT_FALSE(engine.OnStartCadEngine() && engine.Template()) << "no template, no start";
    }

    ProductionDrawing engine;
    // With the faulty file gone, the search gets past the installation's folder to the supplied
    // template.
    QFile::remove(broken);
    EXPECT_TRUE(engine.StartCadEngine());
    ASSERT_TRUE(engine.Template());
    EXPECT_TRUE(engine.Template()->FindBlock("Cartiglio"));
}

} // namespace
