/*
 * Starts and stops the whole application inside the test process and checks what a user meets on
 * the way: the first configuration, damaged files, message boxes, the save dialog and the about
 * box. Modal dialogs block the code that opens them, so a ui::WhenDialogOpens handler is set up
 * beforehand and acts inside the dialog. Start() and Stop() bracket changes to the installation's
 * files, which are made while the application is stopped.
 */
#include "app/message_boxes.h"
#include "app/splash.h"
#include "core/currencies.h"
#include "core/maker_flags.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/thread_job.h"
#include "core/user.h"
#include "makers/fans/fanselect.h"
#include "support/files.h"
#include "support/ui/app_test.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

using StartupTest = AppTest;

TEST_F(StartupTest, FirstStartIsItalianAndEnglishOnceChosen)
{
    // The application is stopped first, so that its files are not in use when the folder is
    // removed.
    Stop();
    QDir(InstallationFolder()).removeRecursively();
    {
        // The enclosing block ends this handler before a second one is set up for the same dialog
        // name, "options". Otherwise two handlers would wait for one dialog.
        ui::WhenDialogOpens newUser("options", [](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "Configurazione");
            ui::Enter(sheet, "userName", "Bianchi");
            WriteProfileInt("Options", "GUIDA", 0);
            ui::Click(sheet, "ok");
        });
        EXPECT_TRUE(Start().windowTitle().contains("trattamento aria"));
    }
    EXPECT_TRUE(IsInternalUser());

    ui::WhenDialogOpens user("options", [](QWidget& sheet) {
        ui::Choose(sheet, "language", "English");
        ui::Click(sheet, "ok");
    });
    messages.Expect("The language has been changed");
    ui::Trigger(Frame(), "options");

    // The language is checked after a new start, as the message announces a change rather than
    // showing it at once. The print language is a setting of its own and stays Italian.
    EXPECT_TRUE(Start().windowTitle().contains("Air-handling"));
    EXPECT_EQ(UserName(), "Bianchi");
    EXPECT_EQ(PrintLanguage().Name(), kItalian);
}

TEST_F(StartupTest, RunsUntilTheWindowClosesAndTidiesUp)
{
    WriteProfileInt("Options", "KEYLOGFILE", 1);
    ASSERT_TRUE(SaveCurrencies({{.id = 50, .name = "SEK", .symbol = "kr", .rate = 0.09}}));
    const QString temporary = FolderPath(Folder::Temporary);
    Stop();

    QString leftover;
    bool madeByTheStart = false;
    bool madeForTheFile = false;
    QTimer closer;
    // Run() does not return until the window closes, so a timer does the work from inside its
    // event loop. Ticks before the main window exists do nothing, and the empty leftover makes the
    // file part run a single time even if closing takes several ticks.
    closer.callOnTimeout([&] {
        if (!app.MainFrame())
            return;
        if (leftover.isEmpty()) {
            // The order of these steps matters. The folder is looked for before OutputPath() is
            // called and again before the file is written, which shows that OutputPath() makes the
            // folder and the start does not.
            madeByTheStart = QFileInfo::exists(temporary);
            leftover = OutputPath(Folder::Temporary, "dis1.bmp");
            madeForTheFile = QFileInfo(temporary).isDir();
            WriteFile(leftover, "x");
        }
        Frame().close();
    });
    closer.start(10);
    EXPECT_EQ(app.Run(), 0);
    closer.stop();

    EXPECT_FALSE(madeByTheStart) << "the temporary folder is made by the first file written there";
    EXPECT_TRUE(madeForTheFile);
    EXPECT_TRUE(leftover.startsWith(temporary));
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_THAT(ReadFile(InstallationFolder() + "logZELNOR.log").toStdString(),
                testing::StartsWith("0\tDatabases opened\n"));
    Start();
    // Read after a further start, so the rate of 0.09 must have survived the closing.
    EXPECT_EQ(FindCurrency(50).value().rate, 0.09);
}

TEST_F(StartupTest, DamageStopsTheProgramAndIsLeftAsItWas)
{
    using Damage = std::function<std::optional<QByteArray>(QByteArray)>;
    // A damage turns the sound content into the new one. No value means that the file is missing,
    // which differs from an empty file.
    const Damage removed = [](const QByteArray&) { return std::nullopt; };
    const Damage emptied = [](const QByteArray&) { return QByteArray(); };
    const Damage garbled = [](const QByteArray& content) { return QByteArray(content.size(), 'x'); };
    // Overwrites 64 bytes beginning 4096 before the end, so the content must be at least that
    // long. In a longer file the beginning stays sound, and a check of the header alone would not
    // notice.
    const Damage tailGarbled = [](QByteArray content) {
        return content.replace(content.size() - 4096, 64, QByteArray(64, '\xff'));
    };
    // SQLite keeps user_version as four big-endian bytes at offsets 60 to 63. Replacing the last
    // one turns a small version such as 1 into 9.
    const Damage newer = [](QByteArray content) { return content.replace(63, 1, "\x09"); }; // user_version

    const std::tuple<QString, Damage, QString> cases[] = {
        {"zelnortolvena.cfg", removed, "Configuration file not found or not valid.\nProgram stops now."},
        {"zelnortolvena.cfg", garbled, "Configuration file not valid.\nProgram stops now."},
        {"database/offerte.db", removed, "Unable to open database OFFERTE "},
        {"database/offerte.db", emptied, "Unable to open database OFFERTE "},
        {"database/offerte.db", tailGarbled, "Unable to open database OFFERTE "},
        {"database/offerte.db", newer, "newer version"},
        {"database/prezzi.db", garbled, "Unable to open PREZZI.MDB"},
        {"database/language.db", garbled, "Unable to open database LANGUAGE"},
    };
    Stop();
    for (const auto& [name, damage, message] : cases) {
        SCOPED_TRACE(name + ": " + message);
        const QString path = InstallationFolder() + name;
        const QByteArray sound = ReadFile(path);
        const std::optional<QByteArray> damaged = damage(sound);
        QFile::remove(path);
        if (damaged)
            WriteFile(path, *damaged);

        messages.Expect(message);
        // InitInstance() and Run() are tried in turn on the same damaged file, and each must
        // report it, hence the message expected twice.
        ASSERT_FALSE(app.InitInstance());
        messages.Expect(message);
        EXPECT_NE(app.Run(), 0);
        // Existence is checked apart from content, because a missing and an emptied file both
        // compare equal to "" below. A start that created a fresh database in place of the missing
        // one would fail here.
        EXPECT_EQ(QFile::exists(path), damaged.has_value());
        EXPECT_TRUE(ReadFile(path) == damaged.value_or(""));
        // Put back before the next case, so that each case has one damaged file and the final
        // Start() finds a sound installation.
        WriteFile(path, sound);
    }
    Start();
}

/// Counts the requests that reach the fan library, from whichever thread.
struct CountedFanLibrary : FanselectLibrary {
    // The object registers itself for as long as it lives. The destructor takes the pointer back,
    // so no request can be sent to a destroyed library afterwards.
    CountedFanLibrary() { SetFanselectLibrary(this); }
    ~CountedFanLibrary() override { SetFanselectLibrary(nullptr); }
    QString Request(const QString&) override
    {
        ++requests;
        return "[]";
    }
    // Atomic because a request may come from a worker thread while the test reads the count.
    std::atomic<int> requests = 0;
};

TEST_F(StartupTest, WarmsUpTheFanLibraryOnlyOnceTheWindowIsUp)
{
    // Asserted first, so that a maker switched off in the sample data is not mistaken for a
    // warm-up that failed.
    ASSERT_NE(MakerFlag(MakerColumn::ZiehlAbegg), 0);
    Stop();
    // Registered between Stop() and Start(), so that it is in place for the whole start and no
    // earlier request is counted.
    const CountedFanLibrary library;
    Start();
    EXPECT_EQ(library.requests, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return library.requests > 0; }, 10'000));
    // The job is waited for before the exact count, since the wait above ends at the first request
    // and a second could still follow.
    ApplicationJob().Wait();
    EXPECT_EQ(library.requests, 1);
}

TEST_F(StartupTest, MessageBoxesSpeakItalianAndEscapeDeclines)
{
    Start();
    MessageBoxes boxes;
    // Return takes the default answer, yes, and Escape must count as no.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ui::WhenDialogOpens user("message", [key](QWidget& box) {
            // The ampersand marks the keyboard shortcut in a button's text and is removed before
            // comparing.
            EXPECT_EQ(dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes)->text().remove('&'), "Sì");
            QTest::keyClick(&box, key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }));
        });
        EXPECT_EQ(AskYesNo("Salvare?"), key == Qt::Key_Return);
    }
}

TEST_F(StartupTest, AFileToSaveIsNamedInASaveDialogForItsKind)
{
    Start();
    MessageBoxes boxes;
    const QTemporaryDir folder;
    ui::WhenDialogOpens user("saveFile", [](QWidget& widget) {
        auto& dialog = dynamic_cast<QFileDialog&>(widget);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Text File (*.txt)", "All Files (*.*)"}));
        EXPECT_EQ(dialog.windowTitle(), "Test prezzi");
        dialog.selectFile("motors");
        // accept() is protected in QFileDialog, but as a slot it can be invoked by name.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    const std::optional<QString> chosen = CurrentMessages().AskFileToSave({.caption = "Test prezzi",
                                                                           .folder = folder.path(),
                                                                           .proposedName = "Missing price list",
                                                                           .filters = kTextFileFilters,
                                                                           .suffix = "txt"});
    // The name was entered without an extension, so "motors" becomes "motors.txt" through the
    // suffix passed above.
    EXPECT_EQ(chosen, folder.filePath("motors.txt"));
}

TEST_F(StartupTest, AboutBoxNamesTheManufacturer)
{
    CSplashWnd splash;
    ui::Screenshot(splash, "splash");

    Start();
    ui::WhenDialogOpens user("about", [](QWidget& about) {
        // The name is read from the configuration, so the test holds for whichever brand the
        // sample installation carries.
        EXPECT_TRUE(ui::TextOf(about, "aboutText").contains(GetConfigString("CFGBRAND_NAME")));
        ui::Screenshot(about, "about");
    });
    ui::Trigger(Frame(), "about");
}
