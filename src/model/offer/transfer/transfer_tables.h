#pragma once

#include <QString>

#include <span>

struct ColumnInfo;

/// A table whose rows travel with their unit in a transfer file.
struct TxpTable {
    const char* name;
    const char* unitKey;
    int rowIdPosition; ///< among the table's columns, from 1; 0 for none
    bool ofSections;   ///< its IDSEZOFFERTA names a row of OFFERTA_SEZIONI
};

inline constexpr char kOfferTable[] = "OFFERTE";
inline constexpr char kUnitTable[] = "OFFERTE_RIGHE";
inline constexpr char kSectionTable[] = "OFFERTA_SEZIONI";

/// In the order in which they are written. Other installations read these files: add new tables last.
std::span<const TxpTable> TxpTableList();
const TxpTable* FindTxpTable(const QString& name);

/// How a column travels, by its declared type.
enum class TxpType { Boolean, Short, Integer, Double, Currency, Date, Text, Memo, Binary, Unknown };
TxpType TxpTypeOf(const ColumnInfo& column);

/// A column that holds the key of an offer, a unit or a section. Its value travels negated.
bool IsKeyColumn(const QString& name);

/// Between the program's version and the count of the file's blocks, in the line "[VERSION = 1.0.0 / blocks 12]".
inline constexpr char kBlockCountMark[] = " / blocks ";

/// The version of the transfer files that this edition writes, and the company whose offers it takes.
QString GetVerTxp();
QString GetCompany();
