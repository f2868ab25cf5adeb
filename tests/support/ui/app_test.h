#pragma once

#include "app/zel_app.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"
#include "ui/frame/main_frame.h"

/// A test that runs the real application on its copy of the sample installation. Messages are still recorded, and the
/// start dialog is switched off.
///
/// Starting reads the brand configuration again: override a setting after Start(), profile values before or after.
class AppTest : public SampleTest {
protected:
    AppTest();

    /// Starts the program, after stopping it when it is running. Throws when it does not start.
    CMainFrame& Start();
    void Stop();
    CMainFrame& Frame() const { return *app.MainFrame(); }

    CZELApp app;
};
