// The wizard's series and size page whole, on the screens and in the fonts that users have.

#include "support/ui/cut_texts.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include "model/catalogue/series.h"

#include <QApplication>
#include <QComboBox>

namespace {

/// Below a desktop's panel: a dialog wider than this is cut by the screen's edge.
constexpr QSize kScreens[] = {{1366, 705}, {1920, 1017}};
/// The window manager's borders, left and right, about the dialog.
constexpr int kWindowFrame = 2 * 4;

struct Look {
    const char* language;
    const char* font; ///< empty: Qt's own
    int points;
};

constexpr Look kLooks[] = {
    {kEnglish, "", 0}, {kItalian, "", 0}, {kEnglish, "DejaVu Sans", 11}, {kItalian, "DejaVu Sans", 11}};

class SizePageFit : public FlowTest, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        if (GetParam().points)
            QApplication::setFont(QFont(GetParam().font, GetParam().points));
    }
    void TearDown() override
    {
        QApplication::setFont(m_font);
        FlowTest::TearDown();
    }

private:
    QFont m_font = QApplication::font();
};

std::string Name(const testing::TestParamInfo<Look>& info)
{
    return std::string(info.param.language) + (info.param.points ? "Desktop" : "QtDefault");
}

QStringList ChoicesOf(const QComboBox& list)
{
    QStringList choices;
    for (int index = 0; index < list.count(); ++index)
        choices << list.itemText(index);
    return choices;
}

} // namespace

// With the sizes proposed, and with one of them checked as the user has the page before going on.
TEST_P(SizePageFit, EveryChoiceAndSizeIsWhole)
{
    StartAsUser(GetParam().language);
    bool opened = false;
    {
        const ui::WhenDialogOpens wizard("unitWizard", [&](QWidget& dialog) {
            opened = true;
            ui::Enter(dialog, "supplyFlow", "10000");
            ui::Click(dialog, "select");
            // The proposed sizes as they first come, none ticked yet: each model's name beside its box.
            EXPECT_EQ(ui::CutIn(dialog), QStringList()) << "first proposed";
            ui::ClickRow(dialog, "sizes", 0);
            // The panels offered depend on the profile.
            const QStringList profiles = ChoicesOf(ui::Find<QComboBox>(dialog, "profile"));
            const QSize opened = dialog.size();
            for (const QSize screen : kScreens) {
                EXPECT_LE(opened.width(), screen.width() - kWindowFrame) << "opened wider than the screen";
                dialog.resize(opened.boundedTo(screen));
                for (const QString& profile : profiles) {
                    ui::Choose(dialog, "profile", profile);
                    QApplication::processEvents();
                    const QString shot = QString("size_page_%1_%2_%3_%4")
                                             .arg(GetParam().language)
                                             .arg(GetParam().points ? "desktop" : "qt")
                                             .arg(screen.width())
                                             .arg(profiles.indexOf(profile));
                    ui::Screenshot(dialog, shot);
                    EXPECT_LE(dialog.width(), screen.width()) << shot.toStdString();
                    EXPECT_EQ(ui::CutIn(dialog, ui::Choices::Every), QStringList()) << shot.toStdString();
                }
            }
            ui::Click(dialog, "cancel");
        });
        const ui::WhenDialogOpens start("startDialog", [](QWidget& dialog) {
            ui::Click(dialog, "series" + QString::number(catalogue::kModularSeries));
        });
        ui::Click(Frame(), "start");
    }
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesBothFonts, SizePageFit, testing::ValuesIn(kLooks), Name);
