/*
 * Exports an offer's bill of materials and production times, or a choice of casing bills. The bill
 * and the times each ask for their own target file first, and cancelling the bill also drops the
 * times. The casing bills ask only which of them to make, then run one after the other.
 */
#include "output/reports/ui/sheet_commands.h"

#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "output/reports/sheet_exports.h"
#include "production/exports/bill_export.h"
#include "ui/controls/layouts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>

namespace {

namespace txt {
constexpr TextId BillsTitle{936020};
constexpr TextId Panels{936021};
constexpr TextId Profiles{936022};
constexpr TextId BaseFrame{936023};
constexpr TextId Roof{936024};
constexpr TextId SheetMetal{936025};
} // namespace txt

/// The file the user chooses, proposed in the spreadsheet folder; empty when cancelled.
QString AskTarget(QWidget* parent, const QString& name, const QString& filter)
{
    const QString chosen = QFileDialog::getSaveFileName(parent, {}, FolderPath(Folder::Spreadsheets) + name, filter);
    if (chosen.isEmpty())
        return {};
    // Only the file name is cleaned; the folder stays as the user picked it.
    const QFileInfo file(chosen);
    return file.dir().filePath(CleanFileName(file.fileName()));
}

constexpr char kSheetFilter[] = "Excel Files (*.xlsx);;All Files (*)";

void ExportTimes(COffer& offer, QWidget* parent)
{
    // Times have no CSV form, so without a new enough spreadsheet the user is not even asked for a
    // file.
    if (!sheet_exports::IsSpreadsheetNewEnough())
        return;
    const QString path = AskTarget(parent, sheet_exports::ExportName(offer, "TIMES_") + ".xlsx", kSheetFilter);
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sheet_exports::ExportTempiExcel(offer, path);
    QApplication::restoreOverrideCursor();
}

} // namespace

void OnExportBill(COffer* offer, QWidget* parent)
{
    if (!offer) {
        ShowError("Export failed!");
        return;
    }
    if (sheet_exports::IsSpreadsheetNewEnough()) {
        const QString path = AskTarget(parent, sheet_exports::ExportName(*offer, "DB_") + ".xlsx", kSheetFilter);
        if (path.isEmpty())
            return;
        sheet_exports::ExportDistintaBaseExcel(*offer, path);
    } else {
        const QString path =
            AskTarget(parent, sheet_exports::ExportName(*offer, "DB_") + ".csv", "CSV Files (*.csv);;All Files (*)");
        if (path.isEmpty())
            return; // and no times either
        sheet_exports::ExportCsv(sheet_exports::MakeBillTable(*offer), path);
    }
    // The version test is repeated inside: while it fails, a CSV bill is not followed by times.
    ExportTimes(*offer, parent);
}

void OnCasingBills(COffer& offer, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("casingBills");
    dialog.setWindowTitle(UiText(txt::BillsTitle));
    using bills::BillKind;
    // In the order in which they are made.
    const std::pair<BillKind, TextId> kinds[] = {{BillKind::Panels, txt::Panels},
                                                 {BillKind::Profiles, txt::Profiles},
                                                 {BillKind::BaseFrame, txt::BaseFrame},
                                                 {BillKind::Roof, txt::Roof},
                                                 {BillKind::SheetMetal, txt::SheetMetal}};
    // Filled in the order of kinds, because the loop after the dialog pairs boxes[n] with
    // kinds[n].
    std::vector<QCheckBox*> boxes;
    auto* layout = VBox({});
    for (const auto& [kind, text] : kinds) {
        auto* box = new QCheckBox(UiText(text));
        // The name holds the enum's number, so reordering BillKind renames the boxes.
        box->setObjectName(QString("bill%1").arg(static_cast<int>(kind)));
        box->setChecked(true);
        // With Costruzione at 0 the roof box is disabled but stays ticked, which is why the export
        // loop tests for both.
        box->setEnabled(kind != BillKind::Roof || offer.unit.Costruzione != 0);
        boxes.push_back(box);
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The boxes and buttons were made without a parent; this hands them to the dialog, which
    // deletes them. The dialog lives until the function returns, so the pointers in boxes can
    // still be read after exec.
    dialog.setLayout(layout);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The bills share their layout and many pictures: each file is looked for once.
    const FileLookupScope sameFiles;
    for (int n = 0; n < std::ssize(boxes); ++n)
        if (boxes[n]->isChecked() && boxes[n]->isEnabled()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            bills::ExportDistintaExcel(offer, kinds[n].first);
            QApplication::restoreOverrideCursor();
        }
}
