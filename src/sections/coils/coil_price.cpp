// The price and weight of a coil, and its rows in the price detail.

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "sections/coils/coil_connections.h"
#include "sections/coils/coil_materials.h"
#include "sections/coils/coil_section.h"

namespace {

using enum SectionType;

// The values are places in the section's own price lines. The count of 5 makes room for two lines
// beyond the three named here.
enum PriceLine { kSeparatorLine, kCoilLine, kSheetMetalLine, kLineCount = 5 };

constexpr int kCoilCategory = 356019;
constexpr int kEuro = 11;

constexpr TextId kCode{912026};
constexpr TextId kNotSupplied{47800};
constexpr TextId kCasing{106010};
constexpr TextId kCoilCount{106020};
constexpr TextId kTubes{106030};
constexpr TextId kFins{106040};
constexpr TextId kDrainTray{106050};
constexpr TextId kCoilPrice{167420};
constexpr TextId kPricedByStructure{912033};
constexpr TextId kFrame{167430};

/// Otherwise the separator is a bought part of the section, by the placeholder @PRICESEP@.
bool HasListedSeparator(const CBatteriaSect& coil)
{
    // Pricing, weight and offer rows ask this same question, so that a separator listed in one is
    // listed in the others.
    return coil.Separatore != 0 && GetConfigInt("PREZZOSEPGOCCEBATT") == 0;
}

SeparatorPrice PriceSeparator(CBatteriaSect& coil)
{
    // Stacked coils share one separator.
    return coil.GetSeparatorPrice(coil.Separatore, WholePart(coil.BASEBATT), WholePart(coil.ALTBATT * coil.NBatt));
}

/// What the coil is ordered by.
QString OrderText(CBatteriaSect& coil)
{
    const bool water = IsOneOf(coil.GetSectType(), ColdWaterCoil, HotWaterCoil);
    const char* fluid = water ? "A " : coil.IsEvaporator() ? "ED" : "COND ";
    // The point becomes a comma in the coil's code only, as the rest is appended after the
    // replacement. An empty outlet repeats the inlet.
    return coil.GetCoilCode().replace('.', ',') +
           Format("; %s %dC IN %s OUT %s %s;", fluid, coil.NCircuiti, coil.Collin,
                  coil.Collout.isEmpty() ? coil.Collin : coil.Collout, coil.Offer().unit.latoattacchi == 1 ? "D" : "S");
}

} // namespace

double CBatteriaSect::GetPriceMultiplier() const
{
    return COSTRUTTORE == coil_maker::Tps ? GetConfigValue("MOLTBATTTPS") : 1;
}

// Turns a placeholder of the price structure into a code that ends in the unit's size: with size
// 12, @PRICEBATTC@ becomes BATTERIACALDA12. A name not handled here goes on to the base class.
QString CBatteriaSect::ResolvePriceCode(const QString& placeholder)
{
    const int size = Offer().unit.IDMacchina;
    if (EqualsNoCase(placeholder, "CODGCOLLIN"))
        return RingNutCode(Collin, false);
    if (EqualsNoCase(placeholder, "CODGCOLLOUT"))
        return RingNutCode(Collout, true);
    // A coil that is neither a cold-water coil nor an evaporator gets an empty code.
    if (EqualsNoCase(placeholder, "@PRICEBATTF@"))
        return Is(ColdWaterCoil) ? Format("BATTERIAFREDDA%d", size)
               : IsEvaporator()  ? Format("BATTERIADX%d", size)
                                 : QString();
    if (EqualsNoCase(placeholder, "@PRICEBATTC@"))
        return Format("BATTERIACALDA%d", size);
    if (EqualsNoCase(placeholder, "@PRICESEP@"))
        return Format("BATTERIASEP%d", size);
    return CBaseSect::ResolvePriceCode(placeholder);
}

void CBatteriaSect::ComputePrice()
{
    const COffer& offer = Offer();
    std::vector<priceInfo>& lines = Prices().own;
    // The lines are addressed by place, so the vector gets its full length before the first is
    // written. WriteOfferLines takes that length as the sign that prices exist.
    lines.resize(kLineCount);
    Layout().trayMaterial = MATBAC = offer.unit.matBacinella;

    if (HasListedSeparator(*this)) {
        lines[kSeparatorLine] = PriceSeparator(*this).line;
        // GetWeight adds the separator's weight itself, so this line must not bring it in a second
        // time.
        lines[kSeparatorLine].excludedFromWeight = true;
    }
    // A coil that is only prepared for gets no coil line; its offer row shows 0.0 and the text for
    // it.
    if (!PREDISP) {
        // Makers quote in euros.
        const double rate = GetConfigInt("VALUTAPREZZI") == kEuro ? 1 : offer.GetCambioListino();
        // The rate divides: 1500 at a rate of 0.5 gives 3000. A rate of zero or less gives -1
        // units in place of a division.
        priceInfo& line = lines[kCoilLine];
        // A mark of a chosen coil is not charged: the price structure has priced that coil already.
        line.price = !HasMakersPrice() ? Money() : rate > 0 ? DoubleToCurrency(coilPrice / rate) : Money::FromUnits(-1);
        // The price above is that of one coil, and the quantity brings in the stack.
        line.quantity = NBatt;
        line.category = kCoilCategory;
        // A steam condenser is filed in the same family as the water coils.
        const bool refrigerant = IsEvaporator() || (Is(CondenserCoil) && TipoLiq != kSteam);
        AddElemDistBase(OrderText(*this), line).family = refrigerant ? "BA1" : "BA0";
    }
    lines[kSheetMetalLine] = GetListPrice(offer.unit.Viteria);
    Prices().extraWeight = 0;
}

double CBatteriaSect::GetWeight()
{
    // Before the coil is initialised, or without rows, there is nothing to weigh.
    if (!m_initialised || Ranghi == 0)
        return 0;
    // The material is taken from the unit again, so it is current even if ComputePrice has not
    // run.
    MATBAC = Offer().unit.matBacinella;
    const double separator = HasListedSeparator(*this) ? PriceSeparator(*this).weight : 0;
    // The coil's weight counts once for each coil of the stack and is then rounded: 2 coils of
    // 12.34 give 24.7. The shared separator is added once.
    return CBaseSect::GetWeight() + RoundDecimals(NBatt * coilWeight, 1) + separator;
}

void CBatteriaSect::WriteOfferLines(OfferLines& lines)
{
    using coil_text::Wording;
    const auto add = [&lines](TextId label, const QString& value) {
        lines.Add(UiText(label)).Set(OfferLines::kAmountColumn, value);
    };
    const std::vector<priceInfo>& own = Prices().own;
    // True once the vector reaches past the sheet metal line, the highest place read below. Before
    // ComputePrice has run it may be shorter, and each access to a line depends on this test.
    const bool priced = std::ssize(own) > kSheetMetalLine;
    const CLanguage& language = InterfaceLanguage();

    WriteCommonOfferLines(lines);
    add(kCode, GetCoilCode());
    // The order matters: a prepared coil comes before the question of prices, then a coil priced
    // by the structure, then a price of its own. An unpriced coil keeps the row with an empty
    // value.
    if (PREDISP)
        add(kCoilPrice, Offer().GetSiglaValutaPrezzi() + "0.0 " + UiText(kNotSupplied));
    else if (priced && !HasMakersPrice())
        add(kCoilPrice, UiText(kPricedByStructure));
    else if (priced)
        lines.Add(UiText(kCoilPrice), own[kCoilLine].price);
    else
        add(kCoilPrice, {});
    add(kCoilCount, QString::number(NBatt));
    add(kFrame, coil_text::Frame(*this, language, Wording::Sentence));
    add(kTubes, coil_text::Tube(*this, language, Wording::Sentence));
    add(kFins, coil_text::Fin(*this, language, Wording::Sentence));
    if (Offer().HasVasca(this))
        add(kDrainTray, FormatNumber(GetAltBac(), 0));
    // The separator's price is labelled with what it buys, as no other row of the coil names the separator.
    if (priced && HasListedSeparator(*this))
        lines.Add(own[kSeparatorLine].description, own[kSeparatorLine]);
    // The casing row reads as every section's casing row of the offer does.
    if (priced && Offer().build.STAMPAMQCARPENTERIA)
        lines.Add(Format("%s mq %.2f", UiText(kCasing), GetPanelArea()), own[kSheetMetalLine].price);
}
