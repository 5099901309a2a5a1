#pragma once

#include "sim/services/Endpoint.h"
#include "sim/services/WebAnswer.h"
#include "sim/services/WebRequest.h"

#include <QAbstractHttpServer>
#include <QList>
#include <QTcpSocket>

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace kelvo::sim {

/// The ways in which an endpoint can be told to fail.
enum class Failure {
    Refusal,      ///< the request fails without an answer
    ErrorStatus,  ///< status 500 with an error page
    Junk,         ///< status 200 with a web page, as a hotel's Wi-Fi portal sends
    Empty,        ///< status 200 without a body
    Truncated,    ///< the proper answer, cut off half-way through its body
    Stall,        ///< no answer, ever
};

/// The loopback server under all stand-in services. It routes by path, records every request and fails on demand.
class WebServer : public QAbstractHttpServer
{
public:
    using Handler = std::function<WebAnswer(const WebRequest&)>;

    /// `Failure::Refusal` is a redirect with this status to a closed port. One port can't refuse some paths only, and
    /// a client repeats a request whose connection is merely closed.
    static constexpr int REFUSAL_STATUS = 307;

    /// Listens on a free port. Throws `std::runtime_error` when there is none.
    WebServer();

    /// The absolute address of `path`, which is empty or begins with "/".
    QString address(const QString& path = {}) const;

    void route(Endpoint endpoint, const QString& path, Handler handler);
    void routePlainPage(const QString& path, const QString& headline);

    /// Both hold until `recover`.
    void fail(Endpoint endpoint, Failure failure);
    void answerWith(Endpoint endpoint, const WebAnswer& answer);
    void recover(Endpoint endpoint);

    /// Everything received so far, oldest first, whether it was answered or not.
    const QList<WebRequest>& requests() const { return _requests; }
    QList<WebRequest> requests(Endpoint endpoint) const;

    /// Records and answers a request that needs no connection. None when its endpoint stalls.
    std::optional<WebAnswer> exchange(WebRequest request);

protected:
    /// A client has begun to wait at this address for an answer that will never come.
    virtual void stalled(const QUrl& /*url*/) {}

    bool handleRequest(const QHttpServerRequest& received, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& received, QTcpSocket* socket) override;

private:
    struct Route
    {
        Endpoint endpoint;
        Handler handler;
    };

    std::optional<WebAnswer> failedAnswer(Failure failure, const Route& route, const WebRequest& request) const;

    quint16 _port;
    QTcpSocket _closedPort;  ///< bound but not listening, so that connections to it are certain to be refused
    std::map<QString, Route> _routes;
    std::map<Endpoint, std::variant<Failure, WebAnswer>> _orders;
    QList<WebRequest> _requests;
};

}  // namespace kelvo::sim
