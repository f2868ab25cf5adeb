/*
 * Reads spreadsheet templates through a store shared by all threads, and finds the file of a
 * template in a given language. A stored workbook is handed out as a copy while the file's size
 * and time still match.
 */
#include "formats/sheets/template_workbook.h"

#include "core/cached.h"
#include "core/installation/source_files.h"
#include "core/paths.h"
#include "formats/sheets/xlsx_reader.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <mutex>

namespace {

struct KeptTemplate {
    FileMark file;
    Workbook workbook;
};
using KeptTemplates = std::map<QString, KeptTemplate>;

} // namespace

std::optional<Workbook> ReadTemplateWorkbook(const QString& path, QString* error)
{
    static std::mutex guard;
    static Cached<KeptTemplates> templates([] { return KeptTemplates(); });
    // Taken before the read: if the file changes during it, the older mark won't match next time
    // and the file is read again.
    const FileMark file = MarkOf(path);
    {
        const std::scoped_lock lock(guard);
        KeptTemplates& kept = templates.Get();
        if (const auto found = kept.find(path);
            found != kept.end() && found->second.file.size == file.size && found->second.file.modified == file.modified)
            return found->second.workbook;
    }
    // Read without the lock, so other threads needn't wait; two may read the same file, and the
    // later one's result stays.
    std::optional<Workbook> workbook = ReadXlsx(path, error);
    const std::scoped_lock lock(guard);
    KeptTemplates& kept = templates.Get();
    if (workbook && file.size >= 0 && file.IsSettled())
        kept[path] = {file, *workbook};
    else
        kept.erase(path);
    return workbook;
}

QString FindTemplate(const QString& name, const QString& languageCode)
{
    const QString found = FindFile(Folder::Spreadsheets, name);
    if (found.isEmpty())
        return found;
    const QFileInfo plain(found);
    const QString own = plain.dir().filePath(plain.completeBaseName() + "_" + languageCode + "." + plain.suffix());
    return QFileInfo::exists(own) ? own : found;
}
