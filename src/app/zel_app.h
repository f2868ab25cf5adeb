#pragma once

#include <memory>

class CMainFrame;

/// The application: takes the installation from disk to an open main window, and back. It can be started again in the
/// same process, as tests do. A QApplication must exist.
class CZELApp {
public:
    CZELApp();
    ~CZELApp();

    /// Starts, runs until the main window closes, and stops. Returns the exit status of the process.
    int Run();

    /// False when the program cannot start; the user has been told why.
    bool InitInstance();
    /// Harmless after a failed start, or a second time.
    void ExitInstance();

    /// Null unless the program is running.
    CMainFrame* MainFrame() const { return m_frame.get(); }

private:
    static bool InstallAndOpen();

    std::unique_ptr<CMainFrame> m_frame;
};
