// A layout is read once and kept for later prints, as long as none of the files it came from changes.

#include "formats/pages/layout_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// gtest builds a new fixture for each test, so each works in an empty temporary folder and its
// layout has a path that no earlier test has loaded.
class KeptLayout : public testing::Test {
protected:
    /// Written at the given time of change: by default long enough ago that a later write tells itself apart.
    QString Write(const QString& name, const QByteArray& content,
                  const QDateTime& changed = QDateTime::currentDateTimeUtc().addSecs(-3600))
    {
        // Names such as styles/house.ogs hold a folder, which must exist before the file is opened
        // for writing.
        QDir().mkpath(QFileInfo(m_folder.filePath(name)).path());
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        EXPECT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
        return file.fileName();
    }

    /// Of the layout's first cell.
    static CellStyle Style(const QString& path, const QString& styleFolder = {})
    {
        const LoadedLayout layout = LoadLayout(path, styleFolder);
        EXPECT_TRUE(layout) << layout.error.toStdString();
        // A failed load has already been noted above; the plain style returned then lets the test
        // go on without reading a missing cell.
        return layout ? *layout.grid.Find(1, 1)->style : CellStyle();
    }

    // Half an hour after the default time of change and half an hour before now: it differs from
    // the first write, yet is not a write of this moment.
    const QDateTime m_later = QDateTime::currentDateTimeUtc().addSecs(-1800);
    QTemporaryDir m_folder;
};

TEST_F(KeptLayout, AChangedLayoutOrStyleSheetIsReadAgain)
{
    Write("house.ogs", "style cell bold\n");
    const QString layout = Write("a.ogl", "use house.ogs\nrow | 4 cell: one\n");
    EXPECT_EQ(LoadLayout(layout).grid.Text(1, 1), "one");
    EXPECT_TRUE(Style(layout).bold);

    // Both texts have the same length, so the time of change is all that tells this file from the
    // one before.
    Write("a.ogl", "use house.ogs\nrow | 4 cell: two\n", m_later);
    EXPECT_EQ(LoadLayout(layout).grid.Text(1, 1), "two");
    // The layout itself stays untouched here; the change lies in the sheet it names.
    Write("house.ogs", "style cell italic\n", m_later);
    EXPECT_TRUE(Style(layout).italic && !Style(layout).bold);

    QFile::remove(m_folder.filePath("house.ogs"));
    EXPECT_THAT(LoadLayout(layout).error.toStdString(), testing::HasSubstr("house.ogs"));
}

TEST_F(KeptLayout, AStyleSheetPutBesideTheLayoutLaterTakesTheStyleFoldersPlace)
{
    const QString styles = QFileInfo(Write("styles/house.ogs", "style cell bold\n")).path();
    const QString layout = Write("own/a.ogl", "use house.ogs\nrow | 4 cell: one\n");
    EXPECT_TRUE(Style(layout, styles).bold);
    // No file that the earlier load read has changed, and this one is dated an hour back. The
    // layout must notice that a place which was empty is now filled.
    Write("own/house.ogs", "style cell underline\n");
    EXPECT_TRUE(Style(layout, styles).underline && !Style(layout, styles).bold);
}

TEST_F(KeptLayout, ALayoutWrittenJustNowIsReadAgainAtTheSameSizeAndTime)
{
    // Both writes share this time, and the two texts are equally long, so neither size nor time
    // shows the change.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString layout = Write("a.ogl", "row | 4: one\n", now);
    EXPECT_EQ(LoadLayout(layout).grid.Text(1, 1), "one");
    Write("a.ogl", "row | 4: two\n", now);
    EXPECT_EQ(LoadLayout(layout).grid.Text(1, 1), "two");
}

} // namespace
