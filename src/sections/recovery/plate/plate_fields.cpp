// The report fields that describe how a plate exchanger is built: the pack, its fittings, dampers and filter.

#include "sections/recovery/plate/plate_fields.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "sections/filters/filter_fields.h"
#include "sections/recovery/plate/plate_section.h"

#include <algorithm>

using filter_fields::Fill;
using filter_fields::If;
using filter_fields::kBlank;
using filter_fields::OrBlank;

namespace plate_fields {
namespace {

constexpr int kGalvanised = 98160;
constexpr int kAluminium = 98170;
constexpr int kNoGauge = 395;
// The accessory's value for no light. Field 19 then stays blank, while values missing from kLights
// fall back to a default text.
constexpr int kNoLight = 398;
const QString kNotApplicable = QStringLiteral("N.A.");

// Values of the filter class accessory. Only the first is written out and the rest count on from
// it, so the order is part of the data: inserting or moving a name shifts all those after it.
enum FilterClass { G4 = 849, G2Inox, G2, M5, M6, F7, F8, F9, G3 };
// G2Inox and G2 read alike here, whereas kPrefilters gives each its own text.
const Wordings kClasses{
    {G4, ClassWithEfficiency("G4")}, {G2Inox, ClassWithEfficiency("G2")}, {G2, ClassWithEfficiency("G2")},
    {M5, ClassWithEfficiency("M5")}, {M6, ClassWithEfficiency("M6")},     {F7, ClassWithEfficiency("F7")},
    {F8, ClassWithEfficiency("F8")}, {F9, ClassWithEfficiency("F9")},     {G3, ClassWithEfficiency("G3")}};
const TextNumbers kPrefilters{{G4, 168020}, {G2Inox, 168000}, {G2, 168010}, {M5, 168030}, {M6, 168032},
                              {F7, 168033}, {F8, 168034},     {F9, 168035}, {G3, 168040}};
const TextNumbers kLights{{400, 12101}, {831, 12102}, {832, 12103}};

/// Recuperator's model names begin with the material.
QString MaterialText(const CRecupStaticoSect& section)
{
    const QString series = section.m_risultato.modelName.left(2);
    // Only Recuperator's names are searched for a material; other makers' plates are reported as
    // aluminium. A Recuperator series outside the four known prefixes gives an empty text rather
    // than a guess.
    if (section.m_marca != PlateMaker::Recuperator || IsOneOf(series, "BI", "BE"))
        return Text(kAluminium);
    return IsOneOf(series, "FI", "FE") ? Text(kGalvanised) : QString();
}

// From two packs on the count goes before the name, as in "N°2" and the model. Recuperator's name
// is printed alone whatever the count.
QString ModelText(const CRecupStaticoSect& section)
{
    const SRecuResult& result = section.m_risultato;
    const bool counted = result.exchangerCount >= 2 && section.m_marca != PlateMaker::Recuperator;
    return counted ? Format("N°%d %s", result.exchangerCount, result.modelName) : result.modelName;
}

QString DamperDropLine(CRecupStaticoSect& section, const CSerrandeSect& damper)
{
    // With packs in series the outer dampers' drops are left blank, and only the recirculation
    // damper keeps its line.
    if (!damper.Exists() || (section.HasPacksInSeries() && !damper.IsRecirculation()))
        return {};
    // The recirculation damper's line is printed with a drop of 0, without asking the section for
    // one.
    return Fill(TextId{97103},
                {Format("%.0f", damper.IsRecirculation() ? 0 : RoundDecimals(section.GetDamperDrop(damper), 0))});
}

/// The damper's name, or with `orOpening` that of the bare opening where there is none.
QString DamperName(const CSerrandeSect& damper, bool outdoor, bool orOpening)
{
    if (damper.Exists())
        return Text(outdoor ? 15000 : 15020);
    return If(orOpening, Text(outdoor ? 11511 : 11512));
}

/// The fields of one outer damper, by their numbers for the first and for the third.
Field OwnDamperField(CRecupStaticoSect& section, int field, bool first)
{
    const CSerrandeSect& damper = first ? section.FirstDamper() : section.ThirdDamper();
    // Matches the number only against the one that belongs to the damper at hand: 391 is not
    // recognised for the first damper, so DamperField goes on to the third.
    const auto is = [&](int ofFirst, int ofThird) { return field == (first ? ofFirst : ofThird); };
    // The first damper is on the outdoor air with a single pack and on the exhaust air with packs
    // in series, and the third is the opposite; comparing the two flags gives the right name in
    // all four cases. The 3011 and 3911 fields name the bare opening where there is no damper.
    if (is(301, 391) || is(3011, 3911))
        return DamperName(damper, first != section.HasPacksInSeries(), is(3011, 3911));
    if (is(600, 601))
        return DamperDropLine(section, damper);
    if (is(9002, 9004))
        return If(damper.Exists(), GetConfigString("MARCA2"));
    return OuterDamperField(section, field, first);
}

/// The F classes are named alone, without the words that suit a coarse panel.
QString CellsLine(const GruppoCelle& cells, int filterClass)
{
    // An unlisted class is printed as G4, as in FilterLine, whereas the fields from 1004 on print
    // "N.A." for it.
    const QString name = LookUp<QString>(kClasses, filterClass, ClassWithEfficiency("G4"));
    return Format("N° %d ", cells.NCelle) +
           (IsOneOf(filterClass, F7, F8, F9)
                ? name
                : Fill(TextId{100042}, {name, " " + cells.Dimensioni() + " mm", QString::number(cells.DimC)}));
}

QString FilterLine(int filterClass)
{
    const QString name = LookUp(kClasses, filterClass, kClasses.at(G4));
    return IsOneOf(filterClass, F7, F8, F9) ? name : Fill(TextId{90861}, {Text(2000128), name, Text(2000129)});
}

} // namespace

// The default branch returns an unset field, meaning that the number is not one of these. A known
// number with nothing to print, such as 103, returns an empty text instead. The two must stay
// distinct, since DamperField tests for a set field to decide whether to look further.
Field ConstructionField(CRecupStaticoSect& section, int field)
{
    const UnitRow& unit = section.Offer().unit;
    const int gauge = section.GetValAccessorio(acc::PlateGauge);
    const int light = section.GetValAccessorio(acc::PlateLight);
    switch (field) {
    case 1: return Fill(TextId{100280}, {MaterialText(section)});
    case 17: return ModelText(section);
    case 1000: return QString::number(section.m_risultato.exchangerCount);
    case 1001: return section.m_risultato.modelName.trimmed();
    case 171: return section.HasPacksInSeries() ? "2" : "1";
    case 22: return Text(section.GetValAccessorio(acc::PlateCoating) == val::CoatedPlates ? 131230 : 131235);
    case 23: return TextIf(section, acc::PlateSealing, val::ExtraSealing, 131240);
    // Keyed by the material of the unit's tray, matBacinella, not by the plates; a material
    // outside the list gives "N.A.".
    case 14:
        return Fill(TextId{100915}, {TextOr({{1, kGalvanised}, {2, kAluminium}, {3, 98150}, {6, 98155}},
                                            unit.matBacinella, kNotApplicable)});
    case 188: return If(unit.EUROVENT && section.m_noEurovent, Text(65530));
    case 9001: return OrBlank(GetConfigString("MARCA3"));
    case 4567:
        return IsOneOf(section.m_marca, PlateMaker::Klingenburg, PlateMaker::KlingenburgSecond)
                   ? "/bpr_heatexc_stat-vodev.bmp"
                   : "/bpr_heatexc_stat.bmp";

    // No gauge leaves the field blank, while a gauge that is not listed still gets the general
    // text 131150. Field 181 prints its count of 1 under the same condition.
    case 18: return If(gauge != kNoGauge, TextOr({{396, 131160}, {432, 131170}, {616, 131175}}, gauge, Text(131150)));
    case 181: return If(gauge != kNoGauge, "1");
    case 19: return If(light != kNoLight, TextOr(kLights, light, Text(12103)));
    // Reads the same table as field 19, but an unlisted value, no light included, gives a blank
    // here instead of the default light.
    case 111: return TextOr(kLights, light, kBlank);
    case 20: return TextIf(section, acc::PlateMicroswitch, val::PlateMicroswitch, 100150);
    case 21: return TextIf(section, acc::PlatePorthole, val::PlatePorthole, 100100);
    case 103: return QString();
    default: return {};
    }
}

Field DamperField(CRecupStaticoSect& section, int field)
{
    const CSerrandeSect& recirculation = section.RecirculationDamper();
    switch (field) {
    case 16: return DamperLine(section, recirculation, 103270);
    case 501: return DamperLine(section, recirculation, 103275);
    case 160: return If(recirculation.Exists(), Text(15015));
    case 162: return TextIf(recirculation, acc::RecirculationControl, val::RecirculationManual, 11560);
    case 163: return ServoText(recirculation);
    case 602: return DamperDropLine(section, recirculation);
    case 9003: return If(recirculation.Exists(), GetConfigString("MARCA2"));
    case 102001:
        // With packs in series a bypass counts for the sentence as a recirculation damper does,
        // even if that damper is absent.
        return DampersSentence(section, recirculation.Exists() || (section.HasBypass() && section.HasPacksInSeries()));
    default: break;
    }
    // The first damper is tried before the third, and its answer stands even if the text is empty.
    // Only an unset field passes the number on.
    const Field ofFirst = OwnDamperField(section, field, true);
    return ofFirst ? ofFirst : OwnDamperField(section, field, false);
}

Field FilterField(CRecupStaticoSect& section, int field)
{
    const bool fitted = section.HasInnerFilter();
    const int filterClass = section.GetValAccessorio(acc::PlateFilterClass);
    // A run of numbers stands for the groups of cells, from the whole ones on.
    const auto groupFrom = [&](int first, int groups) {
        // The offset in the run is the index in Gruppi: 223 in the run from 221 is group 2. The
        // upper bound keeps the index within the groups asked for, and a number outside the run
        // gives a null pointer, so the runs can be tried one after another.
        return field >= first && field < first + groups ? &section.m_filtroRec.Gruppi[field - first] : nullptr;
    };

    if (IsOneOf(field, 100, 110, 120, 889))
        return FilterDropLine(section, field);
    if (field == 888)
        return If(fitted, FilterLine(filterClass));
    if (field == 102002)
        return Fill(TextId{105000}, {Text(105010)});
    if (const GruppoCelle* cells = groupFrom(221, 4))
        return If(fitted && cells->NCelle > 0, CellsLine(*cells, filterClass));
    // Unlike the run from 221, the counts are given without asking whether the inner filter is
    // fitted.
    if (const GruppoCelle* cells = groupFrom(321, 4))
        return filter_fields::CountOf(*cells);
    if (const GruppoCelle* cells = groupFrom(890, 2))
        return If(fitted && cells->NCelle > 0,
                  Fill(TextId{90864}, {Format("%d ", cells->NCelle), cells->Dimensioni() + " mm"}));
    if (const GruppoCelle* cells = groupFrom(1004, 4)) {
        // The first two groups are the filter's own cells and the next two the pre-filter's. They
        // take their class from different places: the filter from the section's accessory, the
        // pre-filter from the one m_filtroRec holds. Pre-filter cells are reported whenever their
        // group has any, even if the section has no inner filter.
        const bool prefilter = field >= 1006;
        if (cells->NCelle <= 0 || (!prefilter && !fitted))
            return QString();
        return prefilter
                   ? TextOr(kPrefilters, section.m_filtroRec.GetValAccessorio(acc::PlateFilterClass), kNotApplicable)
                   : LookUp(kClasses, filterClass, kNotApplicable);
    }
    return {};
}

} // namespace plate_fields
