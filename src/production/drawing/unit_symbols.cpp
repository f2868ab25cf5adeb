#include "production/drawing/unit_symbols.h"

#include "core/profile.h"
#include "model/catalogue/table.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/symbol_parts.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/symbol_blocks.h"

namespace drawing {

namespace {

/// A catalogue row that names the symbol block of a section type, for sections of at least `length` mm (0: any).
struct SymbolPart {
    int id = 0;
    int sectionType = 0;
    double length = 0;
    QString name;
};

/// A point of a symbol's row of dimensions.
struct DimensionPoint {
    int id = 0;
    QString symbol;
    double x = 0;
    int point = 0;
    double length = 0;
    int row = 0;
};

catalogue::Table<SymbolPart>& SymbolParts()
{
    static catalogue::Table<SymbolPart> table(
        "SELECT IDSIMBOLO, IDSEZIONE, LUNGHEZZA, NOME FROM SIMBOLICAD ORDER BY IDSIMBOLO", [](const Row& row) {
            return SymbolPart{row.Int("IDSIMBOLO"), row.Int("IDSEZIONE"), row.Double("LUNGHEZZA"), row.Text("NOME")};
        });
    return table;
}

catalogue::Table<DimensionPoint>& DimensionPoints()
{
    static catalogue::Table<DimensionPoint> table(
        "SELECT ID, NOME, POSX, POS, LEN, SERIE FROM POSQUOTE ORDER BY ID", [](const Row& row) {
            return DimensionPoint{row.Int("ID"),  row.Text("NOME"),  row.Double("POSX"),
                                  row.Int("POS"), row.Double("LEN"), row.Int("SERIE")};
        });
    return table;
}

/// Names that insert nothing.
bool InsertsNothing(const QString& name)
{
    return name.isEmpty() || name.compare(".dxf", Qt::CaseInsensitive) == 0 ||
           name.compare("FL.dxf", Qt::CaseInsensitive) == 0 || name.compare("Vodev.dxf", Qt::CaseInsensitive) == 0;
}

QString WithoutExtension(const QString& name)
{
    return name.endsWith(".dxf", Qt::CaseInsensitive) ? name.chopped(4) : name;
}

const SymbolPart* SymbolOf(CBaseSect& section)
{
    const int type = static_cast<int>(section.GetSectType());
    const double length = section.GetLength();
    return SymbolParts().First([&](const SymbolPart& part) {
        return part.sectionType == type && (part.length <= 0 || part.length <= length);
    });
}

/// The posts that open and close the casing where a row starts and ends.
constexpr char kOpeningPost[] = "apreSM.dxf";
constexpr char kClosingPost[] = "chiudevuotosm.dxf";

/// Neighbouring symbols share the frame profile at their joint.
constexpr double kSymbolOverlap = 26.5;
/// A symbol narrower than this is a joint of its own, which overlaps nothing.
constexpr double kNarrowestOverlapping = 15;
/// The room above the drawing's top that the unit drawing keeps for its marks.
constexpr double kMarksRoom = 12;
/// Where the upper row is drawn: above the symbols, which are 250 high, and above the first row of dimensions
/// along them, whose line stands at 410 with its text.
constexpr double kUpperRowLift = 480;

} // namespace

QString GetCadSymbolName(CBaseSect& section, int /*view*/)
{
    const SymbolPart* part = SymbolOf(section);
    return part ? part->name + ".dxf" : QString();
}

QString GetCarBlockName(CBaseSect& section)
{
    const SymbolPart* part = SymbolOf(section);
    return part ? part->name + "_CAR" : QString();
}

double GetPosQuota(const QString& symbol, int point, int row)
{
    const QString name = WithoutExtension(symbol);
    const DimensionPoint* found = DimensionPoints().First([&](const DimensionPoint& entry) {
        return entry.point == point && entry.row == row && entry.symbol.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found ? found->x : -1;
}

std::optional<double> GetPosQuotaLength(const QString& symbol)
{
    const QString name = WithoutExtension(symbol);
    const DimensionPoint* found = DimensionPoints().First(
        [&](const DimensionPoint& entry) { return entry.symbol.compare(name, Qt::CaseInsensitive) == 0; });
    return found ? std::optional(found->length) : std::nullopt;
}

bool HasPosQuotaRow(int row)
{
    return DimensionPoints().First([row](const DimensionPoint& entry) { return entry.row == row; }) != nullptr;
}

double DrawCadSymbol(ProductionDrawing& drawing, CBaseSect& section, double left, double top, bool foldedBack,
                     bool upperRow)
{
    const QString name = GetCadSymbolName(section, 1);
    if (InsertsNothing(name))
        return 0;
    QString block = WithoutExtension(name);
    if (GetProfileInt("Options", "CODICEARTDWG") == 1)
        block += "_1";
    // The symbol's body stands on `top`; its base frame's feet hang below, but not under a section that stands on
    // another.
    SymbolInsertion symbol{.name = block, .x = left, .insert = false, .noBase = true};
    const SymbolExtent body = InsertCadBlock(drawing, symbol);
    if (body.Width() <= 0)
        return 0;
    symbol.insert = true;
    symbol.noBase = upperRow;
    symbol.y = top + body.Height();
    const SymbolExtent placed = InsertCadBlock(drawing, symbol);
    const cad::Extents extents = [&] {
        cad::Extents box;
        box.Add(placed.secondX, top);
        box.Add(placed.firstX, top + body.Height());
        return box;
    }();
    // The posts that open and close the casing stand outside the symbol, where its row starts and ends; a row that
    // runs back starts at the right.
    const QRectF box(extents.left, -extents.top, extents.Width(), extents.Height());
    const auto post = [&](const char* file, bool atStart) {
        cad::Extents placedPost = drawing.InsertCadBlock(file, extents.right, top);
        if (!placedPost.empty && atStart != foldedBack)
            drawing.Current()->Item(drawing.Current()->Count() - 1)->Move(extents.left - placedPost.right, 0);
    };
    if (DrawOpenDoorSymbol(section, nullptr, box, foldedBack))
        post(kOpeningPost, true);
    if (DrawClosedDoorSymbol(section, nullptr, box, foldedBack))
        post(kClosingPost, false);
    return extents.Width();
}

double DrawUnit(COffer& offer, ProductionDrawing& drawing, double left, double top, double /*bottom*/)
{
    const std::vector<CBaseSect*> sections = offer.Sections();
    if (sections.empty() || !drawing.Current())
        return 0;
    // No device context: the marks' room is kept above the symbols.
    const double lowerTop = top + kMarksRoom, upperTop = lowerTop + kUpperRowLift;
    const int joint = offer.unit.PosRipresa;
    const bool twoDecks = joint >= 0 && joint < std::ssize(sections) && (offer.layout.onTop || offer.unit.Verticale);
    double lower = left, upper = left;
    const auto draw = [&](CBaseSect& section, double& x, double rowTop) {
        const bool upperRow = rowTop == upperTop;
        double width = DrawCadSymbol(drawing, section, x, rowTop, upperRow && twoDecks, upperRow);
        // Neighbours overlap by the frame profile they share.
        if (width > kNarrowestOverlapping)
            width -= kSymbolOverlap;
        x += width;
    };

    if (twoDecks) {
        // The return section starts both rows; the return line runs above from it back to the first section.
        draw(*sections[joint], lower, lowerTop);
        upper = lower;
        for (int index = joint - 1; index >= 0; --index)
            draw(*sections[index], upper, upperTop);
        for (int index = joint + 1; index < std::ssize(sections); ++index)
            draw(*sections[index], lower, lowerTop);
        return lower - left;
    }
    // One row; a section standing on another goes on the row above.
    for (CBaseSect* section : sections) {
        const bool onTop = section->IsOnTop();
        draw(*section, onTop ? upper : lower, onTop ? upperTop : lowerTop);
    }
    return lower - left;
}

} // namespace drawing
