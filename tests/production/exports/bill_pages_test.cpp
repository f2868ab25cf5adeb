// The pages of the panels' and profiles' bills as the workshop prints them: each page that the rows reach has the
// template's labels, column headings and borders, not only the values written onto it.

#include "model/offer/unit_editor.h"
#include "production/exports/bill_export.h"
#include "support/python_reader.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using bills::BillKind;

/// For each page of 32 rows that holds a value: its labels (what stands in the column left of the date) and its
/// column headings, with the border of the first item cell; the sheet's last used row; and the header's values that
/// their boxes cut.
constexpr char kPagesReader[] = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
heading_row, item_column = int(sys.argv[2]), sys.argv[3]
used = max((c.row for row in ws.iter_rows() for c in row if c.value not in (None, '')), default=0)
pages = []
for top in range(0, used, 32):
    pages.append({"date_label": ws.cell(top + 2, 2).value, "date": ws.cell(top + 2, 3).value,
                  "heading": ws[f"{item_column}{top + heading_row}"].value,
                  "item_border": ws[f"{item_column}{top + heading_row + 1}"].border.top.style})
# The boxed header values that overflow their box: a column counts characters of the default font, and the 9-point
# text of a value takes about three quarters of one.
cut = [c.coordinate for row in ws.iter_rows(min_row=2, max_row=7) for c in row
       if isinstance(c.value, str) and c.border.left.style
       and len(c.value) * 0.75 > (ws.column_dimensions[c.column_letter].width or 8.43)]
print(json.dumps({"used": used, "pages": pages, "cut": cut}))
)";

class BillPages : public SampleTest {
protected:
    BillPages() { unit.editor.RecalcUnit(); }

    QJsonObject Pages(BillKind kind, int headingRow, const QString& itemColumn)
    {
        messages.Expect("Esportazione completata in");
        const QString path = bills::ExportDistintaExcel(unit.offer, kind);
        EXPECT_FALSE(path.isEmpty());
        return RunPythonReader(kPagesReader, {path, QString::number(headingRow), itemColumn});
    }

    ReferenceUnit unit;
};

TEST_F(BillPages, EveryPageThatTheRowsReachIsLaidOutAsTheFirstAndHoldsItsHeader)
{
    struct Case {
        BillKind kind;
        int headingRow;
        const char* itemColumn;
        const char* heading;
        qsizetype pages; ///< of the reference unit
    };
    // The reference unit's 42 lines of panels fill three pages of 18; its 10 profiles one.
    const Case cases[] = {{BillKind::Panels, 14, "B", "L lamiera 1", 3}, {BillKind::Profiles, 12, "A", "Tipo", 1}};
    for (const Case& bill : cases) {
        const QJsonObject read = Pages(bill.kind, bill.headingRow, bill.itemColumn);
        const QJsonArray pages = read["pages"].toArray();
        SCOPED_TRACE(bill.heading);
        EXPECT_EQ(read["cut"].toArray(), QJsonArray()) << QJsonDocument(read["cut"].toArray()).toJson().toStdString();
        EXPECT_EQ(pages.size(), bill.pages);
        for (const auto& item : pages) {
            const QJsonObject page = item.toObject();
            EXPECT_EQ(page["date_label"].toString(), "Data");
            EXPECT_FALSE(page["date"].toString().isEmpty());
            EXPECT_EQ(page["heading"].toString(), bill.heading);
            EXPECT_EQ(page["item_border"].toString(), "thin");
        }
    }
}

} // namespace
