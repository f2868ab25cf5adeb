/*
 * Stores the offer or the units of a transfer file as new rows of the archive. The file is read
 * first, then checked as a whole for its size, its units and its catalogue codes, and only then
 * does a transaction begin. Each row passes through a checked block, which turns the file's values
 * into fields under the archive's own column names; the importer then replaces keys and ownership
 * before inserting. Every fault is thrown, as a refusal with its own text or as a numbered
 * failure, and turned into a message at the one entry point.
 */
#include "model/offer/transfer/transfer_import.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/profile.h"
#include "core/text_tools.h"
#include "core/user.h"
#include "model/offer/transfer/catalogue_codes.h"
#include "model/offer/transfer/transfer_ranges.h"
#include "model/offer/transfer/transfer_reader.h"
#include "model/offer/transfer/transfer_tables.h"
#include "model/offer/transfer/whole_units.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

constexpr TextId kOtherEdition{60060};
constexpr TextId kNotValid{60061};
constexpr TextId kFailedWithCode{60062};
constexpr TextId kOutOfRange{931003};
constexpr TextId kTooManyRows{931004};

/// The numbers that "Errore N°" shows.
enum class Failure { NotValid, NoTransaction, OfferRow, UnitRow, OtherRow, Commit };

/// A value, or a count of rows, that this program never writes: the file is refused whole, in these words.
struct Refusal {
    QString text;
};

// Throwing leaves all levels at once, so no caller has to pass a failure on, and an open
// transaction is left before its commit.
void Require(bool condition, Failure failure = Failure::NotValid)
{
    if (!condition)
        throw failure;
}

/// The value as the column stores it. Only the form that the export writes for the column's type is taken.
SqlValue Stored(const QVariant& value, TxpType type)
{
    const bool isWhole = value.typeId() == QMetaType::Int;
    switch (type) {
    // Any whole number other than 0 means true; the export writes -1.
    case TxpType::Boolean: Require(isWhole); return value.toInt() != 0;
    case TxpType::Short:
    // A number with a fraction is refused here, not rounded.
    case TxpType::Integer: Require(isWhole); return value.toInt();
    case TxpType::Double:
    // Whole numbers are welcome too, as every one of them is a valid amount.
    case TxpType::Currency: Require(isWhole || value.typeId() == QMetaType::Double); return value.toDouble();
    case TxpType::Date: Require(value.typeId() == QMetaType::QDate); return value.toDate();
    case TxpType::Text: Require(value.typeId() == QMetaType::QString); return value.toString();
    // Memos and binary data have no place among a row's listed values.
    default: throw Failure::NotValid;
    }
}

/// Column names are matched as the archive matches them, whatever their case.
auto IsOfColumn(const QString& column)
{
    // The test keeps a reference to the name, so it must be used up while the name still lives.
    return [&column](const SqlField& field) { return EqualsNoCase(field.column, column); };
}

bool Has(const SqlFields& fields, const QString& column)
{
    return std::ranges::any_of(fields, IsOfColumn(column));
}

// Replaces instead of appending, so that a column occurs once in the statement. This is how the
// importer overrules the file: setting "ANNO" also drops a field that came as "Anno".
void Set(SqlFields& fields, const QString& column, const SqlValue& value)
{
    std::erase_if(fields, IsOfColumn(column));
    fields.push_back({column, value});
}

/// A block checked against the archive's table. Only the archive's own names reach a statement.
class CheckedBlock {
public:
    CheckedBlock(CDBCmdBase& archive, const TransferBlock& block, const char* table)
        : m_block(block), m_table(table), m_columns(archive.Columns(table))
    {
        // A table for which the archive reports no columns is refused. A key column named by the
        // file must be the table's primary key.
        Require(!m_columns.empty() && (block.idField.isEmpty() || Find(block.idField).primaryKey));
    }

    // Turns one row of the file into fields for an insert. Values belong to columns by position,
    // so the row must hold one for each column of the block.
    SqlFields Fields(const TransferRow& row) const
    {
        SqlFields fields;
        for (qsizetype n = 0; n < m_block.columns.size(); ++n) {
            const ColumnInfo& column = Find(m_block.columns[n]);
            // The archive gives out new keys itself; a primary key among the values could clash
            // with a stored row.
            Require(!column.primaryKey);
            // The range comes before the type, because its refusal names the table, the column and
            // the value, whereas a wrong type only says that the file is not valid.
            RequireInRange(column, row.values[n]);
            Set(fields, column.name, Stored(row.values[n], TxpTypeOf(column)));
        }
        if (!row.memoColumn.isEmpty()) {
            const ColumnInfo& column = Find(row.memoColumn);
            Require(TxpTypeOf(column) == TxpType::Memo);
            RequireInRange(column, row.memo);
            Set(fields, column.name, row.memo);
        }
        return fields;
    }

private:
    void RequireInRange(const ColumnInfo& column, const QVariant& value) const
    {
        constexpr qsizetype kShownLength = 40;
        if (IsInTransferRange(m_table, column, value))
            return;
        QString shown = value.toString();
        // A long text would swamp the message: of 100 characters the first 40 are shown, followed
        // by "... (100)".
        if (shown.size() > kShownLength)
            shown = shown.left(kShownLength) + Format("... (%d)", shown.size());
        throw Refusal{Format(UiText(kOutOfRange), m_table, column.name, shown)};
    }

    const ColumnInfo& Find(const QString& name) const
    {
        const auto found =
            std::ranges::find_if(m_columns, [&](const ColumnInfo& c) { return EqualsNoCase(c.name, name); });
        Require(found != m_columns.end());
        return *found;
    }

    const TransferBlock& m_block;
    QString m_table;
    std::vector<ColumnInfo> m_columns;
};

// Carries out one import. The result and the section keys build up from unit to unit, so an object
// serves for a single Run. File and request are held by reference and must outlive it.
class Importer {
public:
    Importer(CDBCmdBase& archive, const TransferFile& file, const ImportRequest& request)
        : m_archive(archive), m_file(file), m_request(request)
    {
    }

    ImportResult Run(const QString& path)
    {
        // The counts come first, so that the checks after them never walk through an oversized
        // file. All three checks precede the transaction, and a refused file costs the archive no
        // write.
        RequireFewEnoughRows();
        if (const std::optional<QString> fault = WholeUnitsFault(m_file))
            throw Refusal{*fault};
        if (const std::optional<QString> missing = MissingCatalogueCode(m_file))
            throw Refusal{*missing};
        Transaction transaction(m_archive);
        Require(transaction.IsActive(), Failure::NoTransaction);
        // When units are added to an existing offer, the file's own offer row is not stored.
        m_result.offerId = m_request.intoOfferId != kNotSaved ? m_request.intoOfferId : InsertOffer(path);
        for (const TransferUnit& unit : m_file.units)
            InsertUnit(unit);
        // Any exception above skips this commit, which is what makes the import all or nothing.
        Require(transaction.Commit(), Failure::Commit);
        return m_result;
    }

private:
    void RequireFewEnoughRows() const
    {
        const auto require = [](const QString& table, qsizetype count, int most) {
            // A count equal to the limit still passes.
            if (count > most)
                throw Refusal{Format(UiText(kTooManyRows), table, static_cast<int>(count), most)};
        };
        require(kUnitTable, std::ssize(m_file.units), kMostTransferUnits);
        // The limit holds for each block by itself, not for the sum over all units.
        for (const TransferUnit& unit : m_file.units)
            for (const TransferBlock& block : unit.blocks)
                require(block.table, std::ssize(block.rows),
                        EqualsNoCase(block.table, kSectionTable) ? kMostTransferSections : kMostTransferRows);
    }

    int Insert(const QString& table, const SqlFields& fields, Failure failure)
    {
        const auto given = [&](const QString& column) { return Has(fields, column); };
        // Tested before the statement runs, so that a missing column is reported as a damaged file
        // and not as an error of the archive.
        Require(std::ranges::all_of(RequiredColumns(table), given));
        const int id = m_archive.Insert(table, fields);
        Require(id > 0, failure);
        return id;
    }

    int InsertOffer(const QString& path)
    {
        const TransferBlock& block = m_file.offer;
        const TransferRow& row = block.rows.front();
        // Year and number are read before they can be replaced, since they are also kept as the
        // offer's origin. A file of 2023, number 45, imported with the year 2025 is stored with
        // ANNO 2025 and PROGR 45, and with REMOTEANNO 2023 and REMOTEPROGR 45.
        const int year = block.Value(row, "ANNO").toInt();
        const int number = block.Value(row, "PROGR").toInt();
        static const QRegularExpression kSeparators("[',;]");

        SqlFields fields = CheckedBlock(m_archive, block, kOfferTable).Fields(row);
        const SqlFields own = {
            {"ANNO", m_request.year.value_or(year)},
            {"PROGR", m_request.number.value_or(number)},
            {"IMPORTUTENTE", m_file.user + '-' + GetProfileString("Settings", "VersionPrice")},
            {"REMOTEANNO", year},
            {"REMOTEPROGR", number},
            {"IMPORTFILE", QString(path).replace(kSeparators, " ")},
            // The copy is this user's own, and has not been shared.
            {"OPER", UserName()},
            {"IDCLLTC", GetConfigInt("COMPANY")},
            {"LOCKED", -1},
            {"EXPORT", 0},
        };
        // These come after the file's fields, so they win over whatever it says in the same
        // columns.
        for (const SqlField& field : own)
            Set(fields, field.column, field.value);
        // Without a revision in the request the file's own one stays.
        if (m_request.revision)
            Set(fields, "REVISIONE", *m_request.revision);
        return Insert(kOfferTable, fields, Failure::OfferRow);
    }

    void InsertUnit(const TransferUnit& unit)
    {
        const TransferBlock& block = unit.blocks.front();
        // Asked anew for each unit, because the unit inserted before it has raised the maximum.
        const Row last = m_archive.QueryRow("SELECT MAX(POSMACCHINA) AS LAST FROM OFFERTE_RIGHE WHERE IDOFFER = ?",
                                            {m_result.offerId});
        // An aggregate query returns a row even when no unit matches, so having none means that
        // the query failed.
        Require(bool(last), Failure::UnitRow);

        SqlFields fields = CheckedBlock(m_archive, block, kUnitTable).Fields(block.rows.front());
        Set(fields, "IDOFFER", m_result.offerId);
        // Added units line up behind the present ones: after position 3, two units get 4 and 5. In
        // a new offer they keep the file's positions.
        if (m_request.intoOfferId != kNotSaved)
            Set(fields, "POSMACCHINA", last.Int("LAST") + 1);
        const int unitId = Insert(kUnitTable, fields, Failure::UnitRow);
        if (m_result.firstUnitId == kNotSaved)
            m_result.firstUnitId = unitId;

        // Section keys hold within one unit only; a row must not attach itself to a section of the
        // unit before.
        m_sectionIds.clear();
        for (const TransferBlock& other : std::span(unit.blocks).subspan(1))
            InsertRows(other, unitId);
    }

    /// Whatever keys the file gives them, the rows go to the new unit and its sections.
    void InsertRows(const TransferBlock& block, int unitId)
    {
        const TxpTable* table = FindTxpTable(block.table);
        // The unit's own row is the first block, already stored; another one further on is
        // refused, as is a table outside the list.
        Require(table && !EqualsNoCase(block.table, kUnitTable));
        const CheckedBlock checked(m_archive, block, table->name);
        for (const TransferRow& row : block.rows) {
            SqlFields fields = checked.Fields(row);
            // If the file's section 57 was stored as 210, a row that refers to it carries -57,
            // finds 57 here and is given 210. Widening to 64 bits first keeps the negation from
            // overflowing at the smallest int.
            const auto section = m_sectionIds.find(-qint64{block.Value(row, "IDSEZOFFERTA").toInt()});
            // Only tables that belong to sections must find theirs; in others the reference may
            // lead nowhere.
            Require(section != m_sectionIds.end() || !table->ofSections);
            if (section != m_sectionIds.end())
                Set(fields, "IDSEZOFFERTA", section->second);
            Set(fields, table->unitKey, unitId);

            const int id = Insert(table->name, fields, Failure::OtherRow);
            // Remembered under the file's key for the blocks that follow, which is why the
            // sections have to come before them.
            if (EqualsNoCase(block.table, kSectionTable))
                m_sectionIds[row.id] = id;
        }
    }

    /// A file that leaves one of these out is damaged: the row cannot be stored.
    const QStringList& RequiredColumns(const QString& table)
    {
        // The entry is made and filled at the first request for a table, so many rows cost one
        // query. References to it stay valid, as a std::map does not move its elements.
        auto [entry, isNew] = m_requiredColumns.try_emplace(table);
        if (isNew) {
            for (const Row& row : m_archive.OpenQuery("SELECT name FROM pragma_table_info(?) "
                                                      "WHERE \"notnull\" AND dflt_value IS NULL AND NOT pk",
                                                      {table}))
                entry->second << row.Text("name");
        }
        return entry->second;
    }

    CDBCmdBase& m_archive;
    const TransferFile& m_file;
    const ImportRequest& m_request;
    ImportResult m_result;
    std::map<qint64, int> m_sectionIds;               ///< of the unit at hand: the new key for each of the file's
    std::map<QString, QStringList> m_requiredColumns; ///< by table, read from the archive once
};

} // namespace

std::optional<ImportResult> ImportOfferta(CDBCmdBase& archive, const QString& path, const ImportRequest& request)
{
    const TransferFile file = ReadTransferFile(path);
    if (file.status == TransferFile::Status::OtherEdition) {
        ShowError(UiText(kOtherEdition));
        return std::nullopt;
    }
    try {
        // Thrown inside the try, so that an unreadable file gets the same message as one with
        // invalid contents.
        Require(file.status == TransferFile::Status::Read);
        // The archive's own words come after the importer's, if at all.
        const ErrorsUnshown quiet(archive);
        // When this throws, the silence and the transaction have both ended before a handler below
        // shows its message.
        return Importer(archive, file, request).Run(path);
    } catch (const Refusal& refusal) {
        ShowError(refusal.text);
        return std::nullopt;
    } catch (const Failure failure) {
        // The number shown is the enumerator's position, so a unit row that could not be stored
        // reads as 3. Reordering the enumeration would change what users report.
        if (failure == Failure::NotValid)
            ShowError(UiText(kNotValid));
        else
            ShowError(Format(UiText(kFailedWithCode), static_cast<int>(failure)) + "\n\n" + archive.LastError());
        return std::nullopt;
    }
}
