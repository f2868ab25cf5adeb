// The users of each agency (USERS) and the messages addressed to them (MESSAGES), with attachments as blobs.

#include "core/format.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_tables.h"
#include "office/sharing/cloud_text.h"

#include <QFileInfo>

namespace {

constexpr int kAgencyCodesTried = 100;

QString Text(const Entity& entity, const char* name)
{
    const EntityProperty* property = entity.Find(name);
    return property ? property->value : QString();
}

} // namespace

int CCloudManager::QueryAgencyUsers(const QString& agency)
{
    const bool everyAgency = agency == "-1";
    const QString low = Literal(everyAgency ? QString("0000") : agency);
    const QString high = Literal(everyAgency ? QString("ZZZZ") : agency);
    return QueryCompany(kUsersTable, [&](const QString& company) {
        return Format("QueryString=$filter=PartitionKey eq '%s' and RowKey ge '%s00000' and RowKey le '%s99999'",
                      company, low, high);
    });
}

bool CCloudManager::GetAgencyUser(int index, RemoteUserInfo& user)
{
    if (!Admit(Snapshot()))
        return false;
    const Entity* entity = QueriedEntity(kUsersTable, index);
    if (!entity)
        return false;
    if (entity->rowKey.isEmpty()) {
        SetError("Invalid key");
        return false;
    }
    user.rowKey = entity->rowKey;
    user.user = row_key::User(entity->rowKey);
    user.name = ReadUtf8Value(Text(*entity, "nomeutente"));
    user.displayName = user.name;
    return true;
}

QString CCloudManager::FindUserAgency(int user)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return {};
    for (int n = 0; n < kAgencyCodesTried; ++n) {
        const int found =
            RunQuery(store, kUsersTable,
                     QuerySetting(Format("QueryString=$filter=PartitionKey eq '%s' and RowKey eq'IT%02d%05d'",
                                         Literal(store.companyKey), n, user)));
        if (found > 0) {
            const Entity* entity = QueriedEntity(kUsersTable, 0);
            return entity ? row_key::Agency(entity->rowKey) : QString();
        }
        if (found < 0)
            return {};
    }
    return {};
}

bool CCloudManager::DeleteUser(const QString& agency, int user)
{
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    if (const StorageError error = store.tables.Delete(kUsersTable, store.companyKey, Format("%s%05d", agency, user)))
        SetError(error);
    return LastError().isEmpty();
}

int CCloudManager::QueryMessages(const QString& agency, int user)
{
    const int low = user == -1 ? 0 : user;
    const int high = user == -1 ? 99999 : user;
    const QString code = Literal(agency);
    return QueryCompany(kMessagesTable, [&](const QString& company) {
        return Format("QueryString=$filter=PartitionKey eq '%s' and RowKey ge'%s%05d' and RowKey le '%s%05d'", company,
                      code, low, code, high);
    });
}

bool CCloudManager::GetMessage(int index, infoMessage& message)
{
    if (!Admit(Snapshot()))
        return false;
    const Entity* entity = QueriedEntity(kMessagesTable, index);
    if (!entity)
        return false;
    message = {};
    message.key = entity->rowKey;
    message.agency = row_key::Agency(entity->rowKey);
    message.user = row_key::User(entity->rowKey);
    // The flag is written and read under one name, "ready".
    message.read = Text(*entity, "ready").toInt();
    QString dateText;
    message.date = ReadStamp(Text(*entity, "data"), dateText);
    message.header = Text(*entity, "header");
    message.message = Text(*entity, "message");
    return true;
}

bool CCloudManager::WriteMessage(const infoMessage& message, const QString& attachment)
{
    constexpr int kLongestMessage = 3999;
    const Store store = Snapshot();
    if (!Admit(store))
        return false;
    const QString rowKey = message.key.isEmpty() ? Format("%s%05d", message.agency, message.user) : message.key;
    const QDateTime now = QDateTime::currentDateTime();
    WriteEntity(
        store, kMessagesTable, rowKey,
        [&](Entity& entity) {
            entity.Set("ready", PropertyType::Int32, message.read ? "1" : "0");
            entity.Set("data", PropertyType::DateTime, UtcStamp(now));
            entity.Set("header", PropertyType::String, message.header);
            entity.Set("message", PropertyType::String, message.message.left(kLongestMessage));
            entity.Set("Tipo", PropertyType::Int32, Format("%d", message.type));
            entity.Set("guid", PropertyType::String, message.guid);
            entity.Set("USERID", PropertyType::String, Format("%s%05d", message.agency, message.user));
        },
        InsertWhen::AnyFailure);
    if (!attachment.isEmpty()) {
        const QString error = LastError();
        if (!QFileInfo(attachment).isReadable() || !UploadBlob(attachment, rowKey, kMessagesContainer))
            SetError("Error on loading attachment\n");
        else
            SetError(error);
    }
    return LastError().isEmpty();
}
