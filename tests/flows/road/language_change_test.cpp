// A change of language in the settings, as the user makes it with a unit open: the window speaks the new language at
// once, its open forms as its menus, and says so once.

#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "support/ui/shown_words.h"

using enum SectionType;

namespace {

using LanguageChange = FlowTest;

} // namespace

TEST_F(LanguageChange, TheOpenFormsChangeAtOnceAndTheMessageComesOnce)
{
    StartAsUser(kItalian);
    NewUnit(10000);
    constexpr SectionType kTypes[] = {TwoWayMixingBox, BagFilter, ColdWaterCoil, PackHumidifier, Fan};
    for (const SectionType type : kTypes) {
        AddSection(type);
        if (IsOneOf(type, ColdWaterCoil, Fan))
            ui::Click(View(), "calculate");
    }
    Price();
    const ui::WhenDialogOpens options("options", [](QWidget& sheet) {
        ui::Choose(sheet, "language", "English");
        ui::Click(sheet, "ok");
    });
    messages.Expect("The language has been changed");
    ui::Trigger(Frame(), "options");
    EXPECT_EQ(messages.Complaints(), QStringList());

    const QSet<QString> italian = ui::WordsOnlyOf(kItalian, kEnglish);
    ui::Screenshot(Frame(), "language_changed_fan");
    EXPECT_EQ(ui::TextsWithWords(Frame(), italian), QStringList()) << "the fan's form";
    for (const SectionType type : kTypes) {
        OpenView(*Offer().FindSection(type));
        ui::Screenshot(Frame(), QString("language_changed_%1").arg(static_cast<int>(type)));
        EXPECT_EQ(ui::TextsWithWords(Frame(), italian), QStringList()) << static_cast<int>(type);
    }
    ui::Trigger(Frame(), "refresh");
    ui::Screenshot(Frame(), "language_changed_summary");
    EXPECT_EQ(ui::TextsWithWords(Frame(), italian), QStringList()) << "the summary";
}
