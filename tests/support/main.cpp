#include <QGuiApplication>
#include <gtest/gtest.h>

// Fonts and painting need a QGuiApplication; nothing here can open a widget.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
