#pragma once

#include "core/texts.h"
#include "ui/controls/progress_bar.h"

#include <QMainWindow>

/// The program's main window.
class CMainFrame : public QMainWindow {
public:
    CMainFrame();

    /// Called once the window is shown: a new user is asked for their name.
    void ShowStartupDialogs();

private:
    QMenu* AddMenu(TextId text);
    void AddCommand(QMenu* menu, const QString& name, TextId text, const QString& icon, std::function<void()> command);
    void TranslateMenuBar();

    void OnConfigurazione();
    void OnGestioneArchivi();

    StatusBarProgress m_progress;
    std::vector<std::pair<QAction*, TextId>> m_menuTexts;
};
