// The formula variables that both exchangers publish. Sizes in mm.

#include "sections/recovery/recovery_section.h"

#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/rain_hood.h"
#include "model/sections/variable_table.h"

namespace {

using S = CRecuperatoreSect;
// The values serve as indexes into m_serrande.All() and as offsets from a part family's first id,
// so both depend on this order: 0, 1, 2.
enum Which { First, Recirculation, Third };

CSerrandeSect& DamperOf(S& s, int which)
{
    return *s.m_serrande.All()[which];
}

/// A recirculation damper is sized also where there is none.
template <typename T>
auto Size(Which which, T infoSerranda::*field)
{
    // The lambda outlives this call, so it captures the selector and the member pointer by value.
    // An absent recirculation damper reads as zero, while the first and third give their stored
    // size whether or not they exist.
    return [=](S& s) {
        const CSerrandeSect& damper = DamperOf(s, which);
        return which == Recirculation && !damper.Exists() ? T{} : damper.Damper().*field;
    };
}

/// A damper's height above the floor of its own row.
double LevelOf(S& s, Which which)
{
    // Which damper carries the outdoor air depends on the exchanger: the first in a plate section,
    // the third otherwise. That damper has the lower row's height and floor taken off in one block
    // or when the unit is not Verticale; the other only when both hold. posY must have an entry.
    const COffer& offer = s.Offer();
    const bool oneBlock = s.GetMonoblocco() != Monoblocco::Split;
    const bool outdoorAir = (which == First) == s.IsPlate();
    const bool fromLowerFloor = outdoorAir ? oneBlock || !offer.unit.Verticale : oneBlock && !offer.unit.Verticale;
    return DamperOf(s, which).Damper().posY.front() -
           (fromLowerFloor ? offer.GetAltOmega(kWholeUnit) + offer.GetOmega() : 0);
}

/// The fixing holes of a filter plate; one longer than a sheet is made of two that share a hole.
double FilterHoles(int length)
{
    // A length of 4000 is still one piece with 4 holes. At 4001 there are two pieces of 2000 with
    // 3 holes each, and the shared hole counts once: 2 * 3 - 1 = 5.
    const int pieces = length > 4000 ? 2 : 1;
    const int piece = length / pieces;
    const int holes = piece <= 1300 ? 2 : piece <= 3000 ? 3 : piece <= 4000 ? 4 : 0;
    return pieces * holes - (pieces - 1);
}

double FoldedFilterHoles(S& s)
{
    // PIEGA is added at both ends, so the fold can push the plate into the next hole class or into
    // two pieces.
    return FilterHoles(WholePart(2 * s.GetVariable("PIEGA") + WholePart(s.GetVariable("BASELAMINT"))));
}

double HolePitch(S& s, double edge, const char* holes)
{
    // The holes leave one gap fewer than their number between the two edge margins. With
    // BASELAMINT 2000, an edge of 20 and 3 holes the pitch is 1960 / 2 = 980. The folded plate
    // passes an edge reduced by PIEGA, which lengthens the span by the fold at each end.
    return SafeDivide(s.GetVariable("BASELAMINT") - 2 * edge, s.GetVariable(holes) - 1);
}

double UnitWidth(S& s)
{
    const COffer& offer = s.Offer();
    // The larger width counts only when a kept width is set, this unit is narrower than the
    // maximum and FIANCO is off; otherwise the unit's own total width stands.
    const bool widened =
        offer.GetLargestKeptWidth() != 0 && offer.GetBaseEsterna(kWholeUnit) < offer.GetBaseMax() && !offer.unit.FIANCO;
    return widened ? offer.GetBaseMax() : offer.GetBaseEsternaTot();
}

bool Recirculates(S& s)
{
    return s.RecirculationDamper().KindValue() == val::WithRecirculation;
}

/// The damper that the current sheet-metal part is for, when the part is of one of the families.
CSerrandeSect* DamperOfPart(S& s, std::initializer_list<int> families)
{
    // A part's idSezione is its family's first id plus the damper's number, so the difference must
    // lie between 0 and 2. The first matching family wins, hence families passed together must
    // start at least three ids apart. Without a current part the answer is null, which the callers
    // turn into 0.
    const int index = s.GetCurrentPartIndex();
    if (index < 0 || index >= std::ssize(s.SheetParts()))
        return nullptr;
    for (const int family : families)
        if (const int which = s.SheetParts()[index].idSezione - family; which >= First && which <= Third)
            return &DamperOf(s, which);
    return nullptr;
}

double FittingCount(S& s, int family, int accessory, int value)
{
    const CSerrandeSect* damper = DamperOfPart(s, {family});
    // A damper that has the fitting but a count of 0 still needs one piece, hence the lower bound
    // of 1.
    return damper && damper->Has(accessory, value) ? std::max(damper->Damper().count, 1) : 0;
}

double BoughtDamperValue(S& s, const QString& name)
{
    // The name must arrive in capitals, because the comparisons below are exact. An absent damper
    // gives 0 pieces, but its other values are still asked of it.
    CSerrandeSect* damper = DamperOfPart(s, {part_family::Dampers, part_family::Joints, part_family::Grilles});
    if (!damper || (name == "NSERR_COMM" && !damper->Exists()))
        return 0;
    return name == "SERR_COMM_MANUALE" ? damper->IsManual() : damper->GetVariable(name);
}

const VariableTable<S>& Variables()
{
    // Built once and shared by every section, so an entry must take its data from the section
    // passed in and never hold one. Entries that build on others, such as PASSOFILTRO on
    // FORIFILTRO, ask through GetVariable. SPESSBASIN changes above 490000: a tray of 700 by 700
    // still gets 0.6.
    static const VariableTable<S> table{
        {"RECSUGIUNZIONE", [](S& s) { return s.Offer().GetFormulaVariable("MONOGIUNZIONE") != 0 || s.IsLast(); }},
        {"HSERR1", Size(First, &infoSerranda::height)},
        {"BSERR1", Size(First, &infoSerranda::width)},
        {"NSERR1", Size(First, &infoSerranda::count)},
        {"CONLAMIERA1", Size(First, &infoSerranda::CONLAMIERA)},
        {"POSYSERR1", [](S& s) { return LevelOf(s, First); }},
        {"DIMYSERR1", [](S& s) { return s.FirstDamper().Damper().dimY.front(); }},
        {"HSERR2", Size(Recirculation, &infoSerranda::height)},
        {"BSERR2", Size(Recirculation, &infoSerranda::width)},
        {"NSERR2", Size(Recirculation, &infoSerranda::count)},
        {"HSERR3", Size(Third, &infoSerranda::height)},
        {"BSERR3", Size(Third, &infoSerranda::width)},
        {"NSERR3", Size(Third, &infoSerranda::count)},
        {"CONLAMIERA3", Size(Third, &infoSerranda::CONLAMIERA)},
        {"POSYSERR3", [](S& s) { return LevelOf(s, Third); }},
        {"DIMYSERR3", [](S& s) { return s.ThirdDamper().Damper().dimY.front(); }},
        {"SERRSULATO", [](S& s) { return Recirculates(s) && s.Offer().IsStacked(); }},
        {"SERRINBASSO", [](S& s) { return Recirculates(s) && !s.Offer().IsStacked(); }},

        {"FORIFILTRO", [](S& s) { return FilterHoles(WholePart(s.GetVariable("BASELAMINT"))); }},
        {"FORIFILTROP", FoldedFilterHoles},
        {"PASSOFILTRO", [](S& s) { return HolePitch(s, 20, "FORIFILTRO"); }},
        {"PASSOFILTROP", [](S& s) { return HolePitch(s, 20 - s.GetVariable("PIEGA"), "FORIFILTROP"); }},

        {"NGIUNTO_COMM",
         [](S& s) { return FittingCount(s, part_family::Joints, acc::RecoveryDamperJoint, val::RecoveryDamperJoint); }},
        {"NGRIGLIA_COMM",
         [](S& s) {
             return FittingCount(s, part_family::Grilles, acc::RecoveryDamperGrille, val::RecoveryDamperGrille);
         }},

        {"SPESSBASIN", [](S& s) { return s.GetVariable("LENBAC") * s.GetVariable("ALTBAC") > 490000 ? 1.5 : 0.6; }},
        {"BASEMACCHINA", UnitWidth},
        {"BASEMACCHINAINT", [](S& s) { return UnitWidth(s) - 2 * COffer::kSheetGap - s.Offer().GetSpessPannPos(); }},
    };
    return table;
}

} // namespace

// The sources are tried in a fixed order and the first that knows the name answers: the table
// above, the accessory prefixes, the rain hoods, the filter, the bought damper, and last the base
// section. A name added to an early source therefore hides the same name in a later one.
double CRecuperatoreSect::GetVariable(const QString& name)
{
    static const QStringList ofFilter =
        QStringLiteral(
            "LFILTRI DIMFILTROREC DIMFILTROREC1 RFILTRI RINT QTASUPPORTI ISLAMFILTROREC ALTFILTROINT ALTFILTROMEZZO "
            "BASEFILTRI ALTFILTRI RMEZZE CONDFORI FOROFINEQUOTACINT QUOTAC SPESFILTRI TAMPX HTAMPOBLIQUO NRINFINTERM "
            "HCHIUSURAFILT")
            .split(u' ');
    static const QStringList ofBoughtDamper{"NSERR_COMM",       "LSERR_COMM",        "HSERR_COMM",
                                            "NPALE_SERR_COMM",  "SERR_COMM_MANUALE", "AREA_SERR_COMM",
                                            "SERR_INTERNA_COMM"};
    // The fourth letter picks the damper and is dropped before the question is passed on: ACCX12
    // is asked of the third damper as ACC12.
    static constexpr std::pair<const char*, Which> accessoryPrefixes[]{
        {"ACCE", First}, {"ACCX", Third}, {"ACCR", Recirculation}};

    if (const auto value = Variables().Find(*this, name))
        return *value;
    const QString upper = InCapitals(name);
    for (const auto& [prefix, which] : accessoryPrefixes)
        if (upper.contains(prefix))
            return DamperOf(*this, which).GetVariable("ACC" + upper.mid(4));
    // A trailing EX turns a hood variable to the third damper and is cut off before the lookup;
    // without it the first damper's hood is meant.
    const bool ofExhaustHood = upper.endsWith("EX");
    if (const auto value = RainHoodVariable(DamperOf(*this, ofExhaustHood ? Third : First).Damper(),
                                            ofExhaustHood ? upper.chopped(2) : upper))
        return *value;
    if (ofFilter.contains(upper))
        return m_filtroRec.GetVariable(name);
    if (ofBoughtDamper.contains(upper))
        return BoughtDamperValue(*this, upper);
    return CBaseSect::GetVariable(name);
}
