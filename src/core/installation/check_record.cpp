#include "core/installation/check_record.h"

#include "core/installation/checksum_avx2.h"
#include "core/installation/read_ahead.h"
#include "core/installation/source_files.h"
#include "core/mapped_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

QString RecordPath()
{
    return InstallationFolder() + "checked.ini";
}

thread_local QSettings* t_batch = nullptr;

/// Calls `use` with the batch's handle on the file, or with one of its own.
template <class Use>
auto WithRecord(const Use& use)
{
    if (t_batch)
        return use(*t_batch);
    QSettings record(RecordPath(), QSettings::IniFormat);
    return use(record);
}

bool HasAvx2()
{
    return __builtin_cpu_supports("avx2");
}

/// Adds bytes to the checksum in the widest vectors that the processor has.
void Sum(XXH3_state_t& state, const char* bytes, qint64 size)
{
    static const bool avx2 = HasAvx2();
    if (avx2)
        checksum::UpdateInAvx2(&state, bytes, static_cast<size_t>(size));
    else
        XXH3_128bits_update(&state, bytes, static_cast<size_t>(size));
}

/// False where the file cannot be read.
bool SumMapped(const QString& path, XXH3_state_t& state)
{
    const MappedFile file(path);
    if (file.IsOpen())
        Sum(state, file.Bytes(), static_cast<qint64>(file.Size()));
    return file.IsOpen();
}

bool SumRead(const QString& path, XXH3_state_t& state)
{
    constexpr qint64 kChunk = 1 << 16;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qint64 read; (read = file.read(chunk.data(), kChunk)) != 0;) {
        if (read < 0)
            return false;
        Sum(state, chunk.constData(), read);
    }
    return true;
}

} // namespace

CheckRecord::Batch::Batch()
{
    if (!t_batch) {
        m_file = std::make_unique<QSettings>(RecordPath(), QSettings::IniFormat);
        t_batch = m_file.get();
    }
}

CheckRecord::Batch::~Batch()
{
    if (m_file)
        t_batch = nullptr;
}

bool CheckRecord::Holds(const QString& finding, const QByteArray& stamp) const
{
    return !stamp.isEmpty() && WithRecord([&](const QSettings& record) {
        return record.value(m_info.fileName + '/' + finding).toByteArray() == stamp;
    });
}

void CheckRecord::Remember(const QString& finding, const QByteArray& stamp) const
{
    if (!stamp.isEmpty())
        WithRecord([&](QSettings& record) { record.setValue(m_info.fileName + '/' + finding, QString(stamp)); });
}

void CheckRecord::SumAhead() const
{
    if (ReadAhead* ahead = ReadAhead::Current()) {
        // Read, not mapped, whoever owns the file: faulting mapped pages in here held up the main thread's own changes
        // to the process's memory as it opened the next databases.
        ahead->Add(PagesKey(),
                   [path = m_info.holder().Path()]() -> ReadAhead::Result { return PagesStamp(path, false); });
    }
}

QByteArray CheckRecord::ContentStamp() const
{
    if (ReadAhead* ahead = ReadAhead::Current()) {
        if (std::optional<ReadAhead::Result> summed = ahead->Take(PagesKey()))
            return summed->value_or(QByteArray());
    }
    // Only an install writes the manufacturer's databases, and it replaces them whole: they are read in place. A user's
    // may be written by another program meanwhile, where a transaction rolled back cuts the file short.
    return PagesStamp(m_info.holder().Path(), m_info.owner == DatabaseInfo::Owner::Manufacturer);
}

QString CheckRecord::PagesKey() const
{
    return "pages\n" + m_info.holder().Path();
}

QByteArray CheckRecord::PagesStamp(const QString& path, bool mapped)
{
    // A checksum, not a digest: it tells damage apart, and nobody forges it. A cryptographic hash of the few megabytes
    // of databases was a tenth of a start; this one costs a small part of reading them.
    XXH3_state_t state;
    XXH3_128bits_reset(&state);
    const bool whole = mapped ? SumMapped(path, state) : SumRead(path, state);
    if (!whole)
        return {};
    const XXH128_hash_t sum = XXH3_128bits_digest(&state);
    return QByteArray::number(static_cast<qulonglong>(sum.high64), 16) + '-' +
           QByteArray::number(static_cast<qulonglong>(sum.low64), 16);
}

QByteArray CheckRecord::FileStamp() const
{
    const QString path = QFileInfo(m_info.holder().Path()).absoluteFilePath();
    const FileMark file = MarkOf(path);
    if (!file.IsSettled())
        return {};
    return QString("%1\t%2\t%3").arg(path).arg(file.size).arg(file.modified).toUtf8();
}
