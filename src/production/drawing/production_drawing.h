#pragma once

#include "formats/cad/open_drawings.h"

#include <QVariant>

#include <functional>

class CBaseSect;
class COffer;
struct CQuotaLamiera;

/// The unit's 2-D production drawing, built without a window: the CAD connection of the program's run (the open
/// drawings, the template "Esecutivo.dxf" in which every production drawing is built, its layers and title block)
/// and the drawing operations that the view, printing, the bench and the section families call.
///
/// One object serves the program's run (`Instance()`); the view in production/drawing/ui shows its current drawing.
/// A test or a batch run may make its own.
/// Failures reach the user through `Messages` with the Parts' own words. Coordinates are mm.
class ProductionDrawing {
public:
    /// The drawing kind once the unit's symbols are drawn.
    static constexpr int kSymbolDrawing = 2;

    ProductionDrawing() = default;
    ProductionDrawing(const ProductionDrawing&) = delete;
    ProductionDrawing& operator=(const ProductionDrawing&) = delete;
    static ProductionDrawing& Instance();

    /// Opens the template and its layers, and makes the title block of it. True when the template is open; after a
    /// failure the next call tries again.
    bool StartCadEngine();
    /// Starts the engine when needed and prepares the template for drawing; false when it cannot start.
    bool OnStartCadEngine();
    bool IsStarted() const { return m_template != nullptr; }
    /// Back to the values of a new view.
    void ResetDrawState();

    /// The drawing that every operation writes into: the template, or a saved drawing while it is printed.
    cad::Drawing* Current() const { return m_current; }
    void SetCurrent(cad::Drawing* drawing) { m_current = drawing; }
    cad::Drawing* Template() const { return m_template; }
    cad::OpenDrawings& Drawings() { return m_drawings; }
    /// The drawings folder (DWGPATH), with its supplied template and libraries behind it.
    static QString DrawingsFolder();

    // The production drawing of the offer's current unit.
    /// Empties the current drawing and draws the unit's section symbols with their rows of dimensions, and below them
    /// the unit's structure in its side elevation and, with `withPlan`, its plan.
    void BuildDrawing(COffer& offer, bool withPlan = true);
    /// Builds the title block around the finished drawing, about the drawing's centre.
    void FitTitleBlock(COffer& offer);
    /// Inserts the title block at the origin and fills it and the table of the sections' blocks from the offer, into
    /// a new group of the current drawing; null when there is no drawing or no title block.
    cad::Graphic* DrawTitleBlock(COffer& offer);
    /// BuildDrawing and FitTitleBlock, as the view's redraw does, showing what `shown` asks for.
    void Redraw(COffer& offer);
    /// Opens a saved drawing to be shown and printed; an empty path means the unit's temporary drawing.
    cad::Drawing* ShowDrawingFile(COffer& offer, const QString& path);
    cad::Drawing* Shown() const { return m_shown; }
    /// Closes an open drawing that is neither the template nor the current one.
    void CloseDrawing(cad::Drawing* drawing);

    // Layers shown and hidden (layer_toggle.cpp).
    /// The layers that `ToggleLayer` shows and hides, by their code.
    enum LayerCode { kOmegaLayer = 0, kPanelDimensions = 1, kProductionDimensions = 2, kOmegaProfiles = 3 };
    /// How `ToggleLayer` draws again: the elevation alone, with the plan, with the title table refilled, or both.
    enum ToggleMode { kElevationOnly = 0, kWithPlan = 1, kWithTitle = 1000, kWithPlanAndTitle = 1001 };
    /// The name of the layer that a code stands for.
    static QString ToggledLayerName(int code);
    /// Shows the layer of that code if it was hidden, or hides it, and draws the unit again as `mode` says: what
    /// stands beyond a layer moves with its visibility.
    void ToggleLayer(COffer& offer, int code, int mode);

    // Library blocks.
    /// How an import tells that the library has no block of the name: the reader's words, or those followed by the
    /// file and the block that was not found.
    enum class MissingBlockReport { Reason, ReasonAndName };
    /// The block of that name in `target` (the template when null), else made there from the library file, which
    /// stays open. Null when it cannot be had; the reason has been told. A library drawing without blocks gives null
    /// without a word.
    cad::Block* ImportBlock(const QString& libraryPath, const QString& name, cad::Drawing* target = nullptr,
                            MissingBlockReport report = MissingBlockReport::Reason);
    /// Inserts a library block with its lower-left corner at (x, y). Null, after a message, when it cannot.
    cad::Graphic* InsertLibraryBlock(const QString& name, double x, double y, double scaleX, double scaleY,
                                     double rotation, const QString& layer, QString file);
    /// The same in the row being drawn: its lower-left corner at (x, y + the row's offset).
    cad::Graphic* InsertFileBlock(const QString& name, double x, double y, double scaleX, double scaleY,
                                  double rotation, const QString& layer, const QString& file);
    /// Where a block file is found: "EXTRADWG/" in the drawings folder first, then the folder itself.
    static QString LibraryPath(const QString& file);
    /// Inserts a drawing file whole as a block named after it, with its lower-left corner at (x, y); the extents it
    /// covers (empty, after a message, when nothing was inserted).
    cad::Extents InsertCadBlock(const QString& file, double x, double y);
    /// Moves every selected graphic of the current drawing.
    void MoveSelection(double dx, double dy);
    /// Mirrors the selected graphics of the current drawing about the centre of what they cover together.
    enum MirrorDirection { kTopToBottom = 0, kLeftToRight = 1 };
    void MirrorSelection(int direction);

    // Pens, dimensions and double lines.
    static void SetGraphicPenColor(cad::Graphic* graphic, const QVariant& value);
    static void SetGraphicPenWidth(cad::Graphic* graphic, const QVariant& value);
    /// The folded profile that dimension formula `slot` (10 to 18) of a sheet-metal part goes on with,
    /// "size;length;length...", as lines from (x, y), which move to its end; each length is a formula of the unit.
    /// False, drawing nothing, for a text without ";" or one that calls a function; with `testOnly`, true without
    /// drawing.
    bool DrawProfileOutline(const QString& text, int slot, const std::function<double(const QString&)>& evaluate,
                            double& x, double& y, bool testOnly);
    bool DrawProfileOutline(COffer& offer, const CQuotaLamiera& part, int slot, double& x, double& y, bool testOnly);
    /// The block file that a block comes from: an empty name stands for the structure blocks. Always true.
    static bool ResolveBlockFile(const QString& block, QString& file, QString& layer);
    /// The length of the unit's lower line before its first section that carries water, mm.
    static double GetDryLength(COffer& offer);
    cad::Graphic* AddDoubleLine(double x1, double y1, double x2, double y2, double width, const QString& layer);
    /// A dimension along x; null when the two points have the same x. A value above 0 is shown in place of the
    /// measured one; side 3 puts the dimension line at the points' height, any other 110 above it.
    cad::Graphic* AddHorizontalDimension(double x1, double y1, double x2, double y2, int side, double value,
                                         const QString& layer, const QString& prefix);
    void ApplyDimensionTextStyle(cad::Graphic& graphic);
    /// The dimension settings of the drawing itself.
    void ApplyDimensionSettings();

    // The view's state that the drawing operations share.
    double zoomFactor = 1.0;
    double dimensionTextHeight = 30.0;
    double documentTextHeight = 0; ///< the drawing's own, once a dimension has set it
    int drawingKind = 0;
    int rowOffset = 0; ///< added to the y of every dimension of the row being drawn
    double titleMargins[2] = {10.0, 10.0};

    // What every new build of the unit's drawing shows, as the production panel's switches leave it.
    struct ShownParts {
        bool plan = true;
        bool titleBlock = true;
    };
    ShownParts shown;

private:
    void CreateTitleBlock();
    void PrepareDrawing();
    void FillTitleBlock(COffer& offer, const cad::Graphic& reference, cad::Graphic& group);
    void DrawUnitSymbols(COffer& offer, bool withPlan);
    void AddSymbolDimensions(COffer& offer);

    cad::OpenDrawings m_drawings;
    cad::Drawing* m_template = nullptr;
    cad::Drawing* m_current = nullptr;
    cad::Drawing* m_shown = nullptr;
    QString m_titleBlock;
};
