// A coil in the production drawing: its block in the elevation and in the plan, with the connection pipes, the side
// plates, the infill sheets, the droplet separator, the drain tray and its dimension.

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/run_around_section.h"

#include <cmath>

namespace {

using Coil = CBatteriaSect;

// Takes the place of the side sheet's width in GetInfillWidth when the unit has no such sheet.
constexpr double kSideInfill = 80;
constexpr double kDefaultAttachment = 150;
/// Between the infill sheet and the coil's face.
constexpr double kInfillOffset = 2.5;
/// The bent edge of a side plate or an infill sheet.
constexpr double kReturn = 12;
// How much of a pipe's outer end is drawn as a rectangle, measured back towards the coil.
constexpr double kPipeEnd = 40;
/// A sheet this close to the module's start does not divide its panels.
constexpr double kLeastSplit = 50;
/// Inside the panels' half thickness.
constexpr double kInside = 4;
constexpr double kPreparedStyle = 0.2;
constexpr int kPreparedLine = 2;
constexpr double kDimensionValue = 3.0;

/// The infill sheets' layouts, "TIPOTAMPBATTERIA".
namespace infill {
// The numbers are compared with the configured setting, so they must not be renumbered.
// FirstCoilOnly and UpperOnly draw only at the first coil of a row, UpperOnly leaves out the lower
// sheet, and Both adds a sheet at the other face.
inline constexpr int FirstCoilOnly = 1;
inline constexpr int AfterWet = 2;
inline constexpr int Always = 3;
inline constexpr int Both = 4;
inline constexpr int UpperOnly = 5;
inline constexpr int Downstream = 6;
} // namespace infill

// A null section gives false, since the cast of a null pointer is null.
bool IsRunAroundInExhaust(const CBaseSect* section)
{
    const auto* pair = dynamic_cast<const CBatteriaRecuperoSect*>(section);
    return pair && pair->TipoRecupero == pair_role::Exhaust;
}

/// A coil that the air meets after a heater: a cold-water or evaporator coil, or the run-around coil in the exhaust.
bool IsCoolerAfterHeater(const CBaseSect* section)
{
    // The pointer is tested first, because the neighbour is missing at either end of the unit.
    return section && (section->Is(SectionType::DirectExpansionCoil) || section->Is(SectionType::ColdWaterCoil) ||
                       IsRunAroundInExhaust(section));
}

/// The objects of one coil, in one view, with one number.
struct Pen {
    infoPannelliSezione& module;
    infoOggettiCad style;

    void Line(double x1, double y1, double x2, double y2) const
    {
        // Each object starts as a copy of the shared style, so the coordinates set here do not
        // reach the next one.
        infoOggettiCad object = style;
        object.tipo = cad_kind::Line;
        object.x1 = x1;
        object.y1 = y1;
        object.x2 = x2;
        object.y2 = y2;
        module.oggettiCad.AddObject(object);
    }
    void Rect(double x, double width, double y1, double y2) const
    {
        module.oggettiCad.AddRect(x, width, y1, y2, style);
    }
    /// `x2` is a point of the circle at the centre's height.
    void Circle(double x, double y, double x2) const
    {
        // The radius is the distance from x to x2, so x2 may lie on either side of the centre.
        infoOggettiCad object = style;
        object.tipo = cad_kind::Circle;
        object.x1 = x;
        object.x2 = x2;
        object.y1 = object.y2 = y;
        module.oggettiCad.AddObject(object);
    }
    /// A sheet standing at `x` from `from` to `to`, with its bent edge at `to` towards `towards`.
    void Plate(double x, double from, double to, double towards) const
    {
        // The sign of `towards` gives the direction of the bend: 12 turns it to greater x, -12 to
        // smaller x.
        Line(x, from, x, to);
        Line(x, to, x + towards, to);
    }
};

} // namespace

QString CBatteriaSect::GetDrawingBlockName() const
{
    return Is(SectionType::RunAroundCoil) ? QStringLiteral("BATTRECUPERO") : QString();
}

double CBatteriaSect::GetInfillHeight()
{
    const double infill = GetVariable("LAM(TAMPHORZB;H)");
    // Without its sheet the coils stand in the middle of the casing, all of a stack together.
    return infill != 0 ? infill : BottomInfill();
}

double CBatteriaSect::GetInfillWidth()
{
    const COffer& offer = Offer();
    const bool rightHand = offer.unit.latoattacchi == 1;
    if (const double infill = GetVariable("LAM(TAMPVERTC;H)"); infill != 0)
        return rightHand ? infill : GetVariable("LAM(TAMPVERTD;H)");
    const int position = GetPosition();
    // A right-hand unit takes what is left of the full width: 1000 wide with a base of 800 gives
    // 1000 - 880 = 120.
    return rightHand ? offer.GetBaseOmega(position) - (offer.GetBase1(position) + kSideInfill) : kSideInfill;
}

double CBatteriaSect::GetAttachmentDistance()
{
    const double setting = GetConfigValue("DISTATTACCHIDAPANNELLO");
    // A setting of zero or less counts as not given.
    if (setting <= 0)
        return kDefaultAttachment;
    // The drawing adds QUOTADMAX again, so it drops out of the pipe's end. With a setting of 100,
    // a sheet of 80, a QUOTADMAX of 60 and a panel of 50 this gives 149, and the pipe ends 209
    // from the coil's edge.
    return setting + GetInfillWidth() - QUOTADMAX + Offer().GetSpessPannPos() * 0.5 + kInside;
}

bool CBatteriaSect::HasDripTrayInDrawing()
{
    // Unless the setting is 1, each cooling coil has its own tray and no neighbour is looked at.
    if (GetConfigInt("TIPOBACBATTERIA") != 1)
        return kind == CoilKind::Cooling;
    // A heater and the cooler right after it share one tray, which the heater carries.
    const COffer& offer = Offer();
    // A heater without a cooler right behind it carries no tray.
    if (Is(SectionType::HotWaterCoil))
        return IsCoolerAfterHeater(offer.GetNextSection(GetPosition()));
    if (!IsCoolerAfterHeater(this))
        return false;
    // The mirror of the heater's case: behind a hot-water coil the tray is already drawn there, so
    // a second one would double it.
    const CBaseSect* before = offer.GetPrevSection(GetPosition());
    return !before || !before->Is(SectionType::HotWaterCoil);
}

void CBatteriaSect::DrawProduction(infoPannelliSezione& module)
{
    CBaseSect::DrawProduction(module);
    // The values are filled in before the two views, which read their offsets, infill sizes and
    // tray flag from here.
    ProductionValues& values = m_production;
    values.shift = 0;
    values.infillOffset = kInfillOffset;
    values.xOffset = GetPosXDwg() + Offer().GetProf();
    values.bottomInfill = GetInfillHeight();
    values.sideInfill = GetInfillWidth();
    values.infillType = GetConfigInt("TIPOTAMPBATTERIA");
    values.infillTypePost = GetConfigInt("TIPOTAMPBATTERIAPOST");
    values.dripTray = HasDripTrayInDrawing();
    // The configured depth replaces the heater's own and loses its decimals. It has to be set
    // before the views, which take Spessore as the depth of the block.
    if (const double heater = GetConfigValue("SPESSOREBATTELETTRICA"); Is(SectionType::ElectricHeater) && heater > 0)
        Spessore = static_cast<int>(heater);

    const double height = ALTBATT, width = BASEBATT;
    DrawCoilView(module, true, height);
    DrawCoilView(module, false, width);
}

// Draws one view. In both, x runs along the depth of the coil; y is the height in the elevation
// and the width in the plan.
void CBatteriaSect::DrawCoilView(infoPannelliSezione& module, bool elevation, double extent)
{
    COffer& offer = Offer();
    ProductionValues& values = m_production;
    const int position = GetPosition();
    const bool rightHand = offer.unit.latoattacchi == 1;
    // A missing size is taken from ALT or BASE and stays stored in the section after the drawing.
    if (ALTBATT <= 0)
        ALTBATT = ALT;
    if (BASEBATT <= 0)
        BASEBATT = BASE;
    // Stacked coils add up in the elevation only, as in the plan they lie over each other: two of
    // 600 are drawn 1200 high.
    if (elevation && NBatt > 1)
        extent *= NBatt;

    // Half the panel's thickness as a whole number: 45 gives 22.
    const int p = offer.GetSpessPannPos() / 2;
    const double y0 = p + kInside;
    // The inner limit on the far side. With a panel of 50 and a height of 1000, y0 is 29 and this
    // is 1021.
    const double far = (elevation ? offer.GetAlt(position) : offer.GetBase(position)) - kInside + p;
    const double x1 = values.shift + values.xOffset;
    const double depth = Spessore;
    const double yl = y0 + (elevation ? values.bottomInfill : values.sideInfill);
    const double yu = yl + (elevation ? extent : BASEBATT);
    (elevation ? values.side : values.plan) = {x1, yl, yu};

    Pen pen{module, {}};
    pen.style.vista = elevation ? cad_view::Side : cad_view::Plan;
    pen.style.posizione = position;
    // The counter belongs to the whole unit. One step for each view gives the objects of this pen
    // a common number.
    pen.style.numero = ++offer.Casing().drawingObjects;
    // The style of a prepared coil goes on a copy, so plates and sheets drawn with the pen later
    // keep the plain one.
    infoOggettiCad block = pen.style;
    if (PREDISP != 0) {
        block.valore = kPreparedLine;
        block.testo2 = QString::number(kPreparedStyle);
    }
    module.oggettiCad.AddRect(x1, depth, yl, yu, block);

    // The marks of the coil, half way up.
    const double ds = manifoldSpacingDepth, hs = manifoldSpacingHeight;
    const double dOut = GetDiametroCollettore(false);
    const double middle = (yl + yu) / 2;
    // Half way between the outer edge of the outlet pipe and the coil's second face. With a depth
    // of 200, a spacing of 100 and a pipe of 40, the edge is at 70 and the mark at 135 from x1.
    const double m = x1 + depth - (depth - ((depth - ds) / 2 + dOut / 2)) / 2;
    const auto mark = [&](const QString& name, double x) {
        infoDwg record;
        record.nome = name;
        record.posizione = pen.style.vista;
        record.x = x;
        record.y = middle;
        record.sezione = position;
        module.disegno.push_back(record);
    };
    // A hydronic coil is marked in both views, while the two marks after it go into the elevation
    // only.
    if (IsHydronic())
        mark(IsHeating() ? QStringLiteral("BATTCALDA") : QStringLiteral("BATTFREDDA"), x1 + depth / 2);
    if (Is(SectionType::DirectExpansionCoil) && elevation)
        mark(QStringLiteral("ED"), m);
    if (const QString name = GetDrawingBlockName(); !name.isEmpty() && elevation)
        mark(name, x1);

    // The connections, on the side that the hand of the unit gives.
    if (!Is(SectionType::ElectricHeater) && PREDISP == 0 && dOut > 0) {
        // A direct-expansion coil gets 0, which leaves out the inlet's circle, pipe and end below.
        // A negative diameter counts as 0 too.
        const double dIn = Is(SectionType::DirectExpansionCoil) ? 0 : std::max(GetDiametroCollettore(true), 0.0);
        // The two pipes stand evenly about the middle of the depth: with a depth of 200 and a
        // spacing of 100, the outlet is at 50 and the inlet at 150 from x1.
        const double co = x1 + (depth - ds) / 2, ci = x1 + depth - (depth - ds) / 2;
        const double Q = QUOTADMAX, A = GetAttachmentDistance();
        if (elevation) {
            // Without a given height the manifolds are centred: a coil of 600 with a spacing of
            // 500 leaves 50 below and above.
            const double h = manifoldHeight != 0 ? manifoldHeight : (ALTBATT - hs) / 2;
            // One coil is drawn even when the count is 0.
            for (int i = 0; i < std::max(NBatt, 1); ++i) {
                pen.Circle(co, p + values.bottomInfill + i * ALTBATT + h + hs, co - dOut / 2);
                if (dIn != 0)
                    pen.Circle(ci, yl + i * ALTBATT + h, ci + dIn / 2);
            }
        } else {
            // A right-hand unit has its pipes at the lower edge, running to smaller y; the other
            // hand has them at the upper edge, running to greater y. The sign lets one formula
            // serve both.
            const double sign = rightHand ? -1 : 1;
            const double edge = rightHand ? yl : yu;
            const auto pipe = [&](double centre, double d) {
                // With Q = 60, a pipe of 40 and A = 149, the pipe runs from 40 to 209 out of the
                // coil's edge.
                const double ya = edge + sign * (Q - d / 2), ye = edge + sign * (Q + A);
                pen.Line(centre - d / 2, ya, centre - d / 2, ye);
                pen.Line(centre + d / 2, ya, centre + d / 2, ye);
            };
            const double ye = edge + sign * (Q + A);
            const auto end = [&](double centre, double d) {
                // The end piece lies inside the pipe's length for either hand, which is why the
                // two cases take their limits in opposite order.
                pen.Rect(centre - d / 2, d, rightHand ? ye : ye - kPipeEnd, rightHand ? ye + kPipeEnd : ye);
            };
            const double w = GetDpLiqC();
            if (dIn != 0)
                pipe(ci, dIn);
            pipe(co, dOut);
            if (IsEvaporator()) {
                // The evaporator's additional pipe, centred on the mark and w wide, starts level
                // with the outlet pipe and not by its own width.
                const double ya = edge + sign * (Q - dOut / 2);
                pen.Line(m - w / 2, ya, m - w / 2, ye);
                pen.Line(m + w / 2, ya, m + w / 2, ye);
            }
            end(co, dOut);
            if (dIn != 0)
                end(ci, dIn);
            if (IsEvaporator())
                end(m, w);
            const double yc = edge + sign * (Q - dOut / 2);
            pen.Circle(co, yc, co - dOut / 2);
            if (dIn != 0)
                pen.Circle(ci, yc, ci + dIn / 2);
        }
    }

    // The side plates, out of each face with their bent edges towards the coil.
    const auto spalla = [this](int side) { return static_cast<double>(WholePart(GetSpalla(side))); };
    const double sUpIn = elevation ? spalla(3) : spalla(rightHand ? 4 : 2);
    const double sDownIn = elevation ? spalla(3) : spalla(rightHand ? 2 : 4);
    const double sUpOut = elevation ? spalla(3) : spalla(rightHand ? 4 : 2);
    const double sDownOut = elevation ? spalla(3) : spalla(rightHand ? 2 : 1);
    const double x2 = x1 + depth;
    pen.Plate(x1, yu, yu + sUpIn, kReturn);
    pen.Plate(x1, yl, yl - sDownIn, kReturn);
    pen.Plate(x2, yu, yu + sUpOut, -kReturn);
    pen.Plate(x2, yl, yl - sDownOut, -kReturn);

    // The infill sheets between the coil and the casing.
    const CBaseSect* before = offer.GetPrevSection(position);
    // Both neighbours may be null, at the start and at the end of the unit.
    const CBaseSect* after = offer.GetNextSection(position);
    const bool wetBefore = COffer::IsSezioneUmida(before), wetAfter = COffer::IsSezioneUmida(after);
    const int T = values.infillType, TP = values.infillTypePost;
    const double e = values.infillOffset;
    double xp = x1 - e;
    // Between a wet section and one that is not wet, the second setting decides: with x1 = 100 and
    // a depth of 200 the sheet stands at 302.5 for AfterWet and at 97.5 otherwise. Electric
    // heaters, here or just before, do not take this branch.
    if (offer.GetSectionCount() > 1 && wetBefore && !wetAfter && !Is(SectionType::ElectricHeater) &&
        !(before && before->Is(SectionType::ElectricHeater)))
        xp = TP == infill::AfterWet ? x2 + e : x1 - e;
    else if (T == infill::Downstream || (T == infill::AfterWet && wetBefore && wetAfter))
        xp = x2 - e;
    // The bend turns to greater x when the sheet stands beyond the first face, and to smaller x
    // when it stands before it.
    const double towards = xp > x1 ? kReturn : -kReturn;
    // The splits are renewed in the elevation only; the plan would otherwise record the same sheet
    // again.
    if (elevation) {
        values.panelSplits.clear();
        if (xp > kLeastSplit)
            values.panelSplits.push_back(xp);
    }
    // The first coil of a row is one with no coil right before it, or the one in position 1.
    const bool firstCoil = !COffer::IsBatteria(before) || position == 1;
    // A setting outside the listed layouts draws no sheet at all.
    const bool drawn = IsOneOf(T, infill::AfterWet, infill::Always, infill::Both, infill::Downstream) ||
                       (IsOneOf(T, infill::FirstCoilOnly, infill::UpperOnly) && firstCoil);
    if (drawn) {
        const bool second = T == infill::Both;
        const bool secondBefore = wetBefore && !wetAfter;
        // The second sheet stands before the coil when only the section before it is wet, and
        // behind the coil in the other cases. Its bend points away from the coil.
        const double xs = secondBefore ? x1 - e : x2 + e;
        const double sTowards = secondBefore ? -kReturn : kReturn;
        // The lower sheet fills the gap from the coil down to the casing's inner limit, and the
        // upper one further on does the same up to the far limit.
        if (T != infill::UpperOnly)
            pen.Line(xp, yl, xp, y0);
        if (second)
            pen.Line(xs, yl, xs, y0);
        if (T != infill::UpperOnly)
            pen.Line(xp, y0, xp + towards, y0);
        if (second)
            pen.Line(xs, y0, xs + sTowards, y0);
        pen.Line(xp, yu, xp, far);
        if (second)
            pen.Line(xs, yu, xs, far);
        pen.Line(xp, far, xp + towards, far);
        if (second)
            pen.Line(xs, far, xs + sTowards, far);
    }

    // Separator, trays and dimension belong to the elevation; without this return they would be
    // drawn a second time in the plan.
    if (!elevation)
        return;
    // A separator that is set on a coil not in cooling is not drawn.
    if (IsCooling() && Separatore != 0)
        BuildSeparator(module, GetSepPosition(x1), GetSepDepth());
    if (values.dripTray)
        BuildDrainTrays(module);

    // The dimension measures the coil's depth, from x1 to x2, and stands at a third of the height:
    // at 500 for a height of 1500.
    infoOggettiCad dimension = pen.style;
    dimension.testo1 = QStringLiteral("QUOTEESECUTIVO");
    dimension.valore = kDimensionValue;
    const double level = GetHeight() / 3;
    module.oggettiCad.AddQuotaOrizzontale(level, x1, x2, dimension);
}
