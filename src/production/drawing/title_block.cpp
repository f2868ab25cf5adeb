#include "production/drawing/title_block.h"

#include "core/format.h"
#include "core/texts.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "output/printing/print_context.h"
#include "output/printing/print_fields.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/unit_symbols.h"
#include "production/panel/view_choices.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace drawing {

namespace {

/// The table starts beside the title block's corner and grows downwards.
constexpr double kTableX = -2.35;
constexpr double kTableY = 36.95;
const QString kTableLayer = QStringLiteral("TABELLA");

namespace txt {
constexpr TextId DrainTray{935016};
} // namespace txt

/// The code with the token that starts at `at` (up to the next blank) replaced.
QString ReplaceToken(const QString& code, qsizetype at, const QString& value)
{
    qsizetype end = code.indexOf(u' ', at);
    if (end < 0)
        end = code.size();
    return code.left(at) + value + code.mid(end);
}

int NumberAfter(const QString& code, qsizetype at)
{
    static const QRegularExpression kDigits(QStringLiteral("^\\d+"));
    return kDigits.match(code.mid(at + 2)).captured().toInt();
}

/// What a row of the table stands for: its section, or the drain tray that the section holds.
enum class Row { Section, Tray };

/// A text of the drain tray's row: the section's number, the tray's name where the section's stands, and nothing of
/// the section's figures, which are not the tray's.
QString TrayRowText(CBaseSect& section, const QString& code)
{
    if (code == QLatin1String("/d0"))
        return Format("%d", section.GetPosition());
    if (const qsizetype at = code.indexOf(QLatin1String("/d")); at >= 0)
        return ReplaceToken(code, at, PrintText(txt::DrainTray));
    return QStringLiteral(" ");
}

/// The widest that a character of the blocks' style runs, in text heights, as the readers of the drawing measure it.
constexpr double kWidestCharacter = 1.0;

/// The upright edges of a block's lines and outlines: x, and the bottom and top of the edge.
struct UprightEdge {
    double x, bottom, top;
};

std::vector<UprightEdge> UprightEdges(const std::vector<std::unique_ptr<cad::Graphic>>& graphics)
{
    std::vector<UprightEdge> edges;
    const auto add = [&edges](const cad::Vertex& a, const cad::Vertex& b) {
        if (std::abs(a.x - b.x) < 1e-9)
            edges.push_back({a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
    };
    for (const auto& graphic : graphics) {
        const std::vector<cad::Vertex>& v = graphic->vertices;
        if (graphic->kind == cad::Kind::Line && v.size() >= 2)
            add(v[0], v[1]);
        else if (graphic->kind == cad::Kind::Rectangle && v.size() >= 2) // two opposite corners
            for (const cad::Vertex& corner : {v[0], v[1]})
                add({corner.x, v[0].y}, {corner.x, v[1].y});
    }
    return edges;
}

/// Narrows a filled text that would run past the right side of its cell, the upright edges nearest its point on
/// either hand, so that it keeps the margin on the right that it has on the left.
void FitInCell(cad::Graphic& text, const std::vector<UprightEdge>& edges)
{
    if (text.centred || text.vertices.empty() || text.text.isEmpty() || text.rotation != 0)
        return;
    const cad::Vertex& at = text.vertices[0];
    double left = -1e300, right = 1e300;
    for (const UprightEdge& edge : edges) {
        if (at.y < edge.bottom || at.y > edge.top)
            continue;
        if (edge.x <= at.x)
            left = std::max(left, edge.x);
        else
            right = std::min(right, edge.x);
    }
    if (left < -1e299 || right > 1e299)
        return;
    const double room = right - at.x - (at.x - left);
    const double width = kWidestCharacter * text.textHeight * text.widthFactor * text.text.size();
    if (room > 0 && width > room)
        text.widthFactor *= room / width;
}

PrintContext ContextOf(COffer& offer, CBaseSect* section);
QString FillCode(PrintContext context, CBaseSect* section, const QString& code, const QString& accessory = {});

/// Takes the graphics of the reference's block, placed as it places them, into the group with their codes filled,
/// each within its cell; the reference leaves the drawing.
void FillInfoTexts(cad::Drawing& drawing, COffer& offer, const cad::Graphic& reference, CBaseSect* section,
                   cad::Graphic& group, Row row = Row::Section)
{
    std::vector<std::unique_ptr<cad::Graphic>> copies = drawing.Explode(reference);
    const std::vector<UprightEdge> edges = UprightEdges(copies);
    // The title block's fields share the scale and the sheet, worked out at the first of them.
    std::optional<PrintContext> context;
    for (auto& copy : copies) {
        // What a block keeps on layer 0 takes the layer of its reference.
        if (copy->layer == QLatin1String("0"))
            copy->layer = reference.layer;
        if (copy->kind == cad::Kind::Text) {
            const QString code = copy->Property("Info").toString();
            if (!code.isEmpty()) {
                if (row == Row::Tray) {
                    copy->text = TrayRowText(*section, code);
                } else {
                    if (!context)
                        context = ContextOf(offer, section);
                    copy->text = FillCode(*context, section, code);
                }
                FitInCell(*copy, edges);
            }
        }
        copy->flag = false;
        group.AddChild(std::move(copy));
    }
    drawing.Remove(&reference);
}

/// The table block's library: the one of the unit's size, else the common one.
QString TableLibrary(COffer& offer, CBaseSect* section)
{
    return section ? Format("BlocchiEsecutivo%d.dxf", offer.unit.IDMacchina) : QStringLiteral("BlocchiEsecutivo89.dxf");
}

void InsertTableBlock(ProductionDrawing& drawing, COffer& offer, cad::Graphic& group, CBaseSect* section,
                      const QString& name, double x, double& y, Row row)
{
    cad::Graphic* inserted = drawing.InsertFileBlock(name, x, y, 1, 1, 0, kTableLayer, TableLibrary(offer, section));
    if (!inserted)
        return;
    cad::Drawing& current = *drawing.Current();
    const cad::Extents extents = current.ExtentsOf(*inserted);
    const double height = extents.top - extents.bottom;
    // The block hangs below the running position.
    current.ClearSelection();
    current.Select(inserted);
    drawing.MoveSelection(0, -height);
    current.ClearSelection();
    FillInfoTexts(current, offer, *inserted, section, group, row);
    y -= height;
}

void AddSectionTableBlock(ProductionDrawing& drawing, COffer& offer, cad::Graphic& group, CBaseSect& section,
                          const std::vector<CQuotaLamiera>& unitParts, double x, double& y, Row row = Row::Section)
{
    QString name = GetCarBlockName(section, unitParts);
    name = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (!name.isEmpty())
        InsertTableBlock(drawing, offer, group, &section, name, x, y, row);
}

/// The title block's print fields: the scale and the sheet that the production panel has chosen for the offer.
PrintContext TitleContext(COffer& offer)
{
    PrintContext context{.offer = &offer};
    context.drawingScale = panel::ChosenScale(offer);
    context.sheetFormat = panel::ChosenSheetFormat(offer);
    return context;
}

/// A section's row fills its codes from the section: only the title block's own fields ask the offer's.
PrintContext ContextOf(COffer& offer, CBaseSect* section)
{
    return section ? PrintContext{.offer = &offer} : TitleContext(offer);
}

QString FillCode(PrintContext context, CBaseSect* section, const QString& code, const QString& accessory)
{
    if (code.contains(QLatin1String("/vAccessorio")))
        return QString(accessory).replace(QStringLiteral("³"), QStringLiteral("3"));
    QString text = code;
    if (const qsizetype at = code.indexOf(QLatin1String("/v")); at >= 0) {
        const int field = NumberAfter(code, at);
        QString value = section ? section->GetReportField(field) : GetPrintFieldValue(context, field);
        text = ReplaceToken(code, at, value.isEmpty() ? QStringLiteral(" ") : value);
    }
    // A "/d" is filled from the code as it was read, so with both it is the one that stays.
    if (section && code == QLatin1String("/d0"))
        return Format("%d", section->GetPosition());
    if (const qsizetype at = code.indexOf(QLatin1String("/d")); at >= 0) {
        const int number = NumberAfter(code, at);
        text = ReplaceToken(code, at,
                            section ? section->GetReportLabel({number, false}) : GetTestoStampa(context, number));
    }
    return text;
}

} // namespace

QString FillInfoCode(COffer& offer, CBaseSect* section, const QString& code, const QString& accessory)
{
    return FillCode(ContextOf(offer, section), section, code, accessory);
}

void FillTitleTable(ProductionDrawing& drawing, COffer& offer, cad::Graphic& titleBlock, cad::Graphic& group)
{
    cad::Drawing& current = *drawing.Current();
    FillInfoTexts(current, offer, titleBlock, nullptr, group);
    const double x = kTableX;
    double y = kTableY;
    const std::vector<CQuotaLamiera> unitParts = LoadTableBlockParts(offer);
    for (CBaseSect* section : offer.Sections()) {
        AddSectionTableBlock(drawing, offer, group, *section, unitParts, x, y);
        for (bool second : {false, true}) {
            CBaseSect* tray = section->GetDrainTraySection(second);
            if (!tray)
                break;
            AddSectionTableBlock(drawing, offer, group, *tray, unitParts, x, y, Row::Tray);
        }
    }
    drawing.InsertFileBlock("ARROWL", 100, 150, 10, 10, 0, {}, "blocchiesecutivo89.dxf");
}

} // namespace drawing
