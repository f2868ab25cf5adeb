// The inspection door: where it lies, the profiles that frame it, and which way the pressure acts on it.

#include "model/sections/base_sect.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/offer/section_roles.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "model/sections/wall_divisions.h"

#include <algorithm>

namespace walls {
namespace {

constexpr int kShortNeighbour = 80;
// Inclusive: a door of exactly 300 still counts as narrow.
constexpr double kWidestNarrowDoor = 300;
/// Walls this thick together need a sill and a head of their own on a pressure door.
constexpr int kWallsWithSill = 90;
constexpr double kSillHeight = 100;

// Only the value 1 switches the extra rails on; with any other, a pressure door gets the same
// posts and lintel as a plain one.
bool UsePressureDoorFrame()
{
    return GetConfigValue("CORNICEPORTEPRESSIONE") == 1;
}

/// Lays the profiles of one door. "Start" and "end" go with the air, so in a reversed section the start is the right.
class DoorFrame {
public:
    // Start, length and heights are copied here, so Layout().start must be set before the frame is
    // made. m_offer has to stay declared ahead of m_wall, m_omega and m_height, whose initialisers
    // read it.
    DoorFrame(CBaseSect& section, infoPannelliSezione& module)
        : m_section(section), m_offer(section.Offer()), m_module(module), m_door(section.Door()),
          m_wall(section.GetDoorSide(wall::OfSide(m_offer.unit.latoispezione))), m_second(section.HasSecondDoor()),
          m_reversed(IsReversed(section)), m_x0(section.Layout().start), m_length(section.GetLength()),
          m_omega(m_offer.GetOmega()), m_height(m_offer.GetAltOmega(section.GetPosition()))
    {
    }

    // The order matters: the posts need the width and shift, the end needs to know whether a start
    // post was placed, the lintel needs the final width, and the pressure rails take their share
    // from the height that the lintel may have set.
    void Build()
    {
        // Asked even when the extra rails are switched off, because the base version also stores
        // its answer in the section's flag.
        const bool pressure = m_section.HasPressureDoor();
        m_door.PriceHardware(true);
        m_section.SetDoorHardware();
        // -1 means no position, since 0 is a real one at the section's start.
        m_door.startPosition = m_door.endPosition = -1;
        m_door.height = std::min(m_section.GetMaxDoorHeight(), m_height);

        ChooseWidth();
        if (m_reversed)
            AddReversedStart();
        else
            AddStart();
        AddEnd();
        // Both get the same value, so that the next run can tell a width left by the frame from
        // one set since.
        m_door.width = m_door.framedWidth = m_width;
        m_door.narrow = m_width <= kWidestNarrowDoor;

        if (m_height > m_section.GetMaxDoorHeight())
            AddLintel();
        if (pressure && UsePressureDoorFrame())
            AddPressureFrame();
    }

private:
    void Put(const infoOmega& profile)
    {
        m_module.pareti[m_wall].AddOmega(profile);
        if (m_second)
            OtherWall().AddOmega(profile);
    }
    // Sides B and D are the pair; a door wall other than B has B as its opposite.
    infoPareteSezione& OtherWall() { return m_module.pareti[m_wall == wall::SideB ? wall::SideD : wall::SideB]; }
    infoOmega Post(double x) const { return infoOmega::Vertical(x, 0, m_height); }

    /// From the section's start to the opening, and from the opening to the section's end.
    double Before() const { return m_shift + (m_startPlaced ? m_omega : 0); }
    // Follows m_width, m_shift and m_startPlaced as they change, so its value depends on the step
    // reached. With length 1000, a placed start post of 50 and width 600, it is 350; in a reversed
    // section the opening then runs from 350 to 950.
    double Rest() const { return m_length - Before() - m_width; }
    double OpeningX() const { return m_x0 + (m_reversed ? Rest() : Before()); }
    double PostsAllowed() const { return m_betweenPosts ? 2 * m_omega : m_omega; }
    bool Fits() const { return m_length >= m_shift + m_width + PostsAllowed(); }

    // The layout counts one lower than the positions: a section at position 6 ends its row when
    // last is 5.
    bool EndsUpperRow() const
    {
        const UnitLayout& layout = m_offer.layout;
        return m_section.IsOnTop() && !m_section.Next() &&
               IsOneOf(m_section.GetPosition() - 1, layout.topBefore.last, layout.topAfter.last);
    }

    void ChooseWidth()
    {
        // What the last frame made of the width is no wish of the section's.
        if (m_door.width == m_door.framedWidth)
            m_door.width = m_door.wantedWidth;
        // If 0 was wanted and the frame made 600, the next run finds 600 in both fields, goes back
        // to 0 and works the width out afresh. A width changed to 700 differs from the framed one
        // and becomes the new wish.
        m_door.wantedWidth = m_door.width;

        // Must follow the restoring above, as the base version returns Door().width.
        m_width = m_section.GetDoorOpeningWidth(m_module);
        if (m_width == 0 && COffer::IsFiltro(&m_section)) {
            FillFilterSection();
            return;
        }
        m_shift = WholePart(m_section.GetDoorShift());
        if (m_width != 0)
            return;
        const int standard = m_offer.build.LENPORTA1;
        m_fillsSection = m_shift == 0 && m_length > standard && m_length < m_offer.build.LENPORTA2;
        // With doors of 500 and 700 and a profile of 50, a section of 600 is filled by a door of
        // 550, one of 450 gets 400, and one of 900 keeps the standard 500. Both limits are
        // exclusive.
        m_width = m_fillsSection || standard > m_length ? m_length - m_omega : standard;
    }

    /// The cells are drawn out sideways, so the door is as wide as the section allows.
    void FillFilterSection()
    {
        CBaseSect* next = m_section.Next();
        CBaseSect* previous = m_section.Prev();
        const bool postAfter = (SharesCasing(next) && StartJoin(*next) != ModuleJoin::Ring) || EndsUpperRow();
        const bool postBefore =
            SharesCasing(previous) && EndJoin(*previous) != ModuleJoin::Ring && previous->GetLength() != 0;
        // Each flag counts as 0 or 1: a length of 600 with profiles of 50 gives 500 between two
        // posts, 550 beside one and 600 with none.
        m_width = m_length - (postAfter + postBefore) * m_omega;
        // Makes PostsAllowed() reckon with two profiles, so that 500 + 100 still fits exactly in
        // 600.
        m_betweenPosts = postAfter && postBefore;
    }

    /// The module begins here for now, but will be joined to the two-row section before it.
    bool JoinsReturnSection() const
    {
        // Only a section at the very start of a lower module can qualify, hence the tests on m_x0
        // and superiore.
        const CBaseSect* previous = m_section.Prev();
        if (!previous || !m_offer.IsDivisione3Serr() || m_x0 != 0 || m_module.superiore)
            return false;
        const UnitBuild& build = m_offer.build;
        const int height = m_offer.unit.AltezzaMacchina;
        const bool dividedBox = previous->Is(SectionType::ThreeWayMixingBox) && m_offer.IsStacked() &&
                                (height > build.ALTMONOBLOCCO3SERRANDE || build.TIPODIVISIONE3SERR == 1);
        if (!dividedBox && !IsHeatRecovery(previous->GetSectType()))
            return false;

        // With FIANCO set, the limit is compared with twice the outer base; otherwise a stacked
        // unit must keep within both the length and the height limit, and an unstacked one joins
        // without further tests.
        const double longest = GetConfigValue("MAXLENMODULO2");
        if (m_offer.unit.FIANCO)
            return longest < 2 * m_offer.GetBaseEsterna(kWholeUnit);
        return !m_offer.IsStacked() || (m_offer.layout.length <= longest && height <= build.ALTMONOBLOCCO);
    }

    void AddStart()
    {
        CBaseSect* previous = FrameNeighbour(m_section, SectionEnd::Start);
        const bool needed = m_shift > 0 || EndsOpenOnInspectionSide(previous);
        // The first door needs no post here, but the opposite wall has a second door and the
        // neighbour shares the casing.
        const bool onlySecond = !needed && m_second && SharesCasing(previous);
        // The position stays -1 only for an unshifted door at position 1 with no neighbour to
        // frame against.
        if (previous || m_shift > 0 || m_section.GetPosition() != 1)
            m_door.startPosition = m_shift;

        const double x = m_x0 + m_shift;
        // At x = 0 a post would stand at the module's edge, so it is left out unless the section
        // before will be joined on.
        if ((needed || onlySecond) && (x > 0 || JoinsReturnSection())) {
            const bool ringIsThere = m_shift == 0 && StartJoin(m_section) == ModuleJoin::Ring;
            // A ring counts as placed because it takes up the same width as a post. The second
            // door's own post lies before the section, so it does not move the opening.
            m_startPlaced = ringIsThere || !onlySecond;
            // The neighbour's own end profile serves the first door; the second gets one in line with it.
            if (!ringIsThere && onlySecond)
                OtherWall().AddOmega(Post(x - m_omega));
            else if (!ringIsThere)
                Put(Post(x));
        }
    }

    void AddReversedStart()
    {
        CBaseSect* next = FrameNeighbour(m_section, SectionEnd::End);
        // The air enters at the right here, so the neighbour at the End side decides about the
        // start post.
        m_startPlaced = m_shift > 0 || (SharesCasing(next) && StartJoin(*next) == ModuleJoin::None);
        if (m_startPlaced || m_section.GetPosition() != 1)
            m_door.startPosition = m_shift;
        // With x0 0, length 1000, no shift and a profile of 50, the post stands at 950, just right
        // of the opening.
        if (m_startPlaced)
            Put(Post(m_x0 + m_length - m_shift - m_omega));
    }

    void AddEnd()
    {
        // ChooseWidth() took off one profile for a post; with no start post in the last section it
        // is given back, so 550 in a section of 600 becomes 600.
        if (m_fillsSection && !m_startPlaced && m_section.IsUltima())
            m_width += m_omega;

        const double x = m_reversed ? OpeningX() - m_omega : OpeningX() + m_width;
        if (WantsEnd() && (m_reversed ? HasRoomForReversedEnd(x) : HasRoomForEnd())) {
            Put(Post(x));
            // Measured from the section's left edge in both directions of flow, while
            // startPosition holds the shift from the end where the air enters.
            m_door.endPosition = WholePart(x - m_x0);
        } else if (Rest() <= m_omega || (Rest() <= m_offer.build.PANNMINIMO && EndsWithWall())) {
            // Without a post of its own the door reaches to the ring, or to the end of the section.
            const ModuleJoin join = m_reversed ? StartJoin(m_section) : EndJoin(m_section);
            // Rest() is read before the width grows: 550 in a section of 600 becomes 600, or stays
            // 550 when a ring takes the last 50.
            m_width += Rest() - (join == ModuleJoin::Ring ? m_omega : 0);
        }
    }

    bool EndsWithWall() const { return !m_reversed && (m_section.IsUltima() || ClosesStretchEmpty(m_section.Next())); }

    bool WantsEnd() const
    {
        CBaseSect* next = EffectiveNext(m_section);
        CBaseSect* previous = m_section.Prev();
        const bool wanted = Fits() || (SharesCasing(next) && EndJoin(m_section) != ModuleJoin::Ring) ||
                            (m_reversed && SharesCasing(previous) && StartJoin(*previous) != ModuleJoin::Ring);
        // The first answer stands if more than a profile's width is left or the next section
        // begins without a ring. Otherwise a post is wanted only for an open joint before a
        // reversed section, or at the end of the upper row.
        if (!wanted || Rest() > m_omega || (next && StartJoin(*next) != ModuleJoin::Ring))
            return wanted;
        return (m_reversed && previous && EndJoin(*previous) != ModuleJoin::Ring) || EndsUpperRow();
    }

    bool HasRoomForReversedEnd(double x) const
    {
        CBaseSect* previous = m_section.Prev();
        if (m_section.IsPrima() && Rest() <= m_omega)
            return false;
        // An empty first section before this one leaves the wall's edge close by, so the post must
        // stand more than the smallest panel away from m_x0.
        return !(previous && previous->IsPrima() && previous->GetLength() == 0 && m_x0 >= x - m_offer.build.PANNMINIMO);
    }

    bool HasRoomForEnd() const
    {
        const double smallest = m_offer.build.PANNMINIMO;
        const bool vertical = m_offer.unit.Verticale;
        if (m_section.IsUltima()) {
            if (Rest() <= m_omega && !(vertical && m_section.IsLast()))
                return false;
            if (vertical && m_section.GetPosition() == m_offer.unit.PosRipresa + 1 && m_length - m_width < smallest)
                return false;
        }
        // What remains must hold the post and the smallest panel: with 50 and 100, at least 150.
        if (ClosesStretchEmpty(m_section.Next()) && Rest() < m_omega + smallest)
            return false;
        if (Rest() == 0 && ClosesStretchEmpty(m_section.Next(2)))
            return false;
        const double spare = m_length - m_shift - m_width - PostsAllowed();
        // With nothing to spare, a ring at the end already stands where the post would go.
        return spare != 0 || EndJoin(m_section) != ModuleJoin::Ring;
    }

    void AddLintel()
    {
        const auto hasSideDamper = [](const CBaseSect* box, int position) {
            return box && box->Is(SectionType::OneWayMixingBox) &&
                   box->GetValAccessorio(acc::DamperPosition) == position;
        };
        // The inspection height replaces the one set in Build(), and the lintel lies directly on
        // top of it.
        m_door.height = m_section.GetAltezzaIspezione();
        infoOmega lintel = infoOmega::Horizontal(OpeningX(), m_door.height, m_width);
        if (!m_section.IsPrima() && m_section.GetPosition() >= 3) {
            // A damper on the side in the section before moves the lintel one profile to the left
            // at full length; one on this section's far side shortens it instead.
            if (hasSideDamper(m_section.Prev(), val::DamperOnSide))
                lintel.posx -= m_omega;
            else if (hasSideDamper(&m_section, val::DamperOnFarSide))
                lintel.lunghezza -= m_omega;
        }
        Put(lintel);
    }

    /// A door that opens inwards closes against a profile on all four sides.
    void AddPressureFrame()
    {
        const double sill = m_offer.GetSpessPannPos() == kWallsWithSill ? kSillHeight : 0;
        // Each rail lowers the door by its own profile and the sill: with 50 and 100, two rails
        // bring 2000 down to 1700.
        const auto addRail = [&](double y) {
            Put(infoOmega::Horizontal(OpeningX(), y, m_width));
            m_door.height -= m_omega + sill;
        };
        // Where the wall is higher than the door may be, AddLintel() has already closed the top.
        if (m_section.GetMaxDoorHeight() > m_height)
            addRail(m_height - m_omega - sill);
        addRail(sill);
    }

    CBaseSect& m_section;
    COffer& m_offer;
    infoPannelliSezione& m_module;
    SectionDoor& m_door;
    int m_wall;
    bool m_second;
    bool m_reversed;
    double m_x0;
    double m_length;
    double m_omega;
    double m_height;

    double m_width = 0;
    int m_shift = 0;
    // Read by Before(), and so by Rest() and OpeningX(); it must be settled before the end post is
    // placed.
    bool m_startPlaced = false;
    bool m_betweenPosts = false;
    bool m_fillsSection = false;
};

/// A fan as seen from a section, by their positions along the unit.
struct FanView {
    int section;
    int fan;
    int returnIndex;
    bool sectionOnTop;
    bool fanOnTop;
    bool inverted;

    // Strict on both sides, so a section at the fan's own position gets false. Section 5 with a
    // fan at 3 gets true, unless the fan is inverted.
    bool BlowsTowardsSection() const { return inverted ? section < fan : section > fan; }
    /// The same where the air of the row runs towards the start of the unit.
    bool BlowsBackTowardsSection() const { return inverted ? section > fan : section < fan; }
    bool BeforeReturn() const { return section <= returnIndex; }
};

// soFar carries the result of the fans already looked at; only the last return uses it, while in
// the other branches the current fan alone decides.
bool AfterReturnFan(const FanView& at, SectionType returnType, bool vertical, bool soFar)
{
    if (returnType == SectionType::RotaryExchanger)
        return vertical ? (at.section < at.fan) == at.inverted : at.BlowsBackTowardsSection();
    if (returnType != SectionType::PlateExchanger)
        return at.BlowsTowardsSection();

    // The section is in the upper row past the return and the fan lies earlier in the lower row,
    // so only the fan's direction counts.
    if (at.sectionOnTop && !at.BeforeReturn() && at.section > at.fan && !at.fanOnTop)
        return !at.inverted;
    if (at.section < at.returnIndex && at.fan <= at.returnIndex)
        return (at.section <= at.fan) == at.inverted;
    return soFar || (at.sectionOnTop ? at.BlowsBackTowardsSection() : at.BeforeReturn() && !at.inverted);
}

// Without a crossing section the order along the unit settles it; with one, a result already true
// is kept unless both lie in the upper row, up to the return.
bool AfterSupplyFan(const FanView& at, SectionType returnType, bool soFar)
{
    if (!IsOneOf(returnType, SectionType::PlateExchanger, SectionType::ThreeWayMixingBox))
        return at.BlowsTowardsSection();
    if (returnType == SectionType::PlateExchanger && at.BeforeReturn() && at.sectionOnTop && at.fanOnTop &&
        at.section != at.fan)
        return at.BlowsTowardsSection();
    return soFar || (at.sectionOnTop ? at.BeforeReturn() && at.inverted : at.BlowsTowardsSection());
}

} // namespace

// Steps over one short neighbour in the same casing, unless it is a cell filter with a length. The
// section behind it is returned whatever its length, and may be null.
CBaseSect* FrameNeighbour(const CBaseSect& section, SectionEnd end)
{
    const auto at = [&](int distance) {
        return end == SectionEnd::End ? section.Next(distance) : section.Prev(distance);
    };
    CBaseSect* near = at(1);
    const bool passedOver = SharesCasing(near) && near->GetLength() <= kShortNeighbour &&
                            !(near->Is(SectionType::CellFilter) && near->GetLength() > 0);
    return passedOver ? at(2) : near;
}

bool ClosesStretchEmpty(CBaseSect* section)
{
    return section && section->GetLength() <= 0 && section->IsUltima();
}

// Profiles go into the module and sizes into the section's Door(), so nothing of the frame object
// needs to outlive the call.
void AddDoorFrame(CBaseSect& section, infoPannelliSezione& module)
{
    DoorFrame(section, module).Build();
}

double GetDoorFrameOffset(CBaseSect& section)
{
    return section.HasPressureDoor() ? section.Door().pressureFrameOffset : 0;
}

bool IsUnderPressure(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    const CBaseSect* returnSection = offer.GetReturnSection();
    const SectionType returnType = returnSection ? returnSection->GetSectType() : SectionType::None;

    // The two airs cross in these, so that ahead of them the rows trade places.
    const bool crossing = IsOneOf(returnType, SectionType::PlateExchanger, SectionType::ThreeWayMixingBox);
    const bool ahead = section.GetPosition() <= offer.unit.PosRipresa;
    // Return air normally runs in the upper row. Ahead of a crossing return section it runs in the
    // lower one, and ahead in a vertical unit it counts as return air in both.
    const bool inReturnAir = (ahead && offer.unit.Verticale) || section.IsOnTop() != (crossing && ahead);

    // With no fan in the same air the answer stays false.
    bool pressure = false;
    for (const CBaseSect* fan : offer.Sections(true)) {
        if (!fan->Is(SectionType::Fan) || fan->m_returnLine != inReturnAir)
            continue;
        const auto* role = dynamic_cast<const FanRole*>(fan);
        // A fan without the FanRole interface counts as not inverted.
        const FanView view{section.GetPosition(), fan->GetPosition(), offer.unit.PosRipresa,
                           section.IsOnTop(),     fan->IsOnTop(),     role && role->IsInverted()};
        pressure = inReturnAir ? AfterReturnFan(view, returnType, offer.unit.Verticale, pressure)
                               : AfterSupplyFan(view, returnType, pressure);
    }
    return pressure;
}

} // namespace walls

bool CBaseSect::HasPressureDoor()
{
    // Without an inspection door the fans are not looked at, and the flag is cleared.
    const bool pressure = HasInspectionDoor() && walls::IsUnderPressure(*this);
    SetPressureDoorFlag(pressure);
    return pressure;
}

double CBaseSect::GetDoorOpeningWidth(const infoPannelliSezione&)
{
    return Door().width;
}

double CBaseSect::GetDoorPosX(const infoPannelliSezione&)
{
    using namespace walls;
    if (Door().automatic) {
        const bool afterPost =
            !IsPrima() &&
            (StartJoin(*this) != ModuleJoin::None ||
             (EndsOpenOnInspectionSide(FrameNeighbour(*this, SectionEnd::Start)) && !IsReversed(*this) && !IsUltima()));
        // Only an automatic door has its offset rewritten; one set by hand is kept. A start of
        // 1200 and a profile of 50 give 1250 after a post.
        Door().offset = Layout().start + (afterPost ? m_offer.GetOmega() : 0);
    }
    // The profile size is added to the result and not stored, so repeated calls do not add up.
    return m_offer.GetDimProfilo() + Door().offset;
}

double CBaseSect::GetDoorShift()
{
    const UnitBuild& build = m_offer.build;
    const int omega = m_offer.GetOmega();
    // An effective length of zero means there is none, and the plain length is used.
    const double length = GetEffectiveLength() != 0 ? GetEffectiveLength() : GetLength();
    if (length <= build.LENPORTA2)
        return 0;

    const double toEnd = length - build.LENPORTA1 - omega;
    if (Door().width < build.LENPORTA2 && length > build.LENPORTA2 + omega) {
        const CBaseSect* next = walls::EffectiveNext(*this);
        const bool postAtEnd = !IsUltima() && (!next || walls::SharesCasing(next));
        // With a standard door of 500, profiles of 50 and length 1200, toEnd is 650; a post at the
        // end makes it 600, so that 600 + 50 + 500 + 50 fills the section.
        return postAtEnd ? toEnd - omega : toEnd;
    }
    // In the first section a shift below the smallest panel difference would leave too narrow a
    // strip, so the door goes to the start.
    return IsPrima() && toEnd < GetConfigValue("DIFFPANNELLOMINIMO") ? 0 : toEnd;
}

double CBaseSect::GetMaxDoorHeight()
{
    const double own = GetSectMaxDoorHeight();
    // A section limit of zero or less means none, and the configured one applies.
    return own > 0 ? own : GetConfigValue("ALTMAXPORTA");
}

double CBaseSect::GetAltezzaIspezione()
{
    double height = m_offer.GetAltOmega(m_position);
    // Leaves room above the door for the lintel and the smallest panel: a height of 2000 over a
    // limit of 1800, with 50 and 200 taken off, gives 1750. The configured maximum caps the result
    // in either case.
    if (height > GetMaxDoorHeight())
        height -= m_offer.GetOmega() + GetConfigValue("MINPANPORTA");
    return std::min(height, GetConfigValue("ALTMAXPORTA"));
}
