/*
 * Checks how buttons, groups, progress bars and tool tips look by drawing real widgets and reading
 * back their pixels, fonts and sizes. Most tests pass a new widget to Shown, which puts it in a
 * window and returns its picture, and then test single pixels or search the picture with Has. The
 * program's look must already be applied to the application, as the tests do not do it themselves.
 */
#include "ui/controls/form.h"
#include "ui/controls/look.h"
#include "ui/controls/look/buttons_look.h"
#include "ui/controls/progress_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

/// The widget as the user sees it, laid out at its wished size on a window of the program's background.
QImage Shown(QWidget& window, QWidget* widget)
{
    auto* rows = new QVBoxLayout(&window);
    // This makes the widget a child of the window, which deletes it in the end. The widget must
    // therefore come from new, and the window must outlive its use.
    rows->addWidget(widget);
    window.show();
    return widget->grab().toImage();
}

// Only an exact match counts, so the blended pixels at the edges of smoothed letters do not: at
// least one pixel must have the full colour.
bool Has(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(ButtonsLook, TheMainButtonIsTheAccentsWithBoldWordsAndGreyWhenDisabled)
{
    struct Case {
        bool main;
        bool enabled;
        QColor background;
        QColor words;
    } const cases[] = {
        {true, true, look::kAccent, Qt::white},
        {true, false, look::kWindow, look::kDisabledText},
        {false, true, Qt::white, look::kText},
        {false, false, look::kWindow, look::kDisabledText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "main " << c.main << " enabled " << c.enabled);
        QPushButton* button = c.main ? MakeMainButton("go", "Calculate") : MakeButton("go", "Calculate");
        button->setEnabled(c.enabled);
        QWidget window;
        const QImage image = Shown(window, button);
        // Three pixels in is past the outline and still left of the words, so this is plain
        // background.
        EXPECT_EQ(image.pixelColor(3, image.height() / 2), c.background);
        EXPECT_TRUE(Has(image, c.words));
        EXPECT_EQ(button->font().bold(), c.main);
        // The words with 12 and 4 pixels around them, and the outline.
        const QSize words = button->fontMetrics().size(Qt::TextShowMnemonic, "Calculate");
        // Across, 12 on either side and an outline of 1 make 2 * 12 + 2 = 26; down, 2 * 4 + 2 =
        // 10. Words of 60 x 16 thus ask for 86 x 26. The metrics come from the button's own font,
        // so bold words are measured as bold.
        EXPECT_EQ(button->sizeHint(), words + QSize(26, 10));
    }
}

TEST(ButtonsLook, ADialogsButtonsAreNotNarrowerThanTheirLeastWidth)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton loose("OK");
    // At least 56 for the contents and 26 for padding and outline, 82 in all.
    for (QAbstractButton* button : box.buttons())
        EXPECT_GE(button->sizeHint().width(), 56 + 26);
    // The same short word outside a dialog's button box stays below 82, which shows that the least
    // width comes from the box and not from the text.
    EXPECT_LT(loose.sizeHint().width(), 56 + 26);
}

TEST(ButtonsLook, AGroupsTitleIsBoldInItsColourAndItsRowsKeepTheirFont)
{
    for (const QColor& colour : {look::kAccent, QColor(0xc0, 0x30, 0x20)}) {
        auto* box = new QGroupBox("Summer");
        // The accent is the colour of a group that sets no property, so the first round tests the
        // default and the second the override.
        if (colour != look::kAccent)
            box->setProperty(look::kTitleColourProperty, colour);
        auto* label = new QLabel("Temperature");
        (new QVBoxLayout(box))->addWidget(label);
        QWidget window;
        const QImage image = Shown(window, box);
        // These 24 rows lie within the top margin of 25 checked below, so the colour found is the
        // title's and not that of the rows.
        EXPECT_TRUE(Has(image.copy(0, 0, image.width(), 24), colour));
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 4), QColor(Qt::white));
        EXPECT_EQ(box->contentsMargins(), QMargins(1, 25, 1, 1));
        EXPECT_FALSE(label->font().bold());
        QFont bold = box->font();
        bold.setBold(true);
        // The group must have room for its bold title and the margin of 1 on either side, even if
        // its rows are narrower.
        EXPECT_GE(box->minimumSizeHint().width(), QFontMetrics(bold).horizontalAdvance("Summer") + 2);
    }
}

TEST(ButtonsLook, AFlatGroupIsOnlyAPlaceForItsRows)
{
    auto* box = new QGroupBox;
    box->setFlat(true);
    (new QVBoxLayout(box))->addWidget(new QLabel("Air flow"));
    QWidget window;
    const QImage image = Shown(window, box);
    EXPECT_EQ(box->contentsMargins(), QMargins());
    // The window's background is not white, so any white pixel would mean that the group had
    // painted a panel of its own.
    EXPECT_FALSE(Has(image, QColor(Qt::white)));
}

TEST(ButtonsLook, TheRowsOfAGroupAreDrawnAsTheyAreOnTheWindow)
{
    // The group's white is its own: a check box's outline, a small button's bevel and a spin box's arrows within it
    // take the window's colours.
    const std::function<QWidget*()> makers[] = {
        [] {
            auto* box = new QCheckBox("Drain pan");
            box->setChecked(true);
            return box;
        },
        [] { return new QCheckBox("Drain pan"); },
        [] {
            auto* button = new QToolButton;
            button->setText("+");
            return button;
        },
        [] { return new QSpinBox; },
    };
    for (std::size_t index = 0; index < std::size(makers); ++index) {
        SCOPED_TRACE(testing::Message() << "row " << index);
        const auto make = [&] {
            QWidget* row = makers[index]();
            // A fixed size keeps the layouts from stretching the row, so that the two pictures can
            // match pixel for pixel.
            row->setFixedSize(row->sizeHint());
            return row;
        };
        QWidget plain;
        const QImage alone = Shown(plain, make());
        QWidget window;
        auto* group = new QGroupBox("Summer");
        QWidget* row = make();
        (new QVBoxLayout(group))->addWidget(row);
        // Called only to lay out and show the group. The picture compared is that of the row
        // alone.
        Shown(window, group);
        EXPECT_EQ(row->grab().toImage(), alone);
    }
}

TEST(ButtonsLook, AProgressBarIsAThinGrooveFilledWithTheAccentFromTheStart)
{
    QProgressBar* bar = MakeProgressBar("progress", 10);
    bar->setValue(5);
    bar->setFixedWidth(200);
    QWidget window;
    const QImage image = Shown(window, bar);
    EXPECT_EQ(image.height(), 8);
    // A value of 5 out of 10 fills 100 of the 200 pixels: 50 lies in the filled half and 150 in
    // the empty groove, both at mid-height.
    EXPECT_EQ(image.pixelColor(50, 4), look::kAccent);
    EXPECT_EQ(image.pixelColor(150, 4), QColor(0xe4, 0xe9, 0xef));
}

TEST(ButtonsLook, AToolTipIsWhiteWithTheTextsColourAndRoomAroundIt)
{
    QToolTip::showText(QPoint(100, 100), "A tip");
    QWidget* tip = nullptr;
    // QToolTip does not hand out its widget, so the tip is found by its class name among the
    // top-level windows.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    ASSERT_TRUE(tip);
    const QImage image = tip->grab().toImage();
    // Compared as 8-bit values, because darker() computes in finer steps and its QColor need not
    // equal one read from a pixel.
    EXPECT_EQ(image.pixel(0, image.height() / 2), look::kBorder.darker(118).rgb());
    EXPECT_EQ(image.pixelColor(2, image.height() / 2), QColor(Qt::white));
    EXPECT_TRUE(Has(image, look::kText));
    EXPECT_EQ(tip->contentsRect(), tip->rect().adjusted(4, 4, -4, -4));
    // The tip belongs to the application and not to this test, so it has to be dismissed here.
    QToolTip::hideText();
}

} // namespace
