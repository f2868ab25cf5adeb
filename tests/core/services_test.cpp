/*
 * Checks the program's basic services against real files: finding and naming files, the profile
 * and the settings, texts, mail, background jobs and stored secrets. Most tests run on the
 * SampleTest fixture, write into the folders it gives them and read the outcome back through the
 * functions under test. The thread job needs no such folders and is tested without the fixture.
 * Several tests change state that outlasts a single call, such as a folder's path, the profile or
 * PATH, so the order of writing, closing and reading inside a test matters.
 */
#include "core/mail_sender.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/secret_store.h"
#include "core/texts.h"
#include "core/thread_job.h"
#include "support/files.h"
#include "support/sample_test.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>

#include <future>
#include <sys/time.h>

using ServicesTest = SampleTest;

TEST_F(ServicesTest, FilesAreFoundInAnyCaseButNeverOutsideTheirFolder)
{
    // The file lies in a subfolder under a mixed-case name. Asked for with a backslash and other
    // case, it comes back with the spelling it has on disk.
    const QString own = FolderPath(Folder::Reports) + "ExtraRpt/Cover.ogl";
    WriteFile(own, "x");
    EXPECT_EQ(FindFile(Folder::Reports, "EXTRARPT\\cover.OGL"), own);
    EXPECT_EQ(FindFile(Folder::Reports, "absent.ogl"), "");
    EXPECT_EQ(FindFile(Folder::Reports, "extrarpt/../../zelnortolvena.cfg"), "");
    // This file exists, yet its absolute path finds nothing: a name counts only relative to the
    // folder it is looked up in.
    EXPECT_EQ(FindFile(Folder::Reports, own), "");

    // The supplied house.ogs answers until the installation has a file of that name. From then on
    // the installation's own file wins, although its name is in capitals.
    EXPECT_TRUE(FindFile(Folder::Reports, "house.ogs").startsWith(SuppliedDataFolder()));
    WriteFile(FolderPath(Folder::Reports) + "HOUSE.OGS", "x");
    EXPECT_TRUE(FindFile(Folder::Reports, "house.ogs").startsWith(InstallationFolder()));
}

TEST_F(ServicesTest, ALookupScopeKeepsItsAnswersOnlyForSuppliedFoldersAndOnlyWhileItLives)
{
    // Neither file exists when the scope opens. Both are asked for once in vain and then written,
    // so the second round of lookups shows which misses were remembered.
    const QString layout = FolderPath(Folder::Reports) + "Late.ogl";
    const QString document = FolderPath(Folder::Documents) + "late.txt";
    {
        const FileLookupScope outer;
        EXPECT_EQ(FindFile(Folder::Reports, "late.ogl"), "");
        EXPECT_EQ(FindFile(Folder::Documents, "late.txt"), "");
        WriteFile(layout, "x");
        WriteFile(document, "x");
        {
            // A nested scope that opens and closes must not discard what the outer one remembers:
            // the lookup of late.ogl after it still misses.
            const FileLookupScope inner;
        }
        EXPECT_EQ(FindFile(Folder::Reports, "late.ogl"), "") << "the scope takes the folder as it stood";
        EXPECT_EQ(FindFile(Folder::Documents, "late.txt"), document) << "a folder that the program writes";
    }
    // No scope is open any more, so the file written meanwhile is found.
    EXPECT_EQ(FindFile(Folder::Reports, "late.ogl"), layout);
}

// A folder's listing outlives its scope only while the folder stays as it was: a file added in between, or a link whose
// file went away (which leaves the folder as it was), is seen by the next scope.
TEST_F(ServicesTest, TheNextLookupScopeSeesWhatChangedInAFolderListedBefore)
{
    const QString own = FolderPath(Folder::Reports);
    const QString elsewhere = FolderPath(Folder::Documents) + "target.ogl";
    WriteFile(own + "first.ogl", "x");
    WriteFile(elsewhere, "x");
    ASSERT_TRUE(QDir().mkpath(own + "Links"));
    // The link lies in Reports but its target lies in Documents, so the target can go away without
    // a change to the folder that lists the link.
    ASSERT_TRUE(QFile::link(elsewhere, own + "Links/linked.ogl"));
    // As if both folders had been written an hour ago, long enough for any file system's clock.
    constexpr int kHour = 3600;
    const timeval before{QDateTime::currentSecsSinceEpoch() - kHour, 0};
    // The times are set only after the files and the link are made, because each new entry in a
    // folder gives that folder a fresh time.
    for (const QString& folder : {own, own + "Links"}) {
        const timeval times[2] = {before, before};
        ASSERT_EQ(::utimes(QFile::encodeName(folder).constData(), times), 0);
    }
    {
        const FileLookupScope scope;
        EXPECT_EQ(FindFile(Folder::Reports, "second.ogl"), "");
        EXPECT_EQ(FindFile(Folder::Reports, "links/linked.ogl"), own + "Links/linked.ogl");
    }
    // This gives the Reports folder a new modification time, clearly apart from the one set an
    // hour back, while Links keeps its old time when the target is removed next.
    WriteFile(own + "Second.ogl", "x");
    ASSERT_TRUE(QFile::remove(elsewhere));
    const FileLookupScope scope;
    EXPECT_EQ(FindFile(Folder::Reports, "second.ogl"), own + "Second.ogl");
    EXPECT_EQ(FindFile(Folder::Reports, "links/linked.ogl"), "");
}

// Inside a scope, a name is answered from its folders' listings: it must find what a lookup on its own finds.
TEST_F(ServicesTest, ALookupScopeFindsWhatALookupOnItsOwnFinds)
{
    const QString own = FolderPath(Folder::Reports);
    // Twice.ogl and TWICE.ogl can only stand side by side where the file system tells case apart.
    // Folder.ogl is a folder that bears a file's name.
    for (const char* file : {"ExtraRpt/Cover.ogl", "Twice.ogl", "TWICE.ogl", "Folder.ogl/inside.ogl", "HOUSE.OGS"})
        WriteFile(own + file, "x");
    // The target has never existed: the link shows up in a listing though there is no file behind
    // it.
    ASSERT_TRUE(QFile::link(own + "gone.ogl", own + "Dangling.ogl"));
    const QStringList names{
        "extrarpt\\COVER.ogl", "Twice.ogl", "TWICE.ogl",    "twice.ogl",  "folder.ogl",  "FOLDER.OGL/Inside.ogl",
        "dangling.ogl",        "house.ogs", "battelet.OGL", "absent.ogl", "Cover.ogl/x", "extrarpt/../Twice.ogl"};
    // These answers are gathered before the test opens its scope and serve as the reference for
    // it. The indexes below follow the order of names: 0 is the cover, 2 is TWICE.ogl, 4 is
    // folder.ogl and 8 is battelet.OGL.
    QStringList alone;
    for (const QString& name : names)
        alone << FindFile(Folder::Reports, name);
    EXPECT_EQ(alone[0], own + "ExtraRpt/Cover.ogl");
    EXPECT_EQ(alone[2], own + "TWICE.ogl") << "the exact name before another case";
    EXPECT_EQ(alone[4], "") << "a folder is not a file";
    EXPECT_TRUE(alone[8].startsWith(SuppliedDataFolder()));
    const FileLookupScope scope;
    for (qsizetype n = 0; n < names.size(); ++n)
        EXPECT_EQ(FindFile(Folder::Reports, names[n]), alone[n]) << names[n].toStdString();
    // The scope remembers each folder's path, until a folder is set anew.
    EXPECT_EQ(FolderPath(Folder::Reports), own);
    // The path is asked for inside the scope before it is changed, so an answer remembered from
    // here would show up below. The new path is given without a closing slash and comes back with
    // one.
    const QString pdf = FolderPath(Folder::Pdf);
    SetFolderPath(Folder::Pdf, own + "Elsewhere");
    EXPECT_EQ(FolderPath(Folder::Pdf), own + "Elsewhere/");
    EXPECT_NE(FolderPath(Folder::Pdf), pdf);
}

TEST_F(ServicesTest, AnyTextMakesAFileInsideItsFolder)
{
    // The long name has 300 letters of two bytes each in UTF-8, 600 bytes in all, while common
    // Linux file systems take 255 for a name. It can only be written if it is shortened, and its
    // .pdf ending must survive that.
    for (const QString& name : QStringList{"../../x.pdf", "..", "", "a\\b:c\n.pdf", QString(300, u'è') + ".pdf"}) {
        const QString path = OutputPath(Folder::Pdf, name);
        EXPECT_TRUE(WriteFileAtomically(path, "x")) << path;
        // The path is resolved first, so a ".." left in the name would show as another folder.
        EXPECT_EQ(QFileInfo(QDir::cleanPath(path)).path() + '/', FolderPath(Folder::Pdf));
        EXPECT_EQ(path.endsWith(".pdf"), name.endsWith(".pdf"));
    }
    // Each sign that a file system refuses, and a dot that would hide the file or vanish at its end, becomes '_'.
    const std::pair<QString, QString> cleaned[] = {
        {"Offerta 2026/12.pdf", "Offerta 2026_12.pdf"},
        {".hidden", "_hidden"},
        {"ends.", "ends_"},
        {".", "_"},
        {"..", "__"},
        {"  a<b>|c?*\"d:e\\f  ", "a_b__c___d_e_f"},
        {QString("a\tb") + QChar(0x7f) + 'c', "a_b_c"},
        {"Unità 1.xlsx", "Unità 1.xlsx"},
        {"", "_"},
    };
    // Signs are replaced one for one: the two in ">|" give two underscores, the three after c give
    // three. Blanks at both ends are dropped, accented letters stay, and an empty text still
    // yields a name.
    for (const auto& [text, name] : cleaned)
        EXPECT_EQ(CleanFileName(text), name) << text;
}

TEST_F(ServicesTest, ProfileAndSettingNamesHaveNoCase)
{
    WriteProfileString("PATH", "DocPath", "a, b");
    CloseProfile();
    // The comma and the blank belong to the value and must come back with it.
    EXPECT_EQ(GetProfileString("path", "DOCPATH"), "a, b");
    EXPECT_EQ(GetProfileInt("Options", "absent", -1), -1);
    // Written in one case after a look in another found nothing, and then found in a third.
    EXPECT_FALSE(HasProfileValue("Options", "Level"));
    WriteProfileString("OPTIONS", "LEVEL", "3");
    EXPECT_EQ(GetProfileInt("options", "level"), 3);
    EXPECT_TRUE(HasProfileValue("Options", "Level"));
    SetConfigValue("PortataCittà", 3);
    SetConfigValue("max_len2", 7);
    // A name written in the code is found in place and a text is looked up as such: both by the same case rules.
    const struct {
        const char* name;
        double value;
    } settings[] = {
        {"ValutaPrezzi", 11},
        {"valutaprezzi", 11},
        {"VALUTAPREZZI", 11},
        {"ValutaPrezz", -1},
        {"ValutaPrezzi1", -1},
        {"absent", -1},
        {"", -1},
        {"MAX_LEN2", 7},
        {"Max_Len2", 7},
        {"MAX_LEN", -1},
        {"PORTATACITTÀ", 3},
        {"portatacittà", 3},
        {"PORTATACITTA", -1},
    };
    // The value -1 is the answer for a name that has no setting. Near misses must get it too:
    // ValutaPrezz is one letter short, and PORTATACITTA lacks the accent. As À and à take two
    // bytes each in UTF-8, the case rules have to work on letters, not on single bytes.
    for (const auto& [name, value] : settings) {
        EXPECT_EQ(GetConfigValue(name), value) << name;
        EXPECT_EQ(GetConfigValue(QString::fromUtf8(name)), value) << name;
        EXPECT_EQ(GetConfigInt(name), GetConfigInt(QString::fromUtf8(name))) << name;
        EXPECT_EQ(GetConfigString(name), GetConfigString(QString::fromUtf8(name))) << name;
    }
    EXPECT_EQ(GetConfigValue("ValutaPrezzi"), 11);
    EXPECT_EQ(GetConfigString("agenzia"), "0000");
    EXPECT_EQ(GetConfigString("Max_Len2"), "7");
    // Removal follows the same case rules: PortataCittà goes by its name in capitals, and
    // max_len2, removed in small letters, is gone under its capitals as well.
    RemoveConfigValue("PORTATACITTÀ");
    RemoveConfigValue("max_len2");
    EXPECT_EQ(GetConfigValue("PortataCittà"), -1);
    EXPECT_EQ(GetConfigValue("MAX_LEN2"), -1);
}

TEST_F(ServicesTest, TheProfileIsWrittenOnlyWhenAValueChanges)
{
    const QString file = InstallationFolder() + "tolvena.ini";
    // A time far in the past, set on the file by hand, gives away any later write. Each value is
    // followed by CloseProfile before the time is read, so a write held back until the closing is
    // noticed too.
    const QDateTime untouched(QDate(2020, 1, 1), QTime(0, 0));
    const auto modified = [&] { return QFileInfo(file).lastModified(); };
    WriteProfileString("Options", "RELEASE", "1.0");
    CloseProfile();
    QFile profile(file);
    ASSERT_TRUE(profile.open(QIODevice::ReadWrite) &&
                profile.setFileTime(untouched, QFileDevice::FileModificationTime));
    profile.close();

    // The same value under names in another case is no change, so the file must keep its old time.
    WriteProfileString("options", "Release", "1.0");
    CloseProfile();
    EXPECT_EQ(modified(), untouched);

    WriteProfileString("options", "Release", "1.1");
    CloseProfile();
    EXPECT_NE(modified(), untouched);
    EXPECT_EQ(GetProfileString("Options", "RELEASE"), "1.1");
}

TEST_F(ServicesTest, UnknownTextsAndLanguagesFallBack)
{
    EXPECT_EQ(UiText(TextId{0}), " ");
    EXPECT_EQ(UiText(TextId{987654321}), " ");
    // Just one fault is listed: number 0 gives a blank without a complaint, while an unknown
    // number gives a blank and is reported.
    EXPECT_THAT(TakeDataFaults(), testing::ElementsAre("missing text: 987654321"));
    EXPECT_EQ(CLanguage("Klingon").Name(), kItalian);
}

TEST_F(ServicesTest, MailGetsItsPartsAsPlainArguments)
{
    // With only the installation folder in PATH, a mail program installed on the machine is not
    // found. The guard puts the old value back however the test ends, since the environment
    // belongs to the whole process.
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", InstallationFolder().toUtf8());

    MapiMailSender mail;
    mail.AddRecipient("--attach?x@y.example");
    mail.SetSubject("Offer $(1)");
    mail.AddAttachment("EXPORT\\a.zip");
    messages.Expect("Nessun programma di posta");
    EXPECT_FALSE(mail.Send());

    const QString program = InstallationFolder() + "xdg-email";
    // The script writes each argument, followed by a bar, to a file beside itself and then ends
    // with 4. The test can thus check both the arguments and how a failing program is reported.
    WriteFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.out\"\nexit 4\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    messages.Expect("Impossibile preparare");
    EXPECT_TRUE(mail.Send());
    // Send has already returned true, because the program did start. Its failure is known only
    // once it has ended and arrives through the event loop, which is turned until the expected
    // message has come or 30 seconds have passed.
    for (const QDeadlineTimer limit(30000); !messages.Complaints().isEmpty() && !limit.hasExpired();)
        QCoreApplication::processEvents();
    // The subject stays one argument with its $(1) unexpanded. The recipient follows "mailto:", so
    // its leading dashes do not make it an option, and its question mark becomes %3F, so it does
    // not begin the address's query part.
    EXPECT_EQ(QString(ReadFile(program + ".out")), "--utf8|--subject|Offer $(1)|--attach|" + InstallationFolder() +
                                                       "EXPORT/a.zip|mailto:--attach%3Fx@y.example|");
}

TEST(ThreadJob, RunsOneAtATimeAndReportsOnlyToALivingOwner)
{
    CThreadJob job;
    auto owner = std::make_unique<QObject>();
    std::vector<CThreadJob::State> reported;
    const auto report = [&](CThreadJob::State state) { reported.push_back(state); };

    std::promise<bool> outcome;
    // The work blocks until the promise gets its value, so the job is certainly still running when
    // the second Start is refused.
    ASSERT_TRUE(job.Start(
        owner.get(), [&] { return outcome.get_future().get(); }, report));
    EXPECT_FALSE(job.Start(owner.get(), [] { return true; }));
    outcome.set_value(true);
    // The work is over after Wait, but the report is still queued and reaches the owner only when
    // events are processed.
    job.Wait();
    EXPECT_TRUE(reported.empty());
    QCoreApplication::processEvents();

    ASSERT_TRUE(job.Start(
        owner.get(), []() -> bool { throw std::runtime_error("lost"); }, report));
    // The owner goes before events are processed again, so the second report has nobody to reach.
    // The job itself still records the thrown exception as Failed, and the list keeps only the
    // first run's Succeeded.
    owner.reset();
    job.Wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(job.GetState(), CThreadJob::State::Failed);
    EXPECT_THAT(reported, testing::ElementsAre(CThreadJob::State::Succeeded));
}

TEST_F(ServicesTest, ATypedSecretIsKeptButNeverInAClearFile)
{
    const QString secret = "pass-phrase of the cloud 7Zq";
    EXPECT_EQ(SecretStore::Load("cloud/key"), std::nullopt);
    QString error;
    {
        // The secrets' file is never readable by others, not even for the moment before a chmod.
        const UsualUmask usual;
        // Linux reports IN_ATTRIB when a file's permissions are changed. An event that names
        // secrets.bin would mean that it was created with wider permissions and narrowed
        // afterwards, so the watch has to start before the first Save.
        const FolderEvents permissionsChanged(InstallationFolder(), IN_ATTRIB);
        ASSERT_TRUE(SecretStore::Save("cloud/key", secret, &error)) << error.toStdString();
        ASSERT_TRUE(SecretStore::Save("fanselect/password", "other", &error));
        EXPECT_THAT(permissionsChanged.Names().filter("secrets.bin"), testing::IsEmpty());
    }
    EXPECT_EQ(SecretStore::Load("cloud/key"), secret);
    EXPECT_EQ(SecretStore::Load("fanselect/password"), "other");

    for (QDirIterator files(InstallationFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QByteArray content = ReadFile(path);
        // The phrase is looked for in UTF-8 and in UTF-16 as a QString holds it. The second length
        // is in bytes: 28 signs make 56.
        EXPECT_FALSE(content.contains(secret.toUtf8()) ||
                     content.contains(QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)))
            << path.toStdString();
        if (path.endsWith("secrets.bin")) {
            // On Unix, Qt reports the rights of the owner and those of the running user
            // separately, so read and write for the owner alone shows as four flags.
            EXPECT_EQ(QFileInfo(path).permissions(),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        }
    }

    // Removing one secret must leave the other readable.
    SecretStore::Remove("cloud/key");
    EXPECT_EQ(SecretStore::Load("cloud/key"), std::nullopt);
    EXPECT_EQ(SecretStore::Load("fanselect/password"), "other");
    SecretStore::Remove("fanselect/password");
}
