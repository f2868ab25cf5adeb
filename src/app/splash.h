#pragma once

#include "core/product.h"

#include <QImage>
#include <QSplashScreen>

/// The splash's picture but for its icon, with the product's `title`. Drawing its words reads the list of the system's
/// fonts the first time, which may be done on a thread of its own while the program loads; the icon is drawn on the
/// window's thread.
QImage SplashLettering(const QString& title);

/// Shown while the program loads. It has no wording, because the language is not known yet.
class CSplashWnd : public QSplashScreen {
public:
    explicit CSplashWnd(QImage lettering = SplashLettering(ProductTitle()));
};
