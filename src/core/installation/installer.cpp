#include "core/installation/installer.h"

#include "core/cipher.h"
#include "core/installation/read_ahead.h"
#include "core/installation/sample_data.h"
#include "core/installation/size_rows.h"
#include "core/installation/source_files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

#include <optional>

namespace {

QByteArray Digest(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
}

QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A size of the catalogue without its row in a table that its series keeps by size would be priced or selected from
/// another size's row: the database is refused.
void CheckSizes(CDBCmdBase& database, const DatabaseInfo& info, QStringList& errors)
{
    for (const QString& name : info.schemaFolders)
        CheckSizeRows(database, name, errors);
}

QByteArray BuildDatabase(const DatabaseInfo& info, QStringList& errors)
{
    const DatabaseSource source(info);
    QTemporaryFile file(InstallationFolder() + "building-XXXXXX.db");
    CDBCmdBase database;
    database.SetShowErrors(false);
    if (!file.open() || !database.Open(file.fileName())) {
        errors << "Unable to create a database in " + InstallationFolder() + ' ' + database.LastError();
        return {};
    }

    database.ExecuteSQL("PRAGMA synchronous = OFF");
    database.ExecuteSQL("PRAGMA user_version = " + QString::number(kStructureVersion));
    Transaction transaction(database);
    source.CreateTables(database, errors);
    source.LoadRows(database, errors);
    CheckSizes(database, info, errors);
    if (!transaction.Commit())
        errors << database.LastError();
    database.Close();
    return file.readAll();
}

/// What an installed file is made from: a fingerprint of the supplied files, and a stamp of their names, sizes and
/// times of change, which is empty where it cannot stand for the fingerprint.
struct Source {
    QByteArray stamp;
    std::function<QByteArray()> fingerprint;
};

/// Keeps, for each installed file, what it was made from and what it held then.
class Installer {
public:
    using Builder = std::function<QByteArray(QStringList& errors)>;

    /// One that only looks writes nothing, and tells whether there is anything to write.
    enum class Mode { LookOnly, Install };
    explicit Installer(Mode mode) : m_looksOnly(mode == Mode::LookOnly) {}

    void Install(const QString& path, const Source& source, bool replaceable, const Builder& build)
    {
        const QString name = QFileInfo(path).fileName();
        // A new stamp is kept, whether or not the files changed, and only an install writes.
        if (m_looksOnly && !source.stamp.isEmpty() && m_record.value(name + "/stamp").toByteArray() != source.stamp) {
            due = true;
            return;
        }
        const QByteArray fingerprint = Fingerprint(name, source);
        if (!IsDue(path, name, fingerprint, replaceable))
            return;
        if (m_looksOnly) {
            due = true;
            return;
        }

        QStringList problems;
        const QByteArray content = build(problems);
        if (QString reason; problems.isEmpty() && !WriteFileAtomically(path, content, &reason))
            problems << path + ": " + reason;
        if (problems.isEmpty()) {
            m_record.setValue(name + "/source", QString(fingerprint));
            m_record.setValue(name + "/content", QString(Digest(content)));
        }
        errors << problems;
    }

    QStringList errors;
    bool due = false;

private:
    /// Reading every supplied file took a good part of a start. While the files keep their stamp, their fingerprint is
    /// the one recorded with it.
    QByteArray Fingerprint(const QString& name, const Source& source)
    {
        if (!source.stamp.isEmpty() && m_record.value(name + "/stamp").toByteArray() == source.stamp)
            return m_record.value(name + "/stamped").toByteArray();
        const QByteArray fingerprint = source.fingerprint();
        if (!source.stamp.isEmpty()) {
            m_record.setValue(name + "/stamp", QString(source.stamp));
            m_record.setValue(name + "/stamped", QString(fingerprint));
        }
        return fingerprint;
    }

    bool IsDue(const QString& path, const QString& name, const QByteArray& fingerprint, bool replaceable) const
    {
        if (!m_record.contains(name + "/source"))
            return !QFileInfo::exists(path);
        return replaceable && m_record.value(name + "/source").toByteArray() != fingerprint &&
               m_record.value(name + "/content").toByteArray() == Digest(ContentOf(path));
    }

    const bool m_looksOnly;
    QSettings m_record{InstallationFolder() + "installed.ini", QSettings::IniFormat};
};

QByteArray BrandStamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return StampSourceFiles(hash, "brand", "*.cfg") ? hash.result().toHex() : QByteArray();
}

/// The brand's configuration and the databases, each from the supplied files.
void InstallEach(Installer& installer, const QString& folder)
{
    std::optional<QByteArray> brand;
    QStringList brandErrors;
    const auto joined = [&]() -> const QByteArray& {
        if (!brand)
            brand = JoinBrandConfiguration(brandErrors);
        return *brand;
    };
    // An installed program is supplied the configuration enciphered; the source tree has its clear files.
    if (const QString supplied = SuppliedDataFolder() + "zelnortolvena.cfg";
        !QFileInfo::exists(SuppliedDataFolder() + "brand") && QFileInfo::exists(supplied)) {
        installer.Install(BrandConfigurationPath(), {{}, [&] { return Digest(ContentOf(supplied)); }}, true,
                          [&](QStringList&) { return ContentOf(supplied); });
    } else {
        installer.Install(BrandConfigurationPath(), {BrandStamp(), [&] { return Digest(joined()); }}, true,
                          [&](QStringList& errors) {
                              const QByteArray enciphered = Encipher(joined());
                              errors << brandErrors;
                              return enciphered;
                          });
    }

    for (const DatabaseInfo& info : Databases()) {
        const Source source{DatabaseSource::Stamp(info), [&info] { return DatabaseSource::Fingerprint(info); }};
        installer.Install(ResolvePath(info.fileName, folder), source, info.owner == DatabaseInfo::Owner::Manufacturer,
                          [&](QStringList& errors) { return BuildDatabase(info, errors); });
    }
}

bool IsAnythingDue(const QString& folder)
{
    Installer look(Installer::Mode::LookOnly);
    InstallEach(look, folder);
    return look.due;
}

} // namespace

QString BrandConfigurationPath()
{
    return ResolvePath("zelnortolvena.cfg");
}

void StampSuppliedDataAhead()
{
    StampSourceFilesAhead("brand", "*.cfg");
    for (const DatabaseInfo& info : Databases())
        DatabaseSource::StampAhead(info);
}

QStringList InstallSampleData()
{
    if (!QFileInfo::exists(SuppliedDataFolder() + "schema"))
        return {"The supplied data is not in " + SuppliedDataFolder()};

    // Always the default folder: shared folders that the profile names are not ours to fill.
    const QString folder = InstallationFolder() + "database/";
    if (!CreateFolderIfMissing(folder))
        return {"Unable to write to " + InstallationFolder()};
    const SourceStampScope stamps;
    // Nearly every start finds everything installed, and looks without the lock, whose file is flushed to the disk.
    // One that finds something to do takes the lock, and looks again: another program may have done it meanwhile.
    if (!IsAnythingDue(folder))
        return {};
    // What the start reads ahead of its steps is done before anything is written.
    if (ReadAhead* ahead = ReadAhead::Current())
        ahead->Settle();
    QLockFile lock(InstallationFolder() + "installing.lock");
    if (!lock.lock())
        return {"Unable to write to " + InstallationFolder()};

    Installer installer(Installer::Mode::Install);
    InstallEach(installer, folder);
    installer.errors.removeDuplicates();
    return installer.errors;
}
