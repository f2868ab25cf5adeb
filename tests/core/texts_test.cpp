/*
 * Checks how the window's texts are held by number, read for a language and kept in a file for
 * later starts. TextTable is tried on its own; the other tests go through CLanguage, which reads
 * the language databases and leaves a kept file that the next CLanguage can use. The fixture first
 * sets the databases' file times an hour back, so that a write during a test stands out as newer.
 */
#include "core/database.h"
#include "core/paths.h"
#include "core/texts.h"
#include "support/files.h"
#include "support/sample_test.h"

#include <QDateTime>
#include <QFile>

namespace {

/// The language databases, as they stand after a start long enough ago that their times tell any later write.
class KeptTextsTest : public SampleTest {
protected:
    KeptTextsTest()
    {
        for (CDBCmdBase* database : {&CDBLanguage(), &CDBLangExtra()})
            Settle(database->Path());
    }

    // A function of its own because ASSERT_TRUE needs one that returns void and cannot stand in a
    // constructor. If it fails, it leaves only this function.
    static void Settle(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFile::FileModificationTime));
    }

    static std::vector<int> TextNumbers()
    {
        std::vector<int> numbers;
        // Columns of a row are counted from 1.
        for (const Row& row : CDBLanguage().OpenQuery("SELECT DISTINCT IDTESTO FROM TESTI ORDER BY IDTESTO"))
            numbers.push_back(row.Int(1));
        return numbers;
    }

    static QString KeptFile() { return InstallationFolder() + QString(kEnglish) + ".texts"; }

    // The SQL that writes the user's wording names the same number, 10010, and the two must stay
    // equal.
    static constexpr TextId kOwnWording{10010};
};

} // namespace

// Added in any order, as a file kept by an earlier version holds them, and the later of two of one number stays, as the
// user's own wording stays over the supplied one.
TEST(TextTable, FindsEachTextByItsNumberWhateverTheOrderItCameIn)
{
    TextTable table;
    table.Add(30, u"thirty");
    table.Add(10, u"ten");
    const QString utf16 = "twenty";
    table.AddUtf16(20, reinterpret_cast<const char*>(utf16.utf16()), utf16.size());
    table.Add(10, u"TEN");
    table.Add(40, u"");
    // Settle comes after the last addition and before the first lookup. Five additions leave four
    // texts, since the second one for number 10 replaces the first.
    table.Settle();

    const struct {
        int id;
        // A null text marks a number that the table lacks, whereas 40 is present with an empty
        // text. QString treats null and empty as equal, so isNull is compared separately.
        QString text;
    } texts[] = {{10, "TEN"}, {20, "twenty"}, {30, "thirty"}, {40, ""}, {15, QString()}, {50, QString()}};
    for (const auto& [id, text] : texts) {
        EXPECT_EQ(table.Text(id), text) << id;
        EXPECT_EQ(table.Text(id).isNull(), text.isNull()) << id;
        EXPECT_EQ(table.Contains(id), !text.isNull()) << id;
    }
    std::vector<int> order;
    table.ForEach([&](int id, QStringView) { order.push_back(id); });
    EXPECT_EQ(order, (std::vector{10, 20, 30, 40}));
    EXPECT_EQ(table.Size(), 4);
}

TEST_F(KeptTextsTest, ALaterStartReadsTheSameTextsFromWhatTheFirstKept)
{
    const CLanguage read(kEnglish);
    ASSERT_TRUE(QFile::exists(KeptFile()));
    const CLanguage kept(kEnglish);
    EXPECT_EQ(kept.Name(), kEnglish);
    EXPECT_EQ(kept.Code(), "en");
    for (const int number : TextNumbers())
        ASSERT_EQ(kept.GetText(TextId{number}), read.GetText(TextId{number})) << number;

    CLanguage unknown;
    EXPECT_FALSE(unknown.SetLanguage("Klingon"));
    EXPECT_FALSE(unknown.SetLanguage("Klingon")) << "kept, it still says that Italian stood in";
    EXPECT_EQ(unknown.Name(), kItalian);
}

TEST_F(KeptTextsTest, TheUsersOwnWordingIsReadOnceItIsWritten)
{
    const QString supplied = CLanguage(kEnglish).GetText(kOwnWording);
    Edit(CDBLangExtra(), "REPLACE INTO TESTI (IDTESTO, IDLINGUA, TESTO) VALUES (10010, 2, 'Fans and ventilation')");
    EXPECT_EQ(CLanguage(kEnglish).GetText(kOwnWording), "Fans and ventilation") << "just written";
    // The database now looks an hour old again although its content has changed, and the new
    // wording must still be the one that is read.
    Settle(CDBLangExtra().Path());
    EXPECT_EQ(CLanguage(kEnglish).GetText(kOwnWording), "Fans and ventilation") << "at a later start";
    EXPECT_NE(supplied, "Fans and ventilation");
}

TEST_F(KeptTextsTest, AKeptFileCutShortIsReadFromTheDatabasesAgain)
{
    const QString supplied = CLanguage(kEnglish).GetText(kOwnWording);
    const QByteArray whole = ReadFile(KeptFile());
    // Only the last three bytes are missing, so the beginning of the file is still as it should
    // be.
    WriteFile(KeptFile(), whole.left(whole.size() - 3));
    EXPECT_EQ(CLanguage(kEnglish).GetText(kOwnWording), supplied);
}
