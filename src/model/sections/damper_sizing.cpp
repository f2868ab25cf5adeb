// Sizing an opening, placing its dampers on their face, and checking a size that the user has typed.

#include "model/sections/base_sect.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper_catalogue.h"
#include "model/sections/damper_extents.h"
#include "model/sections/damper_search.h"

#include <algorithm>

namespace {

using enum SectionType;

constexpr double kFallbackVelocity = 3.5;
constexpr int kNarrowestDamper = 200;
constexpr int kLeastBladeHeight = 100;
constexpr int kMiddleDamperRole = 3;

/// One request to size or place the holder's dampers on a face of the section.
class DamperSizing {
public:
    // Keeps references to the request and to the holder's state, so both must outlive this object,
    // and results go straight into the holder's damper. m_internal is worked out here from the
    // damper's own flag, so the caller has to set that flag first.
    DamperSizing(CBaseSect& section, CBaseSect& holder, const DamperRequest& request);

    void Size();
    void Place();

private:
    bool UsesStoredSizes() const;
    void SetReferenceExtents();
    void TakeStoredSize();
    DamperSize LimitToFace(DamperSize size) const;
    DamperRow SizeWholeFace();
    DamperRow SizeByVelocity();

    void ProposeAlignment();
    void RepairOffsets();
    void SpreadDampers();

    CBaseSect& m_section;
    CBaseSect& m_holder;
    const DamperRequest& m_request;
    const COffer& m_offer;
    SectionDamper& m_state;
    infoSerranda& m_damper;
    const DamperRange m_range = DamperRange::Read();
    const int m_faceWidth;
    const int m_faceHeight;
    const bool m_internal;
    DamperFace m_face;
};

DamperSizing::DamperSizing(CBaseSect& section, CBaseSect& holder, const DamperRequest& request)
    : m_section(section), m_holder(holder), m_request(request), m_offer(section.Offer()), m_state(holder.DamperState()),
      m_damper(m_state.damper), m_faceWidth(m_offer.GetBaseOmega(section.GetPosition())),
      m_faceHeight(m_offer.GetAltOmega(section.GetPosition())),
      m_internal(m_damper.internal || IsMixingDamperRole(request.role)), m_face(FaceOfDamperPosition(request.position))
{
    if (m_face == DamperFace::None && request.role == kMiddleDamperRole)
        m_face = m_offer.unit.FIANCO ? DamperFace::Side : DamperFace::End;
}

bool DamperSizing::UsesStoredSizes() const
{
    return m_state.MANUALE || (m_state.fixedSizeAvailable && GetConfigInt("DIMSERRFISSE") != 1);
}

/// Several dampers share the face equally.
void DamperSizing::SetReferenceExtents()
{
    const FaceExtent extent = ReferenceExtent(m_section, m_holder, m_face, m_request.role, !UsesStoredSizes());
    // A count of at least 1 keeps dimX and dimY from being empty; Place takes the number of
    // dampers from their size, and ProposeAlignment reads their front.
    const int count = std::max(m_damper.count, 1);
    // Several dampers in a side face stand one above the other, so they do not share its length.
    const int sharing = m_face == DamperFace::Side ? 1 : count;
    // Two dampers across 1400 with omega 50 get 700 - 25 = 675 each, as the one profile between
    // them is taken half from either.
    m_damper.dimX.assign(count, WholePart(extent.across / sharing - m_offer.GetOmega() * (sharing - 1) / 2.0));
    m_damper.dimY.assign(count, WholePart(extent.along));
}

void DamperSizing::Size()
{
    if (UsesStoredSizes()) {
        TakeStoredSize();
    } else {
        const DamperRow row = m_request.position == val::DamperOnWholeEnd ? SizeWholeFace() : SizeByVelocity();
        m_damper.count = row.count;
        m_damper.SetSize(std::max(row.width, kNarrowestDamper), row.height);
    }
    m_damper.airFlow = m_request.airFlow;
    SetReferenceExtents();
}

void DamperSizing::TakeStoredSize()
{
    const bool internalSize = m_state.MANUALE && m_internal && m_request.role != kMiddleDamperRole;
    const DamperSize stored = internalSize                 ? m_state.internalFace
                              : m_face == DamperFace::Side ? m_state.sideFace
                              : m_face == DamperFace::Top  ? m_state.topFace
                                                           : m_state.endFace;
    // DamperSize takes the height first. The size already on the damper is the starting value; it
    // stays when no complete size is stored, and also when it is complete, MANUALE is set and the
    // fixed size is not called for.
    DamperSize size{m_damper.height, m_damper.width};
    if (stored.IsComplete()) {
        if (m_state.MANUALE && m_state.fixedSizeAvailable && GetConfigInt("DIMSERRFISSE") == 1) {
            const DamperSize wholeFace{double(m_offer.GetAltOmega(kWholeUnit)),
                                       double(m_offer.GetBaseOmega(kWholeUnit))};
            size = m_damper.openingOnly && m_face == DamperFace::End && !internalSize ? wholeFace : stored;
        } else if (!m_state.MANUALE || !size.IsComplete()) {
            size = internalSize ? stored : LimitToFace(stored);
        }
    }
    m_damper.count = 1;
    m_damper.SetSize(size.width, size.height);
}

DamperSize DamperSizing::LimitToFace(DamperSize size) const
{
    const bool inside = m_damper.internal || m_request.role == kMiddleDamperRole;
    const int width = m_faceWidth - (inside ? m_range.internalWidthCut : 0);
    const int height = m_faceHeight - (inside ? m_range.internalHeightCut : 0);
    // One step fewer than the face would hold, but at least one blade: a height of 650 with a step
    // of 100 and an allowance of 70 gives 5 blades and so a limit of 570.
    const int blades = std::max(1, height / m_range.heightStep - 1);
    if (m_face != DamperFace::Side)
        size.width = std::min<double>(size.width, width);
    if (m_face != DamperFace::Top)
        size.height = std::min<double>(size.height, m_range.allowance + blades * m_range.heightStep);
    return size;
}

DamperRow DamperSizing::SizeWholeFace()
{
    DamperCandidate size{.internal = m_internal, .face = m_face, .role = m_request.role};
    size.width =
        std::min(m_faceWidth - (m_internal ? m_range.internalWidthCut : 0), WholePart(m_offer.build.maxDamperLength));
    if (GetConfigInt("SERRFRONTALETOTALE") == 1) {
        const int betweenFlanges =
            m_offer.GetAlt(m_section.GetPosition()) - WholePart(2 * m_section.GetLenFlangia(true));
        size.height = m_internal ? betweenFlanges : m_faceHeight;
        m_section.ValidateDamperSize(m_holder, size);
    } else {
        // The 1 taken off keeps the damper lower than the face even where whole blades would fit
        // exactly, apart from the minimum of one blade: a face of 670, an allowance of 70 and a
        // step of 100 give 599 / 100 = 5 blades and a height of 570, not 670.
        const int blades = std::max(1, (m_faceHeight - m_range.allowance - 1) / m_range.heightStep);
        size.height = m_range.allowance + blades * m_range.heightStep;
    }
    return {1, size.width, size.height};
}

DamperRow DamperSizing::SizeByVelocity()
{
    double velocity = GetConfigValue("VELFORO");
    double maxRatio = m_range.maxRatio;
    if (m_request.grille) {
        velocity = GetConfigValue("VELGRIGLIA");
    } else if (!m_damper.openingOnly || velocity <= 0) {
        if (const InfoLimitiSerrande* limits = FindDamperLimits(m_request.role, m_request.airFlow)) {
            velocity = limits->velocity;
            maxRatio = limits->maxRatio;
        }
    }
    velocity = m_section.GetDamperVelocity(m_holder, velocity > 0 ? velocity : kFallbackVelocity, m_request);
    // The fallback is applied both before and after the section has had its say, because the
    // search divides by this velocity.
    m_damper.velocity = velocity > 0 ? velocity : kFallbackVelocity;

    // On a side face the dampers' width runs up the face, so the room for it is the face's height.
    return SearchDamperSize({
        .airFlow = m_request.airFlow,
        .velocity = m_damper.velocity,
        .maxRatio = maxRatio,
        .face = m_face,
        .role = m_request.role,
        .internal = m_internal,
        .room = m_face == DamperFace::Side ? m_faceHeight : DamperFaceWidth(m_section),
        .unitFaceWidth = m_offer.GetBaseOmega(kWholeUnit),
        .unitFaceHeight = m_offer.GetAltOmega(kWholeUnit),
        .omega = m_offer.GetOmega(),
        .smallestPanel = WholePart(m_offer.build.PANNMINIMO),
        .longestDamper = WholePart(m_offer.build.maxDamperLength),
        .validate = [this](DamperCandidate& size) { return m_section.ValidateDamperSize(m_holder, size); },
    });
}

void DamperSizing::Place()
{
    // The section's length follows its dampers, and may have changed since this one was sized.
    SetReferenceExtents();
    const size_t count = m_damper.dimX.size();
    if (m_state.POSSERR) {
        m_damper.horizontal = DamperAcross::Centred;
        m_damper.vertical = DamperAlong::Fixed;
        if (!m_section.Is(ThreeWayMixingBox))
            RepairOffsets();
        // Offsets that exist are kept; resize adds a value only for a damper that has none, and
        // puts it against the far edge of the face. posY must already hold an offset, since its
        // front is read.
        m_damper.posX.resize(count, m_faceWidth - m_damper.width);
        m_damper.posY.resize(count, m_damper.posY.front());
        return;
    }

    // Fixed may remain from an earlier placement under POSSERR, so it is put back to Centred
    // before a new alignment is proposed.
    if (m_damper.vertical == DamperAlong::Fixed)
        m_damper.vertical = DamperAlong::Centred;
    ProposeAlignment();
    m_section.ConfigureDamper(m_holder, FaceOfDamperPosition(m_request.position), m_request);
    m_damper.posX.assign(count, 0);
    m_damper.posY.assign(count, 0);

    // On a side face the damper's height runs along the unit, which is the direction of posX.
    infoSerranda onFace = m_damper;
    // The swap is made on a copy and just the offsets are brought back, so the damper itself keeps
    // its width and height.
    if (m_face == DamperFace::Side)
        std::swap(onFace.width, onFace.height);
    for (size_t i = 0; i < count; ++i)
        m_section.PlaceDamper(onFace, static_cast<int>(i), 0);
    m_damper.posX = onFace.posX;
    m_damper.posY = onFace.posY;
    if (count > 1 && !(IsHeatRecovery(m_section.GetSectType()) && m_face == DamperFace::End))
        SpreadDampers();
}

void DamperSizing::ProposeAlignment()
{
    if (IsMultizone(m_section.GetSectType()))
        return;
    const double room = m_face == DamperFace::Side ? m_damper.dimY.front() : m_damper.dimX.front();
    if (m_damper.width == room)
        m_damper.vertical = m_face == DamperFace::End ? DamperAlong::Centred : DamperAlong::Near;

    const int role = m_request.role;
    const bool atFarEnd = m_section.Is(PlateExchanger)
                              ? role == 4 || m_face == DamperFace::End
                              : role == 1 && IsOneOf(m_section.GetSectType(), RotaryExchanger, ThreeWayMixingBox);
    // This test comes last and so overrides the alignment chosen above for a damper that takes the
    // whole room.
    if (atFarEnd && !m_offer.IsStacked())
        m_damper.vertical = DamperAlong::Far;
}

/// Moves an opening that the user has placed to where it fits and leaves no sliver of a panel.
void DamperSizing::RepairOffsets()
{
    const auto repair = [this](double& offset, double extent, double size) {
        const double smallest = m_offer.build.PANNMINIMO;
        // One damper of 800 in 1400 has 600 to spare: with a smallest panel of 200, an offset of
        // 150 becomes 0 and one of 700 is pulled back to 600. A pair must also leave room for two
        // profiles, or its offset becomes 0.
        const double spare = extent - m_damper.count * size;
        if (offset < smallest || spare - (2 * m_damper.count - 2) * m_offer.GetOmega() < smallest)
            offset = 0;
        offset = std::min(offset, std::max(spare, 0.0));
    };
    const double run = RunFrom(m_section).length;
    if (m_face == DamperFace::Side) {
        // The extents change places on a side face: the damper's height is measured along the unit
        // and its width up the face.
        repair(m_damper.posX.front(), run, m_damper.height);
        repair(m_damper.posY.front(), m_faceHeight, m_damper.width);
    } else if (m_face != DamperFace::None) {
        repair(m_damper.posX.front(), m_faceWidth, m_damper.width);
        repair(m_damper.posY.front(), m_face == DamperFace::End ? m_faceHeight : run, m_damper.height);
    }
}

/// Two dampers stand against the two edges of their face, where the wall's profiles expect them.
void DamperSizing::SpreadDampers()
{
    const bool onSide = m_face == DamperFace::Side;
    std::vector<double>& offsets = onSide ? m_damper.posY : m_damper.posX;
    offsets.front() = 0;
    offsets.back() = (onSide ? m_faceHeight : DamperFaceWidth(m_section)) - m_damper.width;
}

/// A damper narrower than its face leaves room for a panel on one side or on both, and takes at least a third of the
/// rest.
bool LeavesSoundPanels(double width, double faceWidth, double margin)
{
    // For a face of 1400 and a margin of 250, the range is 300 to 900 with panels on both sides
    // and about 383 to 1150 with a panel on one. Together they accept 300 to 1150, and beyond that
    // only the full 1400.
    const auto within = [&](double widest) { return width >= widest / 3 && width <= widest; };
    return width == faceWidth || within(faceWidth - 2 * margin) || within(faceWidth - margin);
}

} // namespace

void CBaseSect::DimensionaSerranda(CBaseSect& holder, const DamperRequest& request)
{
    infoSerranda& damper = holder.Damper();
    // Cleared before the air flow is looked at, so that even a request that ends early leaves no
    // old split behind; dividing the roof may set it again.
    damper.split = false;
    DamperRequest asked = request;
    // A request without an air flow takes over the damper's own; when neither is positive, size
    // and place stay as they were.
    if (asked.airFlow <= 0)
        asked.airFlow = damper.airFlow;
    if (asked.airFlow <= 0)
        return;

    damper.openingOnly = IsOneOf(asked.type, val::NoDamper, val::NoSecondDamper, val::NoMiddleDamper,
                                 val::NoRecoveryDamper, val::NoRecirculation);
    damper.internal = IsInternalDamper(asked.position) ||
                      IsOneOf(asked.type, val::InternalDamper, val::InternalSecondDamper, val::InternalRecoveryDamper);
    DamperSizing sizing(*this, holder, asked);
    asked.placeOnly ? sizing.Place() : sizing.Size();
}

bool CBaseSect::IsInternalDamper(int positionValue) const
{
    // An end position counts as internal only in a section that is neither first nor last, and the
    // section right after PosRipresa is excepted.
    return IsOneOf(positionValue, val::DamperOnEnd, val::SecondDamperOnEnd, val::DamperOnWholeEnd) && !IsFirst() &&
           !IsLast() && m_position != m_offer.unit.PosRipresa + 1;
}

bool CBaseSect::CheckDamperSize(double width, double& height, int positionValue, bool internal, double airFlow)
{
    const DamperRange range = DamperRange::Read();
    const DamperFace face = FaceOfDamperPosition(positionValue);
    const int faceHeight = m_offer.GetAltOmega(m_position);
    const int room = face == DamperFace::Side ? faceHeight : m_offer.GetBaseOmega(m_position);

    // The new height includes the frame and goes back to the caller even if the size is then
    // refused: 430 with a step of 100 and an allowance of 70 becomes 470.
    height = WholePart(height) / range.heightStep * range.heightStep + range.allowance;
    // A damper lower than one blade is refused on the end face too, not only on the side and top faces.
    if (height > range.maxHeight || height < range.allowance + kLeastBladeHeight)
        return false;
    if (height > faceHeight - (internal && face != DamperFace::Top ? range.internalHeightCut : 0))
        return false;

    CBaseSect& box = m_owner && IsSubDamper() ? *m_owner : *this;
    // In the roof's strip layout unequal dampers get lines instead of profiles at their sides, so
    // the margin beside them is the panel alone.
    const bool withoutOmega = internal || (GetConfigInt("TIPODIVSERRALTO") == 1 && face == DamperFace::Top &&
                                           box.IsPrima() && HasUnequalDampers(box));
    if (!LeavesSoundPanels(width, room, m_offer.build.PANNMINIMO + (withoutOmega ? 0 : m_offer.GetOmega())))
        return false;
    if (internal && width > room - range.internalWidthCut)
        return false;

    const double fastest = GetConfigValue("VELMAXDAMPER");
    // A limit of 0 or less switches this check off. As an example, 3600 m³/h through 1000 by 500
    // is 1 m³/s over 0.5 m², so 2 m/s.
    return fastest <= 0 || airFlow / 3600 / (width * height / 1e6) <= fastest;
}
