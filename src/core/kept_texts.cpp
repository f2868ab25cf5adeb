#include "core/kept_texts.h"

#include "core/database.h"
#include "core/installation/source_files.h"
#include "core/mapped_file.h"
#include "core/paths.h"

#include <QDataStream>
#include <QIODevice>
#include <QSysInfo>

#include <cstring>

namespace {

/// Raised whenever what is kept, or how the texts are read from the databases, changes. The texts are kept in the
/// machine's own byte order, which the stamp names.
constexpr int kFormat = 1;

QString KeptFile(const QString& language)
{
    return InstallationFolder() + CleanFileName(language) + ".texts";
}

/// The two databases' sizes and times of change; empty while either is still being written.
QByteArray Stamp()
{
    QByteArray stamp = QByteArray::number(kFormat) + '-' + QByteArray::number(QSysInfo::ByteOrder);
    for (const CDBCmdBase* database : {&CDBLanguage(), &CDBLangExtra()}) {
        const FileMark mark = MarkOf(database->Path());
        if (!mark.IsSettled())
            return {};
        stamp += '\t' + database->Path().toUtf8() + '\t' + QByteArray::number(mark.size) + '\t' +
                 QByteArray::number(mark.modified);
    }
    return stamp;
}

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

/// The texts follow the header one after the other, each as its number, its length and its characters, in the
/// machine's own order: read through a data stream one by one, they cost three times as much.
struct TextHead {
    qint32 id;
    qint32 length;
};

QByteArray PackedTexts(const TextTable& texts)
{
    QByteArray packed;
    texts.ForEach([&](int id, QStringView text) {
        const TextHead head{id, static_cast<qint32>(text.size())};
        packed.append(reinterpret_cast<const char*>(&head), sizeof head);
        packed.append(reinterpret_cast<const char*>(text.data()), text.size() * qsizetype(sizeof(QChar)));
    });
    return packed;
}

/// False where the block is cut short. The texts may come in any order: a file that an earlier version kept has them
/// in no order of their numbers.
bool UnpackTexts(QByteArrayView packed, int count, TextTable& texts)
{
    if (count < 0)
        return false;
    // The characters are somewhat fewer than half the bytes, the rest being the texts' numbers and lengths.
    texts.Reserve(count, packed.size() / qsizetype(sizeof(QChar)));
    for (int i = 0; i < count; ++i) {
        TextHead head;
        if (packed.size() < qsizetype(sizeof head))
            return false;
        std::memcpy(&head, packed.data(), sizeof head);
        packed = packed.sliced(sizeof head);
        const qsizetype bytes = qsizetype(head.length) * qsizetype(sizeof(QChar));
        if (head.length < 0 || packed.size() < bytes)
            return false;
        texts.AddUtf16(head.id, packed.data(), head.length);
        packed = packed.sliced(bytes);
    }
    texts.Settle();
    return packed.isEmpty();
}

} // namespace

std::optional<LanguageTexts> KeptTexts(const QString& language)
{
    const QByteArray stamp = Stamp();
    if (stamp.isEmpty())
        return std::nullopt;
    // Written whole under another name and renamed in.
    const MappedFile file(KeptFile(language));
    if (!file.IsOpen())
        return std::nullopt;
    const QByteArray content = file.Content();
    QDataStream in(content);
    in.setVersion(kStreamVersion);
    QByteArray keptStamp;
    in >> keptStamp;
    if (keptStamp != stamp)
        return std::nullopt;
    LanguageTexts kept;
    qint32 count = 0;
    in >> kept.name >> kept.code >> kept.known >> count;
    if (in.status() != QDataStream::Ok ||
        !UnpackTexts(QByteArrayView(content).sliced(in.device()->pos()), count, kept.texts))
        return std::nullopt;
    return kept;
}

void KeepTexts(const QString& language, const LanguageTexts& texts)
{
    const QByteArray stamp = Stamp();
    if (stamp.isEmpty())
        return;
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << stamp << texts.name << texts.code << texts.known << static_cast<qint32>(texts.texts.Size());
    content += PackedTexts(texts.texts);
    // Only a help to the next start, which reads the databases again where the file is not there.
    WriteFileAtomically(KeptFile(language), content);
}
