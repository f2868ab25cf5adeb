// The coil forms' captions whole, on the screens and in the desktop font that users have.

#include "support/ui/cut_texts.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QApplication>
#include <QTabWidget>

using enum SectionType;

namespace {

struct Screen {
    const char* name;
    QSize size; ///< the main window's, maximised below a desktop's panel
};

constexpr Screen kScreens[] = {{"1366", {1366, 705}}, {"1920", {1920, 1017}}};

/// A desktop's usual font: at Qt's own 9 points the forms fit a small screen with room to spare.
constexpr int kDesktopPoints = 11;

class CoilFormCaptions : public FlowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        QApplication::setFont(QFont("DejaVu Sans", kDesktopPoints));
    }
    void TearDown() override
    {
        QApplication::setFont(m_font);
        FlowTest::TearDown();
    }

private:
    QFont m_font = QApplication::font();
};

} // namespace

// Each coil's form, as the unit's first coil of its kind opens it, and each of its pages.
TEST_P(CoilFormCaptions, NoCaptionOrChoiceIsCut)
{
    StartAsUser(GetParam());
    NewUnit(10000);
    AddSection(TwoWayMixingBox);
    for (const SectionType type : {ColdWaterCoil, HotWaterCoil, DirectExpansionCoil, ElectricHeater}) {
        AddSection(type);
        auto& pages = ui::Find<QTabWidget>(View(), "tabs");
        for (const Screen& screen : kScreens) {
            ui::Open(Frame(), screen.size);
            for (int page = 0; page < pages.count(); ++page) {
                if (!pages.isTabVisible(page))
                    continue;
                pages.setCurrentIndex(page);
                QApplication::processEvents();
                const QString shot =
                    QString("coil_%1_%2_%3_%4").arg(GetParam()).arg(Code(type)).arg(screen.name).arg(page);
                ui::Screenshot(Frame(), shot);
                EXPECT_EQ(ui::CutIn(View()), QStringList()) << shot.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CoilFormCaptions, testing::Values(kEnglish, kItalian));
