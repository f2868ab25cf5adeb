#include "sample_offers.h"
#include "template_pictures.h"
#include "valid_test.h"

#include "core/data_faults.h"
#include "core/installation/installation.h"
#include "core/installation/installer.h"
#include "core/messages.h"
#include "core/profile.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>

// Makes the sample offers of data/offers again, and the pictures of the sample templates, in a fresh copy of the sample
// installation, through the engine that the program uses: run it when the catalogue or the prices change.
//
//     cmake --build --preset default --target sample_offers

namespace {

/// Every message is a fault of the sample: a sample offer is made without a word from the program.
class FailingMessages : public Messages {
public:
    Answer Show(const Message& message) override
    {
        Fault(message.text);
        return DecliningAnswer(message.buttons);
    }
    /// Told at once, so that it stands among the figures of the unit that gave it.
    void Fault(const QString& text)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "error: %s\n", qUtf8Printable(text));
        faults << text;
    }
    std::optional<QString> AskText(const QString&, const QString& proposal) override { return proposal; }

    QStringList faults;
};

} // namespace

int main(int argc, char* argv[])
{
    // Printed pages need fonts, and no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr,
                     "usage: %s <folder for the transfer files> [<folder for the printed offers> "
                     "[<folder for the template pictures> [<folder for the valid regression test>]]]\n",
                     argv[0]);
        return 2;
    }
    const auto folderArgument = [&](int index) {
        // An empty argument leaves that output out.
        const QString argument = index < argc ? QString::fromLocal8Bit(argv[index]) : QString();
        return argument.isEmpty() ? QString() : QDir(argument).absolutePath() + '/';
    };
    const QString folder = folderArgument(1);
    const QString printFolder = folderArgument(2);
    const QString templateFolder = folderArgument(3);
    const QString validTestFolder = folderArgument(4);

    const QTemporaryDir home;
    qputenv("ZELNOR_HOME", home.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    FailingMessages messages;
    SetMessages(&messages);
    SetDataFaultObserver([&](const QString& fault) { messages.Fault(fault); });

    for (const QString& error : InstallSampleData())
        messages.Fault(error);
    if (messages.faults.isEmpty() && OpenConfiguration() && OpenDatabases()) {
        WriteProfileString("Options", "UserName", kSampleUser);
        LoadSharedTables();
        // The files replace those in the folder only when all of them have been made.
        const QString made = home.filePath("made") + '/';
        QDir().mkpath(made);
        try {
            for (const SampleOffer& offer : SampleOffers())
                std::printf("%s", qUtf8Printable(MakeSampleOffer(offer, made, printFolder)));
            if (!templateFolder.isEmpty())
                MakeTemplatePictures(templateFolder);
            for (const SampleOffer& offer : messages.faults.isEmpty() ? SampleOffers() : std::vector<SampleOffer>()) {
                QFile::remove(folder + offer.fileName);
                if (!QFile::copy(made + offer.fileName, folder + offer.fileName))
                    messages.Fault(QString("Cannot write %1").arg(folder + offer.fileName));
            }
            // The valid test is a run over the offers just written, which the test offers are made from.
            if (messages.faults.isEmpty() && !validTestFolder.isEmpty())
                MakeValidTest(validTestFolder);
        } catch (const SampleError& error) {
            messages.Fault(error.what());
        }
    }
    CloseInstallation();
    SetMessages(nullptr);
    return messages.faults.isEmpty() ? 0 : 1;
}
