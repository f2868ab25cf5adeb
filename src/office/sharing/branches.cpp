// The company's branches, dealers and exchange rates: small tables that every office shares. Writing is an insert or
// update of one entity that also stamps "lastupdate".

#include "core/format.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_tables.h"
#include "office/sharing/cloud_text.h"

namespace {

constexpr int kLongestValue = 199; ///< bytes of a value, after conversion
constexpr int kLongestReadKey = 11;
constexpr double kDefaultKFactor = 4.0;

enum class Reading { Utf8, Ansi };

struct BranchText {
    const char* property;
    QString infoBranch::*field;
    Reading reading;
};

constexpr BranchText kBranchTexts[] = {
    {"cliente", &infoBranch::customer, Reading::Utf8},
    {"cognome", &infoBranch::surname, Reading::Utf8},
    {"nome", &infoBranch::firstName, Reading::Utf8},
    {"ditta", &infoBranch::company, Reading::Utf8},
    {"professione", &infoBranch::profession, Reading::Utf8},
    {"via", &infoBranch::street, Reading::Utf8},
    {"telefono", &infoBranch::telephone, Reading::Ansi},
    {"cap", &infoBranch::postcode, Reading::Ansi},
    {"cellulare", &infoBranch::mobile, Reading::Ansi},
    {"citta", &infoBranch::town, Reading::Utf8},
    {"provincia", &infoBranch::province, Reading::Utf8},
    {"fax", &infoBranch::fax, Reading::Ansi},
    {"email", &infoBranch::email, Reading::Ansi},
    {"stato", &infoBranch::state, Reading::Utf8},
};

QString Value(const Entity& entity, const char* name, Reading reading = Reading::Ansi)
{
    const EntityProperty* property = entity.Find(name);
    if (!property)
        return {};
    return reading == Reading::Utf8 ? ReadUtf8Value(property->value) : property->value;
}

double Number(const Entity& entity, const char* name, double fallback)
{
    const EntityProperty* property = entity.Find(name);
    return property ? property->value.toDouble() : fallback;
}

/// Sets a value that fits the limit of the table; a longer one is refused with a last error and the save goes on.
void SetLimited(Entity& entity, const char* name, PropertyType type, const QString& value, QString& error)
{
    if (value.toUtf8().size() > kLongestValue) {
        error = Format("Error [%i]: %s\n", -8, Format("The value of %s is longer than %d bytes", name, kLongestValue));
        return;
    }
    entity.Set(name, type, value);
}

} // namespace

int CCloudManager::QueryBranches()
{
    return QueryPartition(kBranchesTable);
}

int CCloudManager::QueryCurrencies()
{
    return QueryPartition(kCurrencyTable);
}

bool CCloudManager::GetBranch(int index, infoBranch& branch)
{
    if (!Admit(Snapshot()))
        return false;
    const Entity* entity = QueriedEntity(kBranchesTable, index);
    return entity && ReadBranch(entity->rowKey, branch, true);
}

bool CCloudManager::GetCurrency(int index, infoCurrency& currency)
{
    if (!Admit(Snapshot()))
        return false;
    const Entity* entity = QueriedEntity(kCurrencyTable, index);
    return entity && ReadCurrency(entity->rowKey, currency, true);
}

const Entity* CCloudManager::EntityToRead(const QString& table, const QString& rowKey, bool useSelected,
                                          Entity& fetched)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return nullptr;
    if (rowKey.isEmpty() || rowKey.size() > kLongestReadKey) {
        SetError("Invalid key");
        return nullptr;
    }
    if (useSelected)
        return &State().selected[table];
    return FetchEntity(store, table, rowKey, fetched) ? &fetched : nullptr;
}

bool CCloudManager::ReadBranch(const QString& rowKey, infoBranch& branch, bool useSelected)
{
    Entity fetched;
    const Entity* entity = EntityToRead(kBranchesTable, rowKey, useSelected, fetched);
    if (!entity)
        return false;
    ReadBranchEntity(*entity, branch);
    branch.key = rowKey;
    branch.agency = row_key::Agency(rowKey);
    branch.user = rowKey.size() >= row_key::kUserEnd ? row_key::User(rowKey) : -1;
    return true;
}

void CCloudManager::ReadBranchEntity(const Entity& entity, infoBranch& branch) const
{
    for (const BranchText& text : kBranchTexts)
        branch.*text.field = Value(entity, text.property, text.reading);
    branch.distributor = static_cast<int>(Number(entity, "iddistributore", 0));
    branch.kFactor = Number(entity, "KFactor", kDefaultKFactor);
}

bool CCloudManager::ReadCurrency(const QString& rowKey, infoCurrency& currency, bool useSelected)
{
    Entity fetched;
    const Entity* entity = EntityToRead(kCurrencyTable, rowKey, useSelected, fetched);
    if (!entity)
        return false;
    ReadCurrencyEntity(*entity, currency);
    currency.key = rowKey;
    return true;
}

void CCloudManager::ReadCurrencyEntity(const Entity& entity, infoCurrency& currency) const
{
    currency.id = static_cast<int>(Number(entity, "IDVALUTA", 0));
    currency.symbol = Value(entity, "SIGLA", Reading::Utf8);
    currency.rate = Number(entity, "CAMBIO", 1.0);
    currency.name = Value(entity, "NOME");
    currency.description = Value(entity, "DESCRIZIONE");
}

bool CCloudManager::SaveStamped(const QString& table, const QString& rowKey,
                                const std::function<void(Entity& entity, QString& tooLong)>& setProperties)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    QString tooLong;
    const bool written = WriteEntity(
        store, table, rowKey,
        [&](Entity& entity) {
            setProperties(entity, tooLong);
            entity.Set("lastupdate", PropertyType::DateTime, UtcStamp(now));
        },
        InsertWhen::NotFound);
    if (!tooLong.isEmpty())
        SetError(tooLong);
    return written && tooLong.isEmpty();
}

bool CCloudManager::SaveBranchKFactor(const infoBranch& branch)
{
    return SaveStamped(kBranchesTable, Format("%s%05d", branch.agency, branch.user), [&](Entity& entity, QString&) {
        entity.Set("KFactor", PropertyType::String, RateText(branch.kFactor));
    });
}

bool CCloudManager::SaveDealer(const infoDealer& dealer)
{
    return SaveStamped(kDealersTable, dealer.key, [&](Entity& entity, QString& tooLong) {
        const std::pair<const char*, QString> values[] = {
            {"Nome", dealer.name},
            {"MDP", RateText(dealer.mdp)},
            {"RicaricoComm", RateText(dealer.orderMultiplier)},
            {"RicaricoMag", RateText(dealer.stockMultiplier)},
            {"RicaricoGabbia", RateText(dealer.crateMultiplier)},
            {"CostoCommessa", RateText(dealer.orderCost)},
            {"Utile", RateText(dealer.profit)},
            {"pwd", dealer.password},
        };
        for (const auto& [name, value] : values)
            SetLimited(entity, name, PropertyType::String, value, tooLong);
        entity.Set("dealertype", PropertyType::Int32, Format("%d", dealer.dealerType));
    });
}

bool CCloudManager::SaveCurrency(const infoCurrency& currency)
{
    return SaveStamped(kCurrencyTable, currency.key, [&](Entity& entity, QString& tooLong) {
        entity.Set("IDVALUTA", PropertyType::Int32, Format("%d", currency.id));
        SetLimited(entity, "SIGLA", PropertyType::String, currency.symbol, tooLong);
        entity.Set("CAMBIO", PropertyType::String, RateText(currency.rate));
        SetLimited(entity, "NOME", PropertyType::String, currency.name, tooLong);
        SetLimited(entity, "DESCRIZIONE", PropertyType::String, currency.description, tooLong);
    });
}
