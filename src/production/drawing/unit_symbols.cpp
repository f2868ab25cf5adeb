#include "production/drawing/unit_symbols.h"

#include "core/cached.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/table.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/symbol_parts.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/symbol_blocks.h"

#include <QHash>

#include <algorithm>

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

/// The points of each symbol, by its name in one case, in the table's order: a drawing asks for them point by point
/// and row by row for each of its symbols.
const std::vector<DimensionPoint>& PointsOf(const QString& symbol)
{
    static Cached<QHash<QString, std::vector<DimensionPoint>>> bySymbol([] {
        QHash<QString, std::vector<DimensionPoint>> points;
        for (const DimensionPoint& entry : DimensionPoints().All())
            points[entry.symbol.toCaseFolded()].push_back(entry);
        return points;
    });
    static const std::vector<DimensionPoint> kNone;
    const auto& points = bySymbol.Get();
    const auto found = points.constFind(symbol.toCaseFolded());
    return found == points.cend() ? kNone : *found;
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
/// What a section of the row above a turning plenum adds to its width, mm.
constexpr double kPlenumTurn = 27;

/// The width that a symbol adds to its row: neighbours overlap by the frame profile they share.
double Pitch(double width)
{
    return width > kNarrowestOverlapping ? width - kSymbolOverlap : width;
}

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

std::vector<CQuotaLamiera> LoadTableBlockParts(COffer& offer)
{
    std::vector<CQuotaLamiera> parts = casing::LoadQuoteLamiera(offer, part_family::TableBlocks);
    // A condition that fails has been told; that part and those after it stay inactive.
    casing::CalcolaQuoteLamiera(offer, parts);
    return parts;
}

QString GetCarBlockName(const CBaseSect& section, const std::vector<CQuotaLamiera>& unitParts)
{
    // The text of a table-block part that holds the section type it serves.
    constexpr int kSectionTypeText = 1;
    const int type = static_cast<int>(section.GetSectType());
    for (const CQuotaLamiera& part : unitParts)
        if (part.attivo && WholePart(LeadingNumber(part.testi[kSectionTypeText])) == type)
            return part.testo2 + "_CAR";
    return {};
}

double GetPosQuota(const QString& symbol, int point, int row)
{
    const std::vector<DimensionPoint>& points = PointsOf(WithoutExtension(symbol));
    const auto found = std::ranges::find_if(
        points, [&](const DimensionPoint& entry) { return entry.point == point && entry.row == row; });
    return found == points.end() ? -1 : found->x;
}

std::optional<double> GetPosQuotaLength(const QString& symbol)
{
    const std::vector<DimensionPoint>& points = PointsOf(WithoutExtension(symbol));
    return points.empty() ? std::nullopt : std::optional(points.front().length);
}

bool HasPosQuotaRow(int row)
{
    return DimensionPoints().First([row](const DimensionPoint& entry) { return entry.row == row; }) != nullptr;
}

namespace {

/// The block of the section's symbol in a view, "" when it has none.
QString SymbolBlockName(CBaseSect& section, int view)
{
    const QString name = GetCadSymbolName(section, view);
    if (InsertsNothing(name))
        return {};
    QString block = WithoutExtension(name);
    if (GetProfileInt("Options", "CODICEARTDWG") == 1)
        block += "_1";
    return block;
}

/// The symbol's body without its base frame, measured; all zero when it has none.
SymbolExtent MeasureSymbol(ProductionDrawing& drawing, const QString& block)
{
    return block.isEmpty() ? SymbolExtent{} : InsertCadBlock(drawing, {.name = block, .insert = false, .noBase = true});
}

/// Inserts a symbol whose body stands on `top` from `left`, its feet below but for one standing on another; the
/// extent of its body.
cad::Extents PlaceSymbol(ProductionDrawing& drawing, const QString& block, double left, double top, bool noBase)
{
    const SymbolExtent body = MeasureSymbol(drawing, block);
    cad::Extents extents;
    if (body.Width() <= 0)
        return extents;
    // No library of the machine's blocks is named: measuring the symbol has made both its blocks already.
    const SymbolExtent placed =
        InsertCadBlock(drawing, {.name = block, .x = left, .y = top + body.Height(), .noBase = noBase});
    extents.Add(placed.secondX, top);
    extents.Add(placed.firstX, top + body.Height());
    return extents;
}

/// The width that a section's symbol takes in its row, measured.
double SymbolWidth(ProductionDrawing& drawing, CBaseSect& section)
{
    return std::max(0.0, MeasureSymbol(drawing, SymbolBlockName(section, 1)).Width());
}

} // namespace

double DrawCadSymbol(ProductionDrawing& drawing, CBaseSect& section, double left, double top, bool foldedBack,
                     bool upperRow, bool secondView)
{
    section.m_cadWidth = 0;
    section.m_cadBox = {};
    const QString block = SymbolBlockName(section, 1);
    if (block.isEmpty())
        return 0;
    // A section that stands on another has no base frame of its own.
    const bool noBase = upperRow || section.IsOnTop();
    const cad::Extents extents = PlaceSymbol(drawing, block, left, top, noBase);
    if (extents.empty)
        return 0;
    COffer& offer = section.Offer();
    const int splitIndex = offer.layout.splitIndex;
    if (upperRow && offer.layout.plenumSplit && splitIndex != kNoSection && splitIndex < section.GetPosition() - 1)
        section.m_cadWidth += kPlenumTurn;

    // The posts that open and close the casing stand outside the symbol, where its row starts and ends; a row that
    // runs back starts at the right.
    const auto posts = [&](const cad::Extents& at) {
        const QRectF box(at.left, -at.top, at.Width(), at.Height());
        const auto post = [&](const char* file, bool atStart) {
            cad::Extents placedPost = drawing.InsertCadBlock(file, at.right, top);
            if (!placedPost.empty && atStart != foldedBack)
                drawing.Current()->Item(drawing.Current()->Count() - 1)->Move(at.left - placedPost.right, 0);
        };
        if (DrawOpenDoorSymbol(section, nullptr, box, foldedBack))
            post(kOpeningPost, true);
        if (DrawClosedDoorSymbol(section, nullptr, box, foldedBack))
            post(kClosingPost, false);
    };
    posts(extents);
    double width = extents.Width() + section.GetCadSymbolExtra(1, secondView);
    section.m_cadBox.Add(extents.left, extents.bottom, extents.left + width, extents.top);

    // The second view, across the unit, after the first at the unit's inner width.
    if (secondView) {
        const QString second = SymbolBlockName(section, 2);
        if (second.isEmpty())
            return width;
        const double x = extents.left + width + offer.GetBaseInt(section.GetPosition());
        const cad::Extents across = PlaceSymbol(drawing, second, x, top, noBase);
        if (across.empty)
            return width;
        posts(across);
        section.m_cadBox.Add(across.left, across.bottom, across.right, across.top);
        return across.Width() + section.GetCadSymbolExtra(2, secondView);
    }
    // The last section before the return that stands on another leaves a hair between it and the return section.
    constexpr double kBeforeReturn = 1.5;
    if (section.IsLastBeforeRipresa() && section.IsOnTop())
        width += kBeforeReturn;
    section.m_cadWidth += width;
    return width;
}

namespace {

double DrawChain(COffer& offer, ProductionDrawing& drawing, double left, double top)
{
    const std::vector<CBaseSect*> sections = offer.Sections();
    // No device context: the marks' room is kept above the symbols.
    const double lowerTop = top + kMarksRoom, upperTop = lowerTop + kUpperRowLift;
    const int joint = offer.unit.PosRipresa;
    const bool twoDecks = joint >= 0 && joint < std::ssize(sections) && (offer.layout.onTop || offer.unit.Verticale);
    double lower = left, upper = left;
    const auto draw = [&](CBaseSect& section, double& x, double rowTop, bool foldedBack) {
        const bool upperRow = rowTop == upperTop;
        x += Pitch(DrawCadSymbol(drawing, section, x, rowTop, foldedBack, upperRow));
    };

    if (twoDecks) {
        // The return section starts both rows; the return line runs above from it back to the first section.
        draw(*sections[joint], lower, lowerTop, false);
        upper = lower;
        for (int index = joint - 1; index >= 0; --index)
            draw(*sections[index], upper, upperTop, true);
        for (int index = joint + 1; index < std::ssize(sections); ++index)
            draw(*sections[index], lower, lowerTop, false);
        return lower - left;
    }

    // One row, which a fan blowing upwards or a plenum that turns the air may lift to the row above.
    const int split = offer.layout.splitIndex;
    const bool lifts = split != kNoSection && split + 1 < std::ssize(sections);
    const int lastOfLower = lifts ? split : static_cast<int>(sections.size()) - 1;
    double turnLeft = left;
    for (int index = 0; index <= lastOfLower; ++index) {
        CBaseSect& section = *sections[index];
        const bool onTop = section.IsOnTop() && !lifts;
        if (index == split)
            turnLeft = lower;
        draw(section, onTop ? upper : lower, onTop ? upperTop : lowerTop, false);
    }
    if (!lifts)
        return lower - left;
    if (!offer.layout.plenumSplit) {
        // Above the fan, onwards from its start.
        upper = turnLeft;
        for (int index = split + 1; index < std::ssize(sections); ++index)
            draw(*sections[index], upper, upperTop, false);
        return lower - left;
    }
    // Above the plenum the air runs back: the row ends where the plenum ends, its first section on the right.
    const double turnRight = sections[split]->m_cadBox.empty ? lower : sections[split]->m_cadBox.right;
    double right = turnRight;
    for (int index = split + 1; index < std::ssize(sections); ++index) {
        CBaseSect& section = *sections[index];
        const double width = SymbolWidth(drawing, section);
        double x = right - width;
        draw(section, x, upperTop, true);
        right = right - Pitch(width);
    }
    return lower - left;
}

} // namespace

double SymbolOriginBottom(const COffer& offer)
{
    constexpr double kLiftedRowRoom = -27;
    return offer.layout.splitIndex != kNoSection && !offer.layout.plenumSplit ? kLiftedRowRoom : 0;
}

UnitSymbolsSize DrawUnit(COffer& offer, ProductionDrawing& drawing, double left, double top, double bottom)
{
    if (offer.Sections().empty() || !drawing.Current())
        return {};
    UnitSymbolsSize size;
    size.width = DrawChain(offer, drawing, left, top);
    size.leftmost = left;
    for (CBaseSect* section : offer.Sections())
        if (!section->m_cadBox.empty)
            size.leftmost = std::min(size.leftmost, section->m_cadBox.left);
    // Under a lifted row the height is the room kept for it, else the origin's.
    const bool lifted = offer.layout.splitIndex != kNoSection && !offer.layout.plenumSplit;
    size.height = lifted ? -SymbolOriginBottom(offer) : bottom - (top + kMarksRoom);
    return size;
}

} // namespace drawing
