#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "formats/cad/object_properties.h"
#include "production/drawing/production_drawing.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

// Blocks from library drawings: found in the drawing, else copied from the library file, which stays open.

namespace {

constexpr TextId kNoSuchBlock{935001};
const QString kStructureBlocks = QStringLiteral("BlocchiStruttura.dxf");
const QString kExtraFolder = QStringLiteral("EXTRADWG/");
const QString kNestedBlock = QStringLiteral("Block insertion");
const QString kEllipticalArc = QStringLiteral("Elliptical arc");

/// An arc whose start or end lies a hair off the x axis starts or ends exactly on it, as the library meant it.
void SnapArcEnds(cad::Graphic& arc)
{
    // Radians. The angle is read back from the arc's points, which carry a rounding of their own.
    constexpr double kAngleTolerance = 0.001 - 1e-12;
    for (const char* property : {cad::kStartAngle, cad::kFinishAngle}) {
        const double angle = cad::ObjectProperty(arc, property).toDouble();
        if (std::abs(angle) < kAngleTolerance)
            cad::SetObjectProperty(arc, property, 0.0);
    }
}

/// The library drawing, open or opened; null after telling why it cannot be had.
cad::Drawing* OpenLibrary(cad::OpenDrawings& drawings, const QString& path)
{
    if (!drawings.Find(path) && !QFileInfo::exists(path)) {
        ShowError(QStringLiteral("Impossibile trovare il file di origine dei blocchi"));
        return nullptr;
    }
    QString error;
    cad::Drawing* library = drawings.Open(path, &error);
    if (!library)
        ShowError(error);
    return library;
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

cad::Block* ProductionDrawing::ImportBlock(const QString& libraryPath, const QString& name, cad::Drawing* target,
                                           MissingBlockReport report)
{
    if (!target)
        target = m_template;
    if (!target)
        return nullptr;
    if (cad::Block* existing = target->FindBlock(name))
        return existing;

    cad::Drawing* library = OpenLibrary(m_drawings, libraryPath);
    if (!library)
        return nullptr;
    library->properties["TileMode"] = short(1);
    if (library->Blocks().empty())
        return nullptr;
    const cad::Block* source = library->FindBlock(name);
    if (!source) {
        const QString path = QDir::toNativeSeparators(libraryPath);
        ShowError(Format(UiText(kNoSuchBlock), name, path));
        if (report == MissingBlockReport::ReasonAndName)
            ShowError(Format("%s %s non trovato", path, name));
        return nullptr;
    }

    cad::Graphic& group = target->AddGroup();
    for (const auto& item : source->graphics) {
        const QString type = cad::ObjectProperty(*item, cad::kObjectType).toString();
        if (type == kNestedBlock) {
            ShowWarning(Format("Blocco INTERNO A BLOCCO da esplodere! sarà impossibile salvare il disegno. file: %s "
                               "blocco: %s",
                               QDir::toNativeSeparators(libraryPath), name));
            // The inner block comes along; an insertion of a block that neither drawing has cannot be taken.
            if (!target->FindBlock(item->block) && (item->block == name || !library->FindBlock(item->block) ||
                                                    !ImportBlock(libraryPath, item->block, target, report))) {
                ShowError(Format("Errore in inserimento blocco %s", name));
                continue;
            }
        }
        auto copy = std::make_unique<cad::Graphic>(*item);
        if (type == kEllipticalArc)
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
    // A block that the drawing has already needs no library.
    if (m_current->FindBlock(name) || ImportBlock(LibraryPath(file), name, m_current))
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

cad::Graphic* ProductionDrawing::InsertFileBlock(const QString& name, double x, double y, double scaleX, double scaleY,
                                                 double rotation, const QString& layer, const QString& file)
{
    return InsertLibraryBlock(name, x, y + rowOffset, scaleX, scaleY, rotation, layer, file);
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
