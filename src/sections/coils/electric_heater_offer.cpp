// The electric heater's price and pages.

#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "sections/coils/electric_heater.h"

#include <cmath>

namespace {

/// Values of the setting TIPOPRICEBATTELET.
enum PriceRule { kPerKilowatt = 0, kPerStage = 1, kPerUnitSize = 2, kPerHeater = 3 };
// These are the positions in `Prices().own`. kHeaterLine must stay first, as GetWeight reads the
// heater's weight from the front row, and kLineCount must stay last, as it sizes the vector.
enum PriceLine { kHeaterLine, kSupplementLine, kSheetMetalLine, kLineCount };

constexpr int kHeaterCategory = 356020;
constexpr int kLargeRegulation = 4;
constexpr double kLargeRegulationPower = 150; // kW
constexpr int kLastAccessoryLabel = 1000;
constexpr int kControlAccessory = 440;
constexpr int kWithControlPanel = 3273;

constexpr TextId kPressureDrop{14630};
constexpr TextId kHeaterPrice{14653};
constexpr TextId kBasePrice{14661};
constexpr TextId kCostPerKw{14662};
constexpr TextId kFurtherStages{14663};
constexpr TextId kSize{70720};
constexpr TextId kHeater{102350};
constexpr TextId kStages{102360};
constexpr TextId kCoilCount{106020};
constexpr TextId kCoilPrice{167420};
constexpr TextId kFrame{167430};
constexpr TextId kStageSupplement{545842};
constexpr TextId kCount{932062}; // "N° 2" in Italian, "2" in English

/// An accessory of which two values are named in the offer.
struct Option {
    int accessory;
    int first;
    TextId firstText;
    TextId secondText; ///< Of the value after `first`.

    // The two named values must be neighbours. For kThermostat 845 gives the first text, 846 the
    // second, and another value gives an empty string.
    QString Text(const CBaseSect& heater) const
    {
        const int value = heater.GetValAccessorio(accessory);
        return value == first ? PrintText(firstText) : value == first + 1 ? PrintText(secondText) : QString();
    }
};
constexpr Option kThermostat{235, 845, TextId{13180}, TextId{13185}};
constexpr Option kElements{236, 847, TextId{13190}, TextId{13195}};

struct Supply {
    TextId text;
    int volts;
};

Supply SupplyOf(int option)
{
    return option == -1  ? Supply{TextId{102385}, 400}
           : option == 1 ? Supply{TextId{168410}, 415}
                         : Supply{TextId{168420}, 240};
}

} // namespace

// The setting is read at each call, by ComputePrice and again by WriteOfferLines. After it
// changes, the prices have to be computed anew before the offer is written, or the rows of one
// rule are laid out by another.
int CBatteriaElettricaSect::PriceMode()
{
    return WholePart(GetParameter("TIPOPRICEBATTELET"));
}

QString CBatteriaElettricaSect::RegulationCode() const
{
    // Regulation 4 has a code only above 150 kW. At 150 kW or less the code is empty.
    if (regulation == kLargeRegulation && potenza <= kLargeRegulationPower)
        return {};
    // The power is rounded up to the next ten, with 10 as the least: 23.5 kW gives 30, so
    // regulation 2 reads REGTYPE_30_2. Exactly 60 kW is still band 60, and everything above it
    // shares band 900.
    const int band = potenza > 60 ? 900 : 10 * std::max(1, WholePart(std::ceil(potenza / 10)));
    return Format("REGTYPE_%d_%d", band, regulation);
}

// Replaces a placeholder by a code built from the unit's size, the stages or the power. Case is
// ignored, and placeholders not handled here go on to CBatteriaSect.
QString CBatteriaElettricaSect::ResolvePriceCode(const QString& placeholder)
{
    const int size = Offer().unit.IDMacchina;
    if (EqualsNoCase(placeholder, "ELECTRICHEATING"))
        return Format("ELECTRICHEATING%d", size);
    // Up to 2 stages add no suffix, 3 to 5 add _3, and 6 or more add _5. Size 12 with 4 stages
    // gives BATTERIAELETTRICA12_3.
    if (EqualsNoCase(placeholder, "@PRICEGSMM@"))
        return Format("BATTERIAELETTRICA%d%s", size, nstadi <= 2 ? "" : nstadi <= 5 ? "_3" : "_5");
    if (EqualsNoCase(placeholder, "REGULATIONTYPE"))
        return RegulationCode();
    return CBatteriaSect::ResolvePriceCode(placeholder);
}

void CBatteriaElettricaSect::ComputePrice()
{
    const COffer& offer = Offer();
    const int mode = PriceMode();
    // The supply enters the order text only when the price is per heater, and 400 V is left
    // unsaid. A 900 by 600 section with 3 stages, 12 kW and 415 V reads 900x600xN3xP1x12.0kW.
    const QString supply = mode == kPerHeater && supplyOption != -1 ? Format("P%dx", supplyOption) : QString();
    const QString order = Format("%dx%dxN%dx%s%.1fkW", offer.GetBase1(GetPosition()), offer.GetAlt1(GetPosition()),
                                 nstadi, supply, potenza);

    std::vector<priceInfo>& lines = Prices().own;
    lines.resize(kLineCount);
    // Fills one row with the price of `times` units and bills it, but returns the price of a
    // single unit, which the rule per kilowatt keeps for the offer.
    const auto price = [&](PriceLine index, const QString& code, const QString& description = {}, double times = 1) {
        priceInfo& line = lines[index] = LookUpPrice(code);
        if (line.code.isEmpty())
            line.price = Money::FromUnits(-1); // no heater code: never a heater for nothing
        const Money each = line.price;
        // A negative price marks one that is not known. It must not be multiplied or billed, so
        // the row keeps it as it is.
        if (!each.IsNegative()) {
            line.SetPrice(each * times);
            line.category = kHeaterCategory;
            // Each charged line is a row of the bill, so that the bill adds up to the heater's price.
            if (times > 0)
                AddElemDistBase(description.isEmpty() ? line.description : description, line).family = "BAEL";
        }
        return each;
    };

    m_costPerKw = {};
    switch (mode) {
    case kPerKilowatt:
        price(kHeaterLine, "BATELETBASE");
        // Whole kilowatts are charged: 12.4 kW pays for 12, while the order text still says 12.4.
        // `m_costPerKw` receives the price of one kilowatt, not the product.
        m_costPerKw = price(kSupplementLine, GetCostoKwCode(), order, RoundDecimals(potenza, 0));
        break;
    case kPerStage:
        price(kHeaterLine, heaterCode);
        // Only stages beyond those in the heater's price are charged: 5 stages with 3 included pay
        // for 2. With none beyond, `times` is 0 and no row reaches the bill.
        price(kSupplementLine, "COSTOSTADIO", UiText(kStageSupplement), std::max(nstadi - baseStages, 0));
        break;
    case kPerUnitSize: price(kHeaterLine, Format("BATTERIAELETTRICA%d", offer.unit.IDMacchina), order); break;
    case kPerHeater: price(kHeaterLine, heaterCode, order); break;
    default: break;
    }
    lines[kSheetMetalLine] = GetListPrice(offer.unit.Viteria);
    Prices().extraWeight = 0;
}

double CBatteriaElettricaSect::GetWeight()
{
    // Until the section is initialised it weighs nothing. After that the heater's own weight is
    // added to that of CBaseSect, bypassing the coil's calculation, and the sum is cut to a whole
    // number.
    if (!m_initialised)
        return 0;
    const SectionPrices& prices = Prices();
    const int heater =
        WholePart(prices.extraWeight) + (prices.own.empty() ? 0 : WholePart(prices.own.front().unitWeight));
    return WholePart(heater + CBaseSect::GetWeight());
}

void CBatteriaElettricaSect::WriteOfferLines(OfferLines& lines)
{
    constexpr int kRateColumn = 25;
    constexpr int kPowerColumn = 32;

    WriteCommonOfferLines(lines);
    lines.Add(UiText(kCoilCount)).Set(OfferLines::kAmountColumn, QString::number(NBatt));
    lines.Add(Format("%s %.0fx%.0f mm", PrintText(kSize), BASEBATT, ALTBATT));
    // An accessory left at its default is not worth a line, so only a departure from it is
    // printed.
    for (const Option& option : {kThermostat, kElements})
        if (GetValAccessorio(option.accessory) != GetDefaultValAccessorio(option.accessory))
            lines.Add(option.Text(*this));

    // The rows exist only once ComputePrice has sized the vector. Before that the offer ends with
    // the descriptive lines, and the indexing below is not reached.
    const std::vector<priceInfo>& own = Prices().own;
    if (own.size() < kLineCount)
        return;
    const QString power = PowerAndStages();
    switch (PriceMode()) {
    case kPerKilowatt:
        if (!own[kHeaterLine].price.IsZero())
            lines.Add(PrintText(kBasePrice), own[kHeaterLine]);
        lines.Add(PrintText(kCoilPrice), own[kSupplementLine])
            .Set(kRateColumn, Format("%s %s %s", power, PrintText(kCostPerKw),
                                     FormatPrice(Offer().GetSiglaValutaPrezzi(), m_costPerKw)));
        break;
    case kPerStage:
        lines.Add(PrintText(kHeaterPrice), own[kHeaterLine]);
        lines.Add(PrintText(kFurtherStages), own[kSupplementLine]).Set(kPowerColumn, power);
        break;
    case kPerHeater: lines.Add(heaterCode, own[kHeaterLine]).Set(kPowerColumn, power); break;
    default: lines.Set(kPowerColumn, power);
    }
    if (HasAccessorio(kSupplyAccessory) && supplyOption != -1)
        lines.Add(UiText(SupplyOf(supplyOption).text));
    lines.Add(Format("%s mq. %.2f", PrintText(kFrame), GetPanelArea()), own[kSheetMetalLine].price);
}

QStringList CBatteriaElettricaSect::GetDescriptionLines()
{
    return {PrintText(kHeater) + ' ' + PowerAndStages()};
}

QString CBatteriaElettricaSect::PowerAndStages() const
{
    // The count text is itself a format with a place for the number, because its wording differs
    // by language. It is therefore filled first and then inserted as a string.
    return Format("kW %.2f %s %s", potenza, Format(PrintText(kCount), nstadi), PrintText(kStages));
}

QString CBatteriaElettricaSect::GetReportLabel(ReportTag tag)
{
    // Numbers from 1 to 1000 name an accessory, whose text becomes the label. Zero and numbers
    // above 1000 are left to CBaseSect.
    return tag.number != 0 && tag.number <= kLastAccessoryLabel ? GetAccessorioText(tag)
                                                                : CBaseSect::GetReportLabel(tag);
}

QString CBatteriaElettricaSect::GetReportField(int field)
{
    constexpr int kRegulationTexts[] = {29080, 29065, 29070, 29075, 29078};
    const auto shown = [](double value, DecimalsOf kind, int decimals) {
        return FormatNumber(value, GetDecimals(decimals, kind));
    };

    // The cases test the mapped number, but the default branch hands on the original `field`, not
    // `printed`.
    switch (const int printed = MapReportField("BATTERIAELETTRICA", field)) {
    case -1: return " ";
    case 1: return heaterCode.left(7);
    case 2: return QString::number(nstadi);
    case 3: return shown(Tgin, DecimalsOf::Temperature, 2);
    case 4:
    case 1002: return {};
    case 5: return shown(potenza, DecimalsOf::Power, 2);
    case 6: return shown(Tgout, DecimalsOf::Temperature, 2);
    case 7: return PrintText(TextId{100590});
    case 8: return Format("%s %d V. %d Hz", PrintText(SupplyOf(supplyOption).text), SupplyOf(supplyOption).volts, 50);
    case 9: return QString::number(NBatt);
    case 50: return shown(Umgin, DecimalsOf::Humidity, 0);
    case 60: return shown(Umgout, DecimalsOf::Humidity, 0);
    case 235: return kThermostat.Text(*this);
    case 236: return kElements.Text(*this);
    case 237: return Format("%s: %.1f Pa", PrintText(kPressureDrop), GetPressureDrop());
    case 238: return Format("%.0f", GetPressureDrop());
    case 239: return regulation < std::ssize(kRegulationTexts) ? PrintText(TextId{kRegulationTexts[regulation]}) : " ";
    case 1001: return Format("%dx%d", Offer().GetBase1(GetPosition()), Offer().GetAlt1(GetPosition()));
    case 10240:
    // For these fields the number is also the id of the text to print, so a new case here needs a
    // text with the same number.
    case 29085: return PrintText(TextId{printed});
    case 29088: return GetValAccessorio(kControlAccessory) == kWithControlPanel ? PrintText(TextId{printed}) : " ";
    default: return CBatteriaSect::GetReportField(field);
    }
}
