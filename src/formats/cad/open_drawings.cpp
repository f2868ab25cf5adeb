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

QString StampOf(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? QString::number(file.size()) + u'@' + file.lastModified().toString(Qt::ISODateWithMs)
                         : QString();
}

} // namespace

OpenDrawings::Entry* OpenDrawings::FindOpen(const QString& path)
{
    const QString key = Key(path);
    for (Entry& open : m_drawings)
        if (Key(open.drawing->path) == key)
            return &open;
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
    const QString stamp = StampOf(file);
    if (open && (open->stamp == stamp || open->stamp.isEmpty() || stamp.isEmpty()))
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
    m_drawings.push_back({std::move(read), stamp});
    return m_drawings.back().drawing.get();
}

Drawing& OpenDrawings::Create(const QString& path)
{
    m_drawings.push_back({std::make_unique<Drawing>(path), QString()});
    return *m_drawings.back().drawing;
}

void OpenDrawings::Close(const Drawing* drawing)
{
    std::erase_if(m_drawings, [&](const Entry& open) { return open.drawing.get() == drawing; });
}

} // namespace cad
