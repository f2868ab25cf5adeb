#include "production/model3d/plugin/zel3d_plugin.h"
#include "support/sample_test.h"

#include <QCoreApplication>

// The three ways the 3-D view plug-in can fail to come up, each told once, after which the loader answers nothing.

namespace {

using ZEL3DPluginRefusals = SampleTest;

TEST_F(ZEL3DPluginRefusals, EachFailureIsToldOnceAndLeavesTheLoaderUnusable)
{
    const QString plugins = QCoreApplication::applicationDirPath() + "/plugins/";
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"missing", "Impossibile caricare la DLL ZEL3D.dll"},
        {"libzel3d_not_a_plugin.so", "Impossibile creare l'oggetto ZEL3D: unable to find _CreateZEL3DInstance"},
        {"libzel3d_other_interface.so", "Impossibile creare l'oggetto ZEL3D: unable to create interface IZEL3D"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        messages.Expect(each.message);
        CZEL3DPlugin plugin(plugins + each.file);
        EXPECT_EQ(plugin.Initialise(5), CZEL3DPlugin::kFailed);
        EXPECT_EQ(plugin.ForwardValue(8, 21), 0);
        EXPECT_FALSE(plugin.IsInitialised());
    }
}

} // namespace
