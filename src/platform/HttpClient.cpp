#include "platform/HttpClient.h"

#include "platform/ContentEncoding.h"
#include "platform/RunScope.h"
#include "platform/Text.h"
#include "platform/Urls.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <utility>

namespace kelvo {
namespace {

constexpr int MAXIMUM_REDIRECTS = 8;

QNetworkRequest toNetworkRequest(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    // Asking for the encodings ourselves keeps Qt from decoding the body, which it does without noticing a stream that
    // simply stops.
    if (!result.hasRawHeader("Accept-Encoding"))
        result.setRawHeader("Accept-Encoding", ACCEPTED_ENCODINGS);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setMaximumRedirectsAllowed(MAXIMUM_REDIRECTS);
    return result;
}

QNetworkReply* startReply(QNetworkAccessManager& network, const HttpRequest& request)
{
    const QNetworkRequest networkRequest = toNetworkRequest(request);
    if (request.method == "GET")
        return network.get(networkRequest);
    if (request.method == "HEAD")
        return network.head(networkRequest);
    if (request.method == "POST")
        return network.post(networkRequest, request.body);
    return network.sendCustomRequest(networkRequest, request.method, request.body);
}

/// Qt reports an error status as an error too; these are the ones that leave no complete answer.
bool brokeOff(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

/// The length of the body as it came, compressed or not.
std::optional<qint64> statedBodyLength(const QNetworkReply& reply)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const bool describesBody = reply.operation() != QNetworkAccessManager::HeadOperation;
    return length.isValid() && describesBody ? std::optional(length.toLongLong()) : std::nullopt;
}

}  // namespace

HttpResponse toHttpResponse(QNetworkReply& reply, qint64 maximumAnswerSize)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool succeeded = status >= 200 && status < 300;
    if (status == 0 || brokeOff(reply.error()) || (succeeded && reply.error() != QNetworkReply::NoError))
        return {.error = reply.errorString().section(u'?', 0, 0)};

    // When the connection closes together with the last bytes that came, Qt sometimes takes a cut-off body for whole.
    const auto length = statedBodyLength(reply);
    if (reply.bytesAvailable() < length.value_or(0))
        return {.error = u"The answer is incomplete"_s};
    DecodedContent content = decodeContent(reply.rawHeader("Content-Encoding"), reply.readAll(), maximumAnswerSize);
    // An error status is an answer, though its body can't be read.
    if (!content.error.isEmpty() && succeeded)
        return {.error = content.error};
    return {.status = status,
            .body = std::move(content.body),
            .error = succeeded ? QString() : u"HTTP status %1"_s.arg(status),
            .lengthChecked = length.has_value() || content.checked,
            .contentType = reply.rawHeader("Content-Type")};
}

/// One request from its start to its single outcome.
class HttpCall::Transfer : public std::enable_shared_from_this<Transfer>
{
public:
    Transfer(HttpRequest request, HttpClient::Completion completion)
        : _request(std::move(request)), _completion(std::move(completion))
    {
    }

    bool isActive() const { return static_cast<bool>(_completion); }

    void start(QNetworkAccessManager& network)
    {
        if (!mayVisit(_request.url)) {
            failAfter(_timeLimit, 0ms, u"The address is not a secure web address"_s);
            return;
        }

        _reply = startReply(network, _request);
        QObject::connect(_reply, &QNetworkReply::finished, &_listener,
                         [this] { finish(toHttpResponse(*_reply, _request.maximumAnswerSize)); });
        QObject::connect(_reply, &QNetworkReply::redirected, &_listener, [this](const QUrl& url) { redirect(url); });
        QObject::connect(_reply, &QNetworkReply::uploadProgress, &_listener,
                         [this](qint64 done, qint64 total) { progress(_request.onUploadProgress, done, total); });
        QObject::connect(_reply, &QNetworkReply::downloadProgress, &_listener,
                         [this](qint64 done, qint64 total) { progress(_request.onDownloadProgress, done, total); });
        QObject::connect(_reply, &QNetworkReply::readyRead, &_listener, [this] { checkSize(); });

        watchForStall();
        if (_request.timeLimit)
            failAfter(_timeLimit, *_request.timeLimit, u"The request took too long"_s);
    }

    void stop()
    {
        _completion = nullptr;
        _stall.cancel();
        _timeLimit.cancel();
        if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
            reply->disconnect(&_listener);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    bool mayVisit(const QUrl& url) const { return _request.allowPlainHttp ? isWebAddress(url) : isSecureAddress(url); }

    void redirect(const QUrl& url)
    {
        // Headers and body may hold a token, and Qt would repeat them to the new host.
        const bool confidential = !_request.body.isEmpty() || _reply->request().hasRawHeader("Authorization");
        const bool downgrade =
            !_request.allowPlainHttp && _request.url.scheme() == u"https" && url.scheme() != u"https";
        if (!mayVisit(url) || downgrade || (confidential && !isSameOrigin(url, _request.url)))
            finish({.error = u"The server redirected to an address that is not safe"_s});
        else
            emit _reply->redirectAllowed();
    }

    void checkSize()
    {
        if (_reply->bytesAvailable() > _request.maximumAnswerSize)
            finish({.error = u"The answer is too large"_s});
        else
            watchForStall();
    }

    void progress(const HttpRequest::Progress& listener, qint64 done, qint64 total)
    {
        const auto keepAlive = shared_from_this();
        watchForStall();
        if (listener)
            listener(done, total);
    }

    void watchForStall() { failAfter(_stall, _request.stallTimeout, u"The server does not answer"_s); }

    void failAfter(Timer& timer, std::chrono::milliseconds delay, const QString& error)
    {
        timer = scheduler().after(delay, [this, error] { finish({.error = error}); });
    }

    void finish(const HttpResponse& response)
    {
        const HttpClient::Completion completion = std::move(_completion);
        stop();
        completion(response);
    }

    HttpRequest _request;
    HttpClient::Completion _completion;
    QPointer<QNetworkReply> _reply;
    QObject _listener;
    Timer _stall;
    Timer _timeLimit;
};

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept
{
    if (this != &other) {
        cancel();
        _transfer = std::move(other._transfer);
    }
    return *this;
}

void HttpCall::cancel() noexcept
{
    if (const auto transfer = std::exchange(_transfer, nullptr))
        transfer->stop();
}

bool HttpCall::isActive() const
{
    return _transfer && _transfer->isActive();
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::getInstance()
{
    return RunScope::instance<HttpClient>();
}

HttpCall HttpClient::send(HttpRequest request, Completion completion)
{
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();

    HttpCall call;
    call._transfer = std::make_shared<HttpCall::Transfer>(std::move(request), std::move(completion));
    call._transfer->start(*_network);
    return call;
}

QList<const QNetworkReply*> HttpClient::pendingReplies() const
{
    if (!_network)
        return {};
    auto replies = _network->findChildren<const QNetworkReply*>();
    replies.removeIf([](const QNetworkReply* reply) { return reply->isFinished(); });
    return replies;
}

}  // namespace kelvo
