#pragma once

#include "core/texts.h"

#include <QString>

#include <map>

// What an accessory's value stands for, as a table.

template <class T>
T LookUp(const std::map<int, T>& table, int key, const T& otherwise = {})
{
    const auto found = table.find(key);
    return found == table.end() ? otherwise : found->second;
}

/// Wordings that are the same in every language, such as "F7 - 85%".
using Wordings = std::map<int, QString>;
/// The numbers of language texts.
using TextNumbers = std::map<int, int>;

/// In the print language; empty for a value that the table does not have.
inline QString TextOf(const TextNumbers& table, int value)
{
    return table.contains(value) ? PrintText(TextId{table.at(value)}) : QString();
}
