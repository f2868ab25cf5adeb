/*
 * Paints the whole splash into one pixmap, which QSplashScreen then shows. The font and the pixel
 * ratio come from the QApplication, so it must exist first.
 */
#include "app/splash.h"

#include "core/product.h"
#include "ui/controls/look.h"

#include <QApplication>
#include <QPainter>

namespace {

// These areas are in device-independent pixels; the painter scales them to the screen.
constexpr QRect kArea{0, 0, 480, 220};
constexpr QRect kIconArea{40, 56, 96, 96};
constexpr QRect kNameArea{160, 56, 300, 56};
constexpr QRect kVersionArea{162, 114, 300, 36};
constexpr int kBandHeight = 12;

QPixmap SplashPicture()
{
    // At a ratio of 2 the pixmap has 960 x 440 pixels, yet is still drawn on as 480 x 220.
    QPixmap picture(kArea.size() * qApp->devicePixelRatio());
    picture.setDevicePixelRatio(qApp->devicePixelRatio());
    picture.fill(Qt::white);

    QPainter painter(&picture);
    painter.setPen(look::kBorder);
    // A one-pixel outline falls one pixel beyond the rectangle's width and height, so both are
    // reduced to keep the right and bottom edges visible.
    painter.drawRect(kArea.adjusted(0, 0, -1, -1));
    // Moves only the top edge: 220 - 12 leaves a band from 208 down to the bottom.
    painter.fillRect(kArea.adjusted(0, kArea.height() - kBandHeight, 0, 0), look::kAccent);
    Icon("application").paint(&painter, kIconArea);

    QFont font = QApplication::font();
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(look::kMutedText);
    painter.drawText(kVersionArea, Qt::AlignTop, ProductTitle() + "  " + ProgramVersion());

    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(look::kAccent);
    painter.drawText(kNameArea, Qt::AlignBottom, kProductName);
    return picture;
}

} // namespace

CSplashWnd::CSplashWnd() : QSplashScreen(SplashPicture()) {}
