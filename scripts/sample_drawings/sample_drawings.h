#pragma once

#include "formats/cad/drawing.h"

#include <QStringList>

#include <map>

// The parts of the sample drawings' generator.

/// The sizes of the sample catalogue that the drawings are made of, read from its TSV files.
struct CatalogueSizes {
    std::vector<int> profiles; ///< frame profile sizes, mm
    std::vector<int> omegas;   ///< omega sizes, mm
    std::vector<int> panels;   ///< panel thicknesses, mm
    std::vector<int> machines; ///< the sizes' numbers (IDMacchina)
    struct Section {
        int type = 0;
        QString name;
        int length = 0;      ///< the catalogue's default, mm
        int description = 0; ///< the number of its name among the texts
    };
    std::vector<Section> sections;
    /// The gas burners' sizes as the drawing places them, mm.
    struct Burner {
        int size = 0; ///< TAGLIABRUCIATORE
        double height = 0;
        double plate = 0;
    };
    std::vector<Burner> burners;
    /// A cell of the filter catalogue with a block, mm.
    struct FilterCell {
        QString block;
        int height = 0; ///< DIMA
        int width = 0;  ///< DIMB
        int depth = 0;  ///< DIMC
    };
    std::vector<FilterCell> filterCells;
    QStringList motorModels; ///< of the catalogue's motors, each once
};

/// Throws std::runtime_error when a file cannot be read.
CatalogueSizes ReadCatalogueSizes(const QString& dataFolder);

/// The layers of the template, which every drawing of ours also has.
void AddTemplateLayers(cad::Drawing& drawing);
/// The title block, and the styles of dimensions, leaders and double lines.
void AddTitleBlock(cad::Drawing& drawing);

/// The height of every section symbol, mm; the lengths are the sections' own.
inline constexpr double kSymbolHeight = 250;
/// The frame profile at each end of a symbol, which the next symbol overlaps.
inline constexpr double kSymbolProfile = 26.5;

/// The layer of a symbol's base frame feet.
inline constexpr char kBaseFeetLayer[] = "PIEDINI";
inline constexpr int kBaseFeetColour = 0x808080;

/// A section type's symbol, "SIM<type>", and its length.
struct SymbolFile {
    int type = 0;
    QString name;
    double length = 0;
    cad::Drawing drawing;
};
std::vector<SymbolFile> MakeSymbols(const CatalogueSizes& sizes);
/// The post that opens the casing where a row starts, or closes it where a row ends.
cad::Drawing MakePost(bool closed);

/// The table block of a symbol in the title block's table, "<symbol>_CAR".
void AddTableBlock(cad::Drawing& library, const SymbolFile& symbol, const CatalogueSizes::Section& section);
/// BlocchiStruttura: corners, omegas, arrows and fins.
void AddStructureBlocks(cad::Drawing& library, const CatalogueSizes& sizes);
/// The blocks of the sections' production drawing: coil marks, fans, dampers, doors and the like.
void AddSectionBlocks(cad::Drawing& library, const CatalogueSizes& sizes);
/// The blocks of the dampers: their blades.
void AddDamperBlocks(cad::Drawing& library);
/// The arrow that the title block's table points with.
void AddTableArrow(cad::Drawing& library);

/// A block of the graphics that `draw` adds to a scratch drawing, its base point at the origin.
void AddBlock(cad::Drawing& library, const QString& name, const std::function<void(cad::Drawing&)>& draw);

/// DettagliLamiere: the ready-made drawings of the sheet-metal parts that are always folded alike.
cad::Drawing MakeSheetDetails();
