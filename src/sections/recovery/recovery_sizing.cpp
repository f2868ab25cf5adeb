// Sizing the dampers and the filter cells of a heat recovery.

#include "sections/recovery/recovery_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper_catalogue.h"
#include "sections/recovery/plate/plate_accessories.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

// Roles of [LIMITISERRANDE]
constexpr int kOuterRole = 1;
constexpr int kWheelIntakeRole = 2;
constexpr int kRecirculationRole = 5;

constexpr int kBetweenRows = 1;           ///< The position of a damper that is in no wall.
constexpr double kCentredBesidePack = -2; ///< A value of the setting POSYSERRRICREC.

// The accessory that chooses the depth of a wheel's filter cells, and its value for 98 mm
constexpr int kWheelCellDepth = 398;
constexpr int kDeepWheelCells = 693;

constexpr double kFaceEnlargement = 150; // mm
constexpr int kMostEnlargements = 2;

void SizeDamper(CRecuperatoreSect& section, CSerrandeSect& damper, int stream, int role, double airFlow, bool place)
{
    damper.Damper().heightReference = stream;
    section.DimensionaSerranda(damper, {.position = damper.IsRecirculation() ? kBetweenRows : damper.PositionValue(),
                                        .type = damper.KindValue(),
                                        .role = role,
                                        .airFlow = airFlow,
                                        .placeOnly = place,
                                        .grille = damper.Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille)});
}

void SizeRecirculationDamper(CRecuperatoreSect& section, bool place)
{
    const double airFlow = section.Offer().GetPortata(kReturnSide) * GetConfigValue("SERR_REC_PERCRICIRCOLO");
    SizeDamper(section, section.RecirculationDamper(), CSerrandeSect::kBetweenStreams, kRecirculationRole, airFlow,
               place);
}

void SizeWheelDampers(CRecuperatoreSect& section, bool place)
{
    const COffer& offer = section.Offer();
    SizeDamper(section, section.FirstDamper(), CSerrandeSect::kExhaustStream, kOuterRole, section.m_portEspulsa, place);
    if (place && !offer.unit.FIANCO && offer.IsStacked() && section.GetMonoblocco() != Monoblocco::Split)
        section.FirstDamper().Damper().posY.front() += offer.GetAltOmega(kWholeUnit) + offer.GetOmega();
    SizeDamper(section, section.ThirdDamper(), CSerrandeSect::kOutdoorStream, kWheelIntakeRole, section.m_portEsterna,
               place);
    SizeRecirculationDamper(section, place);
}

void SizePlateDampers(CRecuperatoreSect& section, bool place)
{
    const COffer& offer = section.Offer();
    // Each is as large as the air it carries needs; its level in the end face stays that of its row.
    const bool firstIsOutdoor = section.TakesOutdoorAirAtFirstDamper();
    SizeDamper(section, section.FirstDamper(), CSerrandeSect::kOutdoorStream, kOuterRole,
               firstIsOutdoor ? section.m_portEsterna : section.m_portEspulsa, place);
    SizeDamper(section, section.ThirdDamper(), CSerrandeSect::kExhaustStream, kOuterRole,
               firstIsOutdoor ? section.m_portEspulsa : section.m_portEsterna, place);
    SizeRecirculationDamper(section, place);

    if (offer.unit.Verticale) {
        if (place && offer.build.ALTMONOBLOCCO >= section.GetHeight() && offer.GetTipoDivisioneRec() != 1)
            section.FirstDamper().Damper().posY.front() +=
                section.ThirdDamper().Damper().dimY.front() + offer.GetOmega();
        return;
    }

    infoSerranda& recirculation = section.RecirculationDamper().Damper();
    double& level = recirculation.posY.front() = GetConfigValue("POSYSERRRICREC");
    if (level == kCentredBesidePack)
        level = (offer.GetAlt(kWholeUnit) - section.GetVariable("DIAGREC") / 2 - recirculation.height) / 2;

    if (!place || offer.unit.FIANCO || section.GetMonoblocco() == Monoblocco::Split)
        return;
    for (CSerrandeSect* outer : section.m_serrande.Outer()) {
        if (outer->PositionValue() != val::RecoveryDamperOnEnd)
            continue;
        infoSerranda& damper = outer->Damper();
        damper.posY.front() = section.GetHeight() - 2 * offer.GetProf() - damper.height;
        damper.vertical = DamperAlong::Far;
    }
}

/// Makes a damper higher, or with a negative `step` lower, about the edge or the middle that holds it in place.
void GrowDamper(infoSerranda& damper, int step, bool downwards = false)
{
    damper.SetSize(damper.width, damper.height + step);
    if (damper.vertical != DamperAlong::Near)
        damper.posY.front() -= downwards || damper.vertical == DamperAlong::Far ? step : step / 2;
}

/// The cells of a wheel cover its lower half, as far as the room allows.
DamperSize WheelFilterFace(CRecuperatoreSect& section)
{
    constexpr double kLargeShare = 0.8; // of the supply air
    constexpr int kExtraForLargeShare = 215;
    const COffer& offer = section.Offer();
    const bool largeShare = section.m_portEsterna > kLargeShare * offer.GetPortata(kWholeUnit);
    const double wanted = section.m_risultato.packDepth / 2 + (largeShare ? kExtraForLargeShare : 0);
    const double room = section.m_filtroRec.OnHorizontalWheel
                            ? section.ThirdDamper().Damper().height + 100
                            : offer.GetAltInt(kWholeUnit) - 10 + section.GetUpperClearance();
    return {std::min(wanted, room), offer.GetBase(kWholeUnit) - 105.0};
}

/// The room for the cells: the pack that they lean on, half the wheel, or the outdoor-air damper.
DamperSize FilterFace(CRecuperatoreSect& section)
{
    const SRecuResult& result = section.m_risultato;
    // Upright cells stand behind the first damper whatever the packs, where the casing and the drawings place them.
    const infoSerranda& intake = section.FirstDamper().Damper();
    DamperSize face;
    if (section.IsPlate() && section.m_filtroObliquo) {
        face = {section.GetLatoPiastre(), result.exchangerCount * result.packSide + 100.0};
    } else {
        face = section.IsPlate() ? DamperSize{intake.height, intake.width} : WheelFilterFace(section);
        face.height = std::max<double>(face.height, cell_size::Half);
        if (face.height <= cell_size::Whole)
            face.width = std::max<double>(face.width, cell_size::Whole);
    }
    face.width = std::min(face.width, section.Offer().GetBaseInt(kWholeUnit) - 100.0);
    return face;
}

bool SelectCells(CFiltriACellaRec& cells, int kind)
{
    // The cells' pages name the depth by their accessory.
    if (const AccessoryRow* depths = cells.Accessories().Find(cells.Roles().medium))
        for (const int value : depths->choices)
            if (cells.Accessories().FindValue(value)->VAL1 == kind)
                cells.SetValAccessorio(depths->id, value);
    cells.TipoFiltro = kind;
    cells.CalcolaFiltri(FilterCriterion::FullestFace);
    return cells.AreaFiltri > 0;
}

} // namespace

void CRecuperatoreSect::LoadSerrandeStd(int machineId)
{
    const std::optional<CatalogueDampers> row = ReadCatalogueDampers(machineId);
    std::array inTableOrder = m_serrande.All();
    if (!IsPlate())
        std::ranges::reverse(inTableOrder);
    for (int index = 0; CSerrandeSect * damper : inTableOrder) {
        damper->DamperState().fixedSizeAvailable = damper->DamperState().MANUALE = false;
        if (row)
            TakeCatalogueDamper(damper->DamperState(), *row, index++);
    }
}

void CRecuperatoreSect::DimensionaSerrande(bool place)
{
    for (CSerrandeSect* damper : m_serrande.Outer())
        damper->Damper().vertical = DamperAlong::Centred;
    IsPlate() ? SizePlateDampers(*this, place) : SizeWheelDampers(*this, place);
}

bool CRecuperatoreSect::Recalculate(bool onlyTest)
{
    if (onlyTest)
        return true;
    DimensionaSerrande(false);
    DimensionaSerrande(true);
    if (Offer().modes.m_keepCasing)
        return IsInitialized();

    const bool inside = HasInnerFilter();
    {
        // The cells are sized for the exchanger, which must not count as incomplete for want of them.
        const QScopedValueRollback asIfSized(m_filtroRec.AreaFiltri, inside ? 1 : m_filtroRec.AreaFiltri);
        if (!IsInitialized())
            return false;
    }
    // From now on the coils that follow take their air from the exchanger.
    Offer().unit.CALCOLOREC = true;
    m_filtroRec.SenzaFiltro = !inside;
    if (!inside) {
        m_filtroRec.AreaFiltri = 0;
        return IsInitialized();
    }
    // The dampers stand against the section's height and by whether it is shipped in two parts, which the cells may
    // have changed: a section that had no cells yet counts no length, so it seemed to be shipped whole.
    const auto placedFor = std::pair(GetHeight(), GetMonoblocco());
    SizeInnerFilter();
    MatchDamperToFilter();
    if (std::pair(GetHeight(), GetMonoblocco()) != placedFor)
        DimensionaSerrande(true);
    SetError(m_filtroRec.AreaFiltri <= 0);
    return m_filtroRec.AreaFiltri > 0 && IsInitialized();
}

void CRecuperatoreSect::SizeInnerFilter()
{
    const COffer& offer = Offer();
    CFiltriACellaRec& cells = m_filtroRec;
    cells.ExtraColSelFiltro = GetConfigInt("FILTROREC_COMEALTRI") == 1 && GetConfigValue("EXTRACOLSELFILTRO") != 0;
    cells.OnHorizontalWheel = IsRuotaOrizzontale() && ThirdDamper().PositionValue() == val::RecoveryDamperOnTop;
    const DamperSize face = FilterFace(*this);
    cells.AltFacciaRec = face.height;
    cells.BaseFacciaRec = face.width;
    cells.PortataRec = m_portEsterna;
    cells.SetPosition(GetPosition());

    // Deep cells take more air, and a higher face more cells. Mesh cells come in one depth only.
    const bool deep = GetValAccessorio(acc::PlateFilterDepth) == val::PlateFilter98 ||
                      GetValAccessorio(kWheelCellDepth) == kDeepWheelCells;
    const bool oneDepth = IsOneOf(cells.Efficienza, 5, 11);
    if (deep || (!SelectCells(cells, filter_kind::Panel48) && !oneDepth)) {
        int enlargements = 0;
        for (SelectCells(cells, filter_kind::Panel98); cells.AreaFiltri <= 0 && enlargements < kMostEnlargements;
             ++enlargements) {
            cells.AltFacciaRec += kFaceEnlargement;
            if (GetHeight() - offer.GetAltOmega(kWholeUnit) - offer.GetOmega() > cells.AltFacciaRec)
                SelectCells(cells, filter_kind::Panel98);
        }
        if (infoSerranda& intake = FirstDamper().Damper(); IsPlate() && enlargements == kMostEnlargements)
            intake.SetSize(intake.width, intake.height + DamperRange::Read().heightStep);
    }

    m_distMinFiltroObliquo = GetConfigValue("DISTMINFILTROOBLIQUO");
    if (IsPlate() && m_filtroObliquo) {
        const double side = GetLatoPiastre();
        const double height = cells.AltFiltri * 1000;
        double slope = std::max(height + 100, side);
        if (m_distMinFiltroObliquo > (slope - side) / 2)
            slope += 2 * m_distMinFiltroObliquo;
        m_offsetFiltroObliquo = (slope * 0.707 * 1.4142 - height) / 2;
    }
}

/// Some brands want the outdoor-air damper about as high as the cells behind it.
void CRecuperatoreSect::MatchDamperToFilter()
{
    const COffer& offer = Offer();
    const double tolerance = GetConfigValue("SERRANDAROTCOMEFILTRO");
    infoSerranda& damper = (IsPlate() ? FirstDamper() : ThirdDamper()).Damper();
    if (tolerance == 0 || (IsPlate() && m_filtroObliquo) || damper.vertical == DamperAlong::Fixed)
        return;

    const int step = DamperRange::Read().heightStep;
    const double filterHeight = m_filtroRec.AltFiltri * 1000;
    // Only a damper lower than the cells grows: one already taller would grow away from them.
    while (step > 0 && filterHeight > 0 && filterHeight - damper.height > tolerance) {
        GrowDamper(damper, step, !IsPlate() && offer.unit.Verticale);
        if (damper.posY.front() < offer.build.PANNMINIMO)
            break;
    }
    if (damper.height > offer.GetAltOmega(kWholeUnit) - offer.build.PANNMINIMO)
        GrowDamper(damper, -step);
}
