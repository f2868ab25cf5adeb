#include "core/kept_results.h"

#include <QDataStream>
#include <QIODevice>

namespace {

/// Raised whenever what is kept, or how a result is read from its database, changes.
constexpr qint32 kFormat = 2;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

QByteArray Stamped(const QByteArray& stamp)
{
    return QByteArray::number(kFormat) + '-' + stamp;
}

/// What a cell holds, ahead of its value. A database gives nearly every cell as one of the first four, which are
/// written as they stand: read back as variants of any type, they were most of reading the file.
enum class Cell : quint8 { Null, Whole, Double, Text, Other };

void WriteCell(QDataStream& out, const QVariant& value)
{
    if (!value.isValid()) {
        out << Cell::Null;
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong: out << Cell::Whole << value.toLongLong(); break;
    case QMetaType::Double: out << Cell::Double << value.toDouble(); break;
    case QMetaType::QString: out << Cell::Text << value.toString(); break;
    default: out << Cell::Other << value; break;
    }
}

/// False where the file holds no cell here.
bool ReadCell(QDataStream& in, QVariant& value)
{
    Cell cell{};
    in >> cell;
    switch (cell) {
    case Cell::Null: value = QVariant(); break;
    case Cell::Whole: {
        qlonglong whole = 0;
        in >> whole;
        value = whole;
        break;
    }
    case Cell::Double: {
        double number = 0;
        in >> number;
        value = number;
        break;
    }
    case Cell::Text: {
        QString text;
        in >> text;
        value = std::move(text);
        break;
    }
    case Cell::Other: in >> value; break;
    default: return false;
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

QByteArray PackResults(const QByteArray& stamp, const std::vector<KeptResult>& results)
{
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << Stamped(stamp) << static_cast<qint32>(results.size());
    for (const KeptResult& result : results) {
        out << result.sql << result.values << result.rows.columns << static_cast<qint32>(result.rows.rows.size());
        // Each row has a cell for each column.
        for (const Row& row : result.rows.rows) {
            for (int column = 1; column <= row.ColumnCount(); ++column)
                WriteCell(out, row.Value(column));
        }
    }
    return content;
}

std::optional<std::vector<KeptResult>> UnpackResults(const QByteArray& content, const QByteArray& stamp)
{
    QDataStream in(content);
    in.setVersion(kStreamVersion);
    QByteArray keptStamp;
    qint32 count = 0;
    in >> keptStamp >> count;
    // Each result and each row takes bytes of its own: a count that the file cannot hold is a damaged file, which is
    // not to be believed as far as making room for it.
    if (in.status() != QDataStream::Ok || keptStamp != Stamped(stamp) || count < 0 || count > content.size())
        return std::nullopt;
    std::vector<KeptResult> results;
    results.reserve(static_cast<size_t>(count));
    for (qint32 n = 0; n < count; ++n) {
        KeptResult& result = results.emplace_back();
        Rows& rows = result.rows;
        qint32 rowCount = 0;
        in >> result.sql >> result.values >> rows.columns >> rowCount;
        if (in.status() != QDataStream::Ok || rowCount < 0 || rowCount > content.size())
            return std::nullopt;
        const auto columns = std::make_shared<const ColumnNames>(rows.columns);
        rows.rows.reserve(static_cast<size_t>(rowCount));
        for (qint32 r = 0; r < rowCount; ++r) {
            QVariantList cells(rows.columns.size());
            for (QVariant& cell : cells) {
                if (!ReadCell(in, cell))
                    return std::nullopt;
            }
            rows.rows.emplace_back(columns, std::move(cells));
        }
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return results;
}
