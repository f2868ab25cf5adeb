// The program's start, as main() makes it, up to a usable main window, on an installation that has started before.

#include "app/font_loading.h"
#include "app/zel_app.h"
#include "bench/bench_installation.h"
#include "core/installation/installer.h"
#include "core/profile.h"
#include "ui/controls/look.h"

#include <QApplication>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace {

/// Prints the messages that a start should never show, and declines every question.
class PrintedMessages : public Messages {
public:
    Answer Show(const Message& message) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(message.text.left(200)));
        return DecliningAnswer(message.buttons);
    }
    std::optional<QString> AskText(const QString&, const QString&) override { return {}; }
};

} // namespace

/// Installs the sample data for a user who has given their name and does not want the start dialog.
int PrepareStart()
{
    PrintedMessages messages;
    SetMessages(&messages);
    const bool installed = InstallSampleData().isEmpty();
    WriteProfileString("Options", "UserName", "Bench");
    WriteProfileInt("Options", "GUIDA", 0);
    SetMessages(nullptr);
    return installed ? 0 : 1;
}

int RunStart()
{
    const FontLoading fonts;
    std::setlocale(LC_NUMERIC, "C");
    ApplyLook();
    PrintedMessages messages;
    SetMessages(&messages);
    CZELApp program;
    if (!program.InitInstance())
        return 1;
    // The window is usable once the events of its first showing have been handled.
    QTimer::singleShot(0, qApp, &QApplication::quit);
    QApplication::exec();
    program.ExitInstance();
    SetMessages(nullptr);
    return 0;
}
