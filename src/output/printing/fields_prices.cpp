// The fields of prices and discounts, and of the price summary. No amount is printed without the price rights.

#include "core/currencies.h"
#include "core/numbers.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/offer_currency.h"
#include "model/pricing/price_run.h"
#include "output/printing/field_table.h"

namespace print_fields {
namespace {

// The two texts are format strings: both are filled with NMACCHINE where they are used.
constexpr TextId kQuantity{932062};
constexpr TextId kLineTotal{932068};

using S = const Source&;
using Summary = const cip1&;

// Euro and an ID that the lookup does not find both end as a default-built Currency, so callers
// can read its symbol or name without a check.
Currency CurrencyOf(int id)
{
    return id == kEuro ? Currency{} : FindCurrency(id).value_or(Currency{});
}

QString Amount(int currencyId, Money amount)
{
    // The symbol goes in front, and the figure follows the locale of the print language, not that
    // of the program's own interface.
    return Format("%s %s", CurrencyOf(currencyId).symbol, FormatCurrency(amount, PrintLanguage().Locale()));
}

// For amounts of the unit being printed. Rows of the price summary pass their own IDValuta to the
// overload above, because units of one offer can differ in currency.
QString Amount(S s, Money amount)
{
    return Amount(s.unit.IDValuta, amount);
}

bool IsDiscounted(S s)
{
    return s.context.Discount() > 0;
}

/// An amount of the price list as the customer pays it.
Money LessDiscount(S s, Money amount)
{
    // The order matters: first into the offer's currency, then the discount, and rounding to two
    // decimals last. 80.00 in the offer's currency at a discount of 15 gives 80 * 0.85 = 68.00.
    const double price = ToOfferCurrency(s.offer, amount).ToDouble();
    return DoubleToCurrency(RoundDecimals(price * (1 - s.context.Discount() / 100), 2));
}

// The condition is a plain function pointer, so only functions and lambdas without captures fit.
// The rule moves into the returned closure and does not run at all while the condition is false;
// the field is then empty.
Rule When(bool (*condition)(S), Rule rule)
{
    return [condition, rule = std::move(rule)](S s) { return condition(s) ? rule(s) : QString(); };
}

// Follows the print settings alone and does not look at rights, so an amount needs IfAllowed as
// well.
Rule IfShown(Rule rule)
{
    return When([](S s) { return s.context.settings.prices; }, std::move(rule));
}

// Follows the user's rights alone: a field wrapped only in this prints even when the settings
// switch prices off.
Rule IfAllowed(Rule rule)
{
    return When([](S s) { return s.context.HasPriceRights(); }, std::move(rule));
}

// The usual wrapper for an amount: both the setting and the rights must hold, and the setting is
// asked first.
Rule IfPriced(Rule rule)
{
    return IfShown(IfAllowed(std::move(rule)));
}

// The euro captions stand alone; any other currency has its name added behind a caption of its
// own.
QString PriceCaption(S s)
{
    if (s.unit.IDValuta == kEuro)
        return Text(IsDiscounted(s) ? 105685 : 105680);
    return Text(IsDiscounted(s) ? 105686 : 105681) + ' ' + CurrencyOf(s.unit.IDValuta).name;
}

void AddUnitPrice(FieldTable& t)
{
    t.Add(29, IfPriced([](S s) { return Amount(s, s.offer.totals.m_price) + Text(102570); }));
    t.Add(537, IfPriced([](S s) { return FormatCurrency(s.offer.totals.m_price, PrintLanguage().Locale()); }));
    t.Add(5360, IfPriced([](S s) { return Amount(s, s.offer.totals.m_price); }));
    // Same amount as field 5360, but it ignores the prices setting and asks only for the rights.
    t.Add(5518, IfAllowed([](S s) { return Amount(s, s.offer.totals.m_price); }));
    t.Add(232, IfPriced([](S s) { return Format(PrintText(kQuantity), s.unit.NMACCHINE); }));
    // Several of the same unit: the line's total below the unit's price.
    t.Add(932068, IfPriced([](S s) {
              return s.unit.NMACCHINE > 1 ? Format(PrintText(kLineTotal), s.unit.NMACCHINE) : QString();
          }));
    // At a price of 1500 and 3 units this gives 4500. A single unit leaves the field empty, as it
    // does the caption in 932068.
    t.Add(932069, IfPriced([](S s) {
              return s.unit.NMACCHINE > 1 ? Amount(s, s.offer.totals.m_price * s.unit.NMACCHINE) + Text(102570)
                                          : QString();
          }));
    t.Add(233, IfPriced([](S s) { return s.ReturnDesignation(); }));
    // Commissioning that nobody priced is not offered: no line rather than one at nothing.
    t.Add(519, IfPriced([](S s) { return s.header.AVVIAMENTO.IsZero() ? QString() : Amount(s, s.header.AVVIAMENTO); }));
    t.Add(520, IfPriced([](S s) {
              // Only a euro offer swaps zero transport for the text; in another currency the zero
              // is printed as an amount.
              const bool isFree = s.unit.IDValuta == kEuro && s.header.TRASPORTOC.IsZero();
              return isFree ? Text(507361) : Amount(s, s.header.TRASPORTOC);
          }));

    // Zero means that no price was agreed. The lambda must stay free of captures to convert to the
    // pointer that When takes.
    const auto isAgreed = [](S s) { return s.context.settings.agreedPrice > 0; };
    t.Add(5555, When(isAgreed, [](S) { return Text(27311); }));
    // The amount needs the rights, while its caption in 5555 does not. Neither depends on the
    // prices setting.
    t.Add(5557, IfAllowed(When(isAgreed, [](S s) {
              return Format("%s %.2f", CurrencyOf(s.unit.IDValuta).symbol, s.context.settings.agreedPrice);
          })));
}

/// Captions that tell a list price from a net one.
void AddDiscountTexts(FieldTable& t)
{
    t.Add(32, [](S) { return Text(102410) + " 1.0"; });
    t.Add({33, 511}, IfShown([](S s) { return Text(IsDiscounted(s) ? 90775 : 90770); }));
    t.Add(510, IfShown([](S s) { return Text(IsDiscounted(s) ? 90785 : 90780); }));
    t.Add(521, IfShown([](S s) { return Text(IsDiscounted(s) ? 90102 : 90103); }));
    t.Add({5156, 539}, [](S s) { return Text(IsDiscounted(s) ? 102725 : 102720); });
    // The percentage itself is treated like an amount: it needs the setting, the rights and a
    // discount above zero.
    t.Add(529, IfPriced(When(IsDiscounted, [](S s) { return FormatNumber(s.context.Discount(), 2) + " %"; })));
    t.Add(17140, IfPriced(When(IsDiscounted, [](S) { return Text(17140); })));
    t.Add(538, IfPriced(PriceCaption));
}

// Gives a rule the summary row that is being printed. A null row makes the field empty, so the
// wrapped rule can take its row by reference.
Rule OfSummary(QString (*rule)(S, Summary))
{
    return [rule](S s) {
        const cip1* summary = ElementAt(s.context.summaries, s.context.summaryIndex);
        return summary ? rule(s, *summary) : QString();
    };
}

// Looks up twice, first the unit's row and then the extra line within it. Either one missing
// leaves the field empty.
Rule OfExtraLine(QString (*rule)(Summary, const przextra&))
{
    return [rule](S s) {
        const cip1* summary = ElementAt(s.context.summaries, s.context.summaryIndex);
        const przextra* line = summary ? ElementAt(summary->extraLines, s.context.extraLineIndex) : nullptr;
        return line ? rule(*summary, *line) : QString();
    };
}

/// Amounts in different currencies are not added up.
QString OfferTotal(S s)
{
    // Keyed by currency ID, which also sets the order of the sums. Two units at 1000 in one
    // currency and one at 500 in another print as "2000 + 500", each with its symbol; an offer
    // without units gives an empty text.
    std::map<int, Money> totals;
    for (Summary unit : s.context.summaries)
        totals[unit.IDValuta] += unit.price * unit.NMACCHINE;
    QStringList amounts;
    for (const auto& [currency, total] : totals)
        amounts << Amount(currency, total);
    return amounts.join(" + ");
}

// Counts machines, not summary rows: rows of 2 and 3 units give 5.
QString UnitCount(S s)
{
    int count = 0;
    for (Summary unit : s.context.summaries)
        count += unit.NMACCHINE;
    return Format("%d", count);
}

void AddSummaryFields(FieldTable& t)
{
    // The index counts from zero, the printed row number from one.
    t.Add(500, OfSummary([](S s, Summary) { return Format("%d", s.context.summaryIndex + 1); }));
    t.Add(5120, OfSummary([](S, Summary u) { return Format("%d", u.POSMACCHINA); }));
    t.Add(512, OfSummary([](S, Summary u) { return u.reference; }));
    t.Add(513, OfSummary([](S, Summary u) { return u.sigla; }));
    t.Add(514, OfSummary([](S, Summary u) { return Format("%d", u.NMACCHINE); }));
    t.Add(5118, OfSummary([](S, Summary u) {
              return GroupedNumber(u.supplyFlow) + (u.returnFlow > 0 ? " / " + GroupedNumber(u.returnFlow) : QString());
          }));
    t.Add({515, 530}, IfPriced(OfSummary([](S, Summary u) { return Amount(u.IDValuta, u.price); })));
    // At a discount of 100 or more the list price is left out.
    t.Add(5155, IfPriced(OfSummary(
                    [](S, Summary u) { return u.discount < 100 ? Amount(u.IDValuta, u.listPrice) : QString(); })));
    // The extra lines come off the unit's line only where the summary lists them below it, else they would be lost.
    t.Add(516, IfPriced(OfSummary([](S, Summary u) {
              // With a price of 1000, extras of 100 and 2 units, the row shows 1800 when the
              // extras are listed below it, and 2000 when they are not.
              return Amount(u.IDValuta, (ListsExtraLines() ? u.price - u.extraTotal : u.price) * u.NMACCHINE);
          })));
    t.Add(517, UnitCount);
    t.Add(518, IfPriced(OfferTotal));

    // An extra line counts once for each of the units, so that the rows add up to the total.
    t.Add(612, OfExtraLine([](Summary, const przextra& line) { return line.description; }));
    t.Add(614,
          OfExtraLine([](Summary u, const przextra& line) { return FormatNumber(line.quantity * u.NMACCHINE, 2); }));
    t.Add(616, IfPriced(OfExtraLine([](Summary u, const przextra& line) {
              // A quantity of 2 in each of 3 units is charged 6 times, matching the quantity that
              // field 614 prints.
              return Amount(u.IDValuta, line.price * (line.quantity * u.NMACCHINE));
          })));
}

using Part = const CQuotaLamiera&;

/// A part of a unit from the catalogue at the list's multiplier, as the unit's price counts it, so that its parts add
/// up to the unit's price.
Money Listed(S s, Money partPrice)
{
    // Only template units have the multiplier applied here; for the others the stored part price
    // is returned unchanged.
    if (!s.offer.modes.m_isTemplateUnit)
        return partPrice;
    return DoubleToCurrency(
        RoundDecimals(partPrice.ToDouble() * pricing::GetMoltiplicatore(s.offer, pricing::Multiplier::List), 2));
}

Rule OfPart(QString (*rule)(S, Part))
{
    return [rule](S s) {
        // The index runs over all parts, inactive ones included, whereas ListedPart counts only
        // the active ones.
        const CQuotaLamiera* part = ElementAt(s.offer.UnitState<PriceRun>().m_quoteLamiera, s.context.sheetPartIndex);
        return part ? rule(s, *part) : QString();
    };
}

/// Three fields for each printed part: the middle of its code, its name and its note.
QString ListedPart(S s, int offset)
{
    // Offset 4 gives 4 / 3 = 1, so one active part is passed over, and 4 % 3 = 1 picks the name of
    // the second.
    int wanted = offset / 3;
    for (Part part : s.offer.UnitState<PriceRun>().m_quoteLamiera) {
        // The test for attivo must come first: an inactive part then leaves the countdown alone
        // and takes up no place in the list.
        if (!part.attivo || wanted-- > 0)
            continue;
        // A code such as "AB-12-C" gives "12"; one without a hyphen gives an empty text.
        return offset % 3 == 0 ? part.testo3.section('-', 1, 1) : offset % 3 == 1 ? Text(part.interoA) : part.testo2;
    }
    return {};
}

void AddUnitPartFields(FieldTable& t)
{
    t.Add(5512, OfPart([](S, Part part) { return Text(part.interoA); }));
    t.Add(5514, OfPart([](S, Part part) { return Format("%.0f", part.area); }));
    t.Add(5516, OfPart([](S, Part part) { return part.testo2; }));
    t.Add(5517, OfPart([](S, Part part) { return part.testo3; }));
    t.Add(5513, IfAllowed(OfPart([](S s, Part part) {
              // The price per unit of area. The check keeps a part without an area from dividing
              // by zero, and the discount is applied after the division.
              return part.area > 0 ? Amount(s, LessDiscount(s, Listed(s, part.prezzo) / part.area)) : QString();
          })));
    t.Add(5515, IfAllowed(OfPart([](S s, Part part) { return Amount(s, LessDiscount(s, Listed(s, part.prezzo))); })));
    // Sixty fields at three each make room for 20 active parts; fields beyond the last part stay
    // empty.
    t.AddRange(155001, 155060, 1, [](S s) { return ListedPart(s, s.field - 155001); });
}

} // namespace

void AddPriceFields(FieldTable& table)
{
    AddUnitPrice(table);
    AddDiscountTexts(table);
    AddSummaryFields(table);
    AddUnitPartFields(table);
}

} // namespace print_fields
