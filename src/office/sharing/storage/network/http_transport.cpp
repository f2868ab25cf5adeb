// The network's module: Qt Network, and the libraries it brings (Kerberos, the proxy's settings), are loaded at the
// first request to a storage service rather than at every start.

#include "office/sharing/storage/http_exchange.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

HttpAnswer::Failure FailureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::RemoteHostClosedError: return HttpAnswer::Failure::TimedOut;
    default: return HttpAnswer::Failure::Unreachable;
    }
}

} // namespace

extern "C" Q_DECL_EXPORT void zelnor_http_exchange(const HttpExchange* exchange, HttpAnswer* answer)
{
    QNetworkRequest http(exchange->url);
    http.setTransferTimeout(exchange->timeoutMs);
    http.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    http.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : exchange->headers)
        http.setRawHeader(name, value);

    QNetworkAccessManager network;
    QNetworkReply* reply = network.sendCustomRequest(http, exchange->verb, exchange->body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    answer->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer->headers = reply->rawHeaderPairs();
    answer->body = reply->readAll();
    if (answer->status == 0) {
        answer->failure = FailureOf(reply->error());
        answer->failureText = reply->errorString();
    }
    delete reply;
}
