// The profiles around an opening in an end wall, where x runs across the unit and y upwards.

#include "model/sections/wall_opening.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_walls.h"

namespace {

using enum SectionType;

/// An opening that has the end wall of its row to itself, `offset` above that row's floor.
class EndOpening : WallOpening {
public:
    EndOpening(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
               const infoSerranda& damper, double offset, int extraHeight);

    void Divide();

private:
    double LeftStrip() const;
    double RightStrip() const;
    bool NeedsSplit(double lowerEdge) const;
    bool HasUpperEdge() const;
    void AddUpright(double x);
    void AddEdges(double x, double span, bool line, bool halved);
    void AddRightUpright(double x);

    bool IsLowerRowBesideUpper() const { return offer.unit.FIANCO && !section.IsOnTop(); }
    bool OnBothSides() const { return damper.arrangement == arrangement::BothSides; }
    bool HasRealEdges() const { return damper.arrangement == arrangement::AllProfiles; }
    double FirstEdge() const;

    const double m_offset;
    const int m_extraHeight;
    // A module without a width of its own stands for the whole unit's base.
    const double m_wallWidth;
    const bool m_single;
    const bool m_append;
    // The strip width that decides on an upright: the left strip must exceed it, the right one
    // must at least reach it.
    const double m_smallest = GetConfigValue("DIFFPANNELLOMINIMO");
};

EndOpening::EndOpening(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                       const infoSerranda& damper, double offset, int extraHeight)
    : WallOpening(section, module, wallIndex, holder, damper), m_offset(offset), m_extraHeight(extraHeight),
      m_wallWidth(module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(kWholeUnit)),
      m_single(damper.count <= 1), m_append(offer.IsMonoblock())
{
}

/// The panel before the first upright; with two dampers the first damper itself.
double EndOpening::LeftStrip() const
{
    if (!m_single)
        return width;
    const double placed = damper.posX.front();
    const bool asPlaced = manual || (placed > 0 && damper.horizontal != DamperAcross::Centred);
    // The strip ends where the upright begins, so the upright's own omega comes off below. A
    // damper of 1000 centred in a wall of 2000 gives 500, and with an omega of 50 the upright
    // stands at 450 and the opening begins at 500.
    double strip = asPlaced ? placed : (m_wallWidth - width) / 2;
    // In one block with the rows side by side, x runs across both rows, so the lower row's opening
    // is moved past the other row's wall and the profiles between them.
    if (offer.IsMonoblock() && IsLowerRowBesideUpper())
        strip += m_wallWidth + frame + 2 * omega;
    return strip > 0 ? strip - omega : strip;
}

double EndOpening::RightStrip() const
{
    if (manual)
        return m_wallWidth - width - damper.posX.front();
    if (damper.horizontal == DamperAcross::Near)
        return 0;
    // Unlike the left strip, this still contains the upright's omega. A damper of 1000 in a wall
    // of 2000 leaves 500 when centred and 1000 otherwise.
    return (m_wallWidth - width) / (damper.horizontal == DamperAcross::Centred ? 2 : 1);
}

/// The lower edge of the opening, or the upper one of an opening that stands on the floor.
double EndOpening::FirstEdge() const
{
    if (damper.vertical == DamperAlong::Near)
        return height + m_offset;
    // A real profile takes up room below the sill, a line does not: with the sill at 300 and an
    // omega of 50 the profile starts at 250, the line at 300.
    return m_offset + m_extraHeight - (HasRealEdges() ? omega : 0);
}

bool EndOpening::NeedsSplit(double lowerEdge) const
{
    const double lowerRow = offer.GetAltOmega(kWholeUnit);
    // An edge in the upper row counts from that row's floor: at 1700 over a lower row of 1200 the
    // panel below is 500 high.
    const double panelBelow = lowerEdge >= lowerRow                           ? lowerEdge - lowerRow
                              : module.larghezza > offer.build.maxPanelLength ? lowerEdge
                                                                              : lowerEdge - height;
    // Width alone does not split an opening as tall as the wall, since no panel is left above or
    // below it. With two dampers nothing is split.
    return m_single &&
           ((width > offer.build.maxPanelLength && faceHeight > height) || panelBelow > offer.build.maxPanelHeight);
}

bool EndOpening::HasUpperEdge() const
{
    // A Near opening already gets its upper edge from FirstEdge, so it must not pass here or the
    // edge would be added twice.
    if (!IsOneOf(damper.vertical, DamperAlong::Centred, DamperAlong::Fixed))
        return false;
    const bool spansRows = IsThreeWayBox() || IsHeatRecovery(section.GetSectType());
    const bool inReturnSectionWall = section.Is(OneWayMixingBox) && section.IsOnTop() && m_extraHeight > 0;
    // Outside the two special cases the head must stay below the top of the wall: a damper of 800
    // at an offset of 100 in a face of 900 gets no upper edge.
    return spansRows || inReturnSectionWall || height + m_offset + m_extraHeight < faceHeight;
}

void EndOpening::AddUpright(double x)
{
    // Taking posY off the offset brings the upright from the sill down to the floor: with both at
    // 300 it starts at 0, or at 1200 when the extra height is 1200.
    double y = m_offset - damper.posY.front() + m_extraHeight;
    // Lifted into the upper row of a module that holds both rows, the upright runs up to the unit's roof.
    const double span = m_extraHeight > 0 ? offer.unit.AltezzaMacchina - 2 * frame - y : section.GetAltOmega(&holder);
    if (!OnBothSides())
        return AddAlongY(x, y, span, false, m_append);

    // BothSides uprights start at the bottom of the module. Only the upper of two stacked rows in
    // one block keeps the y worked out above, because there 0 is the lower row's floor.
    if (!(section.IsOnTop() && !offer.unit.FIANCO && offer.IsMonoblock()))
        y = 0;
    AddAlongY(x, y, module.altezza > 0 ? module.altezza - 2 * frame : faceHeight, false, m_append);
}

void EndOpening::AddEdges(double x, double span, bool line, bool halved)
{
    const auto add = [&](double y) {
        AddAlongX(x, y, halved ? Half(span) : span, line, m_append);
        // The second piece starts one omega after the first; that gap is where Divide puts the
        // middle upright, so the two must use the same Half(span).
        if (halved)
            AddAlongX(x + Half(span) + omega, y, Half(span), line, m_append);
    };
    // An opening that begins at the floor has no panel under it and gets no lower edge.
    if (FirstEdge() > 0)
        add(FirstEdge());
    if (HasUpperEdge())
        add(height + m_offset + m_extraHeight);
}

void EndOpening::AddRightUpright(double x)
{
    const double limit = offer.unit.FIANCO ? offer.GetBaseEsternaTot() - 2 * frame : m_wallWidth;
    const bool leavesPanel = !m_single || (RightStrip() >= m_smallest && RightStrip() > omega);
    const double sharedLimit = module.larghezza > 0 ? module.larghezza : m_wallWidth - omega;
    // The second condition does not look at the right strip: a lower row beside the upper one gets
    // its upright as long as x is inside the module, even where the strip is too narrow for a
    // panel.
    if ((x < limit && leavesPanel) || (IsLowerRowBesideUpper() && x < sharedLimit))
        AddUpright(x);
}

// Places the left upright, then the edges, then the right upright and last the one in the middle.
// Two dampers take a branch of their own, one at each end of the wall, and return from it.
void EndOpening::Divide()
{
    const double left = LeftStrip();
    const bool hasLeftUpright = left > m_smallest;
    if (hasLeftUpright)
        AddUpright(left);
    const bool line = !HasRealEdges();

    if (!m_single) {
        // Each damper's edges stand at its own sill and head, as a single opening's do: a line an omega below the
        // sill would leave a sliver of panel under the damper.
        const double right = m_wallWidth - width - omega;
        // With a wall of 2000, dampers of 700 and an omega of 50, the uprights stand at 700 and
        // 1250, and the second damper fills 1300 to 2000.
        AddEdges(0, width, line, false);
        AddRightUpright(right);
        // Midway between the two: a single opening's middle, half a damper before the right upright, is inside one.
        if (m_wallWidth - 2 * width - 2 * omega > offer.build.maxPanelHeight)
            AddUpright(Half(m_wallWidth));
        return AddEdges(right + omega, width, line, false);
    }

    // A strip too narrow for a panel of its own goes to the opening, which begins one omega past the left strip
    // whether or not that strip is wide enough for an upright.
    const bool hasRightStrip = RightStrip() >= m_smallest;
    const double from = hasLeftUpright ? left + omega : 0;
    // With a wall of 2000, an omega of 50 and a smallest strip of 100, a centred damper of 1000
    // gets edges from 500 to 1500. One of 1900 leaves strips of 50, too narrow for uprights, and
    // its edges run across the whole wall from 0 to 2000.
    const double to = hasRightStrip ? (left > 0 ? left + omega : 0) + width : std::max(m_wallWidth, from + width);
    const bool split = NeedsSplit(FirstEdge());
    // Written to the holder's own record whatever the result, so a flag left from an earlier
    // division is cleared.
    holder.Damper().split = split;
    AddEdges(from, to - from, line, split);
    AddRightUpright(to);
    if (split)
        AddUpright(from + Half(to - from));
}

/// An opening in the part of an end wall that belongs to one of two air lines, which begins at `level`.
class SharedEndOpening : WallOpening {
public:
    SharedEndOpening(CBaseSect& section, infoPannelliSezione& module, int side, CBaseSect& holder, infoSerranda damper,
                     int level);

    void Divide();

private:
    static constexpr int kFirstSide = 1;
    static constexpr int kSecondSide = 3;
    static constexpr double kLeastRest = 20; // mm beyond a profile

    static int WallOf(const CBaseSect& section, int side);
    double ReferenceHeight() const;
    double UpperReference() const;
    bool IsLowered() const;
    void AddUprights();
    void AddMiddleUpright();
    void AddEdges(bool halved);

    bool IsLow() const { return m_height <= offer.build.ALTMONOBLOCCO; }
    bool IsFlatPlates() const { return section.Is(PlateExchanger) && !offer.IsStacked() && !offer.unit.FIANCO; }
    double UpperBlockHeight() const { return m_height - offer.GetAltEsterna(kWholeUnit) - 2 * frame; }

    const int m_side;
    const double m_level;
    const double m_height; ///< Of the section.
    const double m_wallWidth;
    const double m_lowerRow;
    const double m_flange; ///< By which the hole for an internal damper is wider on either side.
    const bool m_vertical;
    const bool m_oneBlock;
    const bool m_recovery;
};

// The base is built first, which is why WallOf is static and works from the section alone.
// `record` has been moved into the base by the time m_flange is set, so that reads the base's
// `damper`, not the parameter.
SharedEndOpening::SharedEndOpening(CBaseSect& section, infoPannelliSezione& module, int side, CBaseSect& holder,
                                   infoSerranda record, int level)
    : WallOpening(section, module, WallOf(section, side), holder, std::move(record)), m_side(side), m_level(level),
      m_height(section.GetHeight()), m_wallWidth(module.larghezza > 0 ? module.larghezza : faceWidth),
      m_lowerRow(offer.GetAltOmega(kWholeUnit)), m_flange(damper.internal ? section.GetLenFlangia() : 0),
      m_vertical(offer.unit.Verticale), m_oneBlock(section.GetMonoblocco() != Monoblocco::Split),
      m_recovery(IsHeatRecovery(section.GetSectType()))
{
}

int SharedEndOpening::WallOf(const CBaseSect& section, int side)
{
    const COffer& offer = section.Offer();
    // The only section of a unit does not count as its end, so it keeps the inlet wall unless one
    // of the other tests applies.
    const bool endsUnit = section.GetPosition() == offer.GetSectionCount() && offer.GetSectionCount() > 1;
    const bool farSideOfRecovery = IsHeatRecovery(section.GetSectType()) && !offer.unit.Verticale &&
                                   side == kSecondSide && !(offer.unit.FIANCO && offer.layout.onTop);
    return endsUnit || farSideOfRecovery || IsMultizone(section.GetSectType()) ? wall::Outlet : wall::Inlet;
}

double SharedEndOpening::ReferenceHeight() const
{
    // A module with a type and a height of its own settles the matter; the cases below are for
    // openings framed by the section or the unit.
    if (module.tipoModulo > 0 && module.altezza > 0)
        return module.altezza - 2 * frame;
    const bool joinsRows = m_vertical && offer.GetReturnSection() == &section;
    if (!m_oneBlock || !(joinsRows || IsMultizone(section.GetSectType())))
        return faceHeight;
    // An opening raised into the upper row is framed from there up to the roof, whatever the profile between the
    // rows; one in the lower row reaches that profile.
    if (m_level > 0)
        return (module.altezza > 0 ? module.altezza : m_height) - m_level - 2 * frame;
    if (omega == 0)
        return section.Is(PlateExchanger) && !offer.unit.FIANCO ? m_lowerRow : faceHeight + frame;
    if (!IsThreeWayBox() && !section.Is(RotaryExchanger))
        return faceHeight;
    return (module.altezza > 0 ? module.altezza : m_height) - m_level - 2 * frame;
}

double SharedEndOpening::UpperReference() const
{
    if (m_side != kSecondSide && !section.Is(RotaryExchanger) && !(section.Is(PlateExchanger) && !m_vertical))
        return ReferenceHeight();
    // A low section is measured over its whole clear height, as its wall is not cut between the
    // two air lines.
    if (IsLow())
        return m_height - 2 * frame;
    return IsFlatPlates() ? UpperBlockHeight() : ReferenceHeight();
}

/// The damper's stored height is already measured from the floor of the whole section.
bool SharedEndOpening::IsLowered() const
{
    if (IsThreeWayBox())
        return m_vertical && offer.build.TIPODIVISIONE3SERR != 1 && m_height <= offer.build.ALTMONOBLOCCO3SERRANDE;
    return m_vertical && m_recovery && offer.GetTipoDivisioneRec() != 1 && IsLow();
}

void SharedEndOpening::AddUprights()
{
    const bool crossesOmega =
        m_vertical && IsLow() &&
        (m_side == kFirstSide ? IsThreeWayBox() : !IsThreeWayBox() && !section.Is(PlateExchanger));
    double y = m_level;
    // Where the upright passes the profile between the rows, it must be longer by that profile's
    // omega.
    double span = ReferenceHeight() + (crossesOmega ? omega : 0);
    if (m_recovery && m_oneBlock && !m_vertical) {
        // Replaces both values above. With rows stacked or alone, a lower row of 1200, an omega of
        // 50, a section of 2600 and a frame of 50, the upright starts at 1250 and is 2500 - 1250 =
        // 1250 long. Side by side, it runs from the level to the top of the lower row.
        y = offer.unit.FIANCO ? m_level : m_lowerRow + omega;
        span = (offer.unit.FIANCO ? m_lowerRow : m_height - 2 * frame) - y;
    }

    // A Far damper begins at x = 0, so it has just one upright, after the hole; posX is not used.
    if (damper.horizontal == DamperAcross::Far)
        return AddAlongY(width + 2 * m_flange, y, span);
    // For a damper of 1000 at 500, with an omega of 50 and a flange of 40, the left upright starts
    // at 410 and ends at 460, and the right one starts at 1540: the hole is 1080 wide, the damper
    // and its flange on either side. A left value below zero means there is no room for that
    // upright.
    const double left = damper.posX.front() - omega - m_flange;
    if (left >= 0)
        AddAlongY(left, y, span);
    const double right = left + width + omega + 2 * m_flange;
    const double wallEnd = offer.unit.FIANCO && m_oneBlock ? offer.GetBaseEsternaTot() - 2 * frame : m_wallWidth;
    if (wallEnd - right > kLeastRest)
        AddAlongY(right, y, span);
}

void SharedEndOpening::AddMiddleUpright()
{
    constexpr double kNearlyWholeWall = 50;
    const double wide = m_wallWidth - kNearlyWholeWall;
    // In a wall of 2000 the bound is 1950: a centred damper moves the upright by the flange when
    // wider than that, any other damper when narrower.
    const bool shifted = damper.horizontal == DamperAcross::Centred ? width > wide : width < wide;
    const double x = damper.posX.front() + Half(width) + (shifted ? m_flange : 0);
    if (IsFlatPlates() && !m_oneBlock)
        AddAlongY(x, 0, UpperBlockHeight());
    else if (section.Is(PlateExchanger) && m_side == kSecondSide && m_vertical && m_oneBlock && !offer.unit.FIANCO)
        AddAlongY(x, m_level, m_height - 2 * frame - m_level);
    else
        AddAlongY(x, 0, ReferenceHeight());
    // Set here but not cleared when Divide needs no middle upright.
    holder.Damper().split = true;
}

void SharedEndOpening::AddEdges(bool halved)
{
    const double across = damper.posX.front();
    const double up = damper.posY.front();
    // Whether the panel under the opening stands on the upper row's floor; its height is then
    // counted from there, or the lower row would make it seem too tall for a line.
    const bool aboveLowerRow =
        m_oneBlock && up > m_lowerRow &&
        (m_vertical ? m_side == kSecondSide && (m_recovery || IsThreeWayBox()) : section.Is(PlateExchanger));
    // A line is enough while the panel below keeps to the greatest panel height. With that at
    // 1000, a lower row of 1200 and a sill at 1500, the panel is 300 high; a sill at 2300 makes it
    // 1100 and calls for a real profile.
    const bool line = damper.arrangement != arrangement::AllProfiles &&
                      up - (aboveLowerRow ? m_lowerRow : 0) <= offer.build.maxPanelHeight;
    const int profile = line ? 0 : omega;

    const double x = across - (across > m_flange ? m_flange : 0) -
                     (halved && damper.horizontal == DamperAcross::Centred ? m_flange : 0);
    const double span = halved ? Half(width) + m_flange : width + 2 * m_flange;
    const auto add = [&](double y) {
        AddAlongX(x, y, span, line);
        if (halved)
            AddAlongX(x + span + omega, y, span, line);
    };

    const double sill = up + (IsLowered() ? 0 : m_level);
    const double flangeDrop = damper.vertical != DamperAlong::Centred ? m_flange : 0;
    // An edge closer to the floor than the smallest panel is left out, so no sliver appears under
    // the damper.
    if (const double lower = sill - (up > 0 ? profile : 0) - flangeDrop; lower >= offer.build.PANNMINIMO)
        add(lower);
    const bool fromFloor = IsLowered() || (IsMultizone(section.GetSectType()) && IsLow());
    // `sill` holds the level unless IsLowered, and adding it on the left cancels it. With a
    // reference of 2000, a sill of 300 and no level, a damper of 1600 leaves 100 and gets an upper
    // edge; one of 1690 leaves 10 and gets none.
    if (UpperReference() + (fromFloor ? 0 : m_level) - sill - height >= kLeastRest)
        add(sill - flangeDrop + height);
}

void SharedEndOpening::Divide()
{
    // A damper as tall as the section's inner height or taller leaves no panel to divide, so
    // neither the module nor the holder is changed.
    if (offer.GetAltInt(section.GetPosition()) <= height)
        return;
    if (width < m_wallWidth)
        AddUprights();
    const bool halved = width > offer.build.maxPanelLength;
    if (halved)
        AddMiddleUpright();
    AddEdges(halved);
}

} // namespace

// The damper's posX and posY must each hold at least one value, as their first elements are read
// without a check. Panels go into `module`, and the split flag into the holder's record.
void DivideEndWall(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                   const infoSerranda& damper, double offset, int extraHeight)
{
    EndOpening(section, module, wallIndex, holder, damper, offset, extraHeight).Divide();
}

// Takes the damper by value and moves it on, so changes to the holder's record while dividing do
// not reach the values being used.
void DividiPannelliSerrandaLaterale(CBaseSect& section, infoPannelliSezione& module, int side, infoSerranda damper,
                                    int level, CBaseSect& holder)
{
    SharedEndOpening(section, module, side, holder, std::move(damper), level).Divide();
}
