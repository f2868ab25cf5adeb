// What the casing asks of a heat recovery: how it is shipped, and where its dampers take the place of panels.

#include "sections/recovery/recovery_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/casing/wall_holes.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "sections/recovery/plate/plate_accessories.h"

#include <cmath>

namespace {

constexpr int kAlwaysDivided = 1; ///< Of `COffer::GetTipoDivisioneRec`.
constexpr int kUsualLengthStep = 10;

constexpr int kWheelPorthole = 174;
constexpr int kWithWheelPorthole = 468;

} // namespace

// Side by side, the two outer widths count less one profile each: 1000 and 1200 with a profile of
// 50 give 2100. Before initialisation, or in other layouts, the base class answers.
double CRecuperatoreSect::GetBaseOmega()
{
    const COffer& offer = Offer();
    if (!m_initialised || !offer.unit.FIANCO)
        return CBaseSect::GetBaseOmega();
    return WholePart(offer.GetBaseEsterna(kWholeUnit) + offer.GetBaseEsterna(kReturnSide) - 2 * offer.GetProf());
}

// Dampers are told apart by address, so the caller must pass this section's own damper object, not
// a copy.
double CRecuperatoreSect::GetAltOmega(CBaseSect* damperHolder)
{
    const COffer& offer = Offer();
    const int lowerRow = offer.GetAltOmega(kWholeUnit);
    if (offer.unit.Verticale) {
        if (damperHolder != &FirstDamper())
            return CBaseSect::GetAltOmega(damperHolder);
    } else if (offer.unit.FIANCO) {
        return offer.GetAltOmega(GetPosition());
    } else if (damperHolder == &ThirdDamper() && lowerRow != offer.GetAltOmega(kReturnSide)) {
        // Reached only when the rows differ in height; with equal rows the third damper gets the
        // remainder below, like the others.
        return lowerRow;
    }
    const int betweenRows = GetMonoblocco() != Monoblocco::Split ? offer.GetOmega() : 2 * offer.GetProf();
    // With height 2000, profile 50, lower row 900 and omega 60, one block leaves 2000 - 100 - 900
    // - 60 = 940; a split casing, with two profiles between the rows, leaves 900.
    return GetHeight() - 2 * offer.GetProf() - lowerRow - betweenRows;
}

Monoblocco CRecuperatoreSect::GetMonoblocco()
{
    const COffer& offer = Offer();
    if (offer.IsMonoblock())
        return Monoblocco::WholeUnit;
    // Judged by the section's own length also while the unit is opened, so that its dampers stand where they stood.
    const double length = GetEffectiveLength() > 0 ? GetEffectiveLength() : GetOwnLength();
    // The limits are inclusive. Side by side, twice this section's outer width must also fit
    // within the module length.
    const bool fits = offer.build.ALTMONOBLOCCO >= GetHeight() && GetMaxLenModulo() >= length &&
                      (!offer.unit.FIANCO || offer.build.maxModuleLength >= 2 * offer.GetBaseEsterna(GetPosition()));
    // Forced division wins over a section that fits, but not over the whole-unit case returned
    // above.
    return fits && offer.GetTipoDivisioneRec() != kAlwaysDivided ? Monoblocco::OneBlock : Monoblocco::Split;
}

double CRecuperatoreSect::GetSplitHeight()
{
    const COffer& offer = Offer();
    const double height = GetHeight();
    const double aboveLowerRow = height - offer.GetAltEsterna(kWholeUnit);
    // Within the height limit the result is 0 unless division is forced or the section lies beside
    // its twin.
    if (offer.build.ALTMONOBLOCCO >= height)
        return m_fianco ? height : offer.GetTipoDivisioneRec() == kAlwaysDivided ? aboveLowerRow : 0;
    if (offer.IsStacked() && offer.unit.MISUREFISSATE)
        return aboveLowerRow;
    return height - (offer.GetAltInt(kWholeUnit) + offer.GetSpessPannPos());
}

// A section too long to ship is cut beside its recirculation damper.
double CRecuperatoreSect::GetWallLength()
{
    const COffer& offer = Offer();
    const double length = GetLength();
    const bool recirculates = RecirculationDamper().Exists();
    const double upToDamper = length - RecirculationDamper().Damper().height - 2 * offer.GetProf();
    if (!offer.unit.Verticale) {
        if (length <= offer.build.maxModuleLength)
            return length;
        // Without a recirculation damper the section is simply halved. With one, length 3000,
        // damper height 400, profile 50 and flange 30 give 3000 - 400 - 100 - 60 = 2440.
        return recirculates ? upToDamper - 2 * GetLenFlangia() : length / 2;
    }
    // DrawStackedRecirculation tests the same length and width limits to decide which part draws
    // the damper, so change both together.
    if (!recirculates || length <= GetMaxLenModulo() || offer.GetBaseEsterna(kWholeUnit) <= GetMaxProfMacchina())
        return length;
    // A missing or negative step falls back to 10, which also keeps the division below from
    // dividing by zero.
    const double step = GetConfigInt("STEPLEN") > 0 ? GetConfigInt("STEPLEN") : kUsualLengthStep;
    // Rounded up to the step: 2431 with a step of 10 becomes 2440.
    return std::ceil(WholePart(upToDamper - GetConfigValue("TAMPLEFTRECHORZ")) / step) * step;
}

bool CRecuperatoreSect::HasDoorAccessory()
{
    return GetValAccessorio(acc::PlatePorthole) == val::PlatePorthole ||
           GetValAccessorio(kWheelPorthole) == kWithWheelPorthole;
}

void CRecuperatoreSect::ResetManualLayout()
{
    CBaseSect::ResetManualLayout();
    if (CBaseSect* cells = GetFiltroInterno())
        cells->ResetManualLayout();
}

void CRecuperatoreSect::AddSheetMetalDims(std::vector<CQuotaLamiera>& parts)
{
    if (const CBaseSect* cells = GetFiltroInterno())
        parts.insert(parts.end(), cells->SheetParts().begin(), cells->SheetParts().end());
}

// Null for a template unit, so callers must check the result.
CBaseSect* CRecuperatoreSect::GetRecoveryDamperData()
{
    return Offer().modes.m_isTemplateUnit ? nullptr : &RecirculationDamper();
}

// Null where no damper qualifies. AddStackedOutline compares this address with the damper it
// draws, so null there matches neither.
CBaseSect* CRecuperatoreSect::GetRecoverySection()
{
    const COffer& offer = Offer();
    if (offer.unit.Verticale)
        return &FirstDamper();
    if (IsPlate())
        return offer.unit.FIANCO ? &ThirdDamper() : nullptr;
    if (offer.layout.onTop)
        return offer.unit.FIANCO ? &ThirdDamper() : &FirstDamper();
    return nullptr;
}

void CRecuperatoreSect::SegnaPannelloSerranda(infoPannelliSezione& module, CSerrandeSect& damper)
{
    damper.MarkDamperPanels(module, wall::Inlet, 0);
}

void CSerrandeSect::MarkDamperPanels(infoPannelliSezione& module, int endWall, double level)
{
    const COffer& offer = Offer();
    infoSerranda& size = Damper();
    // The first height position is read below, so an empty list must stop here; an empty list of
    // offsets merely makes no holes.
    if (size.Area() <= 0 || size.posY.empty())
        return;
    const bool inRoof = PositionValue() == val::RecoveryDamperOnTop;
    // A split damper gets two equal holes with omega between them: width 1260 and omega 60 give
    // 600 each, the second starting 660 after the first.
    casing::Hole hole{.width = std::trunc(size.split ? (size.width - offer.GetOmega()) / 2 : size.width),
                      .height = std::trunc(size.height),
                      .widthAlongX = !inRoof,
                      .corner = {},
                      .mayBeCut = !inRoof && !offer.layout.onTop};
    size.panelText = Format("%dx%d", hole.height, hole.width);

    for (const double offset : size.posX) {
        for (int piece = 0; piece < (size.split ? 2 : 1); ++piece) {
            const double across = offset + piece * (hole.width + offer.GetOmega());
            // In the roof the stored position runs along the section and the offset across it, so
            // the coordinates swap and the level plays no part.
            hole.corner = inRoof ? QPointF(size.posY.front(), across) : QPointF(across, level + size.posY.front());
            casing::MakeHole(module.pareti[inRoof ? wall::Top : endWall], hole);
        }
    }
}
