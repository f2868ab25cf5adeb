// Damaged drawing templates, block libraries, spreadsheet templates and 3-D templates give a message, never a crash:
// each is put, damaged, in the installation's own folder, which is searched before the supplied one.

#include "core/cached.h"
#include "core/paths.h"
#include "core/profile.h"
#include "output/reports/sheet_exports.h"
#include "production/drawing/drawing_files.h"
#include "production/drawing/production_drawing.h"
#include "production/exports/bill_export.h"
#include "production/model3d/solid_exporter.h"
#include "support/files.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <random>

namespace {

/// Ways in which a file is found damaged, taken in turn.
enum class DamageKind { Empty, Truncated, Garbled };
constexpr int kDamageKinds = 3;

QByteArray Damaged(QByteArray content, DamageKind damage, std::mt19937& random)
{
    switch (damage) {
    case DamageKind::Empty: return {};
    case DamageKind::Truncated: return content.left(static_cast<qsizetype>(random() % (content.size() + 1)));
    case DamageKind::Garbled:
        for (qsizetype i = 0; i < 1 + content.size() / 20; ++i)
            content[static_cast<qsizetype>(random() % content.size())] = static_cast<char>(random());
        return content;
    }
    return content;
}

/// The supplied files below a folder of the sample's data.
QStringList SuppliedFiles(const QString& folder)
{
    QStringList files;
    for (QDirIterator each(SuppliedDataFolder() + folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
        files << each.next();
    files.sort();
    return files;
}

class DamagedProductionFiles : public SampleTest {
protected:
    DamagedProductionFiles()
    {
        messages.Allow({});
        unit.editor.RecalcUnit();
    }

    /// Writes the file, damaged in the next way, at `copy`; the way it was damaged.
    DamageKind WriteDamaged(const QString& original, const QString& copy)
    {
        const auto damage = static_cast<DamageKind>(m_next++ % kDamageKinds);
        QDir().mkpath(QFileInfo(copy).path());
        EXPECT_TRUE(WriteFileAtomically(copy, Damaged(ReadFile(original), damage, m_random)));
        ResetCaches();
        return damage;
    }

    /// Messages shown since the count was taken.
    std::size_t MessagesSince(std::size_t count) const { return messages.All().size() - count; }

    ReferenceUnit unit;

private:
    std::mt19937 m_random{29};
    int m_next = 0;
};

} // namespace

TEST_F(DamagedProductionFiles, ADrawingTemplateOrBlockLibraryEndsInAMessageOrADrawing)
{
    const QDir supplied(SuppliedDataFolder() + "cad");
    QTemporaryDir out;
    for (const QString& original : SuppliedFiles("cad")) {
        SCOPED_TRACE(original.toStdString());
        const QString copy = FolderPath(Folder::Cad) + supplied.relativeFilePath(original);
        const DamageKind damage = WriteDamaged(original, copy);
        const std::size_t before = messages.All().size();
        ProductionDrawing drawing;
        if (drawing.OnStartCadEngine()) {
            drawing.Redraw(unit.offer);
            QString error;
            EXPECT_TRUE(drawing::SaveDrawingAs(drawing, out.filePath("unit.dxf"), &error)) << error.toStdString();
        }
        // An empty file is read by nothing: whoever needed it said so.
        if (damage == DamageKind::Empty && supplied.relativeFilePath(original) == "Esecutivo.dxf") {
            EXPECT_GT(MessagesSince(before), 0u);
        }
        QFile::remove(copy);
    }
}

TEST_F(DamagedProductionFiles, ASpreadsheetTemplateEndsInAMessageOrAWorkbook)
{
    SetFolderPath(Folder::Spreadsheets, FolderPath(Folder::Work) + "sheets-out/");
    const QDir supplied(SuppliedDataFolder() + "sheets");
    for (const QString& original : SuppliedFiles("sheets")) {
        SCOPED_TRACE(original.toStdString());
        // The templates are looked for in the spreadsheets' folder before the supplied ones.
        const QString copy = FolderPath(Folder::Spreadsheets) + supplied.relativeFilePath(original);
        const DamageKind damage = WriteDamaged(original, copy);
        const std::size_t before = messages.All().size();
        using bills::BillKind;
        int written = 0;
        for (const BillKind kind :
             {BillKind::Panels, BillKind::Profiles, BillKind::SheetMetal, BillKind::BaseFrame, BillKind::Roof})
            written += !bills::ExportDistintaExcel(unit.offer, kind).isEmpty();
        const QString folder = FolderPath(Folder::Spreadsheets);
        written += sheet_exports::ExportDistintaBaseExcel(unit.offer, folder + "db.xlsx");
        written += sheet_exports::ExportTempiExcel(unit.offer, folder + "times.xlsx");
        written += sheet_exports::ExportRiepilogoCostiExcel(unit.offer, sheet_exports::CostList(unit.offer),
                                                            folder + "costs.xlsx");
        EXPECT_GT(written, 0) << "one damaged template leaves the others' workbooks";
        if (damage == DamageKind::Empty) {
            EXPECT_GT(MessagesSince(before), 0u);
        }
        QFile::remove(copy);
    }
}

TEST_F(DamagedProductionFiles, DamagedThreeDTemplatesEndInMessages)
{
    // The whole library, each file damaged in one of the ways, in a library folder of its own.
    QTemporaryDir library;
    const QDir supplied(SuppliedDataFolder() + "model3d");
    for (const QString& original : SuppliedFiles("model3d"))
        WriteDamaged(original, library.filePath(supplied.relativeFilePath(original)));
    QTemporaryDir out;
    C3DSolidExporter exporter;
    exporter.libraryFolder = library.path();
    exporter.outputFolder = out.path();
    const std::size_t before = messages.All().size();
    exporter.Connect();
    exporter.ExportUnit(unit.offer);
    EXPECT_GT(MessagesSince(before), 0u);
}
