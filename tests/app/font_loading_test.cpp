// The fonts listed on a worker thread while the installation opens: the splash is the picture it is when its first
// text lists them, and a start that fails still says why. Each start is this test program started again, whose fonts
// nothing has listed yet.

#include "app/font_loading.h"
#include "app/message_boxes.h"
#include "app/splash.h"
#include "app/zel_app.h"
#include "core/installation/installation.h"
#include "core/paths.h"
#include "support/sample_test.h"
#include "support/started_program.h"
#include "support/ui/driver.h"

#include <QFile>
#include <QImage>
#include <QMessageBox>

#include <optional>

namespace {

constexpr const char* kHomeVariable = "ZELNOR_STARTING_TEST_HOME";
/// Where the started program leaves its splash.
constexpr const char* kPictureVariable = "ZELNOR_SPLASH_PICTURE";
/// 1: the started program lists the fonts on a worker thread as it opens the installation, as a start does.
constexpr const char* kAsideVariable = "ZELNOR_FONTS_ASIDE";
/// Set: the started program starts on an installation without its configuration.
constexpr const char* kDamagedVariable = "ZELNOR_DAMAGED_START";

constexpr int kLongestStartMs = 60'000;

using FontLoadingTest = SampleTest;
using StartedAgain = SampleTest;

} // namespace

TEST_F(StartedAgain, DrawsTheSplash)
{
    const QString picture = qEnvironmentVariable(kPictureVariable);
    if (picture.isEmpty())
        GTEST_SKIP() << "run by FontLoadingTest";
    std::optional<FontLoading> fonts;
    if (qEnvironmentVariableIntValue(kAsideVariable) == 1)
        fonts.emplace();
    ASSERT_TRUE(OpenStartingTestsInstallation(kHomeVariable));
    WaitForFonts();
    EXPECT_TRUE(CSplashWnd().pixmap().toImage().save(picture));
}

TEST_F(StartedAgain, StartsOnADamagedInstallation)
{
    if (qEnvironmentVariableIsEmpty(kDamagedVariable))
        GTEST_SKIP() << "run by FontLoadingTest";
    CloseInstallation();
    ASSERT_TRUE(QFile::remove(InstallationFolder() + "zelnortolvena.cfg"));

    const FontLoading fonts;
    MessageBoxes boxes;
    QString shown;
    ui::WhenDialogOpens user("message", [&shown](QWidget& box) { shown = dynamic_cast<QMessageBox&>(box).text(); });
    EXPECT_NE(CZELApp().Run(), 0);
    EXPECT_EQ(shown, "Configuration file not found or not valid.\nProgram stops now.");
}

TEST_F(FontLoadingTest, TheSplashIsTheSameWithTheFontsListedAside)
{
    const QString aside = ArtifactPath("splash-fonts-listed-aside.png");
    const QString atFirstText = ArtifactPath("splash-fonts-listed-at-first-text.png");
    for (const auto& [picture, listedAside] : {std::pair{aside, "1"}, std::pair{atFirstText, "0"}}) {
        QFile::remove(picture);
        ASSERT_EQ(RunAgain({{kHomeVariable, qEnvironmentVariable("ZELNOR_HOME")},
                            {kPictureVariable, picture},
                            {kAsideVariable, listedAside}},
                           "StartedAgain.DrawsTheSplash", kLongestStartMs),
                  0);
    }
    const QImage listed(aside);
    ASSERT_FALSE(listed.isNull());
    EXPECT_EQ(listed, QImage(atFirstText));
}

TEST_F(FontLoadingTest, AStartThatFailsWhileTheFontsAreListedSaysWhy)
{
    EXPECT_EQ(RunAgain({{kDamagedVariable, "1"}}, "StartedAgain.StartsOnADamagedInstallation", kLongestStartMs), 0);
}
