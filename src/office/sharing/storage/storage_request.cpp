#include "office/sharing/storage/storage_request.h"

#include "office/sharing/storage/http_exchange.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include <map>

namespace {

/// The version of the services' protocol that we speak.
constexpr const char* kServiceVersion = "2021-08-06";

/// The usual wording of the statuses that the services answer with; they put their own message in the body.
QString ReasonPhrase(int status)
{
    static const std::map<int, const char*> phrases = {
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {409, "Conflict"},
        {412, "Precondition Failed"},
        {413, "Request Entity Too Large"},
        {500, "Internal Server Error"},
        {503, "Service Unavailable"},
    };
    const auto found = phrases.find(status);
    return found == phrases.end() ? QString("Error") : QString(found->second);
}

/// The first line of the message that a service puts in the body of an error: JSON from tables, XML from blobs.
QString ServiceMessage(const QByteArray& body)
{
    QString message;
    if (const QJsonDocument json = QJsonDocument::fromJson(body); json.isObject()) {
        const QJsonValue error = json.object().value("odata.error");
        message = error["message"]["value"].toString();
    } else {
        QXmlStreamReader xml(body);
        while (!xml.atEnd() && message.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Message"))
                message = xml.readElementText();
    }
    return message.section('\n', 0, 0).trimmed();
}

/// The texts of the failures of the network, as the callers know them.
StorageError NetworkError(const HttpAnswer& answer)
{
    const QString detail = " (" + answer.failureText + ")";
    // A server that refuses or cannot be reached is, to the callers, a host that is not there.
    return answer.failure == HttpAnswer::Failure::TimedOut ? StorageError{-2, "Connection timed out" + detail}
                                                           : StorageError{-1, "Host not found" + detail};
}

QByteArray HeaderValue(const StorageRequest& request, const QByteArray& name)
{
    for (const auto& [key, value] : request.headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QByteArray CanonicalPath(const StorageAccount& account, const QUrl& url)
{
    return "/" + account.name.toUtf8() + url.path(QUrl::FullyEncoded).toUtf8();
}

QByteArray TableStringToSign(const StorageAccount& account, const StorageRequest& request, const QUrl& url,
                             const QByteArray& date)
{
    QByteArray resource = CanonicalPath(account, url);
    if (const QUrlQuery query(url); query.hasQueryItem("comp"))
        resource += "?comp=" + query.queryItemValue("comp").toUtf8();
    return request.verb + "\n\n" + request.contentType + "\n" + date + "\n" + resource;
}

QByteArray BlobStringToSign(const StorageAccount& account, const StorageRequest& request, const QUrl& url,
                            const QByteArray& date)
{
    const QByteArray length = request.body.isEmpty() ? QByteArray() : QByteArray::number(request.body.size());
    // Content-Encoding, -Language, -Length, -MD5, -Type, Date, If-Modified-Since, If-Match, If-None-Match,
    // If-Unmodified-Since and Range, each on its line.
    QByteArray text = request.verb + "\n\n\n" + length + "\n\n" + request.contentType + "\n\n\n" +
                      HeaderValue(request, "If-Match") + "\n" + HeaderValue(request, "If-None-Match") + "\n\n\n";
    std::map<QByteArray, QByteArray> headers{{"x-ms-date", date}, {"x-ms-version", kServiceVersion}};
    for (const auto& [name, value] : request.headers)
        if (name.toLower().startsWith("x-ms-"))
            headers[name.toLower()] = value.trimmed();
    for (const auto& [name, value] : headers)
        text += name + ":" + value + "\n";
    text += CanonicalPath(account, url);
    std::map<QString, QStringList> parameters;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        parameters[name.toLower()].append(value);
    for (auto& [name, values] : parameters) {
        values.sort();
        text += "\n" + name.toUtf8() + ":" + values.join(',').toUtf8();
    }
    return text;
}

QUrl RequestUrl(const StorageAccount& account, const StorageRequest& request)
{
    const QUrl& endpoint =
        request.service == StorageRequest::Service::Table ? account.tableEndpoint : account.blobEndpoint;
    QByteArray text = endpoint.toEncoded(QUrl::StripTrailingSlash) + "/" + request.path.toUtf8();
    if (!request.query.isEmpty())
        text += "?" + request.query;
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QByteArray HttpDate()
{
    return QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy hh:mm:ss 'GMT'").toLatin1();
}

} // namespace

QByteArray StorageReply::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QByteArray SharedKeyAuthorization(const StorageAccount& account, const StorageRequest& request, const QUrl& url,
                                  const QByteArray& date)
{
    const QByteArray text = request.service == StorageRequest::Service::Table
                                ? TableStringToSign(account, request, url, date)
                                : BlobStringToSign(account, request, url, date);
    const QByteArray signature = QMessageAuthenticationCode::hash(text, account.key, QCryptographicHash::Sha256);
    return "SharedKey " + account.name.toUtf8() + ":" + signature.toBase64();
}

StorageReply Send(const StorageAccount& account, const StorageRequest& request)
{
    StorageReply result;
    const QUrl url = RequestUrl(account, request);
    if (!url.isValid()) {
        result.error = {-3, "Invalid address: " + url.errorString()};
        return result;
    }

    const QByteArray date = HttpDate();
    HttpExchange http{.verb = request.verb, .url = url, .body = request.body, .timeoutMs = kStorageTimeoutMs};
    http.headers = {{"x-ms-date", date}, {"x-ms-version", kServiceVersion}};
    http.headers << request.headers;
    if (!request.contentType.isEmpty())
        http.headers.emplaceBack("Content-Type", request.contentType);
    if (request.service == StorageRequest::Service::Table) {
        http.headers.emplaceBack("Accept", "application/json;odata=minimalmetadata");
        http.headers.emplaceBack("DataServiceVersion", "3.0;NetFx");
        http.headers.emplaceBack("MaxDataServiceVersion", "3.0;NetFx");
    }
    http.headers.emplaceBack("Authorization", SharedKeyAuthorization(account, request, url, date));

    const HttpAnswer answer = Exchange(http);
    result.status = answer.status;
    result.headers = answer.headers;
    result.body = answer.body;
    if (result.status >= 300) {
        const QString message = ServiceMessage(result.body);
        result.error = {result.status, QString("%1 %2").arg(result.status).arg(ReasonPhrase(result.status)) +
                                           (message.isEmpty() ? QString() : ": " + message)};
    } else if (result.status == 0) {
        result.error = NetworkError(answer);
    }
    return result;
}
