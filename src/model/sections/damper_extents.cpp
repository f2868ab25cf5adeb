/*
 * Works out how much of a section's face a damper may use, and how far along the unit an opening
 * may run. ReferenceExtent pairs a width from DamperFaceWidth, or the section's length on a side,
 * with the extent from ExtentAlong. For end faces ExtentAlong hands over to a helper chosen by the
 * section's kind and the unit's layout, and those helpers derive their heights from a Levels built
 * for that one call. RunFrom and the three-way box queries stand apart and only read the sections.
 */
#include "model/sections/damper_extents.h"

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"

namespace {

using enum SectionType;

// Values of infoSerranda::heightReference
constexpr int kFirstLevel = 1;
constexpr int kSecondLevel = 4;

// RunFrom treats a fan without a chosen outlet like one that blows upwards, so an opening stops
// short of it.
constexpr int kOutletNotChosen = -999;

bool RowsShipTogether(const COffer& offer)
{
    return offer.unit.FIANCO && offer.IsStacked() && offer.GetBaseEsternaTot() <= GetConfigValue("MAXLENMODULO2");
}

/// The heights into which the end face of a two-row section is divided.
struct Levels {
    // Members are initialised in the order of their declaration: offer and height must stay first,
    // because frames, omega, lower and low are computed from them.
    explicit Levels(CBaseSect& section)
        : offer(section.Offer()), height(section.GetHeight()), frames(2 * offer.GetProf()), omega(offer.GetOmega()),
          lower(offer.GetAltOmega(kWholeUnit)), oneBlock(section.GetMonoblocco() != Monoblocco::Split),
          low(height <= offer.build.ALTMONOBLOCCO)
    {
    }

    // With a height of 2000, frames of 100, a lower row of 900 and an omega of 50, this leaves
    // 950.
    double UpperOfOneBlock() const { return height - frames - lower - omega; }
    double UpperOfTwoBlocks() const { return height - offer.GetAltEsterna(kWholeUnit) - frames; }
    double HalfOfOneBlock() const { return (height - omega - frames) / 2; }

    const COffer& offer;
    double height;
    double frames;
    double omega;
    double lower;
    // Anything but Split counts as one block. It is independent of low, which looks at the height
    // alone, so the two can disagree.
    bool oneBlock;
    bool low;
};

double HorizontalRecoveryEnd(CBaseSect& section, int role)
{
    const Levels l(section);
    // Only with rows of unequal omega height does the wheel's second damper take the lower one;
    // with equal rows it gets the same height as the other roles.
    if (section.Is(RotaryExchanger) && role == 2 && l.lower != l.offer.GetAltOmega(kReturnSide))
        return l.lower;
    return l.oneBlock ? l.UpperOfOneBlock() : l.UpperOfTwoBlocks();
}

double VerticalWheelEnd(const Levels& l, int level, bool sized)
{
    // A calculated size goes by the height limit, any other by the block the section is set to.
    const bool whole = sized ? l.low : l.oneBlock;
    if (level == kFirstLevel)
        return l.lower;
    if (level == kSecondLevel)
        return l.UpperOfOneBlock() + (whole ? 0 : l.omega);
    // For any other level the face is halved: a height of 2000 with frames of 100 gives 1000 in
    // one piece and 900 otherwise.
    return l.height / 2 - (whole ? 0 : l.frames);
}

double VerticalPlatesEnd(const Levels& l, int level)
{
    // The levels are the reverse of the wheel's: here the second one yields the lower row and the
    // first one the upper.
    if (level == kSecondLevel)
        return l.lower;
    if (level == kFirstLevel)
        return l.low ? l.UpperOfOneBlock() : l.UpperOfTwoBlocks();
    return l.HalfOfOneBlock();
}

double VerticalBoxEnd(const Levels& l, int level, int role, bool sized)
{
    const bool equalRows = l.offer.GetAltInt(kWholeUnit) == l.offer.GetAltInt(kReturnSide);
    // Halved only between equal decks; over unequal ones each damper keeps its own deck's height.
    if (sized && l.oneBlock && l.low && equalRows)
        return l.HalfOfOneBlock();
    if (l.oneBlock)
        return role == 1 ? l.lower : l.UpperOfOneBlock();
    // Reached only for split blocks. Equal rows need no look at the level; unequal ones do, on the
    // line below.
    if (equalRows)
        return l.height / 2 - l.frames;
    return level == kFirstLevel ? l.lower : l.offer.GetAltOmega(kReturnSide);
}

double ExtentAlong(CBaseSect& section, CBaseSect& holder, DamperFace face, int role, bool sized)
{
    const COffer& offer = section.Offer();
    const bool vertical = offer.unit.Verticale;
    const bool recovery = IsHeatRecovery(section.GetSectType());
    // Read from the holder, since a sub-section can carry a damper with its own reference.
    const int level = holder.Damper().heightReference;

    // Each path in this block returns, so the code below it deals with the other faces only.
    if (face == DamperFace::End) {
        if (!vertical && sized && recovery && !offer.unit.FIANCO)
            return HorizontalRecoveryEnd(section, role);
        if (vertical && section.Is(RotaryExchanger))
            return VerticalWheelEnd(Levels(section), level, sized);
        if (vertical && section.Is(PlateExchanger))
            return VerticalPlatesEnd(Levels(section), level);
        if (vertical && section.Is(ThreeWayMixingBox))
            return VerticalBoxEnd(Levels(section), level, role, sized);
        // Any other section's opening in an end face has the face's height to stand in, not the section's length.
        return section.GetAltOmega(&holder);
    }

    const double length = section.GetLength();
    // Two openings share the length with one omega between them: 1650 with an omega of 50 gives
    // 800. This comes before the tests on the face, so it holds for each face but the end.
    if (!vertical && recovery)
        return (length - offer.GetOmega()) / 2;
    if (!vertical && section.Is(ThreeWayMixingBox))
        return length;
    // A mixing box's roof keeps its own length: centred over the omega height, its damper could pass the box's end.
    if (face == DamperFace::Side || (face == DamperFace::Top && vertical && !IsMixingBox(section.GetSectType())))
        return section.GetAltOmega(&holder);
    // A join at the far end takes one omega off the usable length.
    return length - (section.GetModuleJoin(SectionEnd::End) != ModuleJoin::None ? offer.GetOmega() : 0);
}

} // namespace

int DamperFaceWidth(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    // The two frames and the omega between the rows come off before halving: a total of 2100 with
    // a profile of 50 and an omega of 50 gives 975. The int result drops any fraction.
    if (RowsShipTogether(offer))
        return (offer.GetBaseEsternaTot() - 2 * offer.GetProf() - offer.GetOmega()) / 2;
    return offer.GetBaseOmega(section.GetPosition());
}

FaceExtent ReferenceExtent(CBaseSect& section, CBaseSect& holder, DamperFace face, int role, bool sized)
{
    const double along = ExtentAlong(section, holder, face, role, sized);
    if (face != DamperFace::Side)
        return {static_cast<double>(DamperFaceWidth(section)), along};
    // A stored size gets the side's length too: a stretch of 0 would set the damper at the section's start.
    const int endProfile = sized || IsFlatThreeWayBox(section) || section.IsUltima() ? section.Offer().GetOmega() : 0;
    // With a length of 1200 and an omega of 50, the stretch is 1150 where the end profile counts
    // and 1200 where it does not.
    return {static_cast<double>(section.GetLength() - endProfile), along};
}

OpenRun RunFrom(CBaseSect& section)
{
    OpenRun run{.length = static_cast<double>(section.GetLength())};
    // The walk ends at the last section, a junction, or a fan that blocks the roof, and the length
    // of the section that stops it is not added. Lengths of 600 and 400 before such a fan give
    // 1000. A fan with another outlet is added like any section.
    for (int distance = 1; CBaseSect* next = section.Next(distance); ++distance) {
        run.stopsAtFan =
            next->Is(Fan) && IsOneOf(next->GetValAccessorio(acc::FanOutlet), val::OutletUpwards, kOutletNotChosen);
        if (run.stopsAtFan || next->Is(Junction))
            break;
        run.length += next->GetLength();
    }
    return run;
}

CBaseSect* PairedDamper(CBaseSect& section)
{
    const std::vector<CBaseSect*> parts = section.SubSections();
    return section.Is(ThreeWayMixingBox) && !parts.empty() ? parts.back() : nullptr;
}

bool IsFlatThreeWayBox(const CBaseSect& section)
{
    return section.Is(ThreeWayMixingBox) && !section.Offer().IsStacked();
}

bool HasUnequalDampers(CBaseSect& section)
{
    const CBaseSect* paired = PairedDamper(section);
    // The null test must come before the widths are read, as a three-way box may have no
    // sub-sections. The widths are compared without tolerance.
    return IsFlatThreeWayBox(section) && paired && paired->Damper().width != section.Damper().width;
}
