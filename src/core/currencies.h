#pragma once

#include <QString>

#include <optional>
#include <vector>

inline constexpr int kEuro = 11;

/// A row of [VALUTE], in the offers archive.
struct Currency {
    int id = kEuro;
    QString name = QStringLiteral("EURO");
    QString symbol = QStringLiteral("€");
    double rate = 1; ///< CAMBIO: what one unit of this currency is worth in euros
};

std::vector<Currency> LoadCurrencies();
std::optional<Currency> FindCurrency(int id);

/// Adds or updates them all, or changes nothing. None is ever removed, since stored offers refer to them.
bool SaveCurrencies(const std::vector<Currency>& currencies);
