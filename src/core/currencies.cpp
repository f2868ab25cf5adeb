#include "core/currencies.h"

#include "core/database.h"

namespace {

Currency ReadCurrency(const Row& row)
{
    return {row.Int("IDVALUTA"), row.Text("NOME"), row.Text("SIGLA"), row.Double("CAMBIO", 1)};
}

} // namespace

std::vector<Currency> LoadCurrencies()
{
    std::vector<Currency> currencies;
    for (const Row& row : CDBOfferte().OpenQuery("SELECT * FROM [VALUTE] ORDER BY IDVALUTA"))
        currencies.push_back(ReadCurrency(row));
    return currencies;
}

std::optional<Currency> FindCurrency(int id)
{
    if (const Row row = CDBOfferte().QueryRow("SELECT * FROM [VALUTE] WHERE IDVALUTA = ?", {id}))
        return ReadCurrency(row);
    return std::nullopt;
}

bool SaveCurrencies(const std::vector<Currency>& currencies)
{
    Transaction transaction(CDBOfferte());
    if (!transaction.IsActive())
        return false;
    for (const Currency& currency : currencies) {
        if (!CDBOfferte().ExecuteSQL("INSERT INTO [VALUTE] (IDVALUTA, NOME, SIGLA, CAMBIO) VALUES (?, ?, ?, ?) "
                                     "ON CONFLICT (IDVALUTA) DO UPDATE "
                                     "SET NOME = excluded.NOME, SIGLA = excluded.SIGLA, CAMBIO = excluded.CAMBIO",
                                     {currency.id, currency.name, currency.symbol, currency.rate}))
            return false;
    }
    return transaction.Commit();
}
