// Where the wheel lies, the room that it takes, and the formula variables that tell of it.

#include "sections/recovery/rotary/rotary_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "model/sections/variable_table.h"

#include <algorithm>
#include <cmath>

namespace {

using S = CRecupRotativoSect;

constexpr int kCoveredFrame = 1; ///< The profile series whose panels cover the frame.
constexpr double kCoverShift = 20;
constexpr double kFlatWheelSeat = 30;

// Compares the inner heights of the two rows. Where they differ, the middle of the section is not
// the floor between the rows, and the wheel must be placed by that floor.
bool RowsDiffer(const COffer& offer)
{
    return offer.GetAltInt(kWholeUnit) != offer.GetAltInt(kReturnSide);
}

int LowerRowHeight(const COffer& offer)
{
    return offer.GetAltInt(kWholeUnit) + offer.GetSpessPannPos();
}

// The length that the recirculation damper takes from the section. A negative height counts as 0,
// so it can never lengthen the room left for the wheel.
double RecirculationRoom(S& s)
{
    return s.RecirculationDamper().Exists() ? std::max(s.RecirculationDamper().Damper().height, 0.0) : 0;
}

// GetPosYRuota returns the value passed in only with FIANCO and otherwise works out its own. The
// profile is taken off, so the level counts from inside the frame.
double WheelLevel(S& s)
{
    const double usual = s.Offer().IsStacked() ? s.UprightWheelStart() : kFlatWheelSeat;
    return s.GetPosYRuota(usual) - s.Offer().GetProf();
}

/// Along the unit, as the production drawing puts the wheel: the office's shift moves it.
double WheelStart(S& s)
{
    return s.GetPosXRuota() + s.GetDeltaXEsecutivo();
}

// What is left of the length behind the wheel; a flat wheel takes up its diameter, an upright one
// its thickness. Length 2000, thickness 400, profile 50 and a start of 850 leave 2000 - 400 - 850
// + 100 = 850, the same as in front.
double InfillAfterWheel(S& s)
{
    const int wheel = s.IsRuotaOrizzontale() ? s.WheelHeight() : s.WheelThickness();
    return s.GetLength() - wheel - WheelStart(s) + 2 * s.Offer().GetProf();
}

// Answers BASEMACCHINA ahead of the base class, whose BASEMACCHINAINT still uses its own
// UnitWidth. The two rules must stay alike, or the inner and outer widths no longer match.
double ModuleWidth(S& s)
{
    const COffer& offer = s.Offer();
    const bool widened = offer.GetLargestKeptWidth() != 0 && offer.GetBaseEsterna(kWholeUnit) < offer.GetBaseMax();
    return widened && !offer.unit.FIANCO ? offer.GetBaseMax() : offer.GetBaseEsternaTot();
}

// Trays across the base times trays along LENBAC, each direction with its own largest tray size.
double TrayCount(S& s)
{
    const COffer& offer = s.Offer();
    return PiecesToCover(offer.GetBase(kWholeUnit), offer.build.maxTrayDepth) *
           PiecesToCover(s.GetLenBac(), offer.build.maxTrayLength);
}

} // namespace

// A stacked unit never has a flat wheel, whatever the setting says.
bool CRecupRotativoSect::IsRuotaOrizzontale() const
{
    return !Offer().IsStacked() && GetConfigInt("RECUPROT_RUOTA_ORIZZ") == 1;
}

// Centres the wheel in the length that is left. Length 2400, a recirculation damper of 400,
// thickness 400 and profile 50 give 1600 / 2 + 50 - 50 = 800: the last 50 keeps the wheel clear of
// the damper. A flat wheel is centred by its diameter, without regard to the damper.
double CRecupRotativoSect::GetPosXRuota()
{
    constexpr double kClearOfDamper = 50;
    const double shift = Offer().build.TIPOST == kCoveredFrame ? kCoverShift : 0;
    if (IsRuotaOrizzontale())
        return (GetLength() - WheelHeight()) / 2.0 + shift;
    return (GetLength() - RecirculationRoom(*this) - WheelThickness()) / 2 + Offer().GetProf() + shift -
           (RecirculationDamper().Exists() ? kClearOfDamper : 0);
}

// With rows of different height the axle is set 20 above the floor between them, otherwise the
// wheel is centred in the whole height. A row of 1000, a wheel of 1800 and a profile of 50 give
// 1000 - 900 + 50 + 20 = 170 before the shift.
double CRecupRotativoSect::UprightWheelStart()
{
    constexpr double kAxleRaise = 20;
    const COffer& offer = Offer();
    if (RowsDiffer(offer) && !offer.unit.FIANCO)
        return offer.GetAltOmega(kWholeUnit) - WheelHeight() / 2.0 + offer.GetProf() + GetDeltaYEsecutivo() +
               kAxleRaise;
    return (GetHeight() - WheelHeight()) / 2.0 + GetDeltaYEsecutivo();
}

double CRecupRotativoSect::GetPosYRuota(double usual)
{
    const COffer& offer = Offer();
    if (offer.unit.FIANCO)
        return usual;
    // The production office's shift of the section carries the wheel with it, as it does the plate pack.
    const double shift = GetDeltaYEsecutivo();
    if (IsRuotaOrizzontale())
        return kFlatWheelSeat + shift;
    // The axle lies on the floor between the rows.
    if (RowsDiffer(offer))
        return offer.GetAltOmega(kWholeUnit) - WheelHeight() / 2.0 + offer.GetProf() + shift;
    return (GetHeight() - WheelHeight()) / 2.0 + shift;
}

// Works out the section's height, stores it in m_height and returns it, so each call refreshes the
// stored value. The order of the cases counts: in one block the height of the block holds even for
// a flat wheel. Before initialisation it is 0.
int CRecupRotativoSect::GetHeight()
{
    const COffer& offer = Offer();
    if (!m_initialised)
        return m_height = 0;
    if (offer.unit.FIANCO)
        return m_height = LowerRowHeight(offer);
    if (offer.IsMonoblock() && !(offer.IsStacked() && offer.modes.m_isTemplateUnit)) {
        const int cover = offer.IsStacked() && offer.build.TIPOST == kCoveredFrame ? offer.GetSpessPannPos() / 2 : 0;
        return m_height = offer.GetAltOmega(kWholeUnit) + offer.GetAltOmega(kReturnSide) + 2 * offer.GetProf() +
                          offer.GetOmega() + cover;
    }
    if (IsRuotaOrizzontale())
        return m_height = FlatWheelHeight();
    return m_height = LowerRowHeight(offer) + offer.GetAltInt(kReturnSide) + offer.GetSpessPannPos();
}

int CRecupRotativoSect::FlatWheelHeight()
{
    constexpr int kWheelRoom = 350;
    constexpr int kFilterRoom = 150;
    const COffer& offer = Offer();
    const bool boxed = FirstDamper().KindValue() == val::InternalRecoveryDamper ||
                       ThirdDamper().KindValue() == val::InternalRecoveryDamper;
    const int height = LowerRowHeight(offer) + kWheelRoom + (HasInnerFilter() ? kFilterRoom : 0) +
                       (boxed ? offer.build.CASSASERRANDA : 0) + offer.GetProf();
    const int step = GetConfigInt("STEPHEIGHT");
    if (step <= 0)
        return height;
    // A height beyond the limit is built as two modules, each with a profile at top and bottom, so
    // four profiles are counted instead of two.
    const bool twoFrames = height > (m_fianco ? GetConfigValue("MAXLENMODULO2") : offer.build.ALTMONOBLOCCO);
    const int frames = (twoFrames ? 4 : 2) * offer.GetProf();
    // Only the part without the frames is rounded up to the step. Height 1430, step 100 and two
    // profiles of 50: 1330 becomes 1400, and with the frames 1500.
    return (height - frames + step - 1) / step * step + frames;
}

int CRecupRotativoSect::GetUpperClearance()
{
    const COffer& offer = Offer();
    const CSerrandeSect& exhaust = FirstDamper();
    // The upper row is enlarged only in the return pass of a stacked unit and only for a damper
    // that is not in the roof. All other cases are left to the base class.
    if (!m_initialised || offer.modes.clearancePass != ClearancePass::Return || !offer.HasReturnLine() ||
        !offer.IsStacked() || exhaust.PositionValue() == val::RecoveryDamperOnTop)
        return CBaseSect::GetUpperClearance();

    const infoSerranda& damper = exhaust.Damper();
    // A side damper that is not rotated takes up height with its width. An internal one needs its
    // flanges as well.
    const bool turned = exhaust.PositionValue() == val::RecoveryDamperOnSide && !damper.rotated;
    const double opening = (turned ? damper.width : damper.height) +
                           (exhaust.KindValue() == val::InternalRecoveryDamper ? 4 * GetLenFlangia() : 0);
    if (GetMonoblocco() != Monoblocco::Split) {
        const std::optional<double> clearance = ClearanceInOneBlock(opening);
        return clearance ? WholePart(*clearance) : CBaseSect::GetUpperClearance();
    }

    // The axle lies between the rows, so the upper one has to hold half the wheel and its infill,
    // or the damper if that is taller.
    const double need = std::max(opening, GetConfigValue("TAMPSUPRECHORZROT") + WheelHeight() / 2.0);
    const int upperRow = offer.GetAltOmega(kReturnSide);
    // Strips are needed only where the damper sets the height: one beside it, or two when it is
    // centred. An opening of 900 in a row of 800 with a strip of 60 lacks 160, granted only if the
    // lower row measures at least 960.
    const int strips = need != opening ? 0 : damper.vertical == DamperAlong::Centred ? 2 : 1;
    const double missing = need - upperRow + strips * (offer.build.PANNMINIMO + offer.GetOmega());
    return need > upperRow && offer.GetAltOmega(kWholeUnit) >= missing + upperRow ? WholePart(missing)
                                                                                  : CBaseSect::GetUpperClearance();
}

/// The upper row grows for the wheel or its damper, but never beyond the height of the lower one.
std::optional<double> CRecupRotativoSect::ClearanceInOneBlock(double damperHeight)
{
    const COffer& offer = Offer();
    const double infill = GetConfigValue("TAMPSUPRECHORZROT");
    const double strip = offer.build.PANNMINIMO + offer.GetOmega();
    const double damperTop = FirstDamper().Damper().posY.front() + damperHeight;
    const double wheelTop = 2 * infill + WheelHeight();
    const double need = std::max(damperTop, wheelTop);
    const int frame = 2 * offer.GetProf();
    const double free = GetHeight() - frame;

    // The strip less the space that is free above. With 2000 free, a need of 1980 and a strip of
    // 60, 40 are missing; once the free space covers the strip, nothing is returned and the base
    // class decides.
    double missing = strip - (free - need);
    if (need > free) {
        missing = need - WheelHeight() / 2.0 - infill - offer.GetAltOmega(kReturnSide) - frame;
        const int step = GetConfigInt("STEPHEIGHT");
        const bool offStep = step > 0 && offer.build.PANNMINIMO > step && WholePart(free + missing) % step != 0;
        // The strip is added only when the damper sets the height, and then only if it does not
        // rise above the wheel or if the enlarged height misses the step.
        if (need == damperTop && (need <= wheelTop || offStep))
            missing += strip;
    } else if (missing <= 0) {
        return {};
    }
    // The total height may reach at most twice the lower row's outer height.
    return std::min(missing, 2 * offer.GetAltEsterna(kWholeUnit) - GetHeight());
}

int CRecupRotativoSect::GetLowerClearance()
{
    const COffer& offer = Offer();
    if (!m_initialised)
        return CBaseSect::GetLowerClearance();
    // A fixed offset goes before every other rule.
    if (const std::optional<double> fixed = GetSideOffset(ClearanceSide::Lower))
        return WholePart(*fixed);
    // With fixed measures the base cannot grow, so the plain difference is returned, negative when
    // the wheel is smaller than the base.
    if (offer.unit.MISUREFISSATE)
        return m_diamRuota - offer.GetBase(kWholeUnit);
    if (offer.HasReturnLine() && offer.modes.clearancePass != ClearancePass::None)
        return 0;
    return std::max(m_datiCatalogo.width - offer.GetSpessPannPos() - offer.GetBaseInt(GetPosition()), 0);
}

// For a flat wheel in a split unit, the upper piece is all that lies above the lower row.
double CRecupRotativoSect::GetSplitHeight()
{
    if (IsRuotaOrizzontale() && GetMonoblocco() == Monoblocco::Split)
        return GetHeight() - LowerRowHeight(Offer());
    return CRecuperatoreSect::GetSplitHeight();
}

double CRecupRotativoSect::GetWallLength()
{
    return IsRuotaOrizzontale() && GetMonoblocco() == Monoblocco::Split ? GetLength()
                                                                        : CRecuperatoreSect::GetWallLength();
}

double CRecupRotativoSect::GetInfillLength()
{
    // The profile comes off when exactly one of the two holds: the last section of a unit that is
    // not one block, or a section of a block that is not its last.
    const int profile = IsUltima() != Offer().IsMonoblock() ? Offer().GetProf() : 0;
    return GetLength() - RecirculationDamper().Damper().height - GetLenFlangia() - profile;
}

double CRecupRotativoSect::GetLenBac()
{
    constexpr int kBeyondWheel = 250;
    return Offer().unit.Verticale ? WheelThickness() + kBeyondWheel + Offer().GetOmega()
                                  : FirstDamper().Damper().dimY.front();
}

double CRecupRotativoSect::GetPosXBac()
{
    return GetConfigValue("POSXBACINELLARECROT");
}

// The wheel's own table is asked first, so its entries replace those of the same name in the base
// class, which gets whatever is not found here.
double CRecupRotativoSect::GetVariable(const QString& name)
{
    static const VariableTable<S> variables{
        {"ISRUOTAORIZ", [](S& s) { return s.IsRuotaOrizzontale(); }},
        {"VSPACE", [](S& s) { return s.m_datiCatalogo.verticalSpace; }},
        {"BOXPROFILE", [](S& s) { return s.Offer().GetProf(); }},
        {"SPESSREC", &S::WheelThickness},
        {"ALTRECROT", &S::WheelHeight},
        {"LARGRECROT", [](S& s) { return s.m_risultato.freeHeight; }},
        {"BASEMACCHINA", ModuleWidth},
        {"LATOSELROT", [](S& s) { return std::max(s.m_latoSelRot, 0); }},
        {"NUMPEZZI", [](S& s) { return std::max(s.m_risultato.exchangerCount, 1); }},
        {"LENBAC", &S::GetLenBac},
        {"NUMBAC", TrayCount},
        {"POSREC", WheelStart},
        {"POSYREC", WheelLevel},
        {"TAMPSXROT", WheelStart},
        {"TAMPDXROT", InfillAfterWheel},
        {"TAMPINFROT", [](S& s) { return WheelLevel(s) + s.Offer().GetProf() - s.Offer().GetSpessPannPos() / 2; }},
        {"LENSPAZIODX", RecirculationRoom},
    };
    if (const auto value = variables.Find(*this, name))
        return *value;
    // ACCRIC also contains ACCR, so the longer prefix must be tested first. Both must come before
    // the base class, where ACCR stands for the recirculation damper and not for the third.
    for (const auto& [prefix, damper] :
         {std::pair{QLatin1String("ACCRIC"), &RecirculationDamper()}, {QLatin1String("ACCR"), &ThirdDamper()}})
        if (name.contains(prefix, Qt::CaseInsensitive))
            return damper->GetVariable("ACC" + name.mid(prefix.size()));
    return CRecuperatoreSect::GetVariable(name);
}
