#include "core/kept_results.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <bit>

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

/// Reads what a data stream of kStreamVersion wrote, in its byte order, straight from the bytes: through the stream,
/// each value went through the device's reading, which was most of reading the file. A value of any other type is read
/// by a stream over the bytes from where it begins. Once a read fails, every later one fails too.
class Reader {
public:
    explicit Reader(const QByteArray& content) : m_content(content) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_at == m_content.size(); }
    /// A count of what follows, each at least a byte: one that the rest of the file cannot hold is a damaged file.
    qint32 Count()
    {
        const qint32 count = Number<qint32>();
        if (count < 0 || count > m_content.size() - m_at)
            m_ok = false;
        return m_ok ? count : 0;
    }
    template <typename T>
    T Number()
    {
        T value{};
        if (const char* bytes = Take(sizeof value))
            value = qFromBigEndian<T>(bytes);
        return value;
    }
    double Double() { return std::bit_cast<double>(Number<quint64>()); }
    QByteArray Bytes()
    {
        const quint32 size = Number<quint32>();
        if (size == kNull)
            return {};
        const char* bytes = Take(size);
        return bytes ? QByteArray(bytes, size) : QByteArray();
    }
    QString Text()
    {
        const quint32 size = Number<quint32>();
        if (size == kNull)
            return {};
        const char* bytes = size % 2 == 0 ? Take(size) : Fail();
        if (!bytes)
            return {};
        QString text(size / 2, Qt::Uninitialized);
        qFromBigEndian<char16_t>(bytes, size / 2, text.data());
        return text;
    }
    QStringList Texts()
    {
        QStringList texts;
        const quint32 count = Number<quint32>();
        if (count > quint32(m_content.size() - m_at))
            Fail();
        for (quint32 n = 0; m_ok && n < count; ++n)
            texts.append(Text());
        return texts;
    }
    template <typename T>
    T ThroughStream()
    {
        T value{};
        if (!m_ok)
            return value;
        QDataStream in(QByteArray::fromRawData(m_content.constData() + m_at, m_content.size() - m_at));
        in.setVersion(kStreamVersion);
        in >> value;
        if (in.status() == QDataStream::Ok)
            m_at += in.device()->pos();
        else
            Fail();
        return value;
    }

private:
    static constexpr quint32 kNull = 0xffffffff;

    const char* Take(qint64 size)
    {
        if (!m_ok || size > m_content.size() - m_at)
            return Fail();
        const char* bytes = m_content.constData() + m_at;
        m_at += size;
        return bytes;
    }
    const char* Fail()
    {
        m_ok = false;
        return nullptr;
    }

    const QByteArray& m_content;
    qsizetype m_at = 0;
    bool m_ok = true;
};

/// False where the file holds no cell here.
bool ReadCell(Reader& in, QVariant& value)
{
    switch (static_cast<Cell>(in.Number<quint8>())) {
    case Cell::Null: value = QVariant(); break;
    case Cell::Whole: value = in.Number<qlonglong>(); break;
    case Cell::Double: value = in.Double(); break;
    case Cell::Text: value = in.Text(); break;
    case Cell::Other: value = in.ThroughStream<QVariant>(); break;
    default: return false;
    }
    return in.Ok();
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
    Reader in(content);
    const QByteArray keptStamp = in.Bytes();
    // Each result and each row takes bytes of its own: a count that the file cannot hold is a damaged file, which is
    // not to be believed as far as making room for it.
    const qint32 count = in.Count();
    if (!in.Ok() || keptStamp != Stamped(stamp))
        return std::nullopt;
    std::vector<KeptResult> results;
    results.reserve(static_cast<size_t>(count));
    for (qint32 n = 0; n < count; ++n) {
        KeptResult& result = results.emplace_back();
        Rows& rows = result.rows;
        result.sql = in.Text();
        result.values = in.ThroughStream<QVariantList>();
        rows.columns = in.Texts();
        const qint32 rowCount = in.Count();
        if (!in.Ok())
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
    if (!in.Ok() || !in.AtEnd())
        return std::nullopt;
    return results;
}
