#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "production/drawing/production_drawing.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

// Blocks from library drawings: found in the drawing, else copied from the library file, which stays open.

namespace {

constexpr TextId kNoSuchBlock{935001};
const QString kStructureBlocks = QStringLiteral("BlocchiStruttura.dxf");
const QString kExtraFolder = QStringLiteral("EXTRADWG/");

/// What an item of a block is, in the words that the import's checks use.
QString ObjectType(const cad::Graphic& graphic)
{
    switch (graphic.kind) {
    case cad::Kind::BlockReference: return QStringLiteral("Block insertion");
    case cad::Kind::Arc: return QStringLiteral("Elliptical arc");
    default: return QStringLiteral("Graphic");
    }
}

/// An arc whose start or end lies a hair off the x axis starts or ends exactly on it, as the library meant it.
void SnapArcEnds(cad::Graphic& arc)
{
    // Radians; the angle is read back from the arc's points, which carry a rounding of their own.
    constexpr double kAngleTolerance = 0.001 - 1e-12;
    if (arc.vertices.size() < 3)
        return;
    const cad::Vertex centre = arc.vertices[0];
    for (int end = 1; end <= 2; ++end) {
        cad::Vertex& point = arc.vertices[end];
        const double dx = point.x - centre.x, dy = point.y - centre.y;
        if (std::abs(std::atan2(dy, dx)) < kAngleTolerance) {
            point.x = centre.x + std::hypot(dx, dy);
            point.y = centre.y;
        }
    }
}

QString WithoutExtension(const QString& file)
{
    return file.endsWith(".dxf", Qt::CaseInsensitive) ? file.chopped(4) : file;
}

} // namespace

QString ProductionDrawing::LibraryPath(const QString& file)
{
    QString found = FindFile(Folder::Cad, kExtraFolder + file);
    if (found.isEmpty())
        found = FindFile(Folder::Cad, file);
    return found.isEmpty() ? DrawingsFolder() + file : found;
}

bool ProductionDrawing::ResolveBlockFile(const QString& /*block*/, QString& file, QString& /*layer*/)
{
    if (file.isEmpty())
        file = kStructureBlocks;
    return true;
}

cad::Block* ProductionDrawing::ImportBlock(const QString& libraryPath, const QString& name, cad::Drawing* target)
{
    if (!target)
        target = m_template;
    if (!target)
        return nullptr;
    if (cad::Block* existing = target->FindBlock(name))
        return existing;

    QString error;
    cad::Drawing* library = m_drawings.Open(libraryPath, &error);
    if (!library) {
        ShowError(error);
        return nullptr;
    }
    library->properties["TileMode"] = short(1);
    if (library->Blocks().empty())
        return nullptr;
    const cad::Block* source = library->FindBlock(name);
    if (!source) {
        ShowError(Format(UiText(kNoSuchBlock), name, QDir::toNativeSeparators(libraryPath)));
        return nullptr;
    }

    cad::Graphic& group = target->AddGroup();
    for (const auto& item : source->graphics) {
        if (ObjectType(*item) == QLatin1String("Block insertion"))
            ShowWarning(Format("Blocco INTERNO A BLOCCO da esplodere! sarà impossibile salvare il disegno. file: %s "
                               "blocco: %s",
                               QDir::toNativeSeparators(libraryPath), name));
        auto copy = std::make_unique<cad::Graphic>(*item);
        if (ObjectType(*copy) == QLatin1String("Elliptical arc"))
            SnapArcEnds(*copy);
        copy->flag = false;
        group.AddChild(std::move(copy));
    }
    cad::Block& block = target->AddBlockFromGroup(source->name, group, source->baseX, source->baseY);
    target->Remove(&group);
    return &block;
}

cad::Graphic* ProductionDrawing::InsertLibraryBlock(const QString& name, double x, double y, double scaleX,
                                                    double scaleY, double rotation, const QString& layer, QString file)
{
    if (name.isEmpty() || !m_current)
        return nullptr;
    QString onLayer = layer;
    ResolveBlockFile(name, file, onLayer);
    cad::Graphic* reference = nullptr;
    if (ImportBlock(LibraryPath(file), name, m_current))
        reference = m_current->AddBlockReference(name, x, y, scaleX, scaleY, rotation);
    if (!reference) {
        ShowError(Format("Errore nell'inserimento del blocco %s", name));
        return nullptr;
    }
    if (!layer.isEmpty())
        reference->layer = layer;
    // The block's lower-left corner lands on the point.
    const cad::Extents extents = m_current->ExtentsOf(*reference);
    const double dx = x - extents.left, dy = y - extents.bottom;
    if (!extents.empty && (dx != 0 || dy != 0))
        reference->Move(dx, dy);
    return reference;
}

cad::Extents ProductionDrawing::InsertCadBlock(const QString& file, double x, double y)
{
    if (!m_current)
        return {};
    const QString name = WithoutExtension(QFileInfo(file).fileName());
    if (!m_current->FindBlock(name)) {
        // A symbol file is a block in itself: all it holds, its lower-left corner the base point.
        QString error;
        const cad::Drawing* symbol = m_drawings.Open(LibraryPath(file), &error);
        if (!symbol) {
            ShowError(Format("Errore nell'inserimento del blocco %s", name));
            return {};
        }
        const cad::Extents extents = symbol->ExtentsOf();
        cad::GraphicList graphics;
        for (const auto& graphic : symbol->Graphics())
            graphics.push_back(std::make_unique<cad::Graphic>(*graphic));
        m_current->AddBlock(name, extents.left, extents.bottom, std::move(graphics));
        // The symbol's own blocks come with it.
        for (const auto& inner : symbol->Blocks())
            if (!m_current->FindBlock(inner->name)) {
                cad::GraphicList copies;
                for (const auto& graphic : inner->graphics)
                    copies.push_back(std::make_unique<cad::Graphic>(*graphic));
                m_current->AddBlock(inner->name, inner->baseX, inner->baseY, std::move(copies));
            }
    }
    cad::Graphic* reference = m_current->AddBlockReference(name, x, y);
    return reference ? m_current->ExtentsOf(*reference) : cad::Extents{};
}
