/*
 * Runs the tests offscreen, a platform that must be chosen before QApplication is made.
 */
#include "ui/controls/look.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    ApplyLook();
    return RUN_ALL_TESTS();
}
