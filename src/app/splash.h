#pragma once

#include <QSplashScreen>

/// Shown while the main window is made: the product's name, its title and the version, in no language.
class CSplashWnd : public QSplashScreen {
public:
    CSplashWnd();
};
