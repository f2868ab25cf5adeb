#include "core/paths.h"

#include "build_settings.h"
#include "core/file_walk.h"
#include "core/kept_while_same.h"
#include "core/profile.h"
#include "core/replace_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FolderInfo {
    Folder folder;
    const char* profileName; ///< null: the folder cannot be moved
    const char* defaultPath;
    const char* suppliedPath = nullptr;
};

constexpr FolderInfo kFolders[] = {
    {Folder::Work, nullptr, "."},
    {Folder::Temporary, nullptr, "temp"},
    {Folder::Offers, "SharedMDBPath", "database"},
    {Folder::Catalogue, "SharedMDBPathMac", "database"},
    {Folder::Templates, "TemplatePath", "database", "templates"},
    {Folder::Reports, "ReportPath", "rpt", "layouts"},
    {Folder::Drawings, "DisegniPath", "disegni", "pictures/drawings"},
    {Folder::ExtraDrawings, "ExtraDisegniPath", "", "pictures/drawings/extra"},
    {Folder::Pictures, "BmpPath", "bmp", "pictures/screen"},
    {Folder::PrintPictures, "BMPPrintPath", "BMPPRINT", "pictures/print"},
    {Folder::Documents, "DocPath", "documents"},
    {Folder::Export, "ExportPath", "EXPORT"},
    {Folder::Pdf, "PDFPath", "documents/PDF"},
    {Folder::Rtf, "RTFPATH", "documents/RTF"},
    {Folder::Cad, "DWGPATH", "DWG", "cad"},
    {Folder::SheetMetalCad, "DWGLAMPATH", "DWG"},
    {Folder::Spreadsheets, "ExcelPath", "excel", "sheets"},
    {Folder::FanCurves, nullptr, "EBMGraphic"},
    {Folder::CoilExchange, nullptr, "CoilMakers"},
    {Folder::Xml, nullptr, "XML"},
};

const FolderInfo& InfoOf(Folder folder)
{
    return *std::ranges::find(kFolders, folder, &FolderInfo::folder);
}

QString AsFolder(const QString& path)
{
    return path.endsWith('/') ? path : path + '/';
}

QString Normalised(const QString& path)
{
    return QDir::cleanPath(QString(path).replace('\\', '/'));
}

/// What a folder holds, listed once: each entry by its exact name with what it is, and under its name folded to one
/// case the first of each as the folder lists them.
struct Listing {
    enum class Kind { File, Folder, Other };
    QHash<QString, Kind> exact;     ///< only entries that exist (a dangling link does not)
    QHash<QString, QString> folded; ///< files and folders only
};

/// Each folder's listing by path.
using Listings = std::map<QString, Listing>;

/// The folder's entries as they stand now; `withLinks` tells whether one is a link, which can change what it leads to
/// without the folder changing.
Listing ReadListing(const QString& folder, bool* withLinks)
{
    Listing listing;
    *withLinks = false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        *withLinks = *withLinks || entry.isSymLink();
        const QString name = entry.fileName();
        const Listing::Kind kind = entry.isFile()  ? Listing::Kind::File
                                   : entry.isDir() ? Listing::Kind::Folder
                                                   : Listing::Kind::Other;
        if (kind != Listing::Kind::Other || entry.exists())
            listing.exact.insert(name, kind);
        if (kind == Listing::Kind::Other)
            continue;
        if (const QString key = name.toCaseFolded(); !listing.folded.contains(key))
            listing.folded.insert(key, name);
    }
    return listing;
}

/// What changes whenever an entry of a folder is added, removed or renamed: the folder itself and its time of change.
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 modifiedNSecs = 0;
    bool operator==(const FolderStamp&) const = default;
};

std::optional<FolderStamp> StampOf(const QString& folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    constexpr qint64 kNSecsPerSec = 1'000'000'000;
    return FolderStamp{status.st_dev, status.st_ino, status.st_mtim.tv_sec * kNSecsPerSec + status.st_mtim.tv_nsec};
}

/// A folder's listing, kept from one lookup scope to the next while the folder stays as it was: each print or export
/// looks into the same supplied folders, and one look at a folder's time of change replaces listing it again. A
/// folder changed a moment ago, whose time a coarse clock might not move at the next change, or one that holds links,
/// is listed each time.
Listing CurrentListing(const QString& folder)
{
    static KeptWhileSame<FolderStamp, Listing> kept;
    const std::optional<FolderStamp> stamp = StampOf(folder);
    if (stamp)
        if (std::optional<Listing> listing = kept.Find(folder, *stamp))
            return std::move(*listing);
    bool withLinks = false;
    Listing listing = ReadListing(folder, &withLinks);
    constexpr qint64 kNSecsPerMSec = 1'000'000;
    const bool settled = stamp && FileMark{0, stamp->modifiedNSecs / kNSecsPerMSec}.IsSettled();
    kept.Update(folder, stamp.value_or(FolderStamp{}), listing, settled && !withLinks);
    return listing;
}

const Listing& ListingOf(const QString& folder, Listings& listings)
{
    const auto [known, isNew] = listings.try_emplace(folder);
    if (isNew)
        known->second = CurrentListing(folder);
    return known->second;
}

/// The entry of a folder that bears the name in any letter case, or nothing. With `listings`, each folder is listed
/// once, and a name is found without going through the entries: a drawing looks for hundreds of blocks in a library.
QString EntryOf(const QDir& folder, const QString& name, Listings* listings)
{
    if (!listings) {
        for (const QString& entry :
             folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return entry;
        return {};
    }
    return ListingOf(folder.path(), *listings).folded.value(name.toCaseFolded());
}

/// The file at `relative` under `place`, each step named as on disk (the exact name first, else the first in any
/// case), answered from the folders' listings alone; empty when there is no such file.
QString ListedFile(const QString& place, const QString& relative, Listings& listings)
{
    QString path = place.endsWith('/') ? place.chopped(1) : place;
    const QStringList steps = relative.split('/');
    for (qsizetype n = 0; n < steps.size(); ++n) {
        const Listing& listing = ListingOf(path, listings);
        QString entry = steps[n];
        auto kind = listing.exact.constFind(entry);
        if (kind == listing.exact.constEnd()) {
            entry = listing.folded.value(entry.toCaseFolded());
            kind = listing.exact.constFind(entry);
            if (entry.isEmpty() || kind == listing.exact.constEnd())
                return {};
        }
        path += '/' + entry;
        const bool last = n + 1 == steps.size();
        if (*kind != (last ? Listing::Kind::File : Listing::Kind::Folder))
            return {};
    }
    return path;
}

QString WithCaseOnDisk(const QString& absolutePath, Listings* listings = nullptr)
{
    if (QFileInfo::exists(absolutePath))
        return absolutePath;

    const QFileInfo wanted(absolutePath);
    if (wanted.path() == absolutePath)
        return absolutePath;
    const QDir parent(WithCaseOnDisk(wanted.path(), listings));
    const QString entry = EntryOf(parent, wanted.fileName(), listings);
    return parent.filePath(entry.isEmpty() ? wanted.fileName() : entry);
}

QString Resolve(const QString& path, const QString& base, Listings* listings)
{
    const QDir start(base.isEmpty() ? InstallationFolder() : Resolve(base, {}, listings));
    return WithCaseOnDisk(QDir::cleanPath(start.filePath(Normalised(path))), listings);
}

} // namespace

QString InstallationFolder()
{
    // Asked for each file of the installation, a few hundred times a start: worked out once for each value of the
    // variables that it comes from. A relative folder follows the current one, and is worked out each time.
    struct Known {
        QByteArray from;
        QString folder;
    };
    thread_local std::optional<Known> known;
    const QByteArray chosen = qgetenv("ZELNOR_HOME");
    const QByteArray from = chosen.isEmpty() ? "\n" + qgetenv("XDG_DATA_HOME") + '\n' + qgetenv("HOME") : chosen;
    if (known && known->from == from)
        return known->folder;
    QString home = QFile::decodeName(chosen);
    if (home.isEmpty())
        home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zelnor";
    const QString folder = AsFolder(QDir::cleanPath(QDir(home).absolutePath()));
    if (QDir::isAbsolutePath(home))
        known = Known{from, folder};
    return folder;
}

QString SuppliedDataFolder()
{
    // Asked for each icon, picture and supplied file: worked out once for each value of the setting, as neither it nor
    // the program's folder moves. A relative setting follows the current folder, and is worked out each time.
    struct Known {
        QString chosen;
        QString folder;
    };
    thread_local std::optional<Known> known;
    const QString chosen = qEnvironmentVariable("ZELNOR_DATA");
    if (known && known->chosen == chosen)
        return known->folder;
    const QDir folder(chosen.isEmpty() ? QCoreApplication::applicationDirPath() + '/' + kRelativeDataFolder : chosen);
    const QString path = AsFolder(QDir::cleanPath(folder.absolutePath()));
    if (QCoreApplication::instance() && (chosen.isEmpty() || QDir::isAbsolutePath(chosen)))
        known = Known{chosen, path};
    return path;
}

namespace {

/// Each folder's path, while a lookup scope remembers them: a print or export asks for the output folder at each file.
std::map<Folder, QString>* KnownFolderPaths();

QString WorkedOutFolderPath(Folder folder)
{
    const FolderInfo& info = InfoOf(folder);
    QString path = info.profileName ? GetProfileString("Path", info.profileName) : QString();
    if (path.isEmpty())
        path = folder == Folder::ExtraDrawings ? FolderPath(Folder::Drawings) + "EXTRA" : info.defaultPath;
    const QString resolved = AsFolder(ResolvePath(path));
    // Each running program has its own, so that one does not remove the files of another when it stops. Its name is
    // digits, which have no letter case to look for on disk: it is found before it exists without listing its place.
    if (folder == Folder::Temporary)
        return resolved + QString::number(QCoreApplication::applicationPid()) + '/';
    return resolved;
}

} // namespace

QString FolderPath(Folder folder)
{
    if (std::map<Folder, QString>* known = KnownFolderPaths()) {
        auto [path, isNew] = known->try_emplace(folder);
        if (isNew)
            path->second = WorkedOutFolderPath(folder);
        return path->second;
    }
    return WorkedOutFolderPath(folder);
}

void SetFolderPath(Folder folder, const QString& path)
{
    if (std::map<Folder, QString>* known = KnownFolderPaths())
        known->clear(); // one folder's path may be made from another's
    // Kept relative where possible, so that the installation can be moved.
    const QString absolute = AsFolder(ResolvePath(path));
    const QString home = InstallationFolder();
    if (const char* name = InfoOf(folder).profileName)
        WriteProfileString("Path", name, absolute.startsWith(home) ? "./" + absolute.mid(home.size()) : absolute);
}

QString ResolvePath(const QString& path, const QString& base)
{
    return Resolve(path, base, nullptr);
}

struct FileLookupScope::Found {
    std::map<Folder, QString> folderPaths; ///< as FolderPath() gives them
    std::map<std::pair<Folder, QString>, QString> paths;
    std::map<Folder, QStringList> places; ///< each folder's places, as they are named on disk
    Listings listings;                    ///< each folder that a name goes through, listed once
};

namespace {

thread_local FileLookupScope::Found* t_found = nullptr;

std::map<Folder, QString>* KnownFolderPaths()
{
    return t_found ? &t_found->folderPaths : nullptr;
}

/// Where a folder's files are looked for, the user's place before the supplied one, each as it is named on disk.
QStringList PlacesOf(Folder folder, Listings* listings)
{
    QStringList places{FolderPath(folder)};
    if (const char* supplied = InfoOf(folder).suppliedPath)
        places << SuppliedDataFolder() + supplied;
    for (QString& place : places)
        place = Resolve(place, {}, listings);
    return places;
}

QString LookUp(const QStringList& places, const QString& name, Listings* listings = nullptr)
{
    const QString relative = Normalised(name);
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.startsWith("../"))
        return {};

    for (const QString& place : places) {
        if (listings) {
            if (QString path = ListedFile(place, relative, *listings); !path.isEmpty())
                return path;
            continue;
        }
        const QString path = WithCaseOnDisk(QDir::cleanPath(QDir(place).filePath(relative)));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace

FileLookupScope::FileLookupScope()
{
    if (!t_found)
        t_found = m_found = new Found;
}

FileLookupScope::~FileLookupScope()
{
    if (m_found)
        t_found = nullptr;
    delete m_found;
}

QString FindFile(Folder folder, const QString& name)
{
    if (!t_found || !InfoOf(folder).suppliedPath)
        return LookUp(PlacesOf(folder, nullptr), name);
    auto key = std::pair(folder, name);
    if (const auto known = t_found->paths.find(key); known != t_found->paths.end())
        return known->second;
    auto places = t_found->places.find(folder);
    if (places == t_found->places.end())
        places = t_found->places.emplace(folder, PlacesOf(folder, &t_found->listings)).first;
    return t_found->paths.emplace(std::move(key), LookUp(places->second, name, &t_found->listings)).first->second;
}

QString JoinNameFields(std::initializer_list<QString> fields)
{
    QStringList given;
    for (const QString& field : fields)
        if (!field.trimmed().isEmpty())
            given << field;
    return given.join('-');
}

namespace {

/// Control characters and the signs that some file system refuses in a name.
bool IsForbiddenInName(QChar character)
{
    static constexpr QStringView kSigns = u"/\\:*?\"<>|";
    return character.unicode() < 0x20 || character.unicode() == 0x7f || kSigns.contains(character);
}

} // namespace

QString CleanFileName(const QString& text)
{
    constexpr qsizetype kLongestInBytes = 240;
    constexpr qsizetype kLongestExtension = 8;

    // A dot would hide the file at the start of its name, and is dropped by some file systems at its end.
    QString name = text.trimmed();
    for (qsizetype n = 0; n < name.size(); ++n) {
        const bool edgeDot = name[n] == u'.' && (n == 0 || n + 1 == name.size());
        if (edgeDot || IsForbiddenInName(name[n]))
            name[n] = u'_';
    }
    const qsizetype dot = name.lastIndexOf('.');
    const qsizetype extension = dot >= 0 && name.size() - dot <= kLongestExtension ? name.size() - dot : 0;
    while (name.toUtf8().size() > kLongestInBytes)
        name.remove(name.size() - extension - 1, 1);
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString OutputPath(Folder folder, const QString& fileName)
{
    const QString path = FolderPath(folder);
    CreateFolderIfMissing(path);
    return path + CleanFileName(fileName);
}

QString ChosenSavePath(const QString& chosen, Folder fallback)
{
    const QString path = QString(chosen).replace('\\', '/');
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return OutputPath(fallback, path);
    return path.left(slash + 1) + CleanFileName(path.mid(slash + 1));
}

bool CommitWrittenFile(QSaveFile& file, QString* error)
{
    // The last buffered write (up to 16 KiB) reaches the disk only at the commit, which does not look at how it went:
    // a full disk would replace a good file with an empty one. Flushed here, a failure is seen before the commit.
    if (file.isOpen() && file.error() == QFileDevice::NoError && file.flush() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

bool WriteFileAtomically(const QString& path, const QByteArray& content, QString* error)
{
    QSaveFile file(ResolvePath(path));
    if (file.open(QIODevice::WriteOnly) && file.write(content) != content.size()) {
        // A write that the disk takes only in part reports no error of its own.
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(ENOSPC);
        file.cancelWriting();
        return false;
    }
    return CommitWrittenFile(file, error);
}

bool WritePrivateFileAtomically(const QString& path, const QByteArray& content, QString* error)
{
    // QTemporaryFile creates its file for its user alone; QSaveFile's follows the umask until a later chmod.
    const QString target = ResolvePath(path);
    QTemporaryFile file(target + ".XXXXXX");
    if (!file.open() || file.write(content) != content.size() || !file.flush() || fsync(file.handle()) != 0) {
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(ENOSPC);
        return false;
    }
    file.close();
    file.setAutoRemove(false);
    return ReplaceWithFile(file.fileName(), target, error);
}

namespace {

/// Nearly every folder is there already: one look, where making it would try and then look.
bool MakeFolderIfMissing(const QString& resolvedPath)
{
    return QFileInfo(resolvedPath).isDir() || QDir().mkpath(resolvedPath);
}

} // namespace

bool CreateFolderIfMissing(const QString& path)
{
    return MakeFolderIfMissing(ResolvePath(path));
}

void DeleteFolderFiles(const QString& folder)
{
    // An empty path would resolve to the installation itself.
    if (folder.isEmpty())
        return;
    QDir directory(ResolvePath(folder));
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden))
        directory.remove(name);
}

QStringList WorkFolderPaths()
{
    QStringList paths;
    for (const FolderInfo& info : kFolders)
        paths << FolderPath(info.folder);
    return paths;
}

QString CreateWorkFolders()
{
    WriteProfileString("Path", "Installation", InstallationFolder());
    for (const FolderInfo& info : kFolders) {
        if (info.profileName && !HasProfileValue("Path", info.profileName))
            WriteProfileString("Path", info.profileName, info.defaultPath);
        // A folder that the user moved, to a share that is off line perhaps, must not stop the program. Each running
        // program's own temporary folder is made by the first file written into it (OutputPath), and only the folder
        // that holds them here: most runs write none, and one made at each start would be one to remove at each stop.
        QString path = FolderPath(info.folder);
        if (info.folder == Folder::Temporary)
            path = QFileInfo(path.chopped(1)).path() + '/';
        if (path.startsWith(InstallationFolder()) && !MakeFolderIfMissing(path))
            return path;
    }
    return {};
}
