#include "sample_drawings.h"

// The template "Esecutivo": its layers, its styles and its title block, a landscape sheet whose texts carry the codes
// that the production drawing fills.

namespace {

struct LayerInfo {
    const char* name;
    int color;
};

constexpr LayerInfo kLayers[] = {
    {"quote", 0x0000FF},
    {"TABELLA", 0x000000},
    {"PROFILI", 0xFF0000},
    {"OMEGA", 0x00FF00},
    {"PROFILIOMEGA", 0x00FF00},
    {"QUOTEPANNELLI", 0x00FFFF},
    {"QUOTEESECUTIVO", 0x0000FF},
    {"SEZIONI", 0xFF00FF},
    {"Struttura", 0x000000},
    {"int", 0x808080},
    // The dampers and their parts, and the dimensions of two dampers one above the other
    {"SERRANDE", 0x0000FF},
    {"QUOTE", 0x0000FF},
};

/// A text of the title block: where it stands, how high, and its code.
struct TitleText {
    double x, y, height;
    const char* code;
};

// The sheet is an A1 sheet, 841 x 594, whose top left corner lies so that the production drawing's table of sections
// hangs down its left side from (-2.35, 36.95); the drawing is centred in it, and the title box fills its lower right
// corner. Labels are the print texts of the offer ("/d"), values its fields ("/v").
constexpr double kSheetLeft = -12.35, kSheetTop = 46.95, kSheetWidth = 841, kSheetHeight = 594;
constexpr double kMargin = 10, kBoxWidth = 300, kRow = 22;
constexpr double kSheetRight = kSheetLeft + kSheetWidth, kSheetBottom = kSheetTop - kSheetHeight;
constexpr double kBoxLeft = kSheetRight - kMargin - kBoxWidth, kBoxBottom = kSheetBottom + kMargin;
constexpr TitleText kTitleTexts[] = {
    {kBoxLeft + 6, kBoxBottom + 3 * kRow + 7, 8, "/v2222"}, // the drawing's title, of some 55 characters
    {kBoxLeft + 6, kBoxBottom + 2 * kRow + 14, 5, "/d90000"},
    {kBoxLeft + 6, kBoxBottom + 2 * kRow + 4, 8, "/v1"},
    {kBoxLeft + 106, kBoxBottom + 2 * kRow + 14, 5, "/d935010"},
    {kBoxLeft + 106, kBoxBottom + 2 * kRow + 4, 8, "/v2"},
    {kBoxLeft + 206, kBoxBottom + 2 * kRow + 14, 5, "/d935011"},
    {kBoxLeft + 206, kBoxBottom + 2 * kRow + 4, 8, "/v3"},
    {kBoxLeft + 6, kBoxBottom + kRow + 14, 5, "/d920101"},
    {kBoxLeft + 6, kBoxBottom + kRow + 4, 8, "/v7"},
    {kBoxLeft + 206, kBoxBottom + kRow + 14, 5, "/d935012"},
    {kBoxLeft + 206, kBoxBottom + kRow + 4, 8, "/v997"},
    {kBoxLeft + 6, kBoxBottom + 8, 5, "/d935013"},
    {kBoxLeft + 50, kBoxBottom + 8, 8, "/v8889"},
    {kBoxLeft + 131, kBoxBottom + 8, 5, "/d969000"},
    {kBoxLeft + 168, kBoxBottom + 8, 8, "/v969001"}, // the sheet format
    {kBoxLeft + 206, kBoxBottom + 8, 5, "/d935014"},
    {kBoxLeft + 250, kBoxBottom + 8, 8, "/v889"},
};

} // namespace

void AddTemplateLayers(cad::Drawing& drawing)
{
    for (const LayerInfo& layer : kLayers)
        drawing.AddLayer(layer.name, layer.color);
}

void AddTitleBlock(cad::Drawing& drawing)
{
    cad::Style& dimensions = drawing.AddStyle("TCW25DimLin");
    dimensions.properties["$DIMTXT"] = 30.0;
    dimensions.properties["$DIMASZ"] = 10.0;
    dimensions.properties["$DIMGAP"] = 7.5;
    cad::Style& leaders = drawing.AddStyle("TCW25DimLead");
    leaders.properties["$DIMTXT"] = 30.0;
    leaders.properties["$DIMASZ"] = 30.0;
    drawing.AddStyle("TCW25DblLine").properties["$DLINEWID"] = 40.0;

    const auto onTable = [](cad::Graphic& graphic) { graphic.layer = "TABELLA"; };
    onTable(drawing.AddRectangle(kSheetLeft, kSheetBottom, kSheetRight, kSheetTop));
    onTable(
        drawing.AddRectangle(kSheetLeft + kMargin, kSheetBottom + kMargin, kSheetRight - kMargin, kSheetTop - kMargin));
    onTable(drawing.AddRectangle(kBoxLeft, kBoxBottom, kSheetRight - kMargin, kBoxBottom + 4 * kRow));
    for (int row = 1; row < 4; ++row)
        onTable(drawing.AddLine(kBoxLeft, kBoxBottom + row * kRow, kSheetRight - kMargin, kBoxBottom + row * kRow));
    // Offer, date and author share the second row; the customer has the first row's room up to the air flow.
    onTable(drawing.AddLine(kBoxLeft + 100, kBoxBottom + 2 * kRow, kBoxLeft + 100, kBoxBottom + 3 * kRow));
    onTable(drawing.AddLine(kBoxLeft + 200, kBoxBottom + kRow, kBoxLeft + 200, kBoxBottom + 3 * kRow));
    onTable(drawing.AddLine(kBoxLeft + 200, kBoxBottom, kBoxLeft + 200, kBoxBottom + kRow));
    // The last row: the series number, the sheet format, the scale.
    onTable(drawing.AddLine(kBoxLeft + 125, kBoxBottom, kBoxLeft + 125, kBoxBottom + kRow));
    for (const TitleText& text : kTitleTexts) {
        cad::Graphic& graphic = drawing.AddText(text.x, text.y, text.code, text.height);
        graphic.SetProperty("Info", QString::fromLatin1(text.code));
        onTable(graphic);
    }
}
