#pragma once

#include "core/money.h"
#include "core/texts.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <memory>
#include <vector>

/// Names a column of a result: by name in any letter case, or by position from 1 where the data itself gives one.
///
/// A name written in the code is read where it stands, without a copy: it lives as long as the program.
struct Column {
    template <std::size_t N>
    Column(const char (&columnName)[N]) : spelt(columnName, qstrnlen(columnName, N))
    {
    }
    /// Any other text, converted at each call.
    template <std::same_as<const char*> Text>
    Column(Text columnName) : name(QString::fromUtf8(columnName))
    {
    }
    Column(const QString& columnName) : name(columnName) {}
    Column(int columnPosition) : position(columnPosition) {}

    bool Named() const { return !name.isEmpty() || !spelt.isEmpty(); }
    /// The name as text, for messages.
    QString Name() const { return spelt.isEmpty() ? name : QString::fromUtf8(spelt.data(), spelt.size()); }

    QString name;
    QLatin1StringView spelt;
    int position = 0;
};

/// The column names of a result, shared by its rows. A name found twice, in any letter case, is its first column.
struct ColumnNames {
    ColumnNames() = default;
    explicit ColumnNames(const QStringList& columnNames);
    /// The place of a name in any letter case, or -1.
    int IndexOf(const QString& name) const;
    /// The same for a name written in the code, compared in place.
    int IndexOf(QLatin1StringView name) const;

    QStringList names;
    /// Each name in lower case, in the order of names.
    QStringList lowerNames;
    QHash<QString, int> indexByLowerName;
    /// Most lookups name a column as the result does, and find it here without a lower-case copy of the name.
    QHash<QString, int> indexByName;
};

/// One row of a result. NULL reads as the fallback. Asking for a column that the result lacks is a data fault.
///
/// A default-made row stands for "no row": it is false, and every column reads as NULL.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const ColumnNames> columns, QVariantList values);

    explicit operator bool() const { return m_columns != nullptr; }
    bool Has(const Column& column) const;
    int ColumnCount() const { return static_cast<int>(m_values.size()); }

    bool IsNull(const Column& column) const;
    int Int(const Column& column, int fallback = 0) const;
    double Double(const Column& column, double fallback = 0) const;
    bool Bool(const Column& column, bool fallback = false) const;
    QString Text(const Column& column, const QString& fallback = {}) const;
    Money Currency(const Column& column, Money fallback = {}) const;
    QDate Date(const Column& column) const;
    QDateTime DateTime(const Column& column) const;
    TextId TextNumber(const Column& column) const { return TextId{Int(column)}; }
    /// As stored: a whole number, a double, a text, or invalid for NULL.
    QVariant Value(const Column& column) const;

private:
    int IndexOf(const Column& column) const;

    std::shared_ptr<const ColumnNames> m_columns;
    QVariantList m_values;
};

enum class QueryStatus { Ok, NoSuchTable, Failed };

/// The whole result of a query, held in memory. A query that did not run has no rows; Ok() tells the two apart.
struct Rows {
    QueryStatus status = QueryStatus::Ok;
    QStringList columns;
    std::vector<Row> rows;

    bool Ok() const { return status == QueryStatus::Ok; }
    /// The first row, or the false row.
    Row First() const { return rows.empty() ? Row() : rows.front(); }

    bool empty() const { return rows.empty(); }
    int size() const { return static_cast<int>(rows.size()); }
    const Row& operator[](int index) const { return rows[static_cast<size_t>(index)]; }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};
