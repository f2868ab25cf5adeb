/*
 * Types key by key into the number, text and date fields and checks the text that each shows and
 * the value that it gives. Keys that do not fit are dropped while the rest of the typing goes on.
 * A text that cannot be read as a whole is left in the field but gives no value.
 */
#include "ui/controls/edits.h"

#include "support/sample_test.h"
#include "support/ui/driver.h"

namespace {

TEST(Edits, NumberFieldFiltersKeys)
{
    // Without decimals the letter and the comma are dropped, so "-1a2,5" leaves -125. With
    // decimals a comma is written as a point. "1.2.3" passes the filter yet is no number, and an
    // empty field counts as 0.
    const struct {
        int decimals;
        const char* typed;
        const char* shown;
        std::optional<double> value;
    } cases[] = {
        {0, "-1a2,5", "-125", -125}, {1, "12,5", "12.5", 12.5}, {1, "1.2.3", "1.2.3", std::nullopt}, {1, "e", "", 0}};
    for (const auto& test : cases) {
        CEditHNum edit(test.decimals);
        QTest::keyClicks(&edit, test.typed);
        EXPECT_EQ(edit.text(), test.shown);
        EXPECT_EQ(edit.Value(), test.value) << test.typed;
    }
    // Rounded to one decimal this is zero, which must not keep its minus sign.
    EXPECT_EQ(CEditHNum(1).TextOf(-0.04), "0.0");
}

TEST(Edits, TextFieldStopsTypingAtItsLimit)
{
    CEditH edit;
    edit.setText(QString(256, 'x'));
    // The 256 characters set by code leave room for one more: "a" goes in, "b" is refused.
    QTest::keyClicks(&edit, "ab");
    EXPECT_EQ(edit.text().right(2), "xa");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text().size(), 256);
}

TEST(Edits, DateFieldIsTypedOverAndRefusesImpossibleDigits)
{
    // A digit that fits no day or month is skipped: "351" over the day gives 31, "132" over the
    // month gives 12. Typing steps over the slashes, and the 9 after a full year is ignored. 31/06
    // can stand, as the digits are judged before the date is.
    const struct {
        int position;
        const char* typed;
        const char* shown;
    } cases[] = {
        {0, "351", "31/06/2026"}, {3, "132", "15/12/2026"},        {2, "5", "15/06/2026"},
        {2, "10", "15/10/2026"},  {0, "01x0220279", "01/02/2027"},
    };
    CDateEdit edit;
    for (const auto& test : cases) {
        edit.SetDate({2026, 6, 15});
        edit.setCursorPosition(test.position);
        QTest::keyClicks(&edit, test.typed);
        EXPECT_EQ(edit.text(), test.shown);
    }

    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.GetDate(), QDate(2026, 2, 1));

    edit.SetDate({});
    QTest::keyClicks(&edit, "311");
    EXPECT_EQ(edit.text(), "31/1_/____");
    EXPECT_FALSE(edit.GetDate().isValid());
}

} // namespace
