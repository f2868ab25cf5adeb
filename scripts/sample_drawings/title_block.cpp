#include "sample_drawings.h"

// The template "Esecutivo": its layers, its styles and its title block, a landscape sheet whose texts carry the codes
// that the production drawing fills.

namespace {

struct LayerInfo {
    const char* name;
    int color;
};

constexpr LayerInfo kLayers[] = {
    {"quote", 0x0000FF},        {"TABELLA", 0x000000},       {"PROFILI", 0xFF0000},        {"OMEGA", 0x00FF00},
    {"PROFILIOMEGA", 0x00FF00}, {"QUOTEPANNELLI", 0x00FFFF}, {"QUOTEESECUTIVO", 0x0000FF}, {"SEZIONI", 0xFF00FF},
    {"Struttura", 0x000000},    {"int", 0x808080},
};

/// A text of the title block: where it stands, how high, and its code.
struct TitleText {
    double x, y, height;
    const char* code;
};

// The sheet is 420 x 297; the title box fills its lower right corner. Labels are the print texts of the offer ("/d"),
// values its fields ("/v").
constexpr double kSheetWidth = 420, kSheetHeight = 297, kBoxWidth = 180, kBoxHeight = 56, kRow = 14;
constexpr TitleText kTitleTexts[] = {
    {244, 45, 7, "/v2222"},                          // the drawing's title
    {244, 33, 3, "/d90000"},  {244, 26, 5, "/v1"},   // offer number
    {289, 33, 3, "/d935010"}, {289, 26, 5, "/v2"},   // date
    {334, 33, 3, "/d935011"}, {334, 26, 5, "/v3"},   // drawn by
    {244, 19, 3, "/d920101"}, {244, 12, 5, "/v7"},   // customer
    {334, 19, 3, "/d935012"}, {334, 12, 5, "/v997"}, // air flow
    {244, 5, 3, "/d935013"},  {270, 5, 3, "/v8889"}, // series
    {334, 5, 3, "/d935014"},  {360, 5, 3, "/v889"},  // scale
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
    onTable(drawing.AddRectangle(0, 0, kSheetWidth, kSheetHeight));
    onTable(drawing.AddRectangle(10, 10, kSheetWidth - 10, kSheetHeight - 10));
    const double left = kSheetWidth - 10 - kBoxWidth, bottom = 10;
    onTable(drawing.AddRectangle(left, bottom, kSheetWidth - 10, bottom + kBoxHeight));
    for (int row = 1; row < 4; ++row)
        onTable(drawing.AddLine(left, bottom + row * kRow, kSheetWidth - 10, bottom + row * kRow));
    for (const double x : {left + 45, left + 90})
        onTable(drawing.AddLine(x, bottom, x, bottom + 3 * kRow));
    for (const TitleText& text : kTitleTexts) {
        cad::Graphic& graphic = drawing.AddText(text.x, text.y, text.code, text.height);
        graphic.SetProperty("Info", QString::fromLatin1(text.code));
        onTable(graphic);
    }
}
