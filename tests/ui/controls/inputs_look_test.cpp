/*
 * Draws input fields without opening a window and reads single pixels to check what their state
 * looks like. Background and outline tell a field that can be changed from one that cannot, unless
 * the field was given a colour of its own. A choice is also measured through its style, for the
 * room that its text and its arrow take.
 */
#include "ui/controls/combo.h"
#include "ui/controls/edits.h"
#include "ui/controls/look.h"

#include <QPlainTextEdit>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A factor of 118 divides the brightness by 1.18, so fields that can be changed have a darker
// outline than the others, which use the plain border colour.
const QColor kOutline = look::kBorder.darker(118);

// Polishing comes first, because the style may change the font and palette on which the size hint
// and the drawing depend. Without a size given, the field gets the one that it asks for.
QImage Shown(QWidget& field, QSize size = {})
{
    field.ensurePolished();
    field.resize(size.isValid() ? size : field.sizeHint());
    return field.grab().toImage();
}

// Makes a disabled field of the given type, in a form that fits the table of cases below; the
// caller owns the result.
template <typename Field>
QWidget* Disabled()
{
    auto* field = new Field;
    field->setEnabled(false);
    return field;
}

TEST(InputsLook, FieldsShowTheirStateInTheirBackgroundAndOutline)
{
    const struct {
        const char* name;
        std::function<QWidget*()> make;
        QColor background;
        QColor outline;
    } cases[] = {
        {"field", [] { return new CEditH; }, Qt::white, kOutline},
        {"read-only field",
         [] {
             auto* edit = new CEditH;
             edit->SetArrowCursor();
             return edit;
         },
         look::kWindow, look::kBorder},
        {"disabled field", Disabled<CEditH>, look::kWindow, look::kBorder},
        {"choice", [] { return new CFlatComboBox; }, Qt::white, kOutline},
        {"disabled choice", Disabled<CFlatComboBox>, look::kWindow, look::kBorder},
        {"disabled text box", Disabled<QPlainTextEdit>, look::kWindow, look::kBorder},
    };
    for (const auto& test : cases) {
        const std::unique_ptr<QWidget> field(test.make());
        const QImage image = Shown(*field, {120, 26});
        // In a field of 120 by 26, (3, 13) lies just inside the left edge at half height, before
        // any text. (60, 0) and (0, 13) are the middles of the top and left outlines, away from
        // the corners.
        EXPECT_EQ(image.pixelColor(3, 13).rgb(), test.background.rgb()) << test.name;
        EXPECT_EQ(image.pixelColor(60, 0).rgb(), test.outline.rgb()) << test.name;
        EXPECT_EQ(image.pixelColor(0, 13).rgb(), test.outline.rgb()) << test.name;
        // Its corners are rounded: the outermost pixel is only partly the outline's.
        EXPECT_NE(image.pixelColor(0, 0).rgb(), test.outline.rgb()) << test.name;
        // Its children, and the list a choice opens, take up its background.
        EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base).rgb(), look::kWindow.rgb()) << test.name;
    }
}

TEST(InputsLook, ChoiceShowsItsTextWholeAndClearOfItsArrow)
{
    CFlatComboBox combo;
    combo.addItems({"Short", "A much longer choice of the list"});
    // Sizes the choice for its entries, so the size hint used for the picture must have room for
    // the longer one.
    combo.KeepWhole();
    combo.setCurrentIndex(1);
    const QImage image = Shown(combo);
    QStyleOptionComboBox option;
    // Takes over the state and font of the combo, so that the style answers for this very control.
    option.initFrom(&combo);
    option.rect = combo.rect();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QRect arrow = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo);
    EXPECT_FALSE(field.intersects(arrow));
    EXPECT_GE(field.width(), combo.fontMetrics().horizontalAdvance(combo.currentText()));
    EXPECT_TRUE(combo.rect().contains(arrow));

    // Around the arrow's picture, clear of the frame's rounded corners.
    const QRect picture = arrow.adjusted(2, 2, -2, -2);
    // Counts the pixels in the arrow's place that are not of the background. The count must be
    // above zero while the choice is enabled, or the zero for the disabled one would prove
    // nothing.
    const auto drawn = [&](const QImage& shown, QColor background) {
        int count = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            for (int x = picture.left(); x <= picture.right(); ++x)
                count += shown.pixelColor(x, y).rgb() != background.rgb();
        return count;
    };
    EXPECT_GT(drawn(image, Qt::white), 0);
    // A choice that cannot be changed shows no arrow.
    combo.setEnabled(false);
    EXPECT_EQ(drawn(Shown(combo), look::kWindow), 0);
}

TEST(InputsLook, FieldsTakeTheirOwnBackgroundInEveryState)
{
    const QColor colour(0xff, 0xe0, 0xe0);
    CEditH edit;
    edit.SetBkColor(colour);
    CFlatComboBox combo;
    combo.SetBackgroundColor(colour);
    for (QWidget* field : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&combo)}) {
        // The colour must not come from a style sheet, which would also take the drawing of the
        // field away from the style.
        EXPECT_TRUE(field->styleSheet().isEmpty());
        EXPECT_EQ(Shown(*field, {120, 26}).pixelColor(3, 13).rgb(), colour.rgb());
        field->setEnabled(false);
        // A disabled field otherwise takes the window's colour; one that was given its own keeps
        // it.
        EXPECT_EQ(Shown(*field, {120, 26}).pixelColor(3, 13).rgb(), colour.rgb());
    }
}

} // namespace
