// What a pack humidifier prints and costs.

#include "sections/humidifiers/adiabatic/pack_humidifier.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"

namespace {

// By the value of the separator accessory
const QHash<int, int> kSeparatorTexts{{185, 100211}, {186, 100200}, {187, 100210}, {602, 20081}, {603, 20082},
                                      {604, 100205}, {701, 100201}, {902, 18000},  {-99, 20083}};
// Short forms for report field 1120. A separator missing from the table gives text number 0, the
// default of QHash.
const QHash<int, int> kShortSeparatorTexts{{185, 19207}, {186, 19203}, {187, 19206}, {602, 19200},
                                           {603, 19201}, {604, 19205}, {701, 19204}, {-99, 19202}};
const QHash<int, int> kSeparatorFrames{{602, 18042}, {603, 18043}, {703, 18044}};
// A key's presence matters as well as its text: GetDescriptionLines names the material only for
// separators listed here.
const QHash<int, int> kSeparatorMaterials{{185, 98170}, {186, 98150}, {604, 98160}, {-99, 98160}, {701, 98155}};

// Lamps that have a text of their own for field 111. The values for no light and for a prepared
// light are absent and give text number 0.
const QHash<int, int> kLightTexts{{389, 12101}, {825, 12102}, {826, 12103}};
constexpr int kNoLight = 387;
constexpr int kPreparedForLight = 388;
// Compared with the unit's IDMacchina for field 15: machine 22 prints one pump, machine 23 prints
// two.
constexpr int kFirstSizeWithTwoPumps = 23;
constexpr int kDeliveryColumn = 36;

// Passed through WithDepthAndEfficiency, which fills (V1) and (V2); WriteOfferLines adds the
// percent sign itself.
constexpr TextId kPackLine{10375};
constexpr TextId kPlasticSeparator{100210};
constexpr TextId kSeparatorOf{102400};

// A blank is a finished answer. It differs from std::nullopt, which lets GetReportField go on
// searching.
const QString kBlank = QStringLiteral(" ");

} // namespace

// A depth of 0 or less gives an empty string, so a text with (V1) loses the placeholder instead of
// showing a zero.
QString CUmidifPacco::DepthText() const
{
    return GetLenPacco() > 0 ? FormatNumber(GetLenPacco(), 0) : QString();
}

// Works on its own copy of the text, so the caller's string is unchanged. Efficienza is a fraction
// here: 0.85 fills (V2) with 85.
QString CUmidifPacco::WithDepthAndEfficiency(QString text) const
{
    return text.replace("(V1)", DepthText()).replace("(V2)", FormatNumber(Efficienza * 100, 0));
}

// Answers the fields about air and consumption. std::nullopt means that the number belongs to
// another group, while an empty string is an answer and ends the search.
std::optional<QString> CUmidifPacco::AirField(int field)
{
    // The figures in PackResult are printed only when the calculator is the method in force.
    // Otherwise the air flow comes from the offer, field 11 from the common fields, and fields 14
    // and 16 are empty.
    const bool byCalculator = CalculationMethod() == Method::Calculator;
    switch (field) {
    case 10: return GroupedNumber(byCalculator ? PortataPacco : Offer().GetPortata(GetPosition()));
    case 11: return byCalculator ? Format("%.2f", VelocitaPacco) : CommonReportField(field);
    case 14: return byCalculator ? Format("%.2f", EfficienzaSat) : QString();
    case 16: return byCalculator ? Format("%.2f", ConsumoTotale) : QString();
    case 151: return Format("%.0f", ConsumoAcqua);
    case 1002: return FormatNumber(TempIn, 2);
    case 1003: return FormatNumber(UmRel, 2);
    case 1004: return FormatNumber(TempOut, 2);
    case 1005: return FormatNumber(UmOut, 2);
    case 1114: return TemperatureText(TempIn);
    case 1115: return HumidityText(UmRel);
    case 1116: return TemperatureText(TempOut);
    case 1117: return HumidityText(UmOut);
    case 1121:
        GetPressureDrop(); // brings the separator's up to date
        return PerditaSeparatore > 0 ? Format("%.0f Pa", PerditaSeparatore) : kBlank;
    default: return std::nullopt;
    }
}

// Answers the fields that depend on how the pack is fed, with std::nullopt for numbers of the
// other groups.
std::optional<QString> CUmidifPacco::WaterField(int field)
{
    const bool pump = HasPump();
    // Tested apart from the pump: a water value that is neither of the two leaves both flags
    // false, so the pump's own fields are blank while fields 4 and 15 still print.
    const bool onceThrough = GetValAccessorio(acc::PackWater) == val::PackOnceThrough;
    const auto ofPump = [pump](const QString& text) { return pump ? text : kBlank; };
    switch (field) {
    case 1: {
        // The 150 pack has a text of its own for each feed. If that text is blank after trimming,
        // the general one is used, so a missing translation does not empty the field.
        const QString own = GetValAccessorio(acc::PackDepth) == val::Pack150 ? FieldText(pump ? 100175 : 100185) : "";
        return WithDepthAndEfficiency(own.trimmed().isEmpty() ? FieldText(pump ? 100170 : 100180) : own);
    }
    case 4: return FieldText(onceThrough ? 0 : 131130);
    case 15: return onceThrough ? kBlank : QString::number(Offer().unit.IDMacchina >= kFirstSizeWithTwoPumps ? 2 : 1);
    case 1000:
    case 1112: return DepthText();
    case 1001: return FieldText(pump ? 168100 : 168090);
    case 1111: return FieldText(pump ? 100171 : 100181);
    case 1223: return ofPump(FieldText(94020));
    case 1224: return ofPump("0.00");
    case 1225: return ofPump("Kw");
    case 1226: return ofPump(FieldText(94030));
    case 1227: return ofPump({});
    case 1228: return ofPump(FieldText(93045));
    case 1229: return ofPump("0");
    case 1230: return ofPump("rpm");
    case 102000: return FieldText(pump ? 105250 : 105240);
    default: return std::nullopt;
    }
}

std::optional<QString> CUmidifPacco::FittingField(int field)
{
    const int light = GetValAccessorio(acc::PackLight);
    switch (field) {
    case 2: {
        // A text number given by the catalogue in VAL3 goes before the table. With VAL3 at 0,
        // separator 186 prints text 100200.
        const int own = WholePart(Accessories().Chosen(acc::PackSeparator).VAL3);
        return FieldText(own > 0 ? own : kSeparatorTexts.value(Separator()));
    }
    // Three cases: 387 gives text 0, 388 gives 102440, and any other value, listed as a lamp or
    // not, gives 100110.
    case 6: return FieldText(light == kNoLight ? 0 : light == kPreparedForLight ? 102440 : 100110);
    case 7:
    case 8: return kBlank;
    case 9: return FieldText(GetValAccessorio(acc::PackPorthole) == val::PackPorthole ? 12090 : 0);
    case 111: return FieldText(kLightTexts.value(light));
    case 1119: return TrayMaterialName() + "/";
    case 1120: return FieldText(kShortSeparatorTexts.value(Separator()));
    case 8888: return FieldText(kSeparatorFrames.value(Separator()));
    case 102001: return SeparatorAndTrayText(HasSeparator() ? kSeparatorTexts.value(Separator()) : 0);
    default: return std::nullopt;
    }
}

// Maps the number first, then asks the three groups, the common fields and at last the base class.
// The first one to answer wins.
QString CUmidifPacco::GetReportField(int field)
{
    // The groups' case labels are mapped numbers, so the mapping must come before them. A result
    // of -1 prints a blank.
    field = MapReportField("UMIDIFPACCO", field);
    if (field == -1)
        return kBlank;
    // No number has a case in two groups, so their order is free. A new case must keep to this, or
    // the earlier group would hide the later one.
    for (const auto group : {&CUmidifPacco::AirField, &CUmidifPacco::WaterField, &CUmidifPacco::FittingField})
        if (const auto text = (this->*group)(field))
            return *text;
    const auto common = CommonReportField(field);
    return common ? *common : CBaseSect::GetReportField(field);
}

// Gives the feed, then at most one line for the separator: plastic ones by a fixed text, those in
// the material table by their material, the rest by the accessory's own text.
QStringList CUmidifPacco::GetDescriptionLines()
{
    QStringList lines{FieldText(HasPump() ? 102280 : 102270)};
    if (IsOneOf(Separator(), 187, 602, 603))
        lines << PrintText(kPlasticSeparator);
    else if (kSeparatorMaterials.contains(Separator()))
        lines << PrintText(kSeparatorOf).replace("(V1)", FieldText(kSeparatorMaterials.value(Separator())));
    else if (HasSeparator())
        lines << GetAccessorioText({acc::PackSeparator});
    return lines;
}

// Blades are counted in metres from their pitch, sheets by area. A separator without a case
// returns an empty string, which WriteOfferLines takes as no line to write.
QString CUmidifPacco::SeparatorQuantityText() const
{
    const auto blades = [this](int text, int pitch) {
        return Format("%s %.2f m", FieldText(text), SeparatorBladeLength(pitch));
    };
    const auto sheet = [this](int text) { return Format("%s %.2f", FieldText(text), SeparatorSheetArea()); };
    switch (Separator()) {
    case 604: return blades(20350, 33);
    case -99: return blades(20083, 33);
    case 187: return blades(20380, 25);
    case 602: return blades(20081, 25);
    case 603: return blades(20082, 25);
    case 185: return sheet(20360);
    case 186: return sheet(20370) + " mq";
    case 701: return sheet(20375) + " mq";
    default: return {};
    }
}

// Relies on ComputePrice having filled the own prices and the two indexes. With no prices it stops
// after the common lines and the pack's description, before an index is read.
void CUmidifPacco::WriteOfferLines(OfferLines& lines)
{
    const std::vector<priceInfo>& own = Prices().own;
    WriteCommonOfferLines(lines);
    lines.Add(WithDepthAndEfficiency(PrintText(kPackLine)) + "%");
    if (own.empty())
        return;

    // A priced separator is written with its price line; without one only the quantity is given.
    if (m_separatorLine >= 0)
        lines.Add(SeparatorName(acc::PackSeparator), own[m_separatorLine]);
    else if (const QString quantity = SeparatorQuantityText(); !quantity.isEmpty())
        lines.Add(quantity);
    if (m_packLine >= 0) {
        lines.Add(CodicePacco, own[m_packLine]);
        if (DeliverySurcharge() > 0)
            lines.Set(kDeliveryColumn, QStringLiteral("With delivery"));
    }
    // The last own price is the panels', because ComputePrice adds it after everything else.
    WritePanelArea(lines, own.back());
}

QString CUmidifPacco::ResolvePriceCode(const QString& placeholder)
{
    if (EqualsNoCase(placeholder, "CODMUNTERS"))
        return CodicePacco;
    // Stages count from two up: 3 gives CONTROLSTAGE3, while 0 or 1 gives kNoPriceCode.
    if (EqualsNoCase(placeholder, "CONTROLSTAGE"))
        return StadiControllo >= 2 ? Format("CONTROLSTAGE%d", StadiControllo) : kNoPriceCode;
    return CBaseSect::ResolvePriceCode(placeholder);
}

// Appends the separator, the pack and the panels in that order. The indexes are cleared first, so
// a line left out this time cannot be reached through an index from the previous pricing.
void CUmidifPacco::ComputePrice()
{
    std::vector<priceInfo>& own = Prices().own;
    SetDoorHardware();
    m_separatorLine = m_packLine = -1;

    // A separator that the lists do not price keeps its line, so that the section is left without a price.
    if (const auto separator = SeparatorLine(SeparatorType()); separator && separator->price != Money()) {
        // Taken just before the line is appended, so the index is right whatever the list already
        // holds.
        m_separatorLine = static_cast<int>(own.size());
        own.push_back(*separator);
    }
    if (PrezzoPacco > 0) {
        priceInfo pack(Money::FromDouble(PrezzoPacco));
        pack.code = pack.description = CodicePacco;
        // The parts list receives the pack before the delivery surcharge is applied; only the
        // section's own price line carries it. A pack of 1000 with a surcharge of 0.03 is handed
        // over at 1000 and priced at 1030.
        AddElemDistBase(CodicePacco, pack).articleCode = CodicePacco;
        pack.price = Money::FromDouble((1 + DeliverySurcharge()) * PrezzoPacco);
        m_packLine = static_cast<int>(own.size());
        own.push_back(pack);
    }
    // Must stay last, since WriteOfferLines reads it with back().
    own.push_back(GetListPrice(Offer().unit.Viteria));
}
