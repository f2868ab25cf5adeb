#include "formats/cad/open_drawings.h"

#include "formats/cad/dxf_file.h"

#include <QDir>

namespace cad {

namespace {

QString Key(const QString& path)
{
    return QDir::cleanPath(QString(path).replace(u'\\', u'/')).toLower();
}

} // namespace

Drawing* OpenDrawings::Find(const QString& path) const
{
    const QString key = Key(path);
    for (const auto& drawing : m_drawings)
        if (Key(drawing->path) == key)
            return drawing.get();
    return nullptr;
}

Drawing* OpenDrawings::Open(const QString& path, QString* error)
{
    if (Drawing* open = Find(path))
        return open;
    std::unique_ptr<Drawing> read = ReadDxf(path, error);
    if (!read)
        return nullptr;
    m_drawings.push_back(std::move(read));
    return m_drawings.back().get();
}

Drawing& OpenDrawings::Create(const QString& path)
{
    m_drawings.push_back(std::make_unique<Drawing>(path));
    return *m_drawings.back();
}

void OpenDrawings::Close(const Drawing* drawing)
{
    std::erase_if(m_drawings, [&](const auto& open) { return open.get() == drawing; });
}

} // namespace cad
