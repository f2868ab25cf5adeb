/*
 * Sets the pens of graphics, adds double lines and horizontal dimensions to the current drawing,
 * and measures the unit's dry length. A new graphic gets its style defaults before the values that
 * the call asks for. The dimension functions share one text height through documentTextHeight,
 * which is filled at first use. Without a current drawing, the functions that add a graphic return
 * null.
 */
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/drawing/production_drawing.h"

// Pens, double lines and dimensions of the production drawing.

namespace {

const QString kDoubleLineStyle = QStringLiteral("TCW25DblLine");
const QString kDimensionStyle = QStringLiteral("TCW25DimLin");
const QString kDimensionLayer = QStringLiteral("quote");

/// Six on/off flags written as digits, the first flag first.
constexpr unsigned Flags(const char (&digits)[7])
{
    unsigned flags = 0;
    for (int i = 0; i < 6; ++i)
        flags |= digits[i] == '1' ? 1u << i : 0u;
    return flags;
}

} // namespace

void ProductionDrawing::SetGraphicPenColor(cad::Graphic* graphic, const QVariant& value)
{
    // A null graphic is ignored, so the result of an Add call can be passed on unchecked.
    if (graphic)
        graphic->SetProperty("PenColor", value);
}

void ProductionDrawing::SetGraphicPenWidth(cad::Graphic* graphic, const QVariant& value)
{
    if (graphic)
        graphic->SetProperty("PenWidth", value);
}

// The coordinates are used as given: rowOffset is not added here, unlike in
// AddHorizontalDimension, so the caller has to include it.
cad::Graphic* ProductionDrawing::AddDoubleLine(double x1, double y1, double x2, double y2, double width,
                                               const QString& layer)
{
    if (!m_current)
        return nullptr;
    // The double-line style of the template: one graphic, whatever its direction.
    cad::Graphic* line = m_current->AddDoubleLine(kDoubleLineStyle, x1, y1, x2, y2, width);
    if (!line)
        return nullptr;
    line->SetProperty("$DLINEALG", short(0));
    SetGraphicPenColor(line, int(cad::kByLayer));
    // A layer that does not exist brings a warning, and the line stays on the layer it was created
    // with.
    if (!layer.isEmpty()) {
        if (m_current->FindLayer(layer))
            line->layer = layer;
        else
            ShowWarning(Format("Layer %s non trovato", layer));
    }
    return line;
}

void ProductionDrawing::ApplyDimensionSettings()
{
    if (!m_current)
        return;
    // Zero means not set yet: the first use takes over dimensionTextHeight, and a later change of
    // that field no longer alters the document's text height.
    if (documentTextHeight == 0)
        documentTextHeight = dimensionTextHeight;
    m_current->properties["$DIMTXT"] = documentTextHeight;
}

void ProductionDrawing::ApplyDimensionTextStyle(cad::Graphic& graphic)
{
    if (documentTextHeight == 0)
        documentTextHeight = dimensionTextHeight;
    // Names as literals, which every dimension and leader of a drawing shares without a copy.
    const std::pair<QString, QVariant> settings[] = {
        {QStringLiteral("$DIMTXT"), documentTextHeight},
        {QStringLiteral("$DIMAUN"), short(0)},
        {QStringLiteral("$DIMTIH"), 0},
        {QStringLiteral("$DIMTOH"), 0},
        {QStringLiteral("TextFont"), QStringLiteral("Arial")},
        {QStringLiteral("$DIMASZ"), 10.0},
        {QStringLiteral("$DIMGAP"), dimensionTextHeight * 0.25},
        {QStringLiteral("$DIMTAD"), short(1)},
        {QStringLiteral("$DIMZIN"), short(12)},
        {QStringLiteral("$DIMPOST"), QStringLiteral(" ")},
        {QStringLiteral("$DIMTIX"), short(1)},
        {QStringLiteral("PenColor"), int(cad::kByLayer)},
        {QStringLiteral("$DIMCLRT"), int(cad::kByLayer)},
        {QStringLiteral("$DIMCLRE"), int(cad::kByLayer)},
        {QStringLiteral("$DIMCLRD"), int(cad::kByLayer)},
    };
    // Callers that need other values must set them after this, as AddLeader does with $DIMASZ; set
    // before, they would be overwritten.
    for (const auto& [name, value] : settings)
        graphic.SetProperty(name, value);
}

cad::Graphic* ProductionDrawing::AddHorizontalDimension(double x1, double y1, double x2, double y2, int side,
                                                        double value, const QString& layer, const QString& prefix)
{
    if (!m_current || x1 == x2)
        return nullptr;
    cad::Graphic* dimension = m_current->AddDimension(kDimensionStyle, cad::DimensionKind::Horizontal);
    if (!dimension)
        return nullptr;
    ApplyDimensionTextStyle(*dimension);
    if (!prefix.isEmpty())
        dimension->SetProperty("$DIMPREFIX", prefix);
    dimension->layer = layer.isEmpty() ? kDimensionLayer : layer;
    const double ya = y1 + rowOffset + 110, yb = y2 + rowOffset + 110, middle = (x1 + x2) / 2;
    // The measured points stand 110 above y, so the line lies 110 to one side of the second: for
    // y2 = 1000 and no row offset, the point is at 1110 and the line at 1000 for side 3, at 1220
    // otherwise.
    const double line = side == 3 ? y2 + rowOffset : y2 + rowOffset + 220;
    dimension->AddVertex(x1 + (x2 - x1) / 3, ya, 0, Flags("000000"));
    dimension->AddVertex(x1, ya, 0, Flags("000110"));
    dimension->AddVertex(x2, yb, 0, Flags("000110"));
    dimension->AddVertex(x2, line, 0, Flags("000100"));
    dimension->AddVertex(middle, line, 0, Flags("010101"));
    dimension->AddVertex(middle, line, 0, Flags("000000"));
    if (value > 0) {
        dimension->SetProperty("$DIMVALUE", RoundDecimals(value, 0));
        dimension->SetProperty("Info", RoundDecimals(value, 0));
    }
    return dimension;
}

double ProductionDrawing::GetDryLength(COffer& offer)
{
    const std::vector<CBaseSect*> sections = offer.Sections();
    const int returnAt = offer.unit.PosRipresa;
    const bool vertical = offer.unit.Verticale;
    const int compartment = offer.unit.VanoTecnico;
    constexpr int kNoCompartmentLength = 1, kCompartmentAtReturn = 999;
    const auto length = [&](int index) { return static_cast<double>(sections[index]->GetLength()); };

    // Two profiles are counted here, plus the return section alone in a vertical unit, or each
    // section up to it that is not on top in a horizontal one. With a profile of 50 and lengths
    // 600 and 900, a horizontal unit gives 1600. A return position out of range falls through to
    // the sum below.
    if (compartment == kCompartmentAtReturn && returnAt >= 0 && returnAt < std::ssize(sections)) {
        double sum = 2.0 * offer.GetProf();
        if (vertical)
            return sum + length(returnAt);
        for (int index = 0; index <= returnAt; ++index)
            if (!sections[index]->IsOnTop())
                sum += length(index);
        return sum;
    }
    double sum = 0;
    if (compartment != kNoCompartmentLength) {
        // Sums up to the first wet section, which is left out: 600, 900 and a wet 700 give 1500. A
        // vertical unit starts at the return when it has one.
        for (int index = returnAt >= 0 && vertical ? returnAt : 0; index < std::ssize(sections); ++index) {
            if (COffer::IsSezioneUmida(sections[index]))
                break;
            sum += length(index);
        }
    }
    return sum;
}
