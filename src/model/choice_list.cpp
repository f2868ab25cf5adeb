/*
 * Fills choice lists from rows, queries, units of measure or fixed entries, and keeps the choice
 * as an index into them. The selecting methods end in SelectIndex(), which turns the -1 of a
 * failed search into no choice. Filling from rows replaces the old entries and chooses the first.
 */
#include "model/choice_list.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/units.h"

#include <algorithm>

ChoiceList::ChoiceList(std::initializer_list<Choice> choices) : m_choices(choices)
{
    SelectIndex(0);
}

QString ChoiceList::GetRowText(const Row& row, const Column& column)
{
    const QVariant value = row.Value(column);
    // The type of the stored value decides, not its size: a double of 12 becomes "12.00", an
    // integer 12 stays "12".
    return value.typeId() == QMetaType::Double ? Format("%.2f", value.toDouble()) : value.toString();
}

ChoiceList::RowText ChoiceList::Plain(Column column)
{
    return [column](const Row& row) { return GetRowText(row, column); };
}

QString ChoiceList::TextColumn::operator()(const Row& row) const
{
    return UiText(row.TextNumber(column));
}

ChoiceList::RowText ChoiceList::Joined(std::vector<TextPart> parts)
{
    return [parts](const Row& row) {
        QStringList words;
        // A value of 500 with the format "H=;mm" gives "H= 500 mm".
        for (const auto& [column, format] : parts) {
            const QString prefix = format.contains(';') ? format.section(';', 0, 0) : QString();
            words << prefix << GetRowText(row, column) << format.section(';', 1);
        }
        // Empty prefixes, values and suffixes go before the join; each would otherwise leave a
        // second blank.
        words.removeAll(QString());
        return words.join(' ');
    };
}

void ChoiceList::FillList(const Rows& rows, const RowText& text, const Column& idColumn)
{
    m_choices.clear();
    for (const Row& row : rows)
        m_choices.push_back({row.Int(idColumn), text(row), row});
    SelectIndex(0);
}

void ChoiceList::FillList(const Rows& rows, const TextColumn& text, const Column& idColumn)
{
    // The explicit RowText picks the other overload; passing `text` itself would call this one
    // again without end.
    FillList(rows, RowText(text), idColumn);
    // The number of the text is kept beside the text, so that TextOf() can translate the entry
    // anew.
    for (Choice& choice : m_choices)
        choice.textId = choice.row.TextNumber(text.column);
}

bool ChoiceList::Load(CDBCmdBase& database, const QString& sql, const SqlValues& values, const RowText& text,
                      const Column& idColumn)
{
    const Rows rows = database.OpenQuery(sql, values);
    FillList(rows, text, idColumn);
    return rows.Ok();
}

bool ChoiceList::Load(CDBCmdBase& database, const QString& sql, const SqlValues& values, const TextColumn& text,
                      const Column& idColumn)
{
    const Rows rows = database.OpenQuery(sql, values);
    FillList(rows, text, idColumn);
    return rows.Ok();
}

void ChoiceList::LoadUnits(int quantity, int selectedId, bool imperial)
{
    Clear();
    for (const UnitOfMeasure& unit : UnitsOfQuantity(quantity))
        if (unit.imperial == imperial)
            Add(unit.id, unit.label);
    // An unknown id leaves nothing chosen, since Add() chooses nothing itself.
    SelectID(selectedId);
}

void ChoiceList::RemoveIf(const std::function<bool(const Choice&)>& unwanted)
{
    // The choice is moved before the erase, while the old positions still hold: with entry 3
    // chosen and entries 0 and 2 unwanted, it becomes 1. The predicate is asked more than once
    // about an entry, so its answers must not change between calls.
    if (m_selected >= 0 && unwanted((*this)[m_selected]))
        m_selected = -1;
    else if (m_selected >= 0)
        m_selected -= static_cast<int>(std::count_if(begin(), begin() + m_selected, unwanted));
    std::erase_if(m_choices, unwanted);
}

QString ChoiceList::TextOf(int index) const
{
    const Choice& choice = (*this)[index];
    return choice.textId != TextId{} ? UiText(choice.textId) : choice.text;
}

int ChoiceList::IndexOf(int id) const
{
    return Find([id](const Choice& choice) { return choice.id == id; });
}

bool ChoiceList::SelectIndex(int index)
{
    m_selected = index >= 0 && index < Count() ? index : -1;
    return m_selected >= 0;
}

bool ChoiceList::SelectText(const QString& text)
{
    for (int index = 0; index < Count(); ++index)
        if (TextOf(index) == text)
            return SelectIndex(index);
    return SelectIndex(-1);
}

bool ChoiceList::SelectNumber(double number)
{
    // The comparison is exact: "2.50" is found by 2.5 but not by 2.504.
    return SelectIndex(Find([number](const Choice& choice) { return LeadingNumber(choice.text) == number; }));
}

int ChoiceList::Find(const std::function<bool(const Choice&)>& matches) const
{
    const auto found = std::ranges::find_if(m_choices, matches);
    return found == end() ? -1 : static_cast<int>(found - begin());
}
