/*
 * Keeps a section's accessories as rows, each with a chosen value, and the records of all their
 * values. Loading merges catalogue and local data, lets the section adjust each row, and picks a
 * value. Setting a value copies its price data into the row, then enables or disables other
 * accessories, which can cascade. Changes to a row reset the offer's price if the section is part
 * of the unit.
 */
#include "model/sections/accessory_list.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_catalogue.h"
#include "model/sections/base_sect.h"

#include <algorithm>

namespace {

constexpr int kLocalCheckBoxKind = 5;

/// "12;14": the list ends at the first item that is not an id.
std::vector<int> ParseIdList(const QString& text)
{
    std::vector<int> ids;
    for (const QString& item : text.split(u';')) {
        const int id = WholePart(LeadingNumber(item.trimmed()));
        // Zero ends the list as well: "12;0;14" gives only 12.
        if (id <= 0)
            break;
        ids.push_back(id);
    }
    return ids;
}

/// What has no local row is hidden, and so is what has a visibility other than 0.
bool IsVisible(CBaseSect& section, const Row& local, const char* column)
{
    return local && section.EvalCell(local.Text(column)) == 0;
}

/// The row that a column is read from: the local one where the value is active and has that column.
const Row& Source(const CatalogueValue& value, bool active, const char* column)
{
    return active && !value.local.IsNull(column) ? value.local : value.catalogue;
}

CValAccessorioInfo MakeValue(const CatalogueValue& entry, bool active, int kind)
{
    // The choice is made column by column, so an active value can take VAL1 from its local row and
    // VAL2 from the catalogue. The ids and the price code come from the catalogue alone, the
    // minutes from the local row alone.
    const auto source = [&](const char* column) -> const Row& { return Source(entry, active, column); };
    return {
        .id = entry.catalogue.Int("IDValAccessorio"),
        .accessory = entry.catalogue.Int("IDAccessorio"),
        .description = source("IDDescr").TextNumber("IDDescr"),
        .enables = ParseIdList(source("Abilita").Text("Abilita")),
        .disables = ParseIdList(source("Disabilita").Text("Disabilita")),
        .priceCode = entry.catalogue.Text("CODPREZZO"),
        .kind = kind,
        .minutes = entry.local.Double("TEMPO"),
        .VAL1 = source("VAL1").Double("VAL1"),
        .VAL2 = source("VAL2").Double("VAL2"),
        .VAL3 = source("VAL3").Double("VAL3"),
        .active = active,
    };
}

/// Whether a value is the ticked or the unticked state of a check box; nothing when it is neither.
std::optional<bool> CheckState(const CatalogueValue& entry, bool active)
{
    // The local CHECK counts only where the local row itself is of the check box kind; otherwise
    // the catalogue's is read, even for an active value.
    const Row& row = Source(entry, active && entry.local.Int("TIPO") == kLocalCheckBoxKind, "CHECK");
    return row.IsNull("CHECK") ? std::nullopt : std::optional(row.Int("CHECK") != 0);
}

} // namespace

void AccessoryList::LoadAccessori(bool keep)
{
    // Set before the loop, so that an EnsureLoaded call made while rows are being listed returns
    // at once instead of loading again.
    m_loaded = true;
    for (const CatalogueAccessory& entry : AccessoriesOf(m_section.GetIdSezione())) {
        const AccessoryRow* before = Find(entry.id);
        const int current = before ? before->info.value : -1;

        AccessoryRow row = ListAccessory(entry);
        int value = m_section.GetAccessoryDefault(row.id, row.info).value_or(row.info.defaultValue);
        // The earlier choice survives only if the row is enabled and the value is still active.
        // With choices 11 and 12, a current 12 stays; once 12 is hidden, the default replaces it.
        if (keep && !row.disabled && std::ranges::count(row.choices, current) > 0)
            value = current;
        // Needs the value records that ListAccessory has just stored; without them the price data
        // would come out empty.
        TakeValue(row, value);

        // Rows are replaced in place or appended, never removed, so one that Store added for an
        // unlisted accessory outlives a reload.
        if (AccessoryRow* place = FindRow(entry.id)) {
            KeepPriceIfSame(place->info, row.info);
            *place = std::move(row);
        } else {
            KeepPriceIfSame({}, row.info);
            m_rows.push_back(std::move(row));
        }
    }
}

AccessoryRow AccessoryList::ListAccessory(const CatalogueAccessory& entry)
{
    const Row& first = entry.values.front().catalogue;
    AccessoryRow row;
    row.id = entry.id;
    row.kind = entry.local.Int("TIPO") == kLocalCheckBoxKind ? AccessoryRow::kCheckBoxKind : first.Int("tipo");
    const bool shown = IsVisible(m_section, entry.local, "ACCVISIBILE");
    row.disabled = m_section.AdjustAccessoryValue(row.id, entry.local.Bool("SELECT", first.Bool("select")));

    for (const CatalogueValue& listed : entry.values) {
        const bool active = IsVisible(m_section, listed.local, "VISIBILE");
        CValAccessorioInfo value = MakeValue(listed, active, row.kind);
        if (const std::optional<bool> check = CheckState(listed, active)) {
            value.check = *check;
            (*check ? row.checkedValue : row.uncheckedValue) = value.id;
        }
        if (active)
            row.choices.push_back(value.id);

        const bool catalogueDefault = listed.catalogue.Bool("Default");
        if (catalogueDefault)
            row.label = value.description;
        // With a local row for the accessory, the default must be active and marked locally;
        // without one, the catalogue's mark decides. If several values qualify, the last one wins.
        if (entry.local ? active && listed.local.Bool("Default") : catalogueDefault) {
            row.info.value = row.info.defaultValue = value.id;
            row.info.printAlways = listed.catalogue.Bool("PrintAlways");
        }
        // Inactive values are recorded too, so a row that holds one still finds its price data.
        m_values[value.id] = std::move(value);
    }

    m_section.OnAccessoryListed(row.id, row.info);
    // Written after the section's hook, so the local row's visibility overrides whatever the hook
    // left here.
    row.info.available = shown;
    return row;
}

void AccessoryList::EnsureLoaded()
{
    if (m_loaded)
        return;
    LoadAccessori(false);
    // Values are applied only once all rows exist, because enabling or disabling an accessory that
    // has no row does nothing.
    ApplyAllRows();
}

void AccessoryList::Clear()
{
    m_rows.clear();
    m_values.clear();
    m_loaded = false;
}

const AccessoryRow* AccessoryList::Find(int accessory) const
{
    const auto found = std::ranges::find(m_rows, accessory, &AccessoryRow::id);
    return found == m_rows.end() ? nullptr : &*found;
}

AccessoryRow* AccessoryList::FindRow(int accessory)
{
    return const_cast<AccessoryRow*>(Find(accessory));
}

const CValAccessorioInfo* AccessoryList::FindValue(int value) const
{
    const auto found = m_values.find(value);
    return found == m_values.end() ? nullptr : &found->second;
}

const CValAccessorioInfo& AccessoryList::ValueOrEmpty(int value) const
{
    static const CValAccessorioInfo empty;
    const CValAccessorioInfo* found = FindValue(value);
    return found ? *found : empty;
}

const CValAccessorioInfo& AccessoryList::Chosen(int accessory) const
{
    const AccessoryRow* row = Find(accessory);
    return ValueOrEmpty(row ? row->info.value : -1);
}

void AccessoryList::TakeValue(AccessoryRow& row, int value) const
{
    // An unknown value is still stored as the row's value, but with the price code, minutes and
    // VAL1 of an empty record.
    const CValAccessorioInfo& record = ValueOrEmpty(value);
    row.info.value = value;
    row.info.priceCode = record.priceCode;
    row.info.minutes = record.minutes;
    row.info.VAL1 = record.VAL1;
}

void AccessoryList::KeepPriceIfSame(const CAccessorioInfo& before, const CAccessorioInfo& after) const
{
    // A section that is no part of the unit, as a reference filter of the ratings, has no price in it.
    COffer& offer = m_section.Offer();
    if (after != before && std::ranges::count(offer.Sections(true), &m_section) > 0)
        offer.ResetPrice();
}

// Writes the value without calling the section's hooks or touching other accessories. A missing
// accessory gets a row that is marked as not available.
void AccessoryList::Store(int accessory, int value)
{
    AccessoryRow* row = FindRow(accessory);
    if (!row) {
        row = &m_rows.emplace_back();
        row->id = accessory;
        row->info.available = false;
    }
    const CAccessorioInfo before = row->info;
    TakeValue(*row, value);
    KeepPriceIfSame(before, row->info);
}

void AccessoryList::Choose(int accessory, int value)
{
    if (!Find(accessory))
        return;
    // This hook runs while the row still holds the old value; SetupAccessoryCell runs after the
    // new one and its effects are in place.
    m_section.OnAccessoryChanged(accessory, value);
    SetAccessorioValue(accessory, value);
    m_section.SetupAccessoryCell(accessory, value);
}

void AccessoryList::SetAccessorioValue(int accessory, int value)
{
    AccessoryRow* row = FindRow(accessory);
    // Stops endless recursion. If A's value disables B and B's default disables A, the second
    // visit to A marks it disabled but leaves its value alone.
    if (!row || std::ranges::count(m_applying, accessory) > 0)
        return;
    const CAccessorioInfo before = row->info;
    TakeValue(*row, value);
    KeepPriceIfSame(before, row->info);

    const CValAccessorioInfo& record = ValueOrEmpty(value);
    if (!record.active)
        return;
    m_applying.push_back(accessory);
    for (const int other : record.enables)
        EnableAccessorio(other);
    // Runs after the enabling, so an accessory named in both lists ends up disabled.
    for (const int other : record.disables)
        DisableAccessorio(other);
    m_applying.pop_back();
}

void AccessoryList::SelectValAccessorio(int value)
{
    if (const CValAccessorioInfo* record = FindValue(value))
        SetAccessorioValue(record->accessory, value);
}

void AccessoryList::ApplyAllRows()
{
    // Rows are applied in list order, so where two of them disagree about a third accessory, the
    // later one prevails.
    for (const AccessoryRow& row : m_rows)
        SetAccessorioValue(row.id, row.info.value);
}

void AccessoryList::EnableAccessorio(int accessory)
{
    // The value is left as it is: a choice that disabling replaced by the default does not come
    // back.
    if (AccessoryRow* row = FindRow(accessory))
        row->disabled = false;
}

void AccessoryList::DisableAccessorio(int accessory)
{
    if (AccessoryRow* row = FindRow(accessory)) {
        row->disabled = true;
        // Going through SetAccessorioValue lets the default's own enabling and disabling take
        // effect as well.
        SetAccessorioValue(accessory, row->info.defaultValue);
    }
}

void AccessoryList::SetEnabled(int accessory, bool enabled)
{
    if (enabled)
        EnableAccessorio(accessory);
    else
        DisableAccessorio(accessory);
}

bool AccessoryList::IsAccessorioEnabled(int accessory) const
{
    const AccessoryRow* row = Find(accessory);
    // Visibility plays no part here: a hidden accessory can count as enabled, while one without a
    // row does not.
    return row && !row->disabled;
}
