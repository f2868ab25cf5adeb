#include "core/config.h"
#include "core/profile.h"
#include "sections/fans/fan_unit.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"
#include "ui/controls/look.h"
#include "ui/controls/result_table.h"
#include "ui/controls/tab_form_view.h"
#include "ui/controls/view_factory.h"

#include <QSet>

namespace {

using FanView = SampleTest;

/// The cells of the fan list whose text has a colour of its own, as "row:column".
QSet<QString> ColouredCells(CVentMandata& fan, const QString& shot)
{
    const std::unique_ptr<CTabFormView> view(CreateSectionView(fan, nullptr));
    ui::Open(*view, {1200, 700});
    ui::Screenshot(*view, shot);
    const auto& table = ui::Find<ResultTable>(*view, "fans");
    QSet<QString> cells;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            const QVariant colour = table.item(row, column)->data(Qt::ForegroundRole);
            if (colour.isValid()) {
                EXPECT_EQ(colour.value<QColor>(), look::kAlert);
                cells.insert(QString("%1:%2").arg(table.item(row, column)->text()).arg(column));
            }
        }
    }
    return cells;
}

} // namespace

// The list marks the name of a fan for which a casing of fixed size is too narrow, and nothing else: choosing it says
// by how many mm. A unit that may grow marks none of the fans that would widen it.
TEST_F(FanView, OnlyTheNameOfAFanThatAFixedCasingLacksRoomForIsRed)
{
    WriteProfileInt("Options", GetConfigString("USOINTERNO"), 5);
    const Range aerofoil{"aerofoil", FanMaker::Comefri, val::AirfoilFan};
    for (const bool fixedSize : {true, false}) {
        SCOPED_TRACE(fixedSize);
        FanUnit unit(4);
        unit.offer.unit.MISUREFISSATE = fixedSize;
        unit.Select(aerofoil);
        const std::vector<FanRow>& rows = unit.Selection().Rows();
        ASSERT_TRUE(std::ranges::any_of(rows, &FanRow::widensUnit));

        QSet<QString> tooWide;
        for (const FanRow& row : rows) {
            if (row.missingWidth > 0)
                tooWide.insert(row.name + ":0");
        }
        EXPECT_EQ(tooWide.isEmpty(), !fixedSize);
        EXPECT_EQ(ColouredCells(unit.Fan(), fixedSize ? "fan_list_fixed_casing" : "fan_list"), tooWide);
    }
}
