/*
 * Starts the application for a test: Start() always calls Stop() first, then initialises it and
 * opens its main window.
 */
#include "support/ui/app_test.h"

#include "core/installation/installation.h"
#include "core/profile.h"

AppTest::AppTest()
{
    WriteProfileInt("Options", "GUIDA", 0);
}

CMainFrame& AppTest::Start()
{
    Stop();
    if (!app.InitInstance())
        throw std::runtime_error("The program did not start");
    ui::Open(Frame());
    return Frame();
}

void AppTest::Stop()
{
    app.ExitInstance();
    CloseInstallation();
}
