/*
 * Answers single questions about base frames, roofs and insulation, where `kind` picks the value
 * and a QVariant carries it. The answers come from catalogue rows, except that a roof's thickness
 * is a formula whose last result is kept in the CasingState. That answer can therefore depend on
 * the roofs asked about before.
 */
#include "model/casing/casing_state.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"

#include <QVariant>

namespace {

/// Value kinds of a base-frame type.
namespace frame_value {
// Callers pass these numbers as `kind`, so a value has to keep its number.
constexpr int Thickness = 0, Material = 1, Kind = 2, PricingUnit = 3, Height = 4, Flange = 5, Price = 6, Name = 7,
              PartsCode = 8, Description = 9, WeightPerMetre = 10;
} // namespace frame_value

/// Value kinds of a roof type.
namespace roof_value {
constexpr int Kind = 0, NameText = 1, Name = 2, Type = 3, Thickness = 4, None = 5, Unused = 6;
} // namespace roof_value

constexpr int kInsulationPriceCode = 2;

/// Sheet thickness of the roofs whose formula gives none, mm.
double DefaultRoofThickness(int roofType)
{
    if (roofType == catalogue::kAluminium)
        return 1.0;
    if (roofType == catalogue::kStainlessSteel || roofType == catalogue::kStainlessSteel316)
        return 0.8;
    // 0 tells GetDatoTetto that the type has no standard, and the last thickness stays.
    return 0;
}

} // namespace

QVariant COffer::GetDatoBasamento(int baseFrame, int kind) const
{
    using namespace frame_value;
    const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(baseFrame);
    // The two text kinds get an empty string and the rest -1, so that a caller expecting text does
    // not read "-1".
    if (!frame)
        return kind == PartsCode || kind == Description ? QVariant(QString()) : QVariant(-1);
    switch (kind) {
    case Thickness: return frame->thickness;
    case Material: return frame->material;
    case Kind: return frame->kind;
    case PricingUnit: return frame->pricingUnit;
    case Height: return frame->height;
    case Flange: return frame->flange;
    case Price: return QVariant::fromValue(frame->price);
    case Name: return static_cast<int>(frame->nameText);
    case PartsCode: return frame->code;
    case Description: return frame->description;
    case WeightPerMetre: return frame->weightPerMetre;
    default: return -1;
    }
}

QVariant COffer::GetDatoTetto(int roofType, int kind)
{
    using namespace roof_value;
    // Answered before the lookup, so these two kinds work for an unknown roof type as well.
    if (kind == Type)
        return roofType;
    if (kind == None)
        return 0;
    const catalogue::Roof* roof = catalogue::FindRoof(roofType);
    if (!roof)
        return {};
    switch (kind) {
    case Kind: return roof->TIPO;
    case NameText: return static_cast<int>(roof->IDDESCR);
    case Name: return roof->CODICELAM;
    case Unused: return -1.0;
    case Thickness: {
        // A roof whose formula gives no thickness keeps the one answered last, unless its kind has its own.
        double& last = Casing().lastRoofThickness;
        if (const double thickness = EvaluateFormula(roof->SPESS); thickness != 0)
            last = thickness;
        else if (const double standard = DefaultRoofThickness(roofType); standard > 0)
            last = standard;
        return last;
    }
    default: return {};
    }
}

QVariant COffer::GetDatoIsolanteSpessore(int insulation, int panel, double thickness, int kind) const
{
    const catalogue::Insulation* row = catalogue::FindInsulationOfKind(insulation, panel, thickness);
    if (!row || kind != kInsulationPriceCode)
        return -1;
    return row->priceCode;
}
