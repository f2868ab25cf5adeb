#pragma once

#include <QSplashScreen>

/// Shown while the program loads. It has no wording, because the language is not known yet.
class CSplashWnd : public QSplashScreen {
public:
    CSplashWnd();
};
