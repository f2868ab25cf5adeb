// The formula variables of a mixing box. "RIC" in a name stands for its first sub-damper; "1", "EST" and "EX" for the
// second.

#include "sections/other/mixing/mixing_box.h"

#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/rain_hood.h"
#include "model/sections/variable_table.h"

namespace {

using enum SectionType;
using Box = CCamereMiscela;
using Getter = VariableTable<Box>::Getter;

// Which damper a variable is about; null when the box has none such
using Holder = Box* (*)(Box&);
// Each holder is looked up when a variable is asked for, so the table needs no knowledge of any
// one box. A null result means that the variable's fallback value applies.
constexpr Holder Own = [](Box& box) { return &box; };
constexpr Holder First = [](Box& box) { return box.m_pCamera2.get(); };
constexpr Holder Second = [](Box& box) { return box.m_pCamera3.get(); };
constexpr Holder Outdoor = [](Box& box) { return box.OutdoorDamper(); };
// Narrower than First: a three-way box also has a first sub-damper, but yields null here.
constexpr Holder OfTwoWay = [](Box& box) { return box.Is(TwoWayMixingBox) ? box.m_pCamera2.get() : nullptr; };

// What it tells of that damper
using Figure = double (*)(const infoSerranda&);
constexpr Figure Width = [](const infoSerranda& d) { return d.width; };
constexpr Figure Height = [](const infoSerranda& d) { return d.height; };
constexpr Figure Count = [](const infoSerranda& d) -> double { return d.count; };
// Where a damper has several positions, only the first is told; the same goes for the next two
// figures.
constexpr Figure PosX = [](const infoSerranda& d) { return d.posX.front(); };
constexpr Figure PosY = [](const infoSerranda& d) { return d.posY.front(); };
constexpr Figure DimY = [](const infoSerranda& d) { return d.dimY.front(); };
constexpr Figure WithSheet = [](const infoSerranda& d) -> double { return d.CONLAMIERA; };
// An internal damper's joint is rounded down to a whole number: 710.6 becomes 710, while any other
// keeps its fraction.
constexpr Figure JointHeight = [](const infoSerranda& d) { return d.internal ? std::trunc(d.height) : d.height; };
// The limits belong to the lower class: 1 m² is class 1, 1.5 and 2 are class 2, and anything
// larger is class 3.
constexpr Figure TimeClass = [](const infoSerranda& d) -> double { return d.Area() <= 1 ? 1 : d.Area() <= 2 ? 2 : 3; };
// For example 0.5 m² gives column 11, 0.51 gives 12 and 1.2 gives 13.
constexpr Figure AreaColumn = [](const infoSerranda& d) -> double {
    return d.Area() <= 0.5 ? 11 : d.Area() <= 1 ? 12 : 13;
};
constexpr Figure IsSmall = [](const infoSerranda& d) -> double { return d.Area() <= 0.36; };

// Joins a choice of damper and a figure into one getter. The last argument is the answer when the
// box lacks that damper; the table passes -1 for positions, where 0 could be a real level.
Getter Of(Holder which, Figure figure, double without = 0)
{
    return [=](Box& box) { return which(box) ? figure(which(box)->Damper()) : without; };
}

Getter Constant(double value)
{
    return [value](Box&) { return value; };
}

bool IsAt(const Box* holder, int position)
{
    return holder && holder->DamperPosition() == position;
}

double HeightOf(const Box* holder)
{
    return holder ? holder->Damper().height : 0;
}

// In the upper row of a vertical three-way box the level is counted from that row's floor, unless
// the unit is split. With a level of 1500, a lower row of 1000 and an omega of 50 the result is
// 450.
double ExhaustLevel(Box& box)
{
    const COffer& offer = box.Offer();
    const double level = box.Damper().posY.front();
    const double lowerRow = offer.GetAltOmega(kWholeUnit);
    const bool countsFromFloor =
        box.m_pCamera3 && offer.unit.Verticale && level > lowerRow && box.GetMonoblocco() != Monoblocco::Split;
    return countsFromFloor ? level - lowerRow - offer.GetOmega() : level;
}

// Gives -1 without a first sub-damper, as the other position variables do; in a vertical three-way
// box the flange length is added to the damper's level.
double RecirculationLevel(Box& box)
{
    if (!box.m_pCamera2)
        return -1;
    return PosY(box.m_pCamera2->Damper()) + (box.m_pCamera3 && box.Offer().unit.Verticale ? box.GetLenFlangia() : 0);
}

/// Of the opening that takes up length.
double LengthwiseHeight(Box& box)
{
    // The box's own opening is taken only if its position is one of the second-damper values and
    // the first sub-damper is not on top. In all other cases the first sub-damper's height is
    // used, which is 0 if there is none.
    const bool own = !IsAt(First(box), val::SecondDamperOnTop) &&
                     IsOneOf(box.DamperPosition(), val::SecondDamperOnTop, val::SecondDamperOnSide);
    return HeightOf(own ? &box : First(box));
}

// The first sub-damper always counts, the two outer dampers only when on the side. With 400 for
// the first, 600 on the side and 700 on top, the result is 600.
double LengthwiseHeightInTwoRows(Box& box)
{
    if (!box.m_pCamera3)
        return 0;
    double height = HeightOf(First(box));
    for (const Box* holder : {&box, Second(box)})
        if (IsAt(holder, val::SecondDamperOnSide))
            height = std::max(height, HeightOf(holder));
    return height;
}

CBaseSect* CellFilterNext(Box& box)
{
    CBaseSect* next = box.Offer().GetNextSection(box.GetPosition());
    return next && next->Is(CellFilter) ? next : nullptr;
}

// A depth of 0 means that no cell filter follows the box, and CrowdsNextFilter relies on that.
double NextFilterDepth(Box& box)
{
    CBaseSect* filter = CellFilterNext(box);
    return filter ? filter->GetVariable("SPESFILTRI") : 0;
}

/// The damper through which air enters, when it is in the roof.
const Box* RoofInlet(Box& box)
{
    if (box.Is(OneWayMixingBox))
        return IsAt(&box, val::DamperOnTop) ? &box : nullptr;
    // In a vertical three-way box the other row lies above the outdoor damper, so such a box has
    // no roof inlet.
    const bool underUpperRow = box.m_pCamera3 && box.Offer().unit.Verticale;
    return !underUpperRow && IsAt(Outdoor(box), val::SecondDamperOnTop) ? Outdoor(box) : nullptr;
}

bool InletSpansRoof(Box& box)
{
    const Box* inlet = RoofInlet(box);
    // The width has to equal the casing's base exactly: a damper only slightly narrower does not
    // span the roof.
    return inlet && !box.m_pCamera3 && inlet->Damper().width == box.Offer().GetBaseOmega(box.GetPosition());
}

// Tells whether the roof inlet leaves too little of the standard length for the filter that
// follows. An inlet 300 high leaves 250: a filter 200 deep needs 272 and is crowded, one 170 deep
// needs 242 and is not.
bool CrowdsNextFilter(Box& box)
{
    constexpr double kStandardLength = 550;
    constexpr double kFilterClearance = 72;
    const double depth = NextFilterDepth(box);
    return depth > 0 && InletSpansRoof(box) && kStandardLength - HeightOf(RoofInlet(box)) < depth + kFilterClearance;
}

/// The length that the supply side of a three-way box needs for its damper and its door.
double SupplySideLength(Box& box)
{
    constexpr double kBesideNarrowDamper = 50;
    constexpr double kHighestWithFilter = 710;
    constexpr double kFilterPlay = 20;
    if (!box.m_pCamera3)
        return 0;
    const COffer& offer = box.Offer();
    const infoSerranda& damper = box.m_pCamera3->Damper();
    // A damper narrower than the casing takes 50 beside it in place of the omega that a full-width
    // one adds on return. At a height of 500 that makes 550 for the narrow one and 500 plus omega
    // for the other.
    const bool narrow = offer.GetBaseOmega(kWholeUnit) > damper.width;
    const double opening = damper.height + (narrow ? kBesideNarrowDamper : 0);
    // The door is left out of the sum when there is none, and also when a cell filter follows and
    // the damper is higher than 710.
    if (!box.HasInspectionDoor() || (CellFilterNext(box) && damper.height > kHighestWithFilter))
        return opening + (narrow ? 0 : offer.GetOmega());
    // Door and damper share the length, so the larger of the two counts, not their sum.
    const double withDoor = std::max<double>(offer.build.LENPORTA1, opening);
    if (!CellFilterNext(box))
        return withDoor;
    // Before a cell filter LENPORTA2 decides which length is kept. With LENPORTA1 600 and an
    // opening of 550, withDoor is 600: a LENPORTA2 of 700 keeps 600, one of 500 falls back to 550.
    // Omega and the play of 20 come on top either way.
    return (offer.build.LENPORTA2 > withDoor ? withDoor : opening) + offer.GetOmega() + kFilterPlay;
}

/// How far the outer dampers of a box in two rows stand out.
double DamperOverhang(Box& box)
{
    // Only a vertical or displaced box has an overhang to report.
    if (!box.Offer().unit.Verticale && !box.IsDisplaced())
        return 0;
    const auto overhang = [&](const Box* holder) -> double {
        if (!holder)
            return 0;
        const bool outside = holder->GetValAccessorio(acc::SecondDamperKind) == val::WithSecondDamper;
        const bool joint = holder->GetValAccessorio(acc::SecondDamperJoint) == val::SecondDamperJoint;
        // Damper casing and joint stand one behind the other and add up: 120 and 150 make 270.
        return (outside ? box.Offer().build.CASSASERRANDA : 0) + (joint ? box.GetLenGiunto() : 0);
    };
    // The two outer dampers are compared, not added; the first sub-damper is left out.
    return std::max(overhang(&box), overhang(Second(box)));
}

/// The partition between the two air lines stands across a flat box, and lies along a vertical one.
double PartitionHeight(Box& box, int position)
{
    const COffer& offer = box.Offer();
    if (!box.Is(ThreeWayMixingBox))
        return 0;
    // The position matters only for a flat box. PartitionCount passes the box's own, while
    // HPARATIACAM3 asks for the whole unit.
    return offer.unit.Verticale ? box.GetEffectiveLength() + 2 * offer.GetProf() - offer.GetSpessPannPos()
                                : offer.GetAlt(position);
}

double PartitionCount(Box& box)
{
    const COffer& offer = box.Offer();
    if (!box.Is(ThreeWayMixingBox))
        return 0;
    // Exceeding the sheet in either direction is enough for a second partition; a size exactly at
    // the limit still needs just one.
    const bool exceedsSheet = PartitionHeight(box, box.GetPosition()) > offer.build.maxPanelHeight ||
                              offer.GetBase(box.GetPosition()) > offer.build.maxPanelLength;
    return exceedsSheet ? 2 : 1;
}

// In a flat box the hole is centred, so the space left by the damper is halved: ALT 1000, a damper
// of 400 and PG 25 give 299, less 45, so 254. In a vertical box the whole remainder lies on one
// side and is not halved.
double PartitionHoleLevel(Box& box)
{
    const COffer& offer = box.Offer();
    const double damper = HeightOf(First(box));
    const double beside = offer.unit.Verticale
                              ? box.GetEffectiveLength() - 2 + 2 * offer.GetProf() - offer.GetSpessPannPos() - damper
                              : (box.GetVariable("ALT") - 2 - damper) / 2;
    return beside - box.GetVariable("PG") - 20;
}

const VariableTable<Box>& Variables()
{
    // Built at the first call and then shared by all boxes, so a getter must work from the box it
    // is handed and keep nothing of its own.
    static const VariableTable<Box> table{
        {"ISFRESHAIR", [](Box& box) { return box.Is(OneWayMixingBox) && box.m_pCamera2; }},
        {"POSYSERRESP", ExhaustLevel},
        {"POSYSERR1", Of(Second, PosY, -1)},
        {"DIMYSERR1", Of(Second, DimY, -1)},
        {"CONLAMIERA1", Of(Second, WithSheet, -1)},
        {"POSYSERRRIC", RecirculationLevel},
        {"POSXSERRRIC", Of(First, PosX, -1)},
        {"DIMYSERRRIC", Of(First, DimY, -1)},
        {"CONLAMIERARIC", Of(OfTwoWay, WithSheet, -1)},

        {"CONDFOROSERRANDA", Constant(0)},
        {"CONDFOROSERRANDAB", Constant(0)},
        {"CONDTEMPI1", Of(Own, TimeClass)},
        {"CONDTEMPI3", Of(Outdoor, TimeClass)},
        {"AREASERR3", Of(Outdoor, [](const infoSerranda& d) { return d.Area(); })},
        {"HSERRLEN", LengthwiseHeight},
        {"HSERR1", Of(Second, Height)},
        {"BSERR1", Of(Second, Width)},
        {"NSERR1", Of(Outdoor, Count)},
        {"HGIUNTO", Of(Own, JointHeight)},
        {"HGIUNTO1", Of(Second, JointHeight)},
        {"HSERRRIC", Of(First, Height)},
        {"BSERRRIC", Of(First, Width)},
        {"NSERRRIC", Of(First, Count)},
        {"HSERRRICVERT", LengthwiseHeightInTwoRows},
        {"HSERRRICTOT", [](Box& box) { return std::trunc(HeightOf(First(box))) + 2 * box.GetLenFlangia(); }},
        {"LENFLANGIA", [](Box& box) { return box.GetLenFlangia(); }},
        {"ACCPOSSERR1", [](Box& box) { return Second(box) ? Second(box)->DamperPosition() : kNoAccessory; }},

        {"ISNEXTFILTROPIEG", NextFilterDepth},
        {"SERRSUPPROF1", [](Box& box) { return box.Is(OneWayMixingBox) && InletSpansRoof(box); }},
        {"SERRSUPPROFRIC", [](Box& box) { return box.Is(TwoWayMixingBox) && InletSpansRoof(box); }},
        {"SERRSUPNOPROF1", Constant(0)},
        {"SERRSUPNOPROFRIC", Constant(0)},
        {"TESTLEN1", [](Box& box) { return RoofInlet(box) && box.HasInspectionDoor(); }},
        {"TESTLEN2", [](Box& box) { return RoofInlet(box) && !box.HasInspectionDoor(); }},
        {"TESTLEN3", CrowdsNextFilter},
        {"GETHSERRLEN1", SupplySideLength},

        {"POSMQSERR", Of(Own, AreaColumn)},
        {"POSMQSERR2", Of(First, AreaColumn, AreaColumn({}))},
        {"POSMQSEREST", Of(Second, AreaColumn, AreaColumn({}))},
        {"POSMQSERRIC", Constant(AreaColumn({}))},
        {"MQSERR", Of(Own, IsSmall)},
        {"MQSERR2RIC", Of(Own, IsSmall)},
        {"MQSERR2", Of(First, IsSmall, 1)},
        {"MQSER3EST", Of(Second, IsSmall, 1)},

        {"LENGIUNTOEST", [](Box& box) { return box.GetLenGiunto(); }},
        {"INGOMBROSERRANDE", DamperOverhang},
        {"NRPARATIE", PartitionCount},
        {"HPARATIACAM3", [](Box& box) { return PartitionHeight(box, kWholeUnit); }},
        {"QTAPARCAMERA",
         [](Box& box) { return box.GetVariable("BSERRRIC") - 2 * box.GetVariable("PIEGA") + 37 > 4000 ? 2 : 1; }},
        {"YFORICAMERA", PartitionHoleLevel},
    };
    return table;
}

/// "ACE41" and "ACR45" are accessories of the outdoor-air and the recirculation damper; "ACCR41" and "ACCE41" of the
/// first and the second sub-damper.
std::optional<double> SubDamperAccessory(Box& box, const QString& name)
{
    // The number begins after three letters: "ACE41" reads accessory 41 directly from the holder.
    // A missing holder answers kNoAccessory, which still counts as an answer and ends the search.
    const auto valueOf = [&](const Box* holder) {
        return holder ? holder->GetValAccessorio(name.mid(3).toInt()) : kNoAccessory;
    };
    // Here the prefix has four letters: "ACCR41" becomes "ACC41" and is put to the sub-damper as a
    // variable of its own.
    const auto forward = [&](Box* holder) { return holder ? holder->GetVariable("ACC" + name.mid(4)) : kNoAccessory; };
    const QString upper = InCapitals(name);
    if (upper.startsWith(u"ACE"))
        return valueOf(Outdoor(box));
    // Only a box with a second sub-damper passes this on to its first; any other answers
    // kNoAccessory.
    if (upper.startsWith(u"ACR"))
        return valueOf(box.m_pCamera3 ? First(box) : nullptr);
    if (name.startsWith(u"ACCR"))
        return forward(First(box));
    if (name.startsWith(u"ACCE"))
        return forward(Second(box));
    if (upper == u"ACCRIC41" || upper == u"ACCEST39")
        return kNoAccessory;
    return {};
}

/// The code of the sheet-metal part that the formulas are about; -1 without one.
int CurrentPartCode(const Box& box)
{
    // The index may lie outside the list when no part is being worked on, so both ends are checked
    // before it is used.
    const int index = box.GetCurrentPartIndex();
    return index >= 0 && index < std::ssize(box.SheetParts()) ? box.SheetParts()[index].interoA : -1;
}

/// The bought parts of the dampers. A part's code is that of its kind plus 0, 1 or 2 for the damper it belongs to.
std::optional<double> BoughtPartVariable(Box& box, const QString& name)
{
    constexpr int kDamperPart = 30000;
    constexpr int kJointPart = 35000;
    constexpr int kGrillePart = 36000;
    if (!name.endsWith(u"_COMM"))
        return {};
    // These two describe the box's own damper whatever the current part is, and are cut to whole
    // numbers.
    if (name == u"LGIUNTO_COMM" || name == u"HGIUNTO_COMM")
        return std::trunc(name.startsWith(u'L') ? box.Damper().width : box.Damper().height);

    const int code = CurrentPartCode(box);
    const bool isJoint = name == u"NGIUNTO_COMM";
    const bool isFitting = isJoint || name == u"NGRIGLIA_COMM";
    // A joint or grille variable is tied to its own kind of part; every other name is taken to be
    // about the damper.
    const int kind = !isFitting ? kDamperPart : isJoint ? kJointPart : kGrillePart;
    // The offset tells the damper: with code 35002 a joint variable matches at offset 2 and goes
    // to the second sub-damper. Names that are not about a fitting accept a part of any of the
    // three kinds.
    for (const auto& [offset, holder] : {std::pair{1, First(box)}, {2, Second(box)}})
        if (holder &&
            (isFitting ? code - offset == kind : IsOneOf(code - offset, kDamperPart, kJointPart, kGrillePart)))
            return holder->GetVariable(name);

    // The accessories of a two-way box count only for the part of its own damper.
    const DamperAccessories& set = box.OwnAccessories();
    const auto has = [&](DamperAccessories::Choice choice) {
        return box.Has(choice) && (!box.Is(TwoWayMixingBox) || code == kind);
    };
    // A chosen joint or grille counts at least once, even where the damper count is 0.
    if (isFitting)
        return has(isJoint ? set.joint : set.grille) ? std::max(box.Damper().count, 1) : 0;
    // An opening without a damper has none to buy. In a recirculation sub-damper this zero covers
    // all names that get this far, so the test must come before the manual and internal ones.
    if (has(set.openingOnly) && (name == u"NSERR_COMM" || box.Is(MixingSubDamper)))
        return 0;
    if (name == u"SERR_COMM_MANUALE")
        return has(set.manual);
    if (name == u"SERR_INTERNA_COMM")
        return has(set.internal) && !box.Is(MixingSubDamper);
    return {};
}

/// The names that end in "EX" are of the hood on the outdoor-air damper.
std::optional<double> HoodVariable(Box& box, const QString& name)
{
    if (!name.endsWith(u"EX"))
        return RainHoodVariable(box.Damper(), name);
    // The suffix is cut off because RainHoodVariable knows only the plain names. Without an
    // outdoor damper it is given an empty one, so the call needs no null check.
    return RainHoodVariable(Outdoor(box) ? Outdoor(box)->Damper() : infoSerranda(), name.chopped(2));
}

} // namespace

double CCamereMiscela::GetVariable(const QString& name)
{
    // The first that knows the name answers; those after it are not asked, as some ask the other boxes in turn.
    if (const std::optional<double> value = Variables().Find(*this, name))
        return *value;
    if (const std::optional<double> value = SubDamperAccessory(*this, name))
        return *value;
    // The table and the accessories are asked with the name as written, the hood and the bought
    // parts with its capitals, because those two compare against capital letters. The base class
    // again gets the original spelling.
    const QString upper = InCapitals(name);
    if (const std::optional<double> value = HoodVariable(*this, upper))
        return *value;
    if (const std::optional<double> value = BoughtPartVariable(*this, upper))
        return *value;
    return CBaseSect::GetVariable(name);
}
