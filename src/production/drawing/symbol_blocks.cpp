#include "production/drawing/symbol_blocks.h"

#include "core/format.h"
#include "core/messages.h"
#include "production/drawing/production_drawing.h"

#include <QDir>
#include <QFileInfo>

namespace drawing {

namespace {

/// A symbol seen in the second view hangs from this line.
constexpr double kSecondViewLine = -33;
constexpr int kSecondView = 2;

/// A layer that every drawing has.
bool HasLayer(const cad::Drawing& drawing, const QString& layer)
{
    return layer == QLatin1String("0") || drawing.FindLayer(layer);
}

/// The symbol file's blocks that its graphics insert, which the symbol's blocks need beside them.
void TakeInnerBlocks(const cad::Drawing& file, cad::Drawing& target)
{
    for (const auto& inner : file.Blocks()) {
        if (target.FindBlock(inner->name))
            continue;
        cad::GraphicList copies;
        for (const auto& graphic : inner->graphics)
            copies.push_back(std::make_unique<cad::Graphic>(*graphic));
        target.AddBlock(inner->name, inner->baseX, inner->baseY, std::move(copies));
    }
}

SymbolExtent ExtentOf(const cad::Extents& extents)
{
    return {extents.right, extents.left, extents.top, extents.bottom};
}

cad::Extents BlockExtents(const cad::Drawing& drawing, const cad::Block& block)
{
    cad::Extents extents;
    for (const auto& graphic : block.graphics)
        if (const cad::Extents own = drawing.ExtentsOf(*graphic); !own.empty) {
            extents.Add(own.left, own.bottom);
            extents.Add(own.right, own.top);
        }
    return extents;
}

} // namespace

cad::Block* ImportDwgBlocks(ProductionDrawing& cad, const QString& path, const QString& name, bool noBase)
{
    cad::Drawing* target = cad.Current();
    if (!target)
        return nullptr;
    const QString withoutBase = name + kNoBaseSuffix;
    if (cad::Block* existing = target->FindBlock(noBase ? withoutBase : name))
        return existing;

    if (!cad.Drawings().Find(path) && !QFileInfo::exists(path)) {
        ShowError(QStringLiteral("Impossibile oimportare DWG"));
        return nullptr;
    }
    QString error;
    cad::Drawing* file = cad.Drawings().Open(path, &error);
    if (!file) {
        ShowError(error);
        ShowError(QDir::toNativeSeparators(path));
        return nullptr;
    }
    file->properties["TileMode"] = short(1);

    cad::Graphic& whole = target->AddGroup();
    cad::Graphic& bare = target->AddGroup();
    for (const auto& graphic : file->Graphics()) {
        auto copy = std::make_unique<cad::Graphic>(*graphic);
        copy->flag = false;
        whole.AddChild(std::make_unique<cad::Graphic>(*copy));
        if (graphic->layer.compare(QLatin1String(kBaseLayer), Qt::CaseInsensitive) == 0)
            continue;
        if (!HasLayer(*target, graphic->layer))
            ShowWarning(Format("Layer %s non esiste in esecutivo.dwg ?", graphic->layer));
        bare.AddChild(std::move(copy));
    }
    TakeInnerBlocks(*file, *target);

    // The whole symbol is based at its middle, the one without base at its first corner.
    const cad::Extents wholeBox = target->ExtentsOf(whole);
    if (!target->FindBlock(name))
        target->AddBlockFromGroup(name, whole, wholeBox.CentreX(), wholeBox.CentreY());
    target->Remove(&whole);
    const SymbolExtent bareBox = ExtentOf(target->ExtentsOf(bare));
    if (!target->FindBlock(withoutBase))
        target->AddBlockFromGroup(withoutBase, bare, bareBox.firstX, bareBox.firstY);
    target->Remove(&bare);
    return target->FindBlock(noBase ? withoutBase : name);
}

cad::Block* CopyBlockFromSource(ProductionDrawing& cad, const QString& path, const QString& name, cad::Drawing* target)
{
    if (!target)
        target = cad.Current();
    if (!target)
        return nullptr;
    return cad.ImportBlock(path, name, target, ProductionDrawing::MissingBlockReport::ReasonAndName);
}

namespace {

/// The symbol's block in the current drawing, else taken from its file. A drawing measures a symbol before it places
/// it, and places most more than once: the file is looked for only when the drawing lacks the block.
const cad::Block* SymbolBlock(ProductionDrawing& cad, const SymbolInsertion& symbol)
{
    const bool ownFile = symbol.sourceFile.isEmpty();
    if (const cad::Drawing* drawing = cad.Current())
        if (const cad::Block* block =
                drawing->FindBlock(ownFile && symbol.noBase ? symbol.name + kNoBaseSuffix : symbol.name))
            return block;
    return ownFile
               ? ImportDwgBlocks(cad, ProductionDrawing::LibraryPath(symbol.name + ".dxf"), symbol.name, symbol.noBase)
               : CopyBlockFromSource(cad, ProductionDrawing::LibraryPath(symbol.sourceFile), symbol.name);
}

} // namespace

SymbolExtent InsertCadBlock(ProductionDrawing& cad, const SymbolInsertion& symbol)
{
    const cad::Block* block = SymbolBlock(cad, symbol);
    if (!block)
        return {};
    cad::Drawing& drawing = *cad.Current();
    const SymbolExtent measured = ExtentOf(BlockExtents(drawing, *block));
    if (!symbol.insert)
        return measured;

    const double x = symbol.placeBeforeX ? -symbol.x - measured.Width() : symbol.x;
    cad::Graphic* reference =
        drawing.AddBlockReference(block->name, x, symbol.y, symbol.mirrorX ? -1 : 1, symbol.yRef < 0 ? -1 : 1);
    if (!reference)
        return {};
    if (symbol.scale != 1)
        reference->scaleX *= symbol.scale;

    // The symbol's first corner goes to the point, and its width then brings its left edge there.
    const SymbolExtent placed = ExtentOf(drawing.ExtentsOf(*reference));
    const double bottom = placed.secondY;
    reference->Move(x - placed.firstX, symbol.y - placed.firstY);
    reference->Move(-(placed.secondX - placed.firstX), 0);
    double shift = 0;
    if (symbol.view == kSecondView && bottom != kSecondViewLine) {
        shift = 2 * (kSecondViewLine - bottom);
        reference->Move(0, shift);
    }
    const SymbolExtent now = ExtentOf(drawing.ExtentsOf(*reference));
    return {now.firstX, now.secondX, now.firstY, bottom + shift};
}

} // namespace drawing
