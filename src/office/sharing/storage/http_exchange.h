#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

/// One HTTP request to a storage service, signed and ready to go.
struct HttpExchange {
    QByteArray verb;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMs = 0; ///< how long the service may keep silent before the request fails
};

/// What came back: a status and its headers and body, or a failure of the network.
struct HttpAnswer {
    enum class Failure { None, TimedOut, Unreachable };

    int status = 0; ///< 0 where nothing came back
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Failure failure = Failure::None;
    QString failureText;
};

/// Sends the request and waits for the answer on the calling thread, which may be any, over a connection of its own.
/// The network's libraries are in a module that the program loads at the first request: a start does not need them.
HttpAnswer Exchange(const HttpExchange& exchange);

// The call of the network's module.
extern "C" {
using HttpExchangeEntry = void (*)(const HttpExchange* exchange, HttpAnswer* answer);
}
