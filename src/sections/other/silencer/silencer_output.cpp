// The silencer's weight, price, formula variables and texts.

#include "sections/other/silencer/silencer.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/pricing/sheet_prices.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/variable_table.h"

#include <map>

namespace {

namespace txt {
constexpr TextId Description{100310};
constexpr TextId ShortDescription{102330};
constexpr TextId PressureDrop{95866};
constexpr TextId DesignPressureDrop{100440};
constexpr TextId OfLength{105640};
constexpr TextId RoundedNose{98276};
constexpr TextId Baffles{20472};
constexpr TextId BaffleLength{96000};
constexpr TextId BaffleCount{96005};
constexpr TextId SheetMetalArea{106010};
} // namespace txt

// By the value of acc::SilencerLength.
const std::map<int, const char*> kPriceCodes = {
    {224, "SILENZIATORE600%d"}, {606, "SILENZIATORE1000%d"}, {226, "SILENZIATORE1200%d"}, {441, "SILENZIATORE1500%d"}};

// The texts by the value of acc::BaffleFrame: faced with fleece, and with film and mesh.
const std::map<int, std::pair<int, int>> kFacingTexts = {
    {227, {98240, 98260}}, {228, {98250, 98270}}, {869, {98245, 98265}}, {870, {98255, 98275}}};

// The texts by the value of acc::BaffleKind, on the data sheet and in the price detail, and by the thickness.
using TextByKey = std::map<int, int>;
const TextByKey kSheetKindTexts = {{815, 20473}, {957, 20475}, {958, 20476}, {3133, 20474}};
// Not interchangeable with the sheet's table: 3133 has another text here, and 3132 is listed here
// but not there.
const TextByKey kDetailKindTexts = {{3133, 20478}, {815, 20473}, {957, 20475}, {958, 20476}, {3132, 20477}};
const TextByKey kThicknessTexts = {{150, 20478}, {200, 20473}, {230, 20475}, {300, 20476}, {400, 20477}};

QString KindText(const TextByKey& texts, int key)
{
    // A key that the table lacks gets the general text for baffles.
    return PrintText(texts.contains(key) ? TextId{texts.at(key)} : txt::Baffles);
}

QString Filled(TextId id, const QString& first, const QString& second = {})
{
    // Both placeholders are replaced even when the caller gives one value, so an unused (V2)
    // becomes empty instead of being printed.
    QString text = PrintText(id);
    ReplacePlaceholder("(V1)", text, first);
    ReplacePlaceholder("(V2)", text, second);
    return text;
}

QString FacingText(const CSilenziatore& s)
{
    const auto texts = kFacingTexts.find(s.GetValAccessorio(acc::BaffleFrame));
    // A frame without an entry has no facing text, and the description is then filled with an
    // empty one.
    if (texts == kFacingTexts.end())
        return {};
    if (s.GetValAccessorio(acc::BaffleFacing) == val::FacingFleece)
        return PrintText(TextId{texts->second.first});
    // Reached for every facing other than fleece, so these all get the film and mesh text. The
    // rounded nose is mentioned with them and not with fleece.
    const bool isRounded = s.GetValAccessorio(acc::BaffleNose) == val::RoundedNose;
    return PrintText(TextId{texts->second.second}) + (isRounded ? ' ' + PrintText(txt::RoundedNose) : QString());
}

/// The angle profile that holds the baffles, with a hole in each gap.
struct Angle {
    double length = 0;
    double gap = 0;
};

/// Across all the baffles, or with `divided` across as many as one bar reaches.
Angle AngleOf(const CSilenziatore& s, bool divided)
{
    // Millimetres. The gap is worked out anew from this width per baffle, so it can differ from
    // the layout's m_distSetti.
    constexpr double kBaffleWithFrame = 202;
    constexpr double kLongestBar = 2968;
    double width = s.Offer().GetBase(s.GetPosition());
    for (int count = s.m_layout.m_nSetti; count > 0; --count) {
        const double gap = (width - kBaffleWithFrame * count) / count;
        // Whole gaps between the baffles and half a gap less 1 mm at each end, which adds up to
        // the width less 2 mm. Six baffles in 2000 mm have gaps of 131.3 and an angle of 1998.
        const double length = (count - 1) * gap + 2 * (gap / 2 - 1) + kBaffleWithFrame * count;
        if (!divided || length <= kLongestBar)
            return {length, gap};
        // Takes away one baffle with its gap, which leaves the gap of the others unchanged. Ten
        // baffles in 4000 mm have gaps of 198 and need 3998 mm; the width then falls by 400 at a
        // time until seven baffles need 2798 mm, which one bar reaches.
        width -= gap + kBaffleWithFrame;
    }
    // Without baffles, or when a bar does not reach across even one, length and gap are both 0.
    return {};
}

} // namespace

double CSilenziatore::GetWeight()
{
    if (!IsInitialized())
        return 0;
    // The casing alone: by the general calculation, or with the setting at 0 as the sheet's weight
    // for each unit of area times the panel area.
    double weight = GetConfigInt("TIPOCALCPESOSILENZIATORE") != 0
                        ? CBaseSect::GetWeight()
                        : pricing::GetPesoLamiera(Offer(), Offer().unit.Viteria, -1) * GetPanelArea();
    if (GetConfigInt("SILENZIATORE_CALCOLAPESOISO") == 0) {
        constexpr double kBaffleDensity = 80; // kg/m³
        const BaffleLayout& b = m_layout;
        // The baffles' thicknesses added up. With lateral baffles m_nSetti counts the passages, so
        // there is one free baffle less: 7 passages, baffles of 200 and lateral ones of 100 make 6
        // * 200 + 2 * 100 = 1400 mm.
        const double thickness = HasLateralBaffles() ? (b.m_nSetti - 1) * b.m_spessoreSetto + 2 * b.m_spessoreSettoLat
                                                     : (b.m_nSetti + 1) * b.m_spessoreSetto;
        // The division turns mm³ into m³: 1400 mm of baffles, 1000 long and 1000 high, are 1.4 m³
        // and weigh 112 kg.
        weight += thickness * GetLunghezzaSetti() * b.m_altezzaSetti / 1e9 * kBaffleDensity;
    }
    // The extra weight is added whatever the two settings say.
    return weight + Prices().extraWeight;
}

void CSilenziatore::ComputePrice()
{
    SectionPrices& prices = Prices();
    // Comes before the early return, so the list price is there even when no baffles can be
    // listed. WriteOfferLines() needs an entry in own for its sheet metal line.
    prices.own.push_back(GetListPrice(Offer().unit.Viteria));
    // The first line is the baffles' article, by the silencer's length: the bill lists the baffles one by one.
    const int count = m_layout.m_nSetti;
    // Guards both the division by the count and the access to the first price below.
    if (count <= 0 || prices.base.empty())
        return;
    const priceInfo& baffles = prices.base.front();
    if (elemdistbase* line = prices.BomLineOf(baffles)) {
        // The total stays the same while the quantity becomes the number of baffles: a price of
        // 100 with quantity 3 becomes 50 for each of 6 baffles. The figures are read from the
        // price entry, and without a line in the bill nothing changes.
        line->price = baffles.price * baffles.quantity / count;
        line->quantity = count;
    }
}

QString CSilenziatore::ResolvePriceCode(const QString& placeholder)
{
    if (!EqualsNoCase(placeholder, "@PRICESIL@"))
        return CBaseSect::ResolvePriceCode(placeholder);
    const auto code = kPriceCodes.find(GetValAccessorio(acc::SilencerLength));
    // The machine number follows the length directly: length value 224 and IDMacchina 5 give
    // SILENZIATORE6005. A length that the table lacks gives an empty code.
    return code == kPriceCodes.end() ? QString() : Format(code->second, Offer().unit.IDMacchina);
}

double CSilenziatore::GetVariable(const QString& name)
{
    using S = CSilenziatore&;
    // Built once and shared by all silencers, so the entries must take their values from the
    // object passed in and capture nothing. NSETTI hands out m_nSetti as it stands, which with
    // lateral baffles is the number of passages.
    static const VariableTable<CSilenziatore> variables{
        {"LSETTO", &CSilenziatore::GetLunghezzaSetti},
        {"NSETTI", [](S s) { return s.m_layout.m_nSetti; }},
        {"SPESETTO", [](S s) { return s.m_layout.m_spessoreSetto; }},
        {"SPESETTOLAT", [](S s) { return s.m_layout.m_spessoreSettoLat; }},
        {"HSETTO", [](S s) { return s.m_layout.m_altezzaSetti; }},
        {"DISTSETTI", [](S s) { return s.m_layout.m_distSetti; }},
        {"ANGSETTIINT", [](S s) { return AngleOf(s, false).length; }},
        {"ANGSETTIDIV", [](S s) { return AngleOf(s, true).length; }},
        {"FOROANGSETTIB", [](S s) { return AngleOf(s, true).gap; }},
        {"FOROANGSETTIA", [](S s) { return AngleOf(s, true).gap / 2 - 1; }},
        {"UNIT", [](S s) { return IsOneOf(s.Offer().unit.SERIEMAC, 1, 2, 3) ? s.Offer().unit.SERIEMAC : 0; }},
        {"FILMRETE", [](S s) { return s.GetValAccessorio(acc::BaffleFacing) == val::FacingFilmAndMesh; }},
    };
    // Looked up before the base class, so a name in this table hides the same name there.
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CBaseSect::GetVariable(name);
}

QString CSilenziatore::GetReportField(int field)
{
    constexpr int kFirstBand = 30;
    // Has to come first, since the band range and the cases below are numbered by the mapped
    // field.
    field = MapReportField("SILENZIATORE", field);
    // Field 30 is the first band, so field 33 prints m_attenuazione[3]. A band of 0 is left blank.
    if (field >= kFirstBand && field < kFirstBand + std::ssize(m_attenuazione))
        return m_attenuazione[field - kFirstBand] > 0 ? Format("%.0f", m_attenuazione[field - kFirstBand]) : " ";

    const double length = GetLunghezzaSetti();
    switch (field) {
    case -1: return " ";
    case 1: return Filled(txt::Description, Format("%.0f", length), FacingText(*this));
    case 2: return Filled(txt::PressureDrop, Format("%.0f", GetPressureDrop()));
    case 3: return KindText(kSheetKindTexts, GetValAccessorio(acc::BaffleKind));
    case 4: return Format("%.0f", m_layout.m_spessoreSetto);
    case 5: return Format("%.0f", m_layout.m_distSetti);
    case 6: return Format("%.0f", length);
    case 11: return Filled(txt::DesignPressureDrop, Format("%.1f", GetPressureDrop()));
    case 38: return "63";
    case 45: return "8000";
    case 1000: return Format("%.0fx%.0fx%.0f mm", length, m_layout.m_altezzaSetti, m_layout.m_spessoreSetto);
    case 102000: return Filled(txt::OfLength, Format("%d", length));
    default: return CBaseSect::GetReportField(field);
    }
}

void CSilenziatore::WriteOfferLines(OfferLines& lines)
{
    const BaffleLayout& b = m_layout;
    WriteCommonOfferLines(lines);
    lines.Add(UiText(txt::BaffleLength) + Format(" %.0f mm", GetLunghezzaSetti()));
    // Without the accessory the text goes by the thickness in whole millimetres, so 200 finds the
    // text 20473.
    lines.Add(HasAccessorio(acc::BaffleKind) ? KindText(kDetailKindTexts, GetValAccessorio(acc::BaffleKind))
                                             : KindText(kThicknessTexts, WholePart(b.m_spessoreSetto)));
    // The price comes from what ComputePrice() put into own, so the line is left out as long as
    // that is empty.
    if (Offer().build.STAMPAMQCARPENTERIA && !Prices().own.empty())
        lines.Add(Format("%s %.2f", UiText(txt::SheetMetalArea), GetPanelArea()), Prices().own.front().price);

    const bool listsLateral = GetTipoSilenziatore() == 4;
    const QString kinds =
        Format(" (Nr.2 S=%1.0f - Nr.%d S=%1.0f)", b.m_spessoreSettoLat, b.m_nSetti - 1, b.m_spessoreSetto);
    // For kind 4 the number is that of all baffles: 7 passages mean 6 free baffles and 2 lateral
    // ones, so 7 + 1 = 8, and the text names the two groups with their thicknesses.
    lines.Add(UiText(txt::BaffleCount) + (listsLateral ? kinds : QString()))
        .Set(OfferLines::kAmountColumn, Format("%d", b.m_nSetti + (listsLateral ? 1 : 0)));
}

QStringList CSilenziatore::GetDescriptionLines()
{
    return {PrintText(txt::ShortDescription)};
}
