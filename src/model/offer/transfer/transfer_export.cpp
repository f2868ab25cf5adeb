/*
 * Turns an offer's stored rows into the text of a transfer file. The exporter reads the offer's
 * row and then each unit's tables within one transaction, and gathers a text block for every table
 * that has rows. The head is put in front last, as it tells the number of blocks. The text reaches
 * the disk only after the whole run has succeeded, and packing works on that finished file.
 */
#include "model/offer/transfer/transfer_export.h"

#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/user.h"
#include "formats/zip/single_file_zip.h"
#include "model/offer/transfer/transfer_tables.h"

#include <QDir>
#include <QLocale>
#include <QStringEncoder>

#include <cmath>

namespace {

constexpr TextId kArchiveBusy{931000};
constexpr TextId kReadFailed{931001};

/// In full, so that every installation reads back the very double: the shortest digits that do, never an exponent,
/// always a decimal point.
QString DecimalLiteral(double number)
{
    // Infinities and NaN have no decimal digits to write, so they become zero.
    if (!std::isfinite(number))
        return "0.0";
    QString text = QString::number(number, 'f', QLocale::FloatingPointShortest);
    // A whole number comes without a point: 1500 gives "1500" and is written as "1500.0".
    return text.contains('.') ? text : text + ".0";
}

// Writes one value in the form that the importer expects for the column's type. The file has no
// mark for null, so a null number, date or amount becomes a fixed value of its type. `position`
// counts from 1.
QString Literal(const Row& row, const ColumnInfo& column, int position)
{
    const bool isNull = row.IsNull(position);
    switch (TxpTypeOf(column)) {
    case TxpType::Boolean: return row.Bool(position) ? "-1" : "0";
    case TxpType::Short: return Format("%d", static_cast<qint16>(row.Int(position)));
    case TxpType::Integer:
        // A null LENCUSTOM is written as -1, which keeps it apart from a stored 0.
        if (isNull)
            return column.name == "LENCUSTOM" ? "-1" : "0";
        // Keys are negated: a reference to section 57 is written as -57, while that section's own
        // [IDVALUE] line says 57. The importer turns the sign back before it looks the section up.
        return Format("%d", IsKeyColumn(column.name) ? -row.Int(position) : row.Int(position));
    case TxpType::Double: return isNull ? "0.0" : DecimalLiteral(row.Double(position));
    case TxpType::Currency: return isNull ? "0.0" : Format("%.5f", row.Currency(position).ToDouble());
    case TxpType::Date: return isNull ? "#12-31-88#" : Format("#%s#", row.Date(position).toString("MM-dd-yyyy"));
    // Quotes are doubled, so dell'aria becomes 'dell''aria'. Line breaks are dropped because a
    // row's values share one line.
    case TxpType::Text: return '\'' + row.Text(position).replace('\'', "''").remove('\r').remove('\n') + '\'';
    default: return Format("NON SO campo %d", position);
    }
}

// Builds the block of one table: its name, the key column if there is one, the number of rows, the
// column names, then the rows. A `rowIdPosition` of 0 means that the table has no key to announce,
// and its rows get the value 0.
QString WriteTableBlock(const QString& table, const std::vector<ColumnInfo>& columns, const Rows& rows,
                        int rowIdPosition)
{
    std::vector<int> listed;
    QStringList names;
    int memo = 0;
    for (int position = 1; position <= std::ssize(columns); ++position) {
        const TxpType type = TxpTypeOf(columns[position - 1]);
        if (type == TxpType::Memo) {
            // A memo stands on lines of its own after the row's values, so it is kept out of the
            // column list.
            memo = position;
        } else if (type != TxpType::Binary && position != rowIdPosition) {
            listed.push_back(position);
            names << '[' + columns[position - 1].name + ']';
        }
    }

    QString text = Format("[TABLE = %s]\n", table);
    if (rowIdPosition > 0)
        text += Format("[IDFIELD = %s]\n", columns.at(rowIdPosition - 1).name);
    text += Format("%d\n%s\n", rows.size(), names.join(','));
    for (const Row& row : rows) {
        QStringList values;
        // The same list of positions made the names above, which keeps each value under its
        // column.
        for (const int position : listed)
            values << Literal(row, columns[position - 1], position);
        text += Format("[IDVALUE = %d]\n%s\n", rowIdPosition > 0 ? row.Int(rowIdPosition) : 0, values.join(','));
        // An empty memo is left out altogether, and the importer then sets nothing for that
        // column.
        if (memo > 0 && !row.Text(memo).isEmpty())
            text += "[MEMO=" + columns[memo - 1].name + "]\n'" + row.Text(memo) + "'\n";
    }
    return text;
}

// One export: call Run once, and take Content only when it returned Done. The request is held by
// reference and must outlive the object.
class Exporter {
public:
    Exporter(CDBCmdBase& archive, const ExportRequest& request) : m_archive(archive), m_request(request) {}

    ExportOutcome Run()
    {
        // Another program may be saving this offer; the file must show one state of it, or none.
        const Transaction snapshot(m_archive);
        if (!snapshot.IsActive())
            return Fail(UiText(kArchiveBusy));
        const Rows offer = m_archive.OpenQuery("SELECT * FROM [OFFERTE] WHERE IDOFFER = ?", {m_request.offerId});
        // The IN test serves both kinds of request. With unit 7 it asks whether 7 is the row's key
        // or `kNotSaved`, which holds for that row alone; with `kNotSaved` it matches itself, and
        // so every unit of the offer passes.
        const Rows units = m_archive.OpenQuery(
            "SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOFFER = ? AND ? IN (IDOFFERRIGHE, ?) ORDER BY POSMACCHINA",
            {m_request.offerId, m_request.unitId, kNotSaved});
        // An offer without units, or without the unit asked for, counts as a failed read: no file
        // is made of it.
        if (offer.empty() || units.empty())
            return Fail(UiText(kReadFailed));

        // The offer's key is its first column; it goes into the [IDFIELD] and [IDVALUE] lines and
        // not among the values.
        AddBlock(WriteTableBlock(kOfferTable, m_archive.Columns(kOfferTable), offer, 1));
        for (int n = 0; n < units.size(); ++n) {
            // The unit at hand already counts as done: three units report 33, 66 and 100.
            const ExportOutcome outcome = AddUnit(units[n].Int("IDOFFERRIGHE"), 100 * (n + 1) / units.size());
            if (outcome != ExportOutcome::Done)
                return outcome;
        }
        // The version's line, which readers pass over, announces the blocks: a file cut between two of them is known.
        const QString version = GetProfileString("Options", "RELEASE", "N.A.").remove(']');
        // Only now is the number of blocks known. An offer with two units of three filled tables
        // each announces 1 + 2 * 3 = 7.
        m_text.prepend(Format("[ID = %s]\n[VERSION = %s%s%d]\n[USER = %s]\n[COMPANY = %s]\n", GetVerTxp(), version,
                              kBlockCountMark, m_blocks, UserName().simplified(), GetCompany()));
        return ExportOutcome::Done;
    }

    // No byte order mark is asked for, so the bytes begin with the text itself.
    QByteArray Content() const { return QStringEncoder(QStringEncoder::Utf16LE).encode(m_text); }

    /// Why it failed, in words.
    QString error;

private:
    ExportOutcome Fail(const QString& why)
    {
        error = why;
        return ExportOutcome::Failed;
    }

    // Adds the unit's tables in the order of TxpTableList. The importer relies on that order: it
    // takes a unit's first block as the unit's own row, and needs the sections before the rows
    // that refer to them.
    ExportOutcome AddUnit(int unitId, int unitsDone)
    {
        const QString title = Format("[MACCHINA = %d]", unitId);
        m_text += title + '\n';
        int count = 0;
        for (const TxpTable& table : TxpTableList()) {
            const int tablesDone = static_cast<int>(100 * ++count / std::ssize(TxpTableList()));
            // Asked before each table is read, so a cancelled export stops without another query.
            if (m_request.watcher && !m_request.watcher(title, table.name, unitsDone, tablesDone))
                return ExportOutcome::Cancelled;
            const Rows rows = m_archive.OpenOptionalQuery(
                Format("SELECT * FROM [%s] WHERE %s = ? ORDER BY rowid", table.name, table.unitKey), {unitId});
            if (rows.status == QueryStatus::Failed)
                return Fail(UiText(kReadFailed));
            // A table without rows for this unit leaves no block and is not counted.
            if (!rows.empty())
                AddBlock(WriteTableBlock(table.name, m_archive.Columns(table.name), rows, table.rowIdPosition));
        }
        return ExportOutcome::Done;
    }

    void AddBlock(const QString& block)
    {
        m_text += block;
        ++m_blocks;
    }

    CDBCmdBase& m_archive;
    const ExportRequest& m_request;
    QString m_text;
    int m_blocks = 0;
};

} // namespace

ExportOutcome ExportOffer(CDBCmdBase& archive, const ExportRequest& request, const QString& path)
{
    // The archive's own texts would only puzzle the user; the export says in its words what went wrong.
    Exporter exporter(archive, request);
    // The archive's messages are silenced only while the rows are read; the lambda's end restores
    // them before the file is written.
    ExportOutcome outcome = [&] {
        const ErrorsUnshown quiet(archive);
        return exporter.Run();
    }();
    // Only a whole export is written: a cancelled one leaves no part of an offer to be taken for all of it.
    if (outcome == ExportOutcome::Done && !WriteFileAtomically(path, exporter.Content(), &exporter.error))
        outcome = ExportOutcome::Failed;
    if (outcome == ExportOutcome::Failed)
        ShowError(UiText(kExportFailed) + "\n\n" + exporter.error);
    return outcome;
}

ExportOutcome ExportOfferZipped(CDBCmdBase& archive, const ExportRequest& request, const QString& path)
{
    const ExportOutcome outcome = ExportOffer(archive, request, path);
    if (outcome != ExportOutcome::Done)
        return outcome;
    const QFileInfo file(path);
    // Only the last extension is replaced: "a.b.txp" is packed into "a.b.zip" in the same folder.
    const bool zipped = ZipSingleFile(file.dir().filePath(file.completeBaseName() + ".zip"), path);
    QFile::remove(path);
    if (!zipped)
        ShowError(UiText(kExportFailed));
    return zipped ? ExportOutcome::Done : ExportOutcome::Failed;
}
