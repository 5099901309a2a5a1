/*
 * Takes a request from Qt's HTTP server, or directly through `exchange`, finds the route for its
 * exact path, records it and produces an answer. An entry in `_orders` for the route's endpoint
 * takes precedence over the handler, until `recover` removes it. `handleRequest` sends the answer
 * and closes the connection; without an answer, it leaves the client waiting and calls `stalled`.
 */
#include "sim/services/WebServer.h"

#include "platform/Text.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace kelvo::sim {

namespace {

QString loopback(quint16 port)
{
    return u"http://127.0.0.1:%1"_s.arg(port);
}

WebRequest toWebRequest(const QHttpServerRequest& received)
{
    WebRequest request{.isPost = received.method() == QHttpServerRequest::Method::Post,
                       .url = received.url(),
                       .headers = {},
                       .body = received.body()};
    for (const auto& [name, value] : received.headers()) {
        // Header names are case-insensitive in HTTP, and the readers look them up in lower case. A
        // repeated header keeps its last value.
        request.headers.insert(name.toLower(), value);
    }
    return request;
}

WebAnswer notFound(const WebRequest& /*request*/)
{
    return WebAnswer::page(u"Not found"_s, {}, 404);
}

void send(QHttpServerResponder responder, WebAnswer answer)
{
    // A truncated answer brings its own length, which is larger than its body and must not be
    // corrected here.
    if (!answer.headers.contains("Content-Length")) {
        answer.headers.insert("Content-Length", QByteArray::number(answer.body.size()));
    }
    // Keeps clients from answering a repeated request out of their cache, where it would not be
    // recorded here.
    answer.headers.insert("Cache-Control", "no-store");
    answer.headers.insert("Connection", "close");

    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
    for (const auto& [name, value] : answer.headers.asKeyValueRange()) {
        responder.writeHeader(name, value);
    }
    responder.writeBody(answer.body);
    // Closes only after the pending bytes are written. For a truncated answer, this is how the
    // client learns that the rest won't come.
    responder.socket()->disconnectFromHost();
}

}  // namespace

WebServer::WebServer() : _port(listen(QHostAddress::LocalHost))
{
    // `listen` returns 0 when it fails. The second port is bound for as long as the server lives,
    // so no other program can start to listen on it.
    if (_port == 0 || !_closedPort.bind(QHostAddress::LocalHost)) {
        throw std::runtime_error("The stand-in services find no free port on the loopback interface.");
    }
}

QString WebServer::address(const QString& path) const
{
    return loopback(_port) + path;
}

// A path has one route: adding it again replaces the endpoint and the handler.
void WebServer::route(Endpoint endpoint, const QString& path, Handler handler)
{
    _routes.insert_or_assign(path, Route{endpoint, std::move(handler)});
}

void WebServer::routePlainPage(const QString& path, const QString& headline)
{
    route(Endpoint::PlainPage, path, [headline](const WebRequest&) { return WebAnswer::page(headline, {}); });
}

// Shares `_orders` with `answerWith`, so the latest call for an endpoint wins.
void WebServer::fail(Endpoint endpoint, Failure failure)
{
    _orders.insert_or_assign(endpoint, failure);
}

void WebServer::answerWith(Endpoint endpoint, const WebAnswer& answer)
{
    _orders.insert_or_assign(endpoint, answer);
}

void WebServer::recover(Endpoint endpoint)
{
    _orders.erase(endpoint);
}

QList<WebRequest> WebServer::requests(Endpoint endpoint) const
{
    QList<WebRequest> matches;
    std::ranges::copy_if(_requests, std::back_inserter(matches),
                         [endpoint](const WebRequest& request) { return request.endpoint == endpoint; });
    return matches;
}

std::optional<WebAnswer> WebServer::exchange(WebRequest request)
{
    const auto found = _routes.find(request.url.path().isEmpty() ? u"/"_s : request.url.path());
    const Route route = found == _routes.end() ? Route{Endpoint::Unknown, notFound} : found->second;
    request.endpoint = route.endpoint;
    // Recorded with its endpoint before any answer is made, so a handler already finds its own
    // request in the list.
    _requests.append(request);

    // All paths without a route share `Endpoint::Unknown`, so an order for it applies to all of
    // them.
    const auto order = _orders.find(route.endpoint);
    if (order == _orders.end())
        return route.handler(request);
    if (const auto* answer = std::get_if<WebAnswer>(&order->second))
        return *answer;
    return failedAnswer(std::get<Failure>(order->second), route, request);
}

bool WebServer::handleRequest(const QHttpServerRequest& received, QTcpSocket* socket)
{
    if (const auto answer = exchange(toWebRequest(received)))
        send(makeResponder(received, socket), *answer);
    else
        stalled(received.url());
    // Tells Qt that the request is dealt with, even when it stalls.
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest& received, QTcpSocket* socket)
{
    handleRequest(received, socket);
}

std::optional<WebAnswer> WebServer::failedAnswer(Failure failure, const Route& route, const WebRequest& request) const
{
    switch (failure) {
    case Failure::Refusal:
        // Status 307 makes the client repeat the same method and body at the closed port, where
        // the connection fails.
        return WebAnswer::redirect(loopback(_closedPort.localPort()), REFUSAL_STATUS);
    case Failure::ErrorStatus:
        return WebAnswer::page(u"Internal server error"_s, {}, 500);
    case Failure::Junk:
        return WebAnswer::page(u"Welcome to our Wi-Fi"_s, u"<p>Please accept the terms of use.</p>"_s);
    case Failure::Truncated: {
        // The handler does run, so its effects, such as a stored upload, remain. A body of 101
        // bytes is announced as 101 but sent as 50.
        WebAnswer answer = route.handler(request);
        answer.headers.insert("Content-Length", QByteArray::number(answer.body.size()));
        answer.body.truncate(answer.body.size() / 2);
        return answer;
    }
    case Failure::Empty:
        return WebAnswer::data({});
    case Failure::Stall:
        break;
    }
    return std::nullopt;
}

}  // namespace kelvo::sim
