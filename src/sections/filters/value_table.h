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

/// Wordings that are the same in every language, such as "F7 - ePM1 55%".
using Wordings = std::map<int, QString>;
/// The numbers of language texts.
using TextNumbers = std::map<int, int>;

/// In the print language; empty for a value that the table does not have.
inline QString TextOf(const TextNumbers& table, int value)
{
    return table.contains(value) ? PrintText(TextId{table.at(value)}) : QString();
}

/// A filter class with its efficiency, as every form and page gives it: "F7 - ePM1 55%". The coarse and fine classes
/// carry their ISO 16890 group, the absolute ones their EN 1822 efficiency; a class without a figure stands alone.
inline QString ClassWithEfficiency(const QString& filterClass)
{
    static const std::map<QString, QString> kEfficiencies{
        {"G2", "ISO Coarse 30%"}, {"G3", "ISO Coarse 50%"}, {"G4", "ISO Coarse 65%"}, {"G5", "ISO Coarse 80%"},
        {"M5", "ePM10 55%"},      {"M6", "ePM10 70%"},      {"F7", "ePM1 55%"},       {"F8", "ePM1 70%"},
        {"F9", "ePM1 85%"},       {"H10", "85%"},           {"H11", "95%"},           {"H12", "99.5%"},
        {"H13", "99.95%"},        {"H14", "99.995%"}};
    const auto found = kEfficiencies.find(filterClass);
    return found == kEfficiencies.end() ? filterClass : filterClass + " - " + found->second;
}
