// The plate pack: its sizes, the room for it, and where it and its drain tray lie in the section.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "sections/recovery/plate/plate_geometry.h"

#include <algorithm>

using namespace plate;
using namespace pack_output;

namespace {

// A square standing on its corner is as high as its diagonal. A side of 600 gives 848.52 when
// exact and 849 otherwise.
double DiagonalOf(int side, bool exact)
{
    return exact ? side * kDiagonal : RoundDecimals(side * kDiagonal, 0);
}

PackRoom RoomBesideRow(const COffer& offer)
{
    constexpr int kLongestDiagonal = 900;
    constexpr int kInfill = 100;
    const int height = offer.GetAltInt(kWholeUnit) / 10 * 10;
    // The second value is capped: a GetBaseInt of 400 gives 700, and from 500 upwards it stays at
    // 900.
    return {height - GetConfigValue("MARGINERECUPLUNG"),
            static_cast<double>(std::min(2 * offer.GetBaseInt(kWholeUnit) - kInfill, kLongestDiagonal))};
}

} // namespace

bool CRecupStaticoSect::UsaDimEffettive() const
{
    // Where this holds, the pack's sizes are read from the calculation's outputs instead of being
    // worked out from packDepth, and the exact flag of the size methods has no effect.
    return m_marca == PlateMaker::Recutech || (m_marca == PlateMaker::KlingenburgSecond && HasUprightPack());
}

double CRecupStaticoSect::GetDiagPiastre(bool exact) const
{
    // Otherwise the pack counts as a square on its corner, as long as it is high, so the height
    // serves for both.
    return UsaDimEffettive() ? m_risultato.outputs51to60[dDiagEff] : GetAltPiastre(exact);
}

double CRecupStaticoSect::GetAltPiastre(bool exact) const
{
    // Hoval takes only its height from the outputs; its side still comes from packDepth in
    // GetLatoPiastre.
    if (UsaDimEffettive() || m_marca == PlateMaker::Hoval)
        return m_risultato.outputs51to60[dAltEff];
    return DiagonalOf(m_risultato.packDepth, exact);
}

double CRecupStaticoSect::GetLatoPiastre(bool)
{
    return UsaDimEffettive() ? m_risultato.outputs51to60[dLatoEff] : m_risultato.packDepth;
}

PackRoom CRecupStaticoSect::GetMaxDimPiastre() const
{
    // Beyond the air passage
    constexpr double kAcross = 250;
    constexpr double kAbove = 300;

    const COffer& offer = Offer();
    // Rows side by side return here, so the factor for an upright pack below does not reach them.
    if (offer.unit.FIANCO)
        return RoomBesideRow(offer);

    PackRoom room;
    if (offer.unit.MISUREFISSATE || GetSideOffset(ClearanceSide::Lower) == 0.0)
        room = {RoomBetweenJoints() + GetConfigValue("LARGHRECSTAT"),
                offer.GetAlt(kWholeUnit) - GetConfigValue("TAMPSUPRECHORZ")};
    else if (GetValAccessorio(acc::PlateMounting) == val::PlateHorizontal && !offer.layout.onTop)
        room = {offer.GetBaseInt(kWholeUnit) + kAcross, offer.GetAlt1(kWholeUnit) + kAbove};
    else
        room = {offer.GetBase1(kWholeUnit) + kAcross, 2 * (offer.GetAlt1(kWholeUnit) + kAbove)};
    // GetMaxLatoPiastre divides by the same factor, so for an upright pack the two cancel: a
    // diagonal of 500 then allows a side of 1000 instead of about 707.
    if (HasUprightPack())
        room.diagonal *= kDiagonal;
    return room;
}

double CRecupStaticoSect::RoomBetweenJoints() const
{
    return Offer().GetBase(kWholeUnit) - GetConfigValue("MARGINERECUPLUNG");
}

double CRecupStaticoSect::GetMaxLatoPiastre(const PackRoom& room)
{
    const double side = room.diagonal * 2 / kDiagonal;
    const double limit = GetConfigValue("MAXALTRECPIASTRE");
    // A limit of zero or less means no limit, not a side of zero.
    return limit > 0 ? std::min(side, limit) : side;
}

double CRecupStaticoSect::GetAltOmegaRec() const
{
    // With rows side by side the second one starts beyond the first one's width, so the width
    // takes the place of the height.
    return Offer().unit.FIANCO ? Offer().GetBaseOmega(kWholeUnit) : Offer().GetAltOmega(kWholeUnit);
}

double CRecupStaticoSect::LeaningFilterOverhang()
{
    // The factor 1000 brings the filter's height to millimetres: 0.7 against a side of 600 gives
    // 100. A filter no longer than the side still takes kFilterRoom.
    const double overhang = m_filtroRec.AltFiltri * 1000 - GetLatoPiastre();
    return overhang > 0 ? overhang : kFilterRoom;
}

double CRecupStaticoSect::GetPosXPiastre(const infoPannelliSezione* module)
{
    const COffer& offer = Offer();
    // With a profile of 50 and a diagonal of 849 this is 50 + 424.5 + 20 = 494.5.
    const double centre = offer.GetProf() + GetDiagPiastre() / 2 + kPackFrame;
    if (offer.unit.Verticale) {
        // Without a module the position is not shifted by a module's length, here or in the
        // horizontal case below.
        const bool divided = module && offer.GetTipoDivisioneRec() == 2 && GetHeight() > offer.build.ALTMONOBLOCCO;
        return centre + GetConfigValue("TAMPLEFTRECVERT") - (divided ? module->lunghezza : 0);
    }
    const double start = module && GetLength() <= GetConfigValue("MAXLENMODULO2") ? module->lunghezza : 0;
    return start + (m_filtroObliquo ? LeaningFilterOverhang() : 0) + GetConfigValue("TAMPLEFTRECHORZ") + centre;
}

double CRecupStaticoSect::GetTampSupPiastre()
{
    const COffer& offer = Offer();
    const double half = GetAltPiastre() / 2;
    if (offer.IsMonoblock()) {
        return offer.unit.FIANCO ? offer.GetBaseEsterna(kReturnSide) - half - kPackFrame - offer.GetOmega() / 2.0
                                 : offer.GetAltOmega(kReturnSide) - half - kPackFrame + offer.GetProf();
    }
    if (offer.IsStacked())
        return TampSupOfTwoRows();
    if (m_filtroObliquo) {
        // The result is dropped on purpose of order: m_hExtra is read right after this call, so
        // keep the call ahead of it.
        GetHeight();
        return m_hExtra - 2 * offer.GetProf() - half;
    }

    const double usual = GetConfigValue("TAMPSUPRECHORZ");
    if (FirstDamper().PositionValue() != val::RecoveryDamperOnEnd)
        return usual;
    // Damper and filter are reckoned from the pack's centre, so half its height comes off at the
    // end: a damper of 510 and a least panel of 100 need 610, and 610 - 424.5 leaves 185.5.
    double needed = FirstDamper().Damper().height + offer.build.PANNMINIMO;
    if (HasInnerFilter())
        needed = std::max(needed, m_filtroRec.AltFiltri * 1000 + kFilterRoom);
    return std::max(usual, needed - half);
}

double CRecupStaticoSect::TampSupOfTwoRows()
{
    const COffer& offer = Offer();
    const int profile = offer.GetProf();
    const double half = GetAltPiastre() / 2;
    const bool framed = offer.GetOmega() > 0 && GetAltOmegaRec() > 0;
    // What remains past the first row and the profiles: a size of 2000, profiles of 50, a first
    // row of 900 and a half height of 424.5 leave 505.5 before the executive shift.
    const auto beyondRow = [&](double size) {
        return size - 2 * profile - GetAltOmegaRec() - offer.GetOmega() - kPackFrame - half - GetDeltaYEsecutivo();
    };

    if (offer.unit.FIANCO) {
        if (framed && GetMonoblocco() != Monoblocco::Split)
            return beyondRow(offer.GetBaseEsternaTot());
        const bool oneLoad = offer.GetBaseEsternaTot() <= GetConfigValue("MAXLENMODULO2");
        return offer.GetBase(kReturnSide) - half + (oneLoad ? profile : 0) - (framed ? GetDeltaYEsecutivo() : 0);
    }
    if (framed)
        return beyondRow(GetHeight());
    // Equal rows, or no return line, put the pack at mid-height: 2000 / 2 - 424.5 - 2 * 50 =
    // 475.5.
    if (offer.GetAltInt(kWholeUnit) == offer.GetAltInt(kReturnSide) || !offer.HasReturnLine())
        return GetHeight() / 2.0 - half - 2 * profile;
    return offer.GetAltEsterna(kReturnSide) - half - (offer.GetOmega() > 0 ? 0 : 2 * profile);
}

/// Too long and too wide for a lorry.
bool CRecupStaticoSect::IsCutForTransport()
{
    return GetLength() > GetConfigValue("MAXLENMODULO2") && Offer().GetBaseEsterna(kWholeUnit) > GetMaxProfMacchina();
}

double CRecupStaticoSect::GetInfillLength()
{
    const COffer& offer = Offer();
    if (!offer.unit.Verticale)
        return GetPosXPiastre() + offer.GetProf();
    if (IsCutForTransport())
        return 0;

    const double behindPack = GetVariable("TAMPDX");
    const double damper = RecirculationDamper().Damper().height;
    const double wall = offer.IsMonoblock() ? 0 : offer.GetSpessPannPos() / 2.0;
    // The wall in the first case cancels against the one added in the return: a length of 2000,
    // 300 behind the pack, a damper of 100 and a flange of 30 give 1770 with or without it.
    const double fromEnd = behindPack > 0 ? (behindPack + damper) / 2 + GetLenFlangia() + wall
                                          : GetConfigValue("TAMPLEFTRECHORZ") - damper - GetLenFlangia();
    return GetLength() + wall - fromEnd;
}

// TIPOBACRECUPSTATICO: 0 no tray, above 0 the usual one, below 0 a tray under the exhaust half of the pack.
double CRecupStaticoSect::GetLenBac()
{
    constexpr int kUsualPlay = 5;
    const double kind = GetConfigValue("TIPOBACRECUPSTATICO");
    if (kind >= 0)
        return 0;
    const int halfSide = m_risultato.packDepth / 2;
    // The half diagonal is rounded to tens before the play is added. A pack of 600 gives 424.26,
    // then 420; kind -1 makes it 425, while kind -20 stands for its own play and makes it 440.
    return RoundDecimals(halfSide * kDiagonal / 10, 0) * 10 + (kind == -1 ? kUsualPlay : -kind);
}

double CRecupStaticoSect::GetPosXBac()
{
    const double kind = GetConfigValue("TIPOBACRECUPSTATICO");
    if (kind >= 0)
        return kind > 0 ? Layout().trayPosition : 0;
    // GetPosXPiastre includes the profile and the frame, which come off again here, so that the
    // tray ends under the pack's centre as measured from inside them.
    return GetPosXPiastre() - GetLenBac() - Offer().GetProf() - kPackFrame + GetDeltaXEsecutivo() -
           (IsCutForTransport() ? GetWallLength() : 0);
}
