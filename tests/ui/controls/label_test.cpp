// A label that is one line of plain text measures itself once; its sizes are those that the toolkit's label measures
// in three passes, whatever its font, margins, frame, indent, alignment and least size, and they follow its changes.

#include "ui/controls/label.h"

#include <QFrame>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the table. The change takes a QLabel, the base that CLabel shares with the toolkit's
// label, so one function can be run on both.
struct Case {
    const char* name;
    QString text;
    std::function<void(QLabel&)> set;
};

// The text goes in before the change is made, so a size worked out from the text alone would be
// out of date by the time it is compared.
void ExpectSameSizes(const QString& text, const std::function<void(QLabel&)>& set, const char* name)
{
    QLabel plain;
    // A QLabel guesses the format from the text by default; fixing it to plain text keeps markup
    // from being read into the model answer.
    plain.setTextFormat(Qt::PlainText);
    plain.setText(text);
    CLabel label(text);
    set(plain);
    set(label);
    EXPECT_EQ(label.sizeHint(), plain.sizeHint()) << name;
    EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint()) << name;
}

TEST(Label, LineSizesAreTheToolkitsOwn)
{
    const auto none = [](QLabel&) {};
    const Case cases[] = {
        {"plain", "Portata aria", none},
        {"two lines", "Dimensioni\n(lungh. x largh. x alt.)", none},
        {"bold and large", "Quilmar DOV software di selezione",
         [](QLabel& label) {
             QFont font = label.font();
             font.setBold(true);
             font.setPixelSize(17);
             label.setFont(font);
         }},
        {"contents margins", "Ventilazione e miscela", [](QLabel& label) { label.setContentsMargins(6, 4, 0, 1); }},
        {"margin and indent", "Peso",
         [](QLabel& label) {
             label.setMargin(3);
             label.setIndent(5);
         }},
        {"frame without indent", "Bench", [](QLabel& label) { label.setFrameShape(QFrame::Box); }},
        {"frame, right and bottom", "1033,99 W/(m³/s)",
         [](QLabel& label) {
             // No indent is given, and QLabel then gives framed text an indent taken from the
             // font's letter x. Aligned right and bottom, that indent falls on those two edges
             // instead of the left one.
             label.setFrameShape(QFrame::Panel);
             label.setMargin(2);
             label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
         }},
        {"centred", "Superficie", [](QLabel& label) { label.setAlignment(Qt::AlignCenter); }},
        {"least width beyond the text", "Modello", [](QLabel& label) { label.setMinimumSize(240, 30); }},
        {"right to left", QString::fromUtf8("מודל"), none},
        {"another's caption", "Aria in ingresso", [](QLabel& label) { label.setBuddy(new QFrame(&label)); }},
        {"another's caption with its shortcut", "&Aria in ingresso",
         [](QLabel& label) { label.setBuddy(new QFrame(&label)); }},
        {"selectable", "Cliente", [](QLabel& label) { label.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
    };
    for (const Case& each : cases)
        ExpectSameSizes(each.text, each.set, each.name);
}

TEST(Label, SizesFollowTheTextAndTheFont)
{
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    CLabel label;
    const auto expectSame = [&](const char* step) {
        EXPECT_EQ(label.sizeHint(), plain.sizeHint()) << step;
        EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint()) << step;
    };
    // Neither label has been given a text yet, so this compares the sizes of two empty labels.
    expectSame("empty");
    // The cast gives the list one element type. It also matters to the test: setText is not
    // virtual, so the call goes straight to QLabel's function and the label has to notice the new
    // text without one of its own being called.
    for (QLabel* each : {static_cast<QLabel*>(&label), &plain})
        each->setText("Filtri");
    expectSame("named");
    // Kept so that the longer text can be shown to widen the label.
    const QSize named = label.sizeHint();
    for (QLabel* each : {static_cast<QLabel*>(&label), &plain})
        each->setText("Batterie e riscaldatori");
    expectSame("renamed");
    EXPECT_GT(label.sizeHint().width(), named.width());
    // The label changes through its own chained setters and the plain one through a QFont; 20 has
    // to mean pixels in both for the sizes to agree.
    label.SetFontBold(true).SetFontSize(20);
    QFont large = plain.font();
    large.setBold(true);
    large.setPixelSize(20);
    plain.setFont(large);
    expectSame("larger");
    // Wrapped, the label measures as the toolkit does.
    for (QLabel* each : {static_cast<QLabel*>(&label), &plain})
        each->setWordWrap(true);
    expectSame("wrapped");
}

} // namespace
