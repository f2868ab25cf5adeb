#include "core/profile.h"
#include "support/sample_test.h"
#include "support/test_unit.h"
#include "support/ui/driver.h"
#include "ui/controls/result_table.h"
#include "ui/controls/tab_form_view.h"
#include "ui/controls/view_factory.h"

#include <QHeaderView>

namespace {

using ResultWidths = SampleTest;

struct KeptList {
    SectionType section;
    const char* table;
    const char* profileSection;
};

} // namespace

// A column that the user widens keeps its width when the form is resized, closed and opened again; the columns that
// the user left alone go on fitting the form.
TEST_F(ResultWidths, AColumnTheUserSizedKeepsItsWidthFromFormToForm)
{
    constexpr int kColumn = 1;
    constexpr int kWidth = 173;
    for (const KeptList list : {KeptList{SectionType::Fan, "fans", "Ventilatore"},
                                KeptList{SectionType::PlateExchanger, "candidates", "Recuperatore"},
                                KeptList{SectionType::RotaryExchanger, "results", "RecuperatoreR"}}) {
        SCOPED_TRACE(list.table);
        TestUnit unit;
        CBaseSect& section = unit.Add(list.section);
        const auto open = [&](QSize size) {
            std::unique_ptr<CTabFormView> view(CreateSectionView(section, nullptr));
            ui::Open(*view, size);
            return view;
        };

        std::unique_ptr<CTabFormView> view = open({1200, 700});
        auto* table = &ui::Find<ResultTable>(*view, list.table);
        const int fittedWidth = table->columnWidth(kColumn + 1);
        table->horizontalHeader()->resizeSection(kColumn, kWidth);
        view->resize(1000, 700);
        QCoreApplication::processEvents();
        EXPECT_EQ(table->columnWidth(kColumn), kWidth);
        EXPECT_NE(table->columnWidth(kColumn + 1), fittedWidth);
        view.reset();
        EXPECT_EQ(GetProfileInt(list.profileSection, QString("C%1").arg(kColumn)), kWidth);
        EXPECT_FALSE(HasProfileValue(list.profileSection, QString("C%1").arg(kColumn + 1)));

        view = open({900, 600});
        ui::Screenshot(*view, QString("kept_width_%1").arg(list.table));
        table = &ui::Find<ResultTable>(*view, list.table);
        EXPECT_EQ(table->columnWidth(kColumn), kWidth);
    }
}

// Two fan forms open at once: the one closed last, which the user left alone, does not put back the width that both
// read at opening over the one that the user gave in the other.
TEST_F(ResultWidths, AFormThatKeptItsWidthsDoesNotUndoAnother)
{
    WriteProfileInt("Ventilatore", "C1", 120);
    TestUnit unit;
    CBaseSect& first = unit.Add(SectionType::Fan);
    CBaseSect& second = unit.Add(SectionType::Fan);
    std::unique_ptr<CTabFormView> firstView(CreateSectionView(first, nullptr));
    std::unique_ptr<CTabFormView> secondView(CreateSectionView(second, nullptr));
    for (CTabFormView* view : {firstView.get(), secondView.get()})
        ui::Open(*view, {1200, 700});
    EXPECT_EQ(ui::Find<ResultTable>(*secondView, "fans").columnWidth(1), 120);

    ui::Find<ResultTable>(*firstView, "fans").horizontalHeader()->resizeSection(1, 190);
    firstView.reset();
    secondView.reset();
    EXPECT_EQ(GetProfileInt("Ventilatore", "C1"), 190);
}
