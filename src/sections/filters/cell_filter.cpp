/*
 * Turns the accessories of a panel filter section into its class, pressure drops, drawing
 * variables, price codes and report texts. The class accessory, read through `ClassValue`, drives
 * most of it: it picks entries from the tables below and separates fine classes from coarse ones.
 * The base `CFiltri` does the shared work and is handed the accessory numbers in `kRoles`; the
 * overrides adjust its result or step in before it. Pressure drops follow one of three paths,
 * depending on the unit. The report methods read the cell groups in `Gruppi`, so these must be
 * filled before a report is printed.
 */
#include "sections/filters/cell_filter.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/variable_table.h"
#include "sections/filters/filter_fields.h"
#include "sections/filters/standard_unit_filters.h"

#include <cmath>

using namespace cell_group;
using namespace filter_fields;

namespace {

// The values from `M5` to `F9` must stay consecutive, 566 to 570, because `IsFineClass` tests them
// as a range. `G3` at 577 and `G2Inox` at 437 lie outside it.
enum Class { G4 = 1, G5 = 2, G2 = 3, G2Inox = 437, M5 = 566, M6, F7, F8, F9, G3 = 577 };
enum Prefilter { PreG4 = 745, NoPrefilter, PreG2Inox, PreG5, PreG2, PreG3 = 800 };
enum Value { Depth48 = 571, FrameZinc = 801, FrameAluminium, FrameInox, Prefilter48, Prefilter98 };
constexpr int kFrameMaterialAccessory = 229;
constexpr int kCasingAccessory = 273;

// Gives the base class the accessory numbers that this section uses. `noPrefilter` and `ownDoor`
// differ from their neighbours: they are values that such an accessory can take, not accessory
// numbers.
constexpr FilterAccessories kRoles{
    .filterClass = acc::CellFilterClass,
    .medium = 209,
    .frameMaterial = kFrameMaterialAccessory,
    .prefilter = 228,
    .noPrefilter = NoPrefilter,
    .prefilterDepth = 230,
    .withdrawal = acc::CellWithdrawal,
    .ownDoor = val::CellOwnDoor,
    .gauge = {127, 330, 331, 332, 427, 495, 584, 611},
    .light = {277, 997, 996, 998},
    .microswitch = {129, 337},
    .porthole = {276, 994},
};

// The names are not unique: `G5` and `M5` share one, and so do `G2` and `G2Inox`. A name therefore
// cannot be turned back into a class value.
const Wordings kClassNames{{G4, "G4"}, {G5, "M5"}, {G2, "G2"}, {G2Inox, "G2"}, {M5, "M5"},
                           {M6, "M6"}, {F7, "F7"}, {F8, "F8"}, {F9, "F9"},     {G3, "G3"}};
const Wordings kEfficiencies{{G4, ClassWithEfficiency("G4")}, {G5, ClassWithEfficiency("G5")},
                             {G2, ClassWithEfficiency("G2")}, {G2Inox, ClassWithEfficiency("G2")},
                             {M5, ClassWithEfficiency("M5")}, {M6, ClassWithEfficiency("M6")},
                             {F7, ClassWithEfficiency("F7")}, {F8, ClassWithEfficiency("F8")},
                             {F9, ClassWithEfficiency("F9")}, {G3, ClassWithEfficiency("G3")}};
// The short texts serve the cell rows and the pre-filter's name, the long ones fields 1006, 1007
// and 1101. `NoPrefilter` has no entry in either table. The frame texts below are split in the
// same way, with the long ones used by fields 1014 and 1015.
const TextNumbers kShortPrefilters{
    {PreG4, 130930}, {PreG2Inox, 130900}, {PreG5, 130931}, {PreG2, 130910}, {PreG3, 130932}};
const TextNumbers kLongPrefilters{
    {PreG4, 168020}, {PreG2Inox, 168000}, {PreG5, 168030}, {PreG2, 168010}, {PreG3, 168040}};
const TextNumbers kShortFrames{{FrameZinc, 98160}, {FrameAluminium, 98170}, {FrameInox, 98150}};
const TextNumbers kLongFrames{{FrameZinc, 168060}, {FrameAluminium, 168070}, {FrameInox, 168050}};

/// The descriptive rows give G4 its arrestance.
QString DescribedEfficiency(int filterClass)
{
    return filterClass == G4 ? ClassWithEfficiency("G4") : LookUp(kEfficiencies, filterClass);
}

QString TabledEfficiency(int filterClass)
{
    return LookUp<QString>({{F8, ClassWithEfficiency("F8")}, {F9, ClassWithEfficiency("F9")}}, filterClass,
                           LookUp(kEfficiencies, filterClass));
}

// `ComputeInitialDrops` and `ComputeDrops` both branch on this test, so they have to keep using
// the same one.
bool HasPolynomialDrop(const COffer& offer)
{
    return offer.unit.SERIEMAC == StandardUnitFilters::kPolynomialSeries;
}

// The truth value comes back as 1 or 0, because the variable table deals in numbers. The same goes
// for `SharesProfile`.
double IsLengthZero(CFiltriACella& s)
{
    return s.Prev() && s.Prev()->HasInspectionDoor() && s.IsUltima() && !s.IsFirst();
}

double SharesProfile(CFiltriACella& s)
{
    CBaseSect* before = s.Prev();
    // A neighbour without length is skipped, so that the join is judged on the section before it.
    // One step is taken at most: the length of `Prev(2)` is not tested, and it may be null.
    if (before && before->GetEffectiveLength() <= 0)
        before = s.Prev(2);
    return before && before->GetModuleJoin(SectionEnd::End) != ModuleJoin::None && s.IsOnTop() && s.HasInspectionDoor();
}

double HighestInfill(CFiltriACella& s)
{
    const COffer& offer = s.Offer();
    CBaseSect* wheel = offer.GetReturnSection();
    // On a horizontal wheel the limit comes from the wheel rather than from the height at this
    // position. With a wheel length of 400, a `GetProf` of 1000 and a `GetSpessPannPos` of 50 it
    // is 200 + 1000 - 25 = 1175.
    if (s.IsFiltroRec && s.CelleOrizzontali && s.OnHorizontalWheel && wheel)
        return wheel->GetLength() / 2.0 + offer.GetProf() - offer.GetSpessPannPos() / 2.0;
    return offer.GetAlt(s.GetPosition());
}

// The depth is captured by value, since the returned function lives on in the static table of
// `GetVariable`. `IsPrefiltro` is tested as well because the depth accessory may hold a value
// while no pre-filter is fitted.
auto HasPrefilterOf(Value depth)
{
    return [depth](CFiltriACella& s) { return s.IsPrefiltro && s.GetValAccessorio(kRoles.prefilterDepth) == depth; };
}

} // namespace

CFiltriACella::CFiltriACella(COffer& offer) : CFiltri(offer, SectionType::CellFilter, kRoles)
{
    Symbol().widthPercent = 20;
    TipoFiltro = filter_kind::Panel48;
    Efficienza = filter_grade::G4;
    m_finalDrop = kPanelFinalDrop;
    // The section starts as a coarse G4 panel, hence `false`. The configuration is read at
    // construction, so a later change of the setting does not alter this need here.
    if (UsualWithdrawal(false) == kFromTheFront)
        m_nInspectionNeed = InspectionNeed::Before;
}

bool CFiltriACella::IsFineClass() const
{
    return ClassValue() >= M5 && ClassValue() <= F9;
}

int CFiltriACella::UsualWithdrawal(bool fineClass)
{
    // Setting 0 gives both kinds their own door, 1 sends the fine classes to the front and leaves
    // the coarse ones their door, and 2 sends both to the front.
    const double setting = GetConfigValue("FLATFILTERFNSTDISP");
    return (fineClass ? setting != 0 : setting > 1) ? kFromTheFront : val::CellOwnDoor;
}

std::optional<int> CFiltriACella::GetAccessoryDefault(int accessory, const CAccessorioInfo&)
{
    // The default is the coarse one, whatever class is chosen. Other accessories get no default
    // here, and the base class is not consulted.
    return accessory == kRoles.withdrawal ? std::optional(UsualWithdrawal(false)) : std::nullopt;
}

void CFiltriACella::OnAccessoryChanged(int accessory, int value)
{
    // The flag is cleared before the base class reacts, so that its handling already sees the new
    // state.
    if (accessory == kCasingAccessory)
        Layout().m_nPlaceFlags = false;
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriACella::ApplyAccessories()
{
    CFiltri::ApplyAccessories();
    // This must follow the base call, or values set there for a pre-filter would survive on a
    // coarse class. The accessory itself keeps its value, so code that needs to know whether a
    // pre-filter is fitted must ask `IsPrefiltro` and not the accessory.
    if (!IsFineClass()) {
        IsPrefiltro = false;
        ClassePrefiltro.clear();
        EfficienzaPrefiltro = TipoPrefiltro = -1;
    }
}

QString CFiltriACella::PrefilterClassName() const
{
    return LookUp<QString>({{PreG2Inox, "G2 Inox"}, {PreG2, "G2 Zincato"}, {PreG5, "G5"}, {PreG4, "G4"}, {PreG3, "G3"}},
                           GetValAccessorio(kRoles.prefilter));
}

// Tries the polynomial series first, then a unit with its own coefficients, and leaves the
// remaining units to the base class. The first two paths overwrite the drop; the first may also
// change `Efficienza`.
void CFiltriACella::ComputeInitialDrops()
{
    COffer& offer = Offer();
    const auto& standard = StandardFiltersOf(offer);
    if (HasPolynomialDrop(offer)) {
        enum Part { FineFilter = 102, Electrostatic = 103, CoarseFilter = 106, Standard = 118 };
        constexpr int kElectrostaticModel = 217;
        // The order decides when several flags are set. An electrostatic filter counts only with
        // its one model; with another model the choice falls through to the fine filter, then the
        // coarse one.
        const Part part = standard.electrostaticFilter && IDACCHRH == kElectrostaticModel ? Electrostatic
                          : standard.fineFilter                                           ? FineFilter
                          : standard.coarseFilter                                         ? CoarseFilter
                                                                                          : Standard;
        if (part != Standard)
            Efficienza = part == CoarseFilter ? filter_grade::G4 : filter_grade::F7;
        DpInizialeFiltro = 0;
        // Sums the terms that carry the code of the chosen part. At a flow of 1000, the terms
        // 0.01·Q and 0.00002·Q² give 10 + 20 = 30. Without a matching term the drop stays 0.
        for (const auto& term : standard.terms) {
            if (term.code == part)
                DpInizialeFiltro += term.coefficient * std::pow(offer.GetPortata(GetPosition()), term.exponent);
        }
    } else if (const auto* coefficients = UnitCoefficients(offer)) {
        // These are positions in the unit's coefficient array, not values.
        enum Coefficient { NominalFlow = 0, FilterDrop = 5, Exponent = 9, PrefilterDrop = 15 };
        const auto& c = *coefficients;
        // Load is relative to nominal flow, and the flow is that of the return side whatever the
        // section's position. At 6000 over a nominal 5000 the load is 1.2; with a filter drop of
        // 80 and an exponent of 2 the filter alone gives 80 × 1.44 = 115.2.
        const double load = SafeDivide(offer.GetPortata(kReturnSide), c[NominalFlow]);
        const bool prefiltered = standard.prefilter && GetPosition() != kWholeUnit && Efficienza == filter_grade::F7;
        DpInizialePrefiltro = prefiltered ? c[PrefilterDrop] * std::pow(load, kFlowExponent) : 0;
        DpInizialeFiltro = c[FilterDrop] * std::pow(load, c[Exponent]) + DpInizialePrefiltro;
    } else {
        CFiltri::ComputeInitialDrops();
    }
}

int CFiltriACella::MainCurve() const
{
    return CurveOf(kRoles.filterClass) + CurveOf(kRoles.medium);
}

void CFiltriACella::ComputeDrops()
{
    // This test must match the first two branches of `ComputeInitialDrops`; the base class handles
    // the other units entirely.
    if (!HasPolynomialDrop(Offer()) && !UnitCoefficients(Offer()))
        return CFiltri::ComputeDrops();
    // The drop of a standard unit includes that of its pre-filter; its cells are changed at the panels' final drop.
    ComputeInitialDrops();
    // The final drop never falls below the initial one: with a limit of 150 and an initial drop of
    // 180, it is 180.
    DpFinaleFiltro = std::max(m_finalDrop, DpInizialeFiltro);
    // Cleared after the computation because the total already contains it, and a separate value
    // would count it twice.
    DpInizialePrefiltro = 0;
}

bool CFiltriACella::HasInspectionDoor(bool forCasing)
{
    // A section without length has no room for a door. The length tested is the production
    // office's when production changes are active, and the custom one otherwise.
    const bool hasRoom = Offer().modes.productionChanges ? Layout().productionLength != 0 : LENCUSTOM != 0;
    return hasRoom && CFiltri::HasInspectionDoor(forCasing);
}

double CFiltriACella::GetVariable(const QString& name)
{
    // The table is static and shared by all sections of this class, so its entries receive the
    // section as an argument. Names found here take precedence over those of the base class.
    static const VariableTable<CFiltriACella> variables{
        {"ISPREFILTRO48", HasPrefilterOf(Prefilter48)},
        {"ISPREFILTRO98", HasPrefilterOf(Prefilter98)},
        {"ISLENZERO", IsLengthZero},
        {"NOOMEGA", SharesProfile},
        {"ISFILTROORIZ", &CFiltriACella::CelleOrizzontali},
        {"ALTMAXFILTRI", &CFiltriACella::GetFilterFaceHeight},
        {"ALTMAXTAMPFILTRI", HighestInfill},
    };
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CFiltri::GetVariable(name);
}

QString CFiltriACella::SymbolPicture() const
{
    return IsPrefiltro ? "sinteticoPre.emf" : "sintetico.emf";
}

QString CFiltriACella::ResolvePriceCode(const QString& placeholder)
{
    const int machine = Offer().unit.IDMacchina;
    if (EqualsNoCase(placeholder, "@PRICEGSMM@"))
        return Format("FILTROSINTETICO%d", machine);
    // Classes other than `G3` are priced under the G4 code, the fine ones included: machine 12
    // gives `G4FILTERS12`, or `G3FILTERS12` for `G3`.
    if (EqualsNoCase(placeholder, "@PRICEFILTER@"))
        return Format(ClassValue() == G3 ? "G3FILTERS%d" : "G4FILTERS%d", machine);
    return CFiltri::ResolvePriceCode(placeholder);
}

QStringList CFiltriACella::GetDescriptionLines()
{
    return {TextOf({{G4, 102010}, {G5, 102020}, {G2, 102030}, {G2Inox, 102031}}, ClassValue())};
}

FilterClassText CFiltriACella::GetFilterClassText() const
{
    return ClassNamed(LookUp(kClassNames, ClassValue()));
}

QString CFiltriACella::KindText() const
{
    return TextOf({{G4, 168243}, {G2, 168244}, {G2Inox, 168241}, {G3, 168242}}, ClassValue());
}

QString CFiltriACella::PrintPicture() const
{
    return IsOneOf(ClassValue(), M5, M6) ? "m5" : "micropleat";
}

QString CFiltriACella::CellRow(int group) const
{
    const GruppoCelle& cells = Gruppi[group];
    // Groups from `PreWhole` on hold pre-filter cells, which are described by the pre-filter's
    // text instead of the class.
    if (group >= PreWhole)
        return PrefilterRow(TextOf(kShortPrefilters, GetValAccessorio(kRoles.prefilter)), cells);
    const TextId text{LookUp<int>({{G2, 100010}, {G2Inox, 100011}}, ClassValue(), 100042)};
    // Any medium other than `Depth48` is printed as 98, an unset one included.
    return If(cells.NCelle > 0,
              Fill(text, {DescribedEfficiency(ClassValue()), Format("N°%d  %s  mm", cells.NCelle, cells.Dimensioni()),
                          GetValAccessorio(kRoles.medium) == Depth48 ? "48" : "98"}));
}

// Consecutive fields address consecutive cell groups, counted from the first field of their block:
// 1007 reads `Gruppi[3]`, while 1013 starts from 1012 and reads `Gruppi[1]`. An empty text means
// that the field is known but has nothing to show; `nullopt` means that it is not handled here.
std::optional<QString> CFiltriACella::ClassReportField(int field)
{
    const int filterClass = ClassValue();
    const int prefilter = GetValAccessorio(kRoles.prefilter);
    const int frame = GetValAccessorio(kFrameMaterialAccessory);
    const auto framed = [this](int group) { return Gruppi[group].NCelle > 0 && Gruppi[group].IsFramed(); };

    switch (field) {
    case 1:
    case 2:
    case 3:
    case 4: return CellRow(field - 1);
    case 10:
    case 11: return FrameRow(kFrames, TextOf(kShortFrames, frame), Gruppi[field - 10]);
    case 509:
    case 510: return FrameRow(kFramesShort, TextOf(kShortFrames, frame), Gruppi[field - 509]);
    case 21:
    case 22:
    case 23:
    case 24: return CountOf(Gruppi[field - 21]);
    case 885:
        return CertifiedClass(
            *this,
            TextOf({{G5, 135060}, {M5, 135060}, {M6, 135061}, {F7, 135063}, {F8, 135064}, {F9, 135065}}, filterClass));
    case 887: {
        // G5 takes a text of its own here instead of the one in the short table.
        const QString name = prefilter == PreG5 ? PrintText(TextId{130920}) : TextOf(kShortPrefilters, prefilter);
        return If(IsPrefiltro, PrefilterName(name));
    }
    case 888: return Fill(kNameAndClass, {GetSectionName(true), DescribedEfficiency(filterClass)});
    case 910: return If(framed(Whole), Fill(kFrameMaterial, {TextOf(kShortFrames, frame)}));
    case 1004:
    case 1005: return Gruppi[field - 1004].NCelle > 0 ? TabledEfficiency(filterClass) : QString();
    case 1006:
    case 1007: return Gruppi[field - 1004].NCelle > 0 ? TextOf(kLongPrefilters, prefilter) : QString();
    case 1012:
    case 1013: return If(framed(field - 1012), Gruppi[field - 1012].FrameSize());
    case 1014:
    // An unframed or empty group prints a dash, which keeps it distinct from a framed one whose
    // material has no text.
    case 1015: return framed(field - 1014) ? OrBlank(TextOf(kLongFrames, frame)) : "-";
    case 1016:
    case 1017: return If(framed(field - 1016), CountOf(Gruppi[field - 1016]));
    case 1100: return OrBlank(LookUp(kEfficiencies, filterClass));
    case 1101: return If(IsPrefiltro, TextOf(kLongPrefilters, prefilter));
    case 102000: {
        const QString medium = TextOf({{G4, 105010}, {G5, 105020}, {G2, 105030}, {G2Inox, 105030}}, filterClass);
        // A class without a medium of its own is named, so that the summary never leaves its class blank.
        return Fill(TextId{105000}, {medium.isEmpty() ? LookUp(kClassNames, filterClass) : medium});
    }
    default: return std::nullopt;
    }
}
