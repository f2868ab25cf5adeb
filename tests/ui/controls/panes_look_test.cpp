/*
 * Builds small windows from plain toolkit widgets, shows them, grabs them as images and compares
 * geometry and single pixels with the colours and measures of the look. The tests set no style
 * themselves, so the look must already be in force in the application when they run. Each one
 * shows its window before it reads any rectangle, since the layout settles only then, and takes
 * the picture after that. The pixel positions are worked out from the widgets' own rectangles and
 * font metrics where these depend on the font, and are fixed numbers where the window's size
 * decides them.
 */
#include "ui/controls/look.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The coordinates are those of the image. The callers pass widget coordinates, which match as long
// as one widget pixel is one image pixel, that is, at a device pixel ratio of 1.
QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(PanesLook, TabsAreUnderlinedWhenSelectedAndTheirPaneStartsUnderALine)
{
    QTabWidget tabs;
    tabs.addTab(new QLabel("first"), "First");
    tabs.addTab(new QLabel("second"), "Second");
    tabs.addTab(new QLabel("third"), "Third");
    // The third tab is disabled so that the bar shows three states at once: selected, unselected
    // and disabled.
    tabs.setTabEnabled(2, false);
    tabs.resize(300, 120);
    tabs.show();

    const QTabBar& bar = *tabs.tabBar();
    const QFontMetrics metrics = bar.fontMetrics();
    // The rectangle is in the bar's coordinates; it serves for the grabbed image too because the
    // bar starts at the top left corner of the tab widget.
    const QRect selected = bar.tabRect(0);
    // The padding and the line under the text are the whole of a tab besides its text.
    EXPECT_EQ(selected.height(), metrics.height() + 12);
    // The added 24 does not depend on the text: a caption 30 pixels wide gives a tab of 54.
    EXPECT_EQ(selected.width(), metrics.size(Qt::TextShowMnemonic, "First").width() + 24);
    // The pages begin under the pane's line, which runs along the bottom of the tabs.
    EXPECT_EQ(tabs.currentWidget()->parentWidget()->geometry().top(), selected.height());
    EXPECT_EQ(tabs.currentWidget()->parentWidget()->geometry().left(), 0);

    const QImage image = tabs.grab().toImage();
    // QRect's bottom is the last row inside the rectangle. In a tab 28 pixels high from row 0 it
    // is row 27, so the accent is expected on rows 27 and 26 and the window's colour on row 25.
    const int line = selected.bottom();
    EXPECT_EQ(At(image, selected.center().x(), line), look::kAccent);
    EXPECT_EQ(At(image, selected.center().x(), line - 1), look::kAccent);
    EXPECT_EQ(At(image, selected.center().x(), line - 2), look::kWindow);
    // Under an unselected tab the line is one pixel thick, so the row above it already has the
    // window's colour.
    EXPECT_EQ(At(image, bar.tabRect(1).center().x(), line), look::kBorder);
    EXPECT_EQ(At(image, bar.tabRect(1).center().x(), line - 1), look::kWindow);
    // Near the right edge of the 300 pixel widget, to show that the line runs on past the tabs.
    EXPECT_EQ(At(image, 290, line), look::kBorder);

    // Each tab's text is in its state's colour.
    const auto colours = [&](int index) {
        QSet<QRgb> found;
        const QRect rect = bar.tabRect(index);
        // The scan leaves out the last three rows. Otherwise the accent underline would count as
        // text colour, and the first tab would pass whatever its text looked like.
        for (int y = rect.top(); y < rect.bottom() - 2; ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                found.insert(image.pixel(x, y));
        return found;
    };
    // The match is exact, so it needs at least one pixel that the text covers fully; the blended
    // pixels at the edges of the letters do not count.
    EXPECT_TRUE(colours(0).contains(look::kAccent.rgb()));
    EXPECT_TRUE(colours(1).contains(look::kMutedText.rgb()));
    EXPECT_TRUE(colours(2).contains(look::kDisabledText.rgb()));
    EXPECT_FALSE(colours(1).contains(look::kAccent.rgb()));
}

TEST(PanesLook, TablesAreFramedByALineAndTheirHeadersArePadded)
{
    QWidget window;
    auto* table = new QTableWidget(2, 2, &window);
    table->setHorizontalHeaderLabels({"Name", "Value"});
    // Without stretching, the two sections end before the right edge and leave a stretch of bare
    // header to look at.
    table->horizontalHeader()->setStretchLastSection(false);
    // With the row numbers hidden, the first column begins right after the frame, which the
    // position of its right line relies on.
    table->verticalHeader()->hide();
    table->setItem(0, 0, new QTableWidgetItem("x"));
    table->setGeometry(0, 0, 400, 150);
    auto* properties = new QTreeWidget(&window);
    // A style can pick out a widget by its object name; this tree is expected to have no frame
    // where the table has one of 1 pixel.
    properties->setObjectName("properties");
    properties->setGeometry(0, 160, 200, 100);
    window.resize(400, 260);
    window.show();

    EXPECT_EQ(table->frameWidth(), 1);
    EXPECT_EQ(properties->frameWidth(), 0);
    QHeaderView& header = *table->horizontalHeader();
    // With a font 15 pixels high the header is 26 high: the other 11 stay the same whatever the
    // font.
    EXPECT_EQ(header.height(), QFontMetrics(header.font()).height() + 2 * 2 + 6 + 1);

    const QImage image = window.grab().toImage();
    EXPECT_EQ(At(image, 200, 0), look::kBorder);
    EXPECT_EQ(At(image, 0, 75), look::kBorder);
    EXPECT_EQ(At(image, 399, 75), look::kBorder);
    // A section has a line on its right and at its bottom, and the header's colour is beyond its last section.
    const int right = header.sectionViewportPosition(0) + header.sectionSize(0) - 1 + 1;
    // The position is the window's: a section 100 pixels wide ends at pixel 99 of the header, and
    // the table's frame moves that to pixel 100.
    EXPECT_EQ(At(image, right, 5), look::kBorder);
    EXPECT_EQ(At(image, right - 1, 5), QColor(0xea, 0xee, 0xf3));
    // The header starts at row 1, under the frame, so its last row is the one numbered by its
    // height.
    EXPECT_EQ(At(image, 5, header.height()), look::kBorder);
    EXPECT_EQ(At(image, 390, 5), QColor(0xea, 0xee, 0xf3));
    // The grid between the cells.
    EXPECT_EQ(At(image, right, header.height() + 10), QColor(0xe6, 0xea, 0xee));
}

TEST(PanesLook, TheMainWindowsBarsAndPanesAreSetOffByLines)
{
    QMainWindow window;
    window.setCentralWidget(new QLabel("centre"));
    window.menuBar()->addMenu("File");
    auto* bar = window.addToolBar("Tools");
    bar->setMovable(false);
    bar->addAction("One");
    bar->addSeparator();
    bar->addAction("Two");
    for (const auto area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        auto* pane = new QDockWidget("Pane", &window);
        // Without features the title has no close or float button that could make it taller than
        // its text and padding.
        pane->setFeatures(QDockWidget::NoDockWidgetFeatures);
        pane->setWidget(new QLabel("inside"));
        window.addDockWidget(area, pane);
    }
    window.statusBar()->addWidget(new QLabel("status"), 1);
    window.resize(500, 300);
    window.show();

    const QImage image = window.grab().toImage();
    const QRect barRect = bar->geometry();
    EXPECT_EQ(At(image, barRect.right() - 5, barRect.top() + 5), Qt::white);
    EXPECT_EQ(At(image, barRect.right() - 5, barRect.bottom()), look::kBorder);
    EXPECT_EQ(At(image, window.menuBar()->width() - 5, 5), Qt::white);
    // The tool bar's separator: a line with a margin of 5 pixels.
    const auto children = bar->findChildren<QWidget*>();
    // The separator's class is private to the toolkit and cannot be named in a cast, so it is
    // found by its class name.
    const auto separator = std::find_if(children.begin(), children.end(), [](const QWidget* child) {
        return QByteArray(child->metaObject()->className()) == "QToolBarSeparator";
    });
    // The iterator is dereferenced below, so the test has to stop here if no separator was found.
    ASSERT_NE(separator, children.end());
    EXPECT_EQ((*separator)->width(), 11);
    // The width of 11 is 5 + 1 + 5, which puts the centre at pixel 5, on the line itself; the
    // pixel before it belongs to the margin.
    const QPoint middle = (*separator)->mapTo(&window, (*separator)->rect().center());
    EXPECT_EQ(At(image, middle.x(), middle.y()), look::kBorder);
    EXPECT_EQ(At(image, middle.x() - 1, middle.y()), Qt::white);

    const auto panes = window.findChildren<QDockWidget*>();
    // The panes come in the order in which they became children of the window, so the left one,
    // made first, is at index 0.
    const QRect left = panes[0]->geometry();
    const QRect right = panes[1]->geometry();
    // The separators between the panes and the centre are 3 pixels wide.
    const QRect centre = window.centralWidget()->geometry();
    // The right edge is the last pixel inside a rectangle, hence the 1 taken off: with a pane
    // ending at 99 and a centre starting at 103, the gap is 100 to 102.
    EXPECT_EQ(centre.left() - left.right() - 1, 3);
    // Two past the pane's last pixel is the middle one of the three.
    EXPECT_EQ(At(image, left.right() + 2, left.center().y()), look::kBorder);
    EXPECT_EQ(right.left() - centre.right() - 1, 3);
    // A pane's title: its colour and its padding of 4 pixels above and below the text.
    const int title = panes[0]->fontMetrics().height() + 8;
    // The inner widget's place is counted from the pane's own top, so it equals the height of the
    // title.
    EXPECT_EQ(panes[0]->widget()->geometry().top(), title);
    EXPECT_EQ(At(image, left.left() + 2, left.top() + 2), QColor(0xe4, 0xe9, 0xef));

    const QRect status = window.statusBar()->geometry();
    EXPECT_EQ(At(image, status.center().x(), status.top()), look::kBorder);
    EXPECT_EQ(At(image, status.center().x(), status.top() + 1), look::kWindow);
}

} // namespace
