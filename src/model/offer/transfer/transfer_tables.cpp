/*
 * Describes the form of a transfer file: which tables travel with a unit, how a column's declared
 * type is classed, which columns hold keys, and which version and company the file must name. The
 * lookups work on constant lists and ignore case, while version and company are taken from the
 * configuration at each call.
 */
#include "model/offer/transfer/transfer_tables.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/text_tools.h"

namespace {

// The unit's own table has to stay first, because the reader refuses a unit whose first block is
// another table. The unit's key has a different column name from table to table, hence the second
// field.
constexpr TxpTable kTables[] = {
    {kUnitTable, "IDOFFERRIGHE", 1, false},
    {kSectionTable, "IDOFFERRIGHE", 1, false},
    {"EXTRA_GIUNZIONI", "idofferrighe", 2, false},
    {"EXTRA_ISPEZIONI", "IDOFFERRIGHE", 2, false},
    {"EXTRA_PREZZI", "IDOFFERTA", 0, false},
    {"OFFERTE GLOSSARIO", "IDSEZOFFERTA", 1, false},
    {"SEZIONE_ACCESSORI", "IDOFFERRIGHE", 1, true},
    {"SEZIONE_BATTELETTRICA", "IDOFFER", 1, true},
    {"SEZIONE_BATTERIE", "IDOFFER", 1, true},
    {"SEZIONE_BATTERIECOND", "IDOFFER", 1, true},
    {"SEZIONE_BATTERIEEVAP", "IDOFFER", 1, true},
    {"SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE", 1, true},
    {"SEZIONE_MULTIZONA", "IDOFFERRIGHE", 1, true},
    {"SEZIONE_RECUP_ROTATIVO", "IDOFFER", 1, true},
    {"SEZIONE_RECUP_STATICO", "IDOFFERRIGHE", 1, true},
    {"SEZIONE_UMIDVAPORE", "IDOFFER", 1, true},
    {"SEZIONE_VENTILATORI", "IDOFFERRIGHE", 1, true},
    {"SEZIONE_BATTERIERECUPERO", "IDOFFER", 1, true},
    {"SEZIONE_CUSTOM", "IDOFFER", 1, true},
    {"SEZIONE_BRUCIATORI", "IDOFFER", 1, true},
    {"OFFERTE ESECUTIVO - MODULI", "IDOFFERRIGHE", 1, false},
    {"OFFERTE ESECUTIVO - PARETI MODULI", "IDOFFERRIGHE", 1, false},
    {"OFFERTE RIGHE - MODULI ESECUTIVO", "IDOFFERRIGHE", 1, false},
    {"OFFERTE_ESECUTIVO", "IDOFFERRIGHE", 1, false},
    {"OFFERTE_ESECUTIVO - ZEL", "IDOFFERRIGHE", 1, false},
    {"SERRANDE ESECUTIVO", "IDOFFERRIGHE", 1, false},
    {"VENTILATORI ESECUTIVO", "IDOFFERRIGHE", 1, false},
    {"BATTERIE ESECUTIVO", "IDOFFERRIGHE", 1, false},
    {"FILTRI ESECUTIVO", "IDOFFERRIGHE", 1, false},
    {"OFFERTA_LAVORAZIONI_PANNELLI", "IDOFFERRIGHE", 1, false},
    {"OFFERTA_PANNELLI", "IDOFFERRIGHE", 1, false},
    {"ROTATIVO_MUNTERS", "IDOFFERTERIGHE", 1, false},
    {"SEZIONE_FILTRI", "IDOFFER", 1, true},
    {"SEZIONE_SILENZIATORE", "IDOFFER", 1, true},
};

} // namespace

std::span<const TxpTable> TxpTableList()
{
    return kTables;
}

const TxpTable* FindTxpTable(const QString& name)
{
    for (const TxpTable& table : kTables) {
        if (EqualsNoCase(name, table.name))
            return &table;
    }
    return nullptr;
}

TxpType TxpTypeOf(const ColumnInfo& column)
{
    // Compared as prefixes, so "VARCHAR(50)" is Text whatever its width. No name here begins
    // another, so their order does not matter.
    constexpr std::pair<const char*, TxpType> kTypes[] = {
        {"BOOLEAN", TxpType::Boolean}, {"SMALLINT", TxpType::Short},    {"INTEGER", TxpType::Integer},
        {"DOUBLE", TxpType::Double},   {"CURRENCY", TxpType::Currency}, {"DATE", TxpType::Date},
        {"VARCHAR", TxpType::Text},    {"MEMO", TxpType::Memo},         {"BLOB", TxpType::Binary},
    };
    for (const auto& [name, type] : kTypes) {
        if (column.type.startsWith(name, Qt::CaseInsensitive))
            return type;
    }
    return TxpType::Unknown;
}

bool IsKeyColumn(const QString& name)
{
    // Holds each unit key named in kTables; a table added there with a new key name needs it here
    // too, or RangeOf treats that key as an ordinary number.
    static const QStringList kKeys{"IDSezOfferta", "IDOFFER", "IDOFFERRIGHE", "IDOFFERTERIGHE", "IDOFFERTA"};
    return kKeys.contains(name, Qt::CaseInsensitive);
}

QString GetVerTxp()
{
    // Written without decimals, 320.0 as "320", because the reader compares it as text with the
    // file's ID line.
    return Format("%.0f", GetConfigValue("VERTXP"));
}

QString GetCompany()
{
    // In the same whole-number form, to equal the text of the file's COMPANY line.
    return Format("%.0f", GetConfigValue("COMPANY"));
}
