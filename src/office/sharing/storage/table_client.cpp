#include "office/sharing/storage/table_client.h"

#include "office/sharing/storage/storage_request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <functional>

namespace {

constexpr const char* kJson = "application/json";
constexpr int kMostPages = 1000; ///< a guard against a service that keeps answering with a token

QString EntityPath(const QString& table, const QString& partitionKey, const QString& rowKey)
{
    return QString("%1(PartitionKey='%2',RowKey='%3')")
        .arg(table, QString::fromLatin1(QuotedLiteral(partitionKey)), QString::fromLatin1(QuotedLiteral(rowKey)));
}

const char* EdmName(PropertyType type)
{
    switch (type) {
    case PropertyType::DateTime: return "Edm.DateTime";
    case PropertyType::Double: return "Edm.Double";
    case PropertyType::Int32: return "Edm.Int32";
    case PropertyType::Int64: return "Edm.Int64";
    case PropertyType::Boolean: return "Edm.Boolean";
    case PropertyType::String: break;
    }
    return "Edm.String";
}

PropertyType TypeOf(const QString& edm, const QJsonValue& value)
{
    static const std::pair<const char*, PropertyType> types[] = {{"Edm.DateTime", PropertyType::DateTime},
                                                                 {"Edm.Double", PropertyType::Double},
                                                                 {"Edm.Int64", PropertyType::Int64},
                                                                 {"Edm.Int32", PropertyType::Int32},
                                                                 {"Edm.Boolean", PropertyType::Boolean}};
    for (const auto& [name, type] : types)
        if (edm == QLatin1String(name))
            return type;
    if (!edm.isEmpty())
        return PropertyType::String;
    if (value.isBool())
        return PropertyType::Boolean;
    if (value.isDouble())
        return value.toDouble() == static_cast<qint32>(value.toDouble()) ? PropertyType::Int32 : PropertyType::Double;
    return PropertyType::String;
}

QString ValueText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    if (value.isDouble())
        return QLocale::c().toString(value.toDouble(), 'g', 17);
    return value.toString();
}

/// A value in the JSON that the service takes for its type; a text that is not a number of that type is refused.
bool JsonValue(const EntityProperty& property, QJsonValue& value)
{
    bool ok = true;
    switch (property.type) {
    case PropertyType::Double: value = QLocale::c().toDouble(property.value.trimmed(), &ok); break;
    case PropertyType::Int32: value = QLocale::c().toInt(property.value.trimmed(), &ok); break;
    case PropertyType::Boolean:
        ok = property.value == "true" || property.value == "false";
        value = property.value == "true";
        break;
    case PropertyType::Int64:
        QLocale::c().toLongLong(property.value.trimmed(), &ok);
        value = property.value.trimmed();
        break;
    case PropertyType::DateTime:
    case PropertyType::String: value = property.value; break;
    }
    return ok;
}

Entity FromJson(const QJsonObject& object)
{
    Entity entity;
    entity.partitionKey = object.value("PartitionKey").toString();
    entity.rowKey = object.value("RowKey").toString();
    entity.etag = object.value("odata.etag").toString();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString& name = it.key();
        if (name.contains('@') || name.startsWith("odata.") || name == "PartitionKey" || name == "RowKey")
            continue;
        const QString edm = object.value(name + "@odata.type").toString();
        entity.properties.push_back({name, TypeOf(edm, it.value()), ValueText(it.value())});
    }
    return entity;
}

StorageError ToJson(const Entity& entity, QByteArray& body)
{
    QJsonObject object{{"PartitionKey", entity.partitionKey}, {"RowKey", entity.rowKey}};
    for (const EntityProperty& property : entity.properties) {
        QJsonValue value;
        if (!JsonValue(property, value))
            return {400, QString("400 Bad Request: the value '%1' of %2 is not a %3")
                             .arg(property.value, property.name, EdmName(property.type))};
        object.insert(property.name, value);
        if (property.type != PropertyType::String && property.type != PropertyType::Int32 &&
            property.type != PropertyType::Boolean)
            object.insert(property.name + "@odata.type", EdmName(property.type));
    }
    body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return {};
}

/// The service's text for an answer that is not what its protocol promises.
StorageError Unreadable(const char* what)
{
    return {-4, QString("The storage service answered with an unreadable %1").arg(what)};
}

/// Sends the request, and again with each continuation that the service answers with (its headers
/// "x-ms-continuation-<token>" become the query's "<token>=..."), handing each page's values to `take`.
StorageError ReadPages(const StorageAccount& account, const StorageRequest& first,
                       std::initializer_list<const char*> tokens, const char* what,
                       const std::function<void(const QJsonArray& values)>& take)
{
    StorageRequest request = first;
    for (int page = 0; page < kMostPages; ++page) {
        const StorageReply reply = Send(account, request);
        if (reply.error)
            return reply.error;
        const QJsonDocument json = QJsonDocument::fromJson(reply.body);
        if (!json.isObject())
            return Unreadable(what);
        take(json.object().value("value").toArray());
        QByteArrayList continuation;
        bool more = false;
        for (const char* token : tokens) {
            const QByteArray value = reply.Header(QByteArray("x-ms-continuation-") + token);
            more = more || !value.isEmpty();
            continuation << token + QByteArray("=") + QUrl::toPercentEncoding(QString::fromUtf8(value));
        }
        if (!more)
            return {};
        request.query = first.query + (first.query.isEmpty() ? "" : "&") + continuation.join('&');
    }
    return {};
}

} // namespace

QByteArray QuotedLiteral(const QString& text)
{
    QString doubled = text;
    doubled.replace('\'', "''");
    return QUrl::toPercentEncoding(doubled);
}

StorageError TableClient::ListTables(QStringList& names) const
{
    names.clear();
    return ReadPages(m_account, {.path = "Tables"}, {"NextTableName"}, "table list", [&](const QJsonArray& tables) {
        for (const QJsonValue& table : tables)
            names.append(table["TableName"].toString());
    });
}

StorageError TableClient::CreateTable(const QString& table) const
{
    const QByteArray body = QJsonDocument(QJsonObject{{"TableName", table}}).toJson(QJsonDocument::Compact);
    const StorageReply reply = Send(m_account, {.verb = "POST",
                                                .path = "Tables",
                                                .headers = {{"Prefer", "return-no-content"}},
                                                .body = body,
                                                .contentType = kJson});
    return reply.status == 409 ? StorageError{} : reply.error;
}

StorageError TableClient::Query(const QString& table, const QByteArray& query, std::vector<Entity>& entities) const
{
    entities.clear();
    return ReadPages(m_account, {.path = QUrl::toPercentEncoding(table) + "()", .query = query},
                     {"NextPartitionKey", "NextRowKey"}, "query result", [&](const QJsonArray& values) {
                         for (const QJsonValue& value : values)
                             entities.push_back(FromJson(value.toObject()));
                     });
}

StorageError TableClient::Fetch(const QString& table, const QString& partitionKey, const QString& rowKey,
                                Entity& entity) const
{
    const StorageReply reply = Send(m_account, {.path = EntityPath(table, partitionKey, rowKey)});
    if (reply.error)
        return reply.error;
    const QJsonDocument json = QJsonDocument::fromJson(reply.body);
    if (!json.isObject())
        return Unreadable("entity");
    entity = FromJson(json.object());
    if (entity.etag.isEmpty())
        entity.etag = QString::fromUtf8(reply.Header("ETag"));
    return {};
}

StorageError TableClient::Insert(const QString& table, Entity& entity) const
{
    QByteArray body;
    if (StorageError error = ToJson(entity, body))
        return error;
    const StorageReply reply = Send(m_account, {.verb = "POST",
                                                .path = QUrl::toPercentEncoding(table),
                                                .headers = {{"Prefer", "return-no-content"}},
                                                .body = body,
                                                .contentType = kJson});
    if (!reply.error)
        entity.etag = QString::fromUtf8(reply.Header("ETag"));
    return reply.error;
}

StorageError TableClient::Update(const QString& table, Entity& entity) const
{
    return Write("PUT", table, entity);
}

StorageError TableClient::Merge(const QString& table, Entity& entity) const
{
    return Write("MERGE", table, entity);
}

StorageError TableClient::Write(const QByteArray& verb, const QString& table, Entity& entity) const
{
    QByteArray body;
    if (StorageError error = ToJson(entity, body))
        return error;
    const QByteArray etag = entity.etag.isEmpty() ? QByteArray("*") : entity.etag.toUtf8();
    const StorageReply reply = Send(m_account, {.verb = verb,
                                                .path = EntityPath(table, entity.partitionKey, entity.rowKey),
                                                .headers = {{"If-Match", etag}},
                                                .body = body,
                                                .contentType = kJson});
    if (!reply.error)
        entity.etag = QString::fromUtf8(reply.Header("ETag"));
    return reply.error;
}

StorageError TableClient::Delete(const QString& table, const QString& partitionKey, const QString& rowKey,
                                 const QString& etag) const
{
    return Send(m_account, {.verb = "DELETE",
                            .path = EntityPath(table, partitionKey, rowKey),
                            .headers = {{"If-Match", etag.toUtf8()}}})
        .error;
}
