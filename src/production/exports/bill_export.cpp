#include "production/exports/bill_export.h"

#include "core/format.h"
#include "core/installation/source_files.h"
#include "core/kept_while_same.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "core/user.h"
#include "formats/pages/layout_file.h"
#include "formats/sheets/grid_exchange.h"
#include "formats/sheets/template_workbook.h"
#include "formats/sheets/xlsx_writer.h"
#include "model/offer/offer.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <map>

namespace bills {

namespace {

constexpr TextId kExportCompletedIn{968000};
constexpr TextId kExportFailed{968001};

constexpr char kLayout[] = "pannelli.ogl";

/// The panels and the profiles fill a page of their one-sheet template every 32 rows, each with its heading values;
/// the template is laid out for the first page, so each further page takes its labels, headings and borders from it.
constexpr PageSize kFilledPage{32, CExcelExchange::kColumns};

bool FillsPagesOfItsTemplate(BillKind kind)
{
    return kind == BillKind::Panels || kind == BillKind::Profiles;
}

/// The pages of `page` rows that the filled grid reaches.
int PagesFilled(const GridDocument& grid, const PageSize& page)
{
    for (int row = grid.RowCount(); row >= 1; --row)
        for (const auto& [column, cell] : grid.Row(row).cells)
            if (column <= page.columns && !cell.text.isEmpty())
                return (row + page.rows - 1) / page.rows;
    return 0;
}

struct KindNames {
    BillKind kind;
    const char* templateName;
    const char* outputName; ///< of the user and the unit's reference
    char firstPictureColumn;
};

constexpr KindNames kKinds[] = {
    {BillKind::Panels, "input.xlsx", "PAN%s-%s.xlsx", 0},
    {BillKind::Profiles, "profili.xlsx", "PROF%s-%s.xlsx", 0},
    {BillKind::EconomicSummary, "riepilogoEco.xlsx", "RIEP%s-%s.xlsx", 0},
    {BillKind::SheetMetal, "lamierati.xlsx", "LAM%s-%s.xlsx", 'K'},
    {BillKind::BaseFrame, "basamento.xlsx", "BAS%s-%s.xlsx", 'J'},
    {BillKind::Roof, "copertura.xlsx", "COP%s-%s.xlsx", 0},
};

const KindNames* NamesOf(BillKind kind)
{
    for (const KindNames& names : kKinds)
        if (names.kind == kind)
            return &names;
    return nullptr;
}

/// A picture of the catalogue: the name as it stands, else with the extension of a picture.
QString FindPicture(const QString& name)
{
    for (const char* extension : {"", ".png", ".bmp", ".jpg"})
        if (const QString path = FindFile(Folder::Pictures, name + extension); !path.isEmpty())
            return path;
    return {};
}

/// The bytes of a picture of the catalogue, read once while its file stays as it is: every bill of sheet metal and of
/// base frames places the same few, and the spreadsheet writer knows a picture again by the bytes it was handed.
QByteArray PictureFileBytes(const QString& path)
{
    static KeptWhileSame<FileMark, QByteArray> kept;
    const FileMark file = MarkOf(path);
    if (std::optional<QByteArray> bytes = kept.Find(path, file))
        return std::move(*bytes);
    QFile reader(path);
    const QByteArray bytes = reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    kept.Update(path, file, bytes, !bytes.isEmpty() && file.IsSettled());
    return bytes;
}

/// Places the pictures of each part beside its row, one after the other from the kind's column. A picture that is
/// missing is only told.
void PlacePictures(Worksheet& sheet, const std::vector<PartPictures>& parts, char firstColumn)
{
    constexpr double kMargin = 5; // points
    constexpr double kWidth = 181;
    constexpr double kHeight = 135;
    // Parts of a kind share a few pictures: each is looked for and read once, and its bytes shared.
    const FileLookupScope lookups;
    QHash<QString, QByteArray> read;
    for (const PartPictures& part : parts) {
        // A list that begins with ";" is one name.
        const QStringList files = part.files.startsWith(';') ? QStringList{part.files} : part.files.split(';');
        for (int j = 0; j < files.size(); ++j) {
            auto data = read.constFind(files[j]);
            if (data == read.constEnd()) {
                const QString path = FindPicture(files[j]);
                data = read.insert(files[j], path.isEmpty() ? QByteArray() : PictureFileBytes(path));
            }
            if (data->isEmpty()) {
                CurrentMessages().Show({.text = Format("File %s not found!", FolderPath(Folder::Pictures) + files[j]),
                                        .caption = "Export bill of metal sheet",
                                        .icon = MessageIcon::Warning});
                continue;
            }
            sheet.pictures.push_back({.row = part.row,
                                      .column = firstColumn - 'A' + 1 + j,
                                      .dx = kMargin,
                                      .dy = kMargin,
                                      .width = kWidth,
                                      .height = kHeight,
                                      .data = *data,
                                      .name = files[j]});
        }
    }
}

/// Each figure reads as the number it is: in the format that the template gives its cell, else with the decimals that
/// the bill rounds it to, "0", "0.0", "0.00".
void ShowDecimals(Worksheet& sheet, const std::map<std::pair<int, int>, int>& decimals)
{
    for (const auto& [cell, count] : decimals)
        if (const SheetCellFormat* format = sheet.FindFormat(cell.first, cell.second);
            !format || format->numberFormat.isEmpty())
            sheet.SetNumberFormat(cell.first, cell.second, count > 0 ? "0." + QString(count, '0') : "0");
}

std::optional<GridDocument> LoadBillLayout()
{
    QString path = FindFile(Folder::Reports, QString("EXTRARPT/") + kLayout);
    if (path.isEmpty())
        path = FindFile(Folder::Reports, kLayout);
    LoadedLayout layout = path.isEmpty() ? LoadedLayout{{}, "missing"} : LoadLayout(path);
    if (!layout) {
        ShowError(Format("Unable to find %s. Operation aborted", kLayout));
        return std::nullopt;
    }
    return std::move(layout.grid);
}

} // namespace

QString TemplateName(BillKind kind)
{
    const KindNames* names = NamesOf(kind);
    return names ? names->templateName : QString();
}

QString BillFileName(const COffer& offer, BillKind kind)
{
    const KindNames* names = NamesOf(kind);
    return names ? CleanFileName(Format(names->outputName, UserName(), offer.unit.RIFERIMENTO)) : QString();
}

void RepeatPage(Workbook& workbook, const PageSize& page, int pages)
{
    Worksheet& sheet = workbook.sheets.front();
    for (int p = 1; p < pages; ++p) {
        sheet.CopyRange({1, 1, page.rows, page.columns}, p * page.rows + 1, 1);
        sheet.pageStarts.insert(p * page.rows + 1);
    }
}

namespace {

/// The kind's bill in its template: the pages it takes, its rows and its parts' pictures. Empty, told, when the
/// template or the layout cannot be read, and when the bill has no rows. The filled layout is freed here, before the
/// workbook is written.
std::optional<Workbook> FilledBill(COffer& offer, const KindNames& names)
{
    const QString templatePath = FindTemplate(names.templateName, InterfaceLanguage().Code());
    if (templatePath.isEmpty()) {
        ShowError(Format("Excel source file not found: %s", QString(names.templateName)));
        return std::nullopt;
    }
    QString error;
    std::optional<Workbook> workbook = ReadTemplateWorkbook(templatePath, &error);
    if (!workbook) {
        ShowError(Format(UiText(kExportFailed), error));
        return std::nullopt;
    }
    std::optional<GridDocument> grid = LoadBillLayout();
    if (!grid)
        return std::nullopt;

    BillExtras extras;
    const int count = FillBill(offer, names.kind, &*grid, &extras);
    if (count < 1)
        return std::nullopt;
    // A bill of several pages gets the template's page once for each; the template itself stays as it is.
    if (const PageSize page = PageOf(names.kind); page.rows > 0 && extras.pages >= 2)
        RepeatPage(*workbook, page, extras.pages);
    if (FillsPagesOfItsTemplate(names.kind))
        RepeatPage(*workbook, kFilledPage, PagesFilled(*grid, kFilledPage));

    CExcelExchange(*grid, *workbook).WriteGridColumns();
    ShowDecimals(workbook->sheets.front(), extras.decimals);
    if (names.firstPictureColumn)
        PlacePictures(workbook->sheets.front(), extras.pictures, names.firstPictureColumn);
    return workbook;
}

} // namespace

QString ExportDistintaExcel(COffer& offer, BillKind kind)
{
    const KindNames* names = NamesOf(kind);
    if (!names)
        return {};
    std::optional<Workbook> workbook = FilledBill(offer, *names);
    if (!workbook)
        return {};

    const QString path = OutputPath(Folder::Spreadsheets, BillFileName(offer, kind));
    if (QString error; !WriteXlsx(std::move(*workbook), path, &error)) {
        ShowError(Format(UiText(kExportFailed), error));
        return {};
    }
    ShowInformation(Format(UiText(kExportCompletedIn), QDir::toNativeSeparators(path)));
    return path;
}

} // namespace bills
