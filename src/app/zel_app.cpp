#include "app/zel_app.h"

#include "app/font_loading.h"
#include "app/splash.h"
#include "core/database.h"
#include "core/format.h"
#include "core/installation/database_driver.h"
#include "core/installation/installation.h"
#include "core/installation/installer.h"
#include "core/installation/read_ahead.h"
#include "core/installation/source_files.h"
#include "core/log.h"
#include "core/maker_flags.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/texts.h"
#include "core/thread_job.h"
#include "makers/coils/dbm.h"
#include "makers/fans/comefri.h"
#include "makers/fans/fanselect.h"
#include "makers/recovery/plate_server.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_startup.h"
#include "ui/controls/toolkit_texts.h"
#include "ui/frame/main_frame.h"

#include <QApplication>
#include <QTimer>

namespace {

/// A fan is selected at the earliest once an offer is open: until then the window's showing and the user's first
/// clicks have the processor to themselves.
constexpr int kFanWarmUpDelayMs = 1500;

/// The program goes on without a library that fails; its fans cannot be selected.
void OpenFanLibraries()
{
    if (MakerFlag(MakerColumn::Comefri) == 0)
        return;
    if (Comefri().OpenDatabase(ComefriFolder()) != 0)
        ShowError("Failed to open COMEFRI database");
    else if (const int status = Comefri().Initialise(); status < 0)
        ShowError(Format("Error %d in the COMEFRI library", status));
}

/// Ziehl-Abegg's library answers its first search slowly. One made on the worker thread, once the window is up,
/// spares the user's first selection the wait; a selection that comes sooner loads the library itself.
void WarmUpFanLibraryLater(QObject* window)
{
    if (MakerFlag(MakerColumn::ZiehlAbegg) == 0)
        return;
    QTimer::singleShot(kFanWarmUpDelayMs, window, [] {
        ApplicationJob().Start(qApp, [request = fanselect::WarmUpRequest(fanselect::ConfiguredAccount())] {
            return !Fanselect().Request(request).isEmpty();
        });
    });
}

void RegisterRecoveryServers()
{
    const bool wanted = MakerFlag(MakerColumn::Recuperator) == 1 && GetProfileInt("Settings", "RecuperatorVer", 1) == 1;
    if (wanted && !plate_server::RegisterServers())
        ShowError("Recuperator DLL Error. Unable to register the DLL!");
}

} // namespace

CZELApp::CZELApp() = default;

CZELApp::~CZELApp()
{
    ExitInstance();
}

int CZELApp::Run()
{
    const int status = InitInstance() ? QApplication::exec() : EXIT_FAILURE;
    ExitInstance();
    return status;
}

bool CZELApp::InitInstance()
{
    if (!InstallAndOpen()) {
        CloseInstallation();
        return false;
    }
    WriteLog("Databases opened");
    LoadSharedTables();
    TranslateToolkit();
    WriteLog("Tables and texts loaded");
    if (!dbm::InitCoilPROK()) {
        ShowError("Error in InitCoilPROK()");
        CloseInstallation();
        return false;
    }

    OpenFanLibraries();
    RegisterRecoveryServers();
    ConnectToCloud(CloudManager());

    // The new offer's currency, asked as the window is made, would be the archive's first statement and have SQLite
    // read the archive's structure then: read now, while the fonts are still being listed, it is off the window's way.
    CDBOfferte().ReadStructure();

    // The splash comes as the window is made, its first texts once the fonts are listed.
    WaitForFonts();
    CSplashWnd splash;
    splash.show();
    QApplication::processEvents();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->showMaximized();
    splash.close();
    WriteLog("Main window shown");
    KeepStartResults();
    WarmUpFanLibraryLater(m_frame.get());

    m_frame->ShowStartupDialogs();
    return true;
}

bool CZELApp::InstallAndOpen()
{
    constexpr int kMostErrorsShown = 10;
    // The database driver's loading, the supplied data's stamps and the databases' checksums only read files: done on
    // a thread of their own, they are ready or nearly so where the steps below need them.
    const ReadAhead ahead;
    LoadDatabaseDriverAhead();
    // The installer and the databases' checks stamp the same folders of the supplied data, which a start leaves as
    // they are: each is stamped once.
    const SourceStampScope stamps;
    StampSuppliedDataAhead();
    if (const QStringList errors = InstallSampleData(); !errors.isEmpty()) {
        ShowError("Unable to install the program's data.\n" + errors.mid(0, kMostErrorsShown).join('\n') +
                  "\nProgram stops now.");
        return false;
    }
    return OpenConfiguration() && OpenDatabases() && CheckDatabases();
}

void CZELApp::ExitInstance()
{
    if (!m_frame)
        return;

    ApplicationJob().Wait();
    // The job's completion (a private copy's upload marks the offer in the archive) runs now, while the offer and
    // the archive still exist: queued, it would run on an offer that is gone.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    m_frame.reset();
    ForgetToolkitTexts();
    DeleteFolderFiles(FolderPath(Folder::FanCurves));
    WriteLog("Program stopped");
    CloseInstallation();
}
