// The pages of a wheel, and the fields on them.

#include "sections/recovery/rotary/rotary_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_report.h"
#include "output/printing/report_templates.h"
#include "sections/filters/filter_fields.h"
#include "sections/recovery/recovery_fields.h"
#include "sections/recovery/standard_unit_heaters.h"

#include <cmath>

using namespace recovery_fields;
using filter_fields::Fill;
using filter_fields::If;
using filter_fields::kBlank;
using filter_fields::OrBlank;

namespace {

using S = CRecupRotativoSect;

// Accessory values of the wheel light against text numbers. Fields 19 and 111 both read this table
// but differ in what they print for a value that isn't in it.
const TextNumbers kLights{{466, 12101}, {833, 12102}, {834, 12103}};
// Keyed by the stored value of the filter class accessory; 859 and 860 share one wording. A value
// missing here becomes G4 in the filter sentences, but a blank in fields 1004 and 1005.
const Wordings kClasses{
    {858, ClassWithEfficiency("G4")}, {859, ClassWithEfficiency("G2")}, {860, ClassWithEfficiency("G2")},
    {861, ClassWithEfficiency("M5")}, {862, ClassWithEfficiency("M6")}, {863, ClassWithEfficiency("F7")},
    {864, ClassWithEfficiency("F8")}, {865, ClassWithEfficiency("F9")}, {866, ClassWithEfficiency("G3")}};
// Text numbers for the class chosen in the filter section itself, used by fields 1006 and 1007. It
// has no entry for 863 to 865, so those classes print blank there.
const TextNumbers kPrefilters{{854, 168033}, {855, 168034}, {856, 168035}, {858, 168020}, {859, 168000},
                              {860, 168010}, {861, 168031}, {862, 168032}, {866, 168040}};

// Prints the magnitude, because the power of the summer result is negative while the supply air is
// cooled.
QString Power(double value)
{
    return FormatNumber(std::abs(value), GetDecimals(2, DecimalsOf::Power));
}

QString Efficiencies(const SRecuResult& result)
{
    return Format("%.0f/%.0f", result.efficiencyRatio, result.efficiency);
}

/// `part` 0 gives the first two figures together, 1 to 3 one figure each.
QString HumidityEfficiencies(const SRecuResult& result, int part)
{
    // Parts 1 and 2 print their figure whatever it is, while part 3 prints a dash when its figure
    // is zero or negative.
    switch (part) {
    case 0: return Format("%.0f/%.0f", result.ecoEfficiencyRatio, result.ecoEfficiency);
    case 1: return Whole(result.ecoEfficiencyRatio);
    case 2: return Whole(result.ecoEfficiency);
    default: return result.ecoEfficiency2Ratio > 0 ? Whole(result.ecoEfficiency2Ratio) : QStringLiteral("-");
    }
}

// The risk picks between the two answers, and the make decides whether an answer is printed at
// all. Winter and summer fields share this and pass their own flag.
QString FrostAnswer(const S& s, bool risk)
{
    return If(s.m_marca == WheelMaker::Recuperator, Text(risk ? 90858 : 90859));
}

// Answers for the winter operating point. An empty Field means that the number belongs to another
// topic, and GetReportField then asks the next one; a blank or empty string is already an answer
// and ends the search.
Field PerformanceField(S& s, int field)
{
    const SRecuResult& result = s.m_risultato;
    switch (field) {
    case 2: return FlowText(s, s.m_portEsterna);
    case 3: return Temperature(s.m_tempEsterna);
    case 4: return Humidity(s.m_urEsterna);
    case 5: return Temperature(result.supplyOutletTemp);
    case 1062: return Humidity(result.supplyOutletRH);
    case 6: return Whole(s.m_dpRuotaEsterna);
    case 9601: return DropOrNone(result.supplyPressureDropActual);
    // Without the verification printout a zero takes the place of the reference value, here and in
    // field 9604.
    case 9603: return DropOrNone(s.m_stampaVerifica ? result.ecoReference1 : 0);

    case 8: return FlowText(s, s.m_portEspulsa);
    case 9: return Temperature(s.m_tempEspulsa);
    case 10: return Humidity(s.m_urEspulsa);
    case 11: return Temperature(result.exhaustOutletTemp);
    case 105: return Humidity(result.exhaustOutletRH);
    case 12: return Whole(s.m_dpRuotaEspulsa);
    case 9602: return DropOrNone(result.exhaustPressureDropActual);
    case 9604: return DropOrNone(s.m_stampaVerifica ? result.ecoReference2 : 0);

    case 7: return Power(s.m_potenza);
    case 13: return Efficiencies(result);
    case 1304: return Whole(result.efficiency);
    case 130: return HumidityEfficiencies(result, 0);
    case 1301:
    case 1302:
    // The last digit is the part: 1302 gives 2 and so the plain humidity efficiency alone.
    case 1303: return HumidityEfficiencies(result, field % 10);
    case 15: return FormatNumber(s.m_condensate, 1);
    case 340: return FlowUnit(s);
    case 777: return Format("%.2f", s.GetRendimentoEco());
    case 7777: return Format("%.2f", s.GetEfficienza());
    case 778:
    case 7778: return EnergyClassRatio(s);
    case 779:
    case 7779: return FrostAnswer(s, s.m_frostRisk);
    // Needs both the m_brina setting and a frost risk. Text 2000210 takes precedence, and 14666
    // stands in when that text is empty or holds nothing but spaces.
    case 781: return If(s.m_brina && s.m_frostRisk, Text(Text(2000210).trimmed().isEmpty() ? 14666 : 2000210));
    case 782: return If(s.m_marca == WheelMaker::Recuperator, Text(90857));
    case 102000:
        return Fill(TextId{105500}, {Text(105520), Format("%.2f", s.m_rendimento), Format("%.2f", s.m_portEsterna),
                                     Format("%.2f", s.m_portEspulsa)});
    default: return {};
    }
}

// The entering air of the second season is read from the unit's row, the rest from
// m_risultatoEstivo, so nothing here depends on the winter result.
Field SummerField(S& s, int field)
{
    const SRecuResult& summer = s.m_risultatoEstivo;
    const UnitRow& unit = s.Offer().unit;
    switch (field) {
    case 300: return Temperature(unit.TEMPESTESTERNA);
    case 400: return Humidity(unit.UMESTESTERNA, 0);
    case 401: return Temperature(summer.supplyOutletTemp);
    case 410: return FormatNumber(summer.supplyOutletRH, 2);
    case 402: return QString::number(summer.supplyPressureDrop);

    case 404: return Temperature(unit.TEMPESTRICIR);
    case 405: return Humidity(unit.UMESTRICIR, 0);
    case 406: return Temperature(summer.exhaustOutletTemp);
    case 409: return FormatNumber(summer.exhaustOutletRH, 2);
    case 407: return QString::number(summer.exhaustPressureDrop);

    case 403: return Power(summer.power);
    case 408: return Efficiencies(summer);
    case 4081: return Whole(summer.efficiency);
    case 131: return HumidityEfficiencies(summer, 0);
    case 1311:
    case 1312:
    // As in winter, the last digit selects the figure: 1311 gives part 1, 1313 gives part 3.
    case 1313: return HumidityEfficiencies(summer, field % 10);
    case 780: return FrostAnswer(s, s.m_summerFrostRisk);
    default: return {};
    }
}

/// W, by the rotor's diameter.
int KlingenburgMotor(int diameter)
{
    // Each limit belongs to the larger motor: 1419 gives 90, 1420 gives 180, 2380 gives 370, and
    // from 3760 on it is 750.
    return diameter < 1420 ? 90 : diameter < 2380 ? 180 : diameter < 3760 ? 370 : 750;
}

// Answers for the wheel's make-up and accessories. The numbers depend on the stored accessory
// values, so a field can change its text without a new selection being run.
Field ConstructionField(S& s, int field)
{
    const UnitRow& unit = s.Offer().unit;
    const int gauge = s.GetValAccessorio(acc::WheelGauge);
    const int light = s.GetValAccessorio(acc::WheelLight);
    const bool klingenburg = s.m_marca == WheelMaker::KlingenburgSecond;
    const auto foil = [&] { return Text(s.Has(acc::WheelFoil, val::PlainFoil) ? 20521 : 20531); };
    switch (field) {
    case 17: return s.m_modello;
    case 1000: return "1";
    case 22: return If(!s.m_testoRisultato.isEmpty(), Text(131200) + " " + s.m_testoRisultato);
    case 23: return Fill(TextId{131220}, {Whole(s.m_valoreRisultato5)});
    // HasAccessorio has to stay first, since the row that Find returns is dereferenced straight
    // away. Field 25 prints the same wording without either condition.
    case 24: return If(s.HasAccessorio(acc::WheelFoil) && s.Accessories().Find(acc::WheelFoil)->IsMentioned(), foil());
    case 25: return foil();
    case 44:
        // Text 100290 carries the marks (V9) for the drive and (V8) for the rotor, and each is
        // replaced by its wording. A translation must keep both marks exactly, or the choice
        // silently drops out of the sentence.
        return Text(100290)
            .replace("(V9)", Text(s.Has(acc::WheelDrive, val::ConstantSpeed) ? 90870 : 90880))
            .replace("(V8)", Text(s.Has(acc::WheelRotor, val::SensibleRotor) ? 90860 : 90850));
    case 169: return Text(s.Has(acc::WheelDrive, val::VariableSpeed) ? 131190 : 131180);
    case 170:
        return TextOr({{val::SensibleRotor, 90860}, {val::HygroscopicRotor, 90850}, {val::SorptionRotor, 90855}},
                      s.GetValAccessorio(acc::WheelRotor), kBlank);
    // The same test keeps IsInitialized false until m_variatore is set, so this notice and the
    // state of the section go together.
    case 171: return If(s.LacksSpeedControl(), Text(30321));
    case 189: return klingenburg ? "230~400/50" : "-";
    case 190: return klingenburg ? QString::number(KlingenburgMotor(s.m_diamRuota)) : QStringLiteral("-");
    case 188: return If(unit.EUROVENT && s.m_noEurovent, Text(65530));
    case 9001: return OrBlank(GetConfigString("MARCA3"));
    case 14: { // the condensate tray's material, which the texts name, as the plate's field 14
        const QString material = TextOr({{1, 98160}, {2, 98170}, {3, 98150}, {6, 98155}}, unit.matBacinella, {});
        // Without a known material the answer is an empty string rather than the sentence with a
        // gap in it. It still counts as an answer, so no later topic is asked.
        return material.isEmpty() ? material : Fill(TextId{100915}, {material});
    }
    case 18:
        // Two different defaults: no gauge at all fails the condition, while a fitted gauge whose
        // value isn't listed gets the general text 131150.
        return If(gauge != val::NoWheelGauge,
                  TextOr({{462, 131160}, {618, 131175}, {951, 131170}}, gauge, Text(131150)));
    case 181: return If(gauge != val::NoWheelGauge, "1");
    // An unlisted light is printed as 12103 here, whereas field 111 leaves it blank.
    case 19: return If(light != val::NoWheelLight, TextOr(kLights, light, Text(12103)));
    case 111: return TextOr(kLights, light, kBlank);
    case 20: return TextIf(s, acc::WheelMicroswitch, val::WheelMicroswitch, 100150);
    case 21: return TextIf(s, acc::WheelPorthole, val::WheelPorthole, 100100);
    case 103: return QString();
    // The listed numbers are deliberately answered with a blank, which stops the search. Other
    // numbers return nullopt and pass on to the dampers and filters.
    default: return IsOneOf(field, 31, 33, 34, 40, 42, 331, 332, 411, 412) ? Field(kBlank) : std::nullopt;
    }
}

Field DamperField(S& s, int field)
{
    const CSerrandeSect& exhaust = s.FirstDamper();
    const CSerrandeSect& middle = s.RecirculationDamper();
    const CSerrandeSect& outdoor = s.ThirdDamper();
    const auto dropLine = [&](const CSerrandeSect& damper) {
        // The drop is read from the one damper curve for all three dampers; the damper passed in
        // decides just whether the line appears.
        return If(damper.Exists(), Fill(TextId{97103}, {Whole(s.GetTablePressureDrop(S::kDamperCurve))}));
    };
    switch (field) {
    case 301: return If(exhaust.Exists(), Text(15020));
    // An opening without a damper is named by the air that passes it, as the plate's are.
    case 3011: return Text(exhaust.Exists() ? 15020 : 11512);
    case 601: return dropLine(exhaust);
    case 9004: return If(exhaust.Exists(), GetConfigString("MARCA2"));
    case 391: return If(outdoor.Exists(), Text(15000));
    case 3911: return Text(outdoor.Exists() ? 15000 : 11511);
    case 600: return dropLine(outdoor);
    case 9002: return If(outdoor.Exists(), GetConfigString("MARCA2"));

    case 35: return DamperLine(s, middle, 103270);
    case 501: return DamperLine(s, middle, 103275);
    case 36: return If(middle.Exists() && middle.IsManual(), Text(11560));
    case 37: return If(middle.Exists(), ServoText(middle));
    case 341: return If(middle.Exists(), "1");
    case 350: return If(middle.Exists(), Text(15015));
    case 602: return dropLine(middle);
    case 9003: return If(middle.Exists(), GetConfigString("MARCA2"));
    case 102001:
        // Where the section has the damper count accessory, its value decides, and anything but
        // two dampers counts as having the middle one. Otherwise the middle damper itself is
        // asked.
        return DampersSentence(s, s.HasAccessorio(acc::WheelDamperCount)
                                      ? !s.Has(acc::WheelDamperCount, val::TwoWheelDampers)
                                      : middle.Exists());
    default: break;
    }
    // What is left may be a number of either outer damper. The exhaust side is asked first, and
    // the outdoor side when that gives no answer.
    const Field ofExhaust = OuterDamperField(s, field, true);
    return ofExhaust ? ofExhaust : OuterDamperField(s, field, false);
}

Field FilterField(S& s, int field)
{
    const bool fitted = s.HasInnerFilter();
    const int chosen = s.GetValAccessorio(acc::WheelFilterClass);
    // An unlisted class falls back to G4, so the sentences below never lack a class.
    const QString filterClass = LookUp<QString>(kClasses, chosen, "G4");
    // A run of numbers stands for the groups of cells, from the whole ones on.
    const auto groupFrom = [&](int first, int groups) {
        // Turns a field number into its cell group, or null when the number lies outside the run.
        // With a run from 221, field 223 gives Gruppi[2] and 225 gives null. A run must not be
        // longer than Gruppi.
        return field >= first && field < first + groups ? &s.m_filtroRec.Gruppi[field - first] : nullptr;
    };

    if (IsOneOf(field, 100, 110, 120, 889))
        return FilterDropLine(s, field);
    if (field == 888)
        return If(fitted, Fill(TextId{90861}, {Text(2000128), filterClass, Text(2000129)}));
    if (field == 102002)
        return Fill(TextId{105000}, {Text(105010)});
    if (const GruppoCelle* cells = groupFrom(221, 4))
        return If(fitted && cells->NCelle > 0, Format("N° %d ", cells->NCelle) +
                                                   Fill(TextId{100042}, {filterClass, " " + cells->Dimensioni() + " mm",
                                                                         QString::number(cells->DimC)}));
    // The counts don't ask whether the inner filter is fitted, unlike the descriptions of the same
    // groups above.
    if (const GruppoCelle* cells = groupFrom(321, 4))
        return filter_fields::CountOf(*cells);
    if (const GruppoCelle* cells = groupFrom(890, 2))
        return If(fitted && cells->NCelle > 0,
                  Fill(TextId{90864}, {Format("%d ", cells->NCelle), cells->Dimensioni() + " mm"}));
    // Four fields over the same four groups, with two sources for the class: 1004 and 1005 use the
    // wheel's own accessory and need a fitted inner filter, 1006 and 1007 use the accessory of
    // m_filtroRec. An empty group prints no class in either case.
    if (const GruppoCelle* cells = groupFrom(1004, 4))
        return If(cells->NCelle > 0,
                  field < 1006 ? If(fitted, LookUp(kClasses, chosen, kBlank))
                               : TextOr(kPrefilters, s.m_filtroRec.GetValAccessorio(acc::WheelFilterClass), kBlank));
    return {};
}

} // namespace

// The order matters: the wheel's sheet is named first, PreparaReportElettrici may then move it
// aside, and the base class works from the result. The second page is added last, because it looks
// at the pages that are there by then.
bool CRecupRotativoSect::SelectReportTemplate()
{
    // The sheet with summer figures needs the verification printout and a summer result with at
    // least one wheel in it.
    const bool withSummer = m_stampaVerifica && m_risultatoEstivo.exchangerCount > 0;
    Report().technical = withSummer ? "RecRotativoVerifica.ogl" : "RecRotativo.ogl";
    PreparaReportElettrici();
    if (!CRecuperatoreSect::SelectReportTemplate())
        return false;

    const QString secondPage = QStringLiteral("RecRotativo2.ogl");
    // The second page follows only where the first page is still the technical template chosen
    // above and a template for the second page can be found.
    if (Report().pages.front() == Report().technical && !GetReportTemplate(Offer(), secondPage, true).isEmpty())
        Report().pages << secondPage;
    return true;
}

/// A standard unit prints the heaters that are built in around the wheel, in the order of the air.
void CRecupRotativoSect::PreparaReportElettrici()
{
    // Cleared before the test, so a unit that is no longer a standard one doesn't keep the sheets
    // of an earlier run.
    m_reportTemplate = {};
    if (!Offer().modes.m_isTemplateUnit)
        return;
    const StandardUnitHeaters& heaters = Offer().UnitState<StandardUnitHeaters>();
    // The bool serves as the index: the wheel's sheet goes to slot 1 behind a pre-heater,
    // otherwise to slot 0. The exchange saves that sheet and puts the frame sheet in its place, so
    // Report().technical must already name the wheel's. With both heaters the slots are
    // pre-heater, wheel, post-heater; with a post-heater alone, slot 1 stays empty.
    m_reportTemplate[heaters.pre.IsFitted()] = std::exchange(Report().technical, QStringLiteral("Coloritrat.ogl"));
    if (heaters.pre.IsFitted())
        m_reportTemplate[0] = kPreHeaterSheet;
    if (heaters.post.IsFitted())
        m_reportTemplate[2] = QStringLiteral("BattEletPost.ogl");
}

// Fields of the built-in heaters, which exist for standard units alone; for other units the empty
// result sends GetReportField on to the wheel's own topics.
std::optional<QString> CRecupRotativoSect::GetRecoveryField(int field)
{
    constexpr int kLargestSinglePhaseSize = 4;
    COffer& offer = Offer();
    if (!offer.modes.m_isTemplateUnit)
        return {};
    const StandardUnitHeaters& heaters = offer.UnitState<StandardUnitHeaters>();
    switch (field) {
    // Size 4 is still single-phase; three-phase starts at 5.
    case 5008: return offer.unit.IDMacchina > kLargestSinglePhaseSize ? "400-3-50 V-ph-Hz" : "230-1-50 V-ph-Hz";
    // The stored fitted[1] is itself the index into the table of drops, here and for the
    // post-heater.
    case 5238: return Whole(heaters.pre.drop[heaters.pre.fitted[1]]);
    case 5338: return Whole(heaters.post.drop[heaters.post.fitted[1]]);
    default: return HeaterField(*this, field);
    }
}

// Two numberings meet here: the heater fields and the base class receive the number as it was
// asked, the topics the mapped one. A mapping of -1 blanks the field before anything else is
// tried.
QString CRecupRotativoSect::GetReportField(int field)
{
    const int mapped = MapReportField("RECUPROTATIVO", field);
    if (mapped == -1)
        return kBlank;
    if (const Field own = GetRecoveryField(field))
        return *own;
    // The first topic with an answer wins, so a number added to an earlier topic hides the same
    // number in a later one.
    for (const auto topic : {PerformanceField, SummerField, ConstructionField, DamperField, FilterField})
        if (const Field text = topic(*this, mapped))
            return *text;
    return CRecuperatoreSect::GetReportField(field);
}
