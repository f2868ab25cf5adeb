/*
 * Fills spreadsheet templates with a unit's bill of materials, production times and cost summary,
 * and writes a bill as CSV text. The Excel exports share one path: OpenTemplate reads the
 * template, the export fills its sheets, and Save writes the file; a template that cannot be read
 * or a file that cannot be written is told to the user and answered with false. MakeBillTable
 * settles the bill's columns, their visibility and their formats before a writer sees them. Times
 * and the cost list are read from the offer's PriceRun, so the unit has to be priced first.
 */
#include "output/reports/sheet_exports.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/texts.h"
#include "core/user.h"
#include "formats/sheets/template_workbook.h"
#include "formats/sheets/xlsx_writer.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/pricing/price_run.h"
#include "model/pricing/production_times.h"
#include "model/sections/base_sect.h"
#include "output/printing/offer_numbers.h"
#include "output/reports/bill_of_materials.h"

#include <QFile>

#include <utility>

namespace sheet_exports {

namespace {

constexpr TextId kExportFailed{968001};
constexpr TextId kExportCompleted{968002};
constexpr TextId kExportCaption{968005};
constexpr TextId kTooManyColumns{968006};
constexpr TextId kOfferLabel{904020}; // "Offer"

constexpr double kHeadingHeight = 35; // points

// The template is looked up by name and interface language. An empty answer comes after a message,
// so callers just return false.
std::optional<Workbook> OpenTemplate(const QString& name)
{
    const QString path = FindTemplate(name, InterfaceLanguage().Code());
    if (path.isEmpty()) {
        ShowError(Format("Excel source file not found: %s", name));
        return std::nullopt;
    }
    QString error;
    std::optional<Workbook> workbook = ReadTemplateWorkbook(path, &error);
    if (!workbook)
        ShowError(Format(UiText(kExportFailed), error), UiText(kExportCaption));
    return workbook;
}

// The workbook is given up to the writer and must not be used after this call, whether or not it
// succeeds.
bool Save(Workbook&& workbook, const QString& path, bool tellCompletion)
{
    QString error;
    if (!WriteXlsx(std::move(workbook), path, &error)) {
        ShowError(Format(UiText(kExportFailed), error), UiText(kExportCaption));
        return false;
    }
    if (tellCompletion)
        ShowInformation(UiText(kExportCompleted), UiText(kExportCaption));
    return true;
}

/// A figure in the currency of the price lists, with two decimals.
QString CurrencyFormat(const COffer& offer)
{
    // The quotes make the spreadsheet show the currency as plain text instead of reading its
    // letters as format codes.
    return Format("\"%s\" #,##0.00", offer.GetSiglaValutaPrezzi());
}
constexpr char kTwoDecimals[] = "#,##0.00";
constexpr char kWhole[] = "0";

// An empty value leaves the cell as the template has it. Only doubles and ints become numbers with
// a format; the rest goes in as text, so an article code held as "00123" keeps its zeros.
void SetValue(Worksheet& sheet, int row, int column, const QVariant& value, const QString& numberFormat)
{
    if (!value.isValid() || value.isNull())
        return;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int) {
        sheet.grid.SetNumber(row, column, value.toDouble());
        if (!numberFormat.isEmpty())
            sheet.SetNumberFormat(row, column, numberFormat);
    } else {
        sheet.grid.SetText(row, column, value.toString());
    }
}

// Production times

constexpr int kPhases = 7;
// The summary's first block has fixed rows: the 12 components fill 5 to 16 and their sums stand on
// 17 and 18. Another count means moving those rows and the blocks below.
constexpr int kComponents = 12;
constexpr int kFirstPhaseColumn = 4; // D
constexpr int kTotalColumn = 11;     // K
constexpr int kOfferColumn = 10;     // J, on the title's row

namespace txt {
// Phases count from 1 in these texts, so the headings are 154001 to 154007, and 154000 itself is
// free for the hourly rate.
constexpr int PhaseBase = 154000; ///< plus the phase
constexpr TextId Total{154023};
constexpr TextId HourlyRate{154000};
// Twelve components in steps of ten take 155000 to 155110, short of the block titles from 155150
// on.
constexpr int ComponentBase = 155000; ///< plus ten times the component
constexpr TextId Structure{155150};
constexpr TextId Modules{155155};
constexpr TextId StructureAndSections{155160};
constexpr TextId Section{153960};
constexpr TextId Minutes{153970};
constexpr TextId TotalCost{153980};
constexpr TextId Cost{153990};
constexpr TextId Summary{153995};
constexpr TextId Module{31040};
constexpr TextId NoCostGroup{3000000};
} // namespace txt

using Phases = std::array<double, kPhases>;

struct SectionTimes {
    QString name;
    Phases minutes{};
    double total = 0; ///< the sum of its lines, each to two decimals
};

// The total is rounded line by line and is not the sum of the phases. Three lines of 0.333 minutes
// in one phase give a total of 0.99, while the phase holds 0.999 and is shown as 1.00.
SectionTimes TimesOf(CBaseSect& section)
{
    SectionTimes times{.name = section.GetSectionName()};
    for (const pricing::RiepTempi& line : pricing::CalcolaRiepilogoTempiSezione(section, true)) {
        // The array counts from 0 and the phases from 1. A line of a phase outside 1 to 7, or
        // without positive minutes, enters no column, though it still counts in the total.
        if (line.phase >= 1 && line.phase <= kPhases && line.minutes > 0)
            times.minutes[line.phase - 1] += line.minutes;
        times.total += RoundDecimals(line.minutes, 2);
    }
    return times;
}

/// The structure's and the modules' times come by cost centre; a phase takes those of its own.
Phases ByPhase(const PhaseTimes& times)
{
    Phases phases{};
    const auto& all = pricing::ProductionPhases();
    for (int p = 0; p < kPhases && p < std::ssize(all); ++p) {
        // Cost centres count from 1: a phase of centre 3 takes times[2]. A centre of 0, or one
        // past the end of the times, gives the phase 0 minutes.
        const int centre = all[p].costCentre - 1;
        phases[p] = centre >= 0 && centre < std::ssize(times) ? times[centre] : 0;
    }
    return phases;
}

// A phase missing from the list keeps a rate of 0, so its minutes cost nothing.
Phases HourlyRates()
{
    Phases rates{};
    const auto& all = pricing::ProductionPhases();
    for (int p = 0; p < kPhases && p < std::ssize(all); ++p)
        rates[p] = all[p].hourlyRate;
    return rates;
}

// Minutes against hourly rates, hence the 60: 90 minutes at 40 an hour cost 60.
Phases Costs(const Phases& minutes, const Phases& rates)
{
    Phases costs{};
    for (int p = 0; p < kPhases; ++p)
        costs[p] = minutes[p] * rates[p] / 60;
    return costs;
}

/// Minutes and costs with two decimals, costs and rates in the currency of the price lists.
class TimesSheet {
public:
    // Only a reference to the sheet is kept, so the workbook's list of sheets must not change
    // while this writer is in use.
    TimesSheet(Worksheet& sheet, QString currency) : m_sheet(sheet), m_currency(std::move(currency)) {}

    void Text(int row, int column, const QString& text) { m_sheet.grid.SetText(row, column, text); }
    /// D to J, and their sum in K unless told otherwise.
    void Minutes(int row, const sheet_exports::Phases& values, std::optional<double> total = {})
    {
        Figures(row, values, total, kTwoDecimals);
    }
    void Costs(int row, const sheet_exports::Phases& values) { Figures(row, values, {}, m_currency); }
    void Headings()
    {
        for (int p = 0; p < kPhases; ++p)
            Text(2, kFirstPhaseColumn + p, UiText(TextId{txt::PhaseBase + p + 1}));
        Text(2, kTotalColumn, UiText(txt::Total));
    }
    void Rates(int row, const sheet_exports::Phases& rates)
    {
        Text(row, 3, UiText(txt::HourlyRate));
        for (int p = 0; p < kPhases; ++p)
            Number(row, kFirstPhaseColumn + p, rates[p], m_currency);
    }

private:
    void Number(int row, int column, double value, const QString& format)
    {
        // The stored value itself is rounded, not just its display, so a formula on the cell works
        // with the two decimals shown.
        m_sheet.grid.SetNumber(row, column, RoundDecimals(value, 2));
        m_sheet.SetNumberFormat(row, column, format);
    }
    void Figures(int row, const sheet_exports::Phases& values, std::optional<double> total, const QString& format)
    {
        // The sum is taken before rounding, so K can differ from the figures beside it: seven
        // values of 0.004 each show 0.00 and add up to 0.03.
        double sum = 0;
        for (int p = 0; p < kPhases; ++p) {
            Number(row, kFirstPhaseColumn + p, values[p], format);
            sum += values[p];
        }
        Number(row, kTotalColumn, total.value_or(sum), format);
    }

    Worksheet& m_sheet;
    QString m_currency;
};

void Add(Phases& sum, const Phases& more)
{
    for (int p = 0; p < kPhases; ++p)
        sum[p] += more[p];
}

struct ModuleName {
    char letter = 'A';
    int part = 0;  ///< from 0
    int parts = 1; ///< 1, 2 or 4
    bool compartment = false;
};

// A section shipped in parts is a run of modules whose tipoModulo counts 0, 1 and so on, and each
// 0 starts a new letter. Types 0, 0, 1, 0 give A, B 1/2, B 2/2 and C.
std::vector<ModuleName> ModuleNames(const COffer& offer)
{
    const auto& modules = offer.Casing().m_moduli;
    std::vector<ModuleName> names;
    // One before 'A', because the first module raises the letter before it is used.
    char letter = 'A' - 1;
    for (int m = 0; m < std::ssize(modules); ++m) {
        if (modules[m].tipoModulo == 0)
            ++letter;
        int parts = 1;
        // Going back by the part number reaches the first module of the run, and counting from
        // there gives every part the same number of parts. A count above 2 is named as 4.
        const int first = m - modules[m].tipoModulo;
        while (first + parts < std::ssize(modules) && modules[first + parts].tipoModulo != 0)
            ++parts;
        names.push_back({letter, modules[m].tipoModulo,
                         parts <= 1   ? 1
                         : parts == 2 ? 2
                                      : 4,
                         modules[m].IsTechnicalCompartment()});
    }
    return names;
}

// Three blocks, one below the other, in minutes with the matching costs under them. The first has
// fixed rows; the others move with the numbers of modules and sections.
void FillSummary(COffer& offer, Worksheet& sheet, const std::vector<ModuleName>& names, const QString& currency)
{
    const PriceRun& run = offer.UnitState<PriceRun>();
    const Phases rates = HourlyRates();
    TimesSheet out(sheet, currency);
    out.Headings();

    // Block 1: the structure's components.
    out.Text(4, 2, UiText(txt::Structure));
    out.Rates(4, rates);
    Phases structure{};
    for (int k = 0; k < kComponents; ++k) {
        // A component for which the run holds no times still gets its row, filled with zeros, so
        // the fixed rows below stay right.
        const Phases minutes = k < std::ssize(run.m_tempiStruttura) ? ByPhase(run.m_tempiStruttura[k]) : Phases{};
        out.Text(5 + k, 3, UiText(TextId{txt::ComponentBase + 10 * k}));
        out.Minutes(5 + k, minutes);
        Add(structure, minutes);
    }
    out.Text(17, 3, UiText(txt::Minutes));
    out.Minutes(17, structure);
    out.Text(18, 3, UiText(txt::Cost));
    out.Costs(18, Costs(structure, rates));

    // Block 2: the modules.
    const int modules = static_cast<int>(names.size());
    out.Text(21, 2, UiText(txt::Modules));
    out.Rates(21, rates);
    Phases allModules{};
    for (int m = 0; m < modules; ++m) {
        const ModuleName& name = names[m];
        QString label = name.parts > 1
                            ? Format("%s %c %d/%d", UiText(txt::Module), name.letter, name.part + 1, name.parts)
                            : Format("%s %c", UiText(txt::Module), name.letter);
        if (name.compartment)
            label += " VTEC";
        // Module times go by position, in the order of `names`. A module past the end of the run's
        // list shows zeros.
        const Phases minutes = m < std::ssize(run.moduleTimes) ? ByPhase(run.moduleTimes[m]) : Phases{};
        out.Text(22 + m, 3, label);
        out.Minutes(22 + m, minutes);
        Add(allModules, minutes);
    }
    out.Text(22 + modules, 3, UiText(txt::Minutes));
    out.Minutes(22 + modules, allModules);
    out.Text(23 + modules, 3, UiText(txt::Cost));
    out.Costs(23 + modules, Costs(allModules, rates));

    // Block 3: the structure and every section, with the unit's extra time of the last phase.
    const int top = 26 + modules;
    // With 3 modules the second block ends on row 26 and this one starts on 29. With 4 sections as
    // well, the structure is on 30, the sections on 31 to 34, the minutes on 35 and the cost on
    // 36.
    out.Text(top, 2, UiText(txt::StructureAndSections));
    out.Rates(top, rates);
    out.Text(top + 1, 3, UiText(txt::Structure));
    out.Minutes(top + 1, structure);
    // Starts from the structure's sums. The modules' sums of the second block do not enter these
    // totals.
    Phases all = structure;
    const std::vector<CBaseSect*> sections = offer.Sections();
    for (int s = 0; s < std::ssize(sections); ++s) {
        const SectionTimes times = TimesOf(*sections[s]);
        out.Text(top + 2 + s, 3, times.name);
        out.Minutes(top + 2 + s, times.minutes, times.total);
        Add(all, times.minutes);
    }
    // The extra time has no row of its own: it shows only as the difference between the totals and
    // the rows above them, in the last phase's column.
    all[kPhases - 1] += run.m_tempoExtra;
    const int totals = top + 2 + static_cast<int>(sections.size());
    out.Text(totals, 3, UiText(txt::Minutes));
    out.Minutes(totals, all);
    out.Text(totals + 1, 3, UiText(txt::TotalCost));
    out.Costs(totals + 1, Costs(all, rates));
}

// `m` must be the same position in the casing's modules, in the run's module times and among the
// workbook's sheets.
void FillModule(COffer& offer, Worksheet& sheet, int m, const QString& currency)
{
    const PriceRun& run = offer.UnitState<PriceRun>();
    const infoPannelliSezione& module = offer.Casing().m_moduli[m];
    const Phases rates = HourlyRates();
    TimesSheet out(sheet, currency);
    out.Headings();
    out.Rates(4, rates);
    const Phases own = m < std::ssize(run.moduleTimes) ? ByPhase(run.moduleTimes[m]) : Phases{};
    out.Text(5, 2, UiText(txt::Modules));
    out.Text(5, 3, UiText(txt::Structure));
    out.Minutes(5, own);
    Phases all = own;
    // Rows 4 and 5 hold the rates and the module's own times, so the sections start at 6 and the
    // sums follow the last of them.
    int row = 6;
    for (CBaseSect* section : module.sezioni) {
        out.Text(row, 2, section->GetSectionName());
        out.Text(row, 3, UiText(txt::Section));
        // The further parts of a section shipped in parts list it without its times: the first part has them.
        if (module.tipoModulo == 0) {
            const SectionTimes times = TimesOf(*section);
            out.Minutes(row, times.minutes, times.total);
            Add(all, times.minutes);
        }
        ++row;
    }
    out.Text(row, 3, UiText(txt::Minutes));
    out.Minutes(row, all);
    out.Text(row + 1, 3, UiText(txt::TotalCost));
    out.Costs(row + 1, Costs(all, rates));
}

} // namespace

bool IsSpreadsheetNewEnough()
{
    constexpr int kDefaultMinimum = 10;
    // Without the setting the minimum is 10.
    return kSpreadsheetVersion >= GetProfileInt("Options", "EXCELMINVER", kDefaultMinimum);
}

// A slash in the given name becomes a blank, so an offer number such as 12/3 stays readable as "12
// 3". Without a given name, the user, the year and the number make one up.
QString ExportName(const COffer& offer, const QString& prefix, const QString& exportName)
{
    if (!exportName.isEmpty())
        return CleanFileName(prefix + QString(exportName).replace('/', ' '));
    return CleanFileName(Format("%s%s%d-%d", prefix, UserName(), offer.header.ANNO, offer.header.PROGR));
}

// The result mixes two kinds of rows: captions, which have no cells, and bill lines, which have
// one cell for each column. Writers tell them apart by the empty cells, and the column constants
// are positions in the list of headings, so the two must stay in step.
BillTable MakeBillTable(COffer& offer)
{
    BillTable table;
    const std::vector<BillRow> rows = MakeBillOfMaterials(offer);
    // One made-to-measure row is enough to show its five columns for the whole bill.
    const bool madeToMeasure = std::ranges::any_of(rows, &BillRow::IsMadeToMeasure);
    for (const QString& name : BillHeadings())
        table.columns.push_back({name});
    for (const int column : {kSecondPart, kThirdPart, kMadeToMeasurePrice, kNeedsCode, kMadeToMeasure})
        table.columns[column].visible = madeToMeasure;
    table.columns[kSupplier].visible = offer.unit.ASSEMBLEDUNIT && !IsDealerMode();
    table.columns[kModuleNumber].visible = false;
    table.columns[kQuantity].numberFormat = kTwoDecimals;
    const QString currency = CurrencyFormat(offer);
    for (const int column : {kUnitPrice, kTotal, kMadeToMeasurePrice, kCost})
        table.columns[column].numberFormat = currency;
    for (const int column : {kNeedsCode, kMadeToMeasure, kGroupNumber, kModuleNumber, kDealerFlag})
        table.columns[column].numberFormat = kWhole;

    QString module, group;
    for (const BillRow& row : rows) {
        // A new module also forgets the group, so a group of the same name gets its caption again
        // under the next module. Rows have to arrive sorted by module and group, or the captions
        // repeat. Leading rows with an empty module get no module caption.
        if (row.module != module) {
            module = row.module;
            group.clear();
            table.rows.push_back({module, {}});
        }
        if (row.group.trimmed() != group) {
            group = row.group.trimmed();
            table.rows.push_back({group, {}});
        }
        // Cells that are not set below stay invalid, which SetValue skips; an ordinary row thus
        // leaves the made-to-measure columns blank instead of showing 0.
        std::vector<QVariant> cells(table.columns.size());
        cells[kDescription] = row.description.value(0);
        cells[kSecondPart] = row.description.value(1);
        cells[kThirdPart] = row.description.value(2);
        cells[kUnit] = row.unit;
        cells[kQuantity] = RoundDecimals(row.quantity, 2);
        cells[kUnitPrice] = CurrencyToDouble(row.unitPrice);
        cells[kTotal] = CurrencyToDouble(row.total);
        cells[kCode] = row.articleCode;
        if (row.IsMadeToMeasure()) {
            cells[kMadeToMeasurePrice] = CurrencyToDouble(row.unitPrice);
            cells[kNeedsCode] = row.NeedsCode() ? 1 : 0;
            cells[kMadeToMeasure] = 1;
        }
        cells[kCost] = CurrencyToDouble(row.cost);
        cells[kSupplier] = UiText(TextId{row.exclusion == 1 ? 79172 : 79173});
        cells[kGroupNumber] = row.groupNumber;
        cells[kModuleNumber] = row.moduleNumber;
        cells[kDealerFlag] = row.exclusion;
        table.rows.push_back({{}, std::move(cells)});
    }
    return table;
}

namespace {

/// Fills the template's sheet with the unit's bill of materials; false, told, when the bill has more columns than the
/// template. The table is freed here, before the workbook is written.
bool FillBillOfMaterials(COffer& offer, Worksheet& sheet)
{
    const BillTable table = MakeBillTable(offer);
    constexpr int kLastColumn = 26; // Z: the template's columns
    // Checked before the first cell is written, so a bill that is too wide leaves no half-filled
    // sheet to save.
    if (std::ssize(table.columns) > kLastColumn) {
        ShowError(UiText(kTooManyColumns), UiText(kExportCaption));
        return false;
    }
    // The headings' row names the offer past the grid's last column, as every bill does.
    const int offerLabelColumn = static_cast<int>(table.columns.size()) + 1;
    sheet.grid.SetText(1, offerLabelColumn, UiText(kOfferLabel));
    sheet.grid.SetText(1, offerLabelColumn + 1, OfferNumberAndRevision(offer.header));
    // The loop starts at 1 and so leaves the first column's heading as the template has it. A
    // hidden column gets width 0 instead of being dropped, which keeps the column numbers of the
    // others.
    for (int c = 1; c < std::ssize(table.columns); ++c) {
        sheet.SetRowHeightPoints(1, kHeadingHeight);
        if (!table.columns[c].visible)
            sheet.columnWidths[c + 1] = 0;
        sheet.grid.SetText(1, c + 1, table.columns[c].name);
    }
    for (int r = 0; r < std::ssize(table.rows); ++r) {
        const BillTable::Row& row = table.rows[r];
        // Row 1 is for the headings, so table row 0 lands on sheet row 2. A caption takes the
        // first column and the height of a heading.
        if (row.cells.empty()) {
            sheet.SetRowHeightPoints(r + 2, kHeadingHeight);
            sheet.grid.SetText(r + 2, 1, row.caption);
            continue;
        }
        for (int c = 0; c < std::ssize(row.cells); ++c)
            if (table.columns[c].visible)
                SetValue(sheet, r + 2, c + 1, row.cells[c], table.columns[c].numberFormat);
    }
    return true;
}

} // namespace

bool ExportDistintaBaseExcel(COffer& offer, const QString& path)
{
    std::optional<Workbook> workbook = OpenTemplate("inputDBase.xlsx");
    if (!workbook || !FillBillOfMaterials(offer, workbook->sheets.front()))
        return false;
    return Save(std::move(*workbook), path, true);
}

bool ExportTempiExcel(COffer& offer, const QString& path)
{
    std::optional<Workbook> workbook = OpenTemplate("inputTime.xlsx");
    if (!workbook)
        return false;
    const std::vector<ModuleName> names = ModuleNames(offer);
    const int modules = static_cast<int>(names.size());
    // Each copy pushes the untouched first sheet back by one, so its index grows with the copies:
    // for 3 modules it is copied from 0, 1 and 2 and ends at 3. It becomes the summary, after the
    // modules. All copies are made before anything is filled in, or they would carry its figures.
    for (int m = modules - 1; m >= 0; --m)
        workbook->CopySheet(modules - 1 - m, 0); // each copy of the first, before it
    workbook->Rename(modules, UiText(txt::Summary));
    for (Worksheet& sheet : workbook->sheets)
        sheet.grid.SetText(1, kOfferColumn, OfferNumberAndRevision(offer.header));
    const QString currency = CurrencyFormat(offer);
    FillSummary(offer, workbook->sheets[modules], names, currency);
    for (int m = modules - 1; m >= 0; --m) {
        const ModuleName& name = names[m];
        workbook->Rename(m, name.parts > 1 ? Format("%s %c %d", UiText(txt::Module), name.letter, name.part + 1)
                                           : Format("%s %c", UiText(txt::Module), name.letter));
        FillModule(offer, workbook->sheets[m], m, currency);
    }
    return Save(std::move(*workbook), path, true);
}

// Takes the visible columns only, and unlike the sheet closes up the gaps they leave. No row of
// headings is written, and a caption is a row with a single cell.
bool ExportCsv(const BillTable& table, const QString& path)
{
    // A field with a separator, a quote or a line feed is put in quotes and its own quotes are
    // doubled: 5" pipe becomes "5"" pipe". The comma counts too, since a reader may split on it.
    const auto quoted = [](QString text) {
        if (!text.contains(';') && !text.contains(',') && !text.contains('"') && !text.contains('\n'))
            return text;
        return '"' + text.replace("\"", "\"\"") + '"';
    };
    QString csv;
    for (const BillTable::Row& row : table.rows) {
        QStringList cells;
        if (row.cells.empty())
            cells << quoted(row.caption);
        for (int c = 0; c < std::ssize(row.cells); ++c)
            if (table.columns[c].visible)
                cells << quoted(row.cells[c].typeId() == QMetaType::Double ? FormatNumber(row.cells[c].toDouble(), 4)
                                                                           : row.cells[c].toString());
        csv += cells.join(';') + "\r\n";
    }
    // Two bytes a character, low byte first, without a byte-order mark.
    QByteArray bytes(reinterpret_cast<const char*>(csv.utf16()), csv.size() * 2);
    QString error;
    if (!WriteFileAtomically(path, bytes, &error)) {
        ShowError(Format(UiText(kExportFailed), error), UiText(kExportCaption));
        return false;
    }
    return true;
}

// Entries keep the order of the run, and one group can occur more than once; the export merges
// them.
std::vector<CostEntry> CostList(COffer& offer)
{
    std::vector<CostEntry> entries;
    for (const riepilogo& line : offer.UnitState<PriceRun>().m_riepilogo)
        entries.push_back({static_cast<int>(line.id), CurrencyToDouble(line.amount)});
    return entries;
}

QString CostSummaryName(const COffer& offer)
{
    return CleanFileName(Format("RIEPCOSTI_%s%d-%d", UserName(), offer.header.ANNO, offer.header.IDOffer));
}

// An empty list is refused without a message; a list whose amounts are all zero still gives a
// file, with a total of 0.
bool ExportRiepilogoCostiExcel(COffer& offer, std::vector<CostEntry> entries, const QString& path)
{
    if (entries.empty())
        return false;
    // Entries of one cost group become one, where the first stands.
    std::vector<CostEntry> merged;
    // Merging comes before the test for zero, so entries of 50 and -50 in one group cancel out and
    // leave no row.
    for (const CostEntry& entry : entries) {
        const auto same = std::ranges::find(merged, entry.id, &CostEntry::id);
        if (same == merged.end())
            merged.push_back(entry);
        else
            same->amount += entry.amount;
    }
    std::optional<Workbook> workbook = OpenTemplate("inputRiepCosti.xlsx");
    if (!workbook)
        return false;
    Worksheet& sheet = workbook->sheets.front();
    // Texts stay texts: a customer that begins with "=" is no formula.
    sheet.grid.SetText(2, 2, offer.header.Cliente);
    sheet.grid.SetText(3, 2, offer.header.Riferimento);
    sheet.grid.SetText(4, 2, OfferNumberAndRevision(offer.header));
    sheet.grid.SetText(6, 2, offer.header.DataOfferta.toString("dd-MM-yyyy"));
    const QString currency = CurrencyFormat(offer);
    QStringList terms;
    double total = 0;
    int row = 8;
    // Amounts stand on every second row from 8, so two of them give the formula B8+B10. The total
    // stored with it adds up the rounded amounts, as the formula will: 10.004 and 20.004 give
    // 30.00, where the raw sum would round to 30.01.
    for (const CostEntry& entry : merged) {
        if (entry.amount == 0 || entry.id == kNeverWritten)
            continue;
        sheet.grid.SetText(row, 1, entry.id > 0 ? UiText(TextId{entry.id}) : QString("N.A."));
        const double amount = RoundDecimals(entry.amount, 2);
        sheet.grid.SetNumber(row, 2, amount);
        sheet.SetNumberFormat(row, 2, currency);
        terms << CellName(row, 2);
        total += amount;
        row += 2;
    }
    const QString label = UiText(txt::NoCostGroup);
    sheet.grid.SetText(row, 1, label.isEmpty() ? QString("Costo Totale Commessa :") : label);
    // With no entry the total is 0, not a formula of nothing.
    if (terms.isEmpty())
        sheet.grid.SetNumber(row, 2, 0);
    else
        sheet.SetFormula(row, 2, terms.join('+'), total);
    sheet.SetNumberFormat(row, 2, currency);
    // Success is not announced here, unlike in the other two Excel exports.
    return Save(std::move(*workbook), path, false);
}

} // namespace sheet_exports
