#pragma once

#include <QApplication>
#include <QFont>

namespace ui {

/// For the life of the object, the program draws in a desktop's usual font, DejaVu Sans 11, wider than Qt's own
/// 9 points; the font before it comes back afterwards.
class DesktopFont {
public:
    static constexpr int kPoints = 11;

    DesktopFont() { QApplication::setFont(QFont("DejaVu Sans", kPoints)); }
    ~DesktopFont() { QApplication::setFont(m_before); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    QFont m_before = QApplication::font();
};

} // namespace ui
