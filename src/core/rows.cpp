/*
 * Turns a column's name or position into an index, and the value found there into the type asked
 * for. The typed readers all end in Value(): Int(), Bool() and Currency() by way of Double(),
 * Date() by way of DateTime() and Text(). So a missing column is reported in one place and then
 * reads like NULL.
 */
#include "core/rows.h"

#include "core/data_faults.h"
#include "core/numbers.h"

#include <algorithm>

Row::Row(std::shared_ptr<const ColumnNames> columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

ColumnNames::ColumnNames(const QStringList& columnNames) : names(columnNames)
{
    for (int index = 0; index < names.size(); ++index) {
        const QString key = names[index].toLower();
        lowerNames.append(key);
        // The first of two like names wins. With "ID" and "id", only "ID" enters indexByName; a
        // search for "id" misses there and reaches the same first column through indexByLowerName.
        if (!indexByLowerName.contains(key)) {
            indexByLowerName.insert(key, index);
            indexByName.insert(names[index], index);
        }
    }
}

int ColumnNames::IndexOf(const QString& name) const
{
    if (const auto found = indexByName.constFind(name); found != indexByName.constEnd())
        return *found;
    return indexByLowerName.value(name.toLower(), -1);
}

namespace {

bool IsAscii(QLatin1StringView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Whether an ASCII name, in any letter case, is the lower-case text: what comparing both in lower case gives.
bool MatchesLowerCase(QLatin1StringView name, const QString& lower)
{
    if (name.size() != lower.size())
        return false;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t c = name.at(at).unicode();
        if (lower.at(at).unicode() != (c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c))
            return false;
    }
    return true;
}

} // namespace

int ColumnNames::IndexOf(QLatin1StringView name) const
{
    // The comparison below goes byte by byte and folds only A to Z. A letter such as "à" takes two
    // bytes in UTF-8 but one unit in a QString, so such a name goes through the QString lookup.
    if (!IsAscii(name))
        return IndexOf(QString::fromUtf8(name.data(), name.size()));
    // Searching from the front finds the first of two like names, as the hashes do.
    for (int index = 0; index < lowerNames.size(); ++index) {
        if (MatchesLowerCase(name, lowerNames[index]))
            return index;
    }
    return -1;
}

int Row::IndexOf(const Column& column) const
{
    // A default-made row has no column names to search.
    if (!m_columns)
        return -1;
    if (!column.spelt.isEmpty())
        return m_columns->IndexOf(column.spelt);
    if (!column.name.isEmpty())
        return m_columns->IndexOf(column.name);
    // Position 3 is index 2; 0, or a position past the last column, gives -1.
    return column.position >= 1 && column.position <= ColumnCount() ? column.position - 1 : -1;
}

bool Row::Has(const Column& column) const
{
    return IndexOf(column) >= 0;
}

QVariant Row::Value(const Column& column) const
{
    if (const int index = IndexOf(column); index >= 0)
        return m_values.at(index);
    // Only a row with columns reports the fault; a default-made row answers with an invalid value
    // in silence.
    if (m_columns) {
        const QString wanted = column.Named() ? column.Name() : QString::number(column.position);
        ReportDataFault(DataFault::Column, wanted + " among " + m_columns->names.join(", "));
    }
    return {};
}

bool Row::IsNull(const Column& column) const
{
    return !Value(column).isValid();
}

double Row::Double(const Column& column, double fallback) const
{
    const QVariant value = Value(column);
    if (!value.isValid())
        return fallback;
    // A number stored as text is read by LeadingNumber(), not by QVariant's conversion. The
    // fallback stands in for NULL or a missing column, not for text that is no number.
    return value.typeId() == QMetaType::QString ? LeadingNumber(value.toString()) : value.toDouble();
}

int Row::Int(const Column& column, int fallback) const
{
    return WholePart(Double(column, fallback));
}

bool Row::Bool(const Column& column, bool fallback) const
{
    return Double(column, fallback) != 0;
}

QString Row::Text(const Column& column, const QString& fallback) const
{
    const QVariant value = Value(column);
    return value.isValid() ? value.toString() : fallback;
}

Money Row::Currency(const Column& column, Money fallback) const
{
    return Money::FromDouble(Double(column, fallback.ToDouble()));
}

QDateTime Row::DateTime(const Column& column) const
{
    // NULL reads as empty text, which gives an invalid QDateTime, and Date() then an invalid
    // QDate.
    return QDateTime::fromString(Text(column), Qt::ISODate);
}

QDate Row::Date(const Column& column) const
{
    return DateTime(column).date();
}
