#pragma once

#include <QString>

class ProductionDrawing;
namespace cad {
struct Block;
class Drawing;
} // namespace cad

/// The sections' symbol blocks in the production drawing: a symbol file made into two blocks, the whole symbol and
/// the symbol without its base frame (the graphics of its layer "PIEDINI" left out), and their insertion, mirrored,
/// scaled and placed for the view that asks.
namespace drawing {

/// The layer of a symbol file that holds the base frame's feet.
inline constexpr char kBaseLayer[] = "PIEDINI";
/// What the name of the symbol without its base frame adds to the symbol's.
inline constexpr char kNoBaseSuffix[] = "NOBAS";

/// What a symbol's extent is given as: the corners as the drawing reports them, the upper right one first, mm.
struct SymbolExtent {
    double firstX = 0;
    double secondX = 0;
    double firstY = 0;
    double secondY = 0;
    double Width() const { return firstX - secondX; }
    double Height() const { return firstY - secondY; }
};

/// How a symbol is inserted. Without `insert` it is only measured.
struct SymbolInsertion {
    QString name; ///< the block, and without `sourceFile` its file, "<name>.dxf"
    double x = 0; ///< where its left edge goes
    double y = 0; ///< where its top goes
    bool insert = true;
    bool mirrorX = false;
    bool noBase = false;       ///< the symbol without its base frame
    int view = 1;              ///< in view 2 the symbol hangs from the second view's line
    double scale = 1;          ///< along x
    double yRef = 0;           ///< below 0 the symbol is turned upside down
    bool placeBeforeX = false; ///< it ends at -x, on the mirrored side
    QString sourceFile;        ///< a library drawing that holds the block among others
};

/// The symbol's block in the current drawing, made from its file on first use. Null, after a message, when the file
/// cannot be read, and null at once without a current drawing.
cad::Block* ImportDwgBlocks(ProductionDrawing& cad, const QString& path, const QString& name, bool noBase);
/// The block of that name in `target` (the current drawing when null), else copied there from a drawing that holds
/// many blocks, which stays open. Null, after a message, when it cannot be had; null at once without a drawing.
cad::Block* CopyBlockFromSource(ProductionDrawing& cad, const QString& path, const QString& name,
                                cad::Drawing* target = nullptr);
/// Makes sure the symbol is a block of the current drawing and measures or inserts it. All zero when there is none.
SymbolExtent InsertCadBlock(ProductionDrawing& cad, const SymbolInsertion& symbol);

} // namespace drawing
