// The row that a form's groups stand in: one line where they fit, and where they do not, the inputs and the results
// kept side by side on the first line while the other groups go below.

#include "support/printers.h"
#include "ui/controls/flow_row.h"
#include "ui/controls/layouts.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kGap = 10;

/// A group that can be squeezed from the width it wants down to the width that holds its texts.
class Group : public QWidget {
public:
    Group(const char* name, int least, int wanted, int height) : m_least(least), m_wanted(wanted), m_height(height)
    {
        setObjectName(name);
    }
    QSize sizeHint() const override { return {m_wanted, m_height}; }
    QSize minimumSizeHint() const override { return {m_least, m_height}; }

    const int m_least;
    const int m_wanted;

private:
    int m_height;
};

/// A coil's form: inputs and results kept on the first line, construction and options between them.
class FlowRowTest : public testing::Test {
protected:
    FlowRowTest()
    {
        m_row->setContentsMargins({});
        m_row->Add(m_inputs, FlowRow::Line::First);
        m_row->Add(m_construction);
        m_row->Add(m_options);
        m_row->Add(m_results, FlowRow::Line::First);
    }

    /// Lays the row out on that width, at the height that it asks for there.
    void LayOut(int width)
    {
        m_page.resize(width, m_row->heightForWidth(width));
        m_row->setGeometry(m_page.rect());
    }

    /// The groups' names, line by line, left to right.
    QStringList Lines() const
    {
        std::map<int, std::map<int, QString>> byPlace;
        for (const Group* group : m_groups)
            byPlace[group->y()][group->x()] = group->objectName();
        QStringList lines;
        for (const auto& [y, line] : byPlace) {
            QStringList names;
            for (const auto& [x, name] : line)
                names << name;
            lines << names.join(' ');
        }
        return lines;
    }

    QWidget m_page;
    FlowRow* m_row = new FlowRow(kGap, kGap, &m_page);
    Group* m_inputs = new Group("inputs", 100, 150, 200);
    Group* m_construction = new Group("construction", 80, 100, 150);
    Group* m_options = new Group("options", 60, 80, 120);
    Group* m_results = new Group("results", 120, 150, 180);
    const std::vector<Group*> m_groups{m_inputs, m_construction, m_options, m_results};
};

TEST_F(FlowRowTest, KeepsTheInputsAndResultsOnTheFirstLineAndFoldsTheOthersBelowInTheirOrder)
{
    const struct {
        int width;
        QStringList lines;
    } cases[] = {
        {1000, {"inputs construction options results"}},
        {390, {"inputs construction options results"}}, // each at its least width
        {389, {"inputs construction results", "options"}},
        {300, {"inputs options results", "construction"}},
        {250, {"inputs results", "construction options"}},
        {140, {"inputs", "construction", "options", "results"}},
    };
    for (const auto& [width, lines] : cases) {
        SCOPED_TRACE(width);
        LayOut(width);
        EXPECT_EQ(Lines(), lines);
    }
}

// On any width that its widest group fits, no group is narrower than its texts or runs past the right edge, and the
// groups of a line end level, as high as the highest.
TEST_F(FlowRowTest, NoGroupIsSqueezedOrRunsPastTheEdgeOnAnyWidth)
{
    EXPECT_EQ(m_row->minimumSize().width(), m_results->m_least);
    for (int width = m_row->minimumSize().width(); width <= 800; width += 7) {
        SCOPED_TRACE(width);
        LayOut(width);
        for (const Group* group : m_groups) {
            EXPECT_GE(group->width(), group->m_least) << group->objectName().toStdString();
            EXPECT_LE(group->geometry().right(), width - 1) << group->objectName().toStdString();
            for (const Group* beside : m_groups) {
                if (beside->y() == group->y()) {
                    EXPECT_EQ(beside->height(), group->height());
                }
            }
        }
        EXPECT_LE(m_results->geometry().bottom(), m_page.height() - 1);
    }
}

// Where there is room, each group takes the width it wants and no more, and a group with a stretch takes the rest.
TEST_F(FlowRowTest, GivesEachGroupItsWidthAndTheRestToAStretch)
{
    LayOut(1000);
    for (const Group* group : m_groups)
        EXPECT_EQ(group->width(), group->m_wanted) << group->objectName().toStdString();

    auto* notes = new Group("notes", 50, 60, 20);
    m_row->Add({notes, 1});
    LayOut(1000);
    EXPECT_EQ(notes->geometry().right(), 999);
    EXPECT_EQ(m_results->width(), m_results->m_wanted);
}

} // namespace
