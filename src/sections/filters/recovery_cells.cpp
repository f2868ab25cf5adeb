/*
 * Gives the filter cells on a recovery section a face of their own in place of the unit's. The
 * face height depends on the exchanger that the offer returns and on a configuration switch, and
 * the pressure drop is worked out afresh on each call from that section's own flow.
 */
#include "sections/filters/cell_filter.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"

namespace {

constexpr int kFaceMargin = 100; // mm that the cells may overlap the exchanger
constexpr int kLowestFace = 300;
constexpr int kHalfRowFace = 310;
constexpr int kWholeRowFace = 607;

/// The face that is built for an exchanger pack of a standard side. A pack of exactly that side takes it too, as do
/// those within 10 mm of it.
int FaceForPack(double side)
{
    // Each pair is a pack side and the face built for it, in mm: a 605 pack takes a face of 607.
    static constexpr std::pair<int, int> faces[]{{300, 415},   {400, 515},   {500, 515},  {605, 607},
                                                 {705, 830},   {805, 1030},  {905, 1030}, {1005, 1230},
                                                 {1100, 1230}, {1205, 1260}, {1405, 1475}};
    for (const auto& [pack, face] : faces) {
        if (IsOneOf(std::abs(side - pack), 0, 5, 10))
            return face;
    }
    // A side that no entry matches takes the margin on top of itself: 2000 gives 2100.
    return WholePart(side + kFaceMargin);
}

} // namespace

CFiltriACellaRec::CFiltriACellaRec(COffer& offer) : CFiltriACella(offer)
{
    IsFiltroRec = true;
}

double CFiltriACellaRec::GetFilterFaceWidth()
{
    return BaseFacciaRec + kFaceMargin;
}

double CFiltriACellaRec::GetFilterFaceHeight()
{
    const COffer& offer = Offer();
    const CBaseSect* recovery = offer.GetReturnSection();
    if (recovery && recovery->Is(SectionType::RotaryExchanger))
        return AltFacciaRec;

    // The null test comes first, so builtToPack also promises that there is a recovery section;
    // the last line of this method relies on that.
    const bool builtToPack = recovery && GetConfigValue("ESECFILTROREC") != 0;
    int height = builtToPack ? FaceForPack(AltFacciaRec) : WholePart(AltFacciaRec);
    const int room = offer.unit.FIANCO ? offer.GetBase(kReturnSide) : offer.GetAlt(kReturnSide);
    // True when more than a half cell of width remains beside one whole cell. Only then may a face
    // of middling height be raised to a whole row, and only if the unit has more than 607 mm to
    // hold it.
    const bool wideFace = GetFilterFaceWidth() - cell_size::Whole > cell_size::Half;
    if (height <= cell_size::Half)
        height = kLowestFace;
    else if (height < cell_size::Whole && height > kHalfRowFace && wideFace && room > kWholeRowFace)
        height = kWholeRowFace;
    // A plate exchanger keeps the height built for its pack even where that is more than the room.
    // In the other cases that get this far, the unit's free side is the limit.
    return builtToPack && recovery->Is(SectionType::PlateExchanger) ? height : std::min(height, room);
}

double CFiltriACellaRec::GetPressureDrop(AirLine)
{
    ClearDrops();
    ComputeInitialDrops();
    // The 3600 turns an hourly flow into a velocity per second.
    m_faceVelocity = SafeDivide(AtAltitude(PortataRec), AreaFiltri * 3600);
    DpFinaleFiltro = kPanelFinalDrop;
    DpMedioFiltro = DesignDrop(DpInizialeFiltro, DpFinaleFiltro);
    return DpMedioFiltro;
}

double CFiltriACellaRec::GetFaceRefHeight()
{
    return CelleOrizzontali ? AltFacciaOmegaRec : Offer().GetAltOmega(kWholeUnit);
}
