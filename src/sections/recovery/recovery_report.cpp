// The report fields that both exchangers answer alike.

#include "sections/recovery/recovery_section.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_report.h"

#include <algorithm>
#include <map>

namespace {

constexpr TextId kSummerVerification{131010};
constexpr TextId kWinterVerification{10238};
constexpr TextId kGalvanisedDampers{131370};
constexpr int kGalvanisedDamperMaterial = 2;

const QString kBlank = QStringLiteral(" ");

QString Number(double value)
{
    return FormatNumber(value, 2);
}

// Answers from the offer's summer conditions and the verification result, apart from 550 and 551,
// which take the main result. Expects the mapped field number, and gives no value for numbers it
// does not know.
std::optional<QString> ResultField(CRecuperatoreSect& section, int field)
{
    const UnitRow& unit = section.Offer().unit;
    const SRecuResult& summer = section.m_risultatoEstivo;
    switch (field) {
    case 52: return Number(unit.TEMPESTRICIR);
    case 53: return Number(unit.UMESTRICIR);
    case 54: return Number(summer.exhaustOutletTemp);
    case 55: return Number(summer.exhaustOutletRH);
    case 56: return Format("%.0f", section.m_portEspulsa);
    case 57: return Number(summer.exhaustPressureDrop);
    case 58: return Number(unit.TEMPESTESTERNA);
    case 59: return Number(unit.UMESTESTERNA);
    case 60: return Number(summer.supplyOutletTemp);
    case 61: return Number(summer.supplyOutletRH);
    case 62: return Format("%.0f", section.m_portEsterna);
    case 63: return Number(summer.supplyPressureDrop);
    case 64: return Number(summer.power);
    case 65: return FormatNumber(summer.efficiencyRatio, 0);
    case 66: {
        // Needs both: at least one damper present, the recirculation damper included, and the
        // offer's damper material set to the galvanised one.
        const bool hasDamper = std::ranges::any_of(section.m_serrande.All(), &CSerrandeSect::Exists);
        return hasDamper && unit.MATSERRANDE == kGalvanisedDamperMaterial ? PrintText(kGalvanisedDampers) : kBlank;
    }
    case 550: return Format("%.2f", section.m_risultato.ecoEfficiency2Ratio);
    case 551: return Format("%.2f", section.m_risultato.ecoEfficiencyRatio);
    case 552: return Format("%.2f", summer.ecoEfficiency2Ratio);
    case 553: return Format("%.2f", summer.ecoEfficiencyRatio);
    // Fields 699 and 700 always name opposite seasons: with a summer design 699 gives the winter
    // text and 700 the summer one.
    case 699: return PrintText(section.m_calcEstivo ? kWinterVerification : kSummerVerification);
    case 700: return PrintText(section.m_calcEstivo ? kSummerVerification : kWinterVerification);
    default: return std::nullopt;
    }
}

QString FilterMediumText(const CRecuperatoreSect& section)
{
    // Several filter classes share one text; 849, 852, 853 and 858 all lead to 168243. A class
    // that is not listed, or none chosen, prints a blank.
    static const std::map<int, int> textOfClass{{849, 168243}, {850, 168244}, {851, 168241}, {852, 168243},
                                                {853, 168243}, {857, 168242}, {858, 168243}, {859, 168244},
                                                {860, 168241}, {861, 168244}, {862, 168244}, {866, 168242}};
    const int chosen = section.GetValAccessorio(section.FilterClassAccessory());
    return textOfClass.contains(chosen) ? PrintText(TextId{textOfClass.at(chosen)}) : kBlank;
}

/// The count and the size of a group of cells.
std::optional<QString> CellField(const CFiltri& cells, int field)
{
    constexpr int kFirstCount = 1008;
    constexpr int kFirstSize = 10000;
    // Counts and sizes are numbered in two separate runs over the same groups: 1010 is the count
    // of group 2, and 10002 is its size.
    const int group = field - (field >= kFirstSize ? kFirstSize : kFirstCount);
    // This check must precede the array access, since every field number that FilterField does not
    // know arrives here.
    if (group < cell_group::Whole || group > cell_group::PreHalf)
        return std::nullopt;
    const GruppoCelle& own = cells.Gruppi[group];
    // A group without cells gives an empty string rather than no value, so the field still counts
    // as answered.
    return own.NCelle < 1 ? QString() : field >= kFirstSize ? own.Dimensioni() : QString::number(own.NCelle);
}

std::optional<QString> FilterField(CRecuperatoreSect& section, int field)
{
    CFiltriACellaRec& cells = section.m_filtroRec;
    // The value is taken by reference on purpose: GetPressureDrop updates the cells first, and the
    // member is read only afterwards. Passed by value, it would print the figure from before the
    // update.
    const auto drop = [&](const double& value) {
        if (section.HasInnerFilter())
            cells.GetPressureDrop();
        return Format("%.0f", value);
    };
    switch (field) {
    case 1017: return PrintText(TextId{99500});
    case 1018: return FilterMediumText(section);
    case 1019: return PrintText(TextId{130870});
    case 1111: return PrintText(TextId{99520});
    case 1112: return "mm";
    case 2000: return PrintText(TextId{99510});
    case 2001: return drop(cells.DpInizialeFiltro);
    case 2101: return drop(cells.DpMedioFiltro);
    case 2201: return drop(cells.DpFinaleFiltro);
    case 20010: return "Pa";
    default: return CellField(cells, field);
    }
}

} // namespace

bool CRecuperatoreSect::SelectReportTemplate()
{
    const bool hasPage = CBaseSect::SelectReportTemplate();
    // Layout names are added behind the pages already in the report, and empty ones are skipped.
    // The return value is still the base class's answer alone.
    for (const QString& layout : m_reportTemplate)
        if (!layout.isEmpty())
            Report().pages << layout;
    return hasPage;
}

// Asks the sources in turn and takes the first that answers: the exchanger's own fields, the
// results, the filter, then the base class. The exchanger and the base class get the number as it
// came, the results and the filter get the mapped one.
QString CRecuperatoreSect::GetReportField(int field)
{
    const int mapped = MapReportField("RECUPERATORE", field);
    // A number mapped to -1 is switched off, and this overrides even the exchanger's own fields.
    if (mapped == -1)
        return kBlank;
    if (const auto text = GetRecoveryField(field))
        return *text;
    if (const auto text = ResultField(*this, mapped))
        return *text;
    if (const auto text = FilterField(*this, mapped))
        return HasInnerFilter() || IsOneOf(mapped, 1010, 1011, 10002, 10003) ? *text : kBlank;
    return CBaseSect::GetReportField(field);
}
