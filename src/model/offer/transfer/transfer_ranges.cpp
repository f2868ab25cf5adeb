/*
 * Checks a value read from a transfer file against what its column can hold. A constant table
 * gives ranges to columns by their meaning; a column without an entry there gets the range of a
 * key or of its declared type. Texts are measured by length instead, and dates pass as they are.
 * IsInTransferRange joins these steps, while the table can also be searched on its own. Nothing is
 * carried over from one call to the next, so calls may come in any order.
 */
#include "model/offer/transfer/transfer_ranges.h"

#include "core/database.h"
#include "core/text_tools.h"
#include "model/casing/sheet_metal.h"
#include "model/offer/transfer/transfer_tables.h"
#include "model/pricing/multipliers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// Lengths in mm: no unit, module, section or frame of the series comes near 30 m.
constexpr TransferRange kLength{-1, 30'000}; ///< -1: none given
/// A code or a whole number of no meaning of its own.
constexpr TransferRange kWhole{-10'000'000, 10'000'000};
/// Any other measure, price or factor: larger figures come only from a damaged file.
constexpr TransferRange kMeasure{-1e9, 1e9};
// -32,768 to 32,767, for SMALLINT columns to which the table below gives no meaning.
constexpr TransferRange kShort{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
// Keys travel negated, so the lowest 32-bit number, -2,147,483,648, is left out: its opposite does
// not fit in 32 bits.
constexpr TransferRange kKey{std::numeric_limits<qint32>::min() + 1.0, std::numeric_limits<qint32>::max()};
/// True is written -1; 1 comes from older files.
constexpr TransferRange kYesNo{-1, 1};
/// What a memo holds: a glossary text, a note.
constexpr qsizetype kLongestMemo = 32'000;

/// The ranges of the forms that write these columns, where they give one.
const TransferMeaning kMeanings[] = {
    {"a tick of a form, kept in a whole-number column as 0 or 1",
     {0, 1},
     {"TERMOSTATO", "PREDISP", "STAMPAVERIFICA", "AUTOPASSOALETTA", "DIMFT", "RESAMAX", "VERIFICA", "TRATINVERNO",
      "AUTOCOIL", "CONVASCA", "NOEUROVENT", "OFFERTE_RIGHE.FILTRIMEDI"}},
    {"a count of a coil's rows, circuits or connections, or of coils",
     {0, 1'000},
     {"Ranghi", "RANGHI1", "NBatt", "NCircuiti", "NCGAS", "NCimp", "NCMANDATA", "NCRIPRESA"}},
    {"how many units of the row the offer sells", {0, 32'767}, {"OFFERTE_RIGHE.NMACCHINE"}},
    {"a unit's place in its offer", {0, kMostTransferUnits}, {"OFFERTE_RIGHE.POSMACCHINA"}},
    {"a length in mm of a unit, its sections, frames and coils",
     kLength,
     {"OFFERTE_RIGHE.Altezza",
      "OFFERTE_RIGHE.Base",
      "OFFERTE_RIGHE.Alt1",
      "OFFERTE_RIGHE.Base1",
      "OFFERTE_RIGHE.AltezzaRip",
      "OFFERTE_RIGHE.Baserip",
      "OFFERTE_RIGHE.Alt1Rip",
      "OFFERTE_RIGHE.Base1Rip",
      "OFFERTE_RIGHE.ALTEZZA2",
      "OFFERTE_RIGHE.BASE2",
      "OFFERTE_RIGHE.AltezzaMacchina",
      "OFFERTE_RIGHE.ALTBASAMENTO",
      "OFFERTE_RIGHE.BVANO",
      "OFFERTE_RIGHE.HVANO",
      "OFFERTE_RIGHE.LVANO",
      "OFFERTE_RIGHE.RISERVA4",
      "OFFERTE_RIGHE.RISERVA5",
      "OFFERTA_SEZIONI.LENCUSTOM",
      "TELAIO",
      "telaioRec",
      "FUORITUTTOL",
      "FUORITUTTOH",
      "SEZIONE_BATTERIE.BASE",
      "SEZIONE_BATTERIE.ALT",
      "SEZIONE_BATTERIEEVAP.BASE",
      "SEZIONE_BATTERIEEVAP.ALT",
      "SEZIONE_BATTERIECOND.BASE",
      "SEZIONE_BATTERIECOND.ALT",
      "SEZIONE_BATTERIERECUPERO.BASE",
      "SEZIONE_BATTERIERECUPERO.ALT",
      "SEZIONE_BATTERIERECUPERO.BASE1",
      "SEZIONE_BATTERIERECUPERO.ALTEZZA1",
      "SEZIONE_CAMEREMISCELA.DIMB",
      "SEZIONE_CAMEREMISCELA.DIMH"}},
    {"the longest piece of a base frame, in mm; 0: as long as a sheet",
     {casing::kShortestBaseFramePiece, 30'000, 0},
     {"OFFERTE_RIGHE.LENMAXBAS"}},
    {"a discount, in per cent", {0, 100}, {"OFFERTE_RIGHE.Sconto", "OFFERTE.ScontoCliente"}},
    {"a margin on the cost, in per cent", {0, pricing::kHighestMargin}, {"OFFERTE_RIGHE.MOLTSELL"}},
    {"a factor on the price or a dealer's mark-up; 0: none",
     {0, 100},
     {"OFFERTE_RIGHE.KPRICE", "OFFERTE_RIGHE.RICARICOCOMM", "OFFERTE_RIGHE.RICARICOSTOCK",
      "OFFERTE_RIGHE.RICARICOGABBIA"}},
    {"a currency's rate to the price list's; 0: none given", {0, 1e6}, {"OFFERTE_RIGHE.cambio"}},
    {"an air flow, in m³/h: of the unit, a coil, a mixing box's damper and what it is sized for",
     {0, 999'999},
     {"OFFERTE_RIGHE.Portata", "OFFERTE_RIGHE.Portatarip", "SEZIONE_CAMEREMISCELA.Portata",
      "SEZIONE_CAMEREMISCELA.Portatadim", "SEZIONE_BATTERIE.PORT", "SEZIONE_BATTERIEEVAP.PORT",
      "SEZIONE_BATTERIECOND.PORT", "SEZIONE_BATTERIERECUPERO.PORT"}},
    {"an external pressure of the unit, in Pa",
     {0, 10'000},
     {"OFFERTE_RIGHE.PRESSMANDATA", "OFFERTE_RIGHE.PRESSRIPRESA"}},
    {"the site's altitude, in m", {-500, 9'000}, {"OFFERTE_RIGHE.ALTITUDINE"}},
    {"a design temperature of air or water, in °C",
     {-100, 300},
     {"OFFERTE_RIGHE.TEMPESTESTERNA", "OFFERTE_RIGHE.TEMPESTRICIR", "OFFERTE_RIGHE.TEMPINVESTERNA",
      "OFFERTE_RIGHE.TEMPINVRICIR", "OFFERTE_RIGHE.TLINESTATE", "OFFERTE_RIGHE.TLOUTESTATE",
      "OFFERTE_RIGHE.TLININVERNO", "OFFERTE_RIGHE.TLOUTINVERNO"}},
    {"a design relative humidity, in per cent",
     {0, 100},
     {"OFFERTE_RIGHE.UMESTESTERNA", "OFFERTE_RIGHE.UMESTRICIR", "OFFERTE_RIGHE.UMINVESTERNA",
      "OFFERTE_RIGHE.UMINVRICIR"}},
};

// An entry with a dot must match both table and column: "OFFERTE_RIGHE.Sconto" splits at position
// 13. One without, such as "TELAIO", is compared with the column alone. Case is ignored in both.
bool Names(const char* entry, const QString& table, const QString& column)
{
    const QString name = QString::fromUtf8(entry);
    const qsizetype dot = name.indexOf('.');
    return dot < 0 ? EqualsNoCase(name, column)
                   : EqualsNoCase(name.left(dot), table) && EqualsNoCase(name.mid(dot + 1), column);
}

// Goes from the most specific rule to the most general. The key test has to come before the type:
// a key in an INTEGER column would otherwise be held to kWhole, and one of -12,000,000 would be
// refused.
TransferRange RangeOf(const QString& table, const ColumnInfo& column, TxpType type)
{
    if (const TransferMeaning* meaning = FindTransferMeaning(table, column.name))
        return meaning->range;
    if (IsKeyColumn(column.name))
        return kKey;
    switch (type) {
    case TxpType::Boolean: return kYesNo;
    case TxpType::Short: return kShort;
    case TxpType::Integer: return kWhole;
    // Doubles and currencies end here, as does a type that is not recognised. Dates and texts do
    // not get this far, because IsInTransferRange answers for them first.
    default: return kMeasure;
    }
}

/// The width of a VARCHAR(n) column; the save cuts a text to it.
qsizetype LongestText(const ColumnInfo& column)
{
    // Compiled once, at the first call. "VARCHAR(50)" gives 50; a type without a width in
    // brackets, such as MEMO, gives kLongestMemo.
    static const QRegularExpression kWidth(R"(^VARCHAR\((\d+)\))", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch width = kWidth.match(column.type);
    return width.hasMatch() ? width.captured(1).toLongLong() : kLongestMemo;
}

} // namespace

std::span<const TransferMeaning> TransferMeanings()
{
    return kMeanings;
}

const TransferMeaning* FindTransferMeaning(const QString& table, const QString& column)
{
    // A match without a table is only remembered while the search goes on, since an entry that
    // names the table takes precedence even when it stands further down.
    const TransferMeaning* ofAnyTable = nullptr;
    for (const TransferMeaning& meaning : kMeanings) {
        for (const char* entry : meaning.columns) {
            if (!Names(entry, table, column))
                continue;
            if (std::strchr(entry, '.'))
                return &meaning;
            ofAnyTable = &meaning;
        }
    }
    // Null when no entry fits, which sends RangeOf on to the key and the type.
    return ofAnyTable;
}

bool IsInTransferRange(const QString& table, const ColumnInfo& column, const QVariant& value)
{
    const TxpType type = TxpTypeOf(column);
    switch (type) {
    case TxpType::Date: return true;
    case TxpType::Text:
    // The length counts UTF-16 units, as QString does; a text of exactly the column's width still
    // passes.
    case TxpType::Memo: return value.toString().size() <= LongestText(column);
    default: {
        const double number = value.toDouble();
        const TransferRange range = RangeOf(table, column, type);
        // Both ends belong to the range: a discount of 100 passes, 100.5 does not. The none value
        // is accepted apart from it, as 0 is for LENMAXBAS; a range without one makes that
        // comparison false, so only its bounds count.
        return std::isfinite(number) && ((number >= range.lowest && number <= range.highest) || number == range.none);
    }
    }
}
