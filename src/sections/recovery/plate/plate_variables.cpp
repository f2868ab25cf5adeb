// What the catalogue's formulas may ask of a plate exchanger. Lengths in mm.

#include "sections/recovery/plate/plate_section.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/variable_table.h"
#include "sections/recovery/plate/plate_geometry.h"

#include <algorithm>

using namespace plate;

namespace {

using S = CRecupStaticoSect;

/// A part that is longer than this is made in two pieces.
constexpr double kLongestSheet = 4000;
// Both RoofDampersLength and FramedPackLength contain this allowance, so it cancels out when LSERR
// compares the two.
constexpr double kAroundRoofDampers = 200;

// Half the panel thickness as a whole number: 45 gives 22, because the fraction is dropped.
int Wall(const S& s)
{
    return s.Offer().GetSpessPannPos() / 2;
}

// A length of exactly 4000 is still one piece and 4001 makes two. Two is the highest count it
// returns.
int PiecesOf(double length)
{
    return length > kLongestSheet ? 2 : 1;
}

int PacksWidth(S& s)
{
    return s.m_risultato.exchangerCount * s.m_risultato.packSide;
}

// GetHeight is called for its effect on m_hExtra and its result is dropped. Read without that
// call, the field could still hold the value of an earlier state.
double ExtraHeight(S& s)
{
    s.GetHeight();
    return s.m_hExtra;
}

// Multiplies the pieces across the unit by the pieces along it, so two across and two along make
// four trays.
double TrayCount(S& s)
{
    const COffer& offer = s.Offer();
    const infoSerranda& damper = s.FirstDamper().Damper();
    // A vertical unit with a diagonal of 1000 and an extra height of 650 takes the larger of 650
    // and 700, plus one profile. Other units measure from the first damper, whose posX must hold
    // at least one entry, since front() of an empty vector is undefined.
    const double length = offer.unit.Verticale
                              ? std::max(ExtraHeight(s), s.GetDiagPiastre() / 2 + 200) + offer.GetProf()
                              : damper.posX.front() + damper.height + 190 - offer.GetProf();
    return PiecesToCover(offer.GetBase(kWholeUnit), offer.build.maxTrayDepth) *
           PiecesToCover(length, offer.build.maxTrayLength);
}

// Adds up the dampers that lie in the roof; those on an end or a side count as zero. Heights of
// 400 and 500 give 1100, and no roof damper gives 200.
double RoofDampersLength(S& s)
{
    double length = kAroundRoofDampers;
    for (const CSerrandeSect* damper : s.m_serrande.Outer())
        length += damper->PositionValue() == val::RecoveryDamperOnTop ? damper->Damper().height : 0;
    return length;
}

double FramedPackLength(S& s)
{
    return WholePart(s.GetDiagPiastre() + kAroundRoofDampers + kPackFrame);
}

// The position is that of the pack's middle, so half the diagonal is taken off to reach its
// leading corner. The production shift is added, and TAMPDX subtracts this whole value: a shift of
// 10 lengthens the sheet ahead by 10 and shortens the one behind by as much.
double InfillAhead(S& s)
{
    return s.GetPosXPiastre() - kPackFrame - Wall(s) - s.GetDiagPiastre() / 2 + s.GetDeltaXEsecutivo();
}

// A positive production shift makes this infill smaller, and InfillBelow grows by the same amount
// because it takes what is left.
double InfillAbove(S& s)
{
    return s.GetTampSupPiastre() + s.Offer().GetProf() - Wall(s) - s.GetDeltaYEsecutivo();
}

double InfillBelow(S& s)
{
    const COffer& offer = s.Offer();
    // With the rows side by side the pack spans the unit's width, so the clear size comes from the
    // outer base instead of the height.
    const double inside = offer.unit.FIANCO ? offer.GetBaseEsternaTot() : s.GetHeight() - offer.GetSpessPannPos();
    return inside - s.GetAltPiastre() - InfillAbove(s);
}

// A top infill of zero is taken as not given and is worked out from the height. For a pack not
// mounted vertically, an extra height of 900, a pack height of 1000 and a profile of 30 give 900 -
// (500 + 30) = 370; a Split section leaves out the 30. The production shift comes off in either
// case.
double InfillAbovePosition(S& s)
{
    const COffer& offer = s.Offer();
    double infill = s.GetTampSupPiastre();
    if (infill == 0) {
        infill = s.IsMountedVertically() ? s.GetHeight() - offer.GetAltOmega(kWholeUnit) - 3 * offer.GetProf()
                                         : ExtraHeight(s);
        infill -= s.GetAltPiastre() / 2 + (s.GetMonoblocco() != Monoblocco::Split ? offer.GetProf() : 0);
    }
    return infill - s.GetDeltaYEsecutivo();
}

/// Between the packs and the side walls, less the play.
double SpareWidth(S& s)
{
    return s.Offer().GetBase(s.GetPosition()) - PacksWidth(s) - 5;
}

/// The developed length of a partition across the unit, with its two flanges.
double PartitionLength(S& s)
{
    // With a base of 1500 and a bend of 2 this is 1500 - 2 - 4 + 56 = 1550.
    const double bend = s.GetVariable("PIEGA");
    return s.Offer().GetBase(kWholeUnit) - 2 - 2 * bend + 2 * (30 - bend);
}

// Braces are counted for each piece: 5000 is made as two pieces of 2500 with three braces each,
// six in all. A piece of exactly 1300 still has two, and one of exactly 3000 still has three.
double FilterBraceCount(S& s)
{
    const int pieces = PiecesOf(PartitionLength(s));
    const double piece = PartitionLength(s) / pieces;
    return pieces * (piece <= 1300 ? 2 : piece <= 3000 ? 3 : 4);
}

// A percentage of BASE: a base of 1000, a pack side of 700 and a bend of 2 leave 292, which is
// 29.2. It counts the side of one pack, while SpareWidth counts all packs.
double SpareShare(S& s)
{
    const double base = s.GetVariable("BASE");
    return 100 * SafeDivide(base - 6 - s.m_risultato.packSide - s.GetVariable("PIEGA"), base);
}

/// Both airs turn in the section, as in a vertical unit: the lower row ends at it and the upper row begins there.
bool TurnsBothAirs(S& s)
{
    const UnitLayout& layout = s.Offer().layout;
    return s.Offer().unit.Verticale || (layout.onTop && layout.topBefore.IsEmpty() && layout.lowerAfter.IsEmpty());
}

} // namespace

// Answers from the table first and leaves other names to the base class, so an entry here hides a
// base variable of the same name. Some entries call GetVariable again for PIEGA or BASE, which
// must not lead back to the entry that asks.
double CRecupStaticoSect::GetVariable(const QString& name)
{
    const auto diagonal = [](S& s) { return s.GetDiagPiastre(); };
    const auto guides = [](S& s) { return PiecesOf(s.Offer().GetBase(kWholeUnit) - 2); };
    // The table is static, built on the first call and shared by all sections. Entries must
    // therefore work on the section they are passed; a captured this would stay tied to the first
    // one.
    static const VariableTable<S> variables{
        // The pack
        {"LATOREC", [](S& s) { return s.GetLatoPiastre(); }},
        {"LATORECORIZ", [](S& s) { return s.m_risultato.outputs51to60[pack_output::dLatoOrizz]; }},
        {"DIAGREC", diagonal},
        {"DIAGRECROUND", diagonal},
        {"HOVERALLREC", [](S& s) { return s.GetAltPiastre(); }},
        {"LUNGREC", [](S& s) { return s.m_risultato.packSide; }},
        {"LUNGRECTOT", PacksWidth},
        {"NPEZZIREC", [](S& s) { return s.m_risultato.exchangerCount; }},
        {"NRECSERIE", [](S& s) { return s.HasPacksInSeries() ? 2 : 1; }},
        {"COSTRUTTOREREC", [](S& s) { return static_cast<int>(s.m_marca); }},
        {"POSXREC", [](S& s) { return s.GetPosXPiastre() - kPackFrame - s.Offer().GetProf(); }},

        // The sheets around it
        {"TAMPSX", InfillAhead},
        {"TAMPDX",
         [](S& s) {
             return s.GetLength() + 2 * (s.Offer().GetProf() - Wall(s)) - s.GetDiagPiastre() - InfillAhead(s);
         }},
        {"TAMPSUP", InfillAbove},
        {"TAMPINF", InfillBelow},
        {"POSYTAMPSUP", InfillAbovePosition},
        {"SPESSCHIUSURA", [](S& s) { return SpareWidth(s) <= 200 ? SpareWidth(s) : SpareWidth(s) / 2; }},
        {"CONDSPESSCHIUS", SpareWidth},
        {"CONDCOMP", SpareShare},
        {"QTAPARATIEREC", [](S& s) { return PiecesOf(WholePart(PartitionLength(s))); }},

        // The filter
        {"TAMPFILTROREC",
         [](S& s) {
             // AltFiltri is in metres and is converted to mm before the pack's side is taken off.
             return (s.m_filtroRec.AltFiltri * 1000 + kFilterFrame - s.GetLatoPiastre()) * kDiagonal / 2 + 15;
         }},
        {"POSXTAMPFILTROOBLIQUO", [](S& s) { return s.m_filtroObliquo ? s.m_filtroRec.PosXTamp - Wall(s) - 15 : 0; }},
        {"QTARINFORZIFILTRO", FilterBraceCount},

        // The drain tray
        {"NUMBAC", TrayCount},
        {"NFORIVASCA", &S::GetNForiVasca},
        {"QTAGUIDEVASCA", guides},
        {"QTAESTRUSOGUIDE", guides},
        {"QTAPZBACINELLA",
         [](S& s) { return PiecesOf(s.Offer().GetBase(kWholeUnit) - 5 - 2 * s.GetVariable("PIEGA") + 76); }},

        // The section and its dampers
        {"LENRECU", [](S& s) { return s.m_length; }},
        {"HMODULOBASSO",
         [](S& s) {
             return s.Offer().IsStacked() ? s.GetHeight() - s.GetSplitHeight() : s.Offer().GetAltEsterna(kWholeUnit);
         }},
        {"CONDVERT", TurnsBothAirs},
        {"CONDVERTSTAT", [](S& s) { return s.Offer().IsStacked(); }},
        {"LUNGSERR", [](S& s) { return std::max(FramedPackLength(s), RoofDampersLength(s)); }},
        {"LSERR", [](S& s) { return FramedPackLength(s) < RoofDampersLength(s); }},
        {"ALTSERRRIC",
         [](S& s) { return s.RecirculationDamper().Exists() ? s.RecirculationDamper().Damper().height : 0; }},
    };
    // The test is whether the name was found, so an entry that yields 0 is still returned.
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CRecuperatoreSect::GetVariable(name);
}
