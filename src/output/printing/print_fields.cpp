/*
 * Turns the numbers in print layouts into values and texts. The first value asked for has seven
 * functions fill a table of rules, which then serves the rest of the run. No offer is at hand
 * while the table is filled, so a rule gets the context, offer, header, unit and field number when
 * it is called. The text helpers look a number up in the print language and can put values into
 * it.
 */
#include "output/printing/print_fields.h"

#include "core/config.h"
#include "core/text_tools.h"
#include "core/texts.h"
#include "core/user.h"
#include "output/printing/field_table.h"

namespace print_fields {

void FieldTable::Add(std::initializer_list<int> fields, const Rule& rule)
{
    for (const int field : fields)
        Add(field, rule);
}

// The last field is included when a step lands on it: 10 to 20 by 5 adds 10, 15 and 20. The step
// must be above 0, or the loop cannot end.
void FieldTable::AddRange(int first, int last, int step, const Rule& rule)
{
    for (int field = first; field <= last; field += step)
        Add(field, rule);
}

const Rule* FieldTable::Find(int field) const
{
    const auto found = m_rules.find(field);
    return found == m_rules.end() ? nullptr : &found->second;
}

QString Text(int number)
{
    return PrintText(TextId{number});
}

QString TextIf(bool condition, int number)
{
    return condition ? Text(number) : QString();
}

QString Text(int number, std::initializer_list<QString> values)
{
    QString text = Text(number);
    int place = 0;
    for (const QString& value : values)
        ReplacePlaceholder(Format("(V%d)", ++place), text, value);
    return text;
}

// The first matching choice wins; 0 as `otherwise` leaves the text empty.
QString TextOf(int code, TextChoices choices, int otherwise)
{
    for (const auto& [choice, number] : choices) {
        if (choice == code)
            return Text(number);
    }
    return TextIf(otherwise != 0, otherwise);
}

} // namespace print_fields

bool PrintContext::HasPriceRights() const
{
    return IsOptionEnabled(UserOption::Prices);
}

double PrintContext::Discount() const
{
    return settings.discount > 0 ? settings.discount : offer->unit.Sconto;
}

// Worked out on first use and kept until SetOffer resets it for the next unit.
const UnitSound& PrintContext::Sound()
{
    if (!sound)
        sound = CalcolaRumore(*offer);
    return *sound;
}

QString GetPrintFieldValue(PrintContext& context, int field)
{
    using namespace print_fields;
    static const FieldTable table = [] {
        FieldTable all;
        for (const auto add : {AddOfferFields, AddAirFields, AddRatingFields, AddSoundFields, AddDimensionFields,
                               AddConstructionFields, AddPriceFields})
            add(all);
        return all;
    }();
    const Rule* rule = table.Find(field);
    COffer& offer = *context.offer;
    return rule ? (*rule)({context, offer, offer.header, offer.unit, field}) : QString();
}

QString GetTestoStampa(const PrintContext& context, int number)
{
    constexpr int kPriceInEuro = 105680;
    return print_fields::TextIf(number != kPriceInEuro || context.settings.prices, number);
}

bool ListsExtraLines()
{
    return GetConfigInt("STAMPAEXTRAPREZZI") == 1;
}
