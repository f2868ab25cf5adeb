// The pages of a plate exchanger, and the figures on them.

#include "sections/recovery/plate/plate_section.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "output/printing/report_templates.h"
#include "sections/filters/filter_fields.h"
#include "sections/recovery/plate/plate_fields.h"
#include "sections/recovery/standard_unit_heaters.h"

#include <cmath>

using namespace recovery_fields;
using filter_fields::Fill;
using filter_fields::If;
using filter_fields::kBlank;

namespace {

QString Efficiency(double value)
{
    return FormatNumber(value, GetDecimals(0, DecimalsOf::Efficiency));
}

/// `part` 0 gives the first two figures together, 1 to 3 one figure each.
QString DryEfficiencies(const SRecuResult& result, int part)
{
    // Callers pass a field's last digit, so 1302 and 1312 both print part 2, the first from the
    // design result and the second from the summer one. The pair of part 0 is rounded to whole
    // figures, while part 2 takes its decimals from `GetDecimals`, so one value can read 73 in the
    // pair and 73.4 alone when one decimal is set.
    switch (part) {
    case 0: return Format("%.0f/%.0f", result.ecoEfficiencyRatio, result.ecoEfficiency);
    case 1: return Whole(result.ecoEfficiencyRatio);
    case 2: return Efficiency(result.ecoEfficiency);
    // Part 3 ends here, as does any number outside 0 to 2. A ratio that is zero or negative prints
    // as a dash, not as a figure.
    default: return result.ecoEfficiency2Ratio > 0 ? Whole(result.ecoEfficiency2Ratio) : QStringLiteral("-");
    }
}

QString HeaterSupply(int machineId, int sizeCode)
{
    // Size 12 is three-phase on every machine, sizes 10 and 11 only on machines numbered above 3.
    if (sizeCode == 12 || (machineId > 3 && IsOneOf(sizeCode, 10, 11)))
        return QStringLiteral("400-3-50 V-ph-Hz");
    // Sizes 8 and 9 become three-phase one machine earlier, above 2: size 9 on machine 4 fails the
    // test above and gets 400V here, while on machine 2 it gets 230V. Whatever is left is
    // single-phase.
    return machineId > 2 && IsOneOf(sizeCode, 8, 9) ? "400V 50Hz 3Ph + Pe" : "230V 50Hz 1Ph + Pe";
}

} // namespace

namespace plate_fields {

// Answers from the design case. An empty result means that the number is not of this topic, and
// `GetReportField` then asks the next one; the first topic to answer wins, so a number used here
// hides the same number in a later topic.
Field PerformanceField(CRecupStaticoSect& section, int field)
{
    const SRecuResult& result = section.m_risultato;
    // The sign is dropped here, so field 121 prints a limit stored as -250 as 250, and the test
    // there fails only for zero.
    const double allowedDifference = std::abs(result.maxDifferentialPressure);
    switch (field) {
    case 2: return FlowText(section, section.m_portEsterna);
    case 3: return Temperature(section.m_tempEsterna);
    case 4: return Humidity(section.m_urEsterna);
    case 5: return Temperature(result.supplyOutletTemp);
    case 1062: return Humidity(result.supplyOutletRH);
    case 6: return QString::number(section.PackDrop(AirLine::Supply));
    case 9601: return DropOrNone(result.supplyPressureDropActual);

    case 8: return FlowText(section, section.m_portEspulsa);
    case 9: return Temperature(section.m_tempEspulsa);
    case 10: return Humidity(section.m_urEspulsa);
    case 11: return Temperature(result.exhaustOutletTemp);
    case 105: return Humidity(result.exhaustOutletRH);
    case 12: return QString::number(section.PackDrop(AirLine::Return));
    case 9602: return DropOrNone(result.exhaustPressureDropActual);

    case 7: return FormatNumber(result.power, GetDecimals(1, DecimalsOf::Power));
    case 13: return Whole(result.efficiency);
    case 213: return Efficiency(result.efficiency);
    case 130: return DryEfficiencies(result, 0);
    case 1301:
    case 1302:
    // The last digit selects the part: 1301 gives 1, 1303 gives 3. The three numbers must keep
    // these endings.
    case 1303: return DryEfficiencies(result, field % 10);
    case 777: return Format("%.2f", result.balancedEfficiency);
    // Asks the section for its efficiency, where 777 prints the one stored in the chosen result.
    case 7777: return Format("%.2f", section.GetEfficienza());
    case 778:
    case 7778: return EnergyClassRatio(section);
    case 121: return If(allowedDifference > 0, Fill(TextId{157000}, {Whole(allowedDifference)}));
    case 340: return FlowUnit(section);
    case 102000:
        return Fill(TextId{105500}, {PrintText(TextId{105510}), Format("%.2f", result.efficiencyRatio),
                                     Format("%.2f", section.m_portEsterna), Format("%.2f", section.m_portEspulsa)});
    default: return {};
    }
}

// The outlet figures come from the summer result, but the inlet conditions come from the unit's
// row, as the section's own `m_temp` and `m_ur` members belong to the design case above.
Field SummerField(CRecupStaticoSect& section, int field)
{
    const SRecuResult& summer = section.m_risultatoEstivo;
    const UnitRow& unit = section.Offer().unit;
    switch (field) {
    case 300: return Temperature(unit.TEMPESTESTERNA);
    case 400: return Humidity(unit.UMESTESTERNA, 0);
    case 401: return Temperature(summer.supplyOutletTemp);
    case 410: return Humidity(summer.supplyOutletRH);
    case 402: return QString::number(summer.supplyPressureDrop);
    // The actual summer drops are kept in the design result, not in the summer one. Without
    // `m_stampaVerifica` a 0 goes to `DropOrNone` in their place; 9604 does the same for the
    // exhaust air.
    case 9603: return DropOrNone(section.m_stampaVerifica ? section.m_risultato.summerPressureDropActual1 : 0);

    case 404: return Temperature(unit.TEMPESTRICIR);
    case 405: return Humidity(unit.UMESTRICIR, 0);
    case 406: return Temperature(summer.exhaustOutletTemp);
    case 409: return Humidity(summer.exhaustOutletRH);
    case 407: return QString::number(summer.exhaustPressureDrop);
    case 9604: return DropOrNone(section.m_stampaVerifica ? section.m_risultato.summerPressureDropActual2 : 0);

    // Printed without its sign, so a summer power of -12.5 reads 12.5.
    case 403: return FormatNumber(std::abs(summer.power), GetDecimals(2, DecimalsOf::Power));
    case 408: return Whole(summer.efficiency);
    case 2408: return Efficiency(summer.efficiency);
    case 131: return DryEfficiencies(summer, 0);
    case 1311:
    case 1312:
    case 1313: return DryEfficiencies(summer, field % 10);
    default: return {};
    }
}

/// What the supplier reports of frost: the outdoor temperature at which it sets in, and the bypass that prevents it.
Field BypassField(CRecupStaticoSect& section, int field)
{
    const SRecuResult& result = section.m_risultato;
    // Both bounds are excluded: they are marks, not temperatures. Between them `bypassState` is
    // itself the figure that 779 prints, with its unit in 787.
    const bool reported =
        result.bypassState > SRecuResult::kNoBypassReport && result.bypassState < SRecuResult::kFullBypass;
    // The temperature and flow of the bypass need both a report and a bypass among the
    // accessories. A section without one can still show the frost limit, but not these.
    const bool bypassing = reported && section.HasBypass();
    switch (field) {
    case 15: return If(section.HasBypass(), PrintText(TextId{98400}));
    // Unlike 15, this field has a text for both cases.
    case 151: return PrintText(TextId{section.HasBypass() ? 98400 : 98401});
    case 417: return If(section.m_bypassDampers, PrintText(TextId{65525}));
    case 779:
    case 7779: return If(reported, Format("%.1f", result.bypassState));
    case 786: return If(reported, PrintText(TextId{90853}));
    case 787: return If(reported, "°C");
    case 788: {
        // A text that is empty or only spaces counts as missing, and the general text 14665 takes
        // its place.
        const QString warning = PrintText(TextId{2000215});
        return If(reported, warning.trimmed().isEmpty() ? PrintText(TextId{14665}) : warning);
    }
    case 780:
    case 7780: return If(bypassing, Format("%.1f", result.bypassTemperature));
    case 781: return If(bypassing, "°C");
    case 782: return If(bypassing, PrintText(TextId{90854}));
    case 783:
    case 7783: return If(bypassing, Whole(result.bypassFlow));
    case 784: return If(bypassing, PrintText(TextId{90856}));
    case 785: return If(bypassing, "m³/h");
    default: return {};
    }
}

} // namespace plate_fields

bool CRecupStaticoSect::SelectReportTemplate()
{
    // The summer page needs both the request for it and a summer result with at least one
    // exchanger; otherwise the plain page is printed.
    const bool withSummer = m_stampaVerifica && m_risultatoEstivo.exchangerCount > 0;
    Report().technical = withSummer ? "RecStaticoVerifica.ogl" : "RecStatico.ogl";
    // Must follow the choice of the technical page, which it may move to another slot, and come
    // before the base class puts the pages together.
    PreparaReportElettrici();
    if (!CRecuperatoreSect::SelectReportTemplate())
        return false;

    const QString secondPage = QStringLiteral("RecStatico2.ogl");
    // The second page is added only when the base class has put the technical page first and a
    // template for the second page exists.
    if (Report().pages.front() == Report().technical && !GetReportTemplate(Offer(), secondPage, true).isEmpty())
        Report().pages << secondPage;
    return true;
}

/// A standard unit prints the heaters that are built in around the exchanger, in the order of the air. Only an
/// electric pre-heater has a sheet.
void CRecupStaticoSect::PreparaReportElettrici()
{
    // Cleared first, so that sheets of heaters since removed do not stay when the report is
    // prepared again.
    m_reportTemplate = {};
    if (!Offer().modes.m_isTemplateUnit)
        return;
    const StandardUnitHeaters& heaters = Offer().UnitState<StandardUnitHeaters>();
    // The exchanger's page moves out of `technical`, which gets the sheet of the standard unit
    // instead. `IsFitted` serves as the index: the page goes to slot 0 without a pre-heater and to
    // slot 1 with one, which leaves slot 0 for the sheet of an electric pre-heater. Slot 2 is for
    // the post-heater, so the slots follow the air.
    m_reportTemplate[heaters.pre.IsFitted()] = std::exchange(Report().technical, QStringLiteral("Coloritrat.ogl"));
    if (heaters.pre.IsFitted() && heaters.electric)
        m_reportTemplate[0] = kPreHeaterSheet;
    if (heaters.post.IsFitted())
        m_reportTemplate[2] = QStringLiteral("BattEletPost.ogl");
}

std::optional<QString> CRecupStaticoSect::GetRecoveryField(int field)
{
    COffer& offer = Offer();
    if (!offer.modes.m_isTemplateUnit)
        return {};
    const StandardUnitHeaters& heaters = offer.UnitState<StandardUnitHeaters>();
    // The heaters' drops are scaled from the reference flow by a power law. At half the reference
    // flow with an exponent of 2 the load is 0.25, and a drop factor of 40 prints as 10.
    const double load = std::pow(SafeDivide(offer.GetPortata(kWholeUnit), heaters.referenceFlow), heaters.flowExponent);
    switch (field) {
    case 5008: return HeaterSupply(offer.unit.IDMacchina, heaters.sizeCode);
    case 5238: return Whole(load * heaters.pre.dropFactor);
    case 5338: return Whole(load * heaters.post.dropFactor);
    default: return HeaterField(*this, field);
    }
}

QString CRecupStaticoSect::GetReportField(int field)
{
    using namespace plate_fields;
    // The mapped number decides first: -1 blanks the field whatever the topics could say.
    // `GetRecoveryField` and the base class still get the number as it came, and only the topics
    // below use the mapped one.
    const int mapped = MapReportField("RECUPSTATICO", field);
    if (mapped == -1)
        return kBlank;
    // Asked before the topics, so a standard unit's heater fields take precedence over equal
    // numbers there. For other units it returns nothing and the search goes on.
    if (const Field own = GetRecoveryField(field))
        return *own;
    for (const auto topic : {PerformanceField, SummerField, BypassField, ConstructionField, DamperField, FilterField}) {
        if (const Field text = topic(*this, mapped))
            return *text;
    }
    return CRecuperatoreSect::GetReportField(field);
}

QString CRecupStaticoSect::GetReportLabel(ReportTag tag)
{
    constexpr int kAccessoryLabels = 1000;
    // Tags 1001 to 1999 stand for accessories 1 to 999, so 1340 asks for the text of accessory
    // 340. Both 1000 and 2000 fall outside and go to the base class.
    if (tag.number > kAccessoryLabels && tag.number < 2 * kAccessoryLabels)
        return GetAccessorioText({tag.number - kAccessoryLabels, tag.optional});
    return CRecuperatoreSect::GetReportLabel(tag);
}

QStringList CRecupStaticoSect::GetDescriptionLines()
{
    // The list holds one line, chosen by the accessory for the plate frame.
    return {TextOf({{392, 102290}, {393, 102470}, {394, 102480}}, GetValAccessorio(acc::PlateFrame))};
}
