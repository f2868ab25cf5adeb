#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Where files are. Everything the program writes is under the installation folder; the files that come with the
// program are read from its data folder. Nothing depends on the current directory. Folder paths end with '/'.

/// $ZELNOR_HOME, else the user's data folder.
QString InstallationFolder();

/// The files that come with the program (data/ in the source tree).
QString SuppliedDataFolder();

/// The folders that the profile's section "Path" can move. Some are backed by a folder of supplied files.
enum class Folder {
    Work,          ///< the installation folder itself
    Temporary,     ///< made by the first file written there, removed when the program stops
    Offers,        ///< SharedMDBPath: the offers archive and the glossary
    Catalogue,     ///< SharedMDBPathMac: catalogue, prices and texts
    Templates,     ///< TemplatePath, backed by templates/
    Reports,       ///< ReportPath, backed by layouts/
    Drawings,      ///< DisegniPath, backed by pictures/drawings/
    ExtraDrawings, ///< ExtraDisegniPath, backed by pictures/drawings/extra/
    Pictures,      ///< BmpPath, backed by pictures/screen/
    PrintPictures, ///< BMPPrintPath, backed by pictures/print/
    Documents,     ///< DocPath
    Export,        ///< ExportPath
    Pdf,           ///< PDFPath
    Rtf,           ///< RTFPATH
    Cad,           ///< DWGPATH, backed by cad/
    SheetMetalCad, ///< DWGLAMPATH
    Spreadsheets,  ///< ExcelPath
    FanCurves,     ///< where the fan makers' libraries leave their charts
    CoilExchange,  ///< where a coil maker's library and the program exchange their files
    Xml,           ///< where the production office's XML descriptions of the units go
};

QString FolderPath(Folder folder);
void SetFolderPath(Folder folder, const QString& path);

/// An absolute path with forward slashes and the letter case of whatever part of it exists. A relative path starts
/// from `base`, by default the installation folder.
QString ResolvePath(const QString& path, const QString& base = {});

/// The existing file of that name (sub-folders allowed; any case, either slash) in the folder, else among the supplied
/// files behind it. Empty when there is none, or when the name leads out of the folder.
QString FindFile(Folder folder, const QString& name);

/// While one lives, FindFile on this thread answers a name in a folder backed by supplied files (the layouts, pictures,
/// drawings and templates, which the program only reads) with what it found the first time. A print looks for the same
/// few hundred names for every unit: each folder that a name goes through is listed once, and every name is answered
/// from the listings, without asking the disk for each file. It takes these folders as they stand when it first looks
/// into them, so that the next print or export sees what was changed in between. A scope inside another adds nothing.
class FileLookupScope {
public:
    FileLookupScope();
    ~FileLookupScope();
    FileLookupScope(const FileLookupScope&) = delete;
    FileLookupScope& operator=(const FileLookupScope&) = delete;

    struct Found;

private:
    Found* m_found = nullptr; ///< null when an outer scope remembers
};

/// Makes any text fit to be one file name, which cannot leave its folder.
QString CleanFileName(const QString& text);

/// The fields of a file name joined by dashes, those left blank skipped, so that a name neither ends on an empty
/// field nor holds two dashes in a row: {"Off2026", "1", ""} gives "Off2026-1".
QString JoinNameFields(std::initializer_list<QString> fields);

/// Where to write a file of that name: the name is cleaned and the folder is created.
QString OutputPath(Folder folder, const QString& fileName);

/// Where to write the file that the user named in a save dialog: its name cleaned, in the folder chosen, or in
/// `fallback` when the choice names none.
QString ChosenSavePath(const QString& chosen, Folder fallback);

/// Replaces the file whole or leaves it as it was; `error` then tells why.
bool WriteFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr);
/// The same for a file that only its user may read, such as a key: it is created so, and never open to others.
bool WritePrivateFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr);

class QSaveFile;
/// Replaces the file with what was written to `file`, only when all of it reached the disk; otherwise the old file
/// stays and `error` tells why. Every file that the program replaces goes through here.
bool CommitWrittenFile(QSaveFile& file, QString* error = nullptr);

bool CreateFolderIfMissing(const QString& path);

/// Deletes the files of a folder, silently. The folder and its sub-folders stay.
void DeleteFolderFiles(const QString& folder);

/// Creates the work and document folders (of the temporary one, only the folder that holds it) and enters their
/// defaults in the profile. Returns the first folder that could not be made, or an empty text.
QString CreateWorkFolders();
/// The folders where the program writes, as the settings place them; some may be the same or one inside another.
QStringList WorkFolderPaths();
