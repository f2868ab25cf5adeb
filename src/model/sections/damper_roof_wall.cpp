// The profiles around an opening in the roof or the floor, where x runs along the unit and y across it.

#include "model/sections/wall_opening.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_extents.h"
#include "model/sections/damper_walls.h"

#include <optional>

namespace {

// Lays the profiles around one opening: a near edge, then either a far edge with sides or strips
// that may run on past the opening. The constructor settles which layout applies and Divide
// carries it out. AddNearEdge leaves m_afterBoxDamper and the holder's split flag for AddSides to
// read, so it has to come first.
class RoofOpening : WallOpening {
public:
    RoofOpening(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                const infoSerranda& damper, double offset);

    void Divide();

private:
    /// The part of the roof that long profiles divide into strips.
    struct Strips {
        double from = 0;
        double run = 0;
        bool closed = false;  ///< By a profile across its end.
        bool trimmed = false; ///< The section's own end profile takes its last omega.
        bool openingAtEnd = false;
    };

    bool NeedsNearEdge() const;
    void AddNearEdge();
    void AddMiddleOfBox();
    void AddFarEdge();
    void AddSides();

    Strips PlanStrips() const;
    void PlanStripsOfBox(Strips& strips) const;
    void AddStripSides(const Strips& strips);
    void AddStripFarEdge(const Strips& strips);
    void AddStripMiddle(const Strips& strips);

    bool HasRoomBeyond() const { return length - m_offset - height - omega > 0; }
    bool HasLinesAcross() const { return IsOneOf(damper.arrangement, arrangement::LinesAcross, arrangement::Plain); }
    /// The dampers leave no room for a panel beside them.
    bool FillsWidth() const;
    // Looks at the opening's own width, whereas AddNearEdge looks at the whole face: with a
    // longest panel of 2000, an opening of 1500 in a face of 2400 is split along its near edge but
    // is not over wide here.
    bool IsOverWide() const { return damper.count == 1 && width > offer.build.maxPanelLength; }
    bool IsOverLong() const { return length > GetConfigValue("MAXLENMODULO2"); }
    bool EndsWithRing() const { return section.GetModuleJoin(SectionEnd::End) == ModuleJoin::Ring; }
    double Middle() const { return Half(faceWidth); }

    const int m_wallIndex;
    const double m_offset;
    // Members are initialised in the order of their declaration, so this has to stand before
    // m_inStrips, whose initialiser reads it.
    const int m_rule = GetConfigInt("TIPODIVSERRALTO");
    const bool m_inStrips;
    const bool m_flatBox;
    const bool m_unequal;
    OpenRun m_run;
    std::optional<double> m_afterBoxDamper; ///< Where the part of the roof that is left to this damper begins.
};

RoofOpening::RoofOpening(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                         const infoSerranda& damper, double offset)
    : WallOpening(section, module, wallIndex, holder, damper), m_wallIndex(wallIndex), m_offset(offset),
      m_inStrips(m_rule == 1 && section.IsPrima()), m_flatBox(IsFlatThreeWayBox(section)),
      m_unequal(HasUnequalDampers(section)), m_run(RunFrom(section))
{
    if (module.tipoModulo > 0 && IsThreeWayBox())
        m_run.length -= section.GetWallLength() + frame;
}

void RoofOpening::Divide()
{
    if (NeedsNearEdge())
        AddNearEdge();
    // This test comes before the one for strips, so in either layout a last section with no room
    // behind its opening gets the sides alone: no panel follows in it that a far edge would have
    // to separate.
    if (section.GetPosition() == offer.GetSectionCount() && !HasRoomBeyond()) {
        AddSides();
    } else if (m_inStrips) {
        const Strips strips = PlanStrips();
        AddStripSides(strips);
        if (strips.closed) {
            const double span = module.larghezza > 0 ? module.larghezza : faceWidth;
            AddAlongY(start + strips.from + strips.run, 0, span, !IsOverWide());
        }
        AddStripFarEdge(strips);
        AddStripMiddle(strips);
    } else {
        AddFarEdge();
        AddSides();
    }
}

bool RoofOpening::FillsWidth() const
{
    // A second damper costs the room for two profiles. With a face of 1200, omega 50 and two
    // dampers of 500, 1200 - 100 - 1000 leaves 100, which fills the width if the smallest panel is
    // 150.
    return faceWidth + omega * (2 - 2 * damper.count) - damper.count * width < offer.build.PANNMINIMO;
}

bool RoofOpening::NeedsNearEdge() const
{
    if (m_inStrips && IsThreeWayBox() && !offer.unit.Verticale && !OwnsDamper() && IsOverLong())
        return false;
    if (m_offset > 0)
        return true;
    // An opening that does not begin beyond the section's start needs a profile there only if no
    // junction or ring already parts it from the section before. A section of length 0 is passed
    // over and the one before it decides; with none before, no profile is laid.
    CBaseSect* before = section.Prev();
    if (before && before->GetLength() == 0 && !before->Is(SectionType::Junction))
        before = section.Prev(2);
    return before && !before->Is(SectionType::Junction) && before->GetModuleJoin(SectionEnd::End) != ModuleJoin::Ring;
}

void RoofOpening::AddNearEdge()
{
    // False for a damper that a flat box in strips does not own, when it is as wide as the box's
    // own damper and leaves room for panels beside it. The edge then spans just the dampers
    // instead of the whole face, unless the box's dampers are unequal.
    const bool divided =
        !(m_inStrips && m_flatBox && !OwnsDamper()) || FillsWidth() || section.Damper().width != damper.width;
    const bool split = damper.count == 1 && faceWidth > offer.build.maxPanelLength;
    const bool line = HasLinesAcross() && !split;
    // A profile ends where the opening begins, while a line takes no width: from start 0, with an
    // offset of 600 and omega 50, the profile lies at 550 and a line at 600.
    const double x = start + m_offset - (line ? 0 : omega);
    const bool wholeWidth = divided || m_unequal;
    double y = wholeWidth ? 0 : damper.posX.front();
    double span = wholeWidth ? faceWidth : width;

    holder.Damper().split = split;
    if (split) {
        const bool betweenPanels = width <= faceWidth - 2 * (offer.build.PANNMINIMO + omega);
        // A profile as long as the damper frames it where it stands, not from the roof's edge.
        if (m_rule == 0 && (m_unequal || (IsThreeWayBox() && betweenPanels))) {
            y = damper.posX.front();
            span = width;
        }
        // The halves of the opening itself; taking its first offset off them again would stop them short of it.
        if (!OwnsDamper()) {
            span = Half(span);
            AddAlongY(x, y + span + omega, span, line);
        }
    }
    // Laid in the automatic layout too: without it the casing would leave a panel over a paired damper's opening.
    AddAlongY(x, y, span, line);
    if (damper.count == 2 && !wholeWidth)
        AddAlongY(x, SecondOffsetX(), span, line);
    if (split && IsThreeWayBox())
        AddMiddleOfBox();
}

void RoofOpening::AddMiddleOfBox()
{
    if (m_run.length > offer.build.maxPanelLength && !m_run.stopsAtFan && section.IsPrima())
        return;
    if (OwnsDamper() || offer.unit.Verticale)
        return AddAlongX(start + m_offset, Middle(), height);

    const infoSerranda& own = section.Damper();
    const bool onSide = FaceOfDamperPosition(section.GetValAccessorio(acc::SecondDamperPosition)) == DamperFace::Side;
    const double ownEnd = start + own.height + (onSide && !own.rotated ? own.posX : own.posY).front();
    // The middle profile begins one omega behind the section's own damper and ends with the
    // section. From start 0, with an own damper of 500 at offset 0, omega 50 and length 1500, it
    // begins at 550 and is 950 long.
    AddAlongX(ownEnd + omega, Middle(), start + length - ownEnd - omega);
    m_afterBoxDamper = ownEnd;
}

void RoofOpening::AddFarEdge()
{
    const bool line = HasLinesAcross();
    bool wanted = HasUsableNext() || HasRoomBeyond();
    if (section.IsUltima())
        wanted = wanted && m_offset + height + (m_offset > 0 && !line ? omega : 0) < length && !IsThreeWayBox();
    if (wanted || (m_flatBox && OwnsDamper()))
        AddAlongY(start + m_offset + height, 0, faceWidth, line);
}

void RoofOpening::AddSides()
{
    const bool line = damper.arrangement == arrangement::LinesAlong || HasLinesAcross();
    const int profile = line ? 0 : omega;
    const bool single = damper.count <= 1;
    const double from = m_rule == 0 && m_afterBoxDamper ? *m_afterBoxDamper : start + m_offset;
    const double span = start + m_offset + height - from;
    const double smallest = GetConfigValue("DIFFPANNELLOMINIMO");

    // For a pair, y is the inner edge of the first damper, which stands at the edge of the face;
    // for a single damper it is where the opening begins. With omega 50, a face of 1200 and a
    // centred width of 600 give y = 300 and profiles at 250 and 900; a pair of 400 gives 400 and
    // 750.
    const double y = !single ? width : manual ? damper.posX.front() : (faceWidth - width) / 2;
    if (y > smallest)
        AddAlongX(from, y - (single ? profile : 0), span, line);
    const double second = single ? y + width : faceWidth - width - profile;
    if (second < faceWidth && faceWidth - second >= smallest)
        AddAlongX(from, second, span, line);
    if (m_rule == 0 && single && OwnsDamper() && !IsThreeWayBox() && holder.Damper().split)
        AddAlongX(from, y + Half(width), span);
}

RoofOpening::Strips RoofOpening::PlanStrips() const
{
    Strips strips{.run = m_run.length, .closed = m_run.stopsAtFan};
    // Strips longer than one panel are cut at this section's end and closed there; a run that
    // stops at a fan counts as closed already and is not shortened.
    if (!strips.closed && strips.run > offer.build.maxPanelLength) {
        strips.run = length;
        strips.closed = true;
    }
    if (m_flatBox) {
        PlanStripsOfBox(strips);
    } else if (m_offset > 0) {
        strips.from = m_offset;
        // Taking the offset off the run keeps the end of the strips in place: a run of 2000 with
        // an offset of 600 becomes 1400 from 600.
        strips.run -= m_offset;
    }
    return strips;
}

void RoofOpening::PlanStripsOfBox(Strips& strips) const
{
    if (!OwnsDamper()) {
        strips.from = IsOverLong() ? 0 : m_offset;
        strips.run = IsOverLong() ? length - section.GetWallLength() - frame : height;
        strips.openingAtEnd = IsOverLong() && module.tipoModulo == 0;
        return;
    }

    const double ownRun = m_unequal ? height : length;
    if (EndsWithRing()) {
        strips.run = ownRun;
        strips.trimmed = !m_unequal;
    }
    const CBaseSect* paired = PairedDamper(section);
    const int sameWall = m_wallIndex == wall::Top ? val::SecondDamperOnTop : val::SecondDamperOnBottom;
    if (!paired || paired->GetValAccessorio(acc::SecondDamperPosition) != sameWall ||
        paired->GetValAccessorio(acc::SecondDamperKind) == val::NoSecondDamper)
        return;
    strips.run = IsOverLong() ? section.GetWallLength() - frame : ownRun - (section.IsUltima() ? 0 : omega);
    // Unless IsUltima holds, the omega has already come off the run. AddStripSides would take it
    // off a second time if trimmed stayed set, and turn 1200 into 1100 instead of 1150.
    strips.trimmed = strips.trimmed && !IsOverLong() && section.IsUltima();
}

void RoofOpening::AddStripSides(const Strips& strips)
{
    const bool ownStrips =
        OwnsDamper() || module.tipoModulo > 0 || section.Is(SectionType::TwoWayMixingBox) || m_unequal;
    if (FillsWidth() || !ownStrips)
        return;
    const auto add = [&](double y) {
        AddAlongX(start + strips.from, y, strips.run - (strips.trimmed ? omega : 0), m_unequal);
    };

    const int profile = m_unequal ? 0 : omega;
    // With posX 400, omega 50 and width 500 the first profile lies at 350 and the second at 350 +
    // 500 + 50 = 900, the far side of the opening. A pair begins at the edge of the face, so first
    // is 0 and the second profile lies directly at the damper's width.
    const double first = damper.count == 2 ? 0 : std::max(damper.posX.front() - profile, 0.0);
    if (first >= offer.build.PANNMINIMO || (manual && first > omega))
        add(first);
    if (const double second = first + width + (first != 0 ? profile : 0); second < faceWidth)
        add(second);
    if (damper.count == 2)
        add(SecondOffsetX() - omega);
}

void RoofOpening::AddStripFarEdge(const Strips& strips)
{
    // With the opening at the end of the strips this is its near side, as from is 0 in that case;
    // otherwise it is its far side. A run of 1500 and a height of 400 put the profile at 1100.
    const double along = strips.openingAtEnd ? strips.run - height : strips.from + height;
    const double end = strips.from + strips.run;
    const bool alsoAtEnd =
        m_flatBox && !strips.openingAtEnd && (OwnsDamper() ? m_unequal : !section.IsUltima() && !EndsWithRing());
    // Both ends measured from the section's start: the section's place in its module moves neither.
    if (start + along <= 0 || along > end || (along == end && !alsoAtEnd))
        return;

    // A real profile is laid only for unequal dampers or the RealFarEdge arrangement, and an
    // arrangement with lines across outranks both.
    const bool line = HasLinesAcross() || !(m_unequal || damper.arrangement == arrangement::RealFarEdge);
    const bool wholeWidth = m_unequal || FillsWidth();
    const bool fromEdge = m_unequal || (FillsWidth() && faceWidth <= offer.build.maxPanelLength);
    const double y = fromEdge ? 0 : damper.posX.front();
    const double whole = wholeWidth ? faceWidth : width;
    const double span = IsOverWide() ? Half(whole) : whole;

    AddAlongY(start + along, y, span, line);
    holder.Damper().split = IsOverWide();
    if (IsOverWide())
        AddAlongY(start + along, y + span + omega, span, line);
    else if (damper.count == 2 && !wholeWidth)
        AddAlongY(start + along, SecondOffsetX(), span, line);
}

void RoofOpening::AddStripMiddle(const Strips& strips)
{
    const CBaseSect* paired = PairedDamper(section);
    const bool onOtherWalls =
        paired && !offer.unit.Verticale &&
        paired->GetValAccessorio(acc::SecondDamperPosition) != section.GetValAccessorio(acc::SecondDamperPosition);
    const bool ownStrips =
        OwnsDamper() || section.Is(SectionType::TwoWayMixingBox) || onOtherWalls || (m_flatBox && IsOverLong());
    // This needs a pair, while IsOverWide needs a single damper, so the two reasons for a middle
    // profile exclude each other and split ends up false here. Dampers of 600 at 0 and at 1800
    // leave a gap of 1200.
    const bool wideGap =
        damper.count == 2 && SecondOffsetX() - damper.posX.front() - damper.width > offer.build.maxPanelHeight;
    if (!(IsOverWide() && ownStrips) && !wideGap)
        return;
    AddAlongX(start + strips.from, Middle(), strips.run);
    holder.Damper().split = IsOverWide();
}

/// An opening in the roof of a heat recovery or a multizone, whose sides are only lines between panels.
class UpperOpening : WallOpening {
public:
    using WallOpening::WallOpening;

    void AddAcross(double along) { AddAlongY(start + along, 0, offer.GetBaseOmega(kWholeUnit)); }
    void Divide(const CBaseSect& owner, int offset);

private:
    bool NeedsProfileAtStart(const CBaseSect& owner) const;
};

bool UpperOpening::NeedsProfileAtStart(const CBaseSect& owner) const
{
    CBaseSect* before = owner.Prev();
    if (!before || before->Is(SectionType::Junction))
        return false;
    return before->GetModuleJoin(SectionEnd::Start) != ModuleJoin::None ||
           (offer.IsMonoblock() && owner.Is(SectionType::PlateExchanger) && !offer.unit.Verticale);
}

void UpperOpening::Divide(const CBaseSect& owner, int offset)
{
    constexpr double kNarrowestRest = 100;
    if (width == 0 || height == 0)
        return;

    // A negative offset gets no profile at the start, and an offset of 0 gets one only if
    // NeedsProfileAtStart agrees. That profile pushes the sides on by one omega and, with an
    // offset of 0, the far edge as well.
    const bool nearProfile = offset > 0 || (offset == 0 && owner.GetPosition() > 1 && NeedsProfileAtStart(owner));
    const double from = offset + (nearProfile ? omega : 0);
    if (nearProfile)
        AddAcross(offset);
    if (offset <= 0)
        AddAcross(height + (nearProfile ? omega : 0));
    else if (const CBaseSect* next = section.Next(); next && !next->Is(SectionType::Junction))
        AddAcross(length - omega);

    // With less than 100 mm to spare no lines are laid beside the opening. A face of 1400 and a
    // width of 800 leave 600, so the lines lie at 300 and 1100.
    const int rest = offer.GetBaseOmega(kWholeUnit) - static_cast<int>(width);
    if (rest < kNarrowestRest)
        return;
    AddAlongX(start + from, rest / 2, height, true);
    AddAlongX(start + from, rest / 2 + width, height, true);
}

} // namespace

void DivideRoofWall(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                    const infoSerranda& damper, double offset)
{
    RoofOpening(section, module, wallIndex, holder, damper, offset).Divide();
}

void DividiPannelliSerrandaSuperiore(CBaseSect& section, infoPannelliSezione& module, CBaseSect& owner,
                                     infoSerranda damper, int offset, CBaseSect& holder, bool simple)
{
    const int height = static_cast<int>(damper.height);
    UpperOpening opening(section, module, wall::Top, holder, std::move(damper));
    if (simple)
        opening.AddAcross(offset > 0 ? offset : height);
    else
        opening.Divide(owner, offset);
}
