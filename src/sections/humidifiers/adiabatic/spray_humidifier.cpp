/*
 * Works out the air resistance, weight, symbol, separator elements, texts and price of a chamber
 * with one or two nozzle banks. Most answers start from the accessory values chosen for the
 * section, which two lookup functions turn into separator types, curves and texts. Where a
 * catalogue number is consulted, one above 0 goes before the built-in figure. A change of banks
 * also replaces the chamber length held in the layout. Pricing fills a list of lines in a fixed
 * order that the offer later reads by index, so those two methods must change together.
 */
#include "sections/humidifiers/adiabatic/spray_humidifier.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/variable_table.h"

namespace {

constexpr int kOneBankCurve = 19;
constexpr int kTwoBanksCurve = 119;
constexpr int kMetalSeparatorCurve = 97;
constexpr int kSeparatorSound = 100;

// Positions in the own price list as ComputePrice fills it. The panels' price comes after these
// and is read with back().
enum PriceLine { Nozzles, FirstSeparator, SecondSeparator };

// The defaults describe a separator that is not in the table: type -1 and no curve or texts.
struct Separator {
    int type = -1; ///< in the price lists
    const char* material = "";
    int variable = 0; ///< TIPOSEP; 0: the value's own id
    int curve = 0;
    int text = 0;
    int materialText = 0;
};

// The values from 724 on carry only a price type and a material. Their curve and texts stay 0, so
// the callers turn to the catalogue or to the accessory's own text.
Separator SeparatorOf(const CUmidifUgelli& section)
{
    static const QHash<int, Separator> separators{
        {197, {3, "Zincato", 1, 99, 100205, 98160}},
        {198, {4, "Alluminio", 4, 97, 100211, 98170}},
        {199, {2, "INOX", 2, 97, 100200, 98150}},
        {200, {-1, "", 5, 98, 100210, 98180}},
        {724, {6, "INOX316"}},
        {725, {10, "PVC"}},
        {726, {11, "PVC"}},
        {727, {12, "PVC"}},
        {728, {13, "PVC"}},
        {729, {20, "PVC"}},
        {730, {21, "PVC"}},
        {731, {22, "PVC"}},
        {732, {23, "PVC"}},
        {733, {30, "Zincato"}},
        {734, {31, "Alluminio"}},
        {735, {32, "INOX"}},
        {736, {33, "INOX316"}},
    };
    return separators.value(section.GetValAccessorio(acc::SpraySeparator));
}

// The second separator has its own accessory values but shares the type numbers: 737 here and 197
// in the first table are both type 3. An unlisted value gives -1.
int SecondSeparatorType(const CUmidifUgelli& section)
{
    static const QHash<int, int> types{{737, 3},  {738, 4},  {739, 2},  {740, 6},
                                       {741, 10}, {742, 11}, {743, 12}, {744, 13}};
    return types.value(section.GetValAccessorio(acc::SecondSpraySeparator), -1);
}

/// One of the catalogue's numbers of a value, where it gives one.
int NumberOr(double number, int fallback)
{
    return number > 0 ? WholePart(number) : fallback;
}

} // namespace

CUmidifUgelli::CUmidifUgelli(COffer& offer)
    : AdiabaticHumidifier(offer, SectionType::SprayHumidifier, "UmidifUgelli.ogl")
{
}

// Leaves the length as it is when the value is not found or its VAL1 is not above 0.
void CUmidifUgelli::TakeChamberLength(int banks)
{
    if (const CValAccessorioInfo* value = Accessories().FindValue(banks))
        Layout().catalogueLength = NumberOr(value->VAL1, Layout().catalogueLength);
}

void CUmidifUgelli::OnInitMachine()
{
    TakeChamberLength(GetValAccessorio(acc::SprayBanks));
}

void CUmidifUgelli::OnAccessoryChanged(int accessory, int value)
{
    if (!IsOneOf(accessory, acc::SprayWater, acc::SprayBanks, acc::SprayStraightener))
        return;
    // Uses the value passed in, so the length does not depend on the accessory list already
    // holding the new choice.
    if (accessory == acc::SprayBanks)
        TakeChamberLength(value);
    // The same three accessories choose the picture in DrawSymbol, so the offset is cleared along
    // with them.
    Symbol().offset = 0;
    m_modified = true;
    CBaseSect::OnAccessoryChanged(accessory, value);
}

double CUmidifUgelli::GetVariable(const QString& name)
{
    using S = CUmidifUgelli&;
    // Built once and shared by all sections, so each entry takes the section as its argument
    // instead of capturing one.
    static const VariableTable<CUmidifUgelli> variables{
        {"TIPOSEP", [](S s) { return NumberOr(SeparatorOf(s).variable, s.GetValAccessorio(acc::SpraySeparator)); }},
        {"LENCERTO", [](S) { return 0; }},
        {"LENCAMERA", [](S s) { return s.m_length + s.GetSepDepth(); }},
        {"BASECAMERA", [](S s) { return s.m_length - 270; }},
    };
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CUmidificatore::GetVariable(name);
}

// Returns -1 until the section is initialised. It also stores the separators' share in
// PerditaSeparatore, which is therefore only as fresh as the last call.
double CUmidifUgelli::GetPressureDrop(AirLine)
{
    if (!m_initialised)
        return -1;
    const int first = NumberOr(Accessories().Chosen(acc::SpraySeparator).VAL2, SeparatorOf(*this).curve);
    const int second = NumberOr(Accessories().Chosen(acc::SecondSpraySeparator).VAL2, kMetalSeparatorCurve);
    PerditaSeparatore = GetTablePressureDrop(first) + GetTablePressureDrop(second);
    return GetTablePressureDrop(HasTwoBanks() ? kTwoBanksCurve : kOneBankCurve) + PerditaSeparatore;
}

// Both arguments are ignored; the base class gets key 100 whatever the caller asks for.
void CUmidifUgelli::CalcSoundAttenuation(double, bool)
{
    CBaseSect::CalcSoundAttenuation(kSeparatorSound);
}

double CUmidifUgelli::GetWeight()
{
    return CBaseSect::GetWeight() + SeparatorWeight(SeparatorOf(*this).type) +
           SeparatorWeight(SecondSeparatorType(*this));
}

double CUmidifUgelli::DrawSymbol(const SymbolCell& cell)
{
    const bool straightened = GetValAccessorio(acc::SprayStraightener) == val::WithSprayStraightener;
    // Two banks go before the straightener: a pump with two banks loads ugelliPompa2.emf with or
    // without it, and a once-through chamber with one bank and a straightener loads
    // ugelliPerdere1.emf.
    const char* variant = HasTwoBanks() ? "2" : straightened ? "1" : "";
    Symbol().picture.Load(Format("ugelli%s%s.emf", HasPump() ? "Pompa" : "Perdere", variant));
    Symbol().doorMark = GetValAccessorio(acc::SprayPorthole) != val::NoSprayPorthole;
    return CBaseSect::DrawSymbol(cell);
}

void CUmidifUgelli::BuildWalls(infoPannelliSezione& module)
{
    // The door's size is cleared before the common walls are built, so that they are built with no
    // door size set.
    Door().width = Door().height = 0;
    CUmidificatore::BuildWalls(module);
}

// Only -1 hands over to the general tray height; 0 is taken as a height of its own.
double CUmidifUgelli::GetAltBac()
{
    const double own = GetConfigValue("ALTBACINELLAUGELLI");
    return own == -1 ? GetConfigValue("ALTBACINELLA") : own;
}

// The catalogue's VAL1 when above 0, otherwise 170.
double CUmidifUgelli::GetSepDepth()
{
    constexpr int kUsualDepth = 170;
    return NumberOr(Accessories().Chosen(acc::SpraySeparator).VAL1, kUsualDepth);
}

// One element for each whole pitch, two more, and another when the remainder is wide enough. A
// width of 1000 has 37 pitches and, as 996 is below 1000, gives 40; a width of 995 also has 37 but
// gives 39.
int CUmidifUgelli::GetNElemCV()
{
    constexpr int kPitch = 25;
    const int width = Offer().GetBase1(GetPosition());
    const int between = (width - 67) / kPitch;
    return between + 2 + (between * kPitch + 71 < width ? 1 : 0);
}

double CUmidifUgelli::GetAltElemCV()
{
    return Offer().GetAlt1(kWholeUnit) - 2;
}

QString CUmidifUgelli::GetTrayMaterialText()
{
    return SeparatorOf(*this).material;
}

// The number is mapped before the switch, and -1 prints a blank. Fields 13 to 16 return an empty
// string on purpose of the switch, so they do not reach the common fields.
QString CUmidifUgelli::GetReportField(int field)
{
    static const QHash<int, int> lights{{384, 12101}, {827, 12102}, {828, 12103}};
    field = MapReportField("UMIDIFUGELLI", field);
    switch (field) {
    case -1: return QStringLiteral(" ");
    case 1: return FieldText(HasPump() ? 99030 : 99040);
    case 2: return FieldText(NumberOr(Accessories().Chosen(acc::SpraySeparator).VAL3, SeparatorOf(*this).text));
    case 10: return GroupedNumber(Offer().GetPortata(GetPosition()));
    case 13:
    case 14:
    case 15:
    case 16: return {};
    case 21: return HasTwoBanks() ? "2" : "1";
    case 75: return FieldText(100970).replace("(V2)", TrayMaterialName());
    case 111: return FieldText(lights.value(GetValAccessorio(acc::SprayLight)));
    case 1114: return Format("%.2f", TempIn);
    case 1115: return Format("%.2f", UmRel);
    case 1116: return Format("%.2f", TempOut);
    case 1117: return Format("%.2f", UmOut);
    case 102000: return FieldText(HasPump() ? (HasTwoBanks() ? 105290 : 105280) : (HasTwoBanks() ? 105270 : 105260));
    case 102001: return SeparatorAndTrayText(SeparatorOf(*this).text);
    default: break;
    }
    const auto common = CommonReportField(field);
    return common ? *common : CBaseSect::GetReportField(field);
}

// Always two lines. A separator without a material text in the table is named by its accessory
// text instead.
QStringList CUmidifUgelli::GetDescriptionLines()
{
    const int material = SeparatorOf(*this).materialText;
    return {FieldText(HasPump() ? 102260 : 102250), material > 0
                                                        ? FieldText(102400).replace("(V1)", FieldText(material))
                                                        : GetAccessorioText({acc::SpraySeparator})};
}

// Only the first four separators have a quantity, in metres of blade or in area; the others give
// an empty string.
QString CUmidifUgelli::SeparatorQuantityText() const
{
    switch (GetValAccessorio(acc::SpraySeparator)) {
    case 197: return Format("Sep. gocce 2 pieghe PVC %.2f m", SeparatorBladeLength(33));
    case 198: return Format("Sep. gocce 3 pieghe alluminio %.2f mq", SeparatorSheetArea());
    case 199: return Format("Separatore gocce 3 pieghe Inox %.2f mq", SeparatorSheetArea());
    case 200: return Format("Sep. gocce 4 pieghe PVC %.2f m", SeparatorBladeLength(25));
    default: return {};
    }
}

// Reads the price list by the positions of PriceLine, so ComputePrice must have filled it. An
// empty list ends the section after the common lines.
void CUmidifUgelli::WriteOfferLines(OfferLines& lines)
{
    const std::vector<priceInfo>& own = Prices().own;
    WriteCommonOfferLines(lines);
    if (own.empty())
        return;
    lines.Add(own[Nozzles].description, own[Nozzles]);
    if (PricesSeparator()) {
        lines.Add(SeparatorName(acc::SpraySeparator), own[FirstSeparator]);
        lines.Add(SeparatorName(acc::SecondSpraySeparator), own[SecondSeparator]);
    } else {
        lines.Add(SeparatorQuantityText());
    }
    WritePanelArea(lines, own.back());
}

void CUmidifUgelli::ComputePrice()
{
    std::vector<priceInfo>& own = Prices().own;
    SetDoorHardware();
    // The assignment drops the previous prices. One code is asked for, and the positions in
    // PriceLine hold only if it brings exactly one line.
    own = LoadPriceLines({HasPump() ? "UMIDIF_UGELL0_SINGOL0" : "UMIDIF_UGELL0_PERDERE"});
    for (const int type : {SeparatorOf(*this).type, SecondSeparatorType(*this)})
        own.push_back(SeparatorLine(type).value_or(priceInfo()));
    // Stays last, because the panel area is written from back().
    own.push_back(GetListPrice(Offer().unit.Viteria));
}
