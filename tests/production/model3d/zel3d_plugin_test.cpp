/*
 * Checks how CZEL3DPlugin hands numbered operations to a library loaded from the plugins folder
 * beside the test program. Until Initialise returns 0, the forwards tried here answer 0;
 * afterwards the library's small sums show which arguments reached which operation. The library
 * keeps values between calls, so the order of the calls in the second test matters.
 */
#include "production/model3d/plugin/zel3d_plugin.h"
#include "support/sample_test.h"

#include <QCoreApplication>

namespace {

using ZEL3DPluginTest = SampleTest;

QString StandIn()
{
    // Built from the program's own folder, so the working directory has no influence.
    return QCoreApplication::applicationDirPath() + "/plugins/libzel3d_stand_in.so";
}

TEST_F(ZEL3DPluginTest, WithoutThePlugInEveryForwardAnswersNothing)
{
    messages.Expect("Impossibile caricare la DLL ZEL3D.dll");
    CZEL3DPlugin plugin(QCoreApplication::applicationDirPath() + "/plugins/missing");
    EXPECT_EQ(plugin.Initialise(5), CZEL3DPlugin::kFailed);
    EXPECT_EQ(plugin.ForwardValue(8, 21), 0);
    EXPECT_EQ(plugin.Forward6(3, 1), 0);
    EXPECT_EQ(plugin.CallCount(), 0);
}

TEST_F(ZEL3DPluginTest, ForwardsOnlyOnceInitialised)
{
    {
        // This loader is destroyed at the closing brace, before another one opens the same library
        // for the successful start.
        CZEL3DPlugin plugin(StandIn());
        EXPECT_EQ(plugin.Initialise(0), CZEL3DPlugin::kFailed) << "no handle";
        EXPECT_EQ(plugin.ForwardValue(8, 21), 0);
        EXPECT_EQ(plugin.Initialise(1), CZEL3DPlugin::kFailed) << "the plug-in refuses this one";
        EXPECT_FALSE(plugin.IsInitialised());
        EXPECT_EQ(plugin.Query22(), 0);
    }
    CZEL3DPlugin plugin(StandIn());
    ASSERT_EQ(plugin.Initialise(5), 0);
    // One argument, 21, tells the operations apart: 8 doubles it to 42, 11 adds one and 14 negates
    // it.
    EXPECT_EQ(plugin.ForwardValue(8, 21), 42);
    EXPECT_EQ(plugin.ForwardValue(11, 21), 22);
    EXPECT_EQ(plugin.ForwardValue(14, 21), -21);
    EXPECT_EQ(plugin.Query22(), 7);
    EXPECT_EQ(plugin.Forward27(6, 7), 42);
    // The effect is read back by a query: 1 + 2 + 3 = 6 here, 2 x 3 x 4 = 24 for operation 20, and
    // operation 23 then replaces the 6 with 9.
    plugin.Forward(18, 1, 2, 3);
    EXPECT_EQ(plugin.Query(12), 6);
    plugin.Forward(20, 2, 3, 4);
    EXPECT_EQ(plugin.Query(15), 24);
    plugin.Forward(23, 9);
    EXPECT_EQ(plugin.Query(12), 9);
    // Operation 16 learns whether operation 19 answered other than 0.
    plugin.Forward19(5, 5);
    // The 24 left by operation 20 is gone, so this 0 was written by the call above.
    EXPECT_EQ(plugin.Query(15), 0);
    plugin.Forward19(7, 5);
    EXPECT_EQ(plugin.Query(15), 1);

    // The view record goes to the plug-in and comes back filled; operation 6 counts its calls until 26.
    const ZEL3DView given{0, 0, 4};
    plugin.SetView(&given);
    EXPECT_EQ(plugin.Forward6(3, 1.5f), 3);
    ZEL3DView view;
    plugin.GetView(&view);
    // 3 is operation 6's first argument, 15 is ten times its 1.5, and 5 is one more than the 4
    // given.
    EXPECT_EQ(view, (ZEL3DView{3, 15, 5}));
    EXPECT_EQ(plugin.CallCount(), 1);
    plugin.Reset26();
    EXPECT_EQ(plugin.CallCount(), 0);
    // The answer is the total length of the strings, 2 + 1 + 0 + 4; the empty one adds nothing.
    EXPECT_EQ(plugin.Forward10("ab", "c", "", "defg"), 7);
    plugin.GetView(&view);
    EXPECT_EQ(view.c, 99);
    EXPECT_EQ(plugin.Forward28("abc"), 3);
}

} // namespace
