// The copy of a library file when the copy itself fails, and onto a part that another program holds open.

#include "production/model3d/solid_exporter.h"
#include "support/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CopyPartFileInUse, AFailedCopyIsNoFreshCopyAndAPartInUseIsReplacedWhenAsked)
{
    const QTemporaryDir folder;
    C3DSolidExporter exporter;
    WriteFile(folder.filePath("source.part"), "new");

    // Nothing to copy: with or without overwrite nothing was made, so nothing may be filled in.
    for (const bool overwrite : {false, true}) {
        EXPECT_EQ(exporter.CopyPartFile(folder.filePath("gone.part"), folder.filePath("made.part"), overwrite),
                  copy_code::Failed)
            << overwrite;
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("made.part")));
    }

    // Held open for writing by another program: kept without overwrite, replaced with it.
    WriteFile(folder.filePath("open.part"), "old");
    QFile held(folder.filePath("open.part"));
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    EXPECT_EQ(exporter.CopyPartFile(folder.filePath("source.part"), folder.filePath("open.part"), false),
              copy_code::Existing);
    EXPECT_EQ(ReadFile(folder.filePath("open.part")), "old");
    EXPECT_EQ(exporter.CopyPartFile(folder.filePath("source.part"), folder.filePath("open.part"), true),
              copy_code::Copied);
    EXPECT_EQ(ReadFile(folder.filePath("open.part")), "new");
}

} // namespace
