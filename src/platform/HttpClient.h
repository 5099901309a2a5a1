#pragma once

#include "platform/Scheduler.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace kelvo {

struct HttpRequest
{
    using Progress = std::function<void(qint64 bytesDone, qint64 bytesTotal)>;

    QUrl url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// The request fails when no byte has moved for this long.
    std::chrono::milliseconds stallTimeout = 60s;
    /// The request fails when it has taken this long in all.
    std::optional<std::chrono::milliseconds> timeLimit;
    qint64 maximumAnswerSize = 16 * 1024 * 1024;
    /// Admits http to other machines. Only for content that is neither secret nor trusted, such as pictures.
    bool allowPlainHttp = false;

    /// The total is -1 while it is unknown.
    Progress onUploadProgress;
    Progress onDownloadProgress;
};

struct HttpResponse
{
    /// Whether the whole answer came, with a success status.
    bool ok() const { return error.isEmpty(); }

    /// The status of a complete answer; 0 when there was none or it broke off.
    int status = 0;
    /// The body of a complete answer, whatever its status.
    QByteArray body;
    /// Why the request failed. It never holds the address's query, where tokens travel.
    QString error;
    /// Whether the body is known to be whole: the server stated its length, or it came in a compressed stream whose
    /// end and check sum came too. Without that, a body that was cut off may pass for a whole one.
    bool lengthChecked = false;
    /// The media type that the server gave the body, as it was sent; empty when it gave none.
    QByteArray contentType;
};

/// What a finished reply amounts to: the whole answer, decoded, or why there is none. The reply's body has to be as it
/// came, with its encodings not yet undone.
HttpResponse toHttpResponse(QNetworkReply& reply, qint64 maximumAnswerSize = HttpRequest{}.maximumAnswerSize);

/// The handle of a request under way. Dropping or replacing it aborts the request, and no callback follows.
class HttpCall
{
public:
    HttpCall() = default;
    HttpCall(HttpCall&&) noexcept = default;
    HttpCall& operator=(HttpCall&& other) noexcept;
    ~HttpCall() { cancel(); }

    void cancel() noexcept;

    /// Whether the completion is still to come. Inside the completion this is false already.
    bool isActive() const;

private:
    friend class HttpClient;
    class Transfer;

    std::shared_ptr<Transfer> _transfer;
};

/// Sends the app's web requests. It checks certificates, keeps no cookies and, also on a redirect, goes only to secure
/// addresses (see `isSecureAddress`).
class HttpClient
{
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    Q_DISABLE_COPY_MOVE(HttpClient)

    static HttpClient& getInstance();

    /// `completion` runs once, and never before this returns.
    [[nodiscard]] HttpCall send(HttpRequest request, Completion completion);

    /// The number of requests that wait for the network.
    int pendingCalls() const { return static_cast<int>(pendingReplies().size()); }
    QList<const QNetworkReply*> pendingReplies() const;

private:
    std::unique_ptr<QNetworkAccessManager> _network;
};

}  // namespace kelvo
