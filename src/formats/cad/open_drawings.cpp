#include "formats/cad/open_drawings.h"

#include "formats/cad/dxf_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace cad {

namespace {

QString Key(const QString& path)
{
    return QDir::cleanPath(QString(path).replace(u'\\', u'/')).toLower();
}

} // namespace

OpenDrawings::Stamp OpenDrawings::StampOf(const QString& path)
{
    // Every insertion of a library block asks whether its file has changed.
    const QFileInfo file(path);
    return file.exists() ? Stamp{file.size(), file.lastModified().toMSecsSinceEpoch()} : Stamp{};
}

OpenDrawings::Entry* OpenDrawings::FindOpen(const QString& path)
{
    const QString key = Key(path);
    for (Entry& open : m_drawings) {
        // A drawing saved under another name is found by that one.
        if (open.keyedPath != open.drawing->path) {
            open.keyedPath = open.drawing->path;
            open.key = Key(open.keyedPath);
        }
        if (open.key == key)
            return &open;
    }
    return nullptr;
}

Drawing* OpenDrawings::Find(const QString& path) const
{
    Entry* open = const_cast<OpenDrawings*>(this)->FindOpen(path);
    return open ? open->drawing.get() : nullptr;
}

Drawing* OpenDrawings::OpenOnce(const QString& path, QString* error)
{
    if (Drawing* open = Find(path))
        return open;
    return Open(path, error);
}

Drawing* OpenDrawings::Open(const QString& path, QString* error)
{
    Entry* open = FindOpen(path);
    // An open drawing is known by the name it was read under.
    const QString file = open ? open->drawing->path : path;
    const Stamp stamp = StampOf(file);
    if (open && (open->stamp == stamp || !open->stamp.Known() || !stamp.Known()))
        return open->drawing.get();
    std::unique_ptr<Drawing> read = ReadDxf(file, error);
    if (!read)
        return nullptr;
    if (open) {
        // Read again in its place: whoever holds it sees the file as it is now.
        *open->drawing = std::move(*read);
        open->stamp = stamp;
        return open->drawing.get();
    }
    m_drawings.push_back({std::move(read), stamp, {}, {}});
    return m_drawings.back().drawing.get();
}

Drawing& OpenDrawings::Create(const QString& path)
{
    m_drawings.push_back({std::make_unique<Drawing>(path), {}, {}, {}});
    return *m_drawings.back().drawing;
}

void OpenDrawings::Close(const Drawing* drawing)
{
    std::erase_if(m_drawings, [&](const Entry& open) { return open.drawing.get() == drawing; });
}

} // namespace cad
