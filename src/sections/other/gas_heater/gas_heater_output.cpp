// The gas heater's price, formula variables and texts.

#include "sections/other/gas_heater/gas_heater.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/variable_table.h"

namespace {

namespace txt {
constexpr TextId SheetMetalArea{106010};
constexpr TextId Aluminium{26150};
constexpr TextId StainlessSteel{26160};
} // namespace txt

constexpr double kEfficiency = 0.91;
constexpr double kUsefulKilowattHoursPerCubicMetre = 8.67;

/// DN
double GasConnection(double power)
{
    // The limits belong to the smaller size: 50 kW gives 20, 50.1 kW and 100 kW give 40, and
    // anything above gives 50.
    return power <= 50 ? 20 : power <= 100 ? 40 : 50;
}

QString Temperature(double value)
{
    return FormatNumber(value, GetDecimals(2, DecimalsOf::Temperature));
}

QString Humidity(double value)
{
    return FormatNumber(value, GetDecimals(0, DecimalsOf::Humidity));
}

} // namespace

void CGasHeater::ComputePrice()
{
    constexpr int kModule = 0;
    constexpr int kSpecialModule = 2; // takes the place of the ordinary one
    // This is a copy, so clearing or replacing codes here leaves the selection's own list as it
    // was. value() returns an empty string past the end, which lets a section without modules
    // through; when index 2 does hold a code, index 0 surely exists.
    QStringList codes = result.modules.m_codiciModuli;
    if (!codes.value(kSpecialModule).isEmpty())
        codes[kModule].clear();
    // Empty codes are replaced, not removed, so that each price keeps the index of its code.
    // WriteOfferLines relies on this.
    for (QString& code : codes)
        code = code.isEmpty() ? kNoPriceCode : code;
    Prices().own = LoadPriceLines(codes);
    // The price of the sheet metal goes last, at index codes.size().
    Prices().own.push_back(GetListPrice(Offer().unit.Viteria));
}

QString CGasHeater::ResolvePriceCode(const QString& placeholder)
{
    if (EqualsNoCase(placeholder, "@PRICEGSMM@"))
        return Format("GASHEATER%d", Offer().GetIdMacchina(GetPosition()));
    return Offer().ResolvePriceCode(placeholder);
}

void CGasHeater::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    const QStringList& codes = result.modules.m_codiciModuli;
    const std::vector<priceInfo>& prices = Prices().own;
    // There must be one price more than there are codes: with 5 codes, prices 0 to 4 belong to
    // them and price 5 to the sheet metal. If the prices are not computed yet, only the common
    // lines are written.
    if (std::ssize(prices) <= codes.size())
        return;
    for (qsizetype n = 0; n < codes.size(); ++n) {
        if (!codes[n].isEmpty())
            lines.Add(codes[n], prices[n]);
    }
    lines.Add(Format("%s %.2f", UiText(txt::SheetMetalArea), GetPanelArea()), prices[codes.size()]);
}

double CGasHeater::GetVariable(const QString& name)
{
    using S = CGasHeater&;
    // The table is built once and shared by all gas heaters, so its functions take the section as
    // an argument and must not capture one.
    static const VariableTable<CGasHeater> variables{
        {"CCALTEZZA", [](S s) { return s.result.burner.ALTEZZA; }},
        {"CCBASE", [](S s) { return s.result.burner.BASE; }},
        {"CCLUNGHEZZA", [](S s) { return s.result.burner.LUNGHEZZA; }},
        {"DIAMSCARICOFUMI", [](S s) { return s.result.burner.SCARICOFUMI; }},
        {"XSCARICOFUMI", [](S s) { return s.result.burner.XSCARICOFUMI; }},
        {"YSCARICOFUMI", [](S s) { return s.result.burner.YSCARICOFUMI; }},
        {"CCTAGLIA", [](S s) { return s.result.burner.TAGLIABRUCIATORE; }},
    };
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CBaseSect::GetVariable(name);
}

QString CGasHeater::GetReportField(int field)
{
    // The figures follow the power asked for, not the burner's nominal one. A request of 86.7 kW
    // prints 10.00 in field 5, 40.00 in field 6 and 95.27 in field 7.
    const double power = result.m_potenzaRichiesta;
    switch (field) {
    case 1: return Format("%.2f", power);
    case 2: return Format("%.0f", m_portataAria);
    case 3: return Temperature(m_tgin);
    case 4: return Temperature(result.m_tgout);
    case 5: return Format("%.2f", power / kUsefulKilowattHoursPerCubicMetre);
    case 6: return Format("%.2f", GasConnection(power));
    case 7: return Format("%.2f", power / kEfficiency);
    case 8: return Format("%.0f", GetPressureDrop());
    case 9: return Format("%.0f", result.burner.SCARICOFUMI);
    case 10: return result.modules.m_descrModulo;
    case 11: return GetAccessorioText({acc::BurnerExchanger});
    case 12: return GetAccessorioText({acc::BurnerStage});
    case 13: return PrintText(HasPlainExchanger() ? txt::Aluminium : txt::StainlessSteel);
    case 14: return PrintText(txt::StainlessSteel);
    case 15: return result.m_descrSelezione;
    // value(0) gives an empty text while there are no modules, where an index would be out of
    // range.
    case 16: return result.modules.m_codiciModuli.value(0);
    case 20: return PrintText(result.modules.m_idTestoModulo);
    case 30: return Humidity(m_urIn);
    case 40: return Humidity(result.m_urOut);
    default: return CBaseSect::GetReportField(field);
    }
}

QString CGasHeater::GetReportLabel(ReportTag tag)
{
    constexpr int kLastAccessory = 2000;
    return tag.number >= 1 && tag.number <= kLastAccessory ? GetAccessorioText(tag) : CBaseSect::GetReportLabel(tag);
}
