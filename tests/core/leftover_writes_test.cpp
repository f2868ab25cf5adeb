// A program killed between writing a file under its temporary name and renaming it leaves the temporary file beside
// the real one. The next start removes it, unless another program may still be writing it.

#include "core/installation/installation.h"
#include "core/installation/leftover_writes.h"
#include "core/paths.h"
#include "support/files.h"
#include "support/sample_test.h"

#include <QDateTime>

namespace {

class LeftoverWrites : public SampleTest {
protected:
    /// A file of that name in the folder, last written so many seconds ago.
    static QString Leave(Folder folder, const QString& name, int secondsAgo)
    {
        const QString path = FolderPath(folder) + name;
        WriteFile(path, "half a file");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFile::FileModificationTime));
        return path;
    }
};

TEST_F(LeftoverWrites, TheNextStartRemovesWhatAKilledWriteLeftAndNothingElse)
{
    constexpr int kLongAgo = 3600;
    const QString left[] = {
        Leave(Folder::Cad, "2026-L_Aria-Off20260012-AHU 1-31.dxf.part", kLongAgo),
        Leave(Folder::Spreadsheets, "Off20260012/pannelli.xlsx.part", kLongAgo),
        Leave(Folder::Pdf, "Offerta 2026-12.PDF.part", kLongAgo),
        Leave(Folder::Work, "production-out/model/unit.step.partial", kLongAgo),
        Leave(Folder::Work, "production-out/model/frame-1-2.part.partial", kLongAgo),
    };
    const QString kept[] = {
        Leave(Folder::Cad, "being-written.dxf.part", 2),                      // by another program on this installation
        Leave(Folder::Work, "production-out/model/frame-1-2.part", kLongAgo), // a 3-D part
        Leave(Folder::Export, "offer.txp", kLongAgo),
        Leave(Folder::Documents, "notes.part", kLongAgo),
    };

    CloseInstallation();
    ASSERT_TRUE(OpenConfiguration() && OpenDatabases());
    LoadSharedTables();
    for (const QString& path : left)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

} // namespace
