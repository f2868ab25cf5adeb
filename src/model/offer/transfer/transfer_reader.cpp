#include "model/offer/transfer/transfer_reader.h"

#include "core/text_tools.h"
#include "model/offer/transfer/transfer_tables.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace {

/// Files of this version have no company line.
constexpr char kOldestVersion[] = "320";

struct NotValid {};

void Require(bool condition)
{
    if (!condition)
        throw NotValid{};
}

/// The value of a line "[KEY = value]".
std::optional<QString> EstraiValore(const QString& line, const QString& key)
{
    const qsizetype sign = line.indexOf('=');
    if (sign < 0 || !line.startsWith('[') || !line.endsWith(']') || line.mid(1, sign - 1).trimmed() != key)
        return std::nullopt;
    return line.mid(sign + 1).chopped(1).trimmed();
}

int ToInt(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    Require(ok);
    return number;
}

/// exactly (a few hundred at most, for the largest and the smallest).
QVariant ToValue(const QString& literal)
{
    static const QRegularExpression kWhole(R"(^-?[0-9]{1,10}$)");
    static const QRegularExpression kDecimal(R"(^-?[0-9]{1,400}\.[0-9]{1,1100}$)");
    if (kWhole.match(literal).hasMatch())
        return ToInt(literal);
    if (kDecimal.match(literal).hasMatch()) {
        bool ok = false;
        const double number = literal.toDouble(&ok);
        Require(ok && std::isfinite(number));
        return number;
    }
    if (literal == "#12-31-88#")
        return QDate();
    if (const QDate date = QDate::fromString(literal, "#MM-dd-yyyy#"); date.isValid())
        return date;

    Require(literal.size() >= 2 && literal.startsWith('\'') && literal.endsWith('\''));
    QString text = literal.mid(1).chopped(1);
    Require(!QString(text).remove("''").contains('\''));
    return text.replace("''", "'");
}

std::optional<QString> VersionOf(const QString& text)
{
    return EstraiValore(text.left(text.indexOf('\n')), "ID");
}

bool IsKnownVersion(const QString& text)
{
    const std::optional<QString> version = VersionOf(text);
    return version == GetVerTxp() || version == kOldestVersion;
}

/// An offer of another version opens with its version's number; anything else is no offer at all, or a damaged one.
bool NamesAVersion(const QString& text)
{
    const std::optional<QString> version = VersionOf(text);
    if (!version)
        return false;
    bool isNumber = false;
    version->toInt(&isNumber);
    return isNumber;
}

class Parser {
public:
    explicit Parser(const QString& text) : m_lines(text.split('\n')) {}

    void Read(TransferFile& file)
    {
        const bool namesCompany = Take("ID") != kOldestVersion;
        const QString version = Take("VERSION");
        file.user = Take("USER");
        if (namesCompany && EstraiValore(NextLine(), "COMPANY") != GetCompany()) {
            file.status = TransferFile::Status::OtherEdition;
            return;
        }

        file.offer = ReadBlock();
        Require(EqualsNoCase(file.offer.table, kOfferTable) && file.offer.rows.size() == 1);
        do {
            TransferUnit& unit = file.units.emplace_back(TransferUnit{ToInt(Take("MACCHINA"))});
            while (Comes("TABLE"))
                unit.blocks.push_back(ReadBlock());
            Require(!unit.blocks.empty() && EqualsNoCase(unit.blocks[0].table, kUnitTable) &&
                    unit.blocks[0].rows.size() == 1);
        } while (!AtEnd());
        Require(m_lines.last().isEmpty());
        // Older files announce nothing, and one cut between two blocks still reads as a shorter offer.
        if (const qsizetype mark = version.lastIndexOf(kBlockCountMark); mark >= 0)
            Require(version.mid(mark + qstrlen(kBlockCountMark)) == QString::number(m_blocks));
        file.status = TransferFile::Status::Read;
    }

private:
    /// What follows the last line feed is no line: it is empty, unless the file was cut short.
    bool AtEnd() const { return m_next >= m_lines.size() - 1; }
    bool Comes(const QString& key) const { return !AtEnd() && EstraiValore(m_lines[m_next], key); }

    const QString& NextLine()
    {
        Require(!AtEnd());
        return m_lines[m_next++];
    }

    QString Take(const QString& key)
    {
        Require(Comes(key));
        return *EstraiValore(NextLine(), key);
    }

    int LeggiIntestazione(TransferBlock& block)
    {
        block.table = Take("TABLE");
        block.idField = Comes("IDFIELD") ? Take("IDFIELD") : QString();
        const int rowCount = ToInt(NextLine());
        Require(rowCount >= 0);
        for (const QString& name : NextLine().split(',')) {
            Require(name.size() > 2 && name.startsWith('[') && name.endsWith(']'));
            block.columns << name.mid(1).chopped(1);
        }
        return rowCount;
    }

    TransferBlock ReadBlock()
    {
        ++m_blocks;
        TransferBlock block;
        for (int remaining = LeggiIntestazione(block); remaining > 0; --remaining) {
            TransferRow& row = block.rows.emplace_back(TransferRow{ToInt(Take("IDVALUE"))});
            for (const QString& literal : SplitTransferValues(NextLine()))
                row.values << ToValue(literal);
            Require(row.values.size() == block.columns.size());
            if (Comes("MEMO")) {
                row.memoColumn = Take("MEMO");
                row.memo = ReadMemo();
            }
        }
        return block;
    }

    /// The text is not escaped, so a line of it may end with an apostrophe too; the last is followed by a tag.
    QString ReadMemo()
    {
        QString text = NextLine();
        Require(text.startsWith('\''));
        while (text.size() < 2 || !text.endsWith('\'') ||
               !(AtEnd() || Comes("IDVALUE") || Comes("TABLE") || Comes("MACCHINA")))
            text += '\n' + NextLine();
        return text.mid(1).chopped(1);
    }

    QStringList m_lines;
    qsizetype m_next = 0;
    int m_blocks = 0;
};

} // namespace

QStringList SplitTransferValues(const QString& line)
{
    QStringList values{QString()};
    bool inText = false;
    for (const QChar character : line) {
        inText ^= character == '\'';
        if (character == ',' && !inText)
            values.emplace_back();
        else
            values.last() += character;
    }
    return values;
}

/// A whole number is what the writer's 32 bits hold; a decimal has as many digits as the writer needs to give a double
QVariant TransferBlock::Value(const TransferRow& row, const QString& column) const
{
    for (qsizetype n = 0; n < columns.size(); ++n) {
        if (EqualsNoCase(columns[n], column))
            return row.values.value(n);
    }
    return {};
}

TransferFile ParseTransferFile(const QByteArray& content)
{
    const QString wide = QStringDecoder(QStringDecoder::Utf16LE).decode(content);
    QString text = wide;
    if (!IsKnownVersion(text))
        text = FromWindows1252(content).remove('\r');
    if (!IsKnownVersion(text))
        return {.status = NamesAVersion(wide) || NamesAVersion(text) ? TransferFile::Status::OtherEdition
                                                                     : TransferFile::Status::NotValid};

    TransferFile file;
    try {
        Parser(text).Read(file);
    } catch (const NotValid&) {
        file.status = TransferFile::Status::NotValid;
    }
    return file;
}

TransferFile ReadTransferFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestTransferFile)
        return {};
    // As much as the file holds: a buffer of the largest size would be taken at every read.
    return ParseTransferFile(file.read(std::min(file.size(), kLargestTransferFile)));
}

QString ReadTransferAgency(const QString& path)
{
    constexpr int kCodeLength = 4;
    const TransferBlock offer = ReadTransferFile(path).offer;
    const QString code = offer.rows.empty() ? QString() : offer.Value(offer.rows.front(), "CODAGENZIA").toString();
    return code.size() >= kCodeLength ? code.left(kCodeLength) : QString();
}
