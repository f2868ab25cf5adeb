#include "model/offer/transfer/transfer_ranges.h"

#include "core/database.h"
#include "core/text_tools.h"
#include "model/offer/transfer/transfer_tables.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

struct Range {
    double lowest;
    double highest;
};

/// Lengths in mm: no unit, module or frame of the series comes near 30 m.
constexpr Range kLength{-1, 30'000}; ///< -1: none given
/// A code, a count, a flow in m³/h or a pressure in Pa.
constexpr Range kWhole{-10'000'000, 10'000'000};
/// Any measure, price or factor: larger figures come only from a damaged file.
constexpr Range kMeasure{-1e9, 1e9};
constexpr Range kShort{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
constexpr Range kKey{std::numeric_limits<qint32>::min() + 1.0, std::numeric_limits<qint32>::max()};
/// True is written -1; 1 comes from older files.
constexpr Range kYesNo{-1, 1};
/// What a memo holds: a glossary text, a note.
constexpr qsizetype kLongestMemo = 32'000;

struct NamedRange {
    const char* table; ///< nullptr: the column of that name in any table
    const char* column;
    Range range;
};

/// The columns whose size loops and drawings follow, with their own ranges.
constexpr NamedRange kNamedRanges[] = {
    {kUnitTable, "Altezza", kLength},
    {kUnitTable, "Base", kLength},
    {kUnitTable, "Alt1", kLength},
    {kUnitTable, "Base1", kLength},
    {kUnitTable, "AltezzaRip", kLength},
    {kUnitTable, "Baserip", kLength},
    {kUnitTable, "Alt1Rip", kLength},
    {kUnitTable, "Base1Rip", kLength},
    {kUnitTable, "ALTEZZA2", kLength},
    {kUnitTable, "BASE2", kLength},
    {kUnitTable, "AltezzaMacchina", kLength},
    {kUnitTable, "ALTBASAMENTO", kLength},
    {kUnitTable, "LENMAXBAS", kLength},
    {kUnitTable, "BVANO", kLength},
    {kUnitTable, "HVANO", kLength},
    {kUnitTable, "LVANO", kLength},
    {kUnitTable, "POSMACCHINA", {0, kMostTransferUnits}},
    {kUnitTable, "NMACCHINE", {0, 10'000}},
    {kSectionTable, "LENCUSTOM", kLength},
};

Range RangeOf(const QString& table, const ColumnInfo& column, TxpType type)
{
    for (const NamedRange& named : kNamedRanges) {
        if ((!named.table || EqualsNoCase(table, named.table)) && EqualsNoCase(column.name, named.column))
            return named.range;
    }
    if (IsKeyColumn(column.name))
        return kKey;
    switch (type) {
    case TxpType::Boolean: return kYesNo;
    case TxpType::Short: return kShort;
    case TxpType::Integer: return kWhole;
    default: return kMeasure;
    }
}

/// The width of a VARCHAR(n) column; the save cuts a text to it.
qsizetype LongestText(const ColumnInfo& column)
{
    static const QRegularExpression kWidth(R"(^VARCHAR\((\d+)\))", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch width = kWidth.match(column.type);
    return width.hasMatch() ? width.captured(1).toLongLong() : kLongestMemo;
}

} // namespace

bool IsInTransferRange(const QString& table, const ColumnInfo& column, const QVariant& value)
{
    const TxpType type = TxpTypeOf(column);
    switch (type) {
    case TxpType::Date: return true;
    case TxpType::Text:
    case TxpType::Memo: return value.toString().size() <= LongestText(column);
    default: {
        const double number = value.toDouble();
        const Range range = RangeOf(table, column, type);
        return std::isfinite(number) && number >= range.lowest && number <= range.highest;
    }
    }
}
