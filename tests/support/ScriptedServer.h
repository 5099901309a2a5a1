#pragma once

#include "platform/Text.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <map>
#include <optional>
#include <utility>

namespace kelvo {

/// A server on loopback that answers every request with the same raw bytes, also such as no sound server would send.
class ScriptedServer
{
public:
    ScriptedServer()
    {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(*socket); });
        });
    }

    QUrl url(const QString& path = {}) const { return {u"http://127.0.0.1:%1/"_s.arg(_server.serverPort()) + path}; }

    void answer(const QByteArray& statusAndHeaders, const QByteArray& body = {})
    {
        rawAnswer = "HTTP/1.1 " + statusAndHeaders +
                    "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    /// With none, the server keeps the connection open and says nothing.
    std::optional<QByteArray> rawAnswer;
    /// Takes the place of `rawAnswer` once.
    std::optional<QByteArray> nextAnswer;
    QByteArray received;

private:
    /// Answers a connection once, when its request's head has come: a request may arrive in several pieces, and a
    /// piece after the answer must not take the one meant for the next request.
    void serve(QTcpSocket& socket)
    {
        const QByteArray piece = socket.readAll();
        received += piece;
        QByteArray& request = _requests[&socket];
        if (request.contains("\r\n\r\n"))
            return;
        request += piece;
        if (!request.contains("\r\n\r\n"))
            return;
        if (const auto answer = nextAnswer ? std::exchange(nextAnswer, std::nullopt) : rawAnswer) {
            socket.write(*answer);
            socket.disconnectFromHost();
        }
    }

    QTcpServer _server;
    /// What each connection has sent so far.
    std::map<const QTcpSocket*, QByteArray> _requests;
};

}  // namespace kelvo
