#include "ui/frame/main_frame.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/product.h"
#include "core/user.h"
#include "ui/controls/look.h"
#include "ui/options/about_dialog.h"
#include "ui/options/archives_sheet.h"
#include "ui/options/config_sheet.h"

#include <QMenuBar>

namespace {

constexpr TextId kTitle{25010};
constexpr TextId kOptionsTitle{29590};
constexpr TextId kLanguageChanged{5555914};
constexpr TextId kFileMenu{900010};
constexpr TextId kExit{900011};
constexpr TextId kToolsMenu{900012};
constexpr TextId kOptions{900013};
constexpr TextId kArchives{900014};
constexpr TextId kHelpMenu{900015};
constexpr TextId kAbout{900016};

constexpr QSize kInitialSize{800, 580};

} // namespace

CMainFrame::CMainFrame() : m_progress(statusBar())
{
    setObjectName("mainFrame");
    resize(kInitialSize);

    AddCommand(AddMenu(kFileMenu), "exit", kExit, "exit", [this] { close(); });
    QMenu* tools = AddMenu(kToolsMenu);
    AddCommand(tools, "options", kOptions, "options", [this] { OnConfigurazione(); });
    AddCommand(tools, "archives", kArchives, "archives", [this] { OnGestioneArchivi(); });
    AddCommand(AddMenu(kHelpMenu), "about", kAbout, "about", [this] { CAboutDlg(this).exec(); });
    TranslateMenuBar();
}

QMenu* CMainFrame::AddMenu(TextId text)
{
    QMenu* menu = menuBar()->addMenu(QString());
    m_menuTexts.emplace_back(menu->menuAction(), text);
    return menu;
}

void CMainFrame::AddCommand(QMenu* menu, const QString& name, TextId text, const QString& icon,
                            std::function<void()> command)
{
    QAction* action = menu->addAction(Icon(icon), QString());
    action->setObjectName(name);
    m_menuTexts.emplace_back(action, text);
    connect(action, &QAction::triggered, this, [command = std::move(command)] {
        if (CommitPendingEdits())
            command();
    });
}

void CMainFrame::TranslateMenuBar()
{
    setWindowTitle(Format("%s - ", kProductTitle) + UiText(kTitle));
    for (const auto& [action, text] : m_menuTexts)
        action->setText(UiText(text));
}

void CMainFrame::ShowStartupDialogs()
{
    if (UserName().isEmpty() && CConfigSheet(kOptionsTitle, this).exec() == QDialog::Accepted)
        TranslateMenuBar();
}

void CMainFrame::OnConfigurazione()
{
    const QString language = InterfaceLanguage().Name();
    CConfigSheet(kOptionsTitle, this).exec();
    if (InterfaceLanguage().Name() != language) {
        ShowInformation(UiText(kLanguageChanged));
        TranslateMenuBar();
    }
}

void CMainFrame::OnGestioneArchivi()
{
    if (CArchiviSheet(this).exec() == QDialog::Accepted)
        TranslateMenuBar();
}
